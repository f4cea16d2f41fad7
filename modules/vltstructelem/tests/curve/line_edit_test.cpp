// The structural line edited: every editing call without and with the
// editor application's protocol extension, the grips of free, axis and
// area lines, line-to-line links, cloning refused by the property tree,
// the area line's clone, copying with plug-ins by id, and the hooks.
#include "fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "db/dbaudit.h"
#include "db/dbidmap.h"
#include "element/properties.h"
#include "vltdocument/movedelements.h"
#include "vltgeometry/geomaxis.h"
#include "vltgeometry/gripmanager.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/plugins/elasticlink.h"
#include "vltstructelem/plugins/general.h"

namespace vlt::be::test::line_edit_test {
namespace {

using LineEditTest = StructElemTest;
using vlt::geom::VLT_SegmentedCurve;

// Makes a free line of length 10 with its normal along Z. It is in no database yet, so the caller
// either adds it or owns it.
VLT_BECurve* lineAlongX() {
  auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  line->setNormal(AcGeVector3d(0, 0, 1));
  return line;
}

// Asks an entity for its grips and keeps the status with them. The grip objects are handed over to
// the caller, so the destructor deletes them, and anything taken from a grip has to be used while
// this object lives.
struct Grips {
  explicit Grips(const AcDbEntity& entity) {
    status = entity.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
  }
  ~Grips() {
    for (int i = 0; i < grips.length(); ++i) delete grips[i];
  }
  std::vector<std::wstring> tips() const {
    std::vector<std::wstring> out;
    for (int i = 0; i < grips.length(); ++i) {
      const vlt::GripManager::GripInfo* info = vlt::GripManager::getGripInfo(grips[i]);
      // A grip without information still takes a place in the list, so the number of tips equals
      // the number of grips.
      out.push_back(info != nullptr ? info->toolTip : L"?");
    }
    return out;
  }
  AcDbGripDataPtrArray grips;
  Acad::ErrorStatus status = Acad::eOk;
};

class LineEdit : public StructElemTest {
 protected:
  // Adds a closed square of side 10. Its boundary parameter starts at the origin, so 0 to 10 is
  // the bottom edge, where a parameter equals the x coordinate.
  AcDbObjectId addSquare() {
    auto* area = new VLT_BEArea();
    const AcGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; ++i)
      area->appendSegment(VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(corners[i], corners[(i + 1) % 4])),
                          VLT_SegmentedCurve::AF_ALLOW_CLOSED);
    return add(area);
  }
  // Adds a line that follows the area's boundary from parameter 2 to 8, that is from (2, 0) to (8,
  // 0). The parameters are set once the line and its area are both in the database.
  AcDbObjectId addAreaLine(const AcDbObjectId& area) {
    VLT_BECurve* line = lineAlongX();
    line->setReferenceMode(VLT_BECurve::REF_AREA);
    line->setRefElement(area);
    const AcDbObjectId id = add(line);
    open<VLT_BECurve>(id, AcDb::kForWrite)->setRefParameters(2.0, 8.0);
    return id;
  }
};

// No extension is installed here. Each call has to return its error and also leave the line as it
// was: not moved, not erased and with no information added.
TEST_F(LineEdit, WithoutTheEditorApplicationEditingIsRefused) {
  const AcDbObjectId id = add(lineAlongX());
  {
  auto line = open<VLT_BECurve>(id, AcDb::kForWrite);
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(1, 0, 0));
  EXPECT_EQ(line->transformBy(move), Acad::eNotImplementedYet);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(line->erase(), Acad::eNotImplementedYet);
  EXPECT_FALSE(line->isErased());
  EXPECT_EQ(Grips(*line.object()).status, Acad::eNotApplicable);
  AcGePoint3dArray stretch;
  EXPECT_EQ(line->getStretchPoints(stretch), Acad::eNotApplicable);
  GUID guid{};
  EXPECT_EQ(line->getClassID(&guid), Acad::eNotApplicable);
  vlt::ElementInfoContext info;
  line->appendElementInfo(info);
  EXPECT_TRUE(info.lines().empty());
  }
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(id);
  db->deepCloneObjects(ids, db->modelSpaceId(), map);
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  // A line that was not cloned either has no pair in the map or has one with a null value, and
  // both count as left out.
  EXPECT_FALSE(map.compute(pair) && !pair.value().isNull());
}

TEST_F(LineEdit, WithTheEditorApplicationTheLineIsEdited) {
  // The extension has to be installed before the first editing call and live until the last one,
  // so it is the first local of the test.
  InstalledProtExts editor;
  const AcDbObjectId id = add(lineAlongX());
  {
    auto line = open<VLT_BECurve>(id, AcDb::kForWrite);
    AcGeMatrix3d turn;
    turn.setToRotation(M_PI / 2, AcGeVector3d::kXAxis);
    EXPECT_EQ(line->transformBy(turn), Acad::eOk);
    // A quarter turn about X takes the normal from (0, 0, 1) to (0, -1, 0). The tangent (1, 0, 0)
    // lies on the axis and stays, so the local Y becomes (0, -1, 0) x (1, 0, 0) = (0, 0, 1).
    EXPECT_TRUE(line->normal().isEqualTo(AcGeVector3d(0, -1, 0)));
    EXPECT_TRUE(line->localY().isEqualTo(AcGeVector3d(0, 0, 1))) << "normal x tangent";
    EXPECT_TRUE(vlt::MovedElements::instance(db).getAllMovedElements().count(id) == 1);
    GUID guid{};
    EXPECT_EQ(line->getClassID(&guid), Acad::eOk);
    EXPECT_EQ(guid.Data1, kFakeClassId.Data1);
    vlt::ElementInfoContext info;
    line->appendElementInfo(info);
    EXPECT_EQ(info.lines(), std::vector<std::wstring>{L"line information"});
    AcGePoint3dArray stretch;
    EXPECT_EQ(line->getStretchPoints(stretch), Acad::eOk);
    EXPECT_FALSE(stretch.isEmpty());
    // Erasing comes last because the checks above need the line alive.
    EXPECT_EQ(line->erase(), Acad::eOk);
    EXPECT_TRUE(line->isErased());
  }
}

TEST_F(LineEdit, AModificationBarOrAReferenceStopsTheSegments) {
  InstalledProtExts editor;
  const AcDbObjectId id = add(lineAlongX());
  auto line = open<VLT_BECurve>(id, AcDb::kForWrite);
  line->setProperties().set(kModifiableProperty, false);
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(0, 5, 0));
  EXPECT_EQ(line->transformBy(move), Acad::eNotApplicable);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
  // The bar is the property with the value false. With the property removed the same move goes
  // through, so a missing entry counts as modifiable.
  line->setProperties().erase(kModifiableProperty);
  EXPECT_EQ(line->transformBy(move), Acad::eOk);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 5, 0));
}

// The status tells two cases apart: an axis line answers eOk with an empty list, while a line with
// a line-to-line link answers eNotApplicable.
TEST_F(LineEdit, GripsOfFreeAxisAndAreaLines) {
  InstalledProtExts editor;
  const AcDbObjectId freeId = add(lineAlongX());
  {
    Grips grips(*open<VLT_BECurve>(freeId).object());
    EXPECT_EQ(grips.status, Acad::eOk);
    EXPECT_FALSE(grips.tips().empty());
  }
  auto* axis = vlt::geom::VLT_GeomAxis::create();
  axis->setGeomPoints({{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(100, 0, 0)}});
  axis->common().setData("A", 0.0, 100.0, 100.0, AcGeVector3d::kZAxis, 0);
  const AcDbObjectId axisId = add(axis);
  VLT_BECurve* onAxis = lineAlongX();
  onAxis->setReferenceMode(VLT_BECurve::REF_AXIS);
  onAxis->setRefElement(axisId);
  const AcDbObjectId axisLine = add(onAxis);
  {
    Grips grips(*open<VLT_BECurve>(axisLine).object());
    EXPECT_EQ(grips.status, Acad::eOk);
    EXPECT_TRUE(grips.tips().empty()) << "no grips on an axis line";
  }
  const AcDbObjectId areaLine = addAreaLine(addSquare());
  {
    Grips grips(*open<VLT_BECurve>(areaLine).object());
    EXPECT_EQ(grips.status, Acad::eOk);
    EXPECT_EQ(grips.tips(), (std::vector<std::wstring>{L"Move start parameter/point", L"Move end parameter/point"}));
  }
  // A line-to-line link takes the grips and the stretch points away.
  auto link = std::make_shared<BEPlugin_ElasticLink>();
  // The line and the test share the plug-in, so the type set through link below is the type of the
  // line's own plug-in. It is set while the line is open for write.
  open<VLT_BECurve>(freeId, AcDb::kForWrite)->addPlugin(link);
  {
    auto line = open<VLT_BECurve>(freeId, AcDb::kForWrite);
    link->setType(BEPlugin_ElementToElementLink::kLineToLine);
  }
  auto line = open<VLT_BECurve>(freeId);
  EXPECT_EQ(Grips(*line.object()).status, Acad::eNotApplicable);
  AcGePoint3dArray stretch;
  EXPECT_EQ(line->getStretchPoints(stretch), Acad::eNotApplicable);
}

TEST_F(LineEdit, AnAreaLinesEndGripMovesItsParameter) {
  InstalledProtExts editor;
  const AcDbObjectId id = addAreaLine(addSquare());
  AcDbVoidPtrArray appData;
  {
    Grips grips(*open<VLT_BECurve>(id).object());
    ASSERT_EQ(grips.grips.length(), 2);
    // Index 1 is the end grip, after the start grip at 0. The move below needs this grip's data,
    // so it is made inside the block, before Grips deletes it.
    appData.append(grips.grips[1]->appData());
    EXPECT_EQ(open<VLT_BECurve>(id, AcDb::kForWrite)->moveGripPointsAt(appData, AcGeVector3d(1, -2, 0), 0),
              Acad::eOk);
  }
  auto line = open<VLT_BECurve>(id);
  // The end point starts at (8, 0), and the offset (1, -2) puts it at (9, -2), off the boundary.
  // On the bottom edge the parameter equals x, so it becomes 9.
  EXPECT_NEAR(line->getRefParameter2(), 9.0, 1e-9) << "the closest boundary point of (9, -2) is (9, 0)";
  EXPECT_EQ(line->endPoint(), AcGePoint3d(9, 0, 0));
  EXPECT_TRUE(vlt::MovedElements::instance(db).getAllMovedElements().count(id) == 1);
}

TEST_F(LineEdit, ALineThePropertyTreeForbidsIsLeftOutOfClones) {
  InstalledProtExts editor;
  const AcDbObjectId id = add(lineAlongX());
  open<VLT_BECurve>(id, AcDb::kForWrite)->properties(AcDb::kForWrite).put("can_be_cloned", boost::any(false));
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(id);
  // A refused line is no error for the whole call, which still returns eOk. Only the map shows
  // that the line was left out.
  EXPECT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  EXPECT_FALSE(map.compute(pair) && !pair.value().isNull());
}

TEST_F(LineEdit, ACloneOfAnAreaLineTakesItsStoredParameters) {
  InstalledProtExts editor;
  const AcDbObjectId id = addAreaLine(addSquare());
  // Setting the parameters left the lowest flag bit set on the original. The clone has it cleared
  // after its post-clone step, which the test calls by hand.
  EXPECT_EQ(open<VLT_BECurve>(id)->refData().flags & 1u, 1u);
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(id);
  ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(pair));
  // The post-clone processing tells the clone.
  auto clone = open<VLT_BECurve>(pair.value(), AcDb::kForWrite);
  clone->triggerOnPostClone();
  EXPECT_EQ(clone->refData().flags & 1u, 0u);
}

TEST_F(LineEdit, ATransformedCopyIsMarkedAsCloned) {
  InstalledProtExts editor;
  const AcDbObjectId id = add(lineAlongX());
  // Empties the record of moved elements first, so that the queued processing checked below comes
  // from the copy and not from adding the line.
  vlt::MovedElements::instance(db).clear();
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(0, 1, 0));
  AcDbEntity* made = nullptr;
  ASSERT_EQ(open<VLT_BECurve>(id)->getTransformedCopy(move, made), Acad::eOk);
  // The copy is not in the database and belongs to the caller. The source is only open for read,
  // since the move is applied to the copy.
  std::unique_ptr<AcDbEntity> copy(made);
  auto* line = VLT_BECurve::cast(copy.get());
  ASSERT_NE(line, nullptr);
  // A missing property reads as false here, so the check fails without throwing.
  EXPECT_TRUE(line->getProperties().getValueNotThrow<bool>(kClonedProperty).value_or(false));
  EXPECT_TRUE(vlt::MovedElements::instance(db).isPostCloneProcessingQueued());
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 1, 0));
}

// The same call is made three times: without the extension, with it, and with it on a line in area
// mode. Only the second one splits.
TEST_F(LineEdit, OnlyAFreeLineSplitsAndOnlyWithTheEditorApplication) {
  std::unique_ptr<VLT_BECurve> line(lineAlongX());
  AcGeDoubleArray at;
  at.append(5.0);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(line->getSplitCurves(at, pieces), Acad::eInvalidInput);
  InstalledProtExts editor;
  EXPECT_EQ(line->getSplitCurves(at, pieces), Acad::eOk);
  EXPECT_EQ(pieces.length(), 2);
  // The array holds plain void pointers, so each piece is cast to AcRxObject to run its virtual
  // destructor. The length is then set to 0 so that no deleted pointer is left for the next call.
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcRxObject*>(pieces[i]);
  pieces.setLogicalLength(0);
  line->setReferenceMode(VLT_BECurve::REF_AREA);
  EXPECT_EQ(line->getSplitCurves(at, pieces), Acad::eInvalidInput);
}

// The replacement takes over the id and the place in the database. The old object is no longer
// held there, so the unique_ptr deletes it, while the replacement is now open in the database and
// has to be closed.
TEST_F(LineEdit, HandingOverMarksTheNewLineAndDropsTheClonedMark) {
  InstalledProtExts editor;
  auto* made = lineAlongX();
  made->setProperties().set(kClonedProperty, true);
  const AcDbObjectId id = add(made);
  auto* replacement = lineAlongX();
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  std::unique_ptr<VLT_BECurve> old(VLT_BECurve::cast(object));
  ASSERT_EQ(old->handOverTo(replacement), Acad::eOk);
  EXPECT_FALSE(old->getProperties().contains(kClonedProperty));
  EXPECT_EQ(replacement->objectId(), id);
  replacement->close();
  EXPECT_TRUE(vlt::MovedElements::instance(db).getAllMovedElements().count(id) == 1);
}

// The source gets a name, a number, a system, a group and a colour, and the target starts as a
// bare line. Whatever is found on the target afterwards can therefore only come from copyFrom.
TEST_F(LineEdit, CopyingTakesThePlugInsByIdLayerColourAndLink) {
  auto* other = lineAlongX();
  makeGeneral(*other, 7, L"Other");
  useSystem(*other);
  other->setProperties().set(kGroupProperty, 12u);
  const AcDbObjectId otherId = add(other);
  open<VLT_BECurve>(otherId, AcDb::kForWrite)->setColorIndex(4);
  const AcDbObjectId id = add(lineAlongX());
  {
    auto line = open<VLT_BECurve>(id, AcDb::kForWrite);
    EXPECT_EQ(line->copyFrom(open<VLT_BECurve>(otherId).object()), Acad::eOk);
  }
  auto line = open<VLT_BECurve>(id);
  const BEPlugin_General* general = line->findPlugin<BEPlugin_General>();
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->getName(), L"Other");
  EXPECT_EQ(general->getNumber(), 7u);
  EXPECT_EQ(line->colorIndex(), 4);
  // addSystem returns the id of the same system that useSystem gave to the source line.
  EXPECT_EQ(line->getNodDatabaseId(), addSystem());
  EXPECT_EQ(line->getProperties().get<unsigned int>(kGroupProperty), 12u);
  // Not from an object that is no element.
  AcDbLine plain(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  // Clears the reports recorded so far, so that the one counted below comes from this refused
  // copy.
  asserts.clear();
  EXPECT_EQ(open<VLT_BECurve>(id, AcDb::kForWrite)->copyFrom(&plain), Acad::eNotImplementedYet);
  EXPECT_EQ(asserts.count("other"), 1u);
}

// The installed extension is set to return an error, and audit has to pass that status on
// unchanged. The counters show that each call reached the extension exactly once.
TEST_F(LineEdit, AuditAndMovesReachTheEditorApplication) {
  InstalledProtExts editor;
  const AcDbObjectId id = add(lineAlongX());
  editor.curve.auditStatus = Acad::eInvalidInput;
  AcDbAuditInfo info;
  EXPECT_EQ(open<VLT_BECurve>(id, AcDb::kForWrite)->audit(&info), Acad::eInvalidInput);
  EXPECT_EQ(editor.curve.audits, 1);
  open<VLT_BECurve>(id, AcDb::kForWrite)->triggerOnMoved();
  EXPECT_EQ(editor.curve.moves, 1);
}

}  // namespace
}  // namespace vlt::be::test::line_edit_test
