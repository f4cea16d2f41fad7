#pragma once
// The bending shape of a bar mark drawn as a view: its bar mark and set of
// bars, display style, stage, bar ends with their dimensions, the leg
// dimensions of the view, the 3D bar of bars bent in space, the switches of
// its next drawing, and its record with the conversions of older records.
// Editing is handed to the editor application's view extension (fixed
// results without it).
#include "mfc/cstringarray.h"
#include "ge/arrays.h"
#include "vltbase/binarychunk.h"
#include "vltbase/curveprotocol.h"
#include "vltrebar/barend.h"
#include "vltrebar/bmviewdata.h"
#include "vltmodulekit/filers.h"
#include "vltrebar/stirrupdims.h"
#include "vltrebar/viewobject.h"

#include <cstddef>
#include <vector>

class AcDbAuditInfo;
class AcGeMatrix3d;
class AcGePlane;
class AcGiTextStyle;
class VLT_CBarEndAddDraw;
class VLT_CExDimAdds;
class VLT_CExGeoAdds;
class VLT_CMeshStyle;
class VLT_CRcSLView;
class VLT_CRcSoBView;

// The indices handed back by getArcVertices.
struct VLT_CNrMGP {
  AcArray<int> m_Index;
};

class VLT_CRcBMView : public VLT_CViewObject {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  ACRX_DECLARE_MEMBERS(VLT_CRcBMView);
  // The view of a reinforcement object; the block vector goes to the
  // current viewport's text-block placement (the null viewport's unless
  // text blocks are kept per viewport).
  explicit VLT_CRcBMView(VLT_CRcBase* rcBase = nullptr, ViewType type = kUndefined,
                         const AcGePoint3d& insert = AcGePoint3d::kOrigin, double angle = 0.0,
                         const AcGeVector3d& vecToBlock = AcGeVector3d(0.0, 0.0, 0.0), int mirrored = 0);
  // Leaves the drawing's list of views waiting for their dimensions.
  ~VLT_CRcBMView() override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRcBMView>& record);

  // Bar mark, set of bars and inherited values.
  const VLT_CBarMark* getBarMark() const override;
  VLT_CBarMark* getBarMarkNc();
  const AcDbObjectId& getBarMarkId() const { return m_BarMarkId; }
  void setBarMarkId(const AcDbObjectId& id) { m_BarMarkId = id; }
  const AcDbObjectId& getSetOfBarId() const { return m_SetOfBarId; }
  void setSetOfBarId(const AcDbObjectId& id) { m_SetOfBarId = id; }
  const VLT_CRcSoBView* getRcSoBView() const;
  VLT_CRcSoBView* getRcSoBViewNc();
  // The place of the view in its bar mark's views (in its set of bars'
  // children), -1 when it is not there.
  int getViewIndex() const;
  int getViewIndexSoB() const;
  const VLT_CRcSLView* getChildNrView(int i) const;
  VLT_CRcSLView* getChildNrViewNc(int i);
  int getChildIndex() const override { return -1; }
  double getDiameter() const override;
  CString getLabel() const override;
  CString getAddLabelText() const override;
  // The bar mark's vertex count for main, formwork and stage views, 1 for
  // copies, else 0.
  int getNumVerts() const;
  AcGePoint3d getPtInsertSpiral(int) const override { return m_ptInsert; }
  double getAngle4Object() const override { return getAngle4TextBlock(); }
  BendingSymbol getBendingSymbol(int end) const override;
  void setBendingSymbol(BendingSymbol symbol, int end) override;

  // View type, flags and switches.
  void setViewType(ViewType type);
  bool queryTypeNotFormwork() const;
  double getScaleFactor() const override;
  double getScaleFactorRaw() const { return m_rScaleFactor; }
  void setScaleFactor(double factor) { m_rScaleFactor = factor; }
  int getMirrorFlag() const override { return m_IsMirrored; }
  void setMirrorFlag(int flag) { m_IsMirrored = flag; }
  int getShowAddition() const;
  void setShowAddition(int value) { m_bShowAddition = value; }
  int getCreateVersion() const override { return m_CreateVersion; }
  void setCreateVersion() override;
  int getSoCId() const override;
  void setSoCId(int id, int unused = 0);
  short getSoCAddNumber() const { return m_ViewType == kSoC_BM ? m_SoCAddNumber : 0; }
  void setSoCAddNumber(short number);
  int getExInFwReestablish() const override { return m_ExInFwReestablish.value(); }
  // A non-zero value (or any on a formwork view) is stored and the bar
  // mark's bar ends are copied into the view's own.
  virtual void setExInFwReestablish(int value);
  // Switches of the next drawing, reset by nextWdReset.
  void nextWdNoBlock() const { m_WdNoBlock = 1; }
  void nextWdOnlyTextBlock() const { m_WdOnlyTextBlock = 1; }
  void nextWdOutLine() const { m_WdOutLine = 1; }
  void nextWdNoOutLine() const { m_WdNoOutLine = 1; }
  void nextWdE1ToggledDim() const { m_WdE1ToggledDim = 1; }
  void nextWdNoDim() const { m_WdNoDim = 1; }
  void nextWdReset() const;
  bool nextIsOutline() const { return m_WdOutLine != 0; }
  int getWdNoBlock() const { return m_WdNoBlock; }
  int getWdOnlyTextBlock() const { return m_WdOnlyTextBlock; }
  int getWdOutLine() const { return m_WdOutLine; }
  int getWdNoOutLine() const { return m_WdNoOutLine; }
  int getWdE1ToggledDim() const { return m_WdE1ToggledDim; }
  int getWdNoDim() const { return m_WdNoDim; }
  int getWasOnceABMOrig() const { return m_WasOnceABMOrig; }
  void setWasOnceABMOrig(int value) { m_WasOnceABMOrig = value; }
  VLT_CNBEnums::MBView getSMMBView() const { return m_SMMBView; }
  void setSMMBView(VLT_CNBEnums::MBView view) { m_SMMBView = view; }
  int getE1ViewToggled() const { return m_bE1ViewToggled; }
  void setE1ViewToggled(int value) { m_bE1ViewToggled = value; }
  bool isE1ViewSwitchable() const;
  bool isE1ViewToggled() const;
  int isB1HookDimOn() const;
  bool isToDrawSchematic() const;
  bool isToDrawB2LockVisible() const;
  int isASideCapped() const;
  double getCapped(int end) const { return end == 0 || end == 1 ? m_Capped[end] : 0.0; }
  void setCapped(int end, double value);
  const std::vector<VLT_CDimValues>& getVecDimValues() const { return m_VecDimValues; }
  std::vector<VLT_CDimValues>& getVecDimValuesNc() { return m_VecDimValues; }
  // Every leg dimension text back at its place; the show switches stay.
  void resetDims();

  // Display style: a bar-mark style, or a mesh style for bar marks of
  // meshes. Without an id the view extension's default is taken.
  const VLT_CRcStyle* getRcStyle() const override;
  VLT_CRcStyle* getRcStyleNc();
  const VLT_CMeshStyle* getMeshStyle() const;
  VLT_CMeshStyle* getMeshStyleNc();
  const VLT_CRcStyle* getInitialRcStyleObj() const;
  const VLT_CMeshStyle* getInitialMeshStyleObj();
  void setRcStyleId(const AcDbObjectId& id) override;
  // The style of that name in the working drawing (a mesh style for
  // stirrup bar marks); an unknown name changes nothing.
  void setRcStyle(const CString& name);
  // The cap values of the view's style; 0 and 0 without one.
  void getStyleCapValues(double& first, double& second) const;

  // Bar ends: the bar mark's while the view follows it, else the view's.
  VLT_CBarEndDefAcad& barEndDef();
  const VLT_CBarEndDefAcad& barEndDefConst() const;
  VLT_CBarEndDefAcad* barEndDefOwned() { return getExInFwReestablish() == 0 ? &m_BarEndDef : nullptr; }
  VLT_CDimSpecStartEnd& barEndDimSpec() { return m_BarEndDimSpec; }
  const VLT_CDimSpecStartEnd& barEndDimSpec() const { return m_BarEndDimSpec; }
  void useOwnBarEnd(bool) {}
  bool hasHook(bool start) const;
  bool hasCoupler(bool start) const;
  unsigned int getNrOfHooks() const;
  void addHook(bool start, VLT_CBarEnd::HookType type);
  void changeHookType(bool start, VLT_CBarEnd::HookType type);
  void removeHook(bool start);
  void flipHook(bool start);
  // Removes the end vertex (0 the start, any other the end) of a view that
  // follows its bar mark, with its dimension when asked.
  void removeHook(int vertex, int withDims);

  // 3D bar: its control points stand for the vertices.
  int isA3DBar() const override { return m_3DBar.numKnots() > 0 ? 1 : 0; }
  const AcGePolyline3d& get3DBarData() const override { return m_3DBar; }
  AcGePolyline3d& get3DBarDataNc() { return m_3DBar; }
  unsigned int numVerts() const;
  void get3DBarPts(AcGePoint3dArray& points) const;
  int transformBy3DBar(const AcGeMatrix3d& matrix);
  // The bar's own axes; 0 (outputs untouched) for a view that is no 3D
  // bar, 0 also for a straight bar (z from the polyline normal).
  int get3DBarCoord(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z,
                    const AcGePoint3dArray* points = nullptr) const;
  void get3DBarViewMatrices(AcGeMatrix3d& align, AcGeMatrix3d& rotX, AcGeMatrix3d& rotY, double angleX,
                            double angleY) const;
  // The three matrices that lay the 3D bar into the world axes and turn it
  // by the bar mark's angles; applied to the bar with `apply`.
  void rotate3DBarToZero(int apply, AcGeMatrix3d* matrices = nullptr);
  void rotate3DBarToZero(int apply, AcGeMatrix3d* matrices) const;
  int getArcVertices(VLT_CNrMGP& record) const;

  // Scaling and reference points.
  AcGePoint3d getPt4Scaling() const;
  // Rebuilds the polyline from the view's legs compressed to a ratio of at
  // most four (the straight and cranked shapes; others stay unchanged).
  void makeSchematic(AcDbPolyline& poly) const;
  // Run and rise or drop of the inclined legs of a B3 or cranked view, by
  // index, over the view's length correction; 0 for another index.
  double getLengthOfIndexB3(int index) const;
  double getLengthOfIndexC1(int index) const;
  double getLengthOfIndexC2(int index) const;
  double getLengthOfIndexC3(int index) const;
  // Corrects both for the schematic display, the B2 lock and the view's
  // scale factor about the scaling point.
  void correct4ScaleFactor(AcDbPolyline& polyline, AcGePolyline3d& bar) const;
  AcGePoint3d getStartPointScaled(const AcDbPolyline* polyline = nullptr) const;
  AcGePoint3d getEndPointScaled(const AcDbPolyline* polyline = nullptr) const;
  AcGePoint3d getSpiralPtMid() const;
  AcGePoint3d getPt4TextBlock() const override;
  double getAngle4TextBlock() const override;
  AcGeVector3d get1stVec() const;
  void setAnglePoly(AcGeVector3d* firstLeg = nullptr);

  // Shape corrections on a polyline of the caller's; the view is not changed.
  AcDbPolyline* calcISO_33Correction(AcDbPolyline& polyline) const;
  void makeB2LockVisible(AcDbPolyline& polyline, int drawMode) const;
  AcDbPolyline* calcE3Upbending(AcDbPolyline& polyline) const;

  // Texts of distribution-bar and stage views.
  CString getStrText4VE() const;
  CString getStrDist4VE() const;
  CString getSoCTextBlkText() const;
  // Sets the text of the view's dimensions on the draw context and fills
  // `dims` with the bar mark's dimension values, the view's own offsets
  // added and switches taken; answers the text style set.
  const AcGiTextStyle& calcDimPoints(AcGiCommonDraw* draw, VLT_CExDimAdds& dims) const;

  // The text names of the text block's parts.
  int getRcEnumLabel() const override;
  int getRcEnumDist() const override;
  int getRcEnumNrDiam() const override;
  int getRcEnumMult() const override { return 13; }
  int getRcEnumText() const override;

  // Reports the failed invariants of the view.
  void check() const;
  // The bar mark takes the layer too.
  Acad::ErrorStatus setLayer(const ACHAR* newVal, Adesk::Boolean doSubents = true,
                             bool allowHiddenLayer = false) override;
  Acad::ErrorStatus setLayer(AcDbObjectId newVal, Adesk::Boolean doSubents = true,
                             bool allowHiddenLayer = false) override;
  // 0 line, 1 outline, 2 the bar axis with its real bends.
  VLT_CNBEnums::ExtractDisplay isToDrawOutline(AcGiCommonDraw* draw, int flag) const override;

  // The text-block placement per viewport: for a draw context or a
  // viewport id, made on first use.
  const VLT_CBMViewData& getBMViewData(AcGiCommonDraw* draw) const { return m_BMViewData.getForDraw(draw); }
  VLT_CBMViewData& getBMViewDataNc(AcGiCommonDraw* draw) { return m_BMViewData.getForDraw(draw); }
  const VLT_CBMViewData& getBMViewDataId(const AcDbObjectId& viewport) const { return m_BMViewData.getById(viewport); }
  VLT_CBMViewData& getBMViewDataIdNc(const AcDbObjectId& viewport) { return m_BMViewData.getById(viewport); }
  const VLT_CVpDepData<VLT_CBMViewData>& bmViewData() const { return m_BMViewData; }
  // The current viewport's record over every other one.
  void cpyActualBMViewData2All();

  // Views whose dimensions, read from records before 113, wait for the
  // editor application (working drawing); their number.
  static std::vector<VLT_CRcBMView*>& getStaticBMViewsCorrDim();
  static int bmCorrDimLength();
  // Corrects the dimensions of the waiting views and empties the list.
  static void bmCorrDim();
  // The hot grip of bar-mark views in the working drawing (-1 none).
  static int& getHotGripBM();

  // The bar's outline at its real diameter: the closed contour (face on
  // the view's polyline, bar ends, inner face backwards) and the inner face
  // with its bar ends; `schematic` is the face line used (the view's
  // polyline when it comes empty) with the shape corrections applied.
  // With `stirrup` a stirrup bends with radius 0. Always eOk.
  Acad::ErrorStatus getOutLinePoly(AcDbPolyline& outline, AcDbPolyline& secondFace, bool stirrup,
                                   AcDbPolyline& schematic, bool* unused, bool flag) const;
  // How often outline faces (both real lines) were built, and the steps
  // before them taken (the line's corrections, the parallel face), on this
  // thread: tests count a drawing's work with them.
  static std::size_t outlineFacesBuilt();
  static std::size_t outlineFacesPrepared();
  // How often the outline a drawing of a view draws from its own polyline
  // (corrected line and faces, kept per view between draws) was made, not
  // taken from those kept, on this thread.
  static std::size_t drawnOutlinesMade();
  // The inner face's real line of the bar without bar ends.
  void getInnerOutLinePoly(AcDbPolyline& inner) const;
  // The face one diameter from `source` on the inner side of its bends
  // (half a diameter outwards with `half`), with sharp corners.
  void calcOutlinePoly(const AcDbPolyline& source, AcDbPolyline& result, bool half, bool unused) const;
  // The real line of a face: corners between legs rounded with `radius`
  // plus the face's addition at the vertex, line/arc corners filleted.
  void calcRealPoly(const AcDbPolyline& in, AcDbPolyline& out, double radius, double hookRadius,
                    const AcArray<double>& additions, const AcArray<double>& otherAdditions,
                    const AcArray<int>& sides, bool schematicFace, bool unused) const;
  // The corners of a polyline rounded to the bending roll (scaled).
  void makeSimpleRealPoly(AcDbPolyline& poly) const;
  // The points of the 3D bar as shown (scaled, a main view turned into
  // the view), each segment drawn with the next selection marker when
  // `drawIt`. Always 1.
  int commonDraw3DBar(AcGiCommonDraw* draw, std::vector<AcGePoint3d>& points, int drawIt) const;
  // The texts of the staggered legs: ranges or part-length letters.
  void cDrawStVarDimension(CStringArray& texts) const;
  void cDrawStVarDimension25(CStringArray& texts, int index, double from, double to) const;
  void cDrawStVarDimensionC(CStringArray& texts) const;
  // The polyline of a side-capped view shortened at its caps, and the
  // capped bar drawn.
  void makeCappedPolyline(AcDbPolyline& polyline) const;
  int commonDrawCapped(AcGiCommonDraw* draw, AcDbPolyline& poly, AcDbPolyline& outline2, int side,
                       VLT_CNBEnums::ExtractDisplay kind, int unused, VLT_CBarEndAddDraw* addDraw,
                       bool addStartAtEnd) const;
  // The bar drawn by its display (outline, 3D bar, line or rounded line)
  // with its bar ends; `polyline` receives what the dimensions measure.
  // The two side polylines are not written. The last drawing's result.
  int commonDrawRealPoly(AcGiCommonDraw* draw, AcDbPolyline& polyline, VLT_CNBEnums::ExtractDisplay mode,
                         VLT_CBarEndAddDraw* barEnds, std::vector<AcGePoint3d>& points, AcDbPolyline* startSide,
                         AcDbPolyline* endSide, int drawFaces) const;
  // Whether commonDrawRealPoly with the display takes the outline's way
  // (the faces, drawn only when asked for, or the capped sides) rather than
  // the bar's line.
  bool drawsOutline(VLT_CNBEnums::ExtractDisplay display) const;
  int commonDrawRealPolyNotOutLine(AcGiCommonDraw* draw, AcDbPolyline& polyline, VLT_CNBEnums::ExtractDisplay mode,
                                   VLT_CBarEndAddDraw* barEnds, bool copyBack) const;
  // The linear dimensions of the bending shape on the drawn polyline.
  void cDrawDimension(AcGiCommonDraw* draw, AcDbPolyline& polyline, std::vector<AcGePoint3d>& points,
                      VLT_CNBEnums::ExtractDisplay mode) const;
  // The bend arcs over the acute corners of the polyline.
  void cDrawArc4AcuteAngles(AcGiCommonDraw* draw, const AcDbPolyline& polyline) const;
  // The capped display: the split parameters of one side of the polyline
  // (and of the second outline polyline) with the shift of the outer
  // piece, false when that side has no cap or no split.
  bool getSplitParams(bool atStart, AcGeDoubleArray& params, AcGeDoubleArray& outlineParams,
                      const AcDbPolyline& polyline, AcGeVector3d& shift, VLT_CNBEnums::ExtractDisplay kind) const;
  bool getSplitParamsOutline(bool atStart, double segmentLength, int* unused, const AcGeDoubleArray& params,
                             AcGeDoubleArray& outlineParams) const;
  // The E1-changed display of a spiral: three windings and its diameter
  // and pitch dimensions (always 1); its points.
  int commonDrawE1Changed(AcGiCommonDraw* draw, AcDbPolyline& polyline);
  void getE1ChangedPts(std::vector<AcGePoint3d>& points) const;

  // Draws the view: nothing while drawing is suppressed, a layout is
  // exported, the view lies outside the viewport, a stirrup's label is not
  // among those shown or extracts are not plotted; else the bar with its
  // dimensions, bar-end labels and symbols, the text block (the label block
  // of a stirrup), the additions, end markers and bending symbols. A view
  // without a drawable bar mark draws nothing and, with the editor present
  // and no undo or redo running, goes onto its drawing's erase list. 1
  // when drawn, else 0.
  int commonDraw(AcGiCommonDraw* draw) override;
  // Whether the view lies in the viewport drawn (always while no test is
  // needed and for a view of an external reference).
  int isVisibleInVP(AcGiCommonDraw* draw, const VLT_CBarMark* mark) const;
  // The count the label block of a stirrup view shows: the real
  // multipliers of the meshes registered under its label, rounded up, 0
  // when none are.
  double stirrupLabelCount() const;
  // Grip geometry for the editor application: whether side `side` of the
  // bar mark's shape is oblique; whether the offset runs along segment
  // `vertex` (either way).
  bool isObliqueSide(int side) const;
  int offsetParallel2Vertex(unsigned int vertex, const AcGeVector3d& offset) const;

  // Editing handed to the view extension.
  void infoEdit() override;
  int infoEditMultiEnabled(const AcDbObjectIdArray& ids) const override;
  int veltExplodeEnabled() const override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

  // Curve queries: a 3D bar answers for its bar.
  VLT_CURVE_PROTOCOL_OVERRIDES(params, derivs, offsets, extend);
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // The title by view type, label, bending shape, bars laid, style,
  // insertion point and layer.
  void subList() const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  // Drawing in a transaction and a scaler scope, the world-draw flag set;
  // the moves and the transformation handed to the view extension (eOk
  // and nothing changed without it; status 2 after an exception).
  void subViewportDraw(AcGiViewportDraw* draw) override;
  using VLT_CViewObject::subMoveGripPointsAt;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  void takeOldBarMarkId(const AcDbObjectId& id) override { m_BarMarkId = id; }

 private:
  // The bar of commonDraw with its dimensions, bar-end labels and symbols;
  // `bar` receives the polyline drawn.
  void drawBarWithDims(AcGiCommonDraw* draw, const VLT_CBarMark& mark, const VLT_CRcStyle* rcStyle,
                       const VLT_CMeshStyle* meshStyle, bool regenerating, bool inGrid, AcDbPolyline& bar);
  // The view's id onto its drawing's erase list (editor present, no undo or
  // redo, a valid id).
  void putOnEraseList() const;
  // The outline's faces: both real lines from the view's polyline (its
  // copy without hooks), without bar ends, not joined.
  void getOutLinePolys(AcDbPolyline& first, AcDbPolyline& second) const;
  void getOutLinePolyB3(AcDbPolyline& outline, AcDbPolyline& copy) const;
  // The common steps of the outline: shape corrections of `schematic`, the
  // parallel face, the crossings and both real lines.
  void buildFaces(AcDbPolyline& schematic, AcDbPolyline& outline, AcDbPolyline& second, double radius,
                  double halfDiameter, bool flag) const;
  // Its steps before the real lines: the corrections of `schematic`, the
  // parallel face, the faces swapped where they cross and the additions
  // of both faces' radii.
  void prepareFaces(AcDbPolyline& schematic, AcDbPolyline& parallel, AcArray<double>& a, AcArray<double>& b,
                    AcArray<int>& sides, double halfDiameter, bool flag) const;
  // What prepareFaces makes besides the corrections of its schematic.
  struct PreparedFaces {
    AcDbPolyline parallel;
    AcArray<double> a;
    AcArray<double> b;
    AcArray<int> sides;
  };
  // The real lines of both faces from what prepareFaces made (the real
  // line takes no hook radius: hooks are the bar ends' part).
  void finishFaces(AcDbPolyline& schematic, PreparedFaces& faces, AcDbPolyline& outline, AcDbPolyline& second,
                   double radius, bool flag) const;
  // `schematic` (the view's polyline when empty) as getOutLinePoly leaves
  // it, without the outline made; what else its preparation made goes into
  // `prepared` when given.
  void correctOutlineLine(AcDbPolyline& schematic, bool flag, PreparedFaces* prepared = nullptr) const;
  // getOutLinePolys from `corrected`, the view's polyline as
  // correctOutlineLine corrected it with the flag set, and what it prepared.
  void outlineFacesFrom(AcDbPolyline& corrected, PreparedFaces& prepared, AcDbPolyline& first,
                        AcDbPolyline& second) const;
  static std::size_t& facesBuilt();
  static std::size_t& facesPrepared();
  int calcOutlinePolyFirst(const AcDbPolyline& src, AcDbPolyline& res, unsigned int n, double d,
                           AcGeVector3d& startDir, unsigned int& first, bool unused) const;
  double calcOutlinePolyVertex(const AcDbPolyline& src, AcDbPolyline& res, AcGeVector3d& lastOffset, unsigned int i,
                               unsigned int n, double d, bool half, bool unused) const;
  void calcOutlinePolyLastOpen(const AcDbPolyline& src, AcDbPolyline& res, const AcGeVector3d& lastOffset,
                               unsigned int n, double d, AcGeVector3d& startDir, bool half, bool unused) const;
  // The bar ends added by the display (rounded or schematic).
  void addBarEnds(AcDbPolyline& poly, VLT_CNBEnums::ExtractDisplay display, VLT_CBarEndAddDraw* barEnds) const;
  // The readers' common tail: the conversions of records before 113 (the
  // old dimensions awaited) and before 1102 (hook dimensions, read from a
  // file), then the block angle of every record.
  void awaitOldDims(AcDbDatabase* db);
  void convertOldHooks(AcDb::FilerType type);
  void takeBlockAngle();
  // Moves the hook dimensions of an older record into the bar-end
  // dimensions.
  void correctDimValuesForHooks(const VLT_CBarMark& mark);
  // Joins (leaves) the lists of views waiting for their old dimensions.
  void waitForOldDims(AcDbDatabase* db);
  void leaveWaitingLists();
  // The per-viewport entry a single stored block vector belongs to.
  VLT_CBMViewData& currentEntry();
  void resetEndDimension(bool start);

  mutable VLT_CVpDepData<VLT_CBMViewData> m_BMViewData;
  std::vector<VLT_CDimValues> m_VecDimValues;
  int m_IsMirrored = 0;
  AcDbObjectId m_BarMarkId;
  AcDbObjectId m_SetOfBarId;
  double m_rScaleFactor = 1.0;
  int m_BendingSymbol[2] = {kNoSymbol, kNoSymbol};
  double m_Capped[2] = {0.0, 0.0};
  int m_bE1ViewToggled = 0;
  VLT_CNBEnums::MBView m_SMMBView = VLT_CNBEnums::kPosTypeSize;
  int m_bShowAddition = 0;
  short m_SoCAddNumber = 0;
  int m_CreateVersion = kVersion;
  VLT_CBarEndDefAcad m_BarEndDef;
  VLT_CDimSpecStartEnd m_BarEndDimSpec;
  VLT_CBinaryChunk<Adesk::Int32> m_ExInFwReestablish{1};
  mutable int m_WdNoBlock = 0;
  mutable int m_WdOnlyTextBlock = 0;
  mutable int m_WdOutLine = 0;
  mutable int m_WdNoOutLine = 0;
  mutable int m_WdE1ToggledDim = 0;
  mutable int m_WdNoDim = 0;
  int m_WasOnceABMOrig = 0;
};

// Copies the view's polyline into `target` (not for a 3D bar, 0) and
// answers the index of its last vertex before the hooks (the vertex count
// without bar mark or for a laying view).
int getPolyWithoutHooks(const VLT_CBarMark* mark, const VLT_CViewObject* view, AcDbPolyline* target);
// The text index of the leg's dimension by the bar mark's shape form (-1
// for a leg the shape's mapping lacks).
void getDimIndexOfLeg(const VLT_CBarMark* mark, int& index);
// While a grip moves a leg: turns the offset of dimension `dimIndex` by as
// much as the leg turned since it stood at `oldAngle` (radians, about the
// polyline's normal from its arbitrary X axis), so that the dimension text
// keeps its place beside the leg. `kind`, `points` and d1 to d5 go to the
// dimension points unchanged; the offset stays when the leg has none.
void vltMgpDimTurnOffset(int dimIndex, int kind, AcGeVector3d& offset, const VLT_CExGeoAdds& adds,
                         const AcDbPolyline& poly, const std::vector<AcGePoint3d>& points, double oldAngle, double d1,
                         double d2, double d3, int i4, double d5);
// The range text of staggered lengths (metres) in the unit: "R=" before a
// radius, else the dimension pre/suffix of `db`'s parameters around it.
CString formatStVarRange(double from, double to, bool radius, int unit, AcDbDatabase* db = nullptr);
// A picked point scaled away from (toView) or back towards the view's
// scaling point.
void correctPickPt4ScaleFactor(const VLT_CRcBMView* view, AcGePoint3d& point, int toView);
// TRUE for six straight legs turning a quarter, three quarters, three
// quarters and a quarter from vertex `start` (or the other way round).
int isItASaucePan(const AcDbPolyline& poly, int start);
// The bend arc over the acute corner C between e1 and e2 at `corner`;
// 0 (nothing drawn) for a corner of no angle.
int drawArc4AcuteAngle(AcGiCommonDraw* draw, double radius, double angle, const AcGeVector3d& e2,
                       const AcGePoint3d& corner, const AcGeVector3d& e1,
                       const AcGeVector3d& normal = AcGeVector3d::kZAxis);
// The scale of the viewport a draw context draws in (else the drawing's
// scale); always 1.
int getScale(const AcGiCommonDraw* draw, double& scale);
// Replaces the corner at `vertex` by a tangent arc of `radius`; 0 where
// there is no corner of two straight legs there.
int vltAddAdditionalArc(AcDbPolyline* polyline, int vertex, double radius);
// The direction of segment `segment` at the point: its unit direction for a
// line, the reversed tangent for an arc.
void vltGetFirstDeriv(const AcDbPolyline& polyline, const AcGePoint3d& point, int segment, AcGeVector3d& deriv);
