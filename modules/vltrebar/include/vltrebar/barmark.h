#pragma once
// The bar mark: one reinforcement position (one bending shape of one bar
// diameter and steel grade, with its bar ends, label and counts). It draws
// nothing itself: its views (VLT_CRcBMView) and laying views (children,
// VLT_CRcSLView) are entities of the drawing that it reaches by id, as its
// variable-length table; it owns its spiral data. Bar marks are numbered by
// label in the bar-mark position manager (vlt_RcEnginePM), stirrup bar
// marks (SM bars, with a stirrup-mesh type) in the mesh-bar manager
// (vlt_getPM) with the placed meshes.
#include "core/acarray.h"
#include "db/dbmain.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/barend.h"
#include "vltrebar/barmark2arx.h"
#include "vltrebar/meshbarbase.h"
#include "vltmodulekit/filers.h"
#include "vltrebar/rcbase.h"
#include "vltrebar/shapeadds.h"

#include <cfloat>
#include <map>
#include <memory>
#include <set>
#include <vector>

class AcDbDatabase;
class AcDbPolyline;
class AcGePolyline3d;
class AcGiCommonDraw;
class VLT_CAcMeshField;
class VLT_CBMGrid;
class VLT_CMeshPlaced;
class VLT_CRcBMStVar;
class VLT_CRcBMView;
class VLT_CRcSLView;
class VLT_CRcStyle;
class VLT_CSpiralData;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CBarMark : public VLT_CRcBase, public VLT_CMeshBarBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CBarMark);
  // A double holding this has no value.
  static constexpr double kUnset = -FLT_MAX;

  // The pseudo-constructor's bar mark: default additions, butt ends, no
  // table, both bending radii not set.
  VLT_CBarMark();
  VLT_CBarMark(const VLT_CExGeoAdds& geo, const VLT_CExDimAdds& dim, const VLT_CBarEndDefAcad& barEnds,
               double bendAngle, const CString& material, const CString& comment, short addNumber,
               VLT_CNBEnums::KindOfBlock kind, VLT_CRcBMStVar* table, double bendingRadius, double bendingRadiusHook);
  ~VLT_CBarMark() override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CBarMark>& record);

  static VLT_CBarMark2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CBarMark2ARX* protExt) { ms_pProtExt = protExt; }

  // Fields.
  const CString& getLabel() const override { return m_Label; }
  CString& getLabelNc() { return m_Label; }
  // Trimmed on both sides; the bar mark must be open for write.
  void setLabel(const CString& label) override;
  const CString& getAddLabelText() const { return m_AddLabelText; }
  const VLT_CExGeoAdds& getGeoData() const { return m_GeoData; }
  VLT_CExGeoAdds& getGeoDataNc() { return m_GeoData; }
  const VLT_CExDimAdds& getDimData() const { return m_DimData; }
  VLT_CExDimAdds& getDimDataNc() { return m_DimData; }
  const VLT_CHookValues& getHookValues() const { return m_GeoData.getHookValues(); }
  VLT_CNBEnums::ShapeForm getShape() const { return m_GeoData.getShape(); }
  const AcDbObjectId& getStVarId() const { return m_StVarId; }
  void setStVarId(const AcDbObjectId& id) { m_StVarId = id; }
  const CString& getMaterial() const override { return m_Material; }
  virtual const CString& getComment() const { return m_Comment; }
  int getDisplayComment() const { return m_DisplayComment; }
  void setComment(const CString& comment) { m_Comment = comment; }
  void setDisplayComment(int value) { m_DisplayComment = value; }
  int getShowInBendinglist() const { return m_ShowInBendinglist; }
  int getDisplayCommentInBendinglist() const { return m_ShowInBendinglist; }
  short getAddNumber() const override { return m_AddNumber; }
  double getBendAngle() const { return m_BendAngle; }
  double getVECurrentMeter() const { return m_VECurrentMeter; }
  void setVECurrentMeter(double value) { m_VECurrentMeter = value; }
  double getVE_LL() const { return m_VELapLength; }
  void setVE_LL(double value) { m_VELapLength = value; }
  void setVECPRMAddition(double value) { m_VECPRMAddition = value; }
  double getBendingRadius() const { return m_BendingRadius; }
  double getBendingRadiusHook() const { return m_BendingRadiusHook; }
  void setBendingRadius(double value) { m_BendingRadius = value; }
  void setBendingRadiusHook(double value) { m_BendingRadiusHook = value; }
  void deleteBendingRadius() { m_BendingRadius = kUnset; }
  void deleteBendingRadiusHook() { m_BendingRadiusHook = kUnset; }
  double get3DBarRotationX() const { return m_RotateXAxis; }
  double get3DBarRotationY() const { return m_RotateYAxis; }
  void set3DBarRotations(double x, double y) { m_RotateXAxis = x; m_RotateYAxis = y; }
  const VLT_CSpiralData* getSpiralData() const { return m_pSpiralData.get(); }
  VLT_CSpiralData* getSpiralDataNc() { return m_pSpiralData.get(); }
  // Takes a copy (owned; the bar mark becomes its owner); null removes it.
  void setSpiralData(const VLT_CSpiralData* data);
  int getSoCId() const { return m_SoCId; }
  void setSoCId(int id) { m_SoCId = id; }
  const CString& getSMType() const { return m_SMType; }
  void setSMTypeDBX(const CString& type);
  const CString& getSMText() const { return m_SMText; }
  void setSMText(const CString& text);
  int getSMLong() const { return m_SMLong; }
  void setSMLongDBX(int value) { m_SMLong = value; }
  double getSMLength() const { return m_SMLength; }
  void setSMLength(double value) { m_SMLength = value; }
  int isLocked() const override { return m_IsLocked.value(); }
  void setIsLocked(int value) { m_IsLocked.value() = value; }
  VLT_CBarEndDefAcad& barEndDef() { return m_BarEndDef; }
  const VLT_CBarEndDefAcad& barEndDef() const { return m_BarEndDef; }
  int getNrOfHooks() const { return m_BarEndDef.numberOfHooks(); }
  int getNumVerts() const;
  AcDbObjectId getObjectId() const override { return objectId(); }
  CString getMeshType() const override { return m_Material; }
  // The stirrup-mesh type without "-B" or "-BT".
  CString getNakedType() const;

  // An SM bar (stirrup-mesh type set).
  bool isAStirrup() const override { return !m_SMType.IsEmpty(); }
  bool isExtract() const override { return true; }

  // Views, children, table.
  const VLT_CRcBMView* getViewNr(int i) const override;
  VLT_CRcBMView* getViewNrNc(int i) override;
  // The main view: the first of type kOrig_BM or kVE_BM, or null.
  const VLT_CRcBMView* getBMOrig() const;
  VLT_CRcBMView* getBMOrig();
  VLT_CRcBMView* getBMOrigNc();
  // The view of a stage (type kSoC_BM or kVE_BMSoC), or null.
  const VLT_CRcBMView* getBMSoC(int stage) const;
  VLT_CRcBMView* getBMSoC(int stage);
  VLT_CRcBMView* getBMSoCNc(int stage);
  int existACopy() const;
  // The main view's vertices, bulges and widths; without one the first
  // copy view, else the last view.
  void copyShape2Poly(AcDbPolyline& out) const;
  // Attach a view / child (both opened for write); the new count.
  int addViewDBX(VLT_CRcBMView* view);
  int addChildDBX(VLT_CRcSLView* child);
  void getAllBV1SB(std::set<const VLT_CViewObject*>& views) const override;
  void barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const override;
  void resetBarEndDimensioning(bool start);
  const VLT_CRcSLView* getChildNr(int i) const;
  VLT_CRcSLView* getChildNr(int i);
  VLT_CRcSLView* getChildNrNc(int i);
  // -1 when a child id is null or no laying view.
  int getNrSpiralChildren() const;
  const VLT_CRcSLView* getSpiralChild() const;
  VLT_CRcSLView* getSpiralChildNc();
  int existChild4SoC(int stage) const;
  const VLT_CRcBMStVar* getStVar() const;
  VLT_CRcBMStVar* getStVarNc();

  // Merging, erasing, numbering.
  // This bar mark takes over the views of `other`, which is erased.
  void getAllViewsFrom(VLT_CBarMark* other, int keepAll);
  int isToDelete() const override;
  // Registers the bar mark in its position manager; 0 when it was merged
  // into another bar mark, else 1.
  int correctPM(int findPosition);
  static CString msg4Empty();
  static void newGreatest();
  static bool getCalculateNewTopPosition();
  static void clearCalculateNewTopPosition();
  // Drops the bar-mark position manager of the working drawing.
  static void destroyPM();
  // The order of bar-mark labels and the numbering's steps.
  static bool posSort(const CString& a, const CString& b);
  static CString nextPos(const CString& label);
  static CString firstPos();
  static void objectAddedToPM(const VLT_CBarMark*) {}
  static void objectDeletedFromPM(const VLT_CBarMark*) {}

  // Lengths, radii and texts (metres unless said).
  double getDiameter() const override { return m_GeoData.getDiameter(); }
  double getRealDiameter() const override;
  double getDBR() const;
  double getDBRHook() const;
  double getVECPRMAddition() const;
  double getLegLength(int leg, int mode, double* step) const;
  int calcDimArray(AcArray<double>& values) const;
  double getLengthInM(bool roundResult, bool unroundedParts, bool withoutBarEnds) const;
  double getLengthInUnit(const VLT_CRcStyle* style, CString& unitText, AcGiCommonDraw* draw, bool roundResult,
                         bool unroundedParts) const;
  double get3DLength(const double* step) const;
  double getE3Length(const double* step, bool withoutBarEnds) const;
  double getTotalSpiralLength(const double* step) const;
  double getSpiralDiameter(double* arcLength) const;
  double getD3Angle() const;
  double getVE_CM(int* count, std::map<double, int>* lengths) const;
  long getAllAddNumber() const;
  void getSumDemerge(CString& text, int stage) const;
  CString getWindingText() const;
  CString getE3LapText() const;
  CString getPitchText() const;
  CString getBendingDiam() const;
  VLT_CNBEnums::ShapeForm getShapeExactIsoNorm() const;
  CString getShapeAsStr() const override;
  CString getSMTypeNoNaked() const;
  // Replaces both bar ends (open for write).
  void setHookValues(const VLT_CHookValues& values);

  // Drawing and mesh-bar links.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;
  void commonDraw(AcGiCommonDraw* draw);
  int getAllMeshPlaced(std::vector<VLT_CMeshPlaced*>& out, int stage) const;
  int getAllMeshFields(std::set<VLT_CAcMeshField*>& out, int stage) const;
  int getSMLayed() const;
  const VLT_CMesh* getMesh() const override;
  void check() const;

  // Equality and likeness.
  bool operator==(const VLT_CBarMark& other) const override;
  bool operator==(const VLT_CMeshPlaced& placed) const override;
  bool operator==(const VLT_CMeshBarBase& other) const override;
  using VLT_CMeshBarBase::operator!=;
  bool like(const VLT_CBarMark& other, bool flag) const override;
  bool like(const VLT_CMeshPlaced& placed, bool flag) const override;
  bool like(const VLT_CMeshBarBase& other, bool flag) const override;
  void setTolerances4Compare(AcArray<double>& tolerances, int forEquality) const;
  void makeLike(const VLT_CBarMark& other);
  void makeLike(const VLT_CMeshBarBase& other) override;

  // Per-drawing values of the working drawing (or of `db`).
  static void setAskForLike(int value);
  static int getAskForLike();
  static void setLongInfo(int value);
  static int getLongInfo();
  static void setBGFM(int value);
  static int getBGFM();
  // The spiral data the next spiral bar mark takes over.
  static VLT_CSpiralData*& getStaticSpiralData();
  // The version of the last bar-mark record read in the working drawing;
  // -1 before the first.
  static long getDWGVersionNumber();
  static bool getCopyAndChangeAreaActive();
  static void setCopyAndChangeAreaActive(bool value);
  // Whether faded-out bar marks were met while the drawing (the working one
  // when null) was read.
  static bool getFadedOutObjtsExist(const AcDbDatabase* db = nullptr);
  static void setFadedOutObjtsExist(bool value, AcDbDatabase* db = nullptr);
  static void addCollected4Redraw(VLT_CBarMark* barMark);
  static const std::set<VLT_CBarMark*>& getCollected4Redraw();
  static void clearCollected4Redraw();
  static void addCollected4Reestablish(VLT_CBarMark* barMark);
  static const std::set<VLT_CBarMark*>& getCollected4Reestablish();
  static void clearCollected4Reestablish();
  static void setGridToBeRedrawn(VLT_CBMGrid* grid);
  static const std::set<VLT_CBMGrid*>& getGridsToBeRedrawn();
  static void deleteGridsToBeRedrawn();
  static std::set<VLT_CBarMark*>& getstaticSetOfStirrup105();
  static const std::set<VLT_CBarMark*>& getSetOfStirrup105();
  static void clearSetOfStirrup105();
  // Process-wide: the module asks it before testing viewport visibility.
  static void setNotCompleteVPDrawActive(bool value) { ms_NotCompleteVPDrawActive = value; }
  static bool getNotCompleteVPDrawActive() { return ms_NotCompleteVPDrawActive; }

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
  void subList() const override;

 private:
  friend class VLT_CBarMarkRecord;
  friend VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CBarMark& barMark);

  // The bending-symbol factor of the main view, 0 without one.
  bool bendingFactor(double& factor) const;
  // The rounding step of the shape form (metres).
  double roundingStep() const;
  // The additional bar-end lengths, adjusted and rounded with `step`.
  double barEndAllowance(const double* step) const;
  // The views of `this` for walks; ids in index order.
  VLT_CRcBMView* openView(int i, bool forWrite, bool openErased) const;

  CString m_Label;
  CString m_AddLabelText;
  VLT_CExGeoAdds m_GeoData;
  VLT_CExDimAdds m_DimData;
  AcDbObjectId m_StVarId;
  CString m_Material;
  CString m_Comment;
  int m_DisplayComment = 0;
  int m_ShowInBendinglist = 1;
  short m_AddNumber = 0;
  double m_BendAngle = 0.0;
  double m_VECurrentMeter = kUnset;
  double m_VELapLength = kUnset;
  double m_VECPRMAddition = kUnset;
  mutable double m_BendingRadius = kUnset;
  mutable double m_BendingRadiusHook = kUnset;
  std::unique_ptr<VLT_CSpiralData> m_pSpiralData;
  int m_SoCId = -1;
  CString m_SMType;
  CString m_SMText;
  int m_SMLong = 0;
  double m_SMLength = kUnset;
  double m_RotateXAxis = 0.0;
  double m_RotateYAxis = 0.0;
  VLT_CBinaryChunk<Adesk::Int32> m_IsLocked;
  VLT_CBarEndDefAcad m_BarEndDef;

  static VLT_CBarMark2ARX* ms_pProtExt;
  static bool ms_NotCompleteVPDrawActive;
};

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CBarMark& barMark);

// Shape comparisons of two bar marks (equality or likeness tolerances).
bool compare2DShapes(const VLT_CBarMark& a, const VLT_CBarMark& b, bool forEquality);
bool compare3DShapes(const VLT_CBarMark& a, const VLT_CBarMark& b, bool forEquality);
// 1 when the two polylines agree segment by segment within the tolerance
// of each; a segment without a tolerance compares unequal.
int compare3DPoly(const AcGePolyline3d& p, const AcGePolyline3d& q, const AcArray<double>& tolerances, bool& flag);
