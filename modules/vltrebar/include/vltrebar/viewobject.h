#pragma once
// The polyline base of all reinforcement views (not registered with the
// host: each derived class names AcDbPolyline as its parent). It keeps
// what every view has (insertion point, angles, view type, scale
// correction, text-block layout per viewport, additions, end marker, kind
// of block), files the view block every view record begins with, prepares
// drawing, answers snapping, intersections and extents, and hands editing
// to the editor application's view extension (fixed results without it).
#include "core/acarray.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "db/dbpl.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/polyline3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/endmarker.h"
#include "vltrebar/enums.h"
#include "vltrebar/textblockvecs.h"
#include "vltrebar/viewobject2arx.h"
#include "vltrebar/vpdepdata.h"

#include <set>
#include <vector>

class AcDbExtents;
class AcGeMatrix3d;
class AcGePoint2d;
class AcGiCommonDraw;
class AcGiTextStyle;
class AcGiWorldDraw;
class VLT_CAdditions;
class VLT_CBarMark;
class VLT_COStream;
class VLT_CRcBase;
class VLT_CRcBending;
class VLT_CRcStyle;
class VLT_CSpiralData;
class VLT_CViewObjectContextMenu;
namespace vlt::kit {
template <class T>
class Record;
template <class T>
struct Step;
}

class VLT_CViewObject : public AcDbPolyline {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  // The kind of view; 3 and 13 are distribution-bar (VE) views.
  enum ViewType : int {
    kOrig_BM = 0, kFormwork_BM = 1, kCopy_BM = 2, kVE_BM = 3, kOrig_SL = 4, kOrig_SB = 8, kSpiral = 10,
    kUndefined = 11, kSoC_BM = 12, kVE_BMSoC = 13
  };
  // The bending symbol at one end of a view.
  enum BendingSymbol : int {
    kNoSymbol = 0, kUpBending = 1, kDownBending = 2, kRightDown = 3, kLeftDown = 4, kFilledCircle = 5
  };

  // The one version word of every view record and the marker that closes
  // each block of it.
  static constexpr Adesk::Int32 kVersion = 1200;
  static constexpr Adesk::Int32 kEndMarker = 48664173;

  // Two vertices at the insertion point; a view in no particular block
  // asks its owner block at once.
  VLT_CViewObject(VLT_CRcBase* rcBase, ViewType type, const AcGePoint3d& insert, double angle, double anglePoly,
                  VLT_CNBEnums::KindOfBlock kindOfBlock);
  VLT_CViewObject();
  // Leaves every per-document set of views.
  ~VLT_CViewObject() override;

  static VLT_CViewObject2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CViewObject2ARX* protExt) { ms_pProtExt = protExt; }

  // The view's own operations; the plain view answers as below.
  virtual void infoEdit() {}
  virtual int infoEditMultiEnabled(const AcDbObjectIdArray&) const { return 0; }
  virtual int veltExplodeEnabled() const { return 0; }
  // What a concrete view draws; the plain view draws nothing.
  virtual int commonDraw(AcGiCommonDraw*) { return 0; }
  virtual double getAngle4TextBlock() const { return m_Angle; }
  virtual double getAngle4Object() const { return m_Angle; }
  // Where the text block hangs; the insertion point for the plain view.
  virtual AcGePoint3d getPt4TextBlock() const { return m_ptInsert; }
  // The bar mark the view shows, or null.
  virtual const VLT_CBarMark* getBarMark() const { return nullptr; }
  // End 0 or 1; bar-mark views answer themselves, layings their set list's.
  virtual BendingSymbol getBendingSymbol(int end) const;
  virtual void setBendingSymbol(BendingSymbol symbol, int end);
  // Index of the view in its laying parent, -1 without one.
  virtual int getChildIndex() const { return -1; }
  virtual int getCreateVersion() const { return kVersion; }
  virtual void setCreateVersion() {}
  virtual int getExInFwReestablish() const { return 1; }
  // 3D bars: the bar's control points instead of the polyline's vertices.
  virtual int isA3DBar() const { return m_Is3DBar ? 1 : 0; }
  virtual const AcGePolyline3d& get3DBarData() const;
  void set3DBarData(const AcGePolyline3d& bar) {
    m_3DBar = bar;
    m_Is3DBar = true;
  }
  // Millimetres.
  virtual double getDiameter() const { return 0.0; }
  // The stage of construction.
  virtual int getSoCId() const { return m_SoCId; }
  void setSoCId(int id) { m_SoCId = id; }
  virtual CString getLabel() const { return CString(); }
  virtual CString getAddLabelText() const { return CString(); }
  virtual double getScaleFactor() const { return 1.0; }
  virtual int getMirrorFlag() const { return 0; }
  // The view's bar-mark style; a view without a style id takes the view
  // extension's default style. Null when the id names no style.
  virtual const VLT_CRcStyle* getRcStyle() const;
  virtual AcDbObjectId getRcStyleId() const { return m_RcStyleId; }
  // The view must be open for write.
  virtual void setRcStyleId(const AcDbObjectId& id);
  // The outline mode of the next drawing; the plain view draws no outline.
  virtual VLT_CNBEnums::ExtractDisplay isToDrawOutline(AcGiCommonDraw* draw, int flag) const;
  // The laying type of a laying view, 10 for other views.
  virtual VLT_CRcEnums::LayingType getLayingType() const { return VLT_CRcEnums::kUndefined; }
  // The steel grade of the bar the view shows ("" when unknown).
  virtual CString getMaterial() const;
  // The parent view (bar-mark views have none).
  virtual const VLT_CViewObject* getParentView() const { return nullptr; }
  virtual VLT_CViewObject* getParentViewNc() { return nullptr; }

  // Text-part identifiers of the text block.
  // The layings' entries (number and spacing 26 and 27 for a set of bars
  // whose set list draws as a set list).
  virtual int getRcEnumLabel() const { return 19; }
  virtual int getRcEnumComment() const { return 14; }
  virtual int getRcEnumDist() const;
  virtual int getRcEnumNrDiam() const;
  virtual int getRcEnumMult() const { return 23; }
  virtual int getRcEnumText() const { return 20; }

  ViewType getViewType() const { return m_ViewType; }
  void setViewType(ViewType type) { m_ViewType = type; }
  // View types 3 and 13.
  bool isVEBar() const { return m_ViewType == kVE_BM || m_ViewType == kVE_BMSoC; }

  // The scale correction of the drawn view (greater than 0).
  double getNmCorrect() const { return m_nmCorrection; }
  void setNmCorrect(double value) { m_nmCorrection = value; }
  double getAngle() const { return m_Angle; }
  double getAnglePoly() const { return m_AnglePoly; }
  const AcGePoint3d& getPtInsert() const { return m_ptInsert; }
  // Null arguments keep their value. A new insertion point also moves the
  // unset vertices there and renews the scale correction; the angle is
  // reduced into [0, 2 pi).
  void initGeoVO(const AcGePoint3d* insert, const double* angle = nullptr, const AcGeVector3d* normal = nullptr,
                 const double* anglePoly = nullptr);
  const AcDbObjectId& getOrigId() const { return m_OrigId; }
  VLT_CRcBase* getRcBase() const { return m_pRcBase; }

  // The text-block layout per viewport.
  const VLT_CTextBlockVecs& getTextBlockVecs(const AcGiCommonDraw* draw) const { return m_TextBlockVecs.getForDraw(draw); }
  VLT_CTextBlockVecs& getTextBlockVecsNc(const AcGiCommonDraw* draw) { return m_TextBlockVecs.getForDraw(draw); }
  const VLT_CTextBlockVecs& getTextBlockVecsId(const AcDbObjectId& viewport) const {
    return m_TextBlockVecs.getById(viewport);
  }
  VLT_CTextBlockVecs& getTextBlockVecsIdNc(const AcDbObjectId& viewport) { return m_TextBlockVecs.getById(viewport); }
  void cpyActualTextBlockVecs2All() { m_TextBlockVecs.cpyActual2All(); }
  const VLT_CVpDepData<VLT_CTextBlockVecs>& textBlockVecsData() const { return m_TextBlockVecs; }
  // Fills `points` (six, set to the origin by the caller) with the centres
  // of the six text-block parts for the draw context, updates the layout
  // record of the context (needed flags and widths) and answers whether the
  // block reads turned. `applyLeftRight`: the sideways offsets of layings
  // are applied.
  int getTextBlockPts(AcGiCommonDraw* draw, AcGePoint3d* points, int applyLeftRight) const;
  // What getValues4TextBlock answers for the label style, with the
  // reference size.
  struct TextBlockFrame {
    AcGeMatrix3d MO, MT;
    double gap = 0.0;
    AcGePoint2d label, cell, reference;
    AcGeVector3d dirObj, dirTB, normal;
  };
  // The same layout from the frame values of the label style made for
  // this draw just before (the label style set again and marked as
  // getValues4TextBlock marks it); none: made afresh.
  int getTextBlockPts(AcGiCommonDraw* draw, AcGePoint3d* points, int applyLeftRight,
                      const TextBlockFrame* given) const;
  // The frame values of the text block for a label style: the object and
  // text-block matrices, the gap, the label size, the cell before the
  // reference extents are merged in, both directions, the text normal and,
  // when `reference` is not null, the reference size.
  void getValues4TextBlock(AcGiCommonDraw* draw, const AcGiTextStyle& labelStyle, AcGeMatrix3d& MO, AcGeMatrix3d& MT,
                           double& gap, AcGePoint2d& label, AcGePoint2d& cell, AcGeVector3d& dirObj,
                           AcGeVector3d& dirTB, AcGeVector3d& normal, AcGePoint2d* reference) const;
  // The text-block matrix, direction and text normal of getValues4TextBlock
  // for a text style, which it marks the same way.
  void getTextBlockAxes(AcGiCommonDraw* draw, const AcGiTextStyle& style, AcGeMatrix3d& MT, AcGeVector3d& dirTB,
                        AcGeVector3d& normal) const;
  // Draws the whole text block (frame, number and diameter, spacing,
  // comment, text and multiplier parts, arrow to the bar mark); `frame`
  // receives the frame outline. Always 1.
  int drawBlock(AcGiCommonDraw* draw, AcDbPolyline& frame);
  // The bending symbols of both ends: an open (up bending) or filled
  // circle of the symbol size, an X (down bending) or a stroke turned off
  // the bar at twice the size (to the right or left).
  void cDrawBendingSymbols(AcGiCommonDraw* draw);
  void cDrawBendingSymbolUp(AcGiCommonDraw* draw, const AcGePoint3d& point, double size, BendingSymbol symbol);
  void cDrawBendingSymbolDown(AcGiCommonDraw* draw, const AcGePoint3d& point, double size);
  void cDrawBendingSymbolSide(AcGiCommonDraw* draw, const AcGePoint3d& point, double size, bool atStart,
                              BendingSymbol symbol);
  // The plane of the symbols: the polyline's, or that of the set of bars a
  // bar-mark view belongs to.
  AcGeVector3d getBendingSymbolNormal() const;

  // The texts of the text-block parts (a single bar has none).
  virtual CString getNrDiamStr(AcGiCommonDraw* draw, int turn) const;
  virtual CString getStrDist(AcGiCommonDraw* draw) const;
  virtual CString getStrText() const;
  virtual CString getStrMult() const;
  // The style's diameter sign ("%%c" for the sign character) and a
  // diameter as shown (a bar number when the parameters say so).
  CString getStrDiamSign() const;
  CString getStrDiam(double diameter, const VLT_CRcStyle* style) const;
  // Count, additions, sign and diameter of the bars shown.
  CString getNrDiamStrBarMark() const;
  // The insertion points of spiral dimensions; the origin for the plain view.
  virtual AcGePoint3d getPtInsertSpiral(int) const { return AcGePoint3d::kOrigin; }

  // The steps of the text-block layout (getTextBlockPts), in block
  // coordinates until the parts are placed; `record` is the layout record
  // of the draw.
  void calcOffsets(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, AcGePoint3d* pts, const AcGePoint2d& label,
                   double gap, const AcGePoint2d& cell) const;
  AcGeVector3d calcOffsetsLaying(AcGiCommonDraw* draw, const AcGePoint2d& label, double gap,
                                 const AcGePoint2d& cell) const;
  void correctPtFrame(AcGiCommonDraw* draw, double gap, AcGePoint3d& point) const;
  void calcFramePart(VLT_CTextBlockVecs& record, AcGePoint3d& point, const AcGeMatrix3d& MO, double correction) const;
  void calcNrDiamPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, AcGePoint2d& A, AcGePoint3d& point,
                      const AcGeMatrix3d& MT, int turnTB, double correction) const;
  void calcDistPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, const AcGePoint2d& A, AcGePoint3d* pts,
                    const AcGeMatrix3d& MT, int turnTB, double correction, AcGePoint2d& B) const;
  void calcTextPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, AcGePoint3d& point, const AcGeMatrix3d& MT,
                    int turnTB, double correction, const AcGePoint2d& A, const AcGePoint2d& B, AcGePoint2d& C) const;
  void calcMultPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, AcGePoint3d* pts, const AcGeMatrix3d& MT,
                    int turnObj, int turnTB, const AcGePoint3d& anchor, double correction, const AcGePoint2d& A,
                    const AcGePoint2d& C) const;
  void calcCommentPart(VLT_CTextBlockVecs& record, AcGiCommonDraw* draw, const AcGePoint2d& A, AcGePoint3d* pts,
                       const AcGeMatrix3d& MT, int turnTB, double correction) const;
  void offsetLeftRight(const VLT_CTextBlockVecs& record, AcGePoint3d* pts) const;
  AcGeVector3d getVecExtText(int turnTB, const AcGePoint2d& A, const AcGePoint2d& B, const AcGePoint2d& C) const;
  AcGeVector3d getVecExtMult(int turnTB, const AcGePoint2d& A, const AcGePoint2d& C, const AcGePoint2d& M) const;

  // The parts of the text block at their points (each answers 1); `size`
  // receives the measured size of a single-line part.
  int drawFramePart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d& MT, const AcGeVector3d& normal,
                    const AcGeVector3d& dirTB, const AcGePoint2d& cell, const CString& label,
                    const AcGePoint2d& frameSize, double gap, AcDbPolyline& frame);
  int drawNrDiamPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d& MT,
                     const AcGeVector3d& normal, const AcGeVector3d& dirTB, int turnTB, AcGePoint2d& size);
  int drawDistPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d& MT, const AcGeVector3d& normal,
                   const AcGeVector3d& dirTB, AcGePoint2d& size);
  int drawTextPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d& MT, const AcGeVector3d& normal,
                   const AcGeVector3d& dirTB, AcGePoint2d& size);
  int drawMultPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d& MT, const AcGeVector3d& normal,
                   const AcGeVector3d& dirTB);
  int drawCommentPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d& MT,
                      const AcGeVector3d& normal, const AcGeVector3d& dirTB, int showComment);
  // The leader from the frame of a laying to the text block of its
  // bar-mark view.
  int drawArrowToBM(AcGiCommonDraw* draw, const AcDbPolyline& frame, const AcGePoint3d& framePoint);
  // The arrows of set-of-bars layings that start at the label frame.
  int drawSoBSpecial(AcGiCommonDraw* draw, AcDbPolyline& frame);

  // Marks and dimensions shared by laying and bar-mark views: the BV2 mark
  // at a point (answers the half length of its tick), the summary dimension
  // of a spiral (j 0 length or diameter, 1 pitch) and the place and text of
  // a dimension or lap text between two points.
  double drawBV2Mark(AcGiCommonDraw* draw, const AcGePoint3d& point, double angle, int withStroke) const;
  void cDrawSpiralSummaryDim(AcGiCommonDraw* draw, const VLT_CSpiralData& spiral,
                             const std::vector<AcGePoint3d>* pts, int j) const;
  void calcBV2LapsPts(AcGiCommonDraw* draw, AcGePoint3d& pos, const AcGePoint3d& p1, const AcGePoint3d& p2,
                      double lift, int kind, AcGeVector3d& normal, AcGeVector3d& dir, CString& text,
                      int withValue) const;

  // End markers: the marker vector k of an end turned with the bar and
  // scaled (answers the end's flag), the angle of the bar at the end, the
  // bar with its hooks, the label (`clear`: without decoration), the
  // leader offset of a label, the arrow at the bar end and the marker of
  // one end drawn along `polyline`.
  int getEndMarker(int end, int k, AcGeVector3d& vector) const;
  double getAngle4EndMarker(int end, const AcDbPolyline& polyline) const;
  void endMarkerAtHook(AcGiCommonDraw* draw, const AcDbPolyline& in, AcDbPolyline& out) const;
  CString getEndMarkerLabel(bool clear) const;
  void calcLLOffset(AcGePoint2d& extents, AcGePoint3d& point, const CString& text, const AcGiTextStyle& style,
                    const AcGeVector3d& dir) const;
  void cDrawArrow4EndMarker(AcGiCommonDraw* draw, const AcGePoint3d& tip, const AcGeVector3d& dir,
                            double size) const;
  // Answers 1.
  int cDrawEndMarker(AcGiCommonDraw* draw, int end, const AcDbPolyline& polyline);
  // The needed flag of a text-block part in the draw context's layout.
  bool isTextBlockNeeded(int part, const AcGiCommonDraw* draw) const;

  const VLT_CEndMarker& getEndMarker() const { return m_EndMarker; }
  VLT_CEndMarker& getEndMarkerNc() { return m_EndMarker; }
  void setEndMarker(const VLT_CEndMarker& marker) { m_EndMarker = marker; }

  // The additions attached to the view, by id.
  const AcArray<AcDbObjectId>& getAdditionIds() const { return m_AdditionsIdList; }
  void addAdditionId(const AcDbObjectId& id) { m_AdditionsIdList.append(id); }
  int getNrOfAdds() const { return m_AdditionsIdList.length(); }
  int getNrOfAdditions() const { return getNrOfAdds(); }
  // Addition i opened for read / write, null for a null id or one that
  // does not open.
  const VLT_CAdditions* getAddNr(int i) const;
  VLT_CAdditions* getAddNrNc(int i);
  // The first bending-symbol addition that opens, null when none.
  const VLT_CRcBending* getAdditionBendSym() const;
  VLT_CRcBending* getAdditionBendSymNc();
  void removeAllAddition() { m_AdditionsIdList.setLogicalLength(0); }
  // The additions of this view that sit at vertices from `vertex` on follow
  // a removed vertex.
  void moveAdditionPos(int vertex);
  // Records a graphics change of every addition (null ids leave the list).
  void redrawAdditions();

  // The control point of a 3D bar, else the vertex.
  Acad::ErrorStatus getPointAt(int i, AcGePoint3d& point) const;
  Acad::ErrorStatus getPointAt(int i, AcGePoint2d& point) const;
  // The extents of what the view draws, turned by -angle about the normal
  // around the base point handed back (the first drawn point).
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents, double angle, AcGePoint3d& base, int flag) const;
  // 1 when the view's box and the given box overlap: an edge crosses, or a
  // corner of one lies within the other.
  int isInExtents(const AcDbExtents& extents) const;

  // 1 when the block that owns the view is neither model nor paper space,
  // 0 when it is one of them; kept in the view (a view outside a drawing
  // keeps the kept value).
  VLT_CNBEnums::KindOfBlock calcKindOfBlock() const;
  VLT_CNBEnums::KindOfBlock kindOfBlock() const { return m_KindOfBlock; }
  void setKindOfBlock(VLT_CNBEnums::KindOfBlock kind) { m_KindOfBlock = kind; }

  // The preparation of every concrete drawing: 0 means draw nothing.
  int commonDrawBase(AcGiCommonDraw* draw);
  int getSelectionMarker() const { return m_SelectionMarker; }
  // One more selection marker, set on the draw context; answers it.
  int nextSelectionMarker(AcGiCommonDraw* draw);
  int getWorldDrawActive() const { return m_WorldDrawActive; }
  int getDrawDeferred() const { return m_DrawDeferred; }
  double getViewportTBCorrection() const { return m_ViewportTBCorrection; }

  int getTransYourselfFlag() const { return m_TransformYourself; }
  void setTransYourselfFlag() { m_TransformYourself = FALSE; }
  void deleteTransYourselfFlag() { m_TransformYourself = TRUE; }

  // The references a purge must keep, through the view extension.
  void dwgOutFieldsPurge(AcDbDwgFiler* filer) const;
  // The platform's plain behaviour, for views that want it.
  Acad::ErrorStatus polyIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                      Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const;
  Acad::ErrorStatus transformByAsPolyline(const AcGeMatrix3d& xform);

  // Reports the failed invariants of the view.
  void check() const;

  // Per-document registers of the working drawing.
  // A layout export runs: views draw nothing then.
  static bool getExportLayoutIsActive();
  static void setExportLayoutIsActive(bool active);
  static CString& getVisibleLabel();
  static void addToTransformList(const AcDbObjectId& id);
  static AcDbObjectIdArray& getTransformList();
  // Only views of the working drawing are recorded.
  static void addRedrawAfterCommand(VLT_CViewObject* view);
  static std::set<VLT_CViewObject*>& getRedrawAfterCommand();
  // Entities kept by id; erased when the editor asks.
  static void addToOffsetObjects(const AcDbEntity* entity);
  static std::set<AcDbObjectId>& getStaticOffsetObjects();
  // Erases the recorded entities that still open and empties the set.
  static void eraseOffsetObjects();
  static VLT_CViewObjectContextMenu* ms_pViewObjectContextMenu;

  // The listing of the common members.
  friend VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CViewObject& view);

  // Platform overrides every view shares.
  Acad::ErrorStatus decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                     Adesk::Boolean& exchangeXData) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = Adesk::kFalse) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Adesk::Boolean isPlanar() const override { return Adesk::kTrue; }
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;

 protected:
  // What a record before 200 keeps in the view block for the concrete view:
  // the bar mark's id and the style id.
  virtual void takeOldBarMarkId(const AcDbObjectId&) {}
  virtual void takeOldRcStyleId(const AcDbObjectId& id) { m_RcStyleId = id; }
  // The view block of a record described on the kit (src/views/view_record.h),
  // with the end-marker sub-record when `endMarkers`; and what a reader does
  // after it: the view made flat, a hidden view read from a file noted in
  // its drawing.
  template <class T>
  static void describeView(vlt::kit::Record<T>& record, const wchar_t* subclass, bool endMarkers);
  void afterViewRead(AcDb::FilerType type, AcDbDatabase* filerDb);
  // The stage a view record files by name: written from the stage list of
  // the view's drawing, read into the id the reading drawing's list gives
  // it (a new name added).
  template <class T>
  static vlt::kit::Step<T> stageStep();

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

  AcGePoint3d m_ptInsert;
  double m_Angle = 0.0;
  double m_AnglePoly = 0.0;
  ViewType m_ViewType = kUndefined;
  double m_nmCorrection = 1.0;
  mutable VLT_CVpDepData<VLT_CTextBlockVecs> m_TextBlockVecs;
  AcArray<AcDbObjectId> m_AdditionsIdList{0, 8};
  VLT_CEndMarker m_EndMarker;
  VLT_CBinaryChunk<char> m_ReservedByte;
  mutable VLT_CNBEnums::KindOfBlock m_KindOfBlock = VLT_CNBEnums::kNoBlock;
  VLT_CRcBase* m_pRcBase = nullptr;
  AcDbObjectId m_OrigId;
  int m_TransformYourself = TRUE;
  int m_SelectionMarker = 0;
  double m_ViewportTBCorrection = 1.0;
  int m_WorldDrawActive = 0;
  int m_DrawDeferred = 0;

  // Kept by the concrete views (a style id taken from the view extension
  // is kept on first use).
  mutable AcDbObjectId m_RcStyleId;
  int m_SoCId = -1;
  bool m_Is3DBar = false;
  AcGePolyline3d m_3DBar;

 private:
  static VLT_CViewObject2ARX* ms_pProtExt;
};

// The id per-viewport data of a draw context is kept under.
inline AcDbObjectId vlt_vpDepDataKey(const AcGiCommonDraw* draw) { return vlt::rebar::vpdep::drawKey(draw); }
