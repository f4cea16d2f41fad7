// Readable text directions and angles, the host's viewport draw, the
// model-to-paper transform and annotation scales.
#include "db/dbannoscale.h"
#include "display/display.h"
#include "draw_fixture.h"
#include "vltbase/gidraw.h"
#include "vltbase/setupaccess.h"
#include "vltbase/textorient.h"

#include <cmath>

#include "db/dbviewport.h"

namespace vlt::base::test::textorient_test {
namespace {

constexpr double kPi = 3.141592653589793;

// The rows place both edges of the readable window a little past the vertical. 1.58 is kept and
// 1.59 turned, although pi/2 is 1.5708; 3pi/2 = 4.712 is turned to pi/2 while 4.74 is kept.
// Vertical text therefore ends up reading upwards whichever way it was given. A kept angle comes
// back as it was, not reduced to another range.
TEST_F(DrawTest, ReadableAnglesInModelSpace) {
  struct Case {
    double angle;
    double expected;
  } cases[] = {{0.0, 0.0},          {kPi / 2, kPi / 2}, {1.58, 1.58},     {1.59, 1.59 - kPi},
               {kPi, 0.0},          {3 * kPi / 2, kPi / 2}, {4.74, 4.74}, {-kPi / 2, kPi / 2},
               {2 * kPi, 0.0}};
  for (const Case& c : cases) EXPECT_NEAR(vlt_ang1(c.angle), c.expected, 1e-12) << c.angle;
  // Without the reference switch a rotated UCS does not move the window.
  ASSERT_EQ(db->setUcs(AcGePoint3d(), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
  // The 0 is the reference switch turned off: pi is still turned to 0, as in the world system.
  EXPECT_NEAR(vlt_ang2(kPi, 0, nullptr), 0.0, 1e-12);
  // With it, the window is measured from the UCS X axis (pi/2 here).
  EXPECT_NEAR(vlt_ang1(kPi / 2), kPi / 2, 1e-12);
  // Measured from the UCS X axis this angle is pi + 0.1, so it is turned. The result, pi/2 + 0.1 =
  // 1.67, would lie outside the window of the unrotated system, which proves that the window
  // moved.
  EXPECT_NEAR(vlt_ang1(3 * kPi / 2 + 0.1), kPi / 2 + 0.1, 1e-12);
}

TEST_F(DrawTest, TextDirectionsOutsideViewports) {
  VLT_CGiWorldDraw wd;
  struct Case {
    AcGeVector3d normal;
    AcGeVector3d dir;
    bool mirror;
    bool turn;
  } cases[] = {{AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), false, false},
               {AcGeVector3d::kZAxis, AcGeVector3d(-1, 0, 0), false, true},
               {AcGeVector3d::kZAxis, AcGeVector3d(0, 1, 0), false, false},
               {AcGeVector3d::kZAxis, AcGeVector3d(0, -1, 0), false, true},
               {AcGeVector3d(0, 0, -1), AcGeVector3d(1, 0, 0), true, false}};
  for (const Case& c : cases) {
    // Both flags start as true, so a row expecting false passes only if the call writes them.
    bool mirror = true;
    bool turn = true;
    vlt_arrangeTextDir(c.normal, c.dir, &wd, mirror, turn);
    EXPECT_EQ(mirror, c.mirror);
    EXPECT_EQ(turn, c.turn) << c.dir.x << " " << c.dir.y;
  }
  EXPECT_TRUE(asserts.empty());
  bool mirror = false;
  bool turn = false;
  // A null draw is reported through the assertion, which the fixture records under its expression
  // text, and the call still returns.
  vlt_arrangeTextDir(AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, nullptr, mirror, turn);
  EXPECT_EQ(asserts.count("pDraw != NULL"), 1u);
  // Both zero vectors are reported by one call, so the first failed check does not end the
  // checking.
  vlt_arrangeTextDir(AcGeVector3d(), AcGeVector3d(), &wd, mirror, turn);
  EXPECT_EQ(asserts.count("!normal.isZeroLength()"), 1u);
  EXPECT_EQ(asserts.count("!textDir.isZeroLength()"), 1u);
}

// Outside viewports texts read along the setup's direction and angle; each
// row changes one of them (or the drawing asked) under an earlier answer.
TEST_F(DrawTest, TextDirectionsFollowEveryChangeOfTheSetup) {
  VLT_CGiWorldDraw wd;
  // Normal and direction stay the same in each call, so a different answer can come only from the
  // setup or the working database.
  const auto turned = [&wd]() {
    bool mirror = false;
    bool turn = false;
    vlt_arrangeTextDir(AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, &wd, mirror, turn);
    return turn;
  };
  const auto set = [](AcDbDatabase* on, const AcGeVector3d& zdir, double angle) {
    ASSERT_EQ(vlt_setSetupZDirToSetup(zdir, on), Acad::eOk);
    ASSERT_EQ(vlt_setSetupAngToSetup(angle, on), Acad::eOk);
  };
  // The second drawing gets its half turn once, before the loop. Its row then changes nothing but
  // the working database, so an answer remembered without regard to the drawing would show up.
  std::unique_ptr<AcDbDatabase> other = std::make_unique<AcDbDatabase>(true, true);
  set(other.get(), AcGeVector3d(0, 0, 1), kPi);
  struct Case {
    const char* change;
    AcDbDatabase* working;
    AcGeVector3d zdir;
    double angle;
    bool turn;
  } cases[] = {{"plan, no angle", db.get(), {0, 0, 1}, 0.0, false},
               {"half a turn", db.get(), {0, 0, 1}, kPi, true},
               {"angle back", db.get(), {0, 0, 1}, 0.0, false},
               {"direction reversed", db.get(), {0, 0, -1}, 0.0, true},
               {"direction back", db.get(), {0, 0, 1}, 0.0, false},
               {"direction along y", db.get(), {0, 1, 0}, 0.0, true},
               {"direction tilted off y", db.get(), {0.5, 1, 0}, 0.0, true},
               {"direction back again", db.get(), {0, 0, 1}, 0.0, false},
               {"another drawing", other.get(), {0, 0, 1}, kPi, true},
               {"this drawing again", db.get(), {0, 0, 1}, 0.0, false}};
  for (const Case& c : cases) {
    // The last row makes the fixture's drawing the working one again. The search below needs that,
    // because its angles are written to db while the text call names no database.
    acdbHostApplicationServices()->setWorkingDatabase(c.working);
    if (c.working == db.get()) set(db.get(), c.zdir, c.angle);
    EXPECT_EQ(turned(), c.turn) << c.change;
  }

  // The smallest step of the angle across the edge of the upside-down range.
  double lo = 0.5;
  // Bisection with a fixed invariant: text is not turned at lo and is turned at hi. The first
  // middle is about 1.82, and each round replaces the end that gave the same answer. It stops when
  // no double lies between the two; the limit of 200 rounds only guards against a search that
  // never closes.
  double hi = kPi;
  for (int i = 0; i < 200 && std::nextafter(lo, hi) != hi; ++i) {
    const double mid = lo + (hi - lo) / 2;
    set(db.get(), AcGeVector3d::kZAxis, mid);
    (turned() ? hi : lo) = mid;
  }
  // Makes sure the search ended on neighbouring doubles and not on the round limit.
  ASSERT_EQ(std::nextafter(lo, hi), hi);
  // Going back and forth between two neighbouring doubles catches an earlier answer reused because
  // the angle is merely close. The angles are copies of lo and hi, so the exact comparison with hi
  // is sound.
  for (double angle : {lo, hi, lo, hi}) {
    set(db.get(), AcGeVector3d::kZAxis, angle);
    EXPECT_EQ(turned(), angle == hi) << angle;
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(DrawTest, OnlyTheHostsViewportDrawIsRecognised) {
  EXPECT_EQ(vlt_IsAcGiViewportDrawImp(nullptr), 0);
  VLT_CGiViewportDraw recording(AcDbObjectId::kNull);
  VLT_CGiWorldDraw world;
  EXPECT_EQ(vlt_IsAcGiViewportDrawImp(&recording), 0);
  EXPECT_EQ(vlt_IsAcGiViewportDrawImp(&world), 0);
  vlt::display::Display display(db.get());
  EXPECT_EQ(vlt_IsAcGiViewportDrawImp(&display.viewportDraw()), 1);
  // The repeated question and the later one about the recording draw show that an answer is
  // neither used up nor carried over to another object.
  EXPECT_EQ(vlt_IsAcGiViewportDrawImp(&display.viewportDraw()), 1);
  EXPECT_EQ(vlt_IsAcGiViewportDrawImp(&display.worldDraw()), 0);
  EXPECT_EQ(vlt_IsAcGiViewportDrawImp(&recording), 0);
}

TEST_F(DrawTest, AnnotationScalesOfTheDrawing) {
  AcDbObjectContextCollection* scales =
      db->objectContextManager()->contextCollection(acdbAnnotationScaleCollectionName);
  ASSERT_NE(scales, nullptr);
  AcDbAnnotationScale half(L"1:2", 1.0, 2.0, 77);
  ASSERT_EQ(scales->addContext(&half), Acad::eOk);
  // The caller owns the scales in the returned container and has to delete each of them, as the
  // loops here do after reading names and count.
  std::deque<AcDbAnnotationScale*> all = vlt_getAllAnnoScalesUnsorted(db.get());
  ASSERT_FALSE(all.empty());
  bool found = false;
  // Wrapping the name in a std::wstring compares the text; two character pointers would compare
  // addresses.
  for (AcDbAnnotationScale* s : all) found = found || std::wstring(s->name()) == L"1:2";
  EXPECT_TRUE(found);
  const std::size_t count = all.size();
  for (AcDbAnnotationScale* s : all) delete s;
  // The set is ordered by pointer, not by scale, so only its size is compared with the unsorted
  // list.
  std::set<AcDbAnnotationScale*> set = vlt_getAllAnnoScales(db.get());
  EXPECT_EQ(set.size(), count);
  for (AcDbAnnotationScale* s : set) delete s;
  EXPECT_TRUE(vlt_getAllAnnoScalesUnsorted(nullptr).empty());

  VLT_CGiWorldDraw wd;
  // This scale and the one from cannoscale() both belong to the caller, so they are deleted once
  // their names have been compared.
  AcDbAnnotationScale* current = vlt_getAnnoScale(&wd);
  ASSERT_NE(current, nullptr);
  AcDbAnnotationScale* expected = db->cannoscale();
  EXPECT_EQ(std::wstring(current->name()), std::wstring(expected->name()));
  delete current;
  delete expected;
}

// Builds a viewport 40 by 20 on paper around (100, 50), looking at the model point target + view
// centre = (13, 24). The factor is the number of model units per paper unit: 50 gives a view
// height of 1000 shown on 20. The caller owns the result until it is appended to a database.
AcDbViewport* planViewport(double viewHeightFactor) {
  auto* vp = new AcDbViewport();
  vp->setCenterPoint(AcGePoint3d(100, 50, 0));
  vp->setWidth(40);
  vp->setHeight(20);
  vp->setViewHeight(20 * viewHeightFactor);
  vp->setViewTarget(AcGePoint3d(3, 4, 0));
  vp->setViewCenter(AcGePoint2d(10, 20));
  vp->setViewDirection(AcGeVector3d(0, 0, 1));
  return vp;
}

TEST_F(DrawTest, ModelToPaperOfAPlanViewport) {
  std::unique_ptr<AcDbViewport> vp(planViewport(50));
  AcGeMatrix3d m;
  modelspace2paperspace(vp.get(), m);
  EXPECT_TRUE((m * AcGePoint3d(13, 24, 0)).isEqualTo(AcGePoint3d(100, 50, 0)));
  const AcGePoint3d a = m * AcGePoint3d(0, 0, 0);
  // 50 model units at factor 50 come out as one unit on paper.
  const AcGePoint3d b = m * AcGePoint3d(50, 0, 0);
  EXPECT_NEAR(a.distanceTo(b), 1.0, 1e-9);
  // Seen from below, the axes are -X, Y, -Z.
  vp->setViewDirection(AcGeVector3d(0, 0, -1));
  // The same matrix is passed in again, so the call has to replace what it held.
  modelspace2paperspace(vp.get(), m);
  // The view centre is turned with the axes: target + (-10, 20) is the
  // viewport's centre, and +X in the model runs to -X on paper.
  EXPECT_TRUE((m * AcGePoint3d(-7, 24, 0)).isEqualTo(AcGePoint3d(100, 50, 0)));
  // x = 43 lies 50 model units to the right of -7, which is one paper unit, and reversed: 100 - 1
  // = 99.
  EXPECT_NEAR((m * AcGePoint3d(43, 24, 0)).x, 99.0, 1e-9);
}

}  // namespace
}  // namespace vlt::base::test::textorient_test

namespace vlt::base::test::textorient_test {
namespace {

TEST_F(DrawTest, TextInALayoutViewport) {
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  AcDbViewport* vp = planViewport(50);
  vp->setTwistAngle(kPi / 2);
  // From here the viewport is in the database, so the test does not delete it and goes on with its
  // id.
  const AcDbObjectId id = appendEntity(*db, db->paperSpaceId(), vp);
  vlt::display::Display display(db.get());
  display.setViewportObjectId(id);
  AcGiViewportDraw& vd = display.viewportDraw();
  // The checks below need a viewport with a number; without one the direction is not transformed,
  // as a later test shows.
  ASSERT_NE(vd.viewport().viewportId(), 0u);

  // Twisted by a quarter turn: model +X runs up the paper (kept), model -X
  // down it (turned).
  bool mirror = true;
  bool turn = false;
  vlt_arrangeTextDir(AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, &vd, mirror, turn);
  EXPECT_FALSE(mirror);
  EXPECT_FALSE(turn);
  bool mirror2 = false;
  bool turn2 = false;
  vlt_arrangeTextDir(AcGeVector3d::kZAxis, -AcGeVector3d::kXAxis, &vd, mirror2, turn2);
  EXPECT_TRUE(turn2);
  bool back = false;
  // Only mirror is checked here; turn2 merely receives the other result.
  vlt_arrangeTextDir(-AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, &vd, back, turn2);
  EXPECT_TRUE(back);

  // vlt_ang3 tests angle + twist but answers the angle itself or turned.
  for (double a : {0.0, 1.0, 2.0, 4.0}) {
    const double r = vlt_ang3(a, &vd);
    // A turned angle may differ from the given one by slightly less than pi, and fmod then leaves
    // nearly pi instead of nearly 0. The second comparison accepts that case.
    const double diff = std::fmod(std::fabs(r - a), kPi);
    EXPECT_TRUE(diff < 1e-9 || std::fabs(diff - kPi) < 1e-9) << a << " " << r;
  }
}

}  // namespace
}  // namespace vlt::base::test::textorient_test

namespace vlt::base::test::textorient_test {
namespace {

// A viewport draw that names a viewport object while its viewport reports
// no viewport number.
class UnnumberedViewportDraw : public VLT_CGiViewportDraw {
 public:
  explicit UnnumberedViewportDraw(AcDbObjectId named) : VLT_CGiViewportDraw(AcDbObjectId::kNull), m_named(named) {}
  // Reports the given id in place of the null id passed to the base class.
  AcDbObjectId viewportObjectId() const override { return m_named; }

 private:
  AcDbObjectId m_named;
};

TEST_F(DrawTest, AViewportWithoutNumberOnlyTurnsTheUntransformedDirection) {
  auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  // The named object is a line, not a viewport, so there is no view to take a twist or direction
  // from.
  const AcDbObjectId named = appendEntity(*db, db->modelSpaceId(), line);
  UnnumberedViewportDraw vd(named);
  // Without this the rows below would be testing the numbered case.
  ASSERT_EQ(vd.viewport().viewportId(), 0u);
  struct Case {
    AcGeVector3d normal;
    AcGeVector3d dir;
    // The turn follows the direction alone here. Even a normal of -Z leaves mirror false, although
    // it sets mirror both outside viewports and in a numbered one.
    bool turn;
  } cases[] = {{-AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, false},
               {-AcGeVector3d::kZAxis, -AcGeVector3d::kXAxis, true},
               {AcGeVector3d::kZAxis, AcGeVector3d(0, -1, 0), true}};
  for (const Case& c : cases) {
    bool mirror = true;
    // Starts from the opposite of the expected value, so a call that leaves turn untouched fails.
    bool turn = !c.turn;
    vlt_arrangeTextDir(c.normal, c.dir, &vd, mirror, turn);
    EXPECT_FALSE(mirror);
    EXPECT_EQ(turn, c.turn) << c.dir.x << " " << c.dir.y;
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(DrawTest, ReadableAnglesInATwistedViewportTestTheTwistedAngle) {
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  AcDbViewport* vp = planViewport(50);
  vp->setTwistAngle(kPi / 2);
  const AcDbObjectId id = appendEntity(*db, db->paperSpaceId(), vp);
  vlt::display::Display display(db.get());
  display.setViewportObjectId(id);
  // angle + pi/2 lies in the window for 1 and 2 only; those come back turned.
  struct Case {
    double angle;
    double expected;
  } cases[] = {{0.0, 0.0}, {1.0, 1.0 - kPi}, {2.0, 2.0 - kPi}, {4.0, 4.0}, {-1.5, -1.5}};
  for (const Case& c : cases) EXPECT_NEAR(vlt_ang3(c.angle, &display.viewportDraw()), c.expected, 1e-12) << c.angle;
  // Without the host's viewport draw the twist does not count.
  VLT_CGiViewportDraw recording(id);
  EXPECT_NEAR(vlt_ang3(2.0, &recording), 2.0 - kPi, 1e-12);
  // The angle 1.0 separates the two cases: it is turned when the quarter twist counts and kept
  // when it does not, although this draw names the same viewport.
  EXPECT_NEAR(vlt_ang3(1.0, &recording), 1.0, 1e-12);
}

}  // namespace
}  // namespace vlt::base::test::textorient_test

namespace vlt::base::test::textorient_test {
namespace {

TEST_F(DrawTest, AnnotationScaleOfTheViewportDrawnInto) {
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  AcDbAnnotationScale* current = db->cannoscale();
  ASSERT_NE(current, nullptr);
  // The name is copied into a string because the scale it comes from is deleted on the next line.
  const std::wstring drawingScale = current->name();
  delete current;
  AcDbAnnotationScale quarter(L"1:4", 1.0, 4.0, 78);
  // A viewport with a scale of its own answers with that one, and one without falls back to the
  // drawing's current scale. The view itself is zoomed 1:50 in both rows, so 1:4 cannot have been
  // worked out from the view height.
  struct Case {
    const AcDbAnnotationScale* own;
    std::wstring expected;
  } cases[] = {{&quarter, L"1:4"}, {nullptr, drawingScale}};
  for (const Case& c : cases) {
    AcDbViewport* vp = planViewport(50);
    if (c.own != nullptr) {
      ASSERT_EQ(vp->setAnnotationScale(c.own), Acad::eOk);
    }
    const AcDbObjectId id = appendEntity(*db, db->paperSpaceId(), vp);
    vlt::display::Display display(db.get());
    display.setViewportObjectId(id);
    AcDbAnnotationScale* scale = vlt_getAnnoScale(&display.viewportDraw());
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(std::wstring(scale->name()), c.expected);
    // The caller owns this scale as well, so each round deletes it.
    delete scale;
  }
}

}  // namespace
}  // namespace vlt::base::test::textorient_test
