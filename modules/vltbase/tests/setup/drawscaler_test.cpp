// What entities draw inside a scaler shows in the drawing's units.
#include "display/display.h"
#include "setupfixture.h"
#include "vltbase/drawscaler.h"

namespace {

using vlt::base::testing::SetupFixture;

class DrawScaler : public SetupFixture {
 protected:
  // Draws the unit line on the world draw and returns its far end as shown.
  AcGePoint3d drawUnitLine(AcGiWorldDraw& wd) {
    const AcGePoint3d points[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
    wd.geometry().polyline(2, points);
    const auto& prims = display.scene().primitives();
    // The last primitive is the one just drawn. If nothing arrived, the point (-1, -1, -1) makes
    // the comparison fail instead of indexing an empty list.
    return prims.empty() || prims.back().points.size() < 2 ? AcGePoint3d(-1, -1, -1) : prims.back().points[1];
  }
  // Initialised while the fixture is constructed, before a test sets the units, so a scaler must
  // look the units up itself.
  vlt::display::Display display{db.get()};
};

// Geometry inside the scaler is given in metres: a length of 1 arrives as 1000 drawing units.
TEST_F(DrawScaler, AMillimetreDrawingShowsMetresTimesAThousand) {
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
  {
    VLT_CDrawScaler scaler(&display.worldDraw());
    EXPECT_DOUBLE_EQ(VLT_CDrawScaler::getScaleFactor(), 1000.0);
    EXPECT_TRUE(drawUnitLine(display.worldDraw()).isEqualTo(AcGePoint3d(1000, 0, 0)));
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(1000, 0, 0));
    // Geometry is moved before it's scaled, so the move must be expressed in metres. The origin
    // scales to 0, moves to 1000 and scales back to 1.
    const AcGeMatrix3d scaled = scaler.getTransformByMatrix(move);
    EXPECT_TRUE((AcGePoint3d(0, 0, 0).transformBy(scaled)).isEqualTo(AcGePoint3d(1, 0, 0)))
        << "a move of 1000 drawing units is 1 metre of scaled geometry";
  }
  // The scaler's scope has ended and its destructor has taken the matrix off again, so 1 stays 1.
  EXPECT_TRUE(drawUnitLine(display.worldDraw()).isEqualTo(AcGePoint3d(1, 0, 0))) << "popped";
}

TEST_F(DrawScaler, AMetreDrawingPushesTheIdentity) {
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsMeters), Acad::eOk);
  VLT_CDrawScaler scaler(&display.worldDraw());
  EXPECT_EQ(VLT_CDrawScaler::getScaleMatrix(), AcGeMatrix3d());
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(3, 0, 0));
  // With a factor of 1 the conversion leaves the matrix exactly as it was, hence the comparison
  // without a tolerance.
  EXPECT_EQ(scaler.getTransformByMatrix(move), move);
  EXPECT_TRUE(drawUnitLine(display.worldDraw()).isEqualTo(AcGePoint3d(1, 0, 0)));
}

// The counter decides who pushes: the first scaler does, later ones just raise it. A second push
// would give 100 times 100, or 10000, instead of 100.
TEST_F(DrawScaler, NestedAndNullScalersOnlyCount) {
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsCentimeters), Acad::eOk);
  {
    VLT_CDrawScaler outer(&display.worldDraw());
    {
      VLT_CDrawScaler inner(&display.worldDraw());
      EXPECT_EQ(VLT_CDrawScaler::ms_InstanceCounter.get(), 2);
      EXPECT_TRUE(drawUnitLine(display.worldDraw()).isEqualTo(AcGePoint3d(100, 0, 0))) << "pushed once";
    }
    // The inner destructor has lowered the counter to 1, and the matrix of the outer scaler must
    // still be in force.
    EXPECT_TRUE(drawUnitLine(display.worldDraw()).isEqualTo(AcGePoint3d(100, 0, 0))) << "the inner popped nothing";
  }
  EXPECT_TRUE(drawUnitLine(display.worldDraw()).isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_EQ(VLT_CDrawScaler::ms_InstanceCounter.get(), 0);
  {
    // A scaler without a draw object is counted as well, so that its destructor can lower the
    // counter in the same way.
    VLT_CDrawScaler none(nullptr);
    EXPECT_EQ(VLT_CDrawScaler::ms_InstanceCounter.get(), 1);
    EXPECT_EQ(VLT_CDrawScaler::ms_pWorldDraw.get(), nullptr);
  }
  EXPECT_EQ(VLT_CDrawScaler::ms_InstanceCounter.get(), 0);
}

TEST_F(DrawScaler, AViewportDrawIsScaledToo) {
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
  {
    VLT_CDrawScaler scaler(&display.viewportDraw());
    // The draw object is kept in a static for the lifetime of the scaler and is null again
    // afterwards.
    EXPECT_EQ(VLT_CDrawScaler::ms_pViewportDraw.get(), &display.viewportDraw());
    const AcGePoint3d points[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 2, 0)};
    display.viewportDraw().geometry().polyline(2, points);
    EXPECT_TRUE(display.scene().primitives().back().points[1].isEqualTo(AcGePoint3d(0, 2000, 0)));
  }
  EXPECT_EQ(VLT_CDrawScaler::ms_pViewportDraw.get(), nullptr);
}

// Factor and matrices are static and outlast the scaler: 1000 can still be read after its scope
// has closed. The next scaler has to notice the changed units, or it would go on with the old
// factor.
TEST_F(DrawScaler, ChangedUnitsRebuildTheMatrices) {
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
  { VLT_CDrawScaler scaler(&display.worldDraw()); }
  EXPECT_DOUBLE_EQ(VLT_CDrawScaler::getScaleFactor(), 1000.0);
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsCentimeters), Acad::eOk);
  {
    VLT_CDrawScaler scaler(&display.worldDraw());
    EXPECT_DOUBLE_EQ(VLT_CDrawScaler::getScaleFactor(), 100.0);
    EXPECT_TRUE(AcGePoint3d(1, 0, 0).transformBy(VLT_CDrawScaler::getScaleMatrix()).isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_TRUE(
        AcGePoint3d(100, 0, 0).transformBy(VLT_CDrawScaler::getScaleMatrixInverse()).isEqualTo(AcGePoint3d(1, 0, 0)));
  }
}

}  // namespace
