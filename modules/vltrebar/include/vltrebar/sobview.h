#pragma once
// The laying view of one set of bars (one part length of a set list): its
// arrows and the cut marks along them, which bars are drawn, the lengths and
// spacing of the laying, where the text block joins it and a label frame
// per viewport. Its children are single-bar views or, for extracts in the
// formwork, bar-mark views; laying type, bar mark, style, stage and create
// version are its set list's.
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/cutmark.h"
#include "vltrebar/layingbase.h"
#include "vltmodulekit/filers.h"
#include "vltrebar/slsobdata.h"
#include "vltrebar/vpdepdata.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class AcGePlane;
class AcGiViewportDraw;
class VLT_CCPRMFrame;
class VLT_CRcBMView;
class VLT_CRcSBView;
class VLT_CRcStyle;
struct VLT_CBarDerivAtPoint;
class VLT_CCutLineDerivs;

class VLT_CRcSoBView : public VLT_CLayingBase {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  ACRX_DECLARE_MEMBERS(VLT_CRcSoBView);
  // The three words of the reserve chunk.
  struct Reserve {
    Adesk::Int32 m_NewTextPosBlckAtArc = 0;
    Adesk::Int32 m_ReserveWord = 0;
    Adesk::Int32 m_LL2LLOffset = 0;
  };
  static_assert(sizeof(Reserve) == 12);
  // Unset markers of lengths and angles.
  static constexpr double kUnsetFloat = -3.4028234663852886e+38;
  static constexpr double kUnsetDouble = -1.7976931348623157e+308;

  VLT_CRcSoBView(ViewType type, const AcGePoint3d& insert, double angle, double shownLength,
                 const std::vector<AcGeVector3d>* arrows, int drawAllBars, int cut, int drawSingleDims,
                 int drawBaseLine, VLT_CBarMark* barMark, VLT_CNBEnums::KindOfBlock kindOfBlock, double length,
                 double maxDistOfBars, double lapLength);
  VLT_CRcSoBView();
  ~VLT_CRcSoBView() override;

  VLT_KIT_FILERS;

  // Parent and what comes from it.
  const VLT_CRcSLView* getRcSLView() const override;
  VLT_CRcSLView* getRcSLViewNc() override;
  const VLT_CSpiralData* getSpiralData() const override;
  const VLT_CBarMark* getBarMark() const override;
  VLT_CBarMark* getBarMarkNc();
  const VLT_CViewObject* getParentView() const override;
  VLT_CViewObject* getParentViewNc() override;
  const VLT_CRcStyle* getRcStyle() const override;
  VLT_CRcStyle* getRcStyleNc();
  AcDbObjectId getRcStyleId() const override;
  void setRcStyle(const CString& name);
  void setRcStyleId(const AcDbObjectId& id) override;
  int getSoCId() const override;
  void setSoCId(int id, int flag = 0);
  int getCreateVersion() const override;
  void setCreateVersion() override;
  int getDrawLenOfBM() const;
  void setDrawLenOfBM(int value);

  // Children: single bars, or bar-mark views for extracts in the formwork.
  const VLT_CRcSBView* getChildNrView(int i) const;
  VLT_CRcSBView* getChildNrViewNc(int i);
  const VLT_CRcBMView* getExInFwNrView(int i) const;
  VLT_CRcBMView* getExInFwNrViewNc(int i);
  int getNrMiddle() const { return getNrOfChildren() / 2; }
  const VLT_CRcSBView* getMiddleBar() const { return getChildNrView(getNrOfChildren() / 2); }
  // The first null child, -1 without one.
  int find1stDummyBar() const;

  // Arrows and cut marks. addArrow takes a vector already divided by the
  // scale correction; -1 appends.
  void addArrow(const AcGeVector3d& vector, int index);
  void deleteArrow(int index);
  AcGeVector3d getVecArrowNr(int i) const;
  void getVecArrowNrAsPolyline(int i, AcDbPolyline& polyline) const;
  int getNrOfArrows() const { return static_cast<int>(m_VecArrowsSoBBV3.size()); }
  // A pointer laying whose polyline runs from a point other than its end
  // and the origin: it has a last cut-mark list of its own.
  int hasABV3PtrSpecial() const;
  const std::vector<AcGeVector3d>& getArrows() const { return m_VecArrowsSoBBV3; }
  const std::vector<std::vector<BV3CutMark>>& getVecCutMarks() const { return m_VecCutMarks; }
  std::vector<std::vector<BV3CutMark>>& getVecCutMarksNc() { return m_VecCutMarks; }

  // Counts and displayed bars.
  int calcNrOfBars(double distance, double length) const;
  int drawBarNr(int i) const;
  AcGeVector3d getVecBV2(int& count) const;
  int getNrOfBarsBefore() const;
  double getMaxDistOfBars(int inStyleUnit = 0, int ignoreSingleBarLay = 0) const;
  void setMaxDistOfBars(double distance);
  double distTo1stBarDBX() const { return m_DistTo1stBar; }
  void setDistToFirstBar(double distance) { m_DistTo1stBar = distance; }
  // Bars shown at the start (0), middle (1) and end (2); 0 outside.
  int getNrBarsDispl(int k) const { return k >= 0 && k < 3 ? m_NrBarsDispl[k] : 0; }
  void setNrBarsDispl(int k, int count) {
    if (k >= 0 && k < 3) m_NrBarsDispl[k] = count;
  }
  double getPosMiddleBars() const { return m_PosMiddleBars; }
  void setPosMiddleBars(double position);
  double getLength() const { return m_Length; }
  void initGeoSoB(const double* length);
  double getLengthTMP() const { return m_LengthTMP; }
  void setLengthTMP(double length) { m_LengthTMP = length; }
  void deleteLengthTMP() { m_LengthTMP = kUnsetDouble; }
  double getShownLength() const { return m_ShownLength; }
  void setShownLength(double length) { m_ShownLength = length; }
  VLT_CRcEnums::PartLengthType getPartLengthType() const;
  int getDrawBaseLine() const { return m_DrawBaseLine; }
  void setDrawBaseLine(int value) { m_DrawBaseLine = value; }
  int getDrawLinLayDist() const { return m_DrawLinLayDist; }
  void setDrawLinLayDist(int value) { m_DrawLinLayDist = value; }
  int getDrawAllBars() const { return m_DrawAllBars; }
  void setDrawAllBars(int value) { m_DrawAllBars = value; }
  int getDrawNoBars() const { return m_DrawNoBars; }
  void setDrawNoBars(int value) { m_DrawNoBars = value; }
  int getCut() const { return m_Cut; }
  void setCut(int value) { m_Cut = value; }
  int getDrawSingleDims() const { return m_DrawSingleDims; }
  void setDrawSingleDims(int value) { m_DrawSingleDims = value; }
  std::vector<AcGeVector3d> getBV2LapText() const { return m_VecBV2LapText; }
  std::vector<AcGeVector3d>& getBV2LapTextNc() { return m_VecBV2LapText; }
  void clearBV2Offset() { m_VecBV2LapText.clear(); }
  // Computed once through the view extension; the unset marker without it.
  double getLapLength() const;
  int isStVar() const;
  int isAlternatingMarkingActive() const;
  double getAngle4Laying() const { return m_Angle4Laying; }
  void setAngle4Laying(double angle) { m_Angle4Laying = angle; }

  // End points, angles, text block.
  AcGePoint3d endPoint() const;
  AcGePoint3d endPointSoB() const;
  double startAngle() const;
  double endAngle() const;
  AcGePoint3d getPtTBConnection(VLT_CRcEnums::TBConnection connection) const;
  AcGePoint3d getPt4TextBlock() const override;
  double getAngle4TextBlock() const override;
  double getAngle4Object() const override;
  void setTBConnection(VLT_CRcEnums::TBConnection connection);
  VLT_CRcEnums::TBConnection getTBConnection() const { return m_TBConnection; }
  void setNewTextPosBlckAtArc() { m_Reserve.value().m_NewTextPosBlckAtArc = 1; }
  int getNewTextPosBlckAtArc() const { return m_Reserve.value().m_NewTextPosBlckAtArc; }
  void setLL2LLOffset(long offset) { m_Reserve.value().m_LL2LLOffset = static_cast<Adesk::Int32>(offset); }
  long getLL2LLOffset() const { return m_Reserve.value().m_LL2LLOffset; }
  const Reserve& getReserve() const { return m_Reserve.value(); }
  void setRecalcS1Harp() { m_RecalcS1Harp = 1; }
  void clearRecalcS1Harp() { m_RecalcS1Harp = 0; }
  int getRecalcS1Harp() const { return m_RecalcS1Harp; }

  // Spiral.
  AcGePoint3d getPtInsertSpiral(int which) const override;
  void createChildrenSpiral(const AcGePoint3dArray* points);

  // Per-viewport data and label frames.
  const VLT_CSLSoBData& getSLSoBData(const AcGiCommonDraw* draw) const { return m_SLSoBData.getForDraw(draw); }
  VLT_CSLSoBData& getSLSoBDataNc(const AcGiCommonDraw* draw) { return m_SLSoBData.getForDraw(draw); }
  const VLT_CVpDepData<VLT_CSLSoBData>& slSoBData() const { return m_SLSoBData; }
  AcDbPolyline& getLabelFrameNc(const AcGiCommonDraw* draw);
  const AcDbPolyline& getLabelFrame(const AcGiCommonDraw* draw) const;

  // Drawing.
  int commonDraw(AcGiCommonDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  int isVisibleInVP(AcGiCommonDraw* draw, VLT_CRcEnums::LayingType type) const;
  int offset2Inside(AcGiCommonDraw* draw, bool force) const;
  Acad::ErrorStatus getGeomExtentsOnlyTextBlock(AcDbExtents& extents, double angle, const AcGePoint3d& base,
                                                int flag) const override;
  // The drawing routines of the laying types.
  int commonDrawBV1(AcGiCommonDraw* draw);
  int commonDrawBV3(AcGiCommonDraw* draw);
  int commonDrawS1(AcGiCommonDraw* draw);
  int commonDrawS1S(AcGiCommonDraw* draw);
  int commonDrawSpiral(AcGiCommonDraw* draw);
  void calcInsertVecSpiral(const AcGePoint3dArray& points);
  // The drawing of the laying types' parts (the text block's special
  // arrows, S1 harps, arrows and marks, cut markers, harp marks, spiral
  // dimensions and the bars they refer to).
  int drawS1Arrows(AcGiCommonDraw* draw, const AcDbPolyline& frame);
  int drawBV3Arrows(AcGiCommonDraw* draw, const AcDbPolyline& frame);
  void cDrawS1Harp(AcGiCommonDraw* draw, const AcGePoint3d& point);
  void cutS1HarpLine();
  void drawBV3PtrSpecial(AcGiCommonDraw* draw, const AcDbPolyline& frame) const;

  // Arrows and marks of the laying line.
  void drawArrows(AcGiCommonDraw* draw, int leaderDrawn, const AcGePoint3d* pts, int single) const;
  void drawOneArrow(AcGiCommonDraw* draw, int i, const AcGePoint3d* pts, AcGeVector3d& work,
                    const AcGeVector3d& barbA, const AcGeVector3d& barbB, double angle, int noTick) const;
  void drawBV2Marks(AcGiCommonDraw* draw, const AcGePoint3d* pts, int leaderDrawn) const;
  void cDrawBaseLineMarker(AcGiCommonDraw* draw, const AcGePoint3d& point, AcGeVector3d& dir) const;
  void drawHarpLine2Pos(AcGiCommonDraw* draw, const AcGePoint3d* pts, double distToFirstBar, AcGeVector3d& dir,
                        int leaderDrawn) const;

  // Cut markers where a cut line crosses bars.
  void cDrawCutMarkerBV1(AcGiCommonDraw* draw, const AcGePoint3d* pts, int& leaderDrawn);
  int cDrawCutMarker(AcGiCommonDraw* draw, const AcDbPolyline& cutLine, std::set<const VLT_CViewObject*>& views,
                     unsigned int index, int& leaderDrawn) const;
  int cDrawCutMarker2(AcGiCommonDraw* draw, const AcDbPolyline& cutLine, const AcDbPolyline& bar,
                      AcArray<AcGePoint3d>& crossings, std::vector<BV3CutMark>& oldMarks,
                      std::vector<BV3CutMark>& newMarks, const AcGeVector3d& xAxis, int& leaderDrawn,
                      AcGeVector3d& dir, int isLeaderBar, VLT_CCutLineDerivs* cutDerivs = nullptr) const;
  void cDrawCutMarker3(AcGiCommonDraw* draw, const AcArray<AcGePoint3d>& crossings, int i, const AcDbPolyline& bar,
                       const AcDbPolyline& cutLine, double radius, double half, int decide, const AcGeVector3d& xAxis,
                       int isLeaderBar, int& leaderDrawn, AcGeVector3d& dir,
                       const VLT_CBarDerivAtPoint* barParam = nullptr) const;
  // Where the cut line crosses the bar of `view` drawn as `display`; kept
  // per bar of its drawing and cut line (every set of bars cutting the bar
  // along that line takes them). `cutBits`, when
  // given, holds the cut line's bits the kept crossings are told by for
  // every bar crossed by the same cut line (filled at its first need).
  bool findIntersectionsInOriginPlane(const AcDbPolyline& cutLine, const VLT_CViewObject* view,
                                      VLT_CNBEnums::ExtractDisplay display, AcDb::Intersect mode,
                                      AcArray<AcGePoint3d>& out,
                                      std::vector<std::uint64_t>* cutBits = nullptr) const;
  // How often such crossings were made (not taken from those kept) on this
  // thread.
  static std::size_t cutCrossingsMade();
  void drawCutMarkerForNonVisbileBar(AcGiCommonDraw* draw, const AcDbPolyline& cutLine, AcGePoint3d point,
                                     AcGeVector3d& dir);
  void cDrawLLUnderTB(AcGiCommonDraw* draw, const AcGePoint3d& q, AcGeVector3d& dir, const AcGePoint3d& r,
                      int& leaderDrawn) const;

  // Harp marks and alternating labels.
  void drawHarpMarks(AcGiCommonDraw* draw, const AcGePoint3d* pts, int leaderDrawn);
  void drawHarpMark(AcGiCommonDraw* draw, int i, int n, double stepAngle, const AcGeVector3d& step,
                    AcGeVector3d mark, const AcGePoint3d& start);
  bool indexHasToBeDisplayedForAlternatingMarking(int j) const;
  void cDrawAlternatingMarkerStVar(AcGiCommonDraw* draw, const AcDbPolyline& cutLine);
  void guessIntersectionPoints(const AcDbPolyline& cutLine, AcGePoint3d p1, AcGePoint3d p2, int first, int count,
                               AcGiCommonDraw* draw, std::vector<AcGePoint3d>& points,
                               std::vector<AcGeVector3d>& dirs, std::vector<CString>& labels);
  void drawAlternatingLabels(AcGiCommonDraw* draw, const AcDbPolyline& cutLine, std::vector<AcGePoint3d> points,
                             std::vector<AcGeVector3d> dirs, std::vector<CString> labels);

  // Spiral dimensions and BV2 lap texts.
  void cDrawSpiralSingleDims(AcGiCommonDraw* draw, const VLT_CSpiralData& spiral);
  void cDrawSpiralSingleDim(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b, int section,
                            AcGeVector3d dir);
  void drawBV2Laps(AcGiCommonDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2, double lift, int kind) const;

  // The bars marks and leaders refer to.
  const VLT_CViewObject* getExistingBar(int i) const;
  const VLT_CViewObject* getMostMiddleBar() const;
  void getAllBars(std::vector<const VLT_CViewObject*>& bars) const;
  void getAllVisibleSB(std::set<const VLT_CViewObject*>& bars) const;

  // The bars shown in section (the cut flag) and filled (the single
  // dimensions flag).
  int getDrawCutDisplay() const { return m_Cut; }
  int getDrawFilled() const { return m_DrawSingleDims; }

  // Detail frames.
  int getNrOfChildren4CPRM(int* fromFrame) const;
  double getCPRMLength() const;

  // Editing, handed to the view extension.
  void infoEdit() override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  void subList() const override;
  void check() const;

  // The working drawing's sets of views to delete and to reestablish.
  static std::set<VLT_CRcSoBView*>& getSOB2Delete();
  static void deleteSOB2Delete();
  static std::set<VLT_CRcSoBView*>& getSOB2Reestablish();
  static void deleteSOB2Reestablish();
  // Only views that are not new and have an id.
  static void addSOB2Reestablish(VLT_CRcSoBView* view);
  static double getStretchFactor() { return ms_StretchFactor; }
  static void setStretchFactor(double factor) { ms_StretchFactor = factor; }
  // The hot grip of sets of bars in the working drawing (-1 none).
  static int& hotGrip();

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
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

 public:
  // Fields 3 to 21 of the record, read into a scratch copy first.
  struct Tail;
  static void describe(vlt::kit::Record<VLT_CRcSoBView>& record);

 private:
  // The arrows, cut-mark lists and tail of the record (one step).
  struct Bars;
  Tail tail() const;
  void takeTail(const Tail& tail);
  static VLT_CDocData<std::set<VLT_CRcSoBView*>> ms_SOB2Delete;
  static VLT_CDocData<std::set<VLT_CRcSoBView*>> ms_SOB2Reestablish;
  static double ms_StretchFactor;

 public:
  std::vector<AcGeVector3d> m_VecArrowsSoBBV3;
  std::vector<std::vector<BV3CutMark>> m_VecCutMarks;
  double m_ShownLength = 0.0;
  double m_DistTo1stBar = kUnsetFloat;
  int m_NrBarsDispl[3] = {0, 0, 0};
  int m_DrawAllBars = 1;
  int m_DrawNoBars = 0;
  int m_Cut = 0;
  int m_DrawSingleDims = 1;
  int m_DrawBaseLine = 1;
  int m_DrawLinLayDist = 1;
  mutable VLT_CVpDepData<VLT_CSLSoBData> m_SLSoBData;
  std::vector<AcGeVector3d> m_VecBV2LapText;
  double m_Length = 0.0;
  double m_MaxDistOfBars = 0.0;
  double m_PosMiddleBars = 0.5;
  double m_Angle4Laying = kUnsetDouble;
  VLT_CRcEnums::TBConnection m_TBConnection = VLT_CRcEnums::kMid;
  VLT_CBinaryChunk<Reserve> m_Reserve;
  mutable double m_LapLength = 0.0;
  double m_LengthTMP = kUnsetDouble;
  int m_InsPtCheck = 1;
  std::map<AcDbObjectId, std::unique_ptr<AcDbPolyline>> m_LabelFrames;
  int m_RecalcS1Harp = 1;
};
