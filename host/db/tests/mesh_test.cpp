// Polygon and subdivision meshes, and a drawing of every entity of the
// spline, polyline and mesh families read back by another DXF reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "db/binarydwgfiler.h"
#include "db/dbface.h"
#include "db/dbmesh.h"
#include "db/dbpoly2d3d.h"
#include "db/dbspline.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "dbfixture.h"
#include "drawingroundtrip.h"
#include "nearpoint.h"

namespace vlt::db::test {
namespace {

namespace drawings = vlt::host::testing;

namespace fs = std::filesystem;
using vlt::host::BinaryDwgFiler;

// A 3 x 4 grid over [0, 2] x [0, 3], z = row.
AcDbPolygonMesh* grid(bool closedN = false) {
  // The points go in row by row, so point (r, c) has index 4 * r + c: index 5 is row 1, column 1,
  // at (1, 1, 1).
  AcGePoint3dArray pts;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) pts.append(AcGePoint3d(r, c, r));
  return new AcDbPolygonMesh(AcDb::kSimpleMesh, 3, 4, pts, false, closedN);
}

AcDbSubDMesh* box() {
  auto* m = new AcDbSubDMesh();
  // The box is centred on the origin with sides 2, 4 and 6, so its lowest corner is (-1, -2, -3).
  // Each side is one face, and the last argument sets the smoothing level to 1.
  m->setBox(2, 4, 6, 1, 1, 1, 1);
  return m;
}

TEST(PolygonMesh, GridGeometryExplodeAndFit) {
  std::unique_ptr<AcDbPolygonMesh> m(grid());
  EXPECT_EQ(m->mSize(), 3);
  EXPECT_EQ(m->nSize(), 4);
  AcDbExtents ext;
  ASSERT_EQ(m->getGeomExtents(ext), Acad::eOk);
  EXPECT_TRUE(near(ext.maxPoint(), AcGePoint3d(2, 3, 2)));
  AcDbVoidPtrArray faces;
  ASSERT_EQ(m->explode(faces), Acad::eOk);
  // An open grid has one face fewer than points in each direction: 3 - 1 rows of 4 - 1 faces.
  EXPECT_EQ(faces.length(), 2 * 3);
  AcGePoint3d corner;
  static_cast<AcDbFace*>(faces[0])->getVertexAt(2, corner);
  EXPECT_TRUE(near(corner, AcGePoint3d(1, 1, 1)));
  // The exploded faces are new entities outside the database and belong to the caller.
  deleteEntities(faces);

  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(m->getOsnapPoints(AcDb::kOsModeNear, 0, AcGePoint3d(0.5, 0.2, 0.4), AcGePoint3d(), AcGeMatrix3d(), snaps,
                              ids),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  // The snap goes to the nearest grid line and not into the face: from y = 0.2 that is the edge
  // along y = 0.
  EXPECT_NEAR(snaps[0].y, 0.0, 1e-9);

  ASSERT_EQ(m->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 10))), Acad::eOk);
  ASSERT_EQ(m->getGeomExtents(ext), Acad::eOk);
  EXPECT_TRUE(near(ext.minPoint(), AcGePoint3d(0, 0, 10)));

  // Smoothing keeps the control grid and adds the fitted one; the corners
  // of an open cubic surface are the control grid's corners.
  ASSERT_EQ(m->setPolyMeshType(AcDb::kCubicSurfaceMesh), Acad::eOk);
  AcDbObjectIterator* it = m->vertexIterator();
  int control = 0, fit = 0;
  AcGePoint3d lastFit;
  // The iterator passes control and fitted vertices alike, so they are told apart by type. The
  // last fitted one is kept, as it should lie on the far corner of the grid.
  for (it->start(); !it->done(); it->step()) {
    auto* v = AcDbPolygonMeshVertex::cast(it->entity());
    ASSERT_NE(v, nullptr);
    if (v->vertexType() == AcDb::k3dControlVertex) ++control;
    if (v->vertexType() == AcDb::k3dFitVertex) {
      ++fit;
      lastFit = v->position();
    }
  }
  // The iterator belongs to the caller too.
  delete it;
  EXPECT_EQ(control, 12);
  EXPECT_EQ(fit, m->mSurfaceDensity() * m->nSurfaceDensity());
  // The far corner was (2, 3, 2) before the mesh was moved up by 10.
  EXPECT_TRUE(near(lastFit, AcGePoint3d(2, 3, 12)));
  AcGePoint3dArray grips;
  AcDbIntArray modes, gids;
  m->getGripPoints(grips, modes, gids);
  // Grips are given for the 3 * 4 control points, not for the fitted ones.
  EXPECT_EQ(grips.length(), 12);
  ASSERT_EQ(m->straighten(), Acad::eOk);
  EXPECT_EQ(m->polyMeshType(), AcDb::kSimpleMesh);
}

TEST(SubDMesh, TopologyMeasuresAndChecks) {
  std::unique_ptr<AcDbSubDMesh> m(box());
  Adesk::Int32 n = 0;
  m->numOfVertices(n);
  EXPECT_EQ(n, 8);
  m->numOfFaces(n);
  EXPECT_EQ(n, 6);
  m->numOfEdges(n);
  EXPECT_EQ(n, 12);
  m->subdLevel(n);
  // The counts above are those of the plain box although the level is 1: smoothing does not add to
  // them.
  EXPECT_EQ(n, 1);
  bool tight = false;
  m->isWatertight(tight);
  EXPECT_TRUE(tight);
  double volume = 0, area = 0;
  ASSERT_EQ(m->computeVolume(volume), Acad::eOk);
  // 2 * 4 * 6 is the volume of the box itself, not of its smoothed shape; the area below likewise
  // adds up its six flat sides.
  EXPECT_NEAR(volume, 48.0, 1e-9);
  m->computeSurfaceArea(area);
  EXPECT_NEAR(area, 2 * (8 + 12 + 24), 1e-9);
  AcDbExtents ext;
  m->getGeomExtents(ext);
  EXPECT_TRUE(near(ext.minPoint(), AcGePoint3d(-1, -2, -3)));
  AcDbVoidPtrArray faces;
  ASSERT_EQ(m->explode(faces), Acad::eOk);
  EXPECT_EQ(faces.length(), 6);
  deleteEntities(faces);

  // Bad input is refused and leaves the mesh as it was.
  AcGePoint3dArray v;
  v.append(AcGePoint3d(0, 0, 0));
  v.append(AcGePoint3d(1, 0, 0));
  v.append(AcGePoint3d(0, 1, 0));
  // A face list gives the number of corners and then their indices. With three vertices, {3, 0, 1,
  // 5} names one that does not exist, {2, 0, 1} has too few corners for a face, and {4, 0, 1, 2}
  // promises four and ends after three.
  AcArray<Adesk::Int32> outOfRange, twoSided, cut;
  for (int k : {3, 0, 1, 5}) outOfRange.append(k);
  for (int k : {2, 0, 1}) twoSided.append(k);
  for (int k : {4, 0, 1, 2}) cut.append(k);
  for (const auto* f : {&outOfRange, &twoSided, &cut}) EXPECT_EQ(m->setSubDMesh(v, *f, 0), Acad::eInvalidInput);
  // The three vertices offered were not taken over: the box still has its 8.
  m->numOfVertices(n);
  EXPECT_EQ(n, 8);

  // An open triangle is not watertight.
  AcArray<Adesk::Int32> tri;
  for (int k : {3, 0, 1, 2}) tri.append(k);
  ASSERT_EQ(m->setSubDMesh(v, tri, 0), Acad::eOk);
  m->isWatertight(tight);
  EXPECT_FALSE(tight);
  // An open mesh encloses nothing, so its volume is refused with a status of its own.
  EXPECT_EQ(m->computeVolume(volume), Acad::eNotApplicable);
}

class MeshFiling : public DbTest {
 protected:
  fs::path file(const std::string& name) {
    // The process id keeps test processes that run at the same time from writing to each other's
    // files.
    return fs::temp_directory_path() / ("vlt_mesh_" + std::to_string(::getpid()) + "_" + name);
  }
};

TEST_F(MeshFiling, BothDrawingFilesKeepTheMeshes) {
  // One grid is closed in n and the other is smoothed, so that both settings have something to
  // lose in filing.
  const AcDbObjectId gridId = drawings::addEntityAsIs(*db, grid(true));
  AcDbPolygonMesh* smooth = grid();
  smooth->setPolyMeshType(AcDb::kQuadSurfaceMesh);
  const AcDbObjectId smoothId = drawings::addEntityAsIs(*db, smooth);
  const AcDbObjectId boxId = drawings::addEntityAsIs(*db, box());
  for (const char* name : {"mesh.vdwg", "mesh.dxf"}) {
    SCOPED_TRACE(name);
    AcDbDatabase back(false, true);
    ASSERT_TRUE(writtenAndReadBack(*db, file(name), back));
    for (AcDbObjectId id : {gridId, smoothId, boxId}) {
      AcDbObjectId backId;
      // The entities are matched by handle, since the ids of db mean nothing in the database read
      // back.
      ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
      AcDbEntity* a = nullptr;
      AcDbEntity* b = nullptr;
      ASSERT_EQ(acdbOpenAcDbEntity(a, id, AcDb::kForRead), Acad::eOk);
      ASSERT_EQ(acdbOpenAcDbEntity(b, backId, AcDb::kForRead), Acad::eOk);
      EXPECT_STREQ(a->isA()->name(), b->isA()->name());
      AcGePoint3dArray ga, gb;
      AcDbIntArray m1, m2, i1, i2;
      a->getGripPoints(ga, m1, i1);
      b->getGripPoints(gb, m2, i2);
      // The lengths must agree before the loop uses the index of one array in the other.
      ASSERT_EQ(ga.length(), gb.length());
      for (int i = 0; i < ga.length(); ++i) EXPECT_TRUE(near(ga[i], gb[i]));
      AcDbVoidPtrArray fa, fb;
      a->explode(fa);
      b->explode(fb);
      EXPECT_EQ(fa.length(), fb.length());
      deleteEntities(fa);
      deleteEntities(fb);
      // The cast gives null for the box, so these checks run for the two polygon meshes only.
      if (auto* pa = AcDbPolygonMesh::cast(a)) {
        auto* pb = AcDbPolygonMesh::cast(b);
        EXPECT_EQ(pa->polyMeshType(), pb->polyMeshType());
        EXPECT_EQ(pa->isNClosed(), pb->isNClosed());
        EXPECT_EQ(pa->mSurfaceDensity(), pb->mSurfaceDensity());
      }
      a->close();
      b->close();
    }
  }
}

TEST(SubDMeshFiling, MalformedRecordsFail) {
  std::unique_ptr<AcDbSubDMesh> m(box());
  BinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(m->dwgOutFields(&out), Acad::eOk);
  // Six bytes are cut from the end of a good record. The references are passed on whole, so only
  // the data runs short.
  std::vector<std::uint8_t> cut(out.data().begin(), out.data().end() - 6);
  BinaryDwgFiler shortIn(cut, out.references(), AcDb::kFileFiler, nullptr);
  AcDbSubDMesh broken;
  EXPECT_NE(broken.dwgInFields(&shortIn), Acad::eOk);
  // Starting from -1 shows that the 0 below was set by the call.
  Adesk::Int32 n = -1;
  broken.numOfVertices(n);
  EXPECT_EQ(n, 0) << "nothing half read";
}

// Another DXF reader finds the entities with their key values.
TEST_F(MeshFiling, DxfOfTheFamilyReadsInAnotherReader) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(3, 2, 0), AcGePoint3d(6, -1, 0), AcGePoint3d(9, 1, 0)})
    fit.append(p);
  // Order 4 means degree 3, which is why the script expects four more knots than control points.
  drawings::addEntityAsIs(*db, new AcDbSpline(fit, 4, 0.0));
  AcGePoint3dArray pts;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)}) pts.append(p);
  AcGeDoubleArray bulges;
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 makes the second segment a half
  // circle.
  for (double b : {0.0, 1.0, 0.0}) bulges.append(b);
  drawings::addEntityAsIs(*db, new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 2.0, true, 0.0, 0.0, &bulges));
  drawings::addEntityAsIs(*db, new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, false));
  drawings::addEntityAsIs(*db, grid());
  drawings::addEntityAsIs(*db, box());
  const fs::path path = file("family.dxf");
  ASSERT_EQ(db->dxfOut(path.wstring().c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  // The script finds the entities in the order they were added, from msp[0], the spline, to
  // msp[4], the box.
  EXPECT_TRUE(drawings::ezdxfAccepts(path, R"(msp = doc.modelspace()
kinds = [e.dxftype() for e in msp]
assert kinds == ['SPLINE', 'POLYLINE', 'POLYLINE', 'POLYLINE', 'MESH'], kinds
s = msp[0]
assert s.dxf.degree == 3 and len(s.fit_points) == 4 and len(s.knots) == len(s.control_points) + 4, s.dxf.all_existing_dxf_attribs()
assert tuple(s.fit_points[3]) == (9, 1, 0), list(s.fit_points)
p2 = msp[1]
assert p2.get_mode() == 'AcDb2dPolyline' and p2.is_closed and len(p2.vertices) == 3, p2.get_mode()
assert p2.vertices[1].dxf.bulge == 1.0 and p2.dxf.elevation[2] == 2.0, p2.dxf.elevation
p3 = msp[2]
assert p3.get_mode() == 'AcDb3dPolyline' and [tuple(v.dxf.location) for v in p3.vertices] == [(0, 0, 0), (10, 0, 0), (10, 10, 0)]
m = msp[3]
assert m.get_mode() == 'AcDbPolygonMesh' and m.dxf.m_count == 3 and m.dxf.n_count == 4 and len(m.vertices) == 12
assert tuple(m.vertices[5].dxf.location) == (1, 1, 1), tuple(m.vertices[5].dxf.location)
b = msp[4]
assert len(b.vertices) == 8 and len(b.faces) == 6 and len(b.edges) == 12 and b.dxf.subdivision_levels == 1
)"));
  // The check above is an EXPECT, so the file is removed even when the script fails.
  fs::remove(path);
}

}  // namespace
}  // namespace vlt::db::test
