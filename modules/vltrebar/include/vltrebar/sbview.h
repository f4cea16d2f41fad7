#pragma once
// The laying view of one bar of a set of bars: its polyline is the bar
// (start and end equal for a bar seen in section), its insertion point the
// bar's place in section. Style, stage and spiral data are its set list's;
// spiral bars read from very old records are rebuilt after loading.
#include "db/dbgrip.h"
#include "ge/vector3d.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/layingbase.h"
#include "vltmodulekit/filers.h"

#include <set>

class VLT_CRcSoBView;
class VLT_CRcStyle;

class VLT_CRcSBView : public VLT_CLayingBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcSBView);
  VLT_CRcSBView(ViewType type, const AcGePoint3d& insert, double angle, VLT_CBarMark* barMark,
                VLT_CNBEnums::KindOfBlock kindOfBlock);
  VLT_CRcSBView();
  ~VLT_CRcSBView() override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRcSBView>& record);

  // The set of bars is the parent; set list and bar mark are its.
  const VLT_CViewObject* getParentView() const override;
  VLT_CViewObject* getParentViewNc() override;
  const VLT_CRcSoBView* getParentSoB() const;
  VLT_CRcSoBView* getParentSoBNc();
  const VLT_CRcSLView* getRcSLView() const override;
  VLT_CRcSLView* getRcSLViewNc() override;
  const VLT_CSpiralData* getSpiralData() const override;
  const VLT_CBarMark* getBarMark() const override;
  VLT_CBarMark* getBarMarkNc();
  // The index of the bar over the whole set list (the bars of the sets of
  // bars before its own counted first); -1 without set of bars or set list.
  int getChildIndexWL() const;
  // The distance from start to end point in metres.
  double getLengthInM() const;
  const VLT_CRcStyle* getRcStyle() const override;
  AcDbObjectId getRcStyleId() const override;
  void setRcStyle(const CString& name);
  void setRcStyleId(const AcDbObjectId& id) override;
  int getSoCId() const override;
  void setSoCId(int id, int flag = 0);
  // A single bar has no child views and no text block.
  const VLT_CViewObject* getChildNrView(int) const { return nullptr; }
  AcGePoint3d getPt4TextBlock() const override { return AcGePoint3d::kOrigin; }
  // A single bar is its bundle's bars.
  double getRealNumberOfBars(int first, int second, const CString& label, int flag) const override;
  bool isToDelete() const override { return !isErased(); }
  // The single bar adds itself (its pointer line left out of its extents);
  // only a bar seen lengthwise counts among the BV1 bars.
  void barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const override;
  void getAllBV1SB(std::set<const VLT_CViewObject*>& views) const override;

  // Drawing: lengthwise as the polyline or a band, in section (set of bars
  // drawn as a cut, or a polyline of one point) as circle and marker.
  int commonDraw(AcGiCommonDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  // A bar in section whose polyline left its insertion point is moved back
  // onto it.
  void checkStartPoint();
  int commonDrawBar(AcGiCommonDraw* draw);
  int cutDisplay() const;
  int cDrawCutDisplay(AcGiCommonDraw* draw, const AcGePoint3d& centre);
  int cDrawS1CutDisplay(AcGiCommonDraw* draw);
  int cDrawCutMarker(AcGiCommonDraw* draw, const AcGePoint3d& centre, double radius);
  int cDrawSBRect(AcGiCommonDraw* draw, const AcGePoint3d& centre, AcGePoint3d* points);
  int cDrawDoubleShear(AcGiCommonDraw* draw, double radius);
  int cDrawSym4UpBending(AcGiCommonDraw* draw, int index);
  int cDrawAsSquare(AcGiCommonDraw* draw);
  int cDrawArrow4S1(AcGiCommonDraw* draw);
  int isVisibleInVP(AcGiCommonDraw* draw, VLT_CRcEnums::LayingType type) const;
  // The smallest radius a section is drawn with (the style's minimum
  // diameter in the space drawn), and the radius of this bar's section.
  double getMinRadius(AcGiCommonDraw* draw) const;
  double getSectionRadius(AcGiCommonDraw* draw) const;

  // Editing, handed to the view extension; mode 0 grips, 1 stretch points.
  Acad::ErrorStatus getGripStretchPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                         const AcGeVector3d& curViewDir, int bitflags, int mode) const;
  Acad::ErrorStatus moveGripStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, int mode);
  void infoEdit() override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

  int getDrawS1Line() const { return m_DrawS1Line; }
  void setDrawS1Line(int value);
  int getReestablish() const { return m_Reestablish; }
  short getNrOfBarBundle() const { return m_Nr4BarBundles; }
  short getNr4BarBundles() const { return m_Nr4BarBundles; }
  void setNr4BarBundles(short number);
  // Up-bending symbol 0 (at the bar's place) or 1 (at the polyline's end),
  // scaled and turned with the view.
  AcGeVector3d getSym4UpBending(int index) const;
  const AcGeVector3d& getSym4UpBendingRaw(int index) const { return m_Sym4UpBending[index == 0 ? 0 : 1]; }
  void setSym4UpBendingRaw(int index, const AcGeVector3d& vector) { m_Sym4UpBending[index == 0 ? 0 : 1] = vector; }
  int getInExtentsCheck() const { return m_InExtentsCheck; }
  // The closed rectangle around a spiral bar along its first and last
  // vertex, as wide as vertex 1 lies off that line (five points).
  void getSpiralCornerPts(AcGePoint3d* corners) const;

  // Reports the failed invariants; changes nothing.
  void check() const;

  // The single-bar views of a drawing read from records before 200 with
  // more than two vertices: spirals to rebuild after loading.
  static VLT_CDocData<std::set<VLT_CRcSBView*>> ms_OldSpirals;
  // Rebuilds the spirals among the views recorded for db (the working
  // drawing when null) and empties the set.
  static void correctOldSpirals(AcDbDatabase* db = nullptr);
  // Rebuilds one spiral from the spiral data; false when parent, bar mark
  // or spiral data is missing (the view is left).
  bool correctOldSpiral();
  static void setRedrawOnDelete(int value);
  static int getRedrawOnDelete();

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  using VLT_CLayingBase::subMoveGripPointsAt;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;

 private:
  int m_DrawS1Line = 1;
  int m_Reestablish = 1;
  AcGeVector3d m_Sym4UpBending[2] = {AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0)};
  short m_Nr4BarBundles = 1;
  VLT_CBinaryChunk<char> m_ReservedByteSB;
  int m_InExtentsCheck = 0;
};
