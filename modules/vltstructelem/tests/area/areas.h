#pragma once
// Structural areas as the display, grip and load tests make them: loops of
// lines through corners, polymesh areas, and the editor application's
// extension of areas (class ids, audit, grips of its own).
#include "protext.h"

#include "db/dbents.h"
#include "db/dbmesh.h"
#include "vltgeometry/gripmanager.h"
#include "vltstructelem/bearea.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace vlt::be::test {

// A closed loop of lines through the corners.
inline VLT_BEArea* areaThrough(std::initializer_list<AcGePoint3d> corners) {
  auto* area = new VLT_BEArea();
  const std::vector<AcGePoint3d> p(corners);
  for (std::size_t i = 0; i < p.size(); ++i)
    area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(p[i], p[(i + 1) % p.size()])));
  return area;
}

inline VLT_BEArea* squareArea(double size = 10.0) {
  return areaThrough({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
}

// An m x n mesh of points spaced 5 apart (row r at y = 5 r), its border the
// outer loop.
inline VLT_BEArea* meshArea(unsigned m, unsigned n) {
  auto* area = new VLT_BEArea();
  AcDbPolygonMesh mesh;
  mesh.setMSize(static_cast<Adesk::Int16>(m));
  mesh.setNSize(static_cast<Adesk::Int16>(n));
  for (unsigned r = 0; r < m; ++r)
    for (unsigned c = 0; c < n; ++c) mesh.appendVertex(new AcDbPolygonMeshVertex(AcGePoint3d(5.0 * c, 5.0 * r, 0)));
  area->setGeometry(mesh);
  return area;
}

class FakeAreaPE final : public BEAreaPE {
 public:
  std::wstring elementLogText(const vlt::ElementLog&) const override { return L"log"; }
  Acad::ErrorStatus getClassID(const VLT_BEArea&, CLSID* clsid) const override {
    *clsid = kFakeClassId;
    return Acad::eOk;
  }
  Acad::ErrorStatus getSubentClassId(const VLT_BEArea&, const AcDbFullSubentPath&, CLSID* clsid) const override {
    *clsid = kFakeClassId;
    return Acad::eOk;
  }
  Acad::ErrorStatus audit(VLT_BEArea&, AcDbAuditInfo*) const override { return Acad::eOk; }
  void addGrips(const VLT_BEArea& area, vlt::GripManager::ScopedCreator& creator) const override {
    for (int i = 0; i < extraGrips; ++i)
      creator.createPointGrip(AcGePoint3d(-1.0 - i, -1, 0), {}, {}, L"extension grip", {}, {});
    asked = &area;
  }

  int extraGrips = 0;
  mutable const VLT_BEArea* asked = nullptr;
};

// The extension installed while it lives.
struct AreaExtension {
  AreaExtension() { VLT_BEArea::setProtExt(&pe); }
  ~AreaExtension() { VLT_BEArea::setProtExt(nullptr); }
  AreaExtension(const AreaExtension&) = delete;
  AreaExtension& operator=(const AreaExtension&) = delete;
  FakeAreaPE pe;
};

}  // namespace vlt::be::test
