#pragma once
// The mesh field: an area filled with reinforcement meshes.
#include "db/dbid.h"
#include "db/dbpl.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltbase/docdata.h"
#include "vltrebar/enums.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/minimalrecord.h"
#include "vltrebar/polymesh.h"
#include "vltrebar/textblockvecs.h"

#include <set>
#include <utility>
#include <vector>

class AcGiCommonDraw;

class AcDbEntity;
class VLT_CExtractAdds;

class VLT_CDrawingMesh;
class VLT_CMeshPlaced;
class VLT_CMeshStyle;

// Mesh views: positions only.
inline constexpr int kMPOS = 3;

// Erases the objects of the erase list (locked mesh fields collected while
// their sheets were numbered, bar-mark views without a drawable bar mark;
// the editor application calls it when its command ends); the number
// erased. An object the editor keeps (eCannotBeErasedByCaller) stays
// without a report.
int vlt_eraseCollectedMeshFields(AcDbDatabase* db = nullptr);

class VLT_CAcMeshField : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CAcMeshField);
  VLT_CAcMeshField(const CString* meshType = nullptr, const CString* styleName = nullptr,
                   const double* width = nullptr, const double* length = nullptr, const int* meshView = nullptr);
  ~VLT_CAcMeshField() override;

  VLT_REBAR_DECLARE_FILERS();

  static VLT_CMeshField2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CMeshField2ARX* protExt) { ms_pProtExt = protExt; }

  // The entities of a drawing to be redrawn once it is loaded.
  static VLT_CDocData<std::set<AcDbObjectId>> ms_Objects2Redraw;
  // The blocks of a drawing to be redrawn once it is loaded.
  static VLT_CDocData<std::set<AcDbObjectId>> ms_Blocks2Redraw;
  // 1 once the working drawing's mesh fields were redrawn after loading.
  static VLT_CDocData<int> ms_LoadComplete;
  // Outside model space, marks the recorded entities' graphics modified;
  // empties the set, redraws the recorded blocks and sets ms_LoadComplete
  // (all for db, the working drawing when null).
  static void redrawObject2Redraw(AcDbDatabase* db = nullptr);
  // The working drawing's flags: its loading is complete; a block is being
  // edited in place (position managers register nothing then); only world
  // drawing is done.
  static int getLoadComplete() { return ms_LoadComplete.get(); }
  static void setLoadComplete(int value) { ms_LoadComplete.get() = value; }
  static int getBEditActive() { return ms_BEditActive.get(); }
  static void setBEditActive(int value) { ms_BEditActive.get() = value; }
  static int getOnlyWorldDraw() { return ms_OnlyWorldDraw.get(); }
  static void setOnlyWorldDraw(int value) { ms_OnlyWorldDraw.get() = value; }
  // Records an entity to be redrawn when the command ends (in the set of
  // its own drawing).
  static void addObject2Redraw(AcDbEntity* entity);
  // Pairs of mesh labels to change in the working drawing.
  static void addLabel2Change(const std::pair<CString, CString>& labels) { ms_Labels2Change.get().push_back(labels); }
  static const std::vector<std::pair<CString, CString>>& getLabels2Change() { return ms_Labels2Change.get(); }
  static VLT_CDocData<int> ms_BEditActive;
  static VLT_CDocData<int> ms_OnlyWorldDraw;
  static VLT_CDocData<std::vector<std::pair<CString, CString>>> ms_Labels2Change;
  // The last old steel-list table name a drawing's mesh parameters were
  // read with and the INI name that replaced it (two empty texts while
  // none was): of db, the working drawing when null.
  static VLT_CDocData<std::pair<CString, CString>> ms_Tab2Ini;
  static std::pair<CString, CString> getTab2IniStrs(AcDbDatabase* db = nullptr) { return ms_Tab2Ini.get(db); }
  // The labels shown (all when empty).
  static std::set<CString>& getStaticVisibleLabels() { return ms_VisibleLabels.get(); }
  static VLT_CDocData<std::set<CString>> ms_VisibleLabels;

  // What sheets and rows ask of their field.
  double getAngle() const { return Angle; }
  void setAngle(double angle) { Angle = angle; }
  // 1 rectangular, 0 polygonal.
  int getRectangular() const { return Rectangular; }
  void setRectangular(int value) { Rectangular = value; }
  VLT_CNBEnums::Displace2nd getDisplace2nd() const { return Displace2nd; }
  void setDisplace2nd(VLT_CNBEnums::Displace2nd value) { Displace2nd = value; }
  // 0 along the mesh length, 1 along the width.
  int getSideView() const { return SideView; }
  void setSideView(int value) { SideView = value; }
  double getRadius() const { return Radius; }
  void setRadius(double radius) { Radius = radius; }
  // A bent field drawn in its side view.
  int bendedSideView() const { return Radius != 0.0 && MeshView == 2 ? 1 : 0; }
  double getNmCorrect() const { return NmCorrect; }
  void setNmCorrect(double factor) { NmCorrect = factor; }
  double getMinLapLength(int i) const { return MinLapLength[i == 0 ? 0 : 1]; }
  void setMinLapLength(int i, double length) { MinLapLength[i == 0 ? 0 : 1] = length; }
  int isLocked() const { return Locked; }
  void setLocked(int value) { Locked = value; }
  short getNrMPOS() const { return NrMPOS; }
  void setNrMPOS(short count) { NrMPOS = count; }
  VLT_CNBEnums::KindOfBlock kindOfBlock(int refresh = 0) const;
  const VLT_CMeshPlaced* getMesh4Edit() const { return m_pMesh4Edit; }
  // Kept only for a polygonal field.
  void setMesh4Edit(VLT_CMeshPlaced* placed) { m_pMesh4Edit = getRectangular() != 0 ? nullptr : placed; }
  const VLT_CPolyMesh& getPolyMeshData() const { return m_PolyMesh; }
  VLT_CPolyMesh& getPolyMeshDataNc() { return m_PolyMesh; }
  const VLT_CDrawingMesh* getDrawingMesh() const { return m_pDrawingMesh; }
  VLT_CDrawingMesh* getDrawingMeshNc() { return m_pDrawingMesh; }
  // Takes the drawing mesh (null: none); the one held goes.
  void setDrawingMesh(VLT_CDrawingMesh* mesh);
  const VLT_CMeshStyle* getMS() const { return m_pMeshStyle; }
  void setMS(const VLT_CMeshStyle* style) { m_pMeshStyle = style; }
  void initMesh(const VLT_CMesh& mesh) { m_Mesh = mesh; }
  // The rows.
  const VLT_CMeshRow& operator[](int i) const { return m_Rows[static_cast<std::size_t>(i)]; }
  VLT_CMeshRow& rowNc(int i) { return m_Rows[static_cast<std::size_t>(i)]; }
  int rowCount() const { return static_cast<int>(m_Rows.size()); }
  // A row of this field at the end; its sheets point at it.
  VLT_CMeshRow& appendRow();
  // Every sheet of every row other than `like` that equals it takes the
  // size of `model`.
  void makeEqual(const VLT_CMeshPlaced& like, const VLT_CMeshPlaced& model);
  // The rows' position correction; 0 once the field went to the erase list.
  int correctPM(const AcGiCommonDraw* draw);
  // The ids of locked fields whose sheets would take other labels: erased
  // by vlt_eraseCollectedMeshFields when the command ends.
  static std::set<AcDbObjectId>& getEraseList(AcDbDatabase* db = nullptr);

  int getSoCId() const { return m_SoCId; }
  void setSoCId(int id) { m_SoCId = id; }
  void setMeshView(int view) { MeshView = view; }

  const VLT_CMesh* getMesh() const { return &m_Mesh; }
  VLT_CMesh* getMeshNc() { return &m_Mesh; }
  int getMeshView() const { return MeshView; }
  double getDistBothSides() const { return DistBothSides; }
  const AcGePoint3d& getPtInsert() const { return PtInsert; }
  double getWidth() const { return Width; }
  void setWidth(double width) { Width = width; }
  void setLength(double length) { Length = length; }
  double getLength() const { return Length; }
  int isAStirrup() const { return m_IsAStirrup == 1 ? 1 : 0; }
  void setIsAStirrup(int value) { m_IsAStirrup = value; }
  double getBSdbr() const { return BSdbr; }
  void setDraw4PolymeshDlg() const { Draw4PolymeshDlg = 1; }
  int getDrawOnlyFrame() const { return DrawOnlyFrame; }
  void setDrawOnlyFrame(int value) const { DrawOnlyFrame = value; }
  const std::vector<VLT_CPosZMDim>& getVecPosZMDim() const { return m_VecPosZMDim; }
  // The position records of the drawing mesh's dimensions, for a change
  // made while the field is open for write.
  std::vector<VLT_CPosZMDim>& getVecPosZMDimNc() { return m_VecPosZMDim; }
  // Whether the field's drawing mesh shows its diameter and distance
  // dimensions.
  int getDrawZMDim() const { return DrawZMDim; }
  void setDrawZMDim(int value) { DrawZMDim = value; }
  // Lap-length labels: the stored moves of the labels (in the field's
  // unturned orientation), label k of a drawing pass taking move k, and
  // the labels drawn in the current pass.
  unsigned getLapLengthSize() const { return static_cast<unsigned>(m_LapLengthVecs.size()); }
  const AcGeVector3d& getLapLengthVec(int i) const { return m_LapLengthVecs[static_cast<std::size_t>(i)]; }
  void lapLengthVecAdd() const { m_LapLengthVecs.emplace_back(0.0, 0.0, 0.0); }
  void setLapLengthVec(int i, const AcGeVector3d& move) { m_LapLengthVecs[static_cast<std::size_t>(i)] = move; }
  int getLapLengthCounter() const { return LapLengthCounter; }
  void incrementLapLengthCounter() const { ++LapLengthCounter; }
  void resetLapLengthCounter() const { LapLengthCounter = 0; }
  // The number of rows.
  int getSize() const { return rowCount(); }
  // The polygon of a polygonal field's outline: the field's own vertices.
  const AcDbPolyline& getPurePolyMesh() const { return *this; }
  // The distance-label points of a side view come with the field's
  // drawing; until then they cannot be had (0).
  int getDistLabel(std::vector<AcGePoint3d>&, double&, AcGiCommonDraw*) const { return 0; }
  short getMultArea() const { return MultArea; }
  double getOldDistBothSides() const { return OldDistBothSides; }
  int getSizeChanged() const { return SizeChanged; }
  int getUnequal4Explode() const { return Unequal4Explode; }
  VLT_CExtractAdds* getExtractAdds() const { return m_pExtractAdds; }
  // A non-null pointer also makes the field a stirrup.
  void setExtractAdds(VLT_CExtractAdds* adds);
  int getWorldDrawActive() const { return WorldDrawActive; }
  bool getUseTotalLength() const { return UseTotalLength; }
  void setUseTotalLength(bool value) { UseTotalLength = value; }
  // 1 for a field shown on both sides (view 2) at a distance of its own.
  int bothSides() const;
  // Keeps insertion point, width and length while the size is unchanged.
  void saveOldGeoValues();
  const AcGePoint3d& getOldPtInsert() const { return OldPtInsert; }
  double getOldWidth() const { return OldWidth; }
  double getOldLength() const { return OldLength; }

 protected:
  VLT_CMesh m_Mesh;
  VLT_CPolyMesh m_PolyMesh;
  std::vector<VLT_CMeshRow> m_Rows;
  double Angle = 0.0;
  int Rectangular = 1;
  VLT_CNBEnums::Displace2nd Displace2nd = VLT_CNBEnums::kInX;
  int SideView = 0;
  double Radius = 0.0;
  double NmCorrect = 1.0;
  double MinLapLength[2] = {0.0, 0.0};
  int Locked = 0;
  short NrMPOS = 1;
  VLT_CMeshPlaced* m_pMesh4Edit = nullptr;
  VLT_CDrawingMesh* m_pDrawingMesh = nullptr;
  const VLT_CMeshStyle* m_pMeshStyle = nullptr;
  int MeshView = 0;
  int m_SoCId = -1;
  double DistBothSides = 0.0;
  AcGePoint3d PtInsert;
  double Width = 0.0;
  double Length = 0.0;
  int m_IsAStirrup = 0;
  double BSdbr = 0.0;
  mutable int Draw4PolymeshDlg = 0;
  mutable int DrawOnlyFrame = 0;
  std::vector<VLT_CPosZMDim> m_VecPosZMDim;
  int DrawZMDim = 0;
  mutable std::vector<AcGeVector3d> m_LapLengthVecs;
  mutable int LapLengthCounter = 0;
  short MultArea = 1;
  double OldDistBothSides = 0.0;
  int SizeChanged = 0;
  int Unequal4Explode = 0;
  VLT_CExtractAdds* m_pExtractAdds = nullptr;
  int WorldDrawActive = 0;
  bool UseTotalLength = false;
  AcGePoint3d OldPtInsert;
  double OldWidth = 0.0;
  double OldLength = 0.0;

 private:
  static VLT_CMeshField2ARX* ms_pProtExt;
};
