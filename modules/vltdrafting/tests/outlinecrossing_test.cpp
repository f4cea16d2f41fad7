// The first crossing of a segment with a symbol's outline: the same point,
// bit for bit, as the database's intersection of the outline with a line of
// that segment, for circles in and out of the drawing's plane, segments
// through, into, tangent to, along and short of the outline, and outlines
// of other kinds.
#include "db/dbents.h"
#include "db/dbpl.h"
#include "ge/context.h"
#include "outlinecrossing.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace vlt::drafting::test {
namespace {

// The crossing as the outline's intersection with a line answers it.
bool databaseCrossing(const AcDbEntity& outline, const AcGePoint3d& from, const AcGePoint3d& to, AcGePoint3d& at) {
  if (from.isEqualTo(to)) return false;
  AcDbLine line(from, to);
  AcGePoint3dArray crossings;
  outline.intersectWith(&line, AcDb::kOnBothOperands, crossings);
  if (crossings.isEmpty()) return false;
  at = crossings[0];
  return true;
}

bool sameBits(const AcGePoint3d& a, const AcGePoint3d& b) {
  for (int k = 0; k < 3; ++k)
    if (std::bit_cast<std::uint64_t>(a[k]) != std::bit_cast<std::uint64_t>(b[k])) return false;
  return true;
}

struct Segment {
  const char* what;
  AcGePoint3d from, to;
};

std::vector<std::unique_ptr<AcDbEntity>> outlines() {
  std::vector<std::unique_ptr<AcDbEntity>> all;
  all.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0));
  all.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(1234.5678, -98.7654321, 0), AcGeVector3d::kZAxis, 3.3));
  all.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(0.1, 0.2, 0.3), AcGeVector3d(0.3, -0.4, 0.8).normal(), 0.7));
  all.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(5, 5, 0), -AcGeVector3d::kZAxis, 2.5));
  auto box = std::make_unique<AcDbPolyline>();
  box->addVertexAt(0, AcGePoint2d(-1, -1));
  box->addVertexAt(1, AcGePoint2d(1, -1), 0.4);
  box->addVertexAt(2, AcGePoint2d(1, 1));
  box->addVertexAt(3, AcGePoint2d(-1, 1));
  box->setClosed(true);
  all.push_back(std::move(box));
  return all;
}

TEST(OutlineCrossingTest, TheFirstCrossingIsTheDatabasesToTheBit) {
  const std::vector<Segment> fromCentre = {
      {"out along x", {0, 0, 0}, {100, 0, 0}},
      {"out at a slant", {0, 0, 0}, {37.1, -12.9, 0}},
      {"out of an odd angle", {0, 0, 0}, {-0.3, 1e-3, 0}},
      {"short of the outline", {0, 0, 0}, {0.01, 0.02, 0}},
      {"of no length", {0.2, 0.1, 0}, {0.2, 0.1, 0}},
      {"through from outside", {-50, 0.3, 0}, {50, 0.3, 0}},
      {"tangent", {-5, 1, 0}, {5, 1, 0}},
      {"ending on the outline", {0, 0, 0}, {1, 0, 0}},
      {"across the plane", {0.5, 0, -3}, {0.5, 0, 3}},
      {"far away", {1e6, 1e6, 0}, {1e6 + 1, 1e6, 0}},
  };
  const auto all = outlines();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const AcDbEntity* outline = all[i].get();
    AcDbExtents box;
    ASSERT_EQ(outline->getGeomExtents(box), Acad::eOk);
    const AcGeVector3d shift = (box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0).asVector();
    const OutlineCrossings crossings(*outline);
    for (const Segment& s : fromCentre) {
      for (const AcGeVector3d& at : {AcGeVector3d(0, 0, 0), shift}) {
        SCOPED_TRACE(::testing::Message() << "outline " << i << ", " << s.what << (at.isZeroLength() ? "" : ", moved"));
        const AcGePoint3d from = s.from + at, to = s.to + at;
        AcGePoint3d want(-7, -7, -7), got(-7, -7, -7);
        const bool wanted = databaseCrossing(*outline, from, to, want);
        EXPECT_EQ(crossings.first(from, to, got), wanted);
        EXPECT_TRUE(sameBits(got, want)) << got.x << " " << got.y << " " << got.z;
      }
    }
  }
}

// With the geometry's tolerance wider than the database checks its points
// with, the crossing is the database's own.
TEST(OutlineCrossingTest, AWideToleranceAsksTheDatabase) {
  const AcGeTol saved = AcGeContext::gTol;
  AcGeContext::gTol.setEqualPoint(1e-3);
  const AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  const OutlineCrossings crossings(circle);
  for (const AcGePoint3d& to : {AcGePoint3d(3, 1.0005, 0), AcGePoint3d(5, 0.2, 0)}) {
    const AcGePoint3d from(-3, to.y, 0);
    AcGePoint3d want(-7, -7, -7), got(-7, -7, -7);
    const bool wanted = databaseCrossing(circle, from, to, want);
    EXPECT_EQ(crossings.first(from, to, got), wanted);
    EXPECT_TRUE(sameBits(got, want));
  }
  AcGeContext::gTol = saved;
}

}  // namespace
}  // namespace vlt::drafting::test
