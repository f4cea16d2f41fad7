#pragma once
// The mesh field: an area filled with reinforcement meshes.
#include "db/dbid.h"
#include "db/dbpl.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltbase/docdata.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/minimalrecord.h"

#include <set>
#include <utility>
#include <vector>

class AcDbEntity;
class VLT_CExtractAdds;

// The mesh a mesh field holds.
class VLT_CMesh {
 public:
  VLT_CMesh() = default;
  virtual ~VLT_CMesh() = default;
};

// A dimension of a mesh position.
struct VLT_CPosZMDim {};

// Mesh views: positions only.
inline constexpr int kMPOS = 3;

class VLT_CAcMeshField : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CAcMeshField);
  VLT_CAcMeshField(const CString* meshType = nullptr, const CString* styleName = nullptr,
                   const double* width = nullptr, const double* length = nullptr, const int* meshView = nullptr);
  ~VLT_CAcMeshField() override = default;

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

  int getSoCId() const { return m_SoCId; }
  void setSoCId(int id) { m_SoCId = id; }
  void setMeshView(int view) { MeshView = view; }

  const VLT_CMesh* getMesh() const { return &m_Mesh; }
  VLT_CMesh* getMeshNc() { return &m_Mesh; }
  int getMeshView() const { return MeshView; }
  double getDistBothSides() const { return DistBothSides; }
  const AcGePoint3d& getPtInsert() const { return PtInsert; }
  double getWidth() const { return Width; }
  double getLength() const { return Length; }
  int isAStirrup() const { return m_IsAStirrup == 1 ? 1 : 0; }
  void setIsAStirrup(int value) { m_IsAStirrup = value; }
  double getBSdbr() const { return BSdbr; }
  void setDraw4PolymeshDlg() const { Draw4PolymeshDlg = 1; }
  int getDrawOnlyFrame() const { return DrawOnlyFrame; }
  void setDrawOnlyFrame(int value) const { DrawOnlyFrame = value; }
  const std::vector<VLT_CPosZMDim>& getVecPosZMDim() const { return m_VecPosZMDim; }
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
