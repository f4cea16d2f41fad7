// The editing of detail frames and layings: every override with and without
// the editor application's extension and what it passes on, the commands
// that do not work on them (BREAK, 3DORBIT, TRIM), copies without the view
// extension and the laying's audit.
#include "framefixture.h"

#include "acad/commandline.h"
#include "db/dbaudit.h"
#include "db/dbidmap.h"
#include "db/dbents.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "vltbase/gripappdata.h"
#include "vltmodulekit/guard.h"

namespace vlt::rebar::testing {
namespace {

// Runs the same edits on frames and layings, once with no editor extension set and once with one
// that records what it is asked. The two member templates hold the checks, so both classes have to
// behave alike; the tests below them choose the entity and the extension. Without an extension the
// answers are fixed and the geometry stays as it was; with one, arguments go in and its status
// comes back. Other tests steer the entities through the name of the running command or through
// the view extension, both of which are state outside the entity and have to be set before the
// call.
class Editing : public FrameTest {
 protected:
  template <class Entity>
  static void checkWithoutApp(AcDbObjectId id);
  template <class Entity, class App>
  static void checkWithApp(AcDbObjectId id, App& app);
};

// The overrides without an extension: fixed answers, nothing changed.
template <class Entity>
void Editing::checkWithoutApp(AcDbObjectId id) {
  Open<Entity> entity(id, AcDb::kForWrite);
  ASSERT_NE(entity.ptr, nullptr);
  AcGePoint3d before;
  // The first vertex serves as witness: it is read again after the transform and the stretch to
  // show that neither moved it.
  ASSERT_EQ(entity->getPointAt(0, before), Acad::eOk);
  EXPECT_EQ(entity->erase(), Acad::eCannotBeErasedByCaller);
  EXPECT_FALSE(entity->isErased());
  AcDbVoidPtrArray parts;
  EXPECT_EQ(entity->explode(parts), Acad::eCannotExplodeEntity);
  EXPECT_TRUE(parts.isEmpty());
  // Reports success although nothing moves, unlike erase and explode above, which refuse. A caller
  // cannot tell from the status that the move was ignored.
  EXPECT_EQ(entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(entity->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_TRUE(grips.isEmpty());
  AcGePoint3dArray stretch;
  EXPECT_EQ(entity->getStretchPoints(stretch), Acad::eOk);
  EXPECT_TRUE(stretch.isEmpty());
  AcDbIntArray indices;
  indices.append(0);
  EXPECT_EQ(entity->moveStretchPointsAt(indices, AcGeVector3d(1, 1, 0)), Acad::eOk);
  AcDbObject* replacement = nullptr;
  AcDbObjectId replacementId;
  Adesk::Boolean exchange = Adesk::kFalse;
  EXPECT_EQ(entity->decomposeForSave(AcDb::kDHL_1015, replacement, replacementId, exchange), Acad::eOk);
  // A null replacement with eOk means that the entity itself is saved and no substitute is put in
  // its place.
  EXPECT_EQ(replacement, nullptr);
  AcGePoint3d after;
  ASSERT_EQ(entity->getPointAt(0, after), Acad::eOk);
  EXPECT_TRUE(after.isEqualTo(before)) << "neither moved nor stretched";
  // What the entities answer alike with or without it.
  double start = -1.0;
  EXPECT_EQ(entity->getStartParam(start), Acad::eOk);
  EXPECT_EQ(start, 0.0);
  // Starts with a non-null dummy value, so the null found afterwards shows that getSpline writes
  // its result even when it declines.
  AcDbSpline* spline = reinterpret_cast<AcDbSpline*>(1);
  EXPECT_EQ(entity->getSpline(spline), Acad::eNotApplicable);
  EXPECT_EQ(spline, nullptr);
  EXPECT_TRUE(entity->isPlanar());
  vlt::host::CommandLineCapture listed;
  entity->list();
  EXPECT_TRUE(listed.text().empty()) << "the listing is the editor's";
}

// Every override goes to the extension with what it was given; its answer
// comes back.
template <class Entity, class App>
void Editing::checkWithApp(AcDbObjectId id, App& app) {
  Open<Entity> entity(id, AcDb::kForWrite);
  // A failed ASSERT leaves just this helper; the calling test carries on with the next entity.
  ASSERT_NE(entity.ptr, nullptr);
  // A status that none of the four overrides below gives without an extension, so getting it back
  // shows that the answer is passed through.
  app.answer = Acad::eInvalidInput;
  EXPECT_EQ(entity->erase(), Acad::eInvalidInput);
  AcDbVoidPtrArray parts;
  EXPECT_EQ(entity->explode(parts), Acad::eInvalidInput);
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0));
  EXPECT_EQ(entity->transformBy(move), Acad::eInvalidInput);
  EXPECT_EQ(app.matrix, move);
  AcDb::AcDbDwgVersion version = AcDb::kDHL_1015;
  AcDbObject* replacement = nullptr;
  AcDbObjectId replacementId;
  Adesk::Boolean exchange = Adesk::kFalse;
  EXPECT_EQ(entity->decomposeForSave(version, replacement, replacementId, exchange), Acad::eInvalidInput);
  ASSERT_EQ(app.calls, (std::vector<std::string>{"erase", "explode", "transform", "decompose"}));
  // One value per call, in the order of the calls: erase() without an argument arrives as 1,
  // explode and transform log 0, and decompose logs the version it was given.
  EXPECT_EQ(app.values, (std::vector<int>{1, 0, 0, static_cast<int>(version)}));
  EXPECT_EQ(app.seen, entity.ptr);

  app.answer = Acad::eOk;
  // Empties the logs so that the counts and lists below start from zero.
  app.calls.clear();
  app.values.clear();
  app.gripPoints = {AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)};
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(entity->getGripPoints(grips, 2.5, 7, AcGeVector3d::kZAxis, 3), Acad::eOk);
  EXPECT_EQ(grips.length(), 2);
  // The caller owns the grip data handed out, so it is freed here.
  for (AcDbGripData* grip : grips) delete grip;
  EXPECT_EQ(app.unitSize, 2.5);
  AcGePoint3dArray stretch;
  EXPECT_EQ(entity->getStretchPoints(stretch), Acad::eOk) << "the stretch points are the grips";
  ASSERT_EQ(stretch.length(), 2);
  EXPECT_TRUE(stretch[1].isEqualTo(AcGePoint3d(3, 4, 0)));
  // Stretch points come through the same grip call, but with a unit size of 0 in place of the 2.5
  // given before.
  EXPECT_EQ(app.unitSize, 0.0);

  VLT_CGripAppDataHull hull;
  AcDbIntArray picked;
  picked.append(1);
  picked.append(3);
  // Packs the picked indices 1 and 3 into the form in which grips carry them; the extension must
  // get the same two back. The hull has to live until the moves are done.
  vltCopyIntArray2AppData(picked, hull);
  // A zero offset is answered with eOk before the extension is reached, so the log still holds the
  // two getGripPoints calls.
  EXPECT_EQ(entity->moveGripPointsAt(hull.getGripAddData(), AcGeVector3d(0, 0, 0), 5), Acad::eOk);
  EXPECT_EQ(app.calls.size(), 2u) << "a move by nothing asks nothing";
  EXPECT_EQ(entity->moveGripPointsAt(hull.getGripAddData(), AcGeVector3d(1, 0, 0), 5), Acad::eOk);
  EXPECT_EQ(app.moved, picked);
  EXPECT_TRUE(app.offset.isEqualTo(AcGeVector3d(1, 0, 0)));
  AcDbIntArray stretched;
  stretched.append(2);
  EXPECT_EQ(entity->moveStretchPointsAt(stretched, AcGeVector3d(0, 2, 0)), Acad::eOk);
  EXPECT_EQ(app.moved, stretched);
  EXPECT_TRUE(app.offset.isEqualTo(AcGeVector3d(0, 2, 0)));
  EXPECT_EQ(app.calls,
            (std::vector<std::string>{"getGripPoints", "getGripPoints", "moveGripPoints", "moveGripPoints"}));
  // 703 holds the grip size 7 and the flags 3 passed above (7 * 100 + 3). The stretch query logs
  // 0, the grip move its flags 5.
  EXPECT_EQ(app.values, (std::vector<int>{703, 0, 5, 0})) << "grip size and flags; a stretch moves with flags 0";

  // What the extension throws becomes a failing status.
  app.throws = true;
  // No exception may get out of an override, so what is thrown inside comes back as a status of
  // its own.
  EXPECT_EQ(entity->erase(), vlt::kit::kCaughtException);
  EXPECT_EQ(entity->transformBy(move), vlt::kit::kCaughtException);
  app.throws = false;
}

TEST_F(Editing, WithoutTheEditorApplicationEachOverrideHasItsFixedAnswer) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 10), L"A");
  const AcDbObjectId laying = addLaying(frame, {1, 1}, {9, 1});
  {
    SCOPED_TRACE("frame");
    checkWithoutApp<VLT_CCPRMFrame>(frame);
  }
  {
    SCOPED_TRACE("laying");
    checkWithoutApp<VLT_CCPRMLaying>(laying);
  }
}

TEST_F(Editing, TheEditorApplicationGetsEveryEditWithWhatItWasGiven) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 10), L"A");
  const AcDbObjectId laying = addLaying(frame, {1, 1}, {9, 1});
  FrameApp frameApp;
  LayingApp layingApp;
  // Two recorders, one per class. If a class used the other's extension, its calls would land in
  // the wrong log and the checks on the entity seen would fail.
  VLT_CCPRMFrame::setProtExt(&frameApp);
  VLT_CCPRMLaying::setProtExt(&layingApp);
  {
    SCOPED_TRACE("frame");
    checkWithApp<VLT_CCPRMFrame>(frame, frameApp);
  }
  {
    SCOPED_TRACE("laying");
    checkWithApp<VLT_CCPRMLaying>(laying, layingApp);
  }
  EXPECT_TRUE(layingApp.calls.size() > 0 && frameApp.calls.size() > 0) << "each class its own extension";
}

TEST_F(Editing, BreakIsToldOnEverySecondCallTrimAndOrbitAreLeftOut) {
  const AcDbObjectId frameId = addFrame(*square(0, 0, 10), L"A");
  Open<VLT_CCPRMFrame> frame(frameId);
  AcGePoint3d closest;
  EXPECT_EQ(frame->getClosestPointTo(AcGePoint3d(5, -3, 0), closest), Acad::eOk);
  EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(5, 0, 0))) << "outside BREAK the outline's closest point";

  commands.command = L"BREAK";
  vlt::host::CommandLineCapture told;
  std::vector<std::size_t> lengths;
  for (int i = 0; i < 4; ++i) {
    // Reset before each call, so that (0, 0, 0) has to be written anew each time, even though the
    // status is eNotApplicable.
    closest.set(9, 9, 9);
    EXPECT_EQ(frame->getClosestPointTo(AcGePoint3d(5, -3, 0), closest), Acad::eNotApplicable);
    EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(0, 0, 0))) << "the start point";
    // The capture keeps growing, so a message shows as an increase in length; the message text
    // itself is not tested.
    lengths.push_back(told.text().size());
  }
  EXPECT_GT(lengths[0], 0u) << "told on the first call";
  EXPECT_EQ(lengths[1], lengths[0]) << "not on the second";
  EXPECT_GT(lengths[2], lengths[1]) << "again on the third";
  EXPECT_EQ(lengths[3], lengths[2]);

  // Crosses the 10 by 10 square at x = 0 and x = 10, hence the two points expected below.
  AcDbLine across(AcGePoint3d(-5, 5, 0), AcGePoint3d(15, 5, 0));
  AcGePoint3dArray points;
  commands.command = L"TRIM";
  EXPECT_EQ(frame->intersectWith(&across, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points), Acad::eNotApplicable);
  EXPECT_TRUE(points.isEmpty());
  commands.command = L"MOVE";
  EXPECT_EQ(frame->intersectWith(&across, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points), Acad::eOk);
  EXPECT_EQ(points.length(), 2) << "the outline crossed twice";
  // Intersections are appended to the array, so it is emptied or the next count would include the
  // two points already found.
  points.setLogicalLength(0);
  commands.command = L"TRIM";
  EXPECT_EQ(frame->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(points.length(), 2) << "without a plane TRIM is served";

  commands.command = L"3DORBIT";
  // Preset to a box that is clearly not the frame's, so it can be seen that the call under 3DORBIT
  // returns eOk without changing it.
  AcDbExtents extents(AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(frame->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(1, 1, 0))) << "left as passed";
  commands.command = L"";
  AcDbExtents drawn;
  EXPECT_EQ(frame->getGeomExtents(drawn), Acad::eOk);
  // Bounds instead of exact values, as the label may reach beyond the outline.
  EXPECT_LE(drawn.minPoint().x, 0.0);
  EXPECT_GE(drawn.maxPoint().x, 10.0);
  EXPECT_GE(drawn.maxPoint().y, 10.0) << "the outline at least";
}

TEST_F(Editing, CopiesAreMadeOnlyWithTheViewExtension) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 10), L"A");
  const AcDbObjectId laying = addLaying(frame, {1, 1}, {9, 1});
  for (bool withViews : {false, true}) {
    SCOPED_TRACE(withViews);
    VLT_CViewObject::setProtExt(withViews ? &viewApp : nullptr);
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(frame);
    ids.append(laying);
    // Cloning succeeds as a whole in both rounds; whether an object was really copied can be read
    // from the id map alone, which is why each round has its own.
    ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
    for (AcDbObjectId id : {frame, laying}) {
      AcDbIdPair pair(id, AcDbObjectId(), false);
      // Counts as copied when the map knows the source and has a non-null target for it.
      const bool cloned = map.compute(pair) && !pair.value().isNull();
      EXPECT_EQ(cloned, withViews);
    }
  }
  VLT_CViewObject::setProtExt(nullptr);
}

TEST_F(Editing, TheLayingsAuditIsTheEditorsElseThePolylinesOwn) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 10), L"A");
  const AcDbObjectId layingId = addLaying(frame, {1, 1}, {9, 1});
  // A laying on a layer that is gone.
  AcDbObjectId layerId;
  {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(L"Gone");
    ASSERT_EQ(layers->add(layerId, layer), Acad::eOk);
    layer->close();
    layers->close();
  }
  {
    Open<VLT_CCPRMLaying> laying(layingId, AcDb::kForWrite);
    ASSERT_EQ(laying->setLayer(layerId), Acad::eOk);
  }
  {
    Open<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
    // The layer is erased after the laying was put on it, so the laying keeps an id that leads to
    // an erased record. The objects are opened and closed step by step, as they cannot be opened
    // for writing while still open elsewhere.
    ASSERT_EQ(layer->erase(), Acad::eOk);
  }
  Open<VLT_CCPRMLaying> laying(layingId);
  AcDbAuditInfo found;
  EXPECT_EQ(laying->audit(&found), Acad::eOk);
  // The finding is counted in the audit info while the status stays eOk, so the status alone does
  // not tell that something was found.
  EXPECT_EQ(found.numErrors(), 1) << "the polyline's audit finds the layer gone";

  LayingApp app;
  app.answer = Acad::eInvalidInput;
  VLT_CCPRMLaying::setProtExt(&app);
  AcDbAuditInfo asked;
  // The same laying still refers to the erased layer. That the new info counts no error shows that
  // the polyline's audit did not run as well.
  EXPECT_EQ(laying->audit(&asked), Acad::eInvalidInput);
  EXPECT_EQ(app.calls, std::vector<std::string>{"audit"});
  EXPECT_EQ(app.seen, laying.ptr);
  EXPECT_EQ(asked.numErrors(), 0) << "the editor audits alone";
}

}  // namespace
}  // namespace vlt::rebar::testing
