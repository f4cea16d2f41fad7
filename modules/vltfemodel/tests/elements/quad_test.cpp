// The quad element: its accessors and positions, the local axes, the centre
// point, convexity, corner and edge queries, the thickness on an edge, and
// the operations handed to the editor application (with and without it).
#include "fixture.h"

#include "db/dbsymtb.h"
#include "elements/springquadextensions.h"
#include "vltbase/transactionmanager.h"

#include <cmath>
#include <numbers>

namespace vlt::fe::test {
namespace {

using Q = VLT_CPLQuad;

class QuadTest : public FeTest {};

// Sets the corners from 0 on in the order given. The corners beyond the end of a shorter list
// would keep their values, so the callers pass four points, repeating one for a triangle.
void setCorners(Q& q, std::initializer_list<AcGePoint3d> points) {
  Adesk::UInt16 i = 0;
  for (const AcGePoint3d& p : points) q.setVertexAt(i++, p);
}

// Four distinct node ids for a quad that is no triangle.
void bindDistinctNodes(Q& q, const std::vector<AcDbObjectId>& nodes) {
  for (Adesk::Int16 i = 0; i < 4; ++i) q.setNodeIdAt(i, nodes[static_cast<std::size_t>(i)]);
}

TEST_F(QuadTest, StartsWithTheDefaultsAndAnswersByPosition) {
  Q q;
  for (Adesk::Int16 i = 0; i <= 4; ++i) {
    EXPECT_EQ(q.getThicknessAt(i), 0.2) << i;
    EXPECT_EQ(q.getCrossOrthoAt(i), 0);
  }
  EXPECT_TRUE(q.getEqualThickness());
  EXPECT_EQ(q.getExcentricity(), Q::kCentric);
  EXPECT_EQ(q.getMaterialIndex(), 1);
  EXPECT_EQ(q.getReinforcementMaterialIndex(), 2);
  EXPECT_TRUE(q.isPlateElement());
  EXPECT_TRUE(q.isFrameElement());
  EXPECT_TRUE(q.isRotationalElement());
  EXPECT_FALSE(q.isOrthotropicElement());
  EXPECT_EQ(q.getNormal(), AcGeVector3d(0, 0, 0));
  EXPECT_EQ(q.getBedding(), 0.0);
  EXPECT_EQ(q.getTangentialBedding(), 0.0);
  // Position 4 is valid for thickness and cross values but not for nodes, which end at 3; the
  // checks below step just past both limits.
  q.setThicknessAt(4, 0.7);
  EXPECT_EQ(q.getThicknessAt(4), 0.7) << "the centre";
  // The counts below are exact, so reports from earlier calls have to be cleared first. Positions
  // 5 and -1 for the thickness and 5 for the cross value make the three "invalid index!" reports,
  // and node position 4 makes the one with the range test. The texts must match the asserted
  // expressions in the element's code.
  asserts.clear();
  EXPECT_EQ(q.getThicknessAt(5), 0.0);
  EXPECT_EQ(q.getThicknessAt(-1), 0.0);
  EXPECT_EQ(q.getCrossOrthoAt(5), 0);
  EXPECT_TRUE(q.getNodeIdAt(4).isNull());
  EXPECT_EQ(asserts.count("(1==0) && \"invalid index!\""), 3u);
  EXPECT_EQ(asserts.count("(position >= 0 && position <= 3)"), 1u);
  q.setPlateElement(false);
  EXPECT_FALSE(q.isPlateElement());
  {
    // The flag belongs to the transaction manager's class and not to this quad, so it outlives the
    // block unless it is reset with nullptr. Left set, it would make the second
    // setEqualThickness(false) below do nothing as well.
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
    q.setEqualThickness(false);
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  }
  EXPECT_TRUE(q.getEqualThickness()) << "nothing during undo";
  q.setEqualThickness(false);
  EXPECT_FALSE(q.getEqualThickness());
}

TEST_F(QuadTest, LocalAxesLieInTheElementPlane) {
  Q q;
  q.setNormal(AcGeVector3d(0, 0, 1));
  // The part along the normal is removed and the rest brought to length 1: (2, 0, 5) becomes (2,
  // 0, 0) and then (1, 0, 0). The y axis is the normal crossed with x, here (0, 1, 0).
  q.setLocalXAxis(AcGeVector3d(2, 0, 5));
  EXPECT_TRUE(q.getLocalXAxis().isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(q.getLocalYAxis().isEqualTo(AcGeVector3d(0, 1, 0)));
  // A positive angle turns counter-clockwise seen against the normal, so a quarter turn takes x
  // from (1, 0, 0) to (0, 1, 0).
  q.rotateAroundZ(std::numbers::pi / 2);
  EXPECT_TRUE(q.getLocalXAxis().isEqualTo(AcGeVector3d(0, 1, 0)));
  const AcGeVector3d v(1, 1, 0);
  q.setLocalYAxis(v);
  EXPECT_TRUE(q.getLocalYAxis().isEqualTo(v.normal()));
  // A zero normal is reported; the axis computed from it is stored.
  Q flat;
  asserts.clear();
  // The assertion only reports: the call goes on, and its status stays eOk even with a zero
  // normal. A caller cannot learn of the missing normal from the status.
  EXPECT_EQ(flat.setLocalXAxis(AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(asserts.count("normal.isZeroLength() == Adesk::kFalse"), 1u);
}

TEST_F(QuadTest, CentrePointOfSquaresTrianglesAndWarpedQuads) {
  const struct {
    const char* name;
    std::initializer_list<AcGePoint3d> corners;
    AcGePoint3d centre;
  } cases[] = {
      {"square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {1, 1, 0}},
      {"triangle", {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 3, 0}}, {1, 1, 0}},
      {"warped", {{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 0}}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Q q;
    setCorners(q, c.corners);
    // The triangle's repeated corner must count once: (0 + 3 + 0) / 3 gives 1 in x and in y, while
    // a mean over all four corners would give (0.75, 1.5, 0). The warped quad has corner 2 lifted
    // by 1 out of the plane of the others, and the answer for it is the origin.
    EXPECT_TRUE(q.getMiddlePoint().isEqualTo(c.centre));
  }
}

TEST_F(QuadTest, TrianglesByNodeIdsAndConvexity) {
  std::vector<AcDbObjectId> nodes;
  for (int i = 0; i < 4; ++i) nodes.push_back(addNode(AcGePoint3d(i, 0, 0)));
  Q q;
  bindDistinctNodes(q, nodes);
  // Corners 2 and 3 at one point but of different nodes: no triangle, but
  // three corner points.
  setCorners(q, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 3, 0}});
  EXPECT_FALSE(q.isTriangle());
  EXPECT_TRUE(q.isQuad());
  std::deque<AcGePoint3d> points;
  // Corner points are told apart by position and triangles by node id, so the two answers may
  // differ for the same quad. The edge from corner 2 to corner 3 has no length and is left out of
  // the edges too.
  EXPECT_EQ(q.getCornerPoints(points), 3);
  std::deque<std::pair<AcGePoint3d, AcGePoint3d>> edges;
  EXPECT_EQ(q.getEdges(edges), 3);
  const struct {
    const char* name;
    std::initializer_list<AcGePoint3d> corners;
    // In the arrow the outline turns left at corner 0 (cross product 4) and right at corner 1
    // (-4), hence not convex. The turned arrow starts at that inward corner, so the result must
    // not depend on corner 0 being an ordinary one.
    bool convex;
  } shapes[] = {
      {"square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true},
      {"arrow", {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {2, 3, 0}}, false},
      {"arrow turned", {{2, 1, 0}, {4, 0, 0}, {2, 3, 0}, {0, 0, 0}}, false},
      // Corner 0 on the line of corners 3 and 1: the next corner gives the reference.
      {"corner 0 straight", {{1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 0, 0}}, true},
  };
  for (const auto& s : shapes) {
    SCOPED_TRACE(s.name);
    setCorners(q, s.corners);
    EXPECT_EQ(q.isConvex(), s.convex);
    EXPECT_EQ(q.isConcave(), !s.convex);
  }
  q.setNodeIdAt(3, nodes[0]);
  EXPECT_TRUE(q.isTriangle()) << "corners 3 and 0 share a node";
  // These are the arrow's corners, not convex a moment ago. The shared node alone now makes the
  // quad a triangle, and the positions no longer decide.
  setCorners(q, {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {2, 3, 0}});
  EXPECT_TRUE(q.isConvex()) << "every triangle";
  // All four ids equal: reported, and valid all the same.
  Q same;
  asserts.clear();
  // A new quad has four null node ids, which count as equal to one another. The assertions report
  // this, but the answer stays true.
  EXPECT_TRUE(same.isGeometryValid());
  EXPECT_EQ(asserts.count("m_nodes[0].nodeId != m_nodes[1].nodeId"), 1u);
  EXPECT_EQ(asserts.count("m_nodes[1].nodeId != m_nodes[3].nodeId"), 1u);
}

TEST_F(QuadTest, CornersEdgesAndTheThicknessOnAnEdge) {
  Q q;
  setCorners(q, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  for (Adesk::Int16 i = 0; i < 4; ++i) q.setThicknessAt(i, std::vector<double>{0.2, 0.4, 0.6, 0.2}[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(q.isCornerPoint(AcGePoint3d(2, 2, 0)));
  EXPECT_FALSE(q.isCornerPoint(AcGePoint3d(1, 1, 0)));
  unsigned edge = 9;
  // Edge i runs from corner i to the next, so (2, 1, 0) lies on edge 1 between (2, 0, 0) and (2,
  // 2, 0). A corner belongs to two edges, and the lower index is given.
  EXPECT_TRUE(q.isOnEdge(AcGePoint3d(2, 1, 0), edge));
  EXPECT_EQ(edge, 1u);
  EXPECT_TRUE(q.isOnEdge(AcGePoint3d(2, 0, 0), edge));
  EXPECT_EQ(edge, 0u) << "the first edge that holds it";
  // On a miss the output argument keeps the caller's value, so it must not be read unless the call
  // returned true. The thickness query below follows the same rule.
  edge = 9;
  EXPECT_FALSE(q.isOnEdge(AcGePoint3d(1, 1, 0), edge));
  EXPECT_EQ(edge, 9u);
  EXPECT_FALSE(q.isOnEdge(AcGePoint3d(3, 0, 0))) << "bounded segments";
  double thickness = -1.0;
  EXPECT_TRUE(q.getThicknessAtPointOnEdge(AcGePoint3d(2, 1, 0), thickness));
  // The point is halfway along edge 1, whose ends are 0.4 and 0.6 thick, so linear interpolation
  // gives 0.5.
  EXPECT_NEAR(thickness, 0.5, 1e-12);
  thickness = -1.0;
  EXPECT_FALSE(q.getThicknessAtPointOnEdge(AcGePoint3d(1, 1, 0), thickness));
  EXPECT_EQ(thickness, -1.0);
  // The point put in beforehand must be gone afterwards: the call replaces the contents of the
  // container and does not append to them.
  std::deque<AcGePoint3d> points{AcGePoint3d(9, 9, 9)};
  EXPECT_EQ(q.getCornerPoints(points), 4);
  EXPECT_EQ(points.front(), AcGePoint3d(0, 0, 0));
  std::deque<std::pair<AcGePoint3d, AcGePoint3d>> edges;
  EXPECT_EQ(q.getEdges(edges), 4);
  // The last edge closes the outline, running from corner 3 back to corner 0.
  EXPECT_EQ(edges[3].second, AcGePoint3d(0, 0, 0));
}

TEST_F(QuadTest, EditingGoesToTheExtensionAndKeepsStillWithoutIt) {
  auto* quad = new Q();
  setCorners(*quad, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const AcDbObjectId id = add(quad);
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0));
  AcDbIntArray indices;
  indices.append(0);
  {
    auto q = open<Q>(id, AcDb::kForWrite);
    EXPECT_EQ(q->transformBy(move), Acad::eOk);
    EXPECT_EQ(q->moveGripPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eOk);
    EXPECT_EQ(q->fixOnMovedNode(AcDbObjectId::kNull, AcGePoint3d(9, 9, 9)), Acad::eOk);
    // Without an extension onMoved is the one call in this block that tells the caller so; the
    // other calls with a status answer eOk although nothing has been done.
    EXPECT_EQ(q->onMoved(), Acad::eNoProtocolExtension);
    EXPECT_EQ(q->audit(nullptr), Acad::eOk);
    q->infoEdit();
    q->replaceReferencesToNode(AcDbObjectId::kNull, AcDbObjectId::kNull);
    AcGePoint3d corner;
    q->getVertexAt(0, corner);
    EXPECT_EQ(corner, AcGePoint3d(0, 0, 0)) << "nothing moved";
  }
  QuadExtension extension;
  // An answer other than eOk shows that the extension's status is passed on to the caller, since
  // eOk is also what most of these calls return without an extension.
  extension.answer = Acad::eInvalidInput;
  {
    auto q = open<Q>(id, AcDb::kForWrite);
    EXPECT_EQ(q->transformBy(move), Acad::eInvalidInput);
    EXPECT_EQ(q->moveGripPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eInvalidInput);
    EXPECT_EQ(q->fixOnMovedNode(AcDbObjectId::kNull, AcGePoint3d(9, 9, 9)), Acad::eInvalidInput);
    EXPECT_EQ(q->onMoved(), Acad::eInvalidInput);
    EXPECT_EQ(q->audit(nullptr), Acad::eInvalidInput);
    q->infoEdit();
    q->replaceReferencesToNode(AcDbObjectId::kNull, AcDbObjectId::kNull);
  }
  // The copy and the erase come next, and the erase is expected to succeed, so the extension has
  // to stop answering with an error.
  extension.answer = Acad::eOk;
  copied(id);
  EXPECT_EQ(open<Q>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  // The whole list is compared, so an extra, missing or reordered call fails. infoEdit and
  // replaceReferencesToNode have no checked result, and this list is the only proof that they were
  // handed over.
  EXPECT_EQ(extension.calls,
            (std::vector<std::string>{"transformBy", "moveGripPointsAt", "fixOnMovedNode", "onMoved", "audit",
                                      "infoEdit", "onReplaceReferencesToNode", "deepClone", "erase"}));
  // A new object (appended, not closed yet) is not handed over for
  // transformation.
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* fresh = new Q();
  AcDbObjectId freshId;
  ASSERT_EQ(space->appendAcDbEntity(freshId, fresh), Acad::eOk);
  // Only the block table record is closed here. The appended quad stays open, which keeps it a new
  // object for the checks that follow; it is closed by hand at the end.
  space->close();
  ASSERT_TRUE(fresh->isNewObject());
  extension.calls.clear();
  EXPECT_EQ(fresh->transformBy(move), Acad::eOk);
  EXPECT_TRUE(extension.calls.empty());
  fresh->close();
}

TEST_F(QuadTest, WithoutTheExtensionCopyAndWblockAreTheHosts) {
  auto* quad = new Q();
  setCorners(*quad, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  // Differs from the constructed index 1, so a copy that is merely a new quad would be noticed.
  quad->setMaterialIndex(9);
  const AcDbObjectId id = add(quad);
  const AcDbObjectId copy = copied(id);
  ASSERT_FALSE(copy.isNull()) << "a copy keeps the quad";
  EXPECT_EQ(open<Q>(copy)->getMaterialIndex(), 9);
  AcGePoint3d corner;
  open<Q>(copy)->getVertexAt(2, corner);
  EXPECT_EQ(corner, AcGePoint3d(1, 1, 0));
  // A copy into a second database takes the wblock route, while the call above without a target
  // stays inside the drawing. The target must outlive the object opened from it in the last check.
  AcDbDatabase target;
  const AcDbObjectId written = copied(id, &target);
  ASSERT_FALSE(written.isNull()) << "a wblock keeps the quad";
  EXPECT_EQ(written.database(), &target);
  EXPECT_EQ(open<Q>(written)->getMaterialIndex(), 9);
}

}  // namespace
}  // namespace vlt::fe::test
