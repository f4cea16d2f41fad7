// The kinds of free loads: their answers to the free-load interface, their
// points with grips, snaps and transformations free and bound, the uniform
// value, and the derived vertex of four-vertex areas.
#include "loads_fixture.h"

#include "ge/line3d.h"
#include "vlt_assert/recorder.h"

namespace vlt::loads::test {
namespace {

// Adds nothing of its own; the suite needs its own name, and it inherits the class registration
// that runs before its first test.
class KindsTest : public LoadsTest {};

// The modes and ids are dropped because the tests look only at positions. A failing status is
// recorded with EXPECT, since ASSERT needs a void function, and the points gathered so far are
// still returned.
AcGePoint3dArray gripsOf(const AcDbEntity& entity) {
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  EXPECT_EQ(entity.getGripPoints(points, modes, ids), Acad::eOk);
  return points;
}

AcDbIntArray indices(std::initializer_list<int> list) {
  AcDbIntArray out;
  for (int i : list) out.append(i);
  return out;
}

// Keeps the list order and length, so comparing the result with a vector checks the number of
// points as well as their values.
std::vector<double> valuesOf(const VLT_CFreeLoad& load) {
  std::vector<double> out;
  for (const VLT_CLoadPnt& p : load.getLoadPntVec()) out.push_back(p.m_dLoadValue);
  return out;
}

TEST_F(KindsTest, EachKindAnswersTheFreeLoadInterface) {
  VLT_CFreeSingleLoad single;
  VLT_CFreeLineLoad line;
  VLT_CFreeAreaLoad area;
  EXPECT_EQ(single.getLayerNamePrefix(), CString(L"E"));
  EXPECT_EQ(line.getLayerNamePrefix(), CString(L"L"));
  EXPECT_EQ(area.getLayerNamePrefix(), CString(L"B"));
  EXPECT_EQ(single.getLoadNature(), kSingleLoad);
  EXPECT_EQ(line.getLoadNature(), kLineLoad);
  EXPECT_EQ(area.getLoadNature(), kAreaLoad);
  EXPECT_EQ(single.getIsUdl(), 1);
  EXPECT_EQ(single.getRefType(), 108);
  EXPECT_EQ(line.getRefType(), 118);
  EXPECT_EQ(area.getRefType(), 128);
  // New loads start at zero (hatch distance too) and free.
  EXPECT_EQ(line.getLineDistance4Hatch(), 0.0);
  EXPECT_EQ(area.getFixLoadValue(), 3);
  EXPECT_EQ(area.getIsFreeLoad(), 1);
}

// A free single load follows its grip and any transformation; a bound one offers no grip and stays
// where it is.
TEST_F(KindsTest, SingleLoadsMoveOnlyWhileFree) {
  VLT_CFreeSingleLoad load;
  load.setLoadPnt(VLT_CLoadPnt(AcGePoint3d(1, 1, 0), 5.0));
  ASSERT_EQ(gripsOf(load).length(), 1);
  // Index 3 is passed over and index 0 still moves the point once, from x 1 to 2, so one bad index
  // does not stop the rest of the list.
  EXPECT_EQ(load.moveGripPointsAt(indices({3, 0}), AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(load.getLoadPnt(), AcGePoint3d(2, 1, 0));
  load.moveGripPointsAt(indices({2}), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(load.getLoadPnt(), AcGePoint3d(2, 1, 0));
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(0, 0, 2));
  EXPECT_EQ(load.transformBy(shift), Acad::eOk);
  EXPECT_EQ(load.getLoadPnt(), AcGePoint3d(2, 1, 2));

  // Once bound, transformBy still answers eOk although the point stays at (2, 1, 2). A caller
  // cannot tell from the status whether anything moved.
  load.setIsFreeLoad(0);
  EXPECT_EQ(gripsOf(load).length(), 0);
  EXPECT_EQ(load.transformBy(shift), Acad::eOk);
  EXPECT_EQ(load.getLoadPnt(), AcGePoint3d(2, 1, 2));
  EXPECT_EQ(load.getLoadValue(), 5.0);
  // An empty list changes nothing.
  load.setLoadPntVec({});
  EXPECT_EQ(load.getLoadPnt(), AcGePoint3d(2, 1, 2));
  EXPECT_EQ(load.getLoadValue(), 5.0);
}

// The polygon flag follows the length of the list: two points clear it and three set it. No setter
// is called for it here.
TEST_F(KindsTest, LineLoadsFollowTheirList) {
  VLT_CFreeLineLoad load;
  load.setLoadPntVec({{AcGePoint3d(0, 0, 0), 1}, {AcGePoint3d(1, 0, 0), 2}});
  EXPECT_EQ(load.getLoadIsPolygon(), 0);
  EXPECT_EQ(load.getLoadPntNb(), 2);
  load.setLoadPntVec({{AcGePoint3d(0, 0, 0), 1}, {AcGePoint3d(1, 0, 0), 2}, {AcGePoint3d(2, 0, 0), 3}});
  EXPECT_EQ(load.getLoadIsPolygon(), 1);
  // Turning the uniform value on spreads the first point's value over the rest, so 1, 2, 3 becomes
  // 1, 1, 1. A list set while it is on is treated the same way, so 5, 7 becomes 5, 5.
  load.setIsUdl(1);
  EXPECT_EQ(valuesOf(load), (std::vector<double>{1, 1, 1}));
  load.setLoadPntVec({{AcGePoint3d(0, 0, 0), 5}, {AcGePoint3d(1, 0, 0), 7}});
  EXPECT_EQ(valuesOf(load), (std::vector<double>{5, 5}));
  // Spreading overwrites the stored values, so turning it off does not bring the 7 back.
  load.setIsUdl(0);
  EXPECT_EQ(valuesOf(load), (std::vector<double>{5, 5}));
  // Spreading over an empty list reads nothing.
  load.setLoadPntVec({});
  load.setIsUdl(1);
  EXPECT_TRUE(load.getLoadPntVec().empty());
}

TEST_F(KindsTest, LineLoadsMirrorWhileFreeAndStandStillBound) {
  VLT_CFreeLineLoad load;
  load.setLoadPntVec({{AcGePoint3d(1, 1, 0), -2}, {AcGePoint3d(3, 1, 0), 4}});
  // The mirror about the y axis takes x 3 to -3 but must leave the values alone: -2 and 4 keep
  // their signs.
  EXPECT_EQ(load.transformBy(AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis))),
            Acad::eOk);
  EXPECT_EQ(load.getLoadPnt(1), AcGePoint3d(-3, 1, 0));
  EXPECT_EQ(valuesOf(load), (std::vector<double>{-2, 4}));
  EXPECT_EQ(gripsOf(load).length(), 2);

  load.setIsFreeLoad(0);
  EXPECT_EQ(gripsOf(load).length(), 0);
  // Stretching goes by its own list of points, so a bound line must give none there as well as no
  // grips.
  AcGePoint3dArray stretch;
  EXPECT_EQ(load.getStretchPoints(stretch), Acad::eOk);
  EXPECT_EQ(stretch.length(), 0);
  EXPECT_EQ(load.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
  EXPECT_EQ(load.getLoadPnt(1), AcGePoint3d(-3, 1, 0));
}

TEST_F(KindsTest, IndicesOutsideTheListAreReportedAndPassedOver) {
  VLT_CFreeLineLoad line;
  // With a single point only index 0 is valid, so 1 is the first index past the end.
  line.setLoadPntVec({{AcGePoint3d(1, 2, 3), 4}});
  VLT_CFreeAreaLoad area;
  area.setLoadPntVec(square(1, 2, 3, 0));
  // Created after the setup, so the count covers the five calls below, each with one bad index.
  // Getters then answer the origin or 0.0, while the setter and the grip move change nothing.
  vlt::smartassert::testing::AssertRecorder asserts;
  EXPECT_EQ(line.getLoadPnt(1), AcGePoint3d::kOrigin);
  EXPECT_EQ(line.getLoadValue(-1), 0.0);
  line.setLoadValue(5, 9.0);
  EXPECT_EQ(area.getLoadPnt(4), AcGePoint3d::kOrigin);
  EXPECT_EQ(area.moveGripPointsAt(indices({9}), AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(asserts.count(), 5u);
  EXPECT_EQ(valuesOf(line), (std::vector<double>{4}));
  EXPECT_EQ(area.getLoadPnt(0), AcGePoint3d::kOrigin);
}

TEST_F(KindsTest, FourVertexAreasDeriveTheirFixedVertex) {
  VLT_CFreeAreaLoad load;
  // Vertex 3 is the derived one by default, so the 99 is overwritten. The other three give the
  // plane 1 + x + y, which is 2 at (0, 1).
  load.setLoadPntVec(square(1, 2, 3, 99));
  EXPECT_NEAR(load.getLoadValue(3), 2.0, 1e-12);
  EXPECT_EQ(load.getLoadIsPolygon(), 0);

  VLT_CFreeAreaLoad first;
  // The index is set before the list because setting the list derives the value. On a unit square
  // vertex 0 gets 2 + 4 - 3 = 3 from its neighbours and the opposite vertex.
  first.setFixLoadValue(0);
  first.setLoadPntVec(square(99, 2, 3, 4));
  EXPECT_NEAR(first.getLoadValue(0), 3.0, 1e-12);

  // A value below the plane of the area is negative.
  VLT_CFreeAreaLoad below;
  below.setLoadPntVec(square(-1, -2, -3, 0));
  EXPECT_NEAR(below.getLoadValue(3), -2.0, 1e-12);

  // Moving a grip derives it again from the moved positions.
  EXPECT_EQ(load.moveGripPointsAt(indices({2}), AcGeVector3d(1, 1, 0)), Acad::eOk);
  EXPECT_EQ(load.getLoadPnt(2), AcGePoint3d(2, 2, 0));
  EXPECT_NEAR(load.getLoadValue(3), 1.0, 1e-9);
}

TEST_F(KindsTest, PolygonsAndShortListsKeepTheirValues) {
  // A fifth vertex makes the area a polygon, for which no plane is derived, neither on setting the
  // list nor after a grip moves.
  std::vector<VLT_CLoadPnt> five = square(1, 2, 3, 4);
  five.push_back({AcGePoint3d(0.5, 2, 0), 5});
  VLT_CFreeAreaLoad polygon;
  polygon.setLoadPntVec(five);
  EXPECT_EQ(polygon.getLoadIsPolygon(), 1);
  polygon.moveGripPointsAt(indices({0}), AcGeVector3d(0, 0, 1));
  EXPECT_EQ(valuesOf(polygon), (std::vector<double>{1, 2, 3, 4, 5}));
  // Four vertices again: a quadrilateral with its fixed vertex derived.
  polygon.setLoadPntVec(square(1, 2, 3, 4));
  EXPECT_EQ(polygon.getLoadIsPolygon(), 0);
  EXPECT_NEAR(polygon.getLoadValue(3), 2.0, 1e-12);

  // Three vertices, or a fixed index outside 0 to 3: nothing is derived;
  // check still reports the index.
  VLT_CFreeAreaLoad three;
  three.setLoadPntVec({{AcGePoint3d(0, 0, 0), 1}, {AcGePoint3d(1, 0, 0), 2}, {AcGePoint3d(1, 1, 0), 3}});
  EXPECT_EQ(valuesOf(three), (std::vector<double>{1, 2, 3}));
  three.moveGripPointsAt(indices({1}), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(valuesOf(three), (std::vector<double>{1, 2, 3}));
  VLT_CFreeAreaLoad outside;
  // The setter takes 7 without correcting it, and the list keeps all four values as given, the
  // last one too.
  outside.setFixLoadValue(7);
  outside.setLoadPntVec(square(1, 2, 3, 4));
  EXPECT_EQ(valuesOf(outside), (std::vector<double>{1, 2, 3, 4}));
  vlt::smartassert::testing::AssertRecorder asserts;
  static_cast<const VLT_CPLBase&>(outside).check();  // private in the kind
  // The recorder matches the text of the failed condition, so the spacing here must equal that in
  // the checked code.
  EXPECT_EQ(asserts.count("m_iFixLoadValue >=0 && m_iFixLoadValue < 4"), 1u);
}

TEST_F(KindsTest, UniformAreasAndBoundAreas) {
  VLT_CFreeAreaLoad load;
  // The uniform value wins over the derived vertex: vertex 3 gets 1, not the 2 that the plane
  // through 1, 2, 3 would give.
  load.setIsUdl(1);
  load.setLoadPntVec(square(1, 2, 3, 0));
  EXPECT_EQ(valuesOf(load), (std::vector<double>{1, 1, 1, 1}));

  VLT_CFreeAreaLoad bound;
  bound.setLoadPntVec(square(1, 2, 3, 0));
  // On a bound area the request for a uniform value is ignored, so the flag stays 0 and vertex 3
  // keeps its derived 2. Unlike a bound single or line load it still offers its four grips, yet a
  // transformation leaves it in place.
  bound.setIsFreeLoad(0);
  bound.setIsUdl(1);
  EXPECT_EQ(bound.getIsUdl(), 0);
  EXPECT_NEAR(bound.getLoadValue(3), 2.0, 1e-12);
  EXPECT_EQ(gripsOf(bound).length(), 4);
  EXPECT_EQ(bound.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
  EXPECT_EQ(bound.getLoadPnt(0), AcGePoint3d::kOrigin);

  // Copying properties keeps the target's own fixed vertex.
  VLT_CFreeAreaLoad target;
  // The source has the default index 3; choosing 1 for the target makes an unwanted copy of that
  // index show.
  target.setFixLoadValue(1);
  target.copyPropertiesFrom(&bound);
  EXPECT_EQ(target.getFixLoadValue(), 1);
  EXPECT_EQ(target.getLoadPntNb(), 4);
  EXPECT_EQ(target.getIsFreeLoad(), 0);
}

}  // namespace
}  // namespace vlt::loads::test
