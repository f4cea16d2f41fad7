// The mesh field's editing: without the editor application a field keeps
// its shape; with it the work and the status go to its extension, also when
// it fails; cloning with the view extension; the field's own plane,
// distances, sub-entity paths and snaps.
#include "barmarkfixture.h"
#include "fieldfixture.h"

#include "acad/commandline.h"
#include "com/guid.h"
#include "db/dbsubent.h"
#include "ge/plane.h"
#include "vltbase/gripappdata.h"
#include "vltbase/ostream.h"
#include "vltbase/regionprotext.h"
#include "vltrebar/viewobject.h"

namespace vlt::rebar::testing {
namespace {

// Runs the editing methods directly on an opened field. The base fixture supplies the editor
// extension, which each test installs when it needs it; this class adds the region extension that
// reports the running command.
class FieldEditing : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    vlt::base::setRegionProtExt(&commands);
  }
  void TearDown() override {
    // The static pointer refers to a member of this fixture, so it is cleared before that member
    // is destroyed.
    vlt::base::setRegionProtExt(nullptr);
    FieldTest::TearDown();
  }
  // A field in the drawing at (1, 2), 3 wide and 5 long.
  AcDbObjectId placedField(int view = 0) {
    // The corners are (1, 2), (4, 2), (4, 7) and (1, 7), numbered 0 to 3 in that order. The snap
    // test below builds the same rectangle.
    auto* field = new VLT_CAcMeshField();
    field->setPtInsert(AcGePoint3d(1, 2, 0));
    field->setWidth(3.0);
    field->setLength(5.0);
    field->setMeshView(view);
    return vlt::kit::testing::addEntity(*db, field);
  }
  CommandApp commands;
};

// No extension is installed, so every call has to answer by itself. Exploding and erasing are
// refused, while moving, grips, saving and auditing report success without changing anything.
TEST_F(FieldEditing, WithoutTheEditorAFieldKeepsItsShape) {
  const AcDbObjectId id = placedField();
  Opened<> field(id);
  AcDbVoidPtrArray parts;
  EXPECT_EQ(field->subExplode(parts), Acad::eCannotExplodeEntity);
  EXPECT_EQ(field->subErase(Adesk::kTrue), Acad::eCannotBeErasedByCaller);
  // The view decides whether a field may be erased without the editor: single bars are let
  // through, the plan view is not. Afterwards the view is put back for the remaining checks.
  field->setMeshView(VLT_CNBEnums::kSingleBars);
  EXPECT_EQ(field->subErase(Adesk::kTrue), Acad::eOk) << "a field of single bars goes";
  field->setMeshView(0);
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(5, 0, 0));
  EXPECT_EQ(field->subTransformBy(move), Acad::eOk);
  // The status above was eOk, but the insertion point has not moved. A caller cannot tell from the
  // status that the transformation was left out.
  EXPECT_EQ(field->getPtInsert(), AcGePoint3d(1, 2, 0));
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(field->subGetGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_EQ(grips.length(), 0);
  AcGePoint3dArray stretch;
  EXPECT_EQ(field->subGetStretchPoints(stretch), Acad::eOk);
  EXPECT_EQ(stretch.length(), 0);
  VLT_CGripAppDataHull hull;
  EXPECT_EQ(field->subMoveGripPointsAt(hull, AcGeVector3d(1, 0, 0), 0), Acad::eOk);
  // A deliberately wrong, non-null pointer that is never dereferenced. Finding nullptr afterwards
  // proves that the method wrote the output itself; the exchange flag starts as true for the same
  // reason, and the clone checks further down repeat the trick.
  AcDbObject* replaced = reinterpret_cast<AcDbObject*>(1);
  AcDbObjectId replacedId;
  Adesk::Boolean exchange = Adesk::kTrue;
  EXPECT_EQ(field->decomposeForSave(AcDb::kDHL_1015, replaced, replacedId, exchange), Acad::eOk);
  EXPECT_EQ(replaced, nullptr);
  EXPECT_FALSE(exchange);
  EXPECT_EQ(field->audit(nullptr), Acad::eOk);
  GUID clsid{};
  EXPECT_EQ(field->subGetClassID(&clsid), Acad::eOk);
  EXPECT_NE(clsid.Data1, 0x0053E7F8u) << "the host's class id";
  // No copies without the view extension.
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  AcDbIdMapping map;
  EXPECT_EQ(field->subDeepClone(nullptr, clone, map, Adesk::kTrue), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
  clone = reinterpret_cast<AcDbObject*>(1);
  EXPECT_EQ(field->subWblockClone(nullptr, clone, map, Adesk::kTrue), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
}

// With the extension installed the field passes on the work and returns the extension's status
// unchanged, be it an error or eOk.
TEST_F(FieldEditing, TheEditorDoesTheWorkAndItsStatusIsPassedOn) {
  const AcDbObjectId id = placedField();
  VLT_CAcMeshField::setProtExt(&app);
  Opened<> field(id);
  AcDbVoidPtrArray parts;
  app.answer = Acad::eInvalidInput;
  EXPECT_EQ(field->subExplode(parts), Acad::eInvalidInput);
  EXPECT_EQ(field->subErase(Adesk::kTrue), Acad::eInvalidInput);
  EXPECT_EQ(field->audit(nullptr), Acad::eInvalidInput);
  // Back to success, since the calls from here on are checked for their effect and not just for
  // their status.
  app.answer = Acad::eOk;
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(5, 0, 0));
  EXPECT_EQ(field->subTransformBy(move), Acad::eOk);
  // The x of 1 moved by 5 gives 6, so this time the transformation has been carried out.
  EXPECT_EQ(field->getPtInsert(), AcGePoint3d(6, 2, 0));
  AcGePoint3dArray stretch;
  EXPECT_EQ(field->subGetStretchPoints(stretch), Acad::eOk);
  ASSERT_EQ(stretch.length(), 1);
  EXPECT_EQ(stretch[0], AcGePoint3d(6, 2, 0)) << "the grips' points";
  // Two indices with a gap show that the list arrives whole and in order, not just as a count.
  AcDbIntArray indices;
  indices.append(0);
  indices.append(3);
  EXPECT_EQ(field->subMoveStretchPointsAt(indices, AcGeVector3d(0, 1, 0)), Acad::eOk);
  ASSERT_EQ(app.moved.length(), 2);
  EXPECT_EQ(app.moved[1], 3);
  EXPECT_EQ(app.lastOffset, AcGeVector3d(0, 1, 0));
  // A zero offset on a stored field asks nothing.
  app.calls.clear();
  VLT_CGripAppDataHull hull;
  EXPECT_EQ(field->subMoveGripPointsAt(hull, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_TRUE(app.calls.empty());
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  EXPECT_EQ(field->subGetOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps,
                                     geomIds),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_EQ(snaps[0], AcGePoint3d(7, 7, 0));
  GUID clsid{};
  EXPECT_EQ(field->subGetClassID(&clsid), Acad::eOk);
  EXPECT_EQ(clsid.Data1, 0x0053E7F8u);
  EXPECT_EQ(clsid.Data4[7], 0x74);

  // A new field asks for every move.
  VLT_CAcMeshField loose;
  // The same zero offset as above, but this field is not in a drawing. Here the extension is asked
  // even though nothing would move.
  EXPECT_EQ(loose.subMoveGripPointsAt(hull, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(app.calls.back(), "moveGripPointsAt");
}

// Makes the extension throw in one method at a time. The field must catch the exception, return a
// fixed status for that method and write the message to the command line the first time.
TEST_F(FieldEditing, AFailingEditorGivesTheFixedStatusAndTellsOnce) {
  const AcDbObjectId id = placedField();
  VLT_CAcMeshField::setProtExt(&app);
  Opened<> field(id);
  struct Case {
    const char* throwIn;
    std::function<Acad::ErrorStatus()> call;
    Acad::ErrorStatus status;
  };
  AcDbVoidPtrArray parts;
  // The lambdas capture by reference, so the field has to stay open and the array alive for the
  // whole loop. Exploding and erasing fall back to the same refusals as without an extension;
  // audit and transformation give eNotApplicable.
  const Case cases[] = {
      {"explode", [&] { return field->subExplode(parts); }, Acad::eCannotExplodeEntity},
      {"erase", [&] { return field->subErase(Adesk::kTrue); }, Acad::eCannotBeErasedByCaller},
      {"audit", [&] { return field->audit(nullptr); }, Acad::eNotApplicable},
      {"transformBy", [&] { return field->subTransformBy(AcGeMatrix3d()); }, Acad::eNotApplicable},
  };
  for (const Case& c : cases) {
    app.throwIn = c.throwIn;
    vlt::host::CommandLineCapture capture;
    EXPECT_EQ(c.call(), c.status) << c.throwIn;
    // Expected anew for every case, so having reported a failure in one method does not silence
    // the report for the next.
    EXPECT_NE(capture.text().find(L"Kritischer Fehler in VeltCAD"), std::wstring::npos) << c.throwIn;
    // A second capture keeps the text of the repeated call apart from the first message.
    vlt::host::CommandLineCapture again;
    EXPECT_EQ(c.call(), c.status) << c.throwIn;
    EXPECT_EQ(again.text().find(L"Kritischer Fehler"), std::wstring::npos) << "told once: " << c.throwIn;
  }
}

// (Copies themselves go through the field's record, which is still a
// proxy's.)
TEST_F(FieldEditing, NoCopyWhileGripsStretch) {
  FakeViewApp views;
  // Without a view extension cloning returns eOk and no copy. Installing one gets past that
  // answer, so the status below comes from the running command.
  VLT_CViewObject::setProtExt(&views);
  const AcDbObjectId id = placedField();
  commands.command = L"GRIP_STRETCH";
  Opened<> field(id, AcDb::kForRead);
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  AcDbIdMapping other;
  EXPECT_EQ(field->subDeepClone(nullptr, clone, other, Adesk::kTrue), Acad::eNotApplicable);
  EXPECT_EQ(clone, nullptr);
}

TEST_F(FieldEditing, PlaneAndDistanceOfTheField) {
  VLT_CAcMeshField field;
  // A height other than 0 makes sure the plane really runs through the insertion point and not
  // merely through the origin.
  field.setPtInsert(AcGePoint3d(0, 0, 4));
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  EXPECT_EQ(field.getPlane(plane, planarity), Acad::eOk);
  EXPECT_EQ(planarity, AcDb::kPlanar);
  EXPECT_NEAR(plane.distanceTo(AcGePoint3d(3, 3, 4)), 0.0, 1e-12) << "through the insertion point";
  EXPECT_TRUE(field.isPlanar());
  double param = 1.0;
  EXPECT_EQ(field.getStartParam(param), Acad::eOk);
  EXPECT_EQ(param, 0.0);
  double dist = -1.0;
  EXPECT_EQ(field.getDistAtParam(0.0, dist), Acad::eOk);
  // The distance at parameter 0 is 1e-5 and not 0, so callers must not compare it with zero.
  EXPECT_EQ(dist, 1e-5);
  AcDbSpline* spline = nullptr;
  EXPECT_EQ(field.getSpline(spline), Acad::eNotApplicable);
  EXPECT_EQ(spline, nullptr);
  // Extending reports success, but the field keeps its two vertices.
  EXPECT_EQ(field.extend(2.0), Acad::eOk);
  EXPECT_EQ(field.extend(Adesk::kTrue, AcGePoint3d(9, 9, 9)), Acad::eOk);
  EXPECT_EQ(field.numVerts(), 2u);
}

// Markers count from 1 while sub-entity indices count from 0. Marker 3 thus stands for edge 2,
// whose ends are vertices 2 and 3, and marker 0 belongs to nothing and is refused.
TEST_F(FieldEditing, SubEntityPathsFollowThePolylinesNumbering) {
  const AcDbObjectId id = placedField();
  Opened<> field(id, AcDb::kForRead);
  int count = -1;
  AcDbFullSubentPath* paths = nullptr;
  EXPECT_EQ(field->subGetSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 0, AcGePoint3d(), AcGeMatrix3d(), count, paths,
                                               0, nullptr),
            Acad::eInvalidInput);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(field->subGetSubentPathsAtGsMarker(AcDb::kVertexSubentType, 3, AcGePoint3d(), AcGeMatrix3d(), count,
                                               paths, 0, nullptr),
            Acad::eOk);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(paths[0].subentId().index(), 2);
  EXPECT_EQ(paths[1].subentId().index(), 3);
  EXPECT_EQ(paths[0].objectIds()[0], id);
  // The array was allocated for the caller, who frees it with delete[] before the pointer is used
  // for the next call.
  delete[] paths;
  EXPECT_EQ(field->subGetSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 3, AcGePoint3d(), AcGeMatrix3d(), count, paths,
                                               0, nullptr),
            Acad::eOk);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(paths[0].subentId().index(), 2);
  delete[] paths;
  EXPECT_EQ(field->subGetSubentPathsAtGsMarker(AcDb::kFaceSubentType, 3, AcGePoint3d(), AcGeMatrix3d(), count, paths,
                                               0, nullptr),
            Acad::eNotApplicable);
  // The pointer still held the address freed above, so a null here shows that the failing call
  // resets it.
  EXPECT_EQ(paths, nullptr);

  struct Marker {
    AcDb::SubentType type;
    Adesk::GsMarker index;
    int markers;
    Adesk::GsMarker marker;
  };
  // The way back from index to marker: edge 2 gives 3, the first vertex gives marker 1 and vertex
  // 4, the end of the last edge, gives 4. A face has no marker, yet the call still succeeds with
  // an empty list.
  const Marker markers[] = {{AcDb::kEdgeSubentType, 2, 1, 3},
                            {AcDb::kVertexSubentType, 0, 1, 1},
                            {AcDb::kVertexSubentType, 4, 1, 4},
                            {AcDb::kFaceSubentType, 1, 0, 0}};
  for (const Marker& m : markers) {
    AcArray<Adesk::GsMarker> got;
    const AcDbFullSubentPath path(id, AcDbSubentId(m.type, m.index));
    EXPECT_EQ(field->subGetGsMarkersAtSubentPath(path, got), Acad::eOk);
    ASSERT_EQ(got.length(), m.markers);
    if (m.markers == 1) {
      EXPECT_EQ(got[0], m.marker);
    }
  }
  EXPECT_EQ(field->subSubentPtr(AcDbFullSubentPath(id, AcDbSubentId(AcDb::kEdgeSubentType, 0))), nullptr)
      << "a rectangular field has no parts";
}

TEST_F(FieldEditing, SnapsTheEditorAsksFor) {
  VLT_CAcMeshField field;
  field.setPtInsert(AcGePoint3d(1, 2, 0));
  field.setWidth(3.0);
  field.setLength(5.0);
  AcGePoint3dArray ends;
  field.setSideView(VLT_CNBEnums::kShowWidth);
  // Points are appended and the array is not cleared, so the two calls together leave four
  // entries, two for each side view.
  field.osnapEnd(ends);
  field.setSideView(VLT_CNBEnums::kShowLength);
  field.osnapEnd(ends);
  ASSERT_EQ(ends.length(), 4);
  EXPECT_EQ(ends[0], AcGePoint3d(4, 2, 0)) << "side view 1: corner 1, then 0";
  EXPECT_EQ(ends[1], AcGePoint3d(1, 2, 0));
  EXPECT_EQ(ends[2], AcGePoint3d(1, 7, 0)) << "side view 0: corner 3, then 0";

  AcGePoint3dArray feet;
  // The feet lie on the lines through the edges and may fall beyond the edges themselves. From (2,
  // 0) the lower edge gives (2, 2), and the right one at x = 4 gives (4, 0), which is below the
  // corner at (4, 2).
  field.osnapPerp(AcGePoint3d(2, 0, 0), feet);
  ASSERT_EQ(feet.length(), 4);
  EXPECT_EQ(feet[0], AcGePoint3d(2, 2, 0));
  EXPECT_EQ(feet[1], AcGePoint3d(4, 0, 0));
  field.setMeshView(VLT_CNBEnums::kSideView);
  field.setDistBothSides(1.0);
  // Emptied before each call, because osnapPerp appends and old points would spoil the counts.
  feet.setLogicalLength(0);
  field.osnapPerp(AcGePoint3d(2, 0, 0), feet);
  EXPECT_EQ(feet.length(), 5) << "and the other side";
  field.setMeshView(VLT_CNBEnums::kMPOS);
  feet.setLogicalLength(0);
  field.osnapPerp(AcGePoint3d(2, 0, 0), feet);
  ASSERT_EQ(feet.length(), 1);
  // In this view the insertion point itself is returned, whatever point the search starts from.
  EXPECT_EQ(feet[0], AcGePoint3d(1, 2, 0));
  field.setMeshView(VLT_CNBEnums::kSingleBars);
  feet.setLogicalLength(0);
  field.osnapPerp(AcGePoint3d(2, 0, 0), feet);
  EXPECT_EQ(feet.length(), 0);

  field.setRectangular(0);
  // Moves vertex 1 of the two a new field has. The snaps of a polygonal field must follow its
  // vertices and no longer its width and length.
  field.setPointAt(1, AcGePoint2d(8, 9));
  ends.setLogicalLength(0);
  field.osnapEnd(ends);
  ASSERT_EQ(ends.length(), 2);
  EXPECT_EQ(ends[0], AcGePoint3d(8, 9, 0)) << "a polygon: vertex 1, then 0";
}

}  // namespace
}  // namespace vlt::rebar::testing
