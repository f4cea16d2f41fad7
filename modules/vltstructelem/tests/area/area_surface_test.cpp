// The structural area's surface: each kind from its setter (a loop on a
// NURBS surface, the grid of a polygon mesh simple or smoothed, in or out
// of a drawing, refused when its vertices do not fill the grid, the
// external surface), the NURBS surface read back, the surface type copied
// with geometry, and transformations with and without the editor
// application (axes, border, mesh points, NURBS surface, the plug-ins'
// adjusted matrix, the moved elements); curved areas' records cut short.
#include "arearecord.h"
#include "areas.h"
#include "fixture.h"

#include "db/dbents.h"
#include "db/dbmesh.h"
#include "ge/nurbsurface.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/movedelements.h"
#include "vltstructelem/bearea.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace vlt::be::test {
namespace {

using AreaSurfaceTest = StructElemTest;

// An m x n mesh of simple vertices, 2 apart in x by column and 3 in y by
// row, lifted by 0.1 r c.
std::unique_ptr<AcDbPolygonMesh> simpleMesh(unsigned m, unsigned n) {
  // The caller owns the mesh. Vertices go in row by row, so vertex (r, c) has index r * n + c: in
  // a 3 x 4 mesh, index 5 is row 1, column 1, at (2, 3, 0.1). The sizes are set apart from the
  // vertices, which lets a test change one of them afterwards and get a mesh whose count no longer
  // fits.
  auto mesh = std::make_unique<AcDbPolygonMesh>();
  mesh->setMSize(static_cast<Adesk::Int16>(m));
  mesh->setNSize(static_cast<Adesk::Int16>(n));
  for (unsigned r = 0; r < m; ++r)
    for (unsigned c = 0; c < n; ++c)
      mesh->appendVertex(new AcDbPolygonMeshVertex(AcGePoint3d(2.0 * c, 3.0 * r, 0.1 * r * c)));
  return mesh;
}

// Walks the vertices in their stored order and keeps those of one type, so the result can be
// compared index by index with an area's grid. The iterator is handed over to the caller, hence
// the unique_ptr.
std::vector<AcGePoint3d> positions(const AcDbPolygonMesh& mesh, AcDb::Vertex3dType type) {
  std::vector<AcGePoint3d> out;
  std::unique_ptr<AcDbObjectIterator> it(mesh.vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    const auto* v = AcDbPolygonMeshVertex::cast(it->entity());
    if (v != nullptr && v->vertexType() == type) out.push_back(v->position());
  }
  return out;
}

// The start points of the segments.
std::vector<AcGePoint3d> border(const VLT_BEArea& area) {
  // On a closed loop each segment ends where the next one starts, so the start points alone fix
  // the corners. What lies between them, such as the bulge of a spline, is not compared.
  std::vector<AcGePoint3d> out;
  for (unsigned i = 0; i < area.getSegmentCount(); ++i) out.push_back(area.getSegmentAt(i)->startPoint());
  return out;
}

// Replaces the matrix of every transformation and notes what it is told
// after it.
class AdjustingPlugin final : public vlt::elem::ElementBase::IPlugin {
 public:
  // The id is returned by reference, so the string has to outlive the call; the function-local
  // static does that.
  const std::string& pluginId() const override {
    static const std::string id = "test.adjusting";
    return id;
  }
  // A default AcGeMatrix3d is the identity: a test that leaves this unset turns every
  // transformation into one that moves nothing.
  AcGeMatrix3d replacement;
  AcGeMatrix3d posted;
  int pre = 0;

 protected:
  // The matrix comes in by reference, and what is written here is what the area goes on to apply.
  // The count tells a refused transformation, which never gets this far, from one that was carried
  // out.
  void onPreTransform(AcGeMatrix3d& xform) override {
    ++pre;
    xform = replacement;
  }
  void onPostTransform(const AcGeMatrix3d& xform) override { posted = xform; }
};

TEST_F(AreaSurfaceTest, ALoopOnANurbsSurfaceKeepsACopyAndLeavesTheGridAndBorder) {
  std::unique_ptr<VLT_BEArea> area(meshArea(3, 3));
  const std::vector<AcGePoint3d> before = border(*area);
  AcGeNurbSurface surface = flatSurface();
  EXPECT_TRUE(area->setGeometry(surface));
  // Moving the source after the hand-over tells a copy from a reference: an area that still looked
  // at this surface would answer z = 5 below instead of 0.
  surface.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)));
  EXPECT_EQ(area->getSurfaceType(), VLT_BEArea::ST_LOOP_ON_NURB_SURFACE);
  EXPECT_TRUE(area->getNurbSurface().evalPoint(AcGePoint2d(1, 1)).isEqualTo(AcGePoint3d(10, 10, 0)))
      << "the area holds its own copy";
  // The 3 x 3 grid of the former mesh stays, with its nine points, although the type now says
  // NURBS. Code that reads the grid therefore has to look at the surface type first.
  EXPECT_EQ(area->getSurfaceMeshM(), 3u);
  EXPECT_EQ(area->getSurfaceMeshPoints().length(), 9);
  EXPECT_EQ(border(*area), before);
}

TEST_F(AreaSurfaceTest, AMeshGivesItsSimpleVerticesAsTheGridAndTheBorder) {
  std::unique_ptr<VLT_BEArea> area(squareArea());
  // The area starts with a NURBS surface so that the mesh has something to remove; on a plain
  // square the hasNurbSurface check below would pass without any clearing.
  area->setGeometry(flatSurface());
  std::unique_ptr<AcDbPolygonMesh> mesh = simpleMesh(3, 4);
  EXPECT_TRUE(area->setGeometry(*mesh));
  EXPECT_EQ(area->getSurfaceType(), VLT_BEArea::ST_POLYMESH);
  EXPECT_FALSE(area->hasNurbSurface()) << "the earlier surface goes";
  EXPECT_EQ(area->getPolyMeshType(), 0u);
  EXPECT_EQ(area->getSurfaceMeshM(), 3u);
  EXPECT_EQ(area->getSurfaceMeshN(), 4u);
  const std::vector<AcGePoint3d> want = positions(*mesh, AcDb::k3dSimpleVertex);
  ASSERT_EQ(area->getSurfaceMeshPoints().length(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(area->getSurfaceMeshPoints()[i], want[i]) << "vertex order, " << i;
  ASSERT_EQ(area->getSegmentCount(), 4u);
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(area->getSegmentTypeAt(i), vlt::geom::CT_SPLINE);
  EXPECT_TRUE(area->isClosed());

  // A second mesh replaces the first.
  EXPECT_TRUE(area->setGeometry(*simpleMesh(2, 2)));
  EXPECT_EQ(area->getSurfaceMeshPoints().length(), 4);
  EXPECT_EQ(area->getSurfaceMeshN(), 2u);
}

TEST_F(AreaSurfaceTest, ASmoothedMeshTakesItsSurfaceDensitiesAndOnlySimpleVertices) {
  std::unique_ptr<AcDbPolygonMesh> mesh = simpleMesh(2, 3);
  ASSERT_EQ(mesh->surfaceFit(AcDb::kQuadSurfaceMesh, 4, 5), Acad::eOk);
  // The densities are read back from the mesh and used for all expected counts, so the test does
  // not depend on the fit taking over 4 and 5 unchanged.
  const Adesk::Int16 m = mesh->mSurfaceDensity(), n = mesh->nSurfaceDensity();
  const std::vector<AcGePoint3d> fit = positions(*mesh, AcDb::k3dFitVertex);
  ASSERT_EQ(fit.size(), static_cast<std::size_t>(m * n));

  // Fitted, it holds control and fit vertices, no simple ones: refused.
  std::unique_ptr<VLT_BEArea> area(squareArea());
  // None of the vertices counts as simple here, so there are no points for the grid. The refusal
  // must come before the type is touched, which the planar type below shows.
  EXPECT_FALSE(area->setGeometry(*mesh));
  EXPECT_EQ(area->getSurfaceType(), VLT_BEArea::ST_PLANAR);

  // With its fit vertices taken as simple ones the control vertices are
  // skipped and the densities give the grid.
  std::unique_ptr<AcDbObjectIterator> it(mesh->vertexIterator());
  // Only the fit vertices are retyped. The control vertices keep their type and must not slip into
  // the grid, where they would push the count above m * n.
  for (it->start(); !it->done(); it->step()) {
    auto* v = AcDbPolygonMeshVertex::cast(it->entity());
    if (v->vertexType() == AcDb::k3dFitVertex) v->setVertexType(AcDb::k3dSimpleVertex);
  }
  EXPECT_TRUE(area->setGeometry(*mesh));
  // The mesh is still marked as smoothed, so its size comes from the surface densities. Its own M
  // and N of 2 and 3 describe the control vertices and would give 6 points instead of m * n.
  EXPECT_EQ(area->getPolyMeshType(), static_cast<Adesk::UInt32>(AcDb::kQuadSurfaceMesh));
  EXPECT_EQ(area->getSurfaceMeshM(), static_cast<Adesk::UInt32>(m));
  EXPECT_EQ(area->getSurfaceMeshN(), static_cast<Adesk::UInt32>(n));
  ASSERT_EQ(area->getSurfaceMeshPoints().length(), m * n);
  EXPECT_EQ(area->getSurfaceMeshPoints()[m * n - 1], fit.back());
}

TEST_F(AreaSurfaceTest, AMeshThatDoesNotFillAGridOfTwoByTwoChangesNothing) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<AcDbPolygonMesh>()> mesh;
  };
  const std::vector<Case> cases{
      {"fewer vertices",
       [] {
         // Nine vertices stay while the sizes now ask for 4 * 3 = 12.
         auto mesh = simpleMesh(3, 3);
         mesh->setMSize(4);
         return mesh;
       }},
      {"more vertices",
       [] {
         // The opposite case: nine vertices against 3 * 2 = 6.
         auto mesh = simpleMesh(3, 3);
         mesh->setNSize(2);
         return mesh;
       }},
      {"no vertices", [] { return simpleMesh(0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<VLT_BEArea> area(meshArea(2, 3));
    const std::vector<AcGePoint3d> before = border(*area);
    // Reports from building the area are dropped, so the count below belongs to setGeometry alone.
    asserts.clear();
    EXPECT_FALSE(area->setGeometry(*c.mesh()));
    // Assertions are looked up by the text of their expression. Rewording the condition in the
    // area's code makes this count 0 even if the behaviour is the same.
    EXPECT_EQ(asserts.count("m_curvedSurface.points.length() == mSize*nSize"), 1u);
    EXPECT_EQ(area->getSurfaceType(), VLT_BEArea::ST_POLYMESH);
    // The old 2 x 3 grid with its six points must survive a refused mesh, so the setter may not
    // overwrite sizes, points or border before the count has been checked.
    EXPECT_EQ(area->getSurfaceMeshM(), 2u);
    EXPECT_EQ(area->getSurfaceMeshN(), 3u);
    EXPECT_EQ(area->getSurfaceMeshPoints().length(), 6);
    EXPECT_EQ(border(*area), before);
  }
}

TEST_F(AreaSurfaceTest, AMeshInTheDrawingIsReadThroughItsVertices) {
  // Released into the drawing, the mesh is now reached by its id, and so are its vertices. This
  // takes another way through the vertex iterator than the meshes on the heap in the other tests.
  const AcDbObjectId meshId = add(simpleMesh(3, 3).release());
  const AcDbObjectId areaId = add(squareArea());
  auto mesh = open<AcDbPolygonMesh>(meshId);
  auto area = open<VLT_BEArea>(areaId, AcDb::kForWrite);
  EXPECT_TRUE(area->setGeometry(*mesh.object()));
  ASSERT_EQ(area->getSurfaceMeshPoints().length(), 9);
  // Index 8 of a 3 x 3 mesh is row 2, column 2: (2 * 2, 3 * 2, 0.1 * 2 * 2).
  EXPECT_EQ(area->getSurfaceMeshPoints()[8], AcGePoint3d(4, 6, 0.4));
}

TEST_F(AreaSurfaceTest, AnExternalSurfaceChangesOnlyTypeAndReference) {
  std::unique_ptr<VLT_BEArea> area(squareArea());
  area->setGeometry(flatSurface());
  // A line is no surface, yet the setter accepts it: it takes the id without judging the object's
  // class.
  const AcDbObjectId source = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(area->setExternalGeometry(source));
  EXPECT_EQ(area->getSurfaceType(), VLT_BEArea::ST_EXTERNAL_SURFACE);
  EXPECT_EQ(area->getExternalSurfaceId(), source);
  EXPECT_TRUE(area->hasNurbSurface()) << "a surface handed over before stays";
  EXPECT_NO_THROW(area->getNurbSurface());

  // False does not mean that nothing happened: the type is external and the reference is replaced
  // by null all the same. Other tests use this call to get an external area without a source
  // object.
  EXPECT_FALSE(area->setExternalGeometry(AcDbObjectId::kNull));
  EXPECT_EQ(area->getSurfaceType(), VLT_BEArea::ST_EXTERNAL_SURFACE);
  EXPECT_TRUE(area->getExternalSurfaceId().isNull());
}

TEST_F(AreaSurfaceTest, ReadingAMissingSurfaceIsReportedAndThrown) {
  struct Case {
    int type;
    std::size_t typeReports;
  };
  // Both types lack a surface, so both report the missing pointer and throw. The planar area is
  // also asked for something its type does not have, which raises the type assertion as a second
  // report.
  for (const Case& c : {Case{VLT_BEArea::ST_LOOP_ON_NURB_SURFACE, 0}, Case{VLT_BEArea::ST_PLANAR, 1}}) {
    SCOPED_TRACE(c.type);
    std::unique_ptr<VLT_BEArea> area(squareArea());
    area->setSurfaceType(c.type);
    asserts.clear();
    try {
      area->getNurbSurface();
      // Without this line a getter that returned normally would skip the catch block and the test
      // would go on to the counts.
      ADD_FAILURE() << "no exception";
    } catch (const vlt::Exception& e) {
      EXPECT_STREQ(e.what(), "VLT_BEArea::m_curvedSurface.nurbSurface is not valid");
    }
    EXPECT_EQ(asserts.count("m_curvedSurface.nurbSurface.get()"), 1u);
    EXPECT_EQ(asserts.count("getSurfaceType() == ST_LOOP_ON_NURB_SURFACE || getSurfaceType() == ST_EXTERNAL_SURFACE"), c.typeReports);
  }
}

TEST_F(AreaSurfaceTest, CopiedGeometryBringsTheSurfaceTypeButNotTheSurface) {
  std::unique_ptr<VLT_BEArea> patch(squareArea(4.0));
  patch->setSurfaceType(VLT_BEArea::ST_QUADRILATERAL_PATCH);
  std::unique_ptr<VLT_BEArea> target(meshArea(2, 2));
  target->copyGeometryFrom(*patch);
  // Type and border now come from the patch while the grid is still the target's, so after a copy
  // the grid need not match the type or the border.
  EXPECT_EQ(target->getSurfaceType(), VLT_BEArea::ST_QUADRILATERAL_PATCH);
  EXPECT_EQ(target->getSurfaceMeshPoints().length(), 4) << "its own grid stays";
  EXPECT_EQ(target->getSurfaceMeshM(), 2u);
  EXPECT_EQ(border(*target), border(*patch));

  // From a curve that is no area nothing of the surface changes.
  auto line = std::make_unique<vlt::geom::VLT_SegmentedCurve>();
  line->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
  // A plain segmented curve has no surface type to hand on, so the type from the previous copy
  // must still be there.
  target->copyGeometryFrom(*line);
  EXPECT_EQ(target->getSurfaceType(), VLT_BEArea::ST_QUADRILATERAL_PATCH);
}

TEST_F(AreaSurfaceTest, CurvedAreasCutShortFailToRead) {
  std::unique_ptr<VLT_BEArea> nurb(squareArea());
  nurb->setGeometry(flatSurface());
  vlt::kit::testing::expectEveryCutFails(db, *nurb);
  // Only the type is set here, with no surface handed over, so the cuts run through a record of a
  // curved type without NURBS data.
  std::unique_ptr<VLT_BEArea> patch(squareArea());
  patch->setSurfaceType(VLT_BEArea::ST_QUADRILATERAL_PATCH);
  vlt::kit::testing::expectEveryCutFails(db, *patch);
}

class AreaTransformTest : public AreaSurfaceTest {
 protected:
  // A shift and a turn leave different traces: the shift moves points and keeps directions, the
  // quarter turn takes (x, y) to (-y, x) and the x axis to the y axis. A result thus shows which
  // matrix was applied.
  AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
  AcGeMatrix3d quarter = AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis);
};

TEST_F(AreaTransformTest, WithoutTheEditorApplicationNothingMoves) {
  std::unique_ptr<VLT_BEArea> area(meshArea(2, 2));
  const std::vector<AcGePoint3d> before = border(*area);
  // No AreaExtension exists in this test, and transformBy then answers with its own status. It
  // differs from eNotApplicable, which an area gives when the extension is there but the area may
  // not be modified.
  EXPECT_EQ(area->transformBy(shift), Acad::eNotImplementedYet);
  EXPECT_EQ(border(*area), before);
  EXPECT_EQ(area->getSurfaceMeshPoints()[3], AcGePoint3d(5, 5, 0));
  EXPECT_TRUE(area->getXform().isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST_F(AreaTransformTest, EachSurfaceMovesWithItsArea) {
  AreaExtension ext;
  // A mesh: every point, the border rebuilt from them.
  std::unique_ptr<VLT_BEArea> mesh(meshArea(2, 3));
  EXPECT_EQ(mesh->transformBy(quarter), Acad::eOk);
  // The last point of the 2 x 3 mesh is (10, 5, 0); a quarter turn about z makes it (-5, 10, 0).
  EXPECT_TRUE(mesh->getSurfaceMeshPoints()[5].isEqualTo(AcGePoint3d(-5, 10, 0)));
  ASSERT_EQ(mesh->getSegmentCount(), 4u);
  EXPECT_EQ(mesh->getSegmentTypeAt(0), vlt::geom::CT_SPLINE);
  // The turn is about z, so the normal stays and only the local x axis swings round.
  EXPECT_TRUE(mesh->normal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(mesh->localX().isEqualTo(AcGeVector3d::kYAxis));

  // A loop on a NURBS surface: the surface and the border.
  std::unique_ptr<VLT_BEArea> nurb(squareArea());
  nurb->setGeometry(flatSurface());
  EXPECT_EQ(nurb->transformBy(shift), Acad::eOk);
  EXPECT_TRUE(nurb->getNurbSurface().evalPoint(AcGePoint2d(0, 0)).isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(nurb->getSegmentAt(0)->startPoint().isEqualTo(AcGePoint3d(1, 2, 3)));

  // A plane area: its border and axes.
  std::unique_ptr<VLT_BEArea> plane(squareArea());
  EXPECT_EQ(plane->transformBy(shift), Acad::eOk);
  // The third segment starts at the corner (10, 10, 0), which the shift takes to (11, 12, 3).
  EXPECT_TRUE(plane->getSegmentAt(2)->startPoint().isEqualTo(AcGePoint3d(11, 12, 3)));
}

TEST_F(AreaTransformTest, AnAreaThatCannotBeModifiedKeepsBorderAxesAndSurface) {
  AreaExtension ext;
  struct Case {
    const char* what;
    std::function<void(VLT_BEArea&)> bar;
  };
  const std::vector<Case> cases{
      {"an external surface, moved by its own object", [](VLT_BEArea& a) { a.setExternalGeometry(AcDbObjectId::kNull); }},
      {"modification barred", [](VLT_BEArea& a) { a.setProperties().set(VLT_BEArea::PropId_Modifiable, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<VLT_BEArea> area(squareArea());
    // The surface goes in before the case's change: setGeometry sets the type to the NURBS loop
    // and would undo the external type if it came later. The surface stays readable in both cases.
    area->setGeometry(flatSurface());
    auto plugin = std::make_shared<AdjustingPlugin>();
    plugin->replacement = quarter;
    area->addPlugin(plugin);
    c.bar(*area);
    const std::vector<AcGePoint3d> before = border(*area);
    EXPECT_EQ(area->transformBy(quarter), Acad::eNotApplicable);
    EXPECT_EQ(border(*area), before);
    EXPECT_TRUE(area->localX().isEqualTo(AcGeVector3d::kXAxis)) << "the axes stay with the border";
    EXPECT_TRUE(area->getNurbSurface().evalPoint(AcGePoint2d(1, 1)).isEqualTo(AcGePoint3d(10, 10, 0)));
    // The refusal comes before the plug-ins are told, so none of them adjusts a matrix or prepares
    // for a move that does not happen.
    EXPECT_EQ(plugin->pre, 0);
  }
}

TEST_F(AreaTransformTest, ThePlugInsAdjustedMatrixMovesEverything) {
  AreaExtension ext;
  auto* made = meshArea(2, 2);
  auto plugin = std::make_shared<AdjustingPlugin>();
  plugin->replacement = shift;
  made->addPlugin(plugin);
  const AcDbObjectId id = add(made);
  // Whatever was noted up to here, the adding included, is dropped, so the entry found at the end
  // stems from the transformation.
  vlt::MovedElements::instance(db).clear();
  {
    auto area = open<VLT_BEArea>(id, AcDb::kForWrite);
    // The caller asks for a quarter turn and the plug-in swaps in the shift. The last mesh point
    // (5, 5, 0) then lands on (6, 7, 3); the turn would have taken it to (-5, 5, 0).
    EXPECT_EQ(area->transformBy(quarter), Acad::eOk);
    EXPECT_EQ(plugin->pre, 1);
    EXPECT_TRUE(plugin->posted.isEqualTo(shift));
    // Axes, points and border alike by the shift, none of them turned.
    EXPECT_TRUE(area->localX().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(area->getSurfaceMeshPoints()[3].isEqualTo(AcGePoint3d(6, 7, 3)));
    bool cornerMoved = false;
    // The border is rebuilt from the grid, and which of its segments starts at this corner is left
    // open, so all start points are searched.
    for (const AcGePoint3d& p : border(*area.object())) cornerMoved |= p.isEqualTo(AcGePoint3d(6, 7, 3));
    EXPECT_TRUE(cornerMoved);
  }
  // Read after the block, when the handle that held the area for writing is gone.
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(id), 1u);
}

}  // namespace
}  // namespace vlt::be::test
