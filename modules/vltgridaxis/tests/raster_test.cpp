// The axis raster: construction, the settings its members take from it,
// index checks, the sums over the spacing records, colours, moving and
// turning it as a whole, transformation, plane and explosion.
#include "fixture.h"

#include "com/guid.h"
#include "db/dbents.h"

#include <cmath>

namespace vlt::gridaxis::test::raster_test {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The two family indexes used throughout; they also index the per-family settings such as create,
// summaryLen and axisArray.
constexpr int kAlong = VLT_CAxisRaster::kAlong;
constexpr int kCross = VLT_CAxisRaster::kCross;

TEST_F(GridAxisTest, ANewRasterAndOneOfNoLength) {
  VLT_CAxisRaster raster;
  EXPECT_EQ(raster.rasterType(), VLT_CAxisRaster::kCartesian);
  EXPECT_EQ(raster.insertCorner(), 2);
  EXPECT_EQ(raster.create(kAlong), 1);
  EXPECT_EQ(raster.create(kCross), 1);
  EXPECT_EQ(raster.lapLength(kCross, 1), 1.0);
  EXPECT_EQ(raster.summaryLen(kAlong), 0.0);
  EXPECT_EQ(raster.posNumberCross(), L"1");
  // Index 0 is on and index 1, the end caption, is off, so by default a cross axis gets a caption
  // at one end only.
  EXPECT_EQ(raster.captionCross(0), 1);
  EXPECT_EQ(raster.captionCross(1), 0);
  EXPECT_EQ(raster.bCircleSize(), 1);
  EXPECT_EQ(raster.dTHmmCross(), 5.0);
  EXPECT_TRUE(raster.vecAxis(kAlong).empty());
  EXPECT_TRUE(raster.axisArray(kCross).empty());
  EXPECT_TRUE(raster.endPoint().isEqualTo(AcGePoint3d(1, 0, 0)));

  // The points lie 1e-12 apart, which counts as no length. The raster then gets an end one unit
  // from its start, so that its direction is still defined: (2, 3, 0) gives (3, 3, 0).
  VLT_CAxisRaster point(AcGePoint3d(2, 3, 0), AcGePoint3d(2, 3, 1e-12));
  EXPECT_TRUE(point.endPoint().isEqualTo(AcGePoint3d(3, 3, 0))) << "one unit along the arbitrary x axis";

  // In the class tree a raster is no axis and no curve.
  EXPECT_EQ(VLT_CAxis::cast(&raster), nullptr);
  EXPECT_EQ(AcDbCurve::cast(&raster), nullptr);
  EXPECT_EQ(VLT_CAxisRaster::cast(&raster), &raster);
  GUID id;
  EXPECT_EQ(raster.subGetClassID(&id), Acad::eOk);
  // Only the first field of the id is compared; the other fields are not pinned here.
  EXPECT_EQ(id.Data1, 0x5D8A052Cu);
}

TEST_F(GridAxisTest, MembersTakeTheRastersSettings) {
  auto raster = rasterWith(1, 1);
  // These references point at members held by the raster, so each check below reads a member after
  // the raster alone was changed.
  VLT_CAxis& along = *raster->vecAxisNc(kAlong)[0];
  VLT_CAxis& cross = *raster->vecAxisNc(kCross)[0];
  raster->setNormal(AcGeVector3d(0, 1, 1));
  raster->setSymbolType(0);
  raster->setAngleZero(1);
  raster->setCaptionEnd(1);
  // Index 1 is the end caption. The cross family gets 0 while the along family has just got 1, so
  // a member reading the wrong family's setting would fail the two captionEnd checks.
  raster->setCaptionCross(1, 0);
  raster->setbCircleSize(0);
  EXPECT_TRUE(along.normal().isEqualTo(AcGeVector3d(0, 1, 1)));
  EXPECT_EQ(cross.symbolType(), 0);
  EXPECT_EQ(cross.angleZero(), 1);
  EXPECT_EQ(along.bCircleSize(), 0);
  EXPECT_EQ(along.captionEnd(), 1) << "the along family takes the raster's captions";
  EXPECT_EQ(cross.captionEnd(), 0) << "the cross family takes the cross captions";
  EXPECT_EQ(along.isAlong(), 1);
  EXPECT_EQ(cross.isAlong(), 0);
  // Label, text height and colour stay the member's own; setting one on a
  // member passes it on where the raster holds it.
  cross.setDTHmm(7.0);
  EXPECT_EQ(cross.dTHmm(), 7.0);
  EXPECT_EQ(raster->dTHmm(), 7.0);
  cross.setTextColorIndex(3);
  EXPECT_EQ(cross.textColorIndex(), 3);
  // The second colour goes to the other family after the first was set; a colour shared between
  // the members would turn the 3 of the cross axis into 4.
  along.setTextColorIndex(4);
  EXPECT_EQ(cross.textColorIndex(), 3);
}

TEST_F(GridAxisTest, IndexesOutsideTheFamiliesAreReportedAndChangeNothing) {
  auto raster = rasterWith(1, 0);
  // The cross value 4.0 differs from the along value 1.0, so the first check below can tell which
  // of the two a bad family index reads.
  raster->setLapLength(kCross, 0, 4.0);
  // Dropped here so that the count at the end covers only the calls that follow.
  asserts.clear();
  EXPECT_EQ(raster->lapLength(2, 0), raster->lapLength(kAlong, 0));
  raster->setLapLength(-1, 0, 9.0);
  raster->setSummaryLen(3, 9.0);
  raster->setCaptionCross(2, 5);
  EXPECT_EQ(raster->lapLength(kAlong, 0), 1.0);
  EXPECT_EQ(raster->summaryLen(kAlong), 0.0);
  EXPECT_EQ(raster->captionCross(0), 1);
  EXPECT_EQ(raster->vecAxis(7).size(), 1u) << "a bad family reads as the along family";
  // Write access does not fall back as reading does: the push for family 7 lands outside the along
  // family, which must still hold one axis afterwards.
  raster->vecAxisNc(7).push_back(new VLT_CAxis());
  EXPECT_EQ(raster->vecAxis(kAlong).size(), 1u);
  EXPECT_EQ(raster->distNr(kAlong, 3).nr, 0) << "a spacing record that is not there";
  EXPECT_EQ(raster->calcSummaryLength(2), 0.0);
  // One report for each bad index: lapLength, setLapLength, setSummaryLen, setCaptionCross,
  // vecAxis, vecAxisNc, distNr and calcSummaryLength. The valid reads in between add none, so a
  // new bad call here must raise the number.
  EXPECT_EQ(asserts.count(), 8u);
}

TEST_F(GridAxisTest, SumsOverTheSpacingRecords) {
  struct Case {
    const char* what;
    VLT_CAxisRaster::RasterType type;
    int corner;
    int createAlong, createCross;
    std::vector<VLT_CDistNr> along, cross;
    // Takes the place of the along records when that family is not generated, as in the second
    // case, where 12.5 is expected although the records add up to 15.0.
    double summaryAlong;
    // The family whose length is asked for. The sum runs over the records of the other family,
    // because a cross axis has to span the spacings between the along axes.
    int family;
    double length;
  };
  // A record is a count and a distance, so {3, 5.0}, {2, 4.0} gives 3 * 5.0 + 2 * 4.0 = 23.0. The
  // nonzero radial results are one first distance short of the full sum: 15.0 + 4.0 - 5.0 = 14.0
  // at corner 0, and 4 * 0.5 - 0.5 = 1.5 for the rays. Twenty steps of 0.5 pass a full turn of
  // about 6.28 with or without that step, and the length is then 0.
  const Case cases[] = {
      {"cartesian", VLT_CAxisRaster::kCartesian, 2, 1, 1, {{3, 5.0}, {2, 4.0}}, {}, 0, kCross, 23.0},
      {"cartesian, along not generated", VLT_CAxisRaster::kCartesian, 2, 0, 1, {{3, 5.0}}, {}, 12.5, kCross, 12.5},
      {"cartesian, none generated", VLT_CAxisRaster::kCartesian, 2, 0, 0, {{3, 5.0}}, {}, 12.5, kCross, 0.0},
      {"radial, corner 0", VLT_CAxisRaster::kRadial, 0, 1, 1, {}, {{3, 5.0}, {2, 2.0}}, 0, kAlong, 14.0},
      {"radial, corner 2", VLT_CAxisRaster::kRadial, 2, 1, 1, {}, {{3, 5.0}, {2, 2.0}}, 0, kAlong, 0.0},
      {"radial rays", VLT_CAxisRaster::kRadial, 2, 1, 1, {{4, 0.5}}, {{1, 1.0}}, 0, kCross, 1.5},
      {"radial rays past a turn", VLT_CAxisRaster::kRadial, 2, 1, 1, {{20, 0.5}}, {{1, 1.0}}, 0, kCross, 0.0},
      // The rule needs a first record the family does not hold: reported, 0.
      {"radial, corner 2, no records", VLT_CAxisRaster::kRadial, 2, 1, 1, {}, {}, 0, kAlong, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new raster for each case, so that no setting carries over from the one before.
    VLT_CAxisRaster raster;
    raster.setRasterType(c.type);
    raster.setInsertCorner(c.corner);
    raster.setCreate(kAlong, c.createAlong);
    raster.setCreate(kCross, c.createCross);
    raster.axisArrayNc(kAlong) = c.along;
    raster.axisArrayNc(kCross) = c.cross;
    raster.setSummaryLen(kAlong, c.summaryAlong);
    EXPECT_DOUBLE_EQ(raster.calcSummaryLength(c.family), c.length);
  }
  VLT_CAxisRaster raster;
  raster.axisArrayNc(kAlong) = {{7, 0.25}, {2, 0.5}};
  EXPECT_DOUBLE_EQ(raster.getSummaryAngle(0), 1.25);
  EXPECT_DOUBLE_EQ(raster.getSummaryAngle(1), 1.0);
  raster.setCreate(kAlong, 0);
  raster.setSummaryLen(kAlong, 10.0);
  // With the along family not generated, the angle is its summary length divided by the first
  // cross distance, arc over radius: 10.0 / 4.0 = 2.5.
  raster.axisArrayNc(kCross) = {{1, 4.0}};
  EXPECT_DOUBLE_EQ(raster.getSummaryAngle(0), 2.5);
  // Without a cross record there is no radius to divide by; the call must report that once and
  // answer 0.
  raster.axisArrayNc(kCross).clear();
  asserts.clear();
  EXPECT_DOUBLE_EQ(raster.getSummaryAngle(0), 0.0);
  EXPECT_EQ(asserts.count(), 1u);
}

TEST_F(GridAxisTest, FamilyColoursGoToTheirAxes) {
  auto raster = rasterWith(2, 2);
  // The cross colour is set first on purpose for the check: the along colour is also the raster's
  // own colorIndex, and setting it afterwards must not spread to the cross axes.
  raster->setAxisColorIndexCross(5);
  raster->setAxisColorIndexAlong(3);
  EXPECT_EQ(raster->axisColorIndexCross(), 5);
  EXPECT_EQ(raster->colorIndex(), 3);
  for (const VLT_CAxis* axis : raster->vecAxis(kAlong)) EXPECT_EQ(axis->colorIndex(), 3);
  for (const VLT_CAxis* axis : raster->vecAxis(kCross)) EXPECT_EQ(axis->colorIndex(), 5);
}

TEST_F(GridAxisTest, ARasterMovesAndTurnsAsAWholeAndIsNeverScaled) {
  auto raster = rasterWith(1, 1);
  EXPECT_DOUBLE_EQ(raster->angle(), 0.0);
  EXPECT_EQ(raster->setStartPoint(AcGePoint3d(0, 0, 0)), Acad::eOk);
  // The angle is already 0, so this asks for no turn and must still answer eOk.
  EXPECT_EQ(raster->setAngle(0.0), Acad::eOk);
  EXPECT_EQ(raster->setStartPoint(AcGePoint3d(10, 0, 0)), Acad::eOk);
  EXPECT_TRUE(raster->vecAxis(kAlong)[0]->startPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(raster->vecAxis(kCross)[0]->startPoint().isEqualTo(AcGePoint3d(10, -1, 0)));
  // The turn is about the start point (10, 0, 0). The cross axis starts at (0, -1) from there,
  // which a quarter turn takes to (1, 0), hence (11, 0, 0) below.
  EXPECT_EQ(raster->setAngle(kPi / 2), Acad::eOk);
  EXPECT_NEAR(raster->angle(), kPi / 2, 1e-12);
  EXPECT_TRUE(raster->endPoint().isEqualTo(AcGePoint3d(10, 10, 0)));
  EXPECT_TRUE(raster->vecAxis(kAlong)[0]->endPoint().isEqualTo(AcGePoint3d(10, 10, 0)));
  EXPECT_TRUE(raster->vecAxis(kCross)[0]->startPoint().isEqualTo(AcGePoint3d(11, 0, 0)));

  // A scaling matrix is refused before anything moves, its move included.
  const AcGePoint3d start = raster->startPoint();
  // The right factor acts first, so the start (10, 0, 0) would go to (20, 0, 0) and then to (25,
  // 0, 0). Applying the move alone would give (15, 0, 0), which the checks below also rule out.
  const AcGeMatrix3d scaleAndMove =
      AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0)) * AcGeMatrix3d::scaling(2.0, AcGePoint3d::kOrigin);
  EXPECT_EQ(raster->transformBy(scaleAndMove), Acad::eNotApplicable);
  EXPECT_TRUE(raster->startPoint().isEqualTo(start));
  EXPECT_TRUE(raster->vecAxis(kCross)[0]->startPoint().isEqualTo(AcGePoint3d(11, 0, 0)));

  // The direction of these points would be about 0.46 radians, but a raster only about 0.0011 long
  // reads as exactly 0. The raster of length 1 after it keeps its true angle.
  VLT_CAxisRaster tiny(AcGePoint3d(0, 0, 0), AcGePoint3d(0.001, 0.0005, 0));
  EXPECT_EQ(tiny.angle(), 0.0);
  VLT_CAxisRaster up(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  EXPECT_NEAR(up.angle(), kPi / 2, 1e-12);
}

TEST_F(GridAxisTest, ARastersPlaneClosestPointAndExplosion) {
  auto raster = std::make_unique<VLT_CAxisRaster>(AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5));
  AcGePlane plane;
  AcDb::Planarity kind = AcDb::kNonPlanar;
  EXPECT_TRUE(raster->isPlanar());
  ASSERT_EQ(raster->getPlane(plane, kind), Acad::eOk);
  EXPECT_EQ(kind, AcDb::kPlanar);
  // The point is off the raster's line but at its height, z = 5, so the plane has to follow the
  // elevation and not pass through the origin.
  EXPECT_TRUE(plane.isOn(AcGePoint3d(3, 7, 5)));

  // The release hands the raster over to the database; from here on it is reached only by its id
  // and has to be opened.
  const AcDbObjectId id = append(rasterWith(2, 1).release());
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  const VLT_CAxisRaster* stored = VLT_CAxisRaster::cast(object);
  // The closest point of what it draws: its members.
  AcGePoint3d closest;
  // The query point is 0.2 away from the expected point, which lies on a member at y = 1.
  EXPECT_EQ(stored->getClosestPointTo(AcGePoint3d(5, 1.2, 0), closest), Acad::eOk);
  EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(5, 1, 0))) << closest.x << "," << closest.y;
  // Without the editor application nothing is exploded.
  AcDbVoidPtrArray entities;
  EXPECT_EQ(stored->explode(entities), Acad::eCannotExplodeEntity);
  EXPECT_TRUE(entities.isEmpty());
  {
    // Explosion works only while this object lives, hence the block around it. The extension sees
    // one request, for the stored raster itself, and its 2 + 1 members come back as three
    // entities.
    RecordingExtension extension;
    EXPECT_EQ(stored->explode(entities), Acad::eOk);
    ASSERT_EQ(extension.exploded.size(), 1u);
    EXPECT_EQ(extension.exploded[0], stored);
    EXPECT_EQ(entities.length(), 3);
  }
  // Exploded entities belong to the caller and are in no database, so the test has to delete them.
  vlt::db::deleteEntities(entities);
  // Ends the read access opened above; `stored` is the same object and must not be used after
  // this.
  object->close();
}

}  // namespace
}  // namespace vlt::gridaxis::test::raster_test
