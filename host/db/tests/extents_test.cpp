// Boxes expanded by a vector, alone and as the extents of entities with a
// thickness: every expected box is worked out by hand.
#include <gtest/gtest.h>

#include <memory>

#include "db/dbents.h"
#include "db/dbextents.h"
#include "db/dbpl.h"

namespace {

// Checks AcDbExtents::expandBy on a fixed box and getGeomExtents on entities that carry a
// thickness. Both tests walk a table of cases and pass each result to expectBox, which compares
// the two corners with the wanted Box. The two belong together: an entity's thickness sweeps it
// along z here, so its box is the flat one joined with itself moved by that much.
struct Box {
  AcGePoint3d min, max;
};

void expectBox(const AcDbExtents& got, const Box& want) {
  // A fatal assertion returns from this helper only: an empty box skips the corner checks and the
  // caller's loop goes on.
  ASSERT_FALSE(got.isEmpty());
  EXPECT_TRUE(got.minPoint().isEqualTo(want.min)) << got.minPoint().x << "," << got.minPoint().y << ","
                                                  << got.minPoint().z;
  EXPECT_TRUE(got.maxPoint().isEqualTo(want.max)) << got.maxPoint().x << "," << got.maxPoint().y << ","
                                                  << got.maxPoint().z;
}

TEST(ExtentsTest, ExpandingTakesTheBoxAndTheBoxMovedByTheVector) {
  const struct {
    const char* what;
    AcGeVector3d by;
    Box want;
  } cases[] = {
      {"up by one", {0, 0, 1}, {{0, 0, 0}, {4, 3, 3}}},
      {"down by one", {0, 0, -1}, {{0, 0, -1}, {4, 3, 2}}},
      {"by one in every axis", {1, 1, 1}, {{0, 0, 0}, {5, 4, 3}}},
      {"across", {-2, 5, 0}, {{-2, 0, 0}, {4, 8, 2}}},
      {"by nothing", {0, 0, 0}, {{0, 0, 0}, {4, 3, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbExtents box(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 3, 2));
    // Each axis grows on one side only. Moved by -2 in x, the box spans -2..2, and joined with
    // 0..4 that gives -2..4.
    box.expandBy(c.by);
    expectBox(box, c.want);
  }
  AcDbExtents empty;
  // An empty box has no corners to move, so it must stay empty and not become a box around the
  // vector.
  empty.expandBy(AcGeVector3d(1, 1, 1));
  EXPECT_TRUE(empty.isEmpty()) << "nothing to expand";
}

TEST(ExtentsTest, EntitiesWithAThicknessReachAsFarAsTheirThickness) {
  auto line = std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0));
  line->setThickness(2);
  auto down = std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 5), AcGePoint3d(4, 6, 5));
  // A negative thickness reaches below the line: from z 5 by -3 the box runs 2..5, with the swept
  // end in min.
  down->setThickness(-3);
  auto point = std::make_unique<AcDbPoint>(AcGePoint3d(1, 1, 1));
  point->setThickness(4);
  auto circle = std::make_unique<AcDbCircle>(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2);
  circle->setThickness(1.5);
  auto poly = std::make_unique<AcDbPolyline>();
  poly->addVertexAt(0, AcGePoint2d(0, 0));
  poly->addVertexAt(1, AcGePoint2d(3, 1));
  poly->setThickness(2.5);
  const struct {
    const char* what;
    const AcDbEntity* entity;
    Box want;
  } cases[] = {
      {"line", line.get(), {{1, 2, 0}, {4, 6, 2}}},
      {"line thick downwards", down.get(), {{1, 2, 2}, {4, 6, 5}}},
      {"point", point.get(), {{1, 1, 1}, {1, 1, 5}}},
      {"circle", circle.get(), {{-2, -2, 0}, {2, 2, 1.5}}},
      {"polyline", poly.get(), {{0, 0, 0}, {3, 1, 2.5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbExtents e;
    ASSERT_EQ(c.entity->getGeomExtents(e), Acad::eOk);
    expectBox(e, c.want);
  }
}

}  // namespace
