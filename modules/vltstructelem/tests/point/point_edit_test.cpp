// The structural point edited: every editing call without and with the
// editor application, stretching by index, the position grip (none on an
// axis point), transformation and what stops it, clones refused by a
// plug-in; and its information text in both forms and languages.
#include "fixture.h"
#include "protext.h"

#include "db/dbaudit.h"
#include "db/dbidmap.h"
#include "element/properties.h"
#include "pointload.h"
#include "vltgeometry/gripmanager.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/columnhead.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/supportpoint.h"

namespace vlt::be::test {
namespace {

using PointEditTest = StructElemTest;

// A plug-in that refuses copies of its element.
class NoCopies final : public vlt::elem::ElementBase::IPlugin {
 public:
  // The id is returned by reference, so it is a static that outlives the call.
  const std::string& pluginId() const override {
    static const std::string id = "test.nocopies";
    return id;
  }
  // This one veto acts on both ways of copying: clone() gives null, and a deep clone passes the
  // point over.
  bool canElementBeCloned(const vlt::elem::ElementCloneContext&) const override { return false; }
};

// Asks the point for its grips, counts them and frees them. The view arguments are fixed because
// the tests look just at the number and, through the optional `status`, at the returned code.
int gripCount(const VLT_BEPoint& point, Acad::ErrorStatus* status = nullptr) {
  AcDbGripDataPtrArray grips;
  const Acad::ErrorStatus es = point.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
  if (status != nullptr) *status = es;
  const int n = grips.length();
  // The array holds plain pointers and does not free them, so whoever asked for the grips has to.
  for (int i = 0; i < n; ++i) delete grips[i];
  return n;
}

// No InstalledProtExts object is created here, and that is what stands for the absent editor
// application.
TEST_F(PointEditTest, WithoutTheEditorApplicationEditingIsRefused) {
  auto* made = new VLT_BEPoint(AcGePoint3d(1, 0, 0));
  // A general point does have a grip once the editor application is there, so the zero grips below
  // come from its absence and not from the plug-in.
  makeGeneral(*made);
  const AcDbObjectId id = add(made);
  {
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    AcGeMatrix3d move;
    move.setToTranslation(AcGeVector3d(1, 0, 0));
    EXPECT_EQ(point->transformBy(move), Acad::eNotImplementedYet);
    // The error code is not enough: a refused move must also leave the position as it was.
    EXPECT_EQ(point->getPosition(), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(point->erase(), Acad::eNotImplementedYet);
    Acad::ErrorStatus status = Acad::eOk;
    EXPECT_EQ(gripCount(*point.object(), &status), 0);
    EXPECT_EQ(status, Acad::eNotApplicable);
    GUID guid{};
    EXPECT_EQ(point->getClassID(&guid), Acad::eNotApplicable);
    AcDbAuditInfo info;
    // Audit differs from the other calls: with no editor application to ask, it passes.
    EXPECT_EQ(point->audit(&info), Acad::eOk);
    // Stretching works all the same.
    AcGePoint3dArray stretch;
    EXPECT_EQ(point->getStretchPoints(stretch), Acad::eOk);
    ASSERT_EQ(stretch.length(), 1);
    EXPECT_EQ(stretch[0], AcGePoint3d(1, 0, 0));
  }
  // The block above has ended and closed the point, so the deep clone does not meet it open for
  // write.
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(id);
  db->deepCloneObjects(ids, db->modelSpaceId(), map);
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  // An entry absent from the map and an entry with a null value both count as not copied.
  EXPECT_FALSE(map.compute(pair) && !pair.value().isNull());
}

TEST_F(PointEditTest, StretchingMovesOnlyByIndexZero) {
  const AcDbObjectId id = add(new VLT_BEPoint(AcGePoint3d(1, 0, 0)));
  auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
  AcDbIntArray others;
  // The point has a single stretch point, index 0. Indices 1 and 2 match nothing, and the call
  // still reports eOk.
  others.append(1);
  others.append(2);
  EXPECT_EQ(point->moveStretchPointsAt(others, AcGeVector3d(5, 0, 0)), Acad::eOk);
  EXPECT_EQ(point->getPosition(), AcGePoint3d(1, 0, 0));
  AcDbIntArray first;
  first.append(0);
  EXPECT_EQ(point->moveStretchPointsAt(first, AcGeVector3d(5, 0, 0)), Acad::eOk);
  // Starting at x = 1, the offset of 5 is applied once and gives 6.
  EXPECT_EQ(point->getPosition(), AcGePoint3d(6, 0, 0));
  // An empty index list is valid input and moves nothing.
  EXPECT_EQ(point->moveStretchPointsAt(AcDbIntArray(), AcGeVector3d(5, 0, 0)), Acad::eOk);
  EXPECT_EQ(point->getPosition(), AcGePoint3d(6, 0, 0));
}

TEST_F(PointEditTest, AGeneralFreePointHasAPositionGrip) {
  // The editor application is in place for as long as this object lives, here to the end of the
  // test.
  InstalledProtExts editor;
  auto* made = new VLT_BEPoint(AcGePoint3d(1, 0, 0));
  makeGeneral(*made);
  const AcDbObjectId id = add(made);
  EXPECT_EQ(gripCount(*open<VLT_BEPoint>(id).object()), 1);
  {
    AcDbGripDataPtrArray grips;
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    ASSERT_EQ(point->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    ASSERT_EQ(grips.length(), 1);
    AcDbVoidPtrArray appData;
    // A move names its grips by their app data, so the grips must stay alive until
    // moveGripPointsAt has returned and are deleted after it.
    appData.append(grips[0]->appData());
    EXPECT_EQ(point->moveGripPointsAt(appData, AcGeVector3d(0, 2, 0), 0), Acad::eOk);
    EXPECT_EQ(point->getPosition(), AcGePoint3d(1, 2, 0));
    for (int i = 0; i < grips.length(); ++i) delete grips[i];
  }
  // A plain point, and a point bound to an axis, have none.
  EXPECT_EQ(gripCount(*open<VLT_BEPoint>(add(new VLT_BEPoint())).object()), 0);
  // This point is made general so that the axis mode is the one thing that takes its grip away.
  auto* bound = new VLT_BEPoint();
  makeGeneral(*bound);
  bound->setReferenceMode(VLT_BEPoint::REF_AXIS);
  EXPECT_EQ(gripCount(*open<VLT_BEPoint>(add(bound)).object()), 0);
}

TEST_F(PointEditTest, TransformingAFreePointTurnsItsLocalSystem) {
  InstalledProtExts editor;
  const AcDbObjectId id = add(new VLT_BEPoint(AcGePoint3d(1, 0, 0)));
  AcGeMatrix3d quarter;
  // A quarter turn about z through the origin takes (1,0,0) to (0,1,0). The default y, (0,-1,0),
  // turns to (1,0,0), and the normal (0,0,-1) lies on the turning axis and stays.
  quarter.setToRotation(M_PI / 2, AcGeVector3d::kZAxis);
  {
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    EXPECT_EQ(point->transformBy(quarter), Acad::eOk);
    EXPECT_TRUE(point->getPosition().isEqualTo(AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(point->getLocalX().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(point->getNormal().isEqualTo(AcGeVector3d(0, 0, -1)));
    EXPECT_TRUE(point->getLocalY().isEqualTo(AcGeVector3d(1, 0, 0)));
  }
  // Not while modification is barred, nor on an axis point.
  {
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    point->setProperties().set(kModifiableProperty, false);
    // The call reports eOk although nothing moves, so a caller cannot tell from the status. A
    // second turn would have put the point at (-1,0,0).
    EXPECT_EQ(point->transformBy(quarter), Acad::eOk);
    EXPECT_TRUE(point->getPosition().isEqualTo(AcGePoint3d(0, 1, 0)));
    // The property is removed again, so the next call is stopped by the reference mode alone.
    point->setProperties().erase(kModifiableProperty);
    point->setReferenceMode(VLT_BEPoint::REF_AXIS);
    EXPECT_EQ(point->transformBy(quarter), Acad::eOk);
    EXPECT_TRUE(point->getPosition().isEqualTo(AcGePoint3d(0, 1, 0)));
  }
}

TEST_F(PointEditTest, APlugInThatRefusesCopiesLeavesThePointOut) {
  // The editor application is installed, which would otherwise allow the copy, so the refusal can
  // be put down to the plug-in.
  InstalledProtExts editor;
  auto* made = new VLT_BEPoint(AcGePoint3d(1, 0, 0));
  made->addPlugin(std::make_shared<NoCopies>());
  const AcDbObjectId id = add(made);
  EXPECT_EQ(open<VLT_BEPoint>(id)->clone(), nullptr);
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(id);
  // One element's refusal does not fail the operation: the status is eOk and the point is simply
  // left out of the map.
  EXPECT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  EXPECT_FALSE(map.compute(pair) && !pair.value().isNull());
  // Without the plug-in the editor application lets it be copied.
  const AcDbObjectId plain = add(new VLT_BEPoint(AcGePoint3d(1, 0, 0)));
  // clone() hands over a new object that belongs to the caller, hence the unique_ptr.
  std::unique_ptr<AcRxObject> copy(open<VLT_BEPoint>(plain)->clone());
  EXPECT_NE(VLT_BEPoint::cast(copy.get()), nullptr);
  AcDbIdMapping second;
  AcDbObjectIdArray plainIds;
  plainIds.append(plain);
  EXPECT_EQ(db->deepCloneObjects(plainIds, db->modelSpaceId(), second), Acad::eOk);
  AcDbIdPair copied(plain, AcDbObjectId::kNull, false);
  EXPECT_TRUE(second.compute(copied) && !copied.value().isNull());
}

TEST_F(PointEditTest, TheEditorApplicationGivesClassIdAndAudit) {
  InstalledProtExts editor;
  const AcDbObjectId id = add(new VLT_BEPoint());
  auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
  GUID guid{};
  EXPECT_EQ(point->getClassID(&guid), Acad::eOk);
  EXPECT_EQ(guid.Data1, kFakeClassId.Data1);
  // The status set on the fake extension must come back from the point unchanged, which shows that
  // audit passes the question on.
  editor.point.auditStatus = Acad::eInvalidInput;
  AcDbAuditInfo info;
  EXPECT_EQ(point->audit(&info), Acad::eInvalidInput);
  EXPECT_EQ(editor.point.audits, 1);
  // Erasing, refused without the editor application, now succeeds. It comes last because the point
  // is of no further use afterwards.
  EXPECT_EQ(point->erase(), Acad::eOk);
}

TEST_F(PointEditTest, TheInformationTextInBothFormsAndLanguages) {
  VLT_BEPoint point;
  // With the flag true the text is one line. A point without plug-ins still has the space after
  // the class name.
  EXPECT_EQ(infoText(point, true), L"Structural Point \n");
  makeGeneral(point, 7, L"A");
  EXPECT_EQ(infoText(point, true), L"Structural Point 7 Name: 'A'\n");
  // The test keeps its own pointers to the plug-ins and changes them after adding them. The
  // changes show in the text because the point holds the same objects.
  auto support = std::make_shared<BEPlugin_SupportPoint>();
  point.addPlugin(support);
  // The value has three bits set, and the text names three supports: PX, PY and PZ.
  support->setSupports(0x380);
  auto head = std::make_shared<BEPlugin_ColumnHead>();
  point.addPlugin(head);
  head->setHeadDimensions(AcGeVector2d(0.5, 0.25));
  head->setPlateThickness(0.125);
  // The element's own part is taken from the code and not spelled out, so this test fixes where it
  // stands, between the general text and the other plug-ins.
  const std::wstring own = infoText(point, false, true);
  EXPECT_EQ(infoText(point, false), L"Structural Point \n7 Name: 'A'" + own +
                                      L"  Support: PX, PY, PZ\n  Column Head:  W=0.5 H=0.25 Thickness=0.125\n");
  // A disabled plug-in keeps its line in the text, with the word "disabled" in place of its
  // values.
  support->setEnabled(false);
  head->setEnabled(false);
  EXPECT_EQ(infoText(point, false),
            L"Structural Point \n7 Name: 'A'" + own + L"  Support: disabled\n  Column Head: disabled\n");
  LanguageScope german("de");
  EXPECT_EQ(infoText(point, true), L"Strukturpunkt 7 Name: 'A'\n");
}

}  // namespace
}  // namespace vlt::be::test

namespace vlt::be::test {
namespace {

// No general plug-in is added here: the load plug-in alone is enough for a grip as long as it is
// not bound to an element.
TEST_F(PointEditTest, ALoadPointHasAGripWhileFreeAndItsVertexFollowsIt) {
  InstalledProtExts editor;
  auto* made = new VLT_BEPoint(AcGePoint3d(1, 0, 0));
  auto load = std::make_shared<PointLoad>();
  made->addPlugin(load);
  vlt::elem::GenericLoad::Vertex vertex;
  vertex.pt = AcGePoint3d(1, 0, 0);
  // The vertex starts at the point's own position, so after the move both must read (1,4,0).
  load->setVertices({vertex});
  const AcDbObjectId id = add(made);
  EXPECT_EQ(gripCount(*open<VLT_BEPoint>(id).object()), 1);
  {
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    AcGeMatrix3d move;
    move.setToTranslation(AcGeVector3d(0, 4, 0));
    EXPECT_EQ(point->transformBy(move), Acad::eOk);
    EXPECT_EQ(point->getPosition(), AcGePoint3d(1, 4, 0));
    // The vertex is read through the test's own pointer, which still refers to the plug-in inside
    // the stored point.
    EXPECT_EQ(load->getVertices().front().pt, AcGePoint3d(1, 4, 0));
  }
  // Bound to an element, the load gives the point no grip.
  {
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    // The point's own id serves as the element, which saves creating a second object.
    load->setElement(id);
  }
  EXPECT_EQ(gripCount(*open<VLT_BEPoint>(id).object()), 0);
}

}  // namespace
}  // namespace vlt::be::test
