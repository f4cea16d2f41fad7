#pragma once
// The carpet module's plug-in of an edge modifier (name "ROLMAT"): the edge
// is a partition edge of the carpet laying, and the ends of bars that meet
// it are staggered over the plug-in's length. It draws nothing, offers the
// carpet application's page and tells the edge modifiers' audit whether two
// plug-ins are the same.
#include "vltmodulekit/filers.h"
#include "vltslabparts/edgemodifierplugin.h"

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CROLMAT_PartitionEdgePlugin : public VLT_CEdgeModifierPlugin {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_PartitionEdgePlugin);
  // The DWG record's end marker.
  static constexpr Adesk::Int32 ms_rEvezOdade = 0x7619ADE3;

  VLT_CROLMAT_PartitionEdgePlugin() : VLT_CROLMAT_PartitionEdgePlugin(0.0) {}
  explicit VLT_CROLMAT_PartitionEdgePlugin(double staggeringLength);
  ~VLT_CROLMAT_PartitionEdgePlugin() override;

  // At most GL_EPS: no staggering.
  double staggeringLength() const;
  // For the application's page transfer.
  void setStaggeringLength(double length);

  // The carpet application's page; none without the application.
  std::unique_ptr<CPropertyPage> infoEdit() override;
  void transferFromDlgToObj(CPropertyPage* page) override;
  // Plug-ins of another class never block the audit; two partition edges are
  // the same when their lengths agree within GL_EPS or relatively within
  // GL_EPS / 100.
  bool auditDropIdentical(const VLT_CEdgeModifierPlugin* other) const override;

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CROLMAT_PartitionEdgePlugin>& record);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return Adesk::kTrue; }

 private:
  double m_dStaggeringLength = 0.0;
};
