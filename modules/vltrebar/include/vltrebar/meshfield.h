#pragma once
// The mesh field: an area of a slab or wall filled with rows of placed
// meshes of one mesh type, on a rectangular or polygonal outline. The field
// is a polyline; the editor application steers it through the static
// per-drawing flags and its protocol extension, and without it the field
// still constructs, draws and answers every query.
#include "db/dbid.h"
#include "db/dbpl.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/cutmark.h"
#include "vltrebar/enums.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/meshfielddata.h"
#include "vltrebar/meshrow.h"
#include "vltmodulekit/filers.h"
#include "vltrebar/polymesh.h"
#include "vltrebar/textblockvecs.h"
#include "vltrebar/vpdepdata.h"

#include <list>
#include <set>
#include <utility>
#include <vector>

class AcGiCommonDraw;
class AcGiViewportDraw;
class AcGiWorldDraw;

class AcDbBlockTableRecord;
class AcDbEntity;
class VLT_CBarMark;
class VLT_CExtractAdds;

class VLT_CDrawingMesh;
class VLT_CMeshContextMenu;
namespace vlt::kit {
template <class T>
class Record;
}
class VLT_CMeshPlaced;
class VLT_CMeshStyle;

// Mesh views: positions only.
inline constexpr int kMPOS = 3;

namespace VLT_CNBEnums {
// How a mesh field is shown: two plan views, the side view, the
// mesh-position symbol, single bars (a field read so becomes a bar mark).
enum MeshView : int { kMeshView0 = 0, kMeshView1 = 1, kSideView = 2, kMPOS = 3, kSingleBars = 4 };
// The edge a side view shows.
enum SideView : int { kShowLength = 0, kShowWidth = 1 };
}  // namespace VLT_CNBEnums

// Erases the objects of the erase list (locked mesh fields collected while
// their sheets were numbered, bar-mark views without a drawable bar mark;
// the editor application calls it when its command ends); the number
// erased. An object the editor keeps (eCannotBeErasedByCaller) stays
// without a report.
int vlt_eraseCollectedMeshFields(AcDbDatabase* db = nullptr);
// Turns the single-bars fields queued while db (the working drawing when
// null) was read into bar marks; the queue is emptied.
void vlt_convertSingleBarFields(AcDbDatabase* db = nullptr);

// Pairs of labels in the order of their texts (pairs of CString would
// otherwise compare the texts' addresses).
struct VLT_CLabelPairLess {
  bool operator()(const std::pair<CString, CString>& a, const std::pair<CString, CString>& b) const {
    if (a.first != b.first) return a.first < b.first;
    return a.second < b.second;
  }
};
using VLT_CLabelPairs = std::set<std::pair<CString, CString>, VLT_CLabelPairLess>;

class VLT_CAcMeshField : public AcDbPolyline {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  ACRX_DECLARE_MEMBERS(VLT_CAcMeshField);

  // The layout rule of a direction: the pieces along it (whole meshes, a
  // half, a fitting mesh, a part not covered), laps fixed or adjusted.
  enum Layout : int {
    kNotCovered_X_Meshes_LapFix = 0, kX_Meshes_LapFix_NotCovered, kX_Meshes_LapAdjust, kX_Meshes_AHalf_LapAdjust,
    kAHalf_X_Meshes_LapAdjust, kAHalf_X_Meshes_AHalf_LapAdjust, kX_Meshes_PassMesh_LapFix,
    kPassMesh_X_Meshes_LapFix, kPassMesh_X_Meshes_PassMesh_LapFix, kAHalf_X_Meshes_PassMesh_LapFix,
    kPassMesh_X_Meshes_AHalf_LapFix, kXMeshes_WidthAdjust_LapFix, kPolygonal, kLayoutNotDefined
  };

  // Any argument may be null; all go to the mesh type, which the editor
  // application completes when it is registered.
  VLT_CAcMeshField(const CString* meshType = nullptr, const CString* material = nullptr,
                   const double* maxLength = nullptr, const double* maxWidth = nullptr,
                   const int* onlyAsFullMesh = nullptr);
  // The placed meshes leave the drawing's position manager, the field the
  // per-drawing lists that name it; the drawing mesh goes with the field.
  ~VLT_CAcMeshField() override;
  VLT_CAcMeshField(const VLT_CAcMeshField&) = delete;
  VLT_CAcMeshField& operator=(const VLT_CAcMeshField&) = delete;

  // The record: version 1200 in both formats (binary records from 22, DXF
  // from 700 are read), ending with the marker of the mesh family.
  static constexpr Adesk::Int32 kRecordVersion = 1200;
  static constexpr Adesk::Int32 kOldestDwgVersion = 22;
  static constexpr Adesk::Int32 kOldestDxfVersion = 700;
  static constexpr Adesk::Int32 kEndMarker = 12345663;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CAcMeshField>& record);
  // The linetypes and text styles of the field's style, as hard pointers
  // (written after the record for a purge filer).
  Acad::ErrorStatus dwgOutFieldsPurge(AcDbDwgFiler* filer) const;

  static VLT_CMeshField2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CMeshField2ARX* protExt) { ms_pProtExt = protExt; }
  // Kept for the editor application.
  static VLT_CMeshContextMenu* ms_pMeshContextMenu;

  // Entity protocol. Editing is the editor application's (its extension);
  // without it a field is neither exploded, erased (but in the single-bars
  // view), moved, gripped nor cloned.
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  Adesk::Boolean isPlanar() const override { return Adesk::kTrue; }
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                     AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  using AcDbPolyline::subMoveGripPointsAt;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // Marker m is edge m - 1 with its vertices m - 1 and m; marker 0 is
  // invalid input.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                AcArray<Adesk::GsMarker>& gsMarkers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& id) const override;

  // Drawing. World draw computes the excess decision, defers the field
  // while a drawing loads with a layout current and hands over to the
  // viewport draw unless everything is drawn in world draw; both draw
  // through commonDraw. 2 from world draw after an exception.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  // Proxy graphics: the host part and the field's drawing, scaled.
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;
  // Width and length, then each distinct placed mesh once in label order
  // with its summed number.
  void subList() const override;
  // The field's drawing for any context (the editor application calls it
  // too): nothing while drawing is suppressed or a layout exported; a field
  // to go (erase list, no rows) only goes onto the list of objects erased
  // when the command ends.
  void commonDraw(AcGiCommonDraw* draw);
  void commonDrawNotDragging(AcGiCommonDraw* draw);
  // A light outline in place of the meshes.
  void commonDrawDragging(AcGiCommonDraw* draw);
  // Decides and keeps whether the placed meshes hand their edges to
  // drawExcessParts (draw may be null).
  int calcExcessSeparatly(const AcGiCommonDraw* draw);
  // The n segments pts[i - 1]-pts[i] (n + 1 points), split at the outline
  // and the holes; flag 1 marks a flagged segment (a sheet's diagonal).
  void drawExcessParts(AcGiCommonDraw* draw, int n, const AcGePoint3d* pts, int flag) const;
  // One piece: left out where excess is cut off, else in the excess, the
  // flagged or the mesh line.
  void drawExcessPart(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b, int flag) const;

  // Snap points the editor application asks for (appended; eOk).
  Acad::ErrorStatus osnapEnd(AcGePoint3dArray& points) const;
  Acad::ErrorStatus osnapNode(AcGePoint3dArray& points) const;
  Acad::ErrorStatus osnapPerp(const AcGePoint3d& lastPoint, AcGePoint3dArray& points) const;

  // The invariants, each failure reported once per check.
  void check() const;

  // ---- Per-drawing state (the working drawing's unless told) ----
  static int getLoadComplete() { return ms_LoadComplete.get(); }
  static void setLoadComplete(int value) { ms_LoadComplete.get() = value; }
  // A block is edited in place: position managers register nothing.
  static int getBEditActive() { return ms_BEditActive.get(); }
  static void setBEditActive(int value) { ms_BEditActive.get() = value; }
  // 1: fields, views and additions draw everything in world draw.
  static int getOnlyWorldDraw() { return ms_OnlyWorldDraw.get(); }
  static void setOnlyWorldDraw(int value) { ms_OnlyWorldDraw.get() = value; }
  static int getBlockInsert() { return ms_BlockInsert.get(); }
  static void setBlockInsert(int value) { ms_BlockInsert.get() = value; }
  static int getCheckStirrup() { return ms_checkStirrup.get(); }
  static void setCheckStirrup(int value) { ms_checkStirrup.get() = value; }
  static void setImportMS(int value) { ms_ImportMS.get() = value; }
  static int getBGFM() { return ms_BGFM.get(); }
  static void setBGFM(int value) { ms_BGFM.get() = value; }
  // Goes from 0 to 1 only.
  static void setDwgIsCloseing() { ms_DwgIsClosing.get() = 1; }
  static int getDwgIsCloseing() { return ms_DwgIsClosing.get(); }

  // Deferred redraw: entities that did not draw while the drawing loaded
  // with a layout current, and the named blocks that hold them. Kept as
  // ids: what no longer opens is skipped.
  static void addObject2Redraw(AcDbEntity* entity);
  static const std::set<AcDbObjectId>& getOBjects2Redraw() { return ms_Objects2Redraw.get(); }
  static const std::set<AcDbObjectId>& getBlocks2Redraw() { return ms_Blocks2Redraw.get(); }
  // Outside model space marks the recorded entities' graphics modified;
  // empties the set, redraws the recorded blocks' references and sets the
  // load complete (all for db, the working drawing when null).
  static void redrawObject2Redraw(AcDbDatabase* db = nullptr);
  static void redrawBlocks2Redraw(AcDbDatabase* db = nullptr);

  // Polygonal fields to lay out again (a field not in a drawing is not
  // taken).
  static std::set<VLT_CAcMeshField*>& getPolygonalsToReInit() { return ms_PolygonalsToReInit.get(); }
  static void delPolygonalsToReInit() { ms_PolygonalsToReInit.get().clear(); }
  static void addPolygonalsToReInit(VLT_CAcMeshField* field);
  // Pairs (new label, old label) of bar marks that took another's views.
  static void addLabel2Change(const std::pair<CString, CString>& labels) { ms_Labels2Change.get().insert(labels); }
  static const VLT_CLabelPairs& getLabels2Change() { return ms_Labels2Change.get(); }
  static void clearLabels2Change() { ms_Labels2Change.get().clear(); }
  // Fields read from old records whose extract's dimensions need
  // correcting: corrected in the order recorded (one without extract
  // additions skipped), the list emptied.
  static void addMeshCorrDim(VLT_CAcMeshField* field);
  static void meshCorrDim();
  static int meshCorrDimLength() { return static_cast<int>(ms_MeshCorrDim.get().size()); }
  // The last old steel-list table name a drawing's mesh parameters were
  // read with and the INI name that replaced it (two empty texts while
  // none was): of db, the working drawing when null.
  static VLT_CDocData<std::pair<CString, CString>> ms_Tab2Ini;
  static std::pair<CString, CString> getTab2IniStrs(AcDbDatabase* db = nullptr) { return ms_Tab2Ini.get(db); }

  // Single-bars fields read from a drawing file; turned into bar marks once
  // the drawing has loaded (db: the field's drawing; a null id or drawing
  // is not queued, an id already queued not twice).
  static void addSingleBars2Convert(const AcDbObjectId& fieldId, AcDbDatabase* db);
  // The queued ids of db, in the order read; the queue is emptied.
  static std::vector<AcDbObjectId> takeSingleBars2Convert(AcDbDatabase* db);
  static VLT_CDocData<std::vector<AcDbObjectId>> ms_SingleBars2Convert;

  // Fields to erase on their next drawing: one list for every drawing.
  static std::set<VLT_CAcMeshField*>& getStaticEraseList();
  static std::set<VLT_CAcMeshField*>* getEraseList() { return &getStaticEraseList(); }
  static void clearEraseList() { getStaticEraseList().clear(); }
  // The ids of locked fields whose sheets would take other labels: erased
  // by vlt_eraseCollectedMeshFields when the command ends.
  static std::set<AcDbObjectId>& getCollected2Erase(AcDbDatabase* db = nullptr);
  // The labels shown (all when empty).
  static std::set<CString>& getStaticVisibleLabels() { return ms_VisibleLabels.get(); }
  // Whether a placed mesh of the field bears a shown label.
  int isLabelIn() const;

  // ---- Queries ----
  const AcGePoint3d& getPtInsert() const { return m_PtInsert; }
  double getAngle() const { return m_Angle; }
  double getWidth() const { return m_Width; }
  double getLength() const { return m_Length; }
  double getRadius() const { return m_Radius; }
  const VLT_CMesh* getMesh() const { return &m_Mesh; }
  VLT_CMesh* getMeshNc() { return &m_Mesh; }
  void initMesh(const VLT_CMesh& mesh) { m_Mesh = mesh; }
  // The rows.
  int getSize() const { return static_cast<int>(m_MeshRowArray.size()); }
  int rowCount() const { return getSize(); }
  const VLT_CMeshRow& operator[](int i) const { return m_MeshRowArray[static_cast<std::size_t>(i)]; }
  VLT_CMeshRow& rowNc(int i) { return m_MeshRowArray[static_cast<std::size_t>(i)]; }
  // A row of this field at the end; its sheets point at it.
  VLT_CMeshRow& appendRow();
  double getMinLapLength(int i) const { return m_MinLapLength[i == 0 ? 0 : 1]; }
  int getLayout(int i) const { return m_Layout[i == 0 ? 0 : 1]; }
  VLT_CNBEnums::Displace2nd getDisplace2nd() const { return m_Displace2nd; }
  int getMeshView() const { return m_MeshView; }
  // 0 the length edge, 1 the width edge.
  int getSideView() const { return m_SideView; }
  // 1 rectangular, 0 polygonal.
  int getRectangular() const { return m_Rectangular; }
  short getMultArea() const { return m_MultArea; }
  double getNmCorrect() const { return m_nmCorrection; }
  short getMFDT() const { return m_MFDT; }
  short getNrMPOS() const { return m_NrMPOS; }
  double getBSdbr() const { return m_BSdbr; }
  const std::vector<VLT_CMPOSArrow>& getArrows4MPOS() const { return m_Arrows4MPOS; }
  unsigned getLapLengthSize() const { return static_cast<unsigned>(m_LapLengthVecs.size()); }
  const AcGeVector3d& getLapLengthVec(int i) const { return m_LapLengthVecs[static_cast<std::size_t>(i)]; }
  void lapLengthVecAdd() const { m_LapLengthVecs.emplace_back(0.0, 0.0, 0.0); }
  void setLapLengthVec(int i, const AcGeVector3d& move) { m_LapLengthVecs[static_cast<std::size_t>(i)] = move; }
  const AcDbObjectId& getMeshStyleId() const { return m_MeshStyleId; }
  // The name an old record gave for a style the drawing lacks.
  const CString& getMeshStyleName() const { return m_MeshStyleName; }
  double getDistBothSides() const { return m_DistBothSides; }
  double getOldDistBothSides() const { return m_OldBlock.value().m_OldDistBothSides; }
  void toggleActualDistLabel() const { m_ActualDistLabel = m_ActualDistLabel == 0 ? 1 : 0; }
  short getActualDistLabel() const { return m_ActualDistLabel; }
  void setActualDistLabel(short value) const { m_ActualDistLabel = value; }
  void setSizeMBMPOS(double x, double y) {
    m_SizeMBMPOS[0] = x;
    m_SizeMBMPOS[1] = y;
  }
  // 0 along the local X axis, 1 along Y.
  double getSizeMBMPOS(int i) const { return m_SizeMBMPOS[i == 0 ? 0 : 1]; }
  int isAStirrup() const { return m_IsAStirrup == 1 ? 1 : 0; }
  void setIsAStirrup(int value) { m_IsAStirrup = value; }
  VLT_CExtractAdds* getExtractAdds() const { return m_pExtractAdds; }
  // A non-null pointer also makes the field a stirrup; the field never
  // frees additions handed to it.
  void setExtractAdds(VLT_CExtractAdds* adds);
  // Additions the field's reader made: owned and freed by the field.
  void adoptExtractAdds(VLT_CExtractAdds* adds);
  int getSoCId() const { return m_SoCId; }
  int getDrawFrame() const { return m_DrawFrame; }
  void setDrawFrame(int value) { m_DrawFrame = value != 0 ? Adesk::kTrue : Adesk::kFalse; }
  // Whether the field's drawing mesh shows its diameter and distance
  // dimensions.
  int getDrawZMDim() const { return m_DrawZMDim; }
  void setDrawZMDim(int value) { m_DrawZMDim = value != 0 ? Adesk::kTrue : Adesk::kFalse; }
  const std::vector<VLT_CPosZMDim>& getVecPosZMDim() const { return m_VecPosZMDim; }
  void setDrawZMDim(const std::vector<VLT_CPosZMDim>& dims) { m_VecPosZMDim = dims; }
  // The position records for a change: the field is opened for write when
  // it lies in the working drawing.
  std::vector<VLT_CPosZMDim>& getVecPosZMDimNc();
  const VLT_CPolyMesh& getPolyMeshData() const { return m_PolyMesh; }
  VLT_CPolyMesh& getPolyMeshDataNc() { return m_PolyMesh; }
  const std::vector<AcDbObjectId>& getMPOSMeshlines() const { return m_MPOSMeshlines; }
  std::vector<AcDbObjectId>& getMPOSMeshlinesNc() { return m_MPOSMeshlines; }
  int hasMPOSaMeshline() const { return m_MPOSMeshlines.empty() ? 0 : 1; }
  bool getUseTotalLength() const { return m_UseTotalLength; }
  void setUseTotalLength(bool value) { m_UseTotalLength = value; }
  // The per-viewport record for a draw context (made from the first one
  // when missing), and the null id's.
  VLT_CMeshFieldData& getMeshFieldData(const AcGiCommonDraw* draw) const { return m_MeshFieldData.get(draw); }
  VLT_CMeshFieldData& getMeshFieldDataNc(const AcGiCommonDraw* draw) { return m_MeshFieldData.get(draw); }
  VLT_CMeshFieldData& getMeshFieldDataId() const { return m_MeshFieldData.get(AcDbObjectId::kNull); }
  const VLT_CVpDepData<VLT_CMeshFieldData>& meshFieldDataMap() const { return m_MeshFieldData; }
  VLT_CVpDepData<VLT_CMeshFieldData>& meshFieldDataMapNc() { return m_MeshFieldData; }
  // The current viewport's record over every other one.
  void cpyActualMeshFieldData2All() { m_MeshFieldData.cpyActual2All(); }
  int isLocked() const { return m_OldBlock.value().m_IsLocked; }
  void setIsLocked(int value) { m_OldBlock.value().m_IsLocked = value; }
  int getSizeChanged() const { return m_SizeChanged; }
  int getUnequal4Explode() const { return m_Unequal4Explode; }
  int getLapLengthCounter() const { return m_LapLengthCounter; }
  void incrementLapLengthCounter() const { ++m_LapLengthCounter; }
  void resetLapLengthCounter() const { m_LapLengthCounter = 0; }
  double getViewportTBCorrection() const { return m_ViewportTBCorrection; }
  int getWorldDrawActive() const { return m_WorldDrawActive; }
  const VLT_CDrawingMesh* getDrawingMesh() const { return m_pDrawingMesh; }
  VLT_CDrawingMesh* getDrawingMeshNc() { return m_pDrawingMesh; }
  // Takes the drawing mesh (null: none); the one held goes.
  void setDrawingMesh(VLT_CDrawingMesh* mesh);
  const std::vector<std::vector<BV3CutMark>>& getCutMarks() const { return m_CutMarks; }
  std::vector<std::vector<BV3CutMark>>& getCutMarksNc() { return m_CutMarks; }
  const std::vector<BV3CutMark>& getCutMarks(int row) const { return m_CutMarks[static_cast<std::size_t>(row)]; }
  std::vector<BV3CutMark>& getCutMarksNc(int row) { return m_CutMarks[static_cast<std::size_t>(row)]; }
  int getDraw4PolymeshDlg() const { return m_Draw4PolymeshDlg; }
  void setDraw4PolymeshDlg() const { m_Draw4PolymeshDlg = 1; }
  int getDrawOnlyFrame() const { return m_DrawOnlyFrame; }
  void setDrawOnlyFrame(int value) const { m_DrawOnlyFrame = value; }
  int getExcessSeparatly() const { return m_DrawExcessSeparatly; }
  // The outline copy the drawing keeps of a polygonal field; the field's
  // own outline until the drawing first copied it.
  const AcDbPolyline& getPurePolyMesh() const { return m_PurePolyMesh.numVerts() > 0 ? m_PurePolyMesh : *this; }
  const VLT_CMeshPlaced* getMesh4Edit() const { return m_pMesh4Edit; }
  // Kept only for a polygonal field.
  void setMesh4Edit(VLT_CMeshPlaced* placed) { m_pMesh4Edit = m_Rectangular ? nullptr : placed; }
  void setDesc(const CString&) {}

  // The field's mesh style for read / write: the id's (the drawing's
  // current style taken first when the id is null and the editor
  // application is registered); null when it does not open as a style.
  const VLT_CMeshStyle* getMS() const;
  VLT_CMeshStyle* getMSNc() const;
  // Both ask for write access.
  void setMeshStyle(const VLT_CMeshStyle* style);
  void setMeshStyle(const AcDbObjectId& styleId);
  // A style outside any drawing, answered by getMS in place of the id's
  // (a field drawn on its own).
  void setMS(const VLT_CMeshStyle* style) { m_pFreeStyle = style; }

  // For a stirrup field the bar mark of its first row, else null.
  const VLT_CBarMark* getExtract() const;
  // The first row's number of meshes of a label.
  double getTotalNr(const CString& label) const;
  // Adds every row's placed meshes of a selection marker (all for -1);
  // whether any was found.
  int findGSMarker(std::set<const VLT_CMeshPlaced*>& found, long marker) const;
  // The rows' position correction; 0 once the field went to the erase list.
  int correctPM(const AcGiCommonDraw* draw);
  // Every sheet of every row other than `like` that equals it takes the
  // size of `model`.
  void makeEqual(const VLT_CMeshPlaced& like, const VLT_CMeshPlaced& model);
  // Keeps insertion point, width and length while the size is unchanged.
  void saveOldGeoValues();
  const AcGePoint3d& getOldPtInsert() const { return m_OldPtInsert; }
  double getOldWidth() const { return m_OldWidth; }
  double getOldLength() const { return m_OldLength; }
  // A side view with a bend.
  bool bendedSideView() const;
  // 1 for a side view drawn on both sides.
  int bothSides() const;
  // Whether a point lies on the field's plane (within 0.0012).
  int testPtOnPLane(const AcGePoint3d& point) const;
  // The mesh type's name; for a stirrup field without its "-B" or "-BT".
  CString getNakedType() const;
  // Length and width as drawn: a stirrup field in plan takes its first
  // placed mesh's shown length.
  void getDrawnSize(double& length, double& width) const;
  // The four corners (the vector holds four points): scaled by *factor or
  // the scale correction when `scale` is set; the old geometry with
  // useOld. Returns 1.
  int getCornerPts(std::vector<AcGePoint3d>& points, int scale, const double* factor, int useOld) const;
  void getCornerPtsView(std::vector<AcGePoint3d>& points, const AcGePoint3d& base, const AcGeVector3d& ex,
                        const AcGeVector3d& ey) const;
  // Points 0 and 1 moved to the other side of a side view.
  void bothSidesPts(std::vector<AcGePoint3d>& points) const;
  AcGePoint3d getMPOSEndPoint(int index) const;
  VLT_CMPOSArrow getMPOSArrow(const AcGePoint3d& point) const;
  // The distance of a distance label: alternately the two remembered
  // values of the draw context's viewport; the editor application answers
  // for a value not remembered.
  int getDistLabel(std::vector<AcGePoint3d>& points, double& distance, AcGiCommonDraw* draw) const;
  // The number of mesh positions; for a stirrup field's mesh-position view
  // in a detail frame the frame's laying length over the bar's length.
  double getNrMPOS4CPRM() const;
  // With recompute, kStdBlock inside a block other than model or paper
  // space, else kNoBlock; without, the last answer.
  VLT_CNBEnums::KindOfBlock kindOfBlock(int recompute = 0) const;
  // The direct references of the field's block (0 in model or paper space).
  unsigned nrInBlcRefTbl() const;

  // ---- Single bars ----
  // A field of the single-bars view with its extract additions becomes a
  // bar mark (the first placed mesh's label and length) with a view on the
  // field's outline, and a second, shifted one when the additions ask for
  // it; the field is erased (open for write). A field without additions or
  // without a placed mesh in its first row stays; so does one whose
  // conversion fails, and what it made is erased again. Each is told once
  // per drawing; nothing leaves it.
  void convertToSteelbar();

  // ---- Values only the field's record sets (and the editor) ----
  void setPtInsert(const AcGePoint3d& point) { m_PtInsert = point; }
  void setAngle(double angle) { m_Angle = angle; }
  void setWidth(double width) { m_Width = width; }
  void setLength(double length) { m_Length = length; }
  void setRadius(double radius) { m_Radius = radius; }
  void setMinLapLength(int i, double length) { m_MinLapLength[i == 0 ? 0 : 1] = length; }
  void setLayout(int i, int rule) { m_Layout[i == 0 ? 0 : 1] = rule; }
  void setDisplace2nd(VLT_CNBEnums::Displace2nd value) { m_Displace2nd = value; }
  void setMeshView(int view) { m_MeshView = static_cast<VLT_CNBEnums::MeshView>(view); }
  void setSideView(int value) { m_SideView = static_cast<VLT_CNBEnums::SideView>(value); }
  void setRectangular(int value) { m_Rectangular = value != 0 ? TRUE : FALSE; }
  void setMultArea(short value) { m_MultArea = value; }
  void setNmCorrect(double factor) { m_nmCorrection = factor; }
  void setMFDT(short value) { m_MFDT = value; }
  void setNrMPOS(short count) { m_NrMPOS = count; }
  void setBSdbr(double value) { m_BSdbr = value; }
  std::vector<VLT_CMPOSArrow>& getArrows4MPOSNc() { return m_Arrows4MPOS; }
  void setDistBothSides(double value) { m_DistBothSides = value; }
  void setSoCId(int id) { m_SoCId = id; }
  void setSizeChanged(int value) { m_SizeChanged = value != 0 ? TRUE : FALSE; }
  void setViewportTBCorrection(double value) const { m_ViewportTBCorrection = value; }

 protected:
  // The 16 bytes filed as one chunk.
  struct OldBlock {
    double m_OldDistBothSides = 0.0;
    Adesk::Int32 m_IsLocked = 0;
    Adesk::Int32 m_Reserved = 0;
  };

  AcGePoint3d m_PtInsert;
  double m_Angle = 0.0;
  double m_Width = 0.0;
  double m_Length = 0.0;
  double m_Radius = 0.0;
  VLT_CMesh m_Mesh;
  std::vector<VLT_CMeshRow> m_MeshRowArray;
  double m_MinLapLength[2] = {0.0, 0.0};
  int m_Layout[2] = {kLayoutNotDefined, kLayoutNotDefined};
  VLT_CNBEnums::Displace2nd m_Displace2nd = VLT_CNBEnums::kInX;
  VLT_CNBEnums::MeshView m_MeshView = VLT_CNBEnums::kMeshView0;
  VLT_CNBEnums::SideView m_SideView = VLT_CNBEnums::kShowWidth;
  BOOL m_Rectangular = TRUE;
  Adesk::Int16 m_MultArea = 1;
  double m_nmCorrection = 1.0;
  Adesk::Int16 m_MFDT = -1;
  Adesk::Int16 m_NrMPOS = 0;
  double m_BSdbr = VLT_CMeshFieldData::kUnset;
  std::vector<VLT_CMPOSArrow> m_Arrows4MPOS;
  mutable std::vector<AcGeVector3d> m_LapLengthVecs;
  mutable AcDbObjectId m_MeshStyleId;
  double m_DistBothSides = 0.0;
  mutable Adesk::Int16 m_ActualDistLabel = 1;
  double m_SizeMBMPOS[2] = {0.0, 0.0};
  int m_IsAStirrup = 0;
  VLT_CExtractAdds* m_pExtractAdds = nullptr;
  int m_SoCId = -1;
  Adesk::Boolean m_DrawFrame = Adesk::kTrue;
  Adesk::Boolean m_DrawZMDim = Adesk::kFalse;
  std::vector<VLT_CPosZMDim> m_VecPosZMDim;
  VLT_CPolyMesh m_PolyMesh;
  std::vector<AcDbObjectId> m_MPOSMeshlines;
  bool m_UseTotalLength = false;
  mutable VLT_CVpDepData<VLT_CMeshFieldData> m_MeshFieldData;
  VLT_CBinaryChunk<OldBlock> m_OldBlock;
  BOOL m_SizeChanged = FALSE;
  AcGePoint3d m_OldPtInsert;
  double m_OldWidth = 0.0;
  double m_OldLength = 0.0;
  mutable VLT_CNBEnums::KindOfBlock m_KindOfBlock = VLT_CNBEnums::kNoBlock;
  int m_Unequal4Explode = 0;
  CString m_MeshStyleName;
  mutable int m_LapLengthCounter = 0;
  mutable double m_ViewportTBCorrection = 1.0;
  int m_WorldDrawActive = 0;
  VLT_CDrawingMesh* m_pDrawingMesh = nullptr;
  std::vector<std::vector<BV3CutMark>> m_CutMarks;
  mutable int m_Draw4PolymeshDlg = 0;
  mutable int m_DrawOnlyFrame = 0;
  int m_DrawExcessSeparatly = FALSE;
  AcDbPolyline m_PurePolyMesh;
  VLT_CMeshPlaced* m_pMesh4Edit = nullptr;
  // Not filed: the extract additions the field made itself; a style
  // answered in place of the id's.
  VLT_CExtractAdds* m_pOwnExtractAdds = nullptr;
  const VLT_CMeshStyle* m_pFreeStyle = nullptr;

 private:
  // The shifted view of a bar mark the conversion made.
  void convertToSteelbarFW(VLT_CBarMark* mark) const;

 public:
  // The per-drawing keepers behind the functions above.
  static VLT_CDocData<int> ms_LoadComplete;
  static VLT_CDocData<int> ms_BEditActive;
  static VLT_CDocData<int> ms_OnlyWorldDraw;
  static VLT_CDocData<int> ms_BlockInsert;
  static VLT_CDocData<int> ms_checkStirrup;
  static VLT_CDocData<int> ms_ImportMS;
  static VLT_CDocData<int> ms_BGFM;
  static VLT_CDocData<int> ms_DwgIsClosing;
  static VLT_CDocData<std::set<AcDbObjectId>> ms_Objects2Redraw;
  static VLT_CDocData<std::set<AcDbObjectId>> ms_Blocks2Redraw;
  static VLT_CDocData<std::set<VLT_CAcMeshField*>> ms_PolygonalsToReInit;
  static VLT_CDocData<VLT_CLabelPairs> ms_Labels2Change;
  static VLT_CDocData<std::list<VLT_CAcMeshField*>> ms_MeshCorrDim;
  static VLT_CDocData<std::set<CString>> ms_VisibleLabels;

 private:
  // What the record's readers and writers share.
  // The drawing the record's lookups use: the field's, else the filer's,
  // else the working drawing.
  AcDbDatabase* recordDatabase(AcDbDatabase* filerDb) const;
  // The multiplier of the multiplied area at the insertion point.
  void takeMultArea();
  // An old record's style name: looked up unless `lookUp` is false; a name
  // that does not resolve is kept and the default style taken.
  void takeStyleName(const CString& name, bool lookUp, AcDbDatabase* db);
  // The stage of construction's name in db, and a read name turned into
  // db's id (a stage that is missing is added).
  CString stageName(AcDbDatabase* db) const;
  void takeStageName(const CString& name, AcDbDatabase* db);
  // Whether a record of version v carries extract additions after the
  // stirrup flag; the new additions the readers fill (the field owns them).
  bool hasExtractAdds(Adesk::Int32 v) const;
  VLT_CExtractAdds& newExtractAdds();
  // The additions the writers file: the field's, or empty ones.
  const VLT_CExtractAdds& extractAddsToWrite(VLT_CExtractAdds& empty) const;
  // A file read keeps the extract's diameter and the mesh's grade for the
  // bending rolls still to be found.
  void noteMissingRoll(AcDb::FilerType type) const;

  static VLT_CMeshField2ARX* ms_pProtExt;
};
