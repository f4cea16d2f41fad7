// Layout viewports: the view and its scale, the model-to-paper transform,
// numbers in a layout, clipping, frozen layers, grips and filing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/textcodec.h"
#include "db/dbpl.h"
#include "db/dbviewport.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"
#include "nearpoint.h"

namespace vlt::db::test {
namespace {

constexpr double kPi = std::numbers::pi;

// A window 20 x 10 at (50, 40) of paper showing model space around (100, 200)
// at 1:50.
AcDbViewport* window() {
  // The caller owns the result: the tests hold it in a unique_ptr or add it to a drawing.
  auto* vp = new AcDbViewport();
  vp->setCenterPoint(AcGePoint3d(50, 40, 0));
  vp->setWidth(20);
  vp->setHeight(10);
  vp->setViewCenter(AcGePoint2d(100, 200));
  // At 1:50 the window's height of 10 shows 10 × 50 = 500 units of the model, the view height
  // checked below.
  vp->setCustomScale(1.0 / 50);
  return vp;
}

TEST(Viewport, ScaleAndModelToPaper) {
  std::unique_ptr<AcDbViewport> vp(window());
  EXPECT_DOUBLE_EQ(vp->viewHeight(), 500.0);
  EXPECT_DOUBLE_EQ(vp->customScale(), 1.0 / 50);
  struct Case {
    double twist;
    AcGePoint3d model, paper;
  } cases[] = {
      {0.0, {100, 200, 0}, {50, 40, 0}},
      {0.0, {150, 200, 0}, {51, 40, 0}},
      {0.0, {100, 150, 7}, {50, 39, 7.0 / 50}},
      // Twisted a quarter: model x runs up the paper.
      {kPi / 2, {100, 200, 0}, {50, 40, 0}},
      {kPi / 2, {150, 200, 0}, {50, 41, 0}},
      {kPi / 2, {100, 250, 0}, {49, 40, 0}},
  };
  // Model (150, 200) lies 50 right of the view centre, which is 50 / 50 = 1 on paper, so x is 51.
  // Twisted a quarter, the same point goes up instead, to y 41. Heights are scaled too: z 7
  // becomes 0.14.
  for (const Case& c : cases) {
    vp->setTwistAngle(c.twist);
    const AcGeMatrix3d m = vp->modelToPaperTransform();
    EXPECT_TRUE(near(m * c.model, c.paper)) << c.twist;
    // The way back multiplies by 50 and rounding errors grow with it, hence the wider tolerance.
    EXPECT_TRUE(near(vp->paperToModelTransform() * c.paper, c.model, 1e-7)) << c.twist;
  }
  // Looking along -y (from the front): model z becomes paper y.
  vp->setTwistAngle(0.0);
  vp->setViewDirection(AcGeVector3d(0, -1, 0));
  // The view centre is given in the plane of the view, so it is reset for the new direction; model
  // (0, 0, 50) then lands 1 above the window's centre.
  vp->setViewCenter(AcGePoint2d(0, 0));
  const AcGeMatrix3d m = vp->modelToPaperTransform();
  EXPECT_TRUE(near(m * AcGePoint3d(0, 0, 50), AcGePoint3d(50, 41, 0)));
  EXPECT_TRUE(near(m * AcGePoint3d(50, 0, 0), AcGePoint3d(51, 40, 0)));
  // Neither a scale of zero nor a zero vector leaves a usable view: one gives no finite view
  // height, the other no direction.
  EXPECT_EQ(vp->setCustomScale(0.0), Acad::eInvalidInput);
  EXPECT_EQ(vp->setWidth(-1), Acad::eInvalidInput);
  EXPECT_EQ(vp->setViewDirection(AcGeVector3d()), Acad::eInvalidInput);
}

TEST(Viewport, GripsSnapsTransformAndClip) {
  std::unique_ptr<AcDbViewport> vp(window());
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  vp->getGripPoints(grips, modes, ids);
  // One grip per corner, counted from the bottom left: 0 is (50 - 10, 40 - 5) and 2 is (50 + 10,
  // 40 + 5).
  ASSERT_EQ(grips.length(), 4);
  EXPECT_TRUE(near(grips[0], AcGePoint3d(40, 35, 0)));
  EXPECT_TRUE(near(grips[2], AcGePoint3d(60, 45, 0)));
  // Dragging the top right corner keeps the bottom left one.
  AcDbIntArray which;
  which.append(2);
  ASSERT_EQ(vp->moveGripPointsAt(which, AcGeVector3d(10, 5, 0)), Acad::eOk);
  // The window now runs from (40, 35) to (70, 50), so its centre is (55, 42.5) and its size 30 x
  // 15.
  EXPECT_TRUE(near(vp->centerPoint(), AcGePoint3d(55, 42.5, 0)));
  EXPECT_DOUBLE_EQ(vp->width(), 30.0);
  EXPECT_DOUBLE_EQ(vp->height(), 15.0);
  // Both left corners: the left side moves.
  AcDbIntArray left;
  left.append(0);
  left.append(3);
  ASSERT_EQ(vp->moveGripPointsAt(left, AcGeVector3d(10, 0, 0)), Acad::eOk);
  // The left side went from 40 to 50 while the right one stayed at 70.
  EXPECT_DOUBLE_EQ(vp->width(), 20.0);
  AcDbExtents ext;
  vp->getGeomExtents(ext);
  EXPECT_TRUE(near(ext.minPoint(), AcGePoint3d(50, 35, 0)));
  AcGePoint3dArray snaps;
  vp->getOsnapPoints(AcDb::kOsModeMid, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  EXPECT_EQ(snaps.length(), 4);
  // Scaled by 2 about the paper origin: the window grows, the scale too.
  const double scale = vp->customScale();
  // The scale is compared with the value read just before, so the check holds whatever the grip
  // edits did to it.
  ASSERT_EQ(vp->transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
  EXPECT_DOUBLE_EQ(vp->width(), 40.0);
  EXPECT_NEAR(vp->customScale(), 2 * scale, 1e-12);
  // A window is filed as centre, width and height, which can't describe a turned rectangle.
  EXPECT_EQ(vp->transformBy(AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis)), Acad::eNotApplicable);
  AcGePoint3dArray clip;
  vp->getClipBoundary(clip);
  // Without a clip entity the boundary is the window's own four corners.
  EXPECT_EQ(clip.length(), 4);
  // Frozen layers.
  AcDbObjectIdArray none;
  EXPECT_EQ(vp->getFrozenLayerList(none), Acad::eOk);
  EXPECT_EQ(none.length(), 0);
}

class ViewportDbTest : public DbTest {
 protected:
  // Puts the entity in paper space, where the viewports of a layout are numbered.
  AcDbObjectId addToPaper(AcDbEntity* ent) { return vlt::host::testing::addEntity(*db, ent, db->paperSpaceId()); }
};

TEST_F(ViewportDbTest, NumbersClipEntityAndFiling) {
  // Added before the other viewports, because the first one in the layout gets number 1.
  auto* overall = new AcDbViewport();
  overall->setCenterPoint(AcGePoint3d(148.5, 105, 0));
  overall->setWidth(297);
  overall->setHeight(210);
  const AcDbObjectId overallId = addToPaper(overall);
  auto* clipPl = new AcDbPolyline();
  clipPl->addVertexAt(0, AcGePoint2d(40, 35));
  clipPl->addVertexAt(1, AcGePoint2d(60, 35));
  clipPl->addVertexAt(2, AcGePoint2d(50, 45));
  clipPl->setClosed(true);
  // Added ahead of the viewport that refers to it, as the id exists only from here on.
  const AcDbObjectId clipId = addToPaper(clipPl);
  AcDbViewport* vp = window();
  vp->setTwistAngle(0.5);
  vp->setViewTarget(AcGePoint3d(1, 2, 3));
  vp->setViewDirection(AcGeVector3d(1, 1, 1));
  vp->setLensLength(35);
  vp->setLocked();
  vp->setNonRectClipOn();
  vp->setNonRectClipEntityId(clipId);
  AcDbObjectIdArray layers;
  layers.append(db->layerZero());
  vp->freezeLayersInViewport(layers);
  AcDbAnnotationScale anno(L"1:50", 1.0, 50.0);
  ASSERT_EQ(vp->setAnnotationScale(&anno), Acad::eOk);
  const AcDbObjectId id = addToPaper(vp);
  auto* off = window();
  off->setOff();
  const AcDbObjectId offId = addToPaper(off);

  // Looks the viewport up by handle, so the same lambda serves the original drawing and a reopened
  // one. It returns a number and therefore uses EXPECT.
  auto numberOf = [&](AcDbDatabase* d, AcDbObjectId which) {
    AcDbObjectId backId;
    EXPECT_EQ(d->getAcDbObjectId(backId, false, which.handle()), Acad::eOk);
    AcDbViewport* v = nullptr;
    EXPECT_EQ(acdbOpenObject(v, backId, AcDb::kForRead), Acad::eOk);
    const int n = v->number();
    v->close();
    return n;
  };
  EXPECT_EQ(numberOf(db.get(), overallId), 1);
  EXPECT_EQ(numberOf(db.get(), id), 2);
  // A viewport that is off has no place in the count and answers -1.
  EXPECT_EQ(numberOf(db.get(), offId), -1);
  {
    AcDbViewport* v = nullptr;
    ASSERT_EQ(acdbOpenObject(v, id, AcDb::kForRead), Acad::eOk);
    AcGePoint3dArray clip;
    v->getClipBoundary(clip);
    // Three corners come from the triangle; the plain window would give four.
    EXPECT_EQ(clip.length(), 3);
    v->close();
  }

  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    // The first argument leaves out the default contents, since reading fills the database.
    auto back = std::make_unique<AcDbDatabase>(false, true);
    if (dxf) {
      std::string text;
      ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
      const auto r = vlt::host::readDxf(*back, text);
      ASSERT_TRUE(r.ok()) << vlt::host::wideToUtf8(r.message);
    } else {
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
      ASSERT_TRUE(vlt::host::readDrawing(*back, bytes).ok());
    }
    AcDbObjectId backId;
    ASSERT_EQ(back->getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbViewport* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, backId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(near(t->centerPoint(), AcGePoint3d(50, 40, 0)));
    EXPECT_DOUBLE_EQ(t->width(), 20);
    EXPECT_DOUBLE_EQ(t->height(), 10);
    EXPECT_EQ(t->viewCenter(), AcGePoint2d(100, 200));
    EXPECT_NEAR(t->customScale(), 1.0 / 50, 1e-15);
    EXPECT_NEAR(t->twistAngle(), 0.5, 1e-12);
    EXPECT_TRUE(near(t->viewTarget(), AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(t->viewDirection().isParallelTo(AcGeVector3d(1, 1, 1)));
    EXPECT_DOUBLE_EQ(t->lensLength(), 35);
    EXPECT_TRUE(t->isLocked());
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->isNonRectClipOn());
    // Handles are compared because the ids of the two drawings differ.
    EXPECT_EQ(t->nonRectClipEntityId().handle().value(), clipId.handle().value());
    AcDbObjectIdArray frozen;
    t->getFrozenLayerList(frozen);
    ASSERT_EQ(frozen.length(), 1);
    EXPECT_EQ(t->number(), 2);
    {
      // The scale handed out belongs to the caller, so it is freed here.
      std::unique_ptr<AcDbAnnotationScale> s(t->annotationScale());
      ASSERT_TRUE(s != nullptr);
      double f = 0;
      s->getScale(f);
      // One paper unit to 50 drawing units gives 0.02.
      EXPECT_DOUBLE_EQ(f, 1.0 / 50);
    }
    t->close();
    EXPECT_EQ(numberOf(back.get(), offId), -1);
  }
}

}  // namespace
}  // namespace vlt::db::test
