// Viewport scales, text sizes, the layout correction and the point in a
// closed curve.
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbviewport.h"
#include "display/display.h"
#include "rx/rx.h"
#include "vltbase/objsetup.h"
#include "vltbase/setupaccess.h"
#include "draw_fixture.h"
#include "vltbase/gidraw.h"
#include "vltbase/viewportscale.h"
#include "vltbase/doclock.h"
#include "vltbase/transactionmanager.h"

namespace vlt::base::test {
namespace {

// Three outcomes are kept apart: a null id and an id that cannot be opened both give 1.0, while an
// object that opens but is no viewport gives -1.0. The negative value is the only one that tells a
// caller it passed the wrong kind of object.
TEST_F(DrawTest, ViewportScaleOfIds) {
  EXPECT_EQ(vltGetViewportScale(AcDbObjectId::kNull), 1.0);
  auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  const AcDbObjectId lineId = appendEntity(*db, db->modelSpaceId(), line);
  EXPECT_EQ(vltGetViewportScale(lineId), -1.0);
  // An id that opens nothing (erased).
  AcDbEntity* erased = nullptr;
  // The entity is closed again before the next query, so that the id fails to open because of the
  // erasure and not because it is still open for write.
  ASSERT_EQ(acdbOpenObject(erased, lineId, AcDb::kForWrite), Acad::eOk);
  erased->erase();
  erased->close();
  EXPECT_EQ(vltGetViewportScale(lineId), 1.0);
  // This test installs no viewport extension, so there is no current viewport to name and the id
  // is null.
  EXPECT_TRUE(vltGetCurViewportObjectIdDBX().isNull());
}

// A viewport of a drawing that is not the working one is read in its own
// drawing, whichever drawing works (none, or another).
TEST_F(DrawTest, AViewportIsReadInItsOwnDrawing) {
  // The first argument builds the default drawing, which gives the new database the paper space
  // that the viewport is appended to.
  auto other = std::make_unique<AcDbDatabase>(true, true);
  auto* viewport = new AcDbViewport();
  viewport->setCustomScale(0.04);
  const AcDbObjectId id = appendEntity(*other, other->paperSpaceId(), viewport);
  EXPECT_NEAR(vltGetViewportScale(id), 0.04, 1e-15);
  // With no working drawing at all, a lookup through it would find nothing; the same 0.04 shows
  // that the id alone leads to the drawing.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_NEAR(vltGetViewportScale(id), 0.04, 1e-15);
}

TEST_F(DrawTest, TextSizeAndCorrectionInModelSpace) {
  VLT_CGiWorldDraw wd;
  ASSERT_TRUE(db->tilemode());
  EXPECT_EQ(vlt_GetViewPortTBCorrection(&wd), 1.0);
  // Only the sign is checked, because this test stores no drawing scale from which an exact size
  // could be worked out.
  EXPECT_GT(vltGetTextSize(&wd, 1.0, 3.5), 0.0);
}

TEST_F(DrawTest, ZeroViewportScaleGivesTheSmallTextAndNoCorrection) {
  // Leaving tile mode makes a layout current, so the correction can no longer take the model space
  // answer checked in the test before.
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  const AcDbObjectId lineId = appendEntity(*db, db->paperSpaceId(), line);
  // Answers the question for the current viewport with whatever the test stores in id. It starts
  // as null, which is the case of no viewport.
  struct Ext : VLT_CGiViewportDraw2ARX {
    AcDbObjectId id;
    AcDbObjectId getCurrentViewportId() override { return id; }
  } ext;
  VLT_CGiViewportDraw::setProtExt(&ext);
  // No viewport anywhere: no correction.
  VLT_CGiWorldDraw wd;
  EXPECT_EQ(vlt_GetViewPortTBCorrection(&wd), 1.0);
  EXPECT_EQ(vlt_GetViewPortTBCorrection(nullptr), 1.0);
  // A text size over a non-viewport object (scale -1) stays finite.
  ext.id = lineId;
  EXPECT_EQ(vltGetCurViewportObjectIdDBX(), lineId);
  // The size is the product of both numbers divided by the scale: 1.0 * 3.5 / -1 = -3.5. The sign
  // passes through, so a negative size marks a current object that is not a viewport.
  EXPECT_EQ(vltGetTextSize(&wd, 1.0, 3.5), -3.5);
  // The extension is a local registered by its address, so it has to be taken out before it goes
  // out of scope, or a later call would reach a dead object.
  VLT_CGiViewportDraw::setProtExt(nullptr);
}

TEST_F(DrawTest, TextSizeAndCorrectionFollowTheScales) {
  VLT_CObjSetup::rxInit();
  // The class tree is rebuilt after the registration above, and both must come before a setup
  // object is used in the drawing.
  acrxBuildClassHierarchy();
  ASSERT_FALSE(vlt_setupDictId(db.get()).isNull());
  ASSERT_EQ(vlt_setDwgScaleToSetup(50.0, db.get()), Acad::eOk);
  VLT_CGiWorldDraw wd;
  // In model space the drawing scale sets the size: 1.0 * 3.5 * 50 / 1000 = 0.175.
  EXPECT_NEAR(vltGetTextSize(&wd, 1.0, 3.5), 0.175, 1e-12);

  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  auto* viewport = new AcDbViewport();
  viewport->setCenterPoint(AcGePoint3d(100, 100, 0));
  viewport->setWidth(100);
  viewport->setHeight(50);
  viewport->setCustomScale(0.02);
  const AcDbObjectId id = appendEntity(*db, db->paperSpaceId(), viewport);
  vlt::display::Display display(db.get());
  display.setViewportObjectId(id);
  EXPECT_NEAR(vltGetViewportScale(id), 0.02, 1e-15);
  EXPECT_NEAR(vltGetViewportScale(&display.viewportDraw()), 0.02, 1e-15);
  // In a layout the viewport scale replaces the drawing scale for the text size: 1.0 * 3.5 / 0.02
  // = 175.
  EXPECT_NEAR(vltGetTextSize(&display.viewportDraw(), 1.0, 3.5), 175.0, 1e-9);
  // The correction uses both scales: 1000 / (50 * 0.02) = 1000.
  EXPECT_NEAR(vlt_GetViewPortTBCorrection(&display.viewportDraw()), 1000.0, 1e-9);
  // A later world draw of the display keeps the viewport seen last.
  EXPECT_NEAR(vlt_GetViewPortTBCorrection(&wd), 1000.0, 1e-9);
  // A drawing scale of 0 forms no factor: 1, not a division by zero.
  ASSERT_EQ(vlt_setDwgScaleToSetup(0.0, db.get()), Acad::eOk);
  // Makes sure that the 0 was really stored and is not replaced by a default on reading; otherwise
  // the 1.0 below could have another cause.
  ASSERT_EQ(vlt_getDwgScaleFromSetup(db.get()), 0.0);
  EXPECT_EQ(vlt_GetViewPortTBCorrection(&display.viewportDraw()), 1.0);
}

// Viewports whose scale is zero (or so small that no factor can be formed)
// give the smallest text and no correction instead of dividing by zero.
TEST_F(DrawTest, DegenerateViewportScales) {
  VLT_CObjSetup::rxInit();
  acrxBuildClassHierarchy();
  ASSERT_FALSE(vlt_setupDictId(db.get()).isNull());
  ASSERT_EQ(vlt_setDwgScaleToSetup(50.0, db.get()), Acad::eOk);
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  // The two heights are the input and the rest is expected. The scale is height over view height,
  // so the first row has 1 / 50 = 0.02, a size of 3.5 / 0.02 = 175 and a correction of 1000 / (50
  // * 0.02) = 1000. The last row has a scale that is not zero, yet 3.5 / 1e-310 also exceeds the
  // double range, so a check for zero alone would not be enough.
  struct Case {
    double height;
    double viewHeight;
    double scale;
    double textSize;
    double correction;
  } cases[] = {
      {1.0, 50.0, 0.02, 175.0, 1000.0},
      {1e-300, 1e300, 0.0, 0.00001, 1.0},    // the scale underflows to 0
      {1e-300, 1e10, 1e-310, 0.00001, 1.0},  // 1000 / (50 * 1e-310) overflows
  };
  for (const Case& c : cases) {
    auto* viewport = new AcDbViewport();
    viewport->setCenterPoint(AcGePoint3d(100, 100, 0));
    viewport->setWidth(100);
    // The statuses are asserted because a refused extreme height would leave an ordinary scale
    // behind, and the row would test nothing.
    ASSERT_EQ(viewport->setHeight(c.height), Acad::eOk);
    ASSERT_EQ(viewport->setViewHeight(c.viewHeight), Acad::eOk);
    const AcDbObjectId id = appendEntity(*db, db->paperSpaceId(), viewport);
    vlt::display::Display display(db.get());
    display.setViewportObjectId(id);
    SCOPED_TRACE(c.scale);
    EXPECT_NEAR(vltGetViewportScale(id), c.scale, 1e-15);
    EXPECT_NEAR(vltGetTextSize(&display.viewportDraw(), 1.0, 3.5), c.textSize, 1e-9);
    EXPECT_NEAR(vlt_GetViewPortTBCorrection(&display.viewportDraw()), c.correction, 1e-9);
  }
}

// While the editor application reports a maximized viewport, the scale read
// by the first call in that state is kept; afterwards every call reads.
TEST_F(DrawTest, MaximizedViewportKeepsTheScaleReadFirst) {
  VLT_CObjSetup::rxInit();
  acrxBuildClassHierarchy();
  ASSERT_FALSE(vlt_setupDictId(db.get()).isNull());
  ASSERT_EQ(vlt_setDwgScaleToSetup(50.0, db.get()), Acad::eOk);
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  auto* viewport = new AcDbViewport();
  viewport->setWidth(100);
  viewport->setHeight(50);
  viewport->setCustomScale(0.02);
  const AcDbObjectId id = appendEntity(*db, db->paperSpaceId(), viewport);
  // Changes the scale behind the back of the kept value. The viewport is closed at the end so that
  // the next scale query can open it. A failed assertion leaves only the lambda, not the test.
  auto rescale = [&](double scale) {
    AcDbViewport* vp = nullptr;
    ASSERT_EQ(acdbOpenObject(vp, id, AcDb::kForWrite), Acad::eOk);
    vp->setCustomScale(scale);
    vp->close();
  };
  // Plays the editor application. Only maximized changes during the test; the other overrides do
  // nothing or give fixed answers.
  struct Extension : VLT_CSimpleDocLock2ARX {
    int maximized = 0;
    void lockDocument(AcDbDatabase*) override {}
    void unlockDocument() override {}
    int getVpMaximizedState(int, int) override { return maximized; }
    double unitsPerMeter() override { return 1000.0; }
    int isPointInsideRegion(const AcDbRegion*, const AcGePoint3d&) override { return 0; }
  } extension;
  VLT_CProtExtBase::setProtExt(&extension);
  vlt::display::Display display(db.get());
  display.setViewportObjectId(id);
  AcGiViewportDraw& vd = display.viewportDraw();

  extension.maximized = 1;
  // This first call in the maximized state reads 0.02 and thereby fixes the kept value, so it has
  // to come before the rescale.
  EXPECT_NEAR(vltGetViewportScale(id), 0.02, 1e-15);
  EXPECT_NEAR(vlt_GetViewPortTBCorrection(&vd), 1000.0, 1e-9);
  rescale(0.1);
  // The viewport now holds 0.1, but the kept 0.02 still answers, and the correction stays at 1000
  // / (50 * 0.02).
  EXPECT_NEAR(vltGetViewportScale(id), 0.02, 1e-15);
  EXPECT_NEAR(vlt_GetViewPortTBCorrection(&vd), 1000.0, 1e-9);
  extension.maximized = 0;
  // Once the state ends the viewport is read again, and the correction becomes 1000 / (50 * 0.1) =
  // 200.
  EXPECT_NEAR(vltGetViewportScale(id), 0.1, 1e-15);
  EXPECT_NEAR(vlt_GetViewPortTBCorrection(&vd), 200.0, 1e-9);
  VLT_CProtExtBase::setProtExt(nullptr);

  // A recording viewport draw stands for its own viewport.
  VLT_CGiViewportDraw recording(id);
  EXPECT_NEAR(vltGetViewportScale(&recording), 0.1, 1e-15);
  // Both numbers enter the product: 2.0 * 3.5 / 0.1 = 70.
  EXPECT_NEAR(vltGetTextSize(&recording, 2.0, 3.5), 70.0, 1e-9);
}

// A closed 10 by 10 square with straight sides. It belongs to no database, so the caller owns it
// and must delete it.
AcDbPolyline* squarePolyline() {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(10, 0));
  pl->addVertexAt(2, AcGePoint2d(10, 10));
  pl->addVertexAt(3, AcGePoint2d(0, 10));
  pl->setClosed(true);
  return pl;
}

TEST(PointInClosedCurve, SquareCircleAndOpenCurves) {
  std::unique_ptr<AcDbPolyline> square(squarePolyline());
  // The rows with (10, 5) and (0, 0) show that a point on an edge or a corner counts as inside.
  // The row with z = 3 shows that height above the plane of the curve does not matter.
  struct Case {
    AcGePoint3d p;
    int inside;
  } cases[] = {{{5, 5, 0}, 1},  {{15, 5, 0}, 0}, {{5, 5, 3}, 1},   {{10, 5, 0}, 1},
               {{0, 0, 0}, 1},  {{-1, 5, 0}, 0}, {{5, 10.5, 0}, 0}, {{9.999, 0.001, 0}, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(vlt_isPointInsideClosedCurve(c.p, square.get()), c.inside) << c.p.x << " " << c.p.y << " " << c.p.z;
  }
  AcDbCircle circle(AcGePoint3d(), AcGeVector3d::kZAxis, 2.0);
  // The distance from the centre decides: (1, 1) is about 1.41 away and lies within the radius of
  // 2, while (2, 2) is about 2.83 away.
  EXPECT_EQ(vlt_isPointInsideClosedCurve(AcGePoint3d(1, 1, 0), &circle), 1);
  EXPECT_EQ(vlt_isPointInsideClosedCurve(AcGePoint3d(2, 2, 0), &circle), 0);
  // The four vertices stay the same and only the closed flag goes, which is enough to turn the
  // answer for the middle point from 1 to 0.
  square->setClosed(false);
  EXPECT_EQ(vlt_isPointInsideClosedCurve(AcGePoint3d(5, 5, 0), square.get()), 0);
  AcDbLine line(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  // The point is the start of the line, so it lies on the curve; an open curve still answers 0.
  EXPECT_EQ(vlt_isPointInsideClosedCurve(AcGePoint3d(), &line), 0);
  EXPECT_EQ(vlt_isPointInsideClosedCurve(AcGePoint3d(), nullptr), 0);
}

}  // namespace
}  // namespace vlt::base::test

namespace vlt::base::test {
namespace {

TEST(PointInClosedCurve, FittedOldStylePolylinesAnswerNo) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(10, 0, 0));
  pts.append(AcGePoint3d(10, 10, 0));
  pts.append(AcGePoint3d(0, 10, 0));
  // The control case: the same points and closed flag as below, with only the polyline type
  // differing.
  AcDb2dPolyline simple(AcDb::k2dSimplePoly, pts, 0.0, true);
  EXPECT_EQ(vlt_isPointInsideClosedCurve(AcGePoint3d(5, 5, 0), &simple), 1);
  AcDb2dPolyline fitted(AcDb::k2dFitCurvePoly, pts, 0.0, true);
  EXPECT_EQ(vlt_isPointInsideClosedCurve(AcGePoint3d(5, 5, 0), &fitted), 0);
  // A vertex of the closed square counts as inside, so the 0 here shows that the fitted type is
  // turned down before any point is compared.
  EXPECT_EQ(vlt_isPointInsideClosedCurve(AcGePoint3d(0, 0, 0), &fitted), 0);
}

}  // namespace
}  // namespace vlt::base::test
