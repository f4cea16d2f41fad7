#pragma once
// The bending shape of a bar mark drawn as a view: its bar mark, stage
// addition, bar ends and their dimensions, and the 3D bar. The outline and
// the 3D rotations are the view code's, answered through the module's
// interim services.
#include "vltrebar/barend.h"
#include "vltrebar/bmviewdata.h"
#include "vltrebar/minimalrecord.h"
#include "vltrebar/viewobject.h"

#include <vector>

class AcGeMatrix3d;
class VLT_CBarEndAddDraw;

class VLT_CRcBMView : public VLT_CViewObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcBMView);
  VLT_CRcBMView() = default;
  ~VLT_CRcBMView() override = default;

  VLT_REBAR_DECLARE_FILERS();

  // The bar mark (opened for read), or null.
  const VLT_CBarMark* getBarMark() const override;
  const AcDbObjectId& getBarMarkId() const { return m_BarMarkId; }
  void setBarMarkId(const AcDbObjectId& id) { m_BarMarkId = id; }
  // A distribution-bar view has the stage of its bar mark.
  int getSoCId() const override;
  // The stage addition number of a stage view (type 12), else 0.
  short getSoCAddNumber() const { return m_ViewType == kSoC_BM ? m_SoCAddNumber : 0; }
  void setSoCAddNumber(short number) { m_SoCAddNumber = number; }
  // Control points of a 3D bar, else vertices.
  unsigned int numVerts() const;

  VLT_CBarEndDefAcad& barEndDef() { return m_BarEndDef; }
  const VLT_CBarEndDefAcad& barEndDefConst() const { return m_BarEndDef; }
  VLT_CDimSpecStartEnd& barEndDimSpec() { return m_DimSpec; }

  int getShowAddition() const { return m_ShowAddition; }
  void setShowAddition(int value) { m_ShowAddition = value; }
  int isASideCapped() const { return m_SideCapped; }
  void get3DBarPts(AcGePoint3dArray& points) const;
  // The three matrices that turn the 3D bar onto the XY plane.
  void rotate3DBarToZero(int which, AcGeMatrix3d* matrices) const;
  int getMirrorFlag() const override { return m_MirrorFlag; }
  void setMirrorFlag(int flag) { m_MirrorFlag = flag; }
  int getExInFwReestablish() const override { return m_ExInFwReestablish; }
  void setExInFwReestablish(int value) { m_ExInFwReestablish = value; }
  // Reports the failed invariants of the view.
  void check() const;

  // The outline of the bar at its real diameter (bar ends left out on
  // request).
  Acad::ErrorStatus getOutLinePoly(AcDbPolyline& outline, AcDbPolyline& start, bool closed, AcDbPolyline& end,
                                   bool* withoutBarEnds, bool flag) const;
  // The polyline shortened at the capped sides of the view, in place.
  void makeCappedPolyline(AcDbPolyline& polyline) const;
  // Corrects both for the schematic display and the view's scale factor.
  void correct4ScaleFactor(AcDbPolyline& polyline, AcGePolyline3d& bar) const;
  // Draws the bar at its real diameter along the polyline and gives the
  // outline of its start and end sides.
  void commonDrawRealPoly(AcGiCommonDraw* draw, AcDbPolyline& polyline, VLT_CNBEnums::ExtractDisplay mode,
                          VLT_CBarEndAddDraw* barEnds, std::vector<AcGePoint3d>& points, AcDbPolyline& startSide,
                          AcDbPolyline& endSide, int flag) const;
  // The next drawing shows the outline; reset afterwards.
  void nextWdOutLine() const { m_NextOutline = true; }
  void nextWdReset() const { m_NextOutline = false; }
  bool nextIsOutline() const { return m_NextOutline; }

  // The label-block contents of a stirrup bar mark's view.
  VLT_CNBEnums::MBView getSMMBView() const { return m_SMMBView; }
  void setSMMBView(VLT_CNBEnums::MBView view) { m_SMMBView = view; }
  // The text-block placement per viewport: for a draw context or a
  // viewport id, made on first use.
  const VLT_CBMViewData& getBMViewData(AcGiCommonDraw* draw) const { return m_BMViewData.get(draw); }
  VLT_CBMViewData& getBMViewDataNc(AcGiCommonDraw* draw) { return m_BMViewData.get(draw); }
  const VLT_CBMViewData& getBMViewDataId(const AcDbObjectId& viewport) const { return m_BMViewData.get(viewport); }
  VLT_CBMViewData& getBMViewDataIdNc(const AcDbObjectId& viewport) { return m_BMViewData.get(viewport); }
  // The current viewport's record over every other one.
  void cpyActualBMViewData2All();
  // The view's angle, plus the current viewport's turn while text blocks
  // are kept per viewport.
  double getAngle4TextBlock() const override;

  // A 3D bar answers for its bar.
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const override;
  using AcDbPolyline::getFirstDeriv;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  AcDbObjectId m_BarMarkId;
  short m_SoCAddNumber = 0;
  VLT_CBarEndDefAcad m_BarEndDef;
  VLT_CDimSpecStartEnd m_DimSpec;
  int m_ShowAddition = 1;
  int m_SideCapped = 0;
  int m_MirrorFlag = 0;
  int m_ExInFwReestablish = 0;
  mutable bool m_NextOutline = false;
  VLT_CNBEnums::MBView m_SMMBView = VLT_CNBEnums::kPosTypeSize;
  mutable VLT_CVpDepData<VLT_CBMViewData> m_BMViewData;
};
