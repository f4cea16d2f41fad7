#pragma once
// The laying view of a single bar.
#include "vltbase/docdata.h"
#include "vltrebar/layingbase.h"
#include "vltrebar/minimalrecord.h"

#include <set>

class VLT_CRcSBView : public VLT_CLayingBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcSBView);
  VLT_CRcSBView() = default;
  ~VLT_CRcSBView() override;

  VLT_REBAR_DECLARE_FILERS();

  // The set of bars is the parent; set list and bar mark are its.
  const VLT_CRcSLView* getRcSLView() const override;
  VLT_CRcSLView* getRcSLViewNc() override;
  const VLT_CSpiralData* getSpiralData() const override;
  const VLT_CBarMark* getBarMark() const override;
  // A single bar is one bar.
  double getRealNumberOfBars(int first, int second, const CString& label, int flag) const override;
  // The single bar adds itself.
  void barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const override;
  void getAllBV1SB(std::set<const VLT_CViewObject*>& views) const override;

  short getNr4BarBundles() const { return m_Nr4BarBundles; }
  void setNr4BarBundles(short number) { m_Nr4BarBundles = number; }

  // The single-bar views of a drawing whose spiral data need correcting.
  static VLT_CDocData<std::set<VLT_CRcSBView*>> ms_OldSpirals;
  // Corrects the spirals of the views recorded for db (the working drawing
  // when null) and empties the set.
  static void correctOldSpirals(AcDbDatabase* db = nullptr);

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  short m_Nr4BarBundles = 0;
};
