// The structural area's grips and subentities: no grips, subentities or
// subentity grips without the editor application; the segment, label,
// surface and extension grips; surface drags below the threshold, of the
// centre and of a corner; the SubD mesh dropped by a grip move; subentity
// paths, markers, entities (curves and structural lines), extents, grips
// and moves; highlighting.
#include "arearecord.h"
#include "areas.h"
#include "fixture.h"

#include "db/dbents.h"
#include "vltdocument/systemmanager.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/supportline.h"

#include <memory>

namespace vlt::be::test {
namespace {

// Shared helpers for the grip tests: fetching grips, dragging them by their app data, and building
// class subentity paths. Tests that expect grips keep an AreaExtension in scope; the first test
// has none and expects eNotImplementedYet.
class AreaGripTest : public StructElemTest {
 protected:
  // The grips of the area (the host deletes them after use).
  struct Grips {
    Acad::ErrorStatus status = Acad::eOk;
    AcDbGripDataPtrArray grips;
    ~Grips() {
      for (AcDbGripData* g : grips) delete g;
    }
    std::vector<AcGePoint3d> points() const {
      std::vector<AcGePoint3d> out;
      for (const AcDbGripData* g : grips) out.push_back(g->gripPoint());
      return out;
    }
  };
  // Fills the caller's object through a reference, because Grips deletes its raw pointers on
  // destruction and a copy would delete them a second time.
  static void gripsOf(const AcDbEntity& entity, Grips& out) {
    out.status = entity.getGripPoints(out.grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
  }
  // Moves the grips [first, first + count) of `grips` by `offset`.
  static Acad::ErrorStatus move(AcDbEntity& entity, const Grips& grips, int first, const AcGeVector3d& offset,
                                int count = 1) {
    // The entity is told which grips move only through their app data, not through an index or a
    // position.
    AcDbVoidPtrArray appData;
    for (int i = first; i < first + count; ++i) appData.append(grips.grips[i]->appData());
    return entity.moveGripPointsAt(appData, offset, 0);
  }
  // A tenth of the system's point size, converted from analysis-database to drawing units. The
  // surface test drags by multiples of it, so it does not depend on the unit setting.
  double threshold() {
    const auto system = vlt::SystemManager::instance().getSystemById(addSystem());
    return system->converter().fromAdb(0.1 * system->pointSize());
  }
  // The marker serves as the subentity index, and the type is the area's class rather than an edge
  // or a vertex.
  static AcDbFullSubentPath pathAt(const AcDbObjectId& id, Adesk::GsMarker marker) {
    return AcDbFullSubentPath(id, AcDbSubentId(VLT_BEArea::desc(), marker));
  }
};

TEST_F(AreaGripTest, WithoutTheEditorApplicationThereAreNoGripsNorSubentities) {
  VLT_BEArea* area = squareArea();
  makeGeneral(*area, 1);
  const AcDbObjectId id = add(area);
  // The qualifier is needed because the new variable is also called open and hides the fixture's
  // method within its own initializer.
  auto open = this->open<VLT_BEArea>(id);
  Grips grips;
  gripsOf(*open.object(), grips);
  EXPECT_EQ(grips.status, Acad::eNotImplementedYet);
  EXPECT_EQ(grips.grips.length(), 0);
  // The unique_ptr takes over an entity should one be returned, so a failing expectation does not
  // leak it.
  EXPECT_EQ(std::unique_ptr<AcDbEntity>(open->subentPtr(pathAt(id, 2))), nullptr);
  AcDbGripDataPtrArray subGrips;
  EXPECT_EQ(open->getGripPointsAtSubentPath(pathAt(id, 2), subGrips, 1.0, 5, AcGeVector3d::kZAxis, 0),
            Acad::eNotImplementedYet);
  EXPECT_EQ(subGrips.length(), 0);
}

TEST_F(AreaGripTest, APlaneAreaHasItsSegmentLabelAndExtensionGrips) {
  AreaExtension ext;
  const AcDbObjectId plain = add(squareArea());
  Grips segmentsOnly;
  {
    auto area = open<VLT_BEArea>(plain);
    gripsOf(*area.object(), segmentsOnly);
    // The pointers are compared while the area is still open, inside this block.
    EXPECT_EQ(ext.pe.asked, area.object()) << "the extension adds its grips to the area's";
  }
  ASSERT_EQ(segmentsOnly.status, Acad::eOk);
  EXPECT_GT(segmentsOnly.grips.length(), 0);

  ext.pe.extraGrips = 2;
  Grips withExtension;
  gripsOf(*open<VLT_BEArea>(plain).object(), withExtension);
  EXPECT_EQ(withExtension.grips.length(), segmentsOnly.grips.length() + 2);
  // This position lies outside the square, so the last grip is one of the extension's: they follow
  // the area's own.
  EXPECT_TRUE(withExtension.grips.last()->gripPoint().isEqualTo(AcGePoint3d(-2, -1, 0)));

  // A general plug-in adds the label grip at the coordinate-system origin,
  // which moves the label offset.
  ext.pe.extraGrips = 0;
  VLT_BEArea* labelled = squareArea();
  makeGeneral(*labelled, 1);
  const AcDbObjectId id = add(labelled);
  auto open = this->open<VLT_BEArea>(id, AcDb::kForWrite);
  Grips grips;
  gripsOf(*open.object(), grips);
  // With extraGrips back at 0 the single additional grip is the label's, which is why last() finds
  // it here and in the move below.
  ASSERT_EQ(grips.grips.length(), segmentsOnly.grips.length() + 1);
  EXPECT_TRUE(grips.grips.last()->gripPoint().isEqualTo(AcGePoint3d(5, 5, 0)));
  EXPECT_EQ(move(*open.object(), grips, grips.grips.length() - 1, AcGeVector3d(1, 2, 0)), Acad::eOk);
  // The offset started at zero with the origin on the square's centre (5, 5), so it now equals the
  // drag itself.
  EXPECT_TRUE(open->findPlugin<BEPlugin_General>()->getTextAttachmentOffset().isEqualTo(AcGeVector3d(1, 2, 0)));
}

TEST_F(AreaGripTest, SurfaceGripsMoveMeshPointsFromTheThreshold) {
  AreaExtension ext;
  VLT_BEArea* area = meshArea(3, 3);
  useSystem(*area);
  const AcDbObjectId id = add(area);
  auto open = this->open<VLT_BEArea>(id, AcDb::kForWrite);
  Grips grips;
  gripsOf(*open.object(), grips);
  // Stops the test before the index of the first surface grip could become negative.
  ASSERT_GE(grips.grips.length(), 9);
  // The surface grips come last, row after row.
  const int first = grips.grips.length() - 9;
  // Three points to a row, 5 apart: k = 5 is column 2 of row 1, at (10, 5, 0), and k = 4 is the
  // centre.
  for (int k = 0; k < 9; ++k)
    EXPECT_TRUE(grips.grips[first + k]->gripPoint().isEqualTo(AcGePoint3d(5.0 * (k % 3), 5.0 * (k / 3), 0))) << k;

  const double t = threshold();
  // Half the threshold must leave the mesh point exactly where it was.
  move(*open.object(), grips, first + 4, AcGeVector3d(0, 0, 0.5 * t));
  EXPECT_TRUE(open->getSurfaceMeshPoints()[4].isEqualTo(AcGePoint3d(5, 5, 0))) << "below the threshold";

  // The same grip is used again without fetching anew. The expected height is 2t and not 2.5t,
  // since the rejected drag left nothing behind.
  move(*open.object(), grips, first + 4, AcGeVector3d(0, 0, 2 * t));
  EXPECT_TRUE(open->getSurfaceMeshPoints()[4].isEqualTo(AcGePoint3d(5, 5, 2 * t)));
  ASSERT_EQ(open->getSegmentCount(), 4u);
  // After a surface drag the border is four spline segments, one for each side of the mesh.
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(open->getSegmentTypeAt(i), vlt::geom::CT_SPLINE);

  // A corner moves the border.
  move(*open.object(), grips, first, AcGeVector3d(-2 * t, 0, 0));
  EXPECT_TRUE(open->getSurfaceMeshPoints()[0].isEqualTo(AcGePoint3d(-2 * t, 0, 0)));
  // Which segment touches the corner, and with which end, is left open; one matching end point is
  // enough.
  bool borderMoved = false;
  for (unsigned i = 0; i < open->getSegmentCount(); ++i) {
    borderMoved |= open->getSegmentAt(i)->startPoint().isEqualTo(AcGePoint3d(-2 * t, 0, 0)) ||
                   open->getSegmentAt(i)->endPoint().isEqualTo(AcGePoint3d(-2 * t, 0, 0));
  }
  EXPECT_TRUE(borderMoved);
}

TEST_F(AreaGripTest, AMeshWhosePointsDoNotFillItOffersNoSurfaceGrips) {
  AreaExtension ext;
  const AcDbObjectId id = add(meshArea(3, 3));
  // A complete mesh of the same size sets the baseline, so the short one must lack exactly its 3 x
  // 3 surface grips while the others stay.
  Grips full;
  gripsOf(*open<VLT_BEArea>(id).object(), full);
  const AcDbObjectId shortId = add(shortMeshArea(3, 3, 5).release());
  // Cleared after the area is built and added, so the count below covers the grip query alone.
  asserts.clear();
  Grips grips;
  gripsOf(*open<VLT_BEArea>(shortId).object(), grips);
  EXPECT_EQ(grips.grips.length(), full.grips.length() - 9);
  EXPECT_EQ(asserts.count("fills"), 1u);
}

TEST_F(AreaGripTest, AGripMoveDropsTheSubDMesh) {
  AreaExtension ext;
  const AcDbObjectId id = add(squareArea());
  auto open = this->open<VLT_BEArea>(id, AcDb::kForWrite);
  open->setVeltMSHC(new AcDbSubDMesh());
  // The mesh must be there before the drag; otherwise the null check at the end would prove
  // nothing.
  ASSERT_NE(open->subDMesh(), nullptr);
  Grips grips;
  gripsOf(*open.object(), grips);
  ASSERT_GT(grips.grips.length(), 0);
  move(*open.object(), grips, 0, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(open->subDMesh(), nullptr);
}

TEST_F(AreaGripTest, EveryMarkerGivesOneClassPath) {
  const AcDbObjectId id = add(squareArea());
  auto open = this->open<VLT_BEArea>(id);
  // Edge and vertex requests are answered with a class path too, whatever type was asked for.
  for (const AcDb::SubentType type : {AcDb::kEdgeSubentType, AcDb::kVertexSubentType, AcDb::kClassSubentType}) {
    // A square has subentities for markers 2 to 9 only, yet 1 and 99 also get a path: the marker
    // is not checked at this stage.
    for (const Adesk::GsMarker marker : {Adesk::GsMarker{1}, Adesk::GsMarker{2}, Adesk::GsMarker{6}, Adesk::GsMarker{99}}) {
      int count = 0;
      AcDbFullSubentPath* paths = nullptr;
      ASSERT_EQ(open->getSubentPathsAtGsMarker(type, marker, AcGePoint3d(), AcGeMatrix3d(), count, paths),
                Acad::eOk);
      ASSERT_EQ(count, 1);
      EXPECT_EQ(paths[0], pathAt(id, marker));
      EXPECT_EQ(paths[0].subentId().type(), AcDb::kClassSubentType);
      // The way back from path to marker must give the same single marker.
      AcArray<Adesk::GsMarker> markers;
      EXPECT_EQ(open->getGsMarkersAtSubentPath(paths[0], markers), Acad::eOk);
      ASSERT_EQ(markers.length(), 1);
      EXPECT_EQ(markers[0], marker);
      // The array is handed over by the call, so it is released here once for each type and
      // marker.
      delete[] paths;
    }
  }
}

TEST_F(AreaGripTest, SegmentsAreSubentitiesAsCurvesAndAsStructuralLines) {
  AreaExtension ext;
  const AcDbObjectId id = add(squareArea());
  auto open = this->open<VLT_BEArea>(id);
  // c = 4: markers 2..5 curves, 6..9 lines.
  const std::unique_ptr<AcDbEntity> curve(open->subentPtr(pathAt(id, 2)));
  // Marker 2 + i stands for segment i as a curve, so marker 2 is the edge from (0, 0) to (10, 0).
  const auto* segment = vlt::geom::VLT_GeomCurve::cast(curve.get());
  ASSERT_NE(segment, nullptr);
  EXPECT_TRUE(segment->startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(segment->endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_NE(segment, open->getSegmentAt(0)) << "a copy";
  EXPECT_EQ(segment->layerId(), open->layerId());

  // Marker 2 + c + i stands for segment i as a structural line: 2 + 4 + 0 = 6 is the first edge
  // again, this time wrapped in a VLT_BECurve with plug-ins.
  const std::unique_ptr<AcDbEntity> line(open->subentPtr(pathAt(id, 6)));
  const auto* structural = VLT_BECurve::cast(line.get());
  ASSERT_NE(structural, nullptr);
  ASSERT_EQ(structural->getSegmentCount(), 1u);
  EXPECT_TRUE(structural->startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_NE(structural->findPlugin<BEPlugin_General>(), nullptr);
  EXPECT_NE(structural->findPlugin<BEPlugin_Beam>(), nullptr);
  EXPECT_NE(structural->findPlugin<BEPlugin_SupportLine>(), nullptr);
  EXPECT_EQ(structural->layerId(), open->layerId());

  // The two neighbours of the valid range: 1 lies just below the first curve, and 10 = 2 + 2 * 4
  // just past the last line.
  for (const Adesk::GsMarker none : {Adesk::GsMarker{1}, Adesk::GsMarker{10}})
    EXPECT_EQ(std::unique_ptr<AcDbEntity>(open->subentPtr(pathAt(id, none))), nullptr) << none;

  AcDbExtents extents;
  // Marker 3 is segment 1, the edge at x = 10, so its extents have no width in x.
  ASSERT_EQ(open->getSubentPathGeomExtents(pathAt(id, 3), extents), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(10, 10, 0)));
  EXPECT_EQ(open->getSubentPathGeomExtents(pathAt(id, 10), extents), Acad::eInvalidInput);

  AcDbGripDataPtrArray grips;
  EXPECT_EQ(open->getGripPointsAtSubentPath(pathAt(id, 2), grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_GT(grips.length(), 0);
  for (AcDbGripData* g : grips) delete g;
  // The deleted pointers are dropped from the array before it is passed on again.
  grips.setLogicalLength(0);
  EXPECT_EQ(open->getGripPointsAtSubentPath(pathAt(id, 10), grips, 1.0, 5, AcGeVector3d::kZAxis, 0),
            Acad::eInvalidInput);
}

TEST_F(AreaGripTest, MovingEdgeGripsRechecksTheAreaAndAnswersOk) {
  AreaExtension ext;
  VLT_BEArea* area = squareArea();
  area->checkGeometry();
  // The loop must be valid beforehand, so that the failed check at the end can only come from the
  // move.
  ASSERT_TRUE(area->geometryValid());
  const AcDbObjectId id = add(area);
  auto open = this->open<VLT_BEArea>(id, AcDb::kForWrite);
  // The first segment's grips, as the host gets them through its path.
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(open->getSegmentAtForWrite(0)->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_GT(grips.length(), 0);
  AcDbVoidPtrArray appData;
  appData.append(grips[0]->appData());
  AcDbFullSubentPathArray paths;
  paths.append(pathAt(id, 2));
  paths.append(pathAt(id, 7));  // a line: ignored
  // A single app data entry goes with two paths, and the line path neither moves anything nor
  // turns the answer into an error.
  EXPECT_EQ(open->moveGripPointsAtSubentPaths(paths, appData, AcGeVector3d(0, -3, 0), 0), Acad::eOk);
  // The first grip is the segment's start point: (0, 0) moved by (0, -3).
  EXPECT_TRUE(open->getSegmentAt(0)->startPoint().isEqualTo(AcGePoint3d(0, -3, 0)));
  EXPECT_TRUE(open->getSegmentAt(3)->endPoint().isEqualTo(AcGePoint3d(0, 10, 0)) ||
              open->getSegmentAt(3)->endPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  // Segment 0 now starts at (0, -3) while segment 3 kept its end, which leaves a gap. The flag
  // changes without an explicit checkGeometry call here, so the move itself repeats the check.
  EXPECT_FALSE(open->geometryValid()) << "the loop no longer closes";
  // Deleted only after the move, which works with app data taken from these grips.
  for (AcDbGripData* g : grips) delete g;
}

TEST_F(AreaGripTest, HighlightingKeepsItsMarks) {
  const AcDbObjectId id = add(squareArea());
  // A missing entry, a value of another type and false all count as unmarked. The pointer form of
  // any_cast gives null on a type mismatch, so the throwing form after it runs only for a real
  // bool.
  auto isMarked = [&](const VLT_BEArea& area) {
    const auto entry = area.properties().get_child_optional("is_highlighted");
    return entry && boost::any_cast<bool>(&entry->data()) != nullptr && boost::any_cast<bool>(entry->data());
  };
  {
    auto open = this->open<VLT_BEArea>(id);
    open->highlight();
    EXPECT_TRUE(isMarked(*open.object())) << "also through a read-only open";
    // Through a read-only open just the tree entry is set; property 1011 stays absent.
    EXPECT_FALSE(open->getProperties().getValueNotThrow<bool>(1011).has_value());
    open->unhighlight();
    EXPECT_FALSE(isMarked(*open.object()));
  }
  // The block above has ended the read-only open, which would otherwise stand in the way of
  // opening for write.
  auto open = this->open<VLT_BEArea>(id, AcDb::kForWrite);
  // A path with an empty subentity id addresses the whole area. With write access the highlight
  // also sets property 1011.
  open->highlight(AcDbFullSubentPath(id, AcDbSubentId()));
  EXPECT_TRUE(isMarked(*open.object()));
  EXPECT_TRUE(open->getProperties().getValueNotThrow<bool>(1011).value_or(false));
  // The call without a path also undoes a highlight made with one, removing both the entry and the
  // property.
  open->unhighlight();
  EXPECT_FALSE(isMarked(*open.object()));
  EXPECT_FALSE(open->getProperties().getValueNotThrow<bool>(1011).has_value());
}

}  // namespace
}  // namespace vlt::be::test
