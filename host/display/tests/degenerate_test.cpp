// Entities without their parts, as broken files bring them: polylines and
// meshes without vertices, a light-weight polyline of one vertex, a spline
// without control points, a hatch without loops, empty texts, a zero-length
// line, a block that inserts itself. Each is drawn, measured, snapped to,
// gripped, intersected, exploded, transformed and filed both ways without a
// hang or a crash.
#include "db/dbapserv.h"
#include "db/dbblockref.h"
#include "db/dbcurve.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbhatch.h"
#include "db/dbmesh.h"
#include "db/dbmtext.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbregion.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "display/display.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs entities that lack their parts through the drawing, geometry and filing calls. A table
// pairs each case's name with a function that makes its entity, and the fixture gives every test a
// fresh database, set as the host's working one. The parameterized test appends the entity, opens
// it for write, hands it to the shared exercise routine, closes it, then draws its block and files
// the database as a binary drawing and as DXF. The self-inserting block is built by hand and goes
// through the same routine.
struct Degenerate {
  const char* name;
  std::function<AcDbEntity*()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const Degenerate& d, std::ostream* os) { *os << d.name; }

// Each cast yields null for another class, so at most one of the three closes the curve; a curve
// of any other class comes back unchanged.
AcDbEntity* closed(AcDbCurve* curve) {
  if (auto* p = AcDb2dPolyline::cast(curve)) p->makeClosed();
  if (auto* p = AcDb3dPolyline::cast(curve)) p->makeClosed();
  if (auto* p = AcDbPolyline::cast(curve)) p->setClosed(true);
  return curve;
}

// The entities are made when a test calls the function, not when the table is initialized, so each
// run gets a new one to append.
const Degenerate kCases[] = {
    {"2d polyline without vertices", [] { return new AcDb2dPolyline(); }},
    {"closed 2d polyline without vertices", [] { return closed(new AcDb2dPolyline()); }},
    {"3d polyline without vertices", [] { return new AcDb3dPolyline(); }},
    {"closed 3d polyline without vertices", [] { return closed(new AcDb3dPolyline()); }},
    {"polygon mesh without vertices", [] { return new AcDbPolygonMesh(); }},
    {"light-weight polyline without vertices", [] { return new AcDbPolyline(); }},
    {"closed light-weight polyline without vertices", [] { return closed(new AcDbPolyline()); }},
    {"light-weight polyline of one vertex",
     [] {
       auto* p = new AcDbPolyline();
       p->addVertexAt(0, AcGePoint2d(1, 1));
       return p;
     }},
    {"spline without control points", [] { return new AcDbSpline(); }},
    {"hatch without loops", [] { return new AcDbHatch(); }},
    {"text without characters", [] { return new AcDbText(AcGePoint3d(1, 1, 0), L"", AcDbObjectId::kNull, 0.0); }},
    {"multiline text without characters", [] { return new AcDbMText(); }},
    {"zero-length line", [] { return new AcDbLine(AcGePoint3d(2, 2, 0), AcGePoint3d(2, 2, 0)); }},
    {"region without loops", [] { return new AcDbRegion(); }},
    {"subdivision mesh without faces", [] { return new AcDbSubDMesh(); }},
};

class DegenerateEntity : public ::testing::TestWithParam<Degenerate> {
 protected:
  void SetUp() override {
    db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    // Cleared before the database is destroyed, or the host services would keep a pointer to a
    // deleted object.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
  }
  AcDbObjectId append(AcDbEntity* entity, AcDbObjectId block = AcDbObjectId::kNull) {
    return vlt::host::testing::addEntityAsIs(*db, entity, block);
  }
  std::unique_ptr<AcDbDatabase> db;
};

// Every protocol answers, whatever it answers.
void exercise(AcDbEntity* entity) {
  vlt::display::Display display(entity->database());
  display.draw(entity, entity->objectId());
  AcDbExtents extents;
  // Statuses are dropped here and in most calls below: an error is an acceptable answer, and what
  // counts is that the call returns.
  entity->getGeomExtents(extents);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  entity->getGripPoints(grips, modes, ids);
  AcGePoint3dArray stretch;
  entity->getStretchPoints(stretch);
  for (AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeMid, AcDb::kOsModeCen, AcDb::kOsModeNear,
                               AcDb::kOsModePerp, AcDb::kOsModeQuad, AcDb::kOsModeIns}) {
    AcGePoint3dArray snaps;
    AcDbIntArray geom;
    entity->getOsnapPoints(mode, 0, AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0), AcGeMatrix3d(), snaps, geom);
  }
  // This diagonal passes through (1, 1) and (2, 2), where the one-vertex polyline, the empty text
  // and the zero-length line lie, so the intersection meets them instead of missing by distance.
  AcDbLine line(AcGePoint3d(-10, -10, 0), AcGePoint3d(10, 10, 0));
  AcGePoint3dArray points;
  entity->intersectWith(&line, AcDb::kOnBothOperands, points);
  line.intersectWith(entity, AcDb::kExtendBoth, points);
  if (auto* curve = AcDbCurve::cast(entity)) {
    // Zeros stand in when a parameter call fails, so the later calls that take start and end never
    // read an uninitialized value.
    double start = 0.0, end = 0.0, dist = 0.0, area = 0.0;
    AcGePoint3d p;
    AcGeVector3d d;
    curve->getStartParam(start);
    curve->getEndParam(end);
    curve->getPointAtParam(end, p);
    curve->getDistAtParam(end, dist);
    curve->getFirstDeriv(start, d);
    curve->getClosestPointTo(AcGePoint3d(3, 3, 0), p);
    curve->getArea(area);
    AcDbVoidPtrArray pieces;
    AcGeDoubleArray params;
    params.append(0.5);
    // On success the caller owns the pieces, which belong to no database, and has to delete them.
    if (curve->getSplitCurves(params, pieces) == Acad::eOk)
      for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
    // The array still holds the deleted pieces; without emptying it, the loop after the offset
    // would delete them again.
    pieces.setLogicalLength(0);
    if (curve->getOffsetCurves(1.0, pieces) == Acad::eOk)
      for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
  }
  AcDbVoidPtrArray parts;
  if (entity->explode(parts) == Acad::eOk)
    for (void* part : parts) delete static_cast<AcDbEntity*>(part);
  entity->list();
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(1, 2, 0));
  // Comes last because it changes the entity, which must be open for write; the calls above see it
  // where it was made.
  entity->transformBy(move);
}

TEST_P(DegenerateEntity, AnswersEveryProtocolAndIsFiledBothWays) {
  const AcDbObjectId id = append(GetParam().make());
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
  exercise(entity);
  // Closed before the block is drawn and the database written, so neither meets an entity still
  // open for write.
  entity->close();
  vlt::display::Display display(db.get());
  EXPECT_EQ(display.drawBlock(db->modelSpaceId()), Acad::eOk);

  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
  // The first argument, false, leaves out the default drawing content, as a database about to be
  // read into requires.
  AcDbDatabase binary(false, true);
  EXPECT_TRUE(vlt::host::readDrawing(binary, bytes).ok()) << vlt::host::lastDrawingFileResult().message;
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
  AcDbDatabase dxf(false, true);
  EXPECT_TRUE(vlt::host::readDxf(dxf, text).ok()) << vlt::host::lastDrawingFileResult().message;
  vlt::display::Display again(&dxf);
  EXPECT_EQ(again.drawBlock(dxf.modelSpaceId()), Acad::eOk);
}

INSTANTIATE_TEST_SUITE_P(Cases, DegenerateEntity, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Degenerate>& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "zero-length line" becomes "zero_length_line". Case names must stay
                           // distinct after this replacement.
                           std::string name;
                           for (const char* c = info.param.name; *c != 0; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// A block holding a reference to itself: drawing, extents and explosion
// stop instead of recursing without end.
TEST_F(DegenerateEntity, BlockInsertingItselfIsDrawnOnce) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"SELF");
  AcDbObjectId blockId;
  // The table owns the record once it is added, so it is closed below, not deleted; the id it
  // receives is what the block needs to refer to itself.
  ASSERT_EQ(table->add(blockId, block), Acad::eOk);
  block->close();
  table->close();
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), blockId);
  // Followed without a stop, the line from (0, 0) to (1, 1) would come again from (2, 2) to (3,
  // 3), then from (4, 4), without end.
  append(new AcDbBlockReference(AcGePoint3d(2, 2, 0), blockId), blockId);
  const AcDbObjectId ref = append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), blockId));
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, ref, AcDb::kForWrite), Acad::eOk);
  exercise(entity);
  entity->close();
  vlt::display::Display display(db.get());
  EXPECT_EQ(display.drawBlock(db->modelSpaceId()), Acad::eOk);
  // The outer reference is the only entity this test appends outside the block, so stopping the
  // recursion by drawing nothing at all would fail here.
  EXPECT_FALSE(display.scene().primitives().empty());
}

}  // namespace
