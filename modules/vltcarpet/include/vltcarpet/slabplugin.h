#pragma once
// The carpet module's plug-in of a slab (name "ROLMAT"): the basic laying
// of each reinforcement layer and direction (bar diameter and distance) and
// in which plans the slab is drawn. Its arguments come as (xsi direction,
// lower layer); its members are stored lower layer first, xsi before eta.
#include "vltmodulekit/filers.h"
#include "vltslabparts/slabplugin.h"

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CROLMAT_SlabPlugin : public VLT_CSlabObjectPlugin {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_SlabPlugin);
  // The DWG record's end marker.
  static constexpr Adesk::Int32 ms_rEvezOdade = 0x71A23D45;

  VLT_CROLMAT_SlabPlugin();
  ~VLT_CROLMAT_SlabPlugin() override;

  // The caller has the plug-in open for write.
  void setVisibility(bool lowerXsi, bool lowerEta, bool upperXsi, bool upperEta);
  void getReinfPara(bool xsi, bool lower, double& diameter, double& distance) const;
  void setReinfPara(bool xsi, bool lower, double diameter, double distance);
  // The steel area (cm² per metre) of that basic laying.
  double erfAs(bool xsi, bool lower) const;

  // The carpet application's page; none without the application.
  std::unique_ptr<CPropertyPage> infoEdit() override;
  void transferFromDlgToObj(CPropertyPage* page) override;
  // Hides the slab in a viewport whose plans show none of its visible
  // layers and directions; a world draw never hides it.
  void showObject(AcGiCommonDraw* draw, bool& hide, bool& force) override;
  void commonDraw(AcGiCommonDraw*) override {}

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CROLMAT_SlabPlugin>& record);

 private:
  bool showMe(const AcDbObjectId& viewport) const;
  double& diameterOf(bool xsi, bool lower);
  double& distanceOf(bool xsi, bool lower);

  double m_dReserved = 0.0;
  double m_dDiamLowerXsi = 8.0;
  double m_dDistLowerXsi = 0.25;
  double m_dDiamLowerEta = 8.0;
  double m_dDistLowerEta = 0.25;
  double m_dDiamUpperXsi = 8.0;
  double m_dDistUpperXsi = 0.25;
  double m_dDiamUpperEta = 8.0;
  double m_dDistUpperEta = 0.25;
  bool m_bVisibleLowerXsi = true;
  bool m_bVisibleLowerEta = true;
  bool m_bVisibleUpperXsi = true;
  bool m_bVisibleUpperEta = true;
};
