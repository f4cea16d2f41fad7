#pragma once
// A working drawing for the mesh records, the editor application's
// mesh-field extension that fills mesh types, finds sheets alike and takes
// macros, and round trips of a record through both filers.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "rebarfixture.h"
#include "recorditems.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"

#include <functional>
#include <vector>

namespace vlt::rebar::testing {

// A bar of a drawing mesh from (x0, y0) to (x1, y1).
inline VLT_CPtsDiam bar(double x0, double y0, double x1, double y1, double diameter = 0.008, int twin = 0) {
  VLT_CPtsDiam b;
  b.m_Pts[0].set(x0, y0, 0);
  b.m_Pts[1].set(x1, y1, 0);
  b.m_Diam = diameter;
  b.m_DoppelStab = twin;
  return b;
}

struct MeshApp : FakeMeshFieldApp {
  void initMeshType(VLT_CMesh* mesh, const CString* type, const CString*, const double* maxLength,
                    const double* maxWidth) override {
    ++inits;
    if (type != nullptr) mesh->setType(*type);
    if (maxLength != nullptr && maxWidth != nullptr) mesh->setMaxSize(*maxLength, *maxWidth);
  }
  int like(const VLT_CMeshPlaced&, const VLT_CMeshPlaced&, bool) override { return likeAnswer; }
  void sendMacro(const CString& macro) override { macros.push_back(macro); }
  int canSendMacro() override { return canSend; }
  void onMacroDeferred() override { ++deferred; }
  // The editor lets fields go.
  Acad::ErrorStatus erase(VLT_CAcMeshField*, Adesk::Boolean) override { return Acad::eOk; }
  int inits = 0;
  int likeAnswer = 0;
  int canSend = 1;
  int deferred = 0;
  std::vector<CString> macros;
};

// The record of a placed mesh as the writers of a row's version wrote it:
// displacement x (below 700 only x), length 5, the width, label "M1",
// multiplier 2, text, placement (below 800), shown angle 90 degrees or
// radians, shown index or the old list {-3, 4}, shown length, no own mesh
// type, a layout (300 to 799), chunk and marker. DXF records below 100 end
// without a marker.
// A label layout of a version between 300 and 799 with no part needed.
inline void oldLayout(RecordItems& items, long version, bool dxf) {
  const int parts = version < 400 ? 5 : 6;
  for (int i = 0; i < parts; ++i) {
    items.flag(0, 90);
    if (dxf || version >= 602) items.vector(0, 0, 0);
  }
}

inline void placedRecord(RecordItems& items, long version, double width, bool dxf) {
  if (version >= 700 || dxf)
    items.sub([](AcDbDwgFiler* f) { f->writeVector2d(AcGeVector2d(0.5, 0.25)); },
              [](AcDbDxfFiler* f) { f->writeVector3d(210, AcGeVector3d(0.5, 0.25, 0)); });
  else
    items.real(0.5);
  items.real(5.0).real(width).text(L"M1");
  if (version >= 500 && version < 1100) items.text(L"dropped");
  items.int32(2).text(L"free");
  if (version < 800) items.int32(VLT_CNBEnums::kOnlyPos);
  items.flag(1, 90);
  if (version < 800) {
    items.real(0.4);
    if (version >= 109) items.real(0.1).real(0.2);
    items.real(0.3);
  }
  if (version >= 23) items.real(version < 700 ? 90.0 : 1.5);
  if (version >= 700)
    items.int16(3);
  else if (version >= 23)
    items.int16(2).int16(-3).int16(4);
  if (version >= 24) items.real(0.75);
  if (version >= 100) items.flag(0, 90);
  if (version >= 800) items.int32(0).int32(0);
  if (version >= 300 && version < 800) oldLayout(items, version, dxf);
  if (version >= 100) items.chunk({0});
  if (version >= 100 || !dxf) items.int32(VLT_CMeshPlaced::kEndMarker);
}

class MeshTest : public RebarTest {
 protected:
  void TearDown() override {
    VLT_CAcMeshField::setProtExt(nullptr);
    RebarTest::TearDown();
  }

  // A written record read back: DWG through a filer of `readAs`.
  template <class Write, class Read>
  static Acad::ErrorStatus throughDwg(const Write& write, const Read& read, AcDb::FilerType writeAs = AcDb::kFileFiler,
                                      AcDb::FilerType readAs = AcDb::kFileFiler) {
    vlt::host::BinaryDwgFiler out(writeAs);
    write(&out);
    vlt::host::BinaryDwgFiler in(out.data(), out.references(), readAs);
    return read(&in);
  }
  template <class Write, class Read>
  static Acad::ErrorStatus throughDxf(const Write& write, const Read& read, AcDb::FilerType type = AcDb::kFileFiler) {
    vlt::host::MemoryDxfFiler filer(type);
    write(&filer);
    filer.rewindFiler();
    return read(&filer);
  }

  MeshApp app;
};

}  // namespace vlt::rebar::testing
