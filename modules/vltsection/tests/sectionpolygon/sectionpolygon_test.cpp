// The section polygon: its vertex names and list operations, every
// constructor (the arc-mark table and its tolerances among them), editing
// while the main frame allows it, erase and the post-clone notice.
#include <stdexcept>

#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbtext.h"
#include "fixture.h"
#include "areaeditor.h"
#include "sectioneditor.h"
#include "vltgeometry/geomcurve.h"
#include "vltsection/sectionpolygon.h"

namespace vlt::ck::test::sectionpolygon_test {
namespace {

using P = AcGePoint3d;
using Vertex = VLT_CKsectionPolygon::Vertex;
using VertexList = VLT_CKsectionPolygon::VertexList;

// Makes section polygons from points, bulges, arc marks and curve entities, edits their vertex
// lists and checks the segments and names that result. A polygon has two lists side by side, its
// segments and its named vertices, and several tests give them different lengths on purpose. Input
// comes from small builders and the geometry is compared by expectSegments. Polygons that are
// cloned, erased or transformed live in the fixture's database and are opened by id, while a
// registered editor counts the notices it gets.
VertexList namedVertices(std::initializer_list<const wchar_t*> names) {
  VertexList list;
  // Runs 1, 2, 3 along the names, so the third vertex has the value 3 and the text edge3. A copied
  // edge can thus be traced to the vertex it came from.
  double value = 1.0;
  for (const wchar_t* name : names) {
    Vertex v;
    v.externalName = name;
    v.edgeValue = value;
    v.edgeFlag = Adesk::kTrue;
    v.edgeText = "edge";
    v.edgeText += static_cast<char>('0' + static_cast<int>(value));
    value += 1.0;
    list.push_back(v);
  }
  return list;
}

AcGePoint2dArray points2d(std::initializer_list<AcGePoint2d> points) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : points) out.append(p);
  return out;
}

// What one segment is: a line from start to end, or an arc from start to
// end through `through`.
struct Expected {
  vlt::geom::CurveType type;
  P start, through, end;
};

// The count and the curve types are asserted first, since later lines index the segments and cast
// to an arc. An arc's given middle point must be as far from the centre as the radius, so it has
// to lie on the same circle as the two ends.
void expectSegments(const VLT_CKsectionPolygon& polygon, const std::vector<Expected>& expected) {
  ASSERT_EQ(polygon.getSegmentCount(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const vlt::geom::VLT_GeomCurve* s = polygon.getSegmentAt(static_cast<unsigned>(i));
    ASSERT_EQ(s->getCurveType(), expected[i].type);
    EXPECT_NEAR(s->startPoint().distanceTo(expected[i].start), 0.0, 1e-9);
    EXPECT_NEAR(s->endPoint().distanceTo(expected[i].end), 0.0, 1e-9);
    if (expected[i].type != vlt::geom::CT_ARC) continue;
    const auto* arc = AcDbArc::cast(s->getCurve());
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->center().distanceTo(expected[i].through), arc->radius(), 1e-9) << "through its middle point";
  }
}

// Looks the source id up in the map of a finished deep clone. An id that is absent or was not
// cloned gives the null id, so one call serves both outcomes.
AcDbObjectId cloneOf(AcDbIdMapping& map, const AcDbObjectId& id) {
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  return map.compute(pair) && pair.isCloned() ? pair.value() : AcDbObjectId::kNull;
}

class SectionPolygonTest : public SectionTest {
 protected:
  // Both registrations, the polygon class's and the application's, are static and would go on
  // pointing at the editor member after the fixture is gone.
  void TearDown() override {
    VLT_CKsectionPolygon::setProtExt(nullptr);
    VLT_CKDbxArxProtExt::setProtExt(nullptr);
  }
  FakeClassEditor<VLT_CKsectionPolygon_2ARX> editor;
};

// A name is the sub-element index followed by a number, each padded to at least two digits. The
// number starts at the vertex count, so index 1 without vertices gives 0100.
TEST_F(SectionPolygonTest, TheNextFreeNameStartsAtTheVertexCountAndSkipsTakenNames) {
  VLT_CKsectionPolygon polygon;
  polygon.setSubElemIndex(1);
  CString name;
  polygon.getNextFreeVertexName(name);
  EXPECT_EQ(name, CString(L"0100"));
  polygon.setVertices(namedVertices({L"0100", L"0102"}));
  polygon.getNextFreeVertexName(name);
  EXPECT_EQ(name, CString(L"0103")) << "the count is 2, 0102 is taken, 0101 is never offered";
  polygon.setSubElemIndex(12);
  // These 123 vertices have no names. Two digits are only a minimum, so 12 and 123 join to 12123.
  polygon.setVertices(VertexList(123));
  polygon.getNextFreeVertexName(name);
  EXPECT_EQ(name, CString(L"12123"));
}

TEST_F(SectionPolygonTest, LookupsFindTheFirstVertexOfANameExactly) {
  AcGePoint2dArray points = points2d({{0, 0}, {4, 0}, {4, 3}});
  // Three points make three segments. The five vertices set next leave those at 3 and 4 without
  // one.
  VLT_CKsectionPolygon polygon(points, 2);
  polygon.setVertices(namedVertices({L"A", L"B", L"A", L"C", L"D"}));
  EXPECT_EQ(polygon.getVertexIndexByExternalName(L"A"), 0);
  EXPECT_EQ(polygon.getVertexIndexByExternalName(L"a"), -1);
  EXPECT_TRUE(polygon.isNameUsedAsExternalName(L"C"));
  EXPECT_FALSE(polygon.isNameUsedAsExternalName(L"c"));
  EXPECT_EQ(polygon.getExternalNameOfVertexI(3), CString(L"C"));

  P point(9, 9, 9);
  EXPECT_TRUE(polygon.getVertexPositionByExternalName(L"B", point));
  EXPECT_EQ(point, P(4, 0, 0));
  asserts.clear();
  // A point off the polygon, so that the check can see a failed lookup leaving it alone.
  point = P(9, 9, 9);
  EXPECT_FALSE(polygon.getVertexPositionByExternalName(L"D", point)) << "vertex 4 has no segment";
  EXPECT_EQ(point, P(9, 9, 9));
  // D is found in the list, so what is reported is the lack of its segment.
  EXPECT_EQ(asserts.count("pSegment"), 1u);
  EXPECT_FALSE(polygon.getVertexPositionByExternalName(L"E", point));

  // An index outside the list is reported and changes nothing.
  asserts.clear();
  EXPECT_EQ(polygon.getExternalNameOfVertexI(5), CString());
  EXPECT_EQ(polygon.getExternalNameOfVertexI(-1), CString());
  polygon.setExternalNameOfVertexI(5, L"X");
  EXPECT_EQ(asserts.count("indexVertex >= 0 && indexVertex < (int)m_vertices.size()"), 3u);
  EXPECT_FALSE(polygon.isNameUsedAsExternalName(L"X"));
  polygon.setExternalNameOfVertexI(4, L"X");
  EXPECT_EQ(polygon.getExternalNameOfVertexI(4), CString(L"X"));
}

// Insertion takes positions from 1 to the size, because the new vertex copies the edge fields of
// the one before it and at 0 there is none. Erasure at the size throws, as no vertex stands there.
// A refused insertion leaves the list as it was.
TEST_F(SectionPolygonTest, InsertionSplitsTheEdgeBeforeItAndErasureOutsideTheListFails) {
  VLT_CKsectionPolygon polygon;
  polygon.setSubElemIndex(1);
  polygon.setVertices(namedVertices({L"A", L"B", L"C"}));
  EXPECT_THROW(polygon.insertVertexAtPos(0), std::out_of_range);
  EXPECT_THROW(polygon.insertVertexAtPos(4), std::out_of_range);
  ASSERT_EQ(polygon.getVertices().size(), 3u);

  polygon.insertVertexAtPos(1);  // after A, copying A's edge
  polygon.insertVertexAtPos(4);  // appended, copying C's edge
  const VertexList& v = polygon.getVertices();
  ASSERT_EQ(v.size(), 5u);
  // The number comes from the count at the moment of insertion: three vertices give 0103, four
  // give 0104. The list is now A, 0103, B, C, 0104.
  EXPECT_EQ(v[1].externalName, CString(L"0103"));
  EXPECT_EQ(v[1].edgeValue, 1.0);
  EXPECT_EQ(v[1].edgeFlag, Adesk::kTrue);
  EXPECT_EQ(v[1].edgeText, "edge1");
  EXPECT_EQ(v[2].externalName, CString(L"B"));
  EXPECT_EQ(v[4].externalName, CString(L"0104"));
  EXPECT_EQ(v[4].edgeText, "edge3");

  EXPECT_THROW(polygon.eraseVertexAtPos(5), std::out_of_range);
  EXPECT_EQ(polygon.eraseVertexAtPos(1), CString(L"0103"));
  polygon.addExternalNameOfVertexI(L"Z");
  EXPECT_EQ(polygon.getVertices().back().edgeText, "") << "a new vertex has default edge fields";
  polygon.reverseVertexList();
  EXPECT_EQ(polygon.getExternalNameOfVertexI(0), CString(L"Z"));
  EXPECT_EQ(polygon.getExternalNameOfVertexI(4), CString(L"A"));
}

// The last point is joined back to the first, so four points give four lines, and index 3 gives
// the names 0300 to 0303.
TEST_F(SectionPolygonTest, PointsGiveAClosedPolygonOfLinesWithInternalNames) {
  AcGePoint2dArray points = points2d({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  const VLT_CKsectionPolygon polygon(points, 3);
  using vlt::geom::CT_LINE;
  expectSegments(polygon, {{CT_LINE, P(0, 0, 0), {}, P(4, 0, 0)},
                           {CT_LINE, P(4, 0, 0), {}, P(4, 3, 0)},
                           {CT_LINE, P(4, 3, 0), {}, P(0, 3, 0)},
                           {CT_LINE, P(0, 3, 0), {}, P(0, 0, 0)}});
  ASSERT_EQ(polygon.getVertices().size(), 4u);
  EXPECT_EQ(polygon.getExternalNameOfVertexI(0), CString(L"0300"));
  EXPECT_EQ(polygon.getExternalNameOfVertexI(3), CString(L"0303"));
  EXPECT_EQ(polygon.getSubElemIndex(), 3);
  EXPECT_EQ(polygon.getConstructionStageBirth(), 0);
}

TEST_F(SectionPolygonTest, BulgesMakeArcsOfTheirEdgesAndAMissingBulgeIsReported) {
  AcGePoint2dArray points = points2d({{0, 0}, {4, 0}, {4, 4}});
  // The bulge is the z of each point; its x and y, here 7 and 7, do not shape the edge. A bulge of
  // 1 is a half circle: the chord of 4 gives radius 2 about (2,0), and a positive bulge runs
  // counterclockwise, so the arc passes through (2,-2).
  AcGePoint3dArray bulges;
  bulges.append(P(7, 7, 1.0));  // a half circle below the first edge
  bulges.append(P(0, 0, 0.000001));
  const VertexList vertices = namedVertices({L"A", L"B", L"C"});
  asserts.clear();
  const VLT_CKsectionPolygon polygon(points, vertices, bulges, 2, 5, 7);
  // Three edges but two bulges: the third edge is reported once and becomes a line.
  EXPECT_EQ(asserts.count("i < bulges.length()"), 1u);
  using vlt::geom::CT_ARC;
  using vlt::geom::CT_LINE;
  expectSegments(polygon, {{CT_ARC, P(0, 0, 0), P(2, -2, 0), P(4, 0, 0)},
                           {CT_LINE, P(4, 0, 0), {}, P(4, 4, 0)},
                           {CT_LINE, P(4, 4, 0), {}, P(0, 0, 0)}});
  EXPECT_EQ(polygon.getVertices().size(), 3u);
  EXPECT_EQ(polygon.getVertices()[2].edgeText, "edge3");
  EXPECT_EQ(polygon.getConstructionStageBirth(), 2);
  EXPECT_EQ(polygon.getConstructionStageDeath(), 5);
  EXPECT_EQ(polygon.getSubElemIndex(), 7);
}

// A mark of 0 makes a point a corner, and neighbouring points with the same mark lie on one arc
// between the corners around them. The arc is laid through the run's middle point; with an even
// number of inner points that is the later of the two in the middle, so of two inner points the
// second. The last edge closes back to point 0.
TEST_F(SectionPolygonTest, ArcMarksGiveTheArcsOfTheTable) {
  const AcGePoint2d p[] = {{0, 0}, {2, -1}, {4, -0.5}, {5, 2}, {3, 4}, {0, 3}};
  const auto at = [&](int i) { return P(p[i].x, p[i].y, 0); };
  using vlt::geom::CT_ARC;
  using vlt::geom::CT_LINE;
  struct Case {
    std::vector<double> marks;
    std::vector<Expected> segments;
  };
  // In the row 0, 3, 4, 0 the run of mark 3 is point 1 alone, so the arc goes from point 0 through
  // it to point 3, and point 2 is passed over. The tolerance rows bracket the limit: 2 and 2 +
  // 1e-10 are one run, 1 and 1 + 1e-9 are two. 1e12 and 1e12 + 1 differ by 1e-12 of their size and
  // are one.
  const Case cases[] = {
      {{0, 5, 5, 0}, {{CT_ARC, at(0), at(2), at(3)}, {CT_LINE, at(3), {}, at(0)}}},
      // With four inner points the middle point is the third.
      {{0, 1, 1, 1, 1, 0}, {{CT_ARC, at(0), at(3), at(5)}, {CT_LINE, at(5), {}, at(0)}}},
      {{0, 0, 7, 7}, {{CT_LINE, at(0), {}, at(1)}, {CT_ARC, at(1), at(3), at(0)}}},
      // The run of mark 4 is no arc of its own.
      {{0, 3, 4, 0}, {{CT_ARC, at(0), at(1), at(3)}, {CT_LINE, at(3), {}, at(0)}}},
      {{0, 0, 0}, {{CT_LINE, at(0), {}, at(1)}, {CT_LINE, at(1), {}, at(2)}, {CT_LINE, at(2), {}, at(0)}}},
      // Relatively close marks are one arc; absolutely close ones too.
      {{0, 1e12, 1e12 + 1, 0}, {{CT_ARC, at(0), at(2), at(3)}, {CT_LINE, at(3), {}, at(0)}}},
      {{0, 2, 2 + 1e-10, 0}, {{CT_ARC, at(0), at(2), at(3)}, {CT_LINE, at(3), {}, at(0)}}},
      {{0, 1, 1 + 1e-9, 0}, {{CT_ARC, at(0), at(1), at(3)}, {CT_LINE, at(3), {}, at(0)}}},
      // A first point with a mark is a corner.
      {{9, 9, 9, 0}, {{CT_ARC, at(0), at(2), at(3)}, {CT_LINE, at(3), {}, at(0)}}},
      // A mark of at most the tolerance is a corner.
      {{0, 1e-10, 0}, {{CT_LINE, at(0), {}, at(1)}, {CT_LINE, at(1), {}, at(2)}, {CT_LINE, at(2), {}, at(0)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.marks));
    AcGePoint2dArray points;
    for (std::size_t i = 0; i < c.marks.size(); ++i) points.append(p[i]);
    std::vector<double> marks = c.marks;
    // One vertex against two or three segments shows that the constructor neither fills up nor
    // cuts the list.
    const VertexList vertices = namedVertices({L"A"});
    const VLT_CKsectionPolygon polygon(points, vertices, marks, 1, 2, 3);
    expectSegments(polygon, c.segments);
    EXPECT_EQ(polygon.getVertices().size(), 1u) << "the vertex list is the given one";
  }
}

TEST_F(SectionPolygonTest, NoPointOrOnePointGiveOneLineOfLengthZero) {
  std::vector<double> marks;
  AcGePoint2dArray none;
  // Even without points there is one segment, a line from the origin to itself, and the vertex
  // list stays empty.
  const VLT_CKsectionPolygon empty(none, {}, marks, 0, 0, 0);
  expectSegments(empty, {{vlt::geom::CT_LINE, P(0, 0, 0), {}, P(0, 0, 0)}});
  AcGePoint2dArray one = points2d({{2, 3}});
  marks = {0};
  const VLT_CKsectionPolygon single(one, {}, marks, 0, 0, 0);
  expectSegments(single, {{vlt::geom::CT_LINE, P(2, 3, 0), {}, P(2, 3, 0)}});
  // Marks missing at the end are corners, reported.
  AcGePoint2dArray three = points2d({{0, 0}, {4, 0}, {4, 3}});
  asserts.clear();
  // marks still holds the single 0 from above, so two of the three points have no mark of their
  // own.
  const VLT_CKsectionPolygon shortMarks(three, {}, marks, 0, 0, 0);
  EXPECT_EQ(shortMarks.getSegmentCount(), 3u);
  EXPECT_FALSE(asserts.empty());
}

TEST_F(SectionPolygonTest, InitReplacesTheVerticesAndSetsTheIndexAndTheStages) {
  VLT_CKsectionPolygon polygon;
  polygon.setVertices(namedVertices({L"A", L"B", L"C"}));
  std::vector<double> marks{0, 0, 0};
  AcGePoint2dArray points = points2d({{10, 0}, {14, 0}, {14, 3}});
  // Two new vertices against three old ones show in the size that the list is replaced. The
  // numbers 4, 6 and 8 are birth, death and index, in that order.
  polygon.init(points, namedVertices({L"X", L"Y"}), marks, 4, 6, 8);
  EXPECT_EQ(polygon.getSegmentCount(), 3u);
  ASSERT_EQ(polygon.getVertices().size(), 2u);
  EXPECT_EQ(polygon.getExternalNameOfVertexI(1), CString(L"Y"));
  EXPECT_EQ(polygon.getSubElemIndex(), 8);
  EXPECT_EQ(polygon.getConstructionStageBirth(), 4);
  EXPECT_EQ(polygon.getConstructionStageDeath(), 6);
}

TEST_F(SectionPolygonTest, ACurveEntityGivesItsCurvesAndAnotherObjectNone) {
  auto* outline = new AcDbPolyline();
  outline->addVertexAt(0, AcGePoint2d(0, 0));
  outline->addVertexAt(1, AcGePoint2d(4, 0), 0.5);
  outline->addVertexAt(2, AcGePoint2d(4, 3));
  outline->setClosed(Adesk::kTrue);
  AcDbObjectId curve = add(outline);
  // The bulge belongs to the vertex its edge starts from, so the second segment is the arc.
  // Closing the outline adds the third.
  const VLT_CKsectionPolygon polygon(curve, 5);
  ASSERT_EQ(polygon.getSegmentCount(), 3u);
  EXPECT_EQ(polygon.getSegmentAt(1)->getCurveType(), vlt::geom::CT_ARC);
  ASSERT_EQ(polygon.getVertices().size(), 3u);
  EXPECT_EQ(polygon.getExternalNameOfVertexI(2), CString(L"0502"));

  // A text is no curve, so the polygon stays without segments and gets no names either.
  AcDbObjectId text = add(new AcDbText(P::kOrigin, L"T", AcDbObjectId::kNull, 1.0));
  const VLT_CKsectionPolygon fromText(text, 5);
  EXPECT_EQ(fromText.getSegmentCount(), 0u);
  EXPECT_TRUE(fromText.getVertices().empty());
  AcDbObjectId none;
  asserts.clear();
  const VLT_CKsectionPolygon fromNothing(none, 5);
  EXPECT_EQ(fromNothing.getSegmentCount(), 0u);
  EXPECT_FALSE(asserts.empty()) << "the failing open is reported";
}

// Grips depend on an editable current main frame, reached through the registered editor. Until
// there is one, the call answers eNotApplicable and adds nothing to the array.
TEST_F(SectionPolygonTest, GripsAndTheirMovesOnlyWhileTheMainFrameMayBeEdited) {
  AcGePoint2dArray points = points2d({{0, 0}, {4, 0}, {4, 3}});
  const AcDbObjectId id = add(new VLT_CKsectionPolygon(points, 1));
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(open<VLT_CKsectionPolygon>(id)->getGripPoints(grips, 1.0, 1, AcGeVector3d::kZAxis, 0),
            Acad::eNotApplicable);
  EXPECT_EQ(grips.length(), 0);

  auto* frame = new VLT_CKmainFrame();
  frame->overrideEditable(true);
  editor.current = add(frame);
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  EXPECT_EQ(open<VLT_CKsectionPolygon>(id)->getGripPoints(grips, 1.0, 1, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_GT(grips.length(), 0);
  // The array holds plain pointers and does not delete them, so the test frees the grip data
  // itself.
  for (AcDbGripData* g : grips) delete g;
}

TEST_F(SectionPolygonTest, TransformingMovesTheSegmentsAndKeepsTheVertices) {
  AcGePoint2dArray points = points2d({{0, 0}, {4, 0}, {4, 3}});
  const AcDbObjectId id = add(new VLT_CKsectionPolygon(points, 1));
  {
    auto p = open<VLT_CKsectionPolygon>(id, AcDb::kForWrite);
    EXPECT_EQ(p->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 0))), Acad::eOk);
  }
  auto p = open<VLT_CKsectionPolygon>(id);
  EXPECT_EQ(p->getSegmentAt(0)->startPoint(), P(1, 2, 0));
  EXPECT_EQ(p->getVertices().size(), 3u);
  EXPECT_TRUE(p->isReversible());
  EXPECT_FALSE(p->canBeSplit());
  EXPECT_TRUE(p->canBeModified());
}

// An erase within undo must not reach the editor, while the same call outside it counts once. Each
// case has its own polygon, since the first is already erased.
TEST_F(SectionPolygonTest, ErasingTellsTheEditorOutsideUndoAndCloningTellsItAfterwards) {
  AcGePoint2dArray points = points2d({{0, 0}, {4, 0}, {4, 3}});
  VLT_CKsectionPolygon::setProtExt(&editor);
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  const AcDbObjectId undone = add(new VLT_CKsectionPolygon(points, 1));
  {
    UndoScope undo;
    EXPECT_EQ(open<VLT_CKsectionPolygon>(undone, AcDb::kForWrite)->erase(), Acad::eOk);
  }
  EXPECT_EQ(editor.erased, 0);
  const AcDbObjectId id = add(new VLT_CKsectionPolygon(points, 1));
  EXPECT_EQ(open<VLT_CKsectionPolygon>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(editor.erased, 1);

  VLT_CKsectionPolygon polygon;
  polygon.onPostClone();
  EXPECT_EQ(editor.postClones, 1);
}

TEST_F(SectionPolygonTest, TheMaterialIsSetDuringUndoWithoutAWriteCheck) {
  AcGePoint2dArray points = points2d({{0, 0}, {4, 0}, {4, 3}});
  const AcDbObjectId id = add(new VLT_CKsectionPolygon(points, 1));
  {
    UndoScope undo;
    // This works on a polygon opened for reading because the undo scope is still alive: within it
    // the setter makes no write check.
    open<VLT_CKsectionPolygon>(id)->setSectionMaterial(4);  // open for read
  }
  EXPECT_EQ(open<VLT_CKsectionPolygon>(id)->getSectionMaterial(), 4u);
  open<VLT_CKsectionPolygon>(id, AcDb::kForWrite)->setElemType(L"Aussparung");
  EXPECT_EQ(open<VLT_CKsectionPolygon>(id)->getElemType(), CString(L"Aussparung"));
}

// A polygon is cloned only while the areas' editor application is there. The first attempt leaves
// no clone in its map; the second, inside AreaEditorScope, does.
TEST_F(SectionPolygonTest, ClonesFollowTheStructuralAreaAndKeepTheVertices) {
  AcGePoint2dArray points = points2d({{0, 0}, {4, 0}, {4, 3}});
  const AcDbObjectId id = add(new VLT_CKsectionPolygon(points, 1));
  open<VLT_CKsectionPolygon>(id, AcDb::kForWrite)->setVertices(namedVertices({L"A", L"B", L"C"}));
  AcDbObjectIdArray ids;
  ids.append(id);
  {
    AcDbIdMapping map;
    db->deepCloneObjects(ids, db->modelSpaceId(), map);
    EXPECT_TRUE(cloneOf(map, id).isNull()) << "not without the areas' editor application";
  }
  // A new map, free of the first attempt's entries. It stands outside the block because the copy's
  // id is read from it afterwards.
  AcDbIdMapping map;
  {
    AreaEditorScope areas;
    EXPECT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  }
  const AcDbObjectId copy = cloneOf(map, id);
  ASSERT_FALSE(copy.isNull());
  auto clone = open<VLT_CKsectionPolygon>(copy);
  EXPECT_EQ(clone->getSegmentCount(), 3u);
  ASSERT_EQ(clone->getVertices().size(), 3u);
  EXPECT_EQ(clone->getVertices()[2].edgeText, "edge3");
}

}  // namespace
}  // namespace vlt::ck::test::sectionpolygon_test
