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
#include <vector>

class VLT_CExtractAdds;

// The mesh a mesh field holds.
class VLT_CMesh {
 public:
  VLT_CMesh() = default;
  virtual ~VLT_CMesh() = default;
};

// A dimension of a mesh position.
struct VLT_CPosZMDim {};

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
