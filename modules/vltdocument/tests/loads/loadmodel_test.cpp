// The load model: predicates, reference codes, comparisons, the setters of
// the plug-ins and of the legacy load's data, and the values along a load.
#include "loads_fixture.h"

#include "vltdocument/plugin_general.h"

#include <cmath>
#include <limits>

namespace vlt::elem::test {
namespace {

using vlt::smartassert::testing::AssertRecorder;

// The rows sit on both sides of the range edges: 16 is not projected while 17 and 19 are and 20 is
// not, and 20 to 29 count as moments while 30 does not. Add rows at the new edges when a range
// moves.
TEST(LoadTypes, PredicatesCoverTheirRangesOnly) {
  struct Case {
    int type;
    bool moment, local, projected;
  };
  // The predicates are not exclusive: type 21 is a moment and local at once. Above 1000 the
  // moments have a gap, since 1004, 1006 and 1011 are moments but 1010 is not.
  const Case cases[] = {
      {10, false, false, false}, {11, false, true, false},  {14, false, false, false}, {16, false, false, false},
      {17, false, false, true},  {19, false, false, true},  {20, true, false, false},  {21, true, true, false},
      {24, true, false, false},  {29, true, false, false},  {30, false, false, false}, {50, false, false, false},
      {51, false, true, false},  {56, false, true, false},  {100, false, false, false}, {101, false, true, false},
      {108, false, true, false}, {109, false, false, false}, {1004, true, false, false}, {1006, true, false, false},
      {1010, false, false, false}, {1011, true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isMoment(c.type), c.moment) << c.type;
    EXPECT_EQ(isLocal(c.type), c.local) << c.type;
    EXPECT_EQ(isProjected(c.type), c.projected) << c.type;
  }
}

// The distribution shifts the code by a fixed step: area adds 20 (104 gives 124) and volume 30
// (107 gives 137). A distribution outside the enumeration shifts nothing, so 100 stays 100.
TEST(LoadTypes, ReferenceCodesGoBothWays) {
  using R = FreeLoadReference;
  EXPECT_EQ(R::toAdbCode(static_cast<R::Type>(104), LD_AREA), 124);
  // Type 3 lies outside 100 to 108 and is taken as 108, which the line step of 10 turns into 118.
  EXPECT_EQ(R::toAdbCode(static_cast<R::Type>(3), LD_LINE), 118);
  EXPECT_EQ(R::toAdbCode(static_cast<R::Type>(107), LD_VOLUME), 137);
  EXPECT_EQ(R::toAdbCode(static_cast<R::Type>(100), static_cast<LoadDistribution>(9)), 100);
  EXPECT_EQ(R::fromAdbCode(124, LD_AREA), 104);
  // The code only makes sense with the distribution it was made for. Read as a line code, 124
  // would be 114, which is no reference type, so the result falls back to 108.
  EXPECT_EQ(R::fromAdbCode(124, LD_LINE), 108);
  EXPECT_EQ(R::fromAdbCode(104, static_cast<LoadDistribution>(7)), 104);
  // Within 100 to 108 the two functions must be exact inverses for each of the four distributions.
  for (int t = 100; t <= 108; ++t)
    for (LoadDistribution d : {LD_POINT, LD_LINE, LD_AREA, LD_VOLUME})
      EXPECT_EQ(R::fromAdbCode(R::toAdbCode(static_cast<R::Type>(t), d), d), t);
}

// The copies b = a between the cases undo the previous change, so that each check sees a single
// difference.
TEST(LoadTypes, LoadDataAndTwoVerticesCompareTolerantly) {
  LoadData a;
  LoadData b;
  EXPECT_TRUE(a == b);
  b.value2 = 0.0;
  EXPECT_TRUE(a == b);  // absent counts as 0
  b.value2 = 1.0;
  EXPECT_FALSE(a == b);
  b = a;
  b.value1 = 1e-10;
  EXPECT_TRUE(a == b);
  // At 1e6 the tolerated difference grows with the value: 1e-6 is a ratio of 1e-12 and passes,
  // 1e-5 is a ratio of 1e-11 and fails. Near zero an absolute difference of 1e-10 still passes.
  a.value1 = 1e6;
  b.value1 = 1e6 + 1e-6;
  EXPECT_TRUE(a == b);  // relative
  b.value1 = 1e6 + 1e-5;
  EXPECT_FALSE(a == b);
  b = a;
  b.loadCases = {2};
  EXPECT_FALSE(a == b);
  b = a;
  b.distribution = 1;
  EXPECT_FALSE(a == b);
  b = a;
  EditTwoVerticesData g1;
  EditTwoVerticesData g2;
  g1.p1.index = 3;
  EXPECT_TRUE(g1 == g2);  // indices are not compared
  // The position s is compared more strictly than a missing value would suggest: 1e-9 against 0
  // already makes the two vertices differ.
  g2.p2.s = 1e-9;
  EXPECT_FALSE(g1 == g2);
  // By its own comparison g1 still equals a default EditTwoVerticesData, as only an index was
  // changed. The inequality therefore comes from b having no geometry parameters at all; unlike
  // value2, absence is not the same as defaults here.
  a.geometryParameters = g1;
  EXPECT_FALSE(a == b);
  b.geometryParameters = g1;
  EXPECT_TRUE(a == b);
  // Assignment keeps formatNo and copies absence.
  LoadData c;
  c.value3 = 4.0;
  c = LoadData();
  EXPECT_FALSE(c.value3.has_value());
  EXPECT_EQ(c.formatNo, 1);
}

TEST_F(LoadTest, APluginsSettersRefreshAndCallTheirHooks) {
  TestFreeLoad load;
  EXPECT_TRUE(load.getLoadCases().empty());
  EXPECT_EQ(load.getType(), 10);
  EXPECT_EQ(load.getReferenceType(), FreeLoadReference::FLR_OTHER);
  EXPECT_FALSE(load.refreshGraphics());
  load.setLoadCases({1, 2});
  // setLoadCase replaces the whole set, so 1 and 2 are gone and only 5 is left.
  load.setLoadCase(5);
  EXPECT_EQ(load.getLoadCases(), (std::set<unsigned int>{5}));
  EXPECT_TRUE(load.refreshGraphics());

  TestFreeLoad fresh;
  // Setting an empty list on an empty load asks for a refresh but does not call the value hook.
  // The hook's count goes to 1 only with the two valued vertices that follow.
  fresh.setVertices({});
  EXPECT_TRUE(fresh.refreshGraphics());
  EXPECT_EQ(fresh.valuesChanged, 0);
  fresh.setVertices({vertexAt({0, 0, 0}, 1.0), vertexAt({1, 0, 0}, 2.0)});
  EXPECT_EQ(fresh.valuesChanged, 1);
  fresh.setType(24);
  EXPECT_EQ(fresh.typeChanged, 1);

  // Reference type, depth and affected numbers leave the graphics as they are; the projection type
  // asks for new ones. A separate load is needed because the refresh flag stays set once a setter
  // has raised it.
  TestFreeLoad quiet;
  quiet.setReferenceType(static_cast<FreeLoadReference::Type>(101));
  quiet.setDepth(2.5);
  quiet.setAffectedNos({4, 2});
  EXPECT_FALSE(quiet.refreshGraphics());
  quiet.setProjectionType(static_cast<FreeLoadProjection::Type>(1));
  EXPECT_TRUE(quiet.refreshGraphics());
}

TEST_F(LoadTest, IndexedAccessReportsWrongIndicesAndChangesNothing) {
  TestFreeLoad load;
  load.setVertices({vertexAt({0, 0, 0}, 1.0, L"a"), vertexAt({3, 0, 0}, 2.0)});
  EXPECT_EQ(*load.getValueAt(1), 2.0);
  // Reading a value past the end gives an empty optional, so callers must test it before they
  // dereference it.
  EXPECT_FALSE(load.getValueAt(2).has_value());

  {
    // Wrong indices on a load that has not asked for a refresh leave it so.
    TestFreeLoad clean;
    AssertRecorder asserts;
    clean.setValueAt(0, 4.0);
    clean.setTextAt(-1, L"x");
    EXPECT_EQ(asserts.count("indexInBounds"), 2u);
    EXPECT_FALSE(clean.refreshGraphics());
    // The recorder's count runs on: two wrong writes make 2, and the wrong text read and point
    // read below bring it to 4. The text read falls back to an empty string, the point read leaves
    // its output argument as it was.
    EXPECT_EQ(clean.getTextAt(3), std::wstring());
    AcGePoint3d untouched(7, 7, 7);
    clean.getPointAt(0, untouched);
    EXPECT_EQ(untouched, AcGePoint3d(7, 7, 7));
    EXPECT_EQ(asserts.count("indexInBounds"), 4u);
  }
  load.setValueAt(1, 5.0);
  // The first call of the hook came from setVertices, the second from setValueAt.
  EXPECT_EQ(load.valuesChanged, 2);
  load.setTextAt(1, L"end");
  EXPECT_EQ(load.getTextAt(1), L"end");
  AcGePoint3d p;
  load.getPointAt(1, p);
  EXPECT_EQ(p, AcGePoint3d(3, 0, 0));
}

TEST_F(LoadTest, BindingToAnElementSwitchesOffItsGeometryEditing) {
  OpenLoad owner;
  auto load = std::make_shared<TestFreeLoad>();
  owner.addPlugin(load);
  owner.setProperties().set<bool>(30004, true);
  // Even a null element id runs the full path: both owner properties are written as false, then
  // the hook is called.
  load->setElement(AcDbObjectId::kNull);
  EXPECT_FALSE(owner.getProperties().get<bool>(30004));
  EXPECT_FALSE(owner.getProperties().get<bool>(1012));
  EXPECT_EQ(load->elementChanged, 1);

  // A property of another type throws after the element was set.
  OpenLoad other;
  auto second = std::make_shared<TestFreeLoad>();
  other.addPlugin(second);
  // Property 1012 holds an int here, so writing a bool to it throws. The hook runs after that
  // write, which is why elementChanged stays 0.
  other.setProperties().set<int>(1012, 3);
  EXPECT_THROW(second->setElement(AcDbObjectId::kNull), vlt::TypeMismatchException);
  EXPECT_EQ(second->elementChanged, 0);

  // The element load's own element is apart from the generic one.
  TestElementLoad elementLoad;
  vlt::host::testing::TestDrawing drawing;
  const AcDbObjectId id = vlt::host::testing::addEntity(drawing.db(), new OpenLoad());
  // ElementLoad::setElement hides the base class's function and fills a member of its own. The
  // generic element is reached only by the qualified call.
  elementLoad.setElement(id);
  EXPECT_EQ(elementLoad.getElement(), id);
  EXPECT_TRUE(elementLoad.GenericLoad::getElement().isNull());
}

TEST_F(LoadTest, TheLegacyLoadsDataKeepsItsUniformRule) {
  OpenLoad load;
  EXPECT_EQ(load.getLoadCases(), (std::set<unsigned int>{1}));
  load.setVertices({vertexAt({}, 3), vertexAt({}, 7), vertexAt({}, 9)});
  // The rule is applied inside setVertices, not by the flag. Setting the same list again copies
  // the first value, 3, to the others, while appendVertex leaves its 8 alone.
  load.setUDL(true);
  EXPECT_EQ(load.getVertices()[1].value, 7);  // the flag alone changes nothing
  load.setVertices({vertexAt({}, 3), vertexAt({}, 7), vertexAt({}, 9)});
  EXPECT_EQ(load.getVertices()[1].value, 3);
  EXPECT_EQ(load.getVertices()[2].value, 3);
  load.appendVertex(vertexAt({}, 8));
  EXPECT_EQ(load.getVertices()[3].value, 8);

  OpenLoad empty;
  AssertRecorder asserts;
  // Without vertices there is no start or end to address, so the read and the write each report
  // once. With four vertices the end is index 3.
  EXPECT_EQ(empty.getTextAtEnd(), std::wstring());
  empty.setTextAtStart(L"x");
  EXPECT_EQ(asserts.count("indexInBounds"), 2u);
  load.setTextAtEnd(L"last");
  EXPECT_EQ(load.getTextAt(3), L"last");
}

TEST(LoadValues, DistributionFunctions) {
  // Distances outside the load are clamped to its ends: 15 on a length of 10 gives the end value
  // 6, and -5 gives the start value 2.
  EXPECT_DOUBLE_EQ(_getValueAtDist_linear(10, 2, 6, 15), 6);
  EXPECT_DOUBLE_EQ(_getValueAtDist_linear(10, 2, 6, -5), 2);
  EXPECT_DOUBLE_EQ(_getValueAtDist_linear(10, 6, 2, 5), 4);
  EXPECT_DOUBLE_EQ(_getValueAtDist_linearMid(10, 0, 4, 5), 4);
  // The second value is the one at the middle and the first holds at both ends, so 2.5 and 7.5 are
  // each halfway up to 4.
  EXPECT_DOUBLE_EQ(_getValueAtDist_linearMid(10, 0, 4, 2.5), 2);
  EXPECT_DOUBLE_EQ(_getValueAtDist_linearMid(10, 0, 4, 7.5), 2);
  EXPECT_DOUBLE_EQ(_getValueAtDist_linearMid(10, 0, 4, 10), 0);
  // The curve falls from P to 0 with the square of the remaining fraction: 3 · 0.5² = 0.75 at the
  // middle. The cubic form gives 2 · 0.5³ = 0.25.
  EXPECT_DOUBLE_EQ(_getValueAtDist_quadratic_P_at_start(10, 3, 5), 0.75);
  EXPECT_DOUBLE_EQ(_getValueAtDist_quadratic_P_at_start(10, 3, -1), 3);
  EXPECT_DOUBLE_EQ(_getValueAtDist_quadratic_P_at_end(10, 3, 5), 0.75);
  EXPECT_DOUBLE_EQ(_getValueAtDist_cubic_P_at_end(10, 2, 5), 0.25);
  EXPECT_DOUBLE_EQ(_getValueAtDist_cubic_P_at_start(10, 2, 0), 2);
  EXPECT_DOUBLE_EQ(_getValueAtDist_quadratic_P_at_mid_inverse(10, 8, 5), 8);
  EXPECT_DOUBLE_EQ(_getValueAtDist_quadratic_P_at_mid_inverse(10, 8, 0), 0);
  EXPECT_DOUBLE_EQ(_getValueAtDist_quadratic_P_at_mid_inverse(10, 8, 10), 0);
  EXPECT_DOUBLE_EQ(_getValueAtPos_uniform(2.5, AcGePoint3d(4, 5, 6)), 2.5);
  vlt::smartassert::testing::AssertRecorder asserts;
  // The results are dropped on purpose; what counts is that a value that is not finite is reported
  // once by each function.
  _getValueAtDist_linear(10, std::numeric_limits<double>::quiet_NaN(), 1, 2);
  _getValueAtDist_cubic_P_at_end(10, HUGE_VAL, 2);
  EXPECT_EQ(asserts.count("!isNaN(startV) && !isInfinite(startV)"), 1u);
  EXPECT_EQ(asserts.count("!isNaN(P) && !isInfinite(P)"), 1u);
}

TEST(LoadValues, VertexListsUniformityAndSegments) {
  const auto values = [](std::initializer_list<double> vs) {
    VertextListUtil::VertexList list;
    for (double v : vs) list.push_back(vertexAt({}, v));
    return list;
  };
  // A difference passes if it is small either absolutely or in relation to the values. 1e-10 on 5
  // passes although its ratio of 2e-11 is larger than the 1e-11 that fails at 1e6; 1e-9 against 0
  // fails both ways.
  EXPECT_TRUE(VertextListUtil::isUniform(values({5, 5 + 1e-10, 5})));
  EXPECT_TRUE(VertextListUtil::isUniform(values({1e6, 1e6 + 1e-6})));
  EXPECT_FALSE(VertextListUtil::isUniform(values({1e6, 1e6 + 1e-5})));
  EXPECT_FALSE(VertextListUtil::isUniform(values({0, 1e-9})));
  EXPECT_TRUE(VertextListUtil::isUniform(values({})));
  EXPECT_TRUE(VertextListUtil::isUniform(values({4})));

  VertextListUtil::VertexList list = values({1, 2, 3});
  VertextListUtil::negateValues(list);
  EXPECT_EQ(list[2].value, -3);
  // The old entry must vanish, as splitIntoSegments replaces the output rather than adding to it.
  // The list was negated before, so the closing segment runs from -3 back to -1.
  std::deque<VertextListUtil::VertexList> segments{values({9})};
  VertextListUtil::splitIntoSegments(list, true, segments);
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[2][0].value, -3);
  EXPECT_EQ(segments[2][1].value, -1);
  // Two vertices make one segment even when closed, with no way back along the same line. One
  // vertex makes none.
  VertextListUtil::splitIntoSegments(values({1, 2}), true, segments);
  EXPECT_EQ(segments.size(), 1u);
  VertextListUtil::splitIntoSegments(values({1}), false, segments);
  EXPECT_TRUE(segments.empty());
  VertextListUtil::setValue(7, list);
  EXPECT_EQ(list[1].value, 7);
}

TEST_F(LoadTest, DirectionsScalingAndArrowHeads) {
  // The document layer's system has no record: its gravity code is 0, +Z.
  EXPECT_EQ(getDirectionFor(system, 10, boost::none), AcGeVector3d::kZAxis);
  // 57, 9 and 40 name no direction and give the zero vector, so a caller must not normalise the
  // result unchecked.
  EXPECT_EQ(getDirectionFor(system, 57, boost::none), AcGeVector3d::kIdentity);
  EXPECT_EQ(getDirectionFor(system, 9, boost::none), AcGeVector3d::kIdentity);
  EXPECT_EQ(getDirectionFor(system, 44, boost::none), AcGeVector3d::kXAxis);
  EXPECT_EQ(getDirectionFor(system, 35, boost::none), AcGeVector3d::kYAxis);
  EXPECT_EQ(getDirectionFor(system, 40, boost::none), AcGeVector3d::kIdentity);
  EXPECT_EQ(getDirectionFor(system, 55, boost::none), -AcGeVector3d::kYAxis);
  AcGeMatrix3d rotated;
  rotated.setToRotation(M_PI / 2, AcGeVector3d::kXAxis);
  // The local axis is turned by the matrix and then negated. A quarter turn about X takes +Z to
  // -Y, so type 53 points to +Y; it takes +Y to +Z, so type 52 points to -Z.
  EXPECT_TRUE(getDirectionFor(system, 53, rotated).isEqualTo(-(rotated * AcGeVector3d::kZAxis)));
  EXPECT_TRUE(getDirectionFor(system, 52, rotated).isEqualTo(-(rotated * AcGeVector3d::kYAxis)));
  // Not local: the matrix is not used.
  EXPECT_EQ(getDirectionFor(system, 14, rotated), AcGeVector3d::kXAxis);

  EXPECT_DOUBLE_EQ(scaleLoadValueForDisplay(system, 51, 0.5), 20.0);
  // Type 10 is scaled by 0.2, while the local type 51 above is scaled by 40, as 0.5 becomes 20.
  EXPECT_DOUBLE_EQ(scaleLoadValueForDisplay(system, 10, 5.0), 1.0);
  // With switch 151 on, the scaling is no longer linear: -10 gives -ln 4 instead of 0.2 · -10 =
  // -2, and the sign is kept.
  system.visSettings().setSwitch(151, 1);
  EXPECT_DOUBLE_EQ(scaleLoadValueForDisplay(system, 10, -10.0), -1.3862943611198908);
  // The head is 0.3 of the length, 0.15 for 0.5, but no longer than 0.2: a length of -2 would give
  // 0.6. The sign of the length does not matter.
  EXPECT_DOUBLE_EQ(getArrowHeadLen(system, 0.5), 0.15);
  EXPECT_DOUBLE_EQ(getArrowHeadLen(system, -2), 0.2);
}

}  // namespace
}  // namespace vlt::elem::test
