// The quad element's display (outline, shaded box per eccentricity, local
// axes), explode in both modes and per drawing, and the edge grips and
// their moves.
#include "fixture.h"

#include "db/dbgrip.h"
#include "display/display.h"
#include "display/scene.h"
#include "db/dbsymtb.h"
#include "elements/springquadextensions.h"

#include <algorithm>
#include <limits>

namespace vlt::fe::test {
namespace {

using Q = VLT_CPLQuad;
using vlt::display::Kind;
using vlt::display::Primitive;

// Shade mode and explode mode are set through static or free functions and outlive a test, so
// `TearDown` puts them back. The squares stand on an analysis system that is made anew for each
// test.
class QuadDisplayTest : public FeTest {
 protected:
  void SetUp() override {
    FeTest::SetUp();
    store_ = addSystem();
    setSystemSwitch(0, 1);
    setSystemSwitch(26, 1);
  }
  void TearDown() override {
    // The mode can only be toggled here, so it is asked first. Toggling without asking would
    // switch shading on after each test that had left it off.
    if (vlt::getShadeMode() == 1) vlt::toggleShadeMode();
    Q::setExplodeMode(Q::kExplodeToLines);
  }
  // A unit square at z = 0 with the normal (0, 0, 1), in `into` (the
  // fixture's drawing unless given), on the store.
  AcDbObjectId addSquare(AcDbDatabase* into = nullptr, AcDbObjectId store = AcDbObjectId::kNull) {
    // The corners run anticlockwise seen from +z, in line with the normal. Edge i goes from corner
    // i to the next, and edge 3 back to corner 0; the tests count on that numbering.
    auto* q = new Q();
    const AcGePoint3d corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (Adesk::UInt16 i = 0; i < 4; ++i) q->setVertexAt(i, corners[i]);
    q->setNormal(AcGeVector3d(0, 0, 1));
    q->setLocalXAxis(AcGeVector3d(1, 0, 0));
    AcDbDatabase* target = into != nullptr ? into : db;
    // `store_` belongs to the fixture's drawing, so callers that pass another database also pass a
    // system made in it.
    q->setNodDatabaseId(store.isNull() ? store_ : store, L"DIZID");
    AcDbBlockTableRecord* space = nullptr;
    // The function returns a value, so it can't use the ASSERT macros, which need a void function.
    EXPECT_EQ(acdbOpenObject(space, target->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, q), Acad::eOk);
    q->close();
    space->close();
    return id;
  }
  // Each call has its own display, so primitives of earlier drawings don't add up. The display is
  // for the fixture's drawing; a quad in another one needs its own.
  std::vector<Primitive> drawn(AcDbObjectId id) {
    vlt::display::Display display(db);
    auto q = open<Q>(id);
    display.draw(q.object(), id);
    return display.scene().primitives();
  }
  AcDbObjectId store_;

  // Starts from the two extremes turned round, so the first point sets both bounds. `high` starts
  // at minus the largest double because `min()` is the smallest positive value. For no points the
  // result stays (max, -max).
  static std::pair<double, double> zSpan(const std::vector<Primitive>& primitives) {
    double low = std::numeric_limits<double>::max();
    double high = -low;
    for (const Primitive& p : primitives) {
      for (const AcGePoint3d& point : p.points) {
        low = std::min(low, point.z);
        high = std::max(high, point.z);
      }
    }
    return {low, high};
  }
  static long count(const std::vector<Primitive>& primitives, Kind kind) {
    return std::count_if(primitives.begin(), primitives.end(), [&](const Primitive& p) { return p.kind == kind; });
  }
};

TEST_F(QuadDisplayTest, DrawsItsOutlineInItsColour) {
  const AcDbObjectId id = addSquare();
  const auto outline = drawn(id);
  // The outline comes as one polyline of two points for each edge, not as one closed polyline.
  // That is why single edges can be left out below.
  ASSERT_EQ(outline.size(), 4u);
  for (const Primitive& p : outline) {
    EXPECT_EQ(p.kind, Kind::kPolyline);
    EXPECT_EQ(p.points.size(), 2u);
    EXPECT_EQ(p.traits.rgb, outline[0].traits.rgb);
    EXPECT_TRUE(p.traits.hasTrueColor);
  }
  EXPECT_EQ(outline[2].points[0], AcGePoint3d(1, 1, 0));
  // Corners 2 and 3 at one point (a triangle): its edge of no length is
  // not drawn; an edge on the line of one drawn before neither.
  {
    auto w = open<Q>(id, AcDb::kForWrite);
    w->setVertexAt(3, AcGePoint3d(1, 1, 0));
  }
  EXPECT_EQ(drawn(id).size(), 3u);
  {
    auto w = open<Q>(id, AcDb::kForWrite);
    // Edge 3 now runs from (0.5, 0) to (0, 0), inside edge 0 from (0, 0) to (1, 0). Edge 2 to
    // (0.5, 0) has a length and is still drawn, which leaves three.
    w->setVertexAt(3, AcGePoint3d(0.5, 0, 0));
  }
  EXPECT_EQ(drawn(id).size(), 3u) << "edge 3 on the line of edge 0";
  // Created only now, so that its calls hold nothing of the drawings above. With switch 26 at 0
  // neither drawing call may reach it.
  QuadExtension extension;
  setSystemSwitch(26, 0);
  EXPECT_TRUE(drawn(id).empty());
  EXPECT_TRUE(extension.calls.empty()) << "the world drawing answered it complete";
  setSystemSwitch(26, 1);
  drawn(id);
  EXPECT_EQ(extension.calls, (std::vector<std::string>{"worldDraw", "viewportDraw"}));
}

TEST_F(QuadDisplayTest, TheShadedBoxSpansTheThicknessByTheEccentricity) {
  const AcDbObjectId id = addSquare();
  vlt::toggleShadeMode();
  const struct {
    Q::Excentricity excentricity;
    // The span is 0.2 in each case and only its place changes: half on each side, all below or all
    // above the plane of the corners. The value 7 is none of the three named ones and must act
    // like centric.
    double low, high;
  } cases[] = {{Q::kCentric, -0.1, 0.1}, {Q::kBelow, -0.2, 0.0}, {Q::kAbove, 0.0, 0.2},
               {static_cast<Q::Excentricity>(7), -0.1, 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.excentricity));
    open<Q>(id, AcDb::kForWrite)->setExcentricity(c.excentricity);
    const auto box = drawn(id);
    EXPECT_EQ(count(box, Kind::kPolyline), 0);
    ASSERT_FALSE(box.empty());
    const auto [low, high] = zSpan(box);
    EXPECT_NEAR(low, c.low, 1e-9);
    EXPECT_NEAR(high, c.high, 1e-9);
    EXPECT_TRUE(std::all_of(box.begin(), box.end(), [](const Primitive& p) {
      return p.traits.fillType == kAcGiFillAlways;
    }));
    // Six faces: the first (the corners' first points), four sides, and the
    // sixth of the second points P5, P4, P7, P6.
    ASSERT_EQ(count(box, Kind::kPolygon), 6);
    EXPECT_EQ(box[0].points.size(), 4u);
    // The z is taken from the point itself, so this compares only x and y and holds for each
    // eccentricity.
    EXPECT_TRUE(box[0].points[2].isEqualTo(AcGePoint3d(1, 1, box[0].points[2].z)));
    ASSERT_EQ(box[5].points.size(), 4u);
    EXPECT_TRUE(box[5].points[0].isEqualTo(AcGePoint3d(1, 0, box[5].points[0].z)));
    EXPECT_TRUE(box[5].points[1].isEqualTo(AcGePoint3d(0, 0, box[5].points[1].z)));
    // The sign tells which way the box is built. For below, the first face is at 0 and the sixth
    // at -0.2; for above, at 0 and 0.2; for centric, at -0.1 and 0.1.
    EXPECT_NEAR(box[5].points[0].z - box[0].points[0].z, c.excentricity == Q::kBelow ? -0.2 : 0.2, 1e-9);
  }
  // Shading is still on here, so the four lines come from the orthotropic setting.
  open<Q>(id, AcDb::kForWrite)->setOrthotropicElement(true);
  EXPECT_EQ(count(drawn(id), Kind::kPolyline), 4) << "an orthotropic element shows its outline";
  // The shade mode is the quad's own drawing's: one in another drawing
  // keeps its outline.
  AcDbDatabase other;
  const AcDbObjectId elsewhere = addSquare(&other, addSystem(&other));
  // The display is made for the other drawing and declared after it, so it is destroyed first.
  vlt::display::Display display(&other);
  {
    auto q = open<Q>(elsewhere);
    display.draw(q.object(), elsewhere);
  }
  EXPECT_EQ(count(display.scene().primitives(), Kind::kPolyline), 4);
  EXPECT_EQ(count(display.scene().primitives(), Kind::kPolygon), 0);
}

TEST_F(QuadDisplayTest, LocalAxesAndTheirLabels) {
  const AcDbObjectId id = addSquare();
  // The count without axes is the baseline for the checks below.
  const std::size_t plain = drawn(id).size();
  setSystemSwitch(1, 1);
  setSystemSwitch(68, 1);
  const auto axes = drawn(id);
  EXPECT_GT(axes.size(), plain);
  EXPECT_GT(count(axes, Kind::kText), 0) << "the labels";
  // Switch 1 stays on, yet without switch 68 nothing is added to the outline.
  setSystemSwitch(68, 0);
  EXPECT_EQ(drawn(id).size(), plain);
  setSystemSwitch(5, 1);
  // Switch 68 is still 0: here switch 5 together with the element's own setting brings the axes,
  // and with them the same number of primitives.
  open<Q>(id, AcDb::kForWrite)->showCoordinateSystem(true);
  EXPECT_EQ(drawn(id).size(), axes.size()) << "the element's own switch";
}

TEST_F(QuadDisplayTest, ExplodesIntoTheBoxEdgesOrAFaceThroughTheNodes) {
  const AcDbObjectId id = addSquare();
  AcDbVoidPtrArray parts;
  EXPECT_EQ(open<Q>(id)->explode(parts), Acad::eInvalidInput);
  EXPECT_TRUE(parts.isEmpty());
  QuadExtension extension;
  ASSERT_EQ(open<Q>(id)->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 12);
  // The square is centric, so its box has the corners at z = -0.1 and, above them, at 0.1.
  const AcGePoint3d a[] = {{0, 0, -0.1}, {1, 0, -0.1}, {1, 1, -0.1}, {0, 1, -0.1}};
  const AcGePoint3d b[] = {{0, 0, 0.1}, {1, 0, 0.1}, {1, 1, 0.1}, {0, 1, 0.1}};
  // The twelve edges in the order and direction explode gives them. Direction counts, since start
  // and end are compared one by one: {b[1], a[1]} runs downwards.
  const std::pair<AcGePoint3d, AcGePoint3d> order[] = {
      {a[0], a[1]}, {a[1], a[2]}, {a[2], a[3]}, {a[3], a[0]}, {a[0], b[0]}, {b[0], b[1]},
      {b[1], a[1]}, {b[1], b[2]}, {a[2], b[2]}, {b[2], b[3]}, {a[3], b[3]}, {b[3], b[0]},
  };
  for (int i = 0; i < 12; ++i) {
    // The parts come as untyped pointers and belong to the caller, so each line is cast, checked
    // and then deleted.
    auto* line = AcDbLine::cast(static_cast<AcRxObject*>(parts[i]));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->startPoint().isEqualTo(order[i].first)) << i;
    EXPECT_TRUE(line->endPoint().isEqualTo(order[i].second)) << i;
    delete line;
  }
  // Forgets the pointers to the lines just deleted, so the next length counts only the new parts.
  parts.setLogicalLength(0);
  // The face mode of this drawing: through the node points, not the
  // vertices; another drawing stays in the lines mode.
  std::vector<AcDbObjectId> nodes;
  // The nodes lie far from the vertices, with x from 10 to 13 and y at 20, so the face's corners
  // tell which of the two was used.
  for (int i = 0; i < 4; ++i) nodes.push_back(addNode(AcGePoint3d(10 + i, 20, 0)));
  {
    auto w = open<Q>(id, AcDb::kForWrite);
    for (Adesk::Int16 i = 0; i < 4; ++i) w->setNodeIdAt(i, nodes[static_cast<std::size_t>(i)]);
  }
  Q::setExplodeMode(Q::kExplodeToFace);
  ASSERT_EQ(open<Q>(id)->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 1);
  auto* face = AcDbFace::cast(static_cast<AcRxObject*>(parts[0]));
  ASSERT_NE(face, nullptr);
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    AcGePoint3d corner;
    face->getVertexAt(i, corner);
    EXPECT_EQ(corner, AcGePoint3d(10 + i, 20, 0));
  }
  delete face;
  parts.setLogicalLength(0);
  AcDbDatabase other;
  const AcDbObjectId otherStore = addSystem(&other);
  const AcDbObjectId elsewhere = addSquare(&other, otherStore);
  ASSERT_EQ(open<Q>(elsewhere)->explode(parts), Acad::eOk);
  EXPECT_EQ(parts.length(), 12) << "the other drawing keeps mode 0";
  for (void* p : parts) delete static_cast<AcDbEntity*>(p);
  // Without an analysis system the lines mode fails.
  AcDbDatabase bare;
  // This quad gets no system and stays open from its creation, so explode is called on the pointer
  // itself.
  auto* q = new Q();
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, bare.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId lonely;
  ASSERT_EQ(space->appendAcDbEntity(lonely, q), Acad::eOk);
  space->close();
  asserts.clear();
  AcDbVoidPtrArray out;
  EXPECT_EQ(q->explode(out), Acad::eInvalidInput);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(asserts.count("system"), 1u);
  q->close();
}

TEST_F(QuadDisplayTest, EdgeGripsMoveTheirCorners) {
  const AcDbObjectId id = addSquare();
  // One write handle serves all queries and moves of the test. The grip data in `grips` comes from
  // a query on this same object.
  auto w = open<Q>(id, AcDb::kForWrite);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(w->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet);
  EXPECT_TRUE(grips.isEmpty());
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  EXPECT_EQ(w->getGripPoints(points, modes, geomIds), Acad::eNotImplementedYet);
  QuadExtension extension;
  ASSERT_EQ(w->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  // The grips of four lines in edge order.
  AcDbLine probe(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbGripDataPtrArray lineGrips;
  probe.getGripPoints(lineGrips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  // The number of grips on a line is taken from the host and not assumed. Grips of edge e start at
  // e * perEdge; with three to an edge, those of edge 2 would start at index 6.
  const int perEdge = lineGrips.length();
  ASSERT_GT(perEdge, 0);
  ASSERT_EQ(grips.length(), 4 * perEdge);
  EXPECT_TRUE(grips[2 * perEdge]->gripPoint().isEqualTo(AcGePoint3d(1, 1, 0))) << "edge 2 starts at vertex 2";
  EXPECT_NE(grips[0]->appData(), grips[2 * perEdge]->appData()) << "each grip is told apart";
  // A zero offset or no grip changes nothing.
  AcDbVoidPtrArray data;
  data.append(grips[2 * perEdge]->appData());
  // The static list may still hold elements from earlier moves, and the check below needs it
  // empty.
  VLT_CPLFEBase::clearMovedElements();
  EXPECT_EQ(w->moveGripPointsAt(data, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  AcDbVoidPtrArray none;
  EXPECT_EQ(w->moveGripPointsAt(none, AcGeVector3d(0, 1, 0), 0), Acad::eOk);
  EXPECT_TRUE(VLT_CPLFEBase::getMovedElementsCopy().empty());
  // The first grip of edge 2 moves vertex 2 as that line's start.
  EXPECT_EQ(w->moveGripPointsAt(data, AcGeVector3d(0, 1, 0), 0), Acad::eOk);
  // A host line with the ends of edge 2 gets the same offset on its first grip, and its ends are
  // the expected places of vertices 2 and 3.
  AcDbLine edge(AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0));
  AcDbGripDataPtrArray edgeGrips;
  edge.getGripPoints(edgeGrips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  AcDbVoidPtrArray first;
  first.append(edgeGrips[0]->appData());
  edge.moveGripPointsAt(first, AcGeVector3d(0, 1, 0), 0);
  AcGePoint3d v2, v3;
  w->getVertexAt(2, v2);
  w->getVertexAt(3, v3);
  EXPECT_EQ(v2, edge.startPoint());
  EXPECT_EQ(v3, edge.endPoint());
  // Makes sure there was a move at all: the comparison with the line would also hold if both had
  // stayed where they were.
  EXPECT_NE(v2, AcGePoint3d(1, 1, 0));
  EXPECT_EQ(VLT_CPLFEBase::getMovedElementsCopy(), std::list<AcDbObjectId>{id});
  // Data of no grip of the last query: reported, nothing moves.
  int foreign = 0;
  AcDbVoidPtrArray unknown;
  unknown.append(&foreign);
  asserts.clear();
  EXPECT_EQ(w->moveGripPointsAt(unknown, AcGeVector3d(0, 1, 0), 0), Acad::eNotImplementedYet);
  EXPECT_EQ(asserts.count("0"), 1u);
  // All three arrays hold plain pointers to grip data from their queries, which the test has to
  // delete.
  for (auto* list : {&grips, &lineGrips, &edgeGrips}) {
    for (AcDbGripData* g : *list) delete g;
  }
}

}  // namespace
}  // namespace vlt::fe::test
