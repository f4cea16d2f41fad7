#pragma once
// VLT_CStructArea: the structural area, a plate or slab region bounded by
// structural lines: thickness values, group and material numbers, element
// type, beddings, a dead and a live surface load with temperatures and load
// cases, a Coons flag, an optional external surface and its element loads.
// Its visible body is a text, the label: the label's first paragraph is the
// area's name, its location and direction its local system. It draws
// nothing of its own; the editor application draws, explodes and updates it
// through its extensions (VLT_CStructAreaRx, the right-click extension).
#include "db/dbmtext.h"
#include "ge/point3d.h"
#include "vltbase/binarychunk.h"
#include "vltbase/entity.h"
#include "vltfemodel/elementwithloads.h"
#include "vltstructmodel/hostforwards.h"
#include "vltstructmodel/structbound.h"
#include "vltstructmodel/structelem.h"

#include <array>
#include <string>
#include <vector>
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class AcDbExtents;
class AcDbPolygonMesh;
class AcGiWorldDraw;
class VLT_CStructArea;

// The editor application's extension of the area: explode and the
// load-geometry update, in this order.
class VLT_CStructAreaRx {
 public:
  virtual ~VLT_CStructAreaRx() = default;
  virtual Acad::ErrorStatus explode(const VLT_CStructArea* area, AcDbVoidPtrArray& entities) = 0;
  virtual void updateLoadGeometry(VLT_CStructArea* area) = 0;
};

// The area's extension word: four bytes filed as a chunk.
using VLT_StructAreaWord = std::array<std::uint8_t, 4>;

class VLT_CStructArea : public VLT_CEntity<AcDbMText>,
                        public VLT_CStructBound,
                        public VLT_CStructElem,
                        public VLT_CPLElementWithLoads {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CStructArea);
  static constexpr const wchar_t* kDXFNAME = L"VLT_STRUCT_AREA";

  VLT_CStructArea();
  ~VLT_CStructArea() override;
  VLT_CStructArea(const VLT_CStructArea&) = delete;
  VLT_CStructArea& operator=(const VLT_CStructArea&) = delete;

  static VLT_CStructAreaRx* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CStructAreaRx* extension) { ms_pProtExt = extension; }

  VLT_STRUCT_LOADS_HOST_FORWARDS
  void Info() const override;
  void InfoList(int wide) const override;
  // The lines InfoList prints.
  std::vector<std::wstring> infoLines(int wide) const;
  void infoEdit() override {}
  void updateLoadGeometry() override;
  void Dump() const;

  // GetThickness and GetITP are read-checked; the setters write-checked.
  long GetNOG() const { return m_nog; }
  long GetNOM() const { return m_nom; }
  void SetNOM(long nom);
  long GetNOR() const { return m_nor; }
  void SetNOR(long nor);
  long GetITP() const;
  void SetITP(long itp);
  double GetThickness() const;
  // All five thickness values.
  void SetThickness(double t);
  // T, TX, TY, TXY, TD.
  std::array<double, 5> thicknesses() const { return {m_t, m_tx, m_ty, m_txy, m_td}; }
  double GetCB() const { return m_cb; }
  void SetCB(double cb);
  double GetCQ() const { return m_cq; }
  void SetCQ(double cq);
  long DeadLc() const { return m_deadLc; }
  double DeadLoad() const { return m_deadLoad; }
  double DeadTemp() const { return m_deadTemp; }
  long LiveLc() const { return m_liveLc; }
  double LiveLoad() const { return m_liveLoad; }
  double LiveTemp() const { return m_liveTemp; }
  // The dead and live loads (case, load, temperature), write-checked.
  void setLoads(long deadLc, double deadLoad, double deadTemp, long liveLc, double liveLoad, double liveTemp);
  int IsCoon() const { return m_coon; }
  // Guarded setters.
  void SetCoon(int coon);
  AcDbObjectId idExtSurface() const { return m_extSurface; }
  void setExtSurfaceId(const AcDbObjectId& id);
  bool hasExtSurface() const { return !m_extSurface.isNull(); }
  Adesk::Int32 afterCoon() const { return m_afterCoon; }
  const VLT_StructAreaWord& extensionWord() const { return m_word.value(); }
  void setExtensionWord(const VLT_StructAreaWord& word);
  void setShowLocalCS(bool on) { m_showLocalCS = on; }
  bool showLocalCS() const { return m_showLocalCS; }
  Adesk::Int32 versionWord() const { return m_version; }

  // The label's first paragraph (before "\P"), at most 33 characters.
  CString GetName1() const;
  // An empty name changes nothing; write-checked, without the undo guard.
  void SetName(const CString& name) override;

  // Origin the label's location, x its direction, z against its normal.
  void GetLocalSystem(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z, AcGePoint3d& origin) const;
  void GetLocalSystem(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const;

  // Drawing helpers for the editor application: each run of `points`
  // (starts: the first index of each, then one past the last) as a closed
  // polyline; runs outside `points` or not increasing are skipped. The
  // result is the last polyline's, 0 without one.
  int worldDrawEdges(AcGiWorldDraw* draw, AcArray<AcGePoint3d>& points, AcArray<int>& starts);
  int worldDrawFacets(AcGiWorldDraw*, AcArray<AcGePoint3d>&, AcArray<int>&) { return 1; }
  void visualizeLocalCS(AcGiWorldDraw*) const {}

  // The right-click extension's extents; eNotApplicable without one.
  virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents);

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CStructArea>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override { return AcDbObject::subOpen(mode); }
  Acad::ErrorStatus subClose() override { return AcDbObject::subClose(); }
  void subList() const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

 private:
  struct EdgeRecords;
  struct WordStep;

  void setDefaults();
  // After a read: the name from the label, the edge records checked
  // against the boundary, the version word.
  void afterRead();
  void moveFlaggedLines(const AcGeMatrix3d& xform);

  static VLT_CStructAreaRx* ms_pProtExt;

  Adesk::Int32 m_nog = 0;
  Adesk::Int32 m_nom = 1;
  Adesk::Int32 m_nor = 2;
  Adesk::Int32 m_itp = 7;
  double m_t = 0.2;
  double m_tx = 0.2;
  double m_ty = 0.2;
  double m_txy = 0.2;
  double m_td = 0.2;
  double m_cb = 0.0;
  double m_cq = 0.0;
  Adesk::Int32 m_deadLc = 0;
  double m_deadLoad = 0.0;
  double m_deadTemp = 0.0;
  Adesk::Int32 m_liveLc = 0;
  double m_liveLoad = 0.0;
  double m_liveTemp = 0.0;
  AcDbObjectId m_extSurface;
  VLT_CBinaryChunk<VLT_StructAreaWord> m_word;
  Adesk::Int32 m_coon = 0;
  Adesk::Int32 m_afterCoon = 0;
  bool m_showLocalCS = false;
};

// The grid size and the surface points of a polygon mesh (a smoothed mesh:
// its surface density and its fitted points, no control points), opened in
// the mesh's drawing; true.
bool velt_scanMesh(const AcDbPolygonMesh* mesh, int& n, int& m, AcArray<AcGePoint3d>& points);
