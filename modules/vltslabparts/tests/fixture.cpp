// The shared fixture of the module's tests.
#include "fixture.h"

#include "core/dialogs.h"
#include "db/dbextents.h"
#include "db/dbsymtb.h"
#include "rx/rxdynlinker.h"

namespace vlt::slabparts::test {

// Plays the editor application for the tests and builds the drawings and outlines they work on. A
// test fills the application's maps; lookups answer from them by exact name, with a null id or an
// empty list for an unknown one, and record the request so that tests can check what was asked.
// SetUp() puts units, dialogs and the callback into a known state, and the filing helpers write an
// object to a memory filer whose contents the test then reads.
AcDbObjectId TestApplication::getLinetypeId(CString name) {
  linetypesAsked.emplace_back(name.GetString());
  const auto it = linetypes.find(name.GetString());
  return it != linetypes.end() ? it->second : AcDbObjectId();
}

std::vector<AcDbObjectId> TestApplication::collectObjects(AcRxClass* cls, const CString& listName, AcDbDatabase* db) {
  ++collected;
  lastClass = cls;
  lastDatabase = db;
  const auto it = lists.find(listName.GetString());
  return it != lists.end() ? it->second : std::vector<AcDbObjectId>();
}

void loadModule() { ASSERT_TRUE(vlt::kit::testing::modulesLoaded({L"vltslabparts.dbx"})); }

void SlabPartsTest::SetUp() {
  // The base goes first because useMetres() needs the working drawing. Clearing the callback at
  // the end keeps an application left over from before from answering this test.
  ModuleTest::SetUp();
  useMetres();
  vlt::host::setDialogEcho(false);
  vlt::host::resetDialogs();
  VLT_CEdgeModifier::setDBX2ARX(nullptr);
}

AcDbObjectId SlabPartsTest::append(AcDbEntity* entity, AcDbDatabase* into) {
  return vlt::host::testing::addEntityAsIs(into != nullptr ? *into : *db, entity);
}

void SlabPartsTest::useMetres(AcDbDatabase* into) { (into != nullptr ? into : db)->setInsunits(AcDb::kUnitsMeters); }

void SlabPartsTest::useMillimetres(AcDbDatabase* into) {
  (into != nullptr ? into : db)->setInsunits(AcDb::kUnitsMillimeters);
}

vlt::host::BinaryDwgFiler SlabPartsTest::dwgOf(const AcDbObject& object) {
  vlt::host::BinaryDwgFiler out;
  EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
  return vlt::host::BinaryDwgFiler(out.data(), out.references());
}

std::vector<vlt::host::DxfItem> SlabPartsTest::dxfOf(const AcDbObject& object) {
  vlt::host::MemoryDxfFiler out;
  EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk);
  return out.items();
}

Outline polyline(const std::vector<Vertex>& vertices, bool closed) {
  Outline pl;
  for (const Vertex& v : vertices) pl->addVertexAt(pl->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
  pl->setClosed(closed);
  return pl;
}

Outline square(double x0, double y0, double side, bool counterClockwise) {
  if (counterClockwise) return polyline({{x0, y0, 0}, {x0 + side, y0, 0}, {x0 + side, y0 + side, 0}, {x0, y0 + side, 0}}, true);
  // The clockwise square starts at the same corner but goes up first, which lets tests check
  // offsets against both windings.
  return polyline({{x0, y0, 0}, {x0, y0 + side, 0}, {x0 + side, y0 + side, 0}, {x0 + side, y0, 0}}, true);
}

double widthOf(const AcDbEntity& entity) {
  AcDbExtents extents;
  EXPECT_EQ(entity.getGeomExtents(extents), Acad::eOk);
  return extents.maxPoint().x - extents.minPoint().x;
}

}  // namespace vlt::slabparts::test
