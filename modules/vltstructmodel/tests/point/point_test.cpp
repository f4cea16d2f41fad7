// The structural point's behaviour: a new point, the frame setters,
// grips, stretch points, snaps, transformation, erase and audit through the
// right-click extension, naming, the guarded setters and the mesh helpers.
#include "fixture.h"
#include "fakes.h"
#include "undoscope.h"

#include "db/dbaudit.h"
#include "display/display.h"
#include "vltbase/rightclickrx.h"

#include <cmath>

namespace vlt::structmodel::test {
namespace {

// The base fixture supplies what the tests share: db, addPoint, open and the asserts counter.
// Tests of grips, transformation, erase, naming and undo work on a point filed in db and opened
// for write; the others use a point on the stack.
class PointTest : public StructTest {};

TEST_F(PointTest, ANewPointHasItsDefaults) {
  VLT_CStructPoint p;
  EXPECT_EQ(p.position(), AcGePoint3d::kOrigin);
  EXPECT_TRUE(p.transformation().isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_EQ(p.getBX(), 0.0);
  EXPECT_EQ(p.GetDepth(), 0.0);
  EXPECT_EQ(p.supportMask(), 0);
  EXPECT_TRUE(p.getOben().hasTwoWidths());
  EXPECT_EQ(p.getElasticX().getDirection(), VLT_CElasticSupport::kX);
  EXPECT_EQ(p.getElasticY().getDirection(), VLT_CElasticSupport::kY);
  EXPECT_EQ(p.getElasticZ().getDirection(), VLT_CElasticSupport::kZ);
  EXPECT_EQ(p.getElasticConstr().getDirection(), VLT_CElasticSupport::kConstraint);
  EXPECT_TRUE(p.GetCheckParent());
  // Value-initialising this struct does not give all zeros: its first integer is 11. The
  // comparison therefore holds the point to the struct's own defaults, and the lines below pin
  // some of those numbers.
  EXPECT_EQ(p.getAdbGptKin(), tagADB_GPT_KIN{});
  EXPECT_EQ(p.getAdbGptKin().ints[0], 11);
  EXPECT_EQ(p.getAdbGptHpi().ints[0], 6);
  EXPECT_EQ(p.getAdbGptHpi().values[1], 1.0f);
  EXPECT_EQ(p.getHasSpecialConstraint(), 0);
  EXPECT_EQ(p.getHasHalfSpacePiles(), 0);
  EXPECT_EQ(p.versionWord(), 128);
  VLT_CStructPoint placed(AcGePoint3d(1, 2, 3), 45.0, AcGeVector3d::kXAxis);
  EXPECT_EQ(placed.position(), AcGePoint3d(1, 2, 3));
  EXPECT_TRUE(placed.transformation().isEqualTo(AcGeMatrix3d::kIdentity)) << "angle and normal are not applied";
}

TEST_F(PointTest, FrameSettersKeepTheFrameOrthonormal) {
  VLT_CStructPoint p;
  // Only the direction counts. (0, 0, 5) is the current z axis at length 5, so the frame must come
  // out unchanged and not scaled.
  p.setNormal(AcGeVector3d(0, 0, 5));
  EXPECT_TRUE(p.transformation().isEqualTo(AcGeMatrix3d::kIdentity)) << "the current normal in any length";
  // The new normal lies along the old x axis, so x cannot serve as the reference for the new
  // frame. The y axis is kept instead and x is the cross product of y and the normal: (0, 1, 0) x
  // (1, 0, 0) = (0, 0, -1).
  p.setNormal(AcGeVector3d::kXAxis);
  EXPECT_TRUE(p.yAxis().isEqualTo(AcGeVector3d::kYAxis)) << "parallel to x: y stays";
  EXPECT_TRUE(p.xAxis().isEqualTo(-AcGeVector3d::kZAxis));
  EXPECT_TRUE(p.normal().isEqualTo(AcGeVector3d::kXAxis));

  VLT_CStructPoint q;
  // The wanted y axis is parallel to the old normal, so the normal has to move. The test fixes y
  // and the orthonormality of the frame, and leaves open which way x and z point.
  q.setYAxis(AcGeVector3d(0, 0, 2));
  const AcGeVector3d x = q.xAxis(), y = q.yAxis(), z = q.normal();
  EXPECT_TRUE(y.isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(x.isUnitLength() && y.isUnitLength() && z.isUnitLength());
  EXPECT_TRUE(x.isPerpendicularTo(y) && x.isPerpendicularTo(z) && y.isPerpendicularTo(z));
  // The two parallel cases above must be handled as ordinary input, without raising an assertion.
  EXPECT_EQ(asserts.count(), 0u);

  VLT_CStructPoint r;
  // Here the normal can stay, since the new x axis is already perpendicular to it. The y axis
  // follows as z x x: (0, 0, 1) x (0, 1, 0) = (-1, 0, 0).
  r.setXAxis(AcGeVector3d(0, 1, 0));
  EXPECT_TRUE(r.normal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(r.yAxis().isEqualTo(-AcGeVector3d::kXAxis));
  AcGeVector3d gx, gy, gz;
  GetLocalSystem(&r, gx, gy, gz);
  EXPECT_TRUE(gx.isEqualTo(AcGeVector3d::kYAxis));
}

TEST_F(PointTest, GripsMoveThePositionOnce) {
  const AcDbObjectId id = addPoint(AcGePoint3d(1, 1, 0));
  auto p = open<VLT_CStructPoint>(id, AcDb::kForWrite);
  AcGePoint3dArray grips;
  AcDbIntArray modes, geomIds;
  ASSERT_EQ(p->getGripPoints(grips, modes, geomIds), Acad::eOk);
  ASSERT_EQ(grips.length(), 1);
  EXPECT_EQ(grips[0], AcGePoint3d(1, 1, 0));
  EXPECT_EQ(modes.length(), 0);
  // The point has one grip, with index 0. A list without that index still returns eOk but must not
  // move the point.
  AcDbIntArray others;
  others.append(1);
  others.append(2);
  EXPECT_EQ(p->moveGripPointsAt(others, AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(p->position(), AcGePoint3d(1, 1, 0));
  // Index 3 matches no grip and 0 is listed twice. The offset is applied once for the whole list,
  // so x goes from 1 to 2 and not to 3.
  AcDbIntArray twice;
  for (int i : {3, 0, 0}) twice.append(i);
  EXPECT_EQ(p->moveGripPointsAt(twice, AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(p->position(), AcGePoint3d(2, 1, 0));
  AcGePoint3dArray stretch;
  ASSERT_EQ(p->getStretchPoints(stretch), Acad::eOk);
  ASSERT_EQ(stretch.length(), 1);
  // Stretch points follow the same index rule as grips: index 0 moves the position from (2, 1, 0)
  // by (0, 2, 0) to (2, 3, 0).
  AcDbIntArray first;
  first.append(0);
  EXPECT_EQ(p->moveStretchPointsAt(first, AcGeVector3d(0, 2, 0)), Acad::eOk);
  EXPECT_EQ(p->position(), AcGePoint3d(2, 3, 0));
  AcDbExtents extents;
  EXPECT_EQ(p->getGeomExtents(extents), Acad::eOk);
}

TEST_F(PointTest, SnapsAnswerThePositionForTheirModes) {
  VLT_CStructPoint p(AcGePoint3d(4, 5, 6), 0, AcGeVector3d::kZAxis);
  // The loop runs over plain numbers so that refused modes are checked along with the five that
  // answer, 1 to 4 and 10. The arrays are new in each pass, so a refused mode that still appended
  // a point would show as length 1.
  for (int mode = 0; mode <= 14; ++mode) {
    AcGePoint3dArray points;
    AcDbIntArray ids;
    const Acad::ErrorStatus es = p.getOsnapPoints(static_cast<AcDb::OsnapMode>(mode), 0, AcGePoint3d::kOrigin,
                                                  AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity, points, ids);
    const bool snaps = (mode >= 1 && mode <= 4) || mode == 10;
    EXPECT_EQ(es, snaps ? Acad::eOk : Acad::eInvalidInput) << mode;
    EXPECT_EQ(points.length(), snaps ? 1 : 0) << mode;
  }
}

TEST_F(PointTest, TransformMovesThePositionAndTurnsTheFrame) {
  const AcDbObjectId id = addPoint(AcGePoint3d(1, 0, 0));
  auto p = open<VLT_CStructPoint>(id, AcDb::kForWrite);
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  // The right-hand factor acts first: the turn takes (1, 0, 0) to (0, 1, 0), then the translation
  // lifts it to (0, 1, 5). In the other order the matrices would give the same point here, because
  // the lift runs along the turning axis.
  ASSERT_EQ(p->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)) * turn), Acad::eOk);
  EXPECT_TRUE(p->position().isEqualTo(AcGePoint3d(0, 1, 5)));
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  // The matrix is split between two members: the shift of 5 shows in the position alone, while the
  // frame takes the rotation, which turns x into y and leaves z.
  p->transformation().getCoordSystem(origin, x, y, z);
  EXPECT_EQ(origin, AcGePoint3d::kOrigin) << "the frame's translation stays zero";
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_TRUE(z.isEqualTo(AcGeVector3d::kZAxis));
}

// Brings an erased object back. The last argument of the open call admits erased objects, which
// would otherwise be refused. The object is closed here because the tests open it for write again
// afterwards. A failed ASSERT leaves only this helper, not the test that called it.
void unerase(AcDbObjectId id) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite, true), Acad::eOk);
  EXPECT_EQ(object->erase(false), Acad::eOk);
  object->close();
}

TEST_F(PointTest, EraseAndAuditGoToTheRightClickExtension) {
  LoadsExtension loads;
  // The counters are registered before the first erase, so the zero below shows that the point did
  // not reach them, and not that nobody was listening.
  VLT_CPLElementWithLoads::setElementWithLoadsProtExt(&loads);
  const AcDbObjectId id = addPoint();
  // Without the extension: eOk, nothing told.
  ASSERT_EQ(open<VLT_CStructPoint>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(loads.erased, 0);
  // This call also runs without the extension, so it is not counted. That is why unerased is 1,
  // and not 2, further down.
  unerase(id);
  AcDbAuditInfo info;
  EXPECT_EQ(open<VLT_CStructPoint>(id, AcDb::kForWrite)->audit(&info), Acad::eOk)
      << "an audit without the extension is no failure";

  // The class descriptor must exist before addX can use it as the key of the extension.
  VLT_CRightClickRx::rxInit();
  RightClick extension;
  VLT_CStructPoint::desc()->addX(VLT_CRightClickRx::desc(), &extension);
  ASSERT_EQ(open<VLT_CStructPoint>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(loads.erased, 1);
  unerase(id);
  EXPECT_EQ(loads.unerased, 1);
  // Set only now, so that the erase and unerase above ran with the extension's default answer. A
  // status other than eOk proves that audit passes on the extension's result.
  extension.answer = Acad::eInvalidInput;
  EXPECT_EQ(open<VLT_CStructPoint>(id, AcDb::kForWrite)->audit(&info), Acad::eInvalidInput)
      << "the extension's status";
  // The list holds just the three calls made after addX; the earlier erase, unerase and audit left
  // no trace in it.
  EXPECT_EQ(extension.calls, (std::vector<std::string>{"erase", "unerase", "audit"}));
  // Both registrations point to local objects of this test. They must be removed before the test
  // ends, or a later erase in the same process would call into destroyed objects.
  VLT_CStructPoint::desc()->delX(VLT_CRightClickRx::desc());
  VLT_CPLElementWithLoads::setElementWithLoadsProtExt(nullptr);
}

TEST_F(PointTest, ExplodeGoesToThePointsExtension) {
  struct Explode : VLT_CStructPointRx {
    int calls = 0;
    Acad::ErrorStatus explode(const VLT_CStructPoint*, AcDbVoidPtrArray&) override {
      ++calls;
      return Acad::eInvalidInput;
    }
  } extension;
  VLT_CStructPoint p;
  AcDbVoidPtrArray set;
  EXPECT_EQ(p.explode(set), Acad::eOk);
  EXPECT_EQ(set.length(), 0);
  VLT_CStructPoint::setProtExt(&extension);
  EXPECT_EQ(p.explode(set), Acad::eInvalidInput);
  EXPECT_EQ(extension.calls, 1);
  // The extension is a local object, so the static pointer has to be cleared before it goes out of
  // scope.
  VLT_CStructPoint::setProtExt(nullptr);
}

TEST_F(PointTest, NamingTakesTheOthersSupportAndThisNumber) {
  const AcDbObjectId id = addPoint(AcGePoint3d::kOrigin, 7);
  VLT_CStructPoint column;
  // Both BX and BY are set, which is what makes the name start with Column. BX1, IBC and the
  // normal are set so that the copying can be seen on the other point.
  column.setBX(0.4);
  column.setBY(0.4);
  column.setBX1(0.8);
  column.setIBC(7);
  column.setNormal(AcGeVector3d::kXAxis);
  auto p = open<VLT_CStructPoint>(id, AcDb::kForWrite);
  // The call does two things: it copies dimensions, IBC and frame from the argument, and it builds
  // the name from the kind of support followed by the number.
  p->SetPropW(&column);
  EXPECT_STREQ(p->GetName().GetString(), L"Column7");
  EXPECT_EQ(p->getBX1(), 0.8);
  EXPECT_EQ(p->getIBC(), 7);
  EXPECT_TRUE(p->normal().isEqualTo(AcGeVector3d::kXAxis));
  // With one dimension at zero the support no longer counts as a column, so the same call now
  // gives the general name.
  column.setBY(0.0);
  p->SetPropW(&column);
  EXPECT_STREQ(p->GetName().GetString(), L"Structural point7");
  double bx = 0, by = 0;
  EXPECT_EQ(column.GetSupportDims(bx, by), 0);
  column.setBY(0.3);
  EXPECT_EQ(column.GetSupportDims(bx, by), 1);
  EXPECT_EQ(by, 0.3);
  // The dimensions are compared with a tolerance, not with exact zero: 1e-12 counts as no width,
  // so the result falls back to 0 although BY is still 0.3.
  column.setBX(1e-12);
  EXPECT_EQ(column.GetSupportDims(bx, by), 0);
}

TEST_F(PointTest, GuardedSettersChangeNothingDuringUndo) {
  const AcDbObjectId id = addPoint();
  auto p = open<VLT_CStructPoint>(id, AcDb::kForWrite);
  // Built with one width, unlike the default upper support, so that the last part of the test can
  // see whether the flag was copied.
  VLT_CColumnSup upper(false);
  upper.setPresent(1);
  upper.setWidthX(0.3);
  {
    // While this object lives, the setters must leave the point alone. Each value passed differs
    // from the default, so a write that slipped through would be seen. The scope ends with the
    // block, and the same calls then take effect.
    UndoScope undo;
    p->setBX(2.0);
    p->setOben(upper);
    p->setForm(3);
    p->SetCheckParent(false);
    EXPECT_EQ(p->getBX(), 0.0);
    EXPECT_EQ(p->supportMask(), 0);
    EXPECT_EQ(p->getForm(), 0);
    EXPECT_TRUE(p->GetCheckParent());
  }
  p->setOben(upper);
  // The mask follows from the support's present flag: it is 0 without a support and 1 once the
  // upper one is present.
  EXPECT_EQ(p->supportMask(), 1);
  EXPECT_FALSE(p->getOben().hasTwoWidths()) << "the setter copies the flags too";
  p->SetCheckParent(false);
  EXPECT_FALSE(p->GetCheckParent());
}

TEST_F(PointTest, APointDrawsNothing) {
  const AcDbObjectId id = addPoint(AcGePoint3d(3, 3, 0));
  {
    // The inner block closes the point before the drawing starts. It is given a support,
    // dimensions and a visible local system, so the empty scene does not merely come from a bare
    // point.
    auto p = open<VLT_CStructPoint>(id, AcDb::kForWrite);
    VLT_CColumnSup upper;
    upper.setPresent(1);
    p->setOben(upper);
    p->setBX(0.4);
    p->setBY(0.4);
    p->setShowLocalCS(true);
  }
  vlt::display::Display display(db);
  EXPECT_EQ(display.drawBlock(db->modelSpaceId()), Acad::eOk);
  EXPECT_TRUE(display.scene().primitives().empty());
}

// Builds rings of n + 1 points on the unit circle, the last repeating the first, with z as the
// ring number. For n = 4, ten points give two whole rings at z 0 and 1, and nine leave the second
// one short.
AcGePoint3dArray rings(int n, int count) {
  AcGePoint3dArray points;
  for (int i = 0; i < count; ++i) {
    const int ring = i / (n + 1);
    const double a = 2 * M_PI * (i % (n + 1)) / n;
    points.append(AcGePoint3d(std::cos(a), std::sin(a), ring));
  }
  return points;
}

TEST_F(PointTest, FacetsAreOneShellOfCapsAndQuadrilaterals) {
  // Each face is a corner count followed by that many indices. First come the caps 0 1 2 3 and 6 7
  // 8 9, then four sides such as 0 5 6 1. The second ring starts at 5, and 9 repeats 5, so its cap
  // covers the whole ring. Six faces of five numbers make 30.
  EXPECT_EQ(VLT_CStructPoint::facetFaces(4, 10),
            (std::vector<Adesk::Int32>{4, 0, 1, 2, 3, 4, 6, 7, 8, 9, 4, 0, 5, 6, 1, 4, 1, 6, 7, 2, 4, 2, 7, 8, 3, 4, 3,
                                       8, 9, 4}));
  // Three rings: two caps of 5 numbers and 2 x 4 sides of 5 give 50, which is 4 * 12 + 2.
  EXPECT_EQ(VLT_CStructPoint::facetFaces(4, 15).size(), 4u * (5 * 3 - 3) + 2);
  // Too few points, no whole ring, no segment: nothing (never a negative
  // list or a division by zero).
  EXPECT_TRUE(VLT_CStructPoint::facetFaces(4, 9).empty());
  // Twelve segments need 13 points for a single ring, so ten do not fill even one.
  EXPECT_TRUE(VLT_CStructPoint::facetFaces(12, 10).empty());
  EXPECT_TRUE(VLT_CStructPoint::facetFaces(0, 10).empty());
  EXPECT_TRUE(VLT_CStructPoint::facetFaces(-3, 10).empty());

  VLT_CStructPoint p;
  vlt::display::Display display(db);
  p.worldDrawFacets(&display.worldDraw(), 4, rings(4, 10));
  EXPECT_FALSE(display.scene().primitives().empty());
  // Clearing first lets the one check at the end cover all three refused calls: each returns 0 and
  // adds nothing.
  display.scene().clear();
  EXPECT_EQ(p.worldDrawFacets(&display.worldDraw(), 4, rings(4, 9)), 0);
  EXPECT_EQ(p.worldDrawFacets(&display.worldDraw(), 12, rings(4, 10)), 0);
  EXPECT_EQ(p.worldDrawFacets(&display.worldDraw(), 0, rings(4, 10)), 0);
  EXPECT_TRUE(display.scene().primitives().empty());
}

TEST_F(PointTest, EdgesOutlineTheQuadrilaterals) {
  VLT_CStructPoint p;
  vlt::display::Display display(db);
  p.worldDrawEdges(&display.worldDraw(), 4, rings(4, 5));
  ASSERT_EQ(display.scene().primitives().size(), 1u) << "one ring: its polyline";
  EXPECT_EQ(display.scene().primitives()[0].points.size(), 5u);
  display.scene().clear();
  // With two rings each side gets its own outline of five points. The first begins at point 1 and
  // reaches point 5 two steps later, the opposite corner of the side 0, 1, 6, 5.
  p.worldDrawEdges(&display.worldDraw(), 4, rings(4, 10));
  const auto& outlines = display.scene().primitives();
  ASSERT_EQ(outlines.size(), 4u) << "four outlines and no ring polyline";
  const AcGePoint3dArray pts = rings(4, 10);
  EXPECT_EQ(outlines[0].points.size(), 5u);
  EXPECT_EQ(outlines[0].points[0], pts[1]);
  EXPECT_EQ(outlines[0].points[2], pts[5]);
  display.scene().clear();
  // Four points are one short of a ring for n = 4, and n = 0 has no segment to outline. Both
  // return 0 without drawing.
  EXPECT_EQ(p.worldDrawEdges(&display.worldDraw(), 4, rings(4, 4)), 0);
  EXPECT_EQ(p.worldDrawEdges(&display.worldDraw(), 0, rings(4, 10)), 0);
  EXPECT_TRUE(display.scene().primitives().empty());
}

TEST_F(PointTest, DisabledHelpersChangeNothing) {
  VLT_CStructPoint p;
  AcGePoint3dArray points = rings(4, 5);
  // The arguments are chosen so that an effect would show: the point count must stay 5, and x
  // below is no unit axis, so a computed frame would replace it visibly.
  p.wdrawPoints(points, 1, 2, 3);
  EXPECT_EQ(points.length(), 5);
  AcGeVector3d x(1, 2, 3), y, z;
  p.getGlobalSystem(x, y, z, L"any");
  EXPECT_EQ(x, AcGeVector3d(1, 2, 3));
}

}  // namespace
}  // namespace vlt::structmodel::test
