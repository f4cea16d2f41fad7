// The inserted steel section: the outline from vertices and bulges, its
// record list drawn and snapped to by type (contours, circles with the
// unit factor, centre marks, plates as panels), the placement's transform
// and rotation, the editor's grips, and its record.
#include "vltsection/insertedsteelsection.h"
#include "vltsection/sectionpolygon.h"

#include "db/gedwgio.h"
#include "display/display.h"
#include "fixture.h"
#include "insertedsteelsection/steelrecords.h"
#include "sectioneditor.h"
#include "steelprofiles.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace vlt::ck::test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;
using S = VLT_CKinsertedSteelSection;

using profiles::kThick;
using profiles::kThin;
using profiles::profile;
using profiles::Records;
using profiles::unitSquare;

// Stands in for the editor application's grip side. Its eInvalidInput differs from the eOk the
// section gives without an editor, so the status alone tells whether the call got here; the offset
// is kept for comparison.
class SteelEditor : public FakeClassEditor<VLT_CKinsertedSteelSection_2ARX> {
 public:
  Acad::ErrorStatus getGripPoints(const S*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&, int) override {
    ++gripQueries;
    return Acad::eInvalidInput;
  }
  Acad::ErrorStatus moveGripPointsAt(S*, const AcDbVoidPtrArray&, const AcGeVector3d& offset, int) override {
    moved = offset;
    return Acad::eOk;
  }
  int gripQueries = 0;
  AcGeVector3d moved;
};

class InsertedSteelSectionTest : public SectionTest {
 protected:
  // The extension pointers are shared by the whole class and may point at this fixture's `editor`
  // member, so they must be cleared before it is destroyed; otherwise the next test would call
  // into a dead object. Both are cleared, whichever the test set.
  void TearDown() override {
    S::setProtExt(nullptr);
    VLT_CKDbxArxProtExt::setProtExt(nullptr);
  }
  std::unique_ptr<Display> drawn(AcDbObjectId id, int regen = kAcGiStandardDisplay) {
    auto d = std::make_unique<Display>(db);
    d->setRegenType(regen);
    d->draw(open<S>(id).object());
    return d;
  }
  AcGePoint3dArray snaps(AcDbObjectId id, AcDb::OsnapMode mode = AcDb::kOsModeEnd) {
    AcGePoint3dArray points;
    AcDbIntArray ids;
    EXPECT_EQ(open<S>(id)->getOsnapPoints(mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids),
              Acad::eOk);
    return points;
  }
  SteelEditor editor;
};

// Looks for the point anywhere in the list, as the tests do not fix the order in which ends and
// corners come.
bool holds(const AcGePoint3dArray& points, const AcGePoint3d& p) {
  for (const AcGePoint3d& q : points)
    if (q.distanceTo(p) < 1e-6) return true;
  return false;
}

// The bulge is the z of a point and the tangent of a quarter of the arc's angle: 1.0 gives 4 *
// atan(1) = pi, a half circle. Over the chord of length 2 its radius is 1 and its length pi, as
// checked below. Three vertices with two bulges also cover the closing edge, which has none.
TEST_F(InsertedSteelSectionTest, TheOutlineIsClosedThroughTheVerticesWithTheBulgesAboveTheTolerance) {
  AcGePoint2dArray vertices;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(2, 0), AcGePoint2d(2, 2)}) vertices.append(p);
  AcGePoint3dArray bulges;
  bulges.append(AcGePoint3d(5, 5, 1.0));   // a half circle; x and y unused
  bulges.append(AcGePoint3d(0, 0, 1e-6));  // straight
  const S s(vertices, bulges, 3, 4, 9);
  ASSERT_EQ(s.getSegmentCount(), 3u);
  EXPECT_EQ(s.getSegmentTypeAt(0), vlt::geom::CT_ARC);
  EXPECT_EQ(s.getSegmentTypeAt(1), vlt::geom::CT_LINE);
  EXPECT_EQ(s.getSegmentTypeAt(2), vlt::geom::CT_LINE) << "a missing bulge is straight";
  EXPECT_NEAR(s.getSegmentAt(0)->length(), std::numbers::pi, 1e-9);
  EXPECT_EQ(s.startPoint(), s.endPoint());
  EXPECT_EQ(s.getConstructionStageBirth(), 3);
  EXPECT_EQ(s.getConstructionStageDeath(), 4);
  EXPECT_EQ(s.getSubElemIndex(), 9);
  const S plain;
  EXPECT_EQ(plain.getSegmentCount(), 0u);
  EXPECT_TRUE(plain.getTransformation().isEqualTo(AcGeMatrix3d::kIdentity));
}

// The shortest readable lengths are 16 bytes plus 4 for each float: 24 for a vertex, 28 for a
// circle and 36 for a plate. A record one byte short is reported and skipped, and the unpacking
// goes on with the next one.
TEST_F(InsertedSteelSectionTest, TheRecordListUnpacksTheFourKindsAndSkipsWhatItCannotRead) {
  {
    Records r;
    r.add(100, 0, {1, 2}).add(101, 0x80, {3, 4}).add(102, 0, {5, 6, 0.5f}).add(103, 0, {1, 2, 3, 4, 0.25f});
    // Of these four entries the bare 555 is kept although it is none of the four kinds, the empty
    // entry is passed over without a report, and the ones of 27 and 35 bytes are one byte short.
    r.add(555, 0, {}, 4).entry(0, {}).add(102, 0, {1, 1, 1}, 27).add(103, 0, {1, 1, 1, 1, 1}, 35);
    // 100 at 23 bytes is short, 101 at 24 just fits, and 2 bytes cannot hold a kind word of 4.
    // That leaves the four entries of the first line, 555 and this 101: six records.
    r.add(100, 0, {1, 1}, 23).add(101, 0, {1, 1}, 24).add(7, 0, {}, 2);
    asserts.clear();
    const auto records = steel::unpack(r.blob());
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].first, AcGePoint2d(1, 2));
    EXPECT_TRUE(records[1].endsContour());
    EXPECT_EQ(records[2].radius, 0.5);
    EXPECT_EQ(records[3].second, AcGePoint2d(3, 4));
    EXPECT_EQ(records[3].thickness, 0.25);
    EXPECT_EQ(records[3].bytes.size(), 36u);
    EXPECT_EQ(records[4].kind, 555);
    EXPECT_EQ(records[5].kind, 101);
    EXPECT_EQ(asserts.count(), 4u) << "three records too short for their kind, one for its kind word";
  }
  {
    // A negative length ends the unpacking with a report; one past the data ends it.
    Records r;
    // A negative length gives no way to the next entry, so the circle of radius 2 behind it is not
    // reached.
    r.add(102, 0, {0, 0, 1}).entry(-4, {}).add(102, 0, {0, 0, 2});
    asserts.clear();
    EXPECT_EQ(steel::unpack(r.blob()).size(), 1u);
    EXPECT_EQ(asserts.count(), 1u);
    Records past;
    past.add(102, 0, {0, 0, 1}).entry(1000, {1, 2, 3});
    EXPECT_EQ(steel::unpack(past.blob()).size(), 1u);
  }
  {
    asserts.clear();
    const std::uint8_t three[3] = {1, 0, 0};
    EXPECT_TRUE(steel::unpack(vlt::Blob(three, 3)).empty());
    EXPECT_EQ(asserts.count(), 1u);
    EXPECT_TRUE(steel::unpack(vlt::Blob()).empty());
    // The data, not the count, has to end the unpacking: a million entries are announced and none
    // follows.
    const std::uint32_t many = 1000000;
    EXPECT_TRUE(steel::unpack(vlt::Blob(&many, 4)).empty()) << "a count beyond the data";
  }
}

TEST_F(InsertedSteelSectionTest, AThickProfileDrawsItsClosedContoursRedUnderItsPlacement) {
  const AcDbObjectId id = add(profile(kThick, unitSquare()));
  open<S>(id, AcDb::kForWrite)->setTransformation(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
  auto d = drawn(id);
  const auto& all = d->scene().primitives();
  ASSERT_EQ(all.size(), 4u) << "the square's four edges";
  AcGePoint3dArray corners;
  for (const auto& p : all) {
    EXPECT_EQ(p.traits.colorIndex, 1);
    for (const AcGePoint3d& q : p.points) corners.append(q);
  }
  for (const AcGePoint3d& c : {AcGePoint3d(10, 0, 0), AcGePoint3d(11, 0, 0), AcGePoint3d(11, 1, 0),
                               AcGePoint3d(10, 1, 0)})
    EXPECT_TRUE(holds(corners, c));

  // Bit 7 ends a contour without its point; the next vertex starts anew;
  // points left open at the end are not drawn.
  Records split;
  // (0, 0) and (4, 0) are ended by the flagged (9, 9) and give 2 edges; (0, 1), (4, 1) and (2, 3)
  // close when (0, 1) comes again and give 3; (7, 7) and (8, 8) stay open. That makes 5.
  split.vertex(0, 0).vertex(4, 0).vertex(9, 9, true).vertex(0, 1).vertex(4, 1).vertex(2, 3).vertex(0, 1);
  split.vertex(7, 7).vertex(8, 8);
  const AcDbObjectId two = add(profile(kThick, split));
  auto e = drawn(two);
  AcGePoint3dArray points;
  for (const auto& p : e->scene().primitives())
    for (const AcGePoint3d& q : p.points) points.append(q);
  EXPECT_EQ(e->scene().primitives().size(), 5u) << "a two-point contour (there and back) and a triangle";
  EXPECT_FALSE(holds(points, AcGePoint3d(9, 9, 0)));
  EXPECT_FALSE(holds(points, AcGePoint3d(7, 7, 0)));
  EXPECT_TRUE(holds(points, AcGePoint3d(2, 3, 0)));
}

// The segments of section polygons made of contours, in their colour, under
// a placement: what a thick profile's contours draw as.
class ContourPolygons : public AcGiDrawable {
 public:
  std::vector<AcGePoint2dArray> contours;
  AcGeMatrix3d placement;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    wd->geometry().pushModelTransform(placement);
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    for (AcGePoint2dArray& points : contours) {
      VLT_CKsectionPolygon polygon(points, 7);
      EXPECT_EQ(polygon.setColorIndex(1), Acad::eOk);
      const Adesk::UInt16 colour = traits.color();
      traits.setColor(polygon.colorIndex());
      // The qualified call draws the curve's segments alone and bypasses any drawing of the
      // polygon class itself.
      polygon.VLT_SegmentedCurve::subWorldDraw(wd);
      traits.setColor(colour);
    }
    wd->geometry().popModelTransform();
    return Adesk::kFalse;
  }
};

TEST_F(InsertedSteelSectionTest, AThickProfilesContoursDrawAsTheirSectionPolygonsWithoutMakingThem) {
  // A rectangle closed by its first point, a triangle ended by bit 7 and a
  // contour of one edge there and back.
  Records r;
  // The repeated first point closes the rectangle and is no corner of its own, so the expected
  // list below has four points.
  r.vertex(0, 0).vertex(3, 0).vertex(3, 2).vertex(0, 2).vertex(0, 0);
  r.vertex(1, 0.5f).vertex(2, 0.5f).vertex(1.5f, 1.25f).vertex(9, 9, true);
  r.vertex(0.5f, 3).vertex(2.5f, 3.5f).vertex(7, 7, true);
  const AcDbObjectId id = add(profile(kThick, r));
  // The matrix on the right acts first: the contours are turned by 0.3 about the origin and then
  // moved.
  const AcGeMatrix3d placement =
      AcGeMatrix3d::translation(AcGeVector3d(10, -4, 0)) * AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis);
  open<S>(id, AcDb::kForWrite)->setTransformation(placement);
  auto d = drawn(id);

  ContourPolygons polygons;
  polygons.placement = placement;
  // Coordinates such as 0.5 and 1.25 have exact binary forms, so the records' floats and these
  // doubles agree and the points can be compared to the bit.
  for (const std::vector<AcGePoint2d>& c :
       {std::vector<AcGePoint2d>{{0, 0}, {3, 0}, {3, 2}, {0, 2}}, std::vector<AcGePoint2d>{{1, 0.5}, {2, 0.5}, {1.5, 1.25}},
        std::vector<AcGePoint2d>{{0.5, 3}, {2.5, 3.5}}}) {
    AcGePoint2dArray points;
    for (const AcGePoint2d& p : c) points.append(p);
    polygons.contours.push_back(points);
  }
  Display e(db);
  e.draw(&polygons);
  const auto& got = d->scene().primitives();
  const auto& want = e.scene().primitives();
  ASSERT_EQ(got.size(), want.size());
  // Checked against the number itself as well, because two empty pictures would also be equal: 4
  // edges, 3 edges, and 2 for the edge there and back.
  ASSERT_EQ(got.size(), 4u + 3u + 2u);
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << i;
    EXPECT_TRUE(got[i].points == want[i].points) << i << ": the same points, to the bit";
    EXPECT_EQ(got[i].traits.colorIndex, want[i].traits.colorIndex) << i;
    EXPECT_EQ(got[i].traits.marker, want[i].traits.marker) << i;
  }
}

// Without an editor the unit factor and the scale act as 1: the circle keeps its 0.5 and the mark
// gets 0.15.
TEST_F(InsertedSteelSectionTest, CirclesTakeTheUnitFactorAndCentreMarksTheContextsScale) {
  Records r;
  r.add(102, 0, {1, 2, 0.5f}).add(100, 0, {3, 4});
  const AcDbObjectId id = add(profile(kThick, r));
  {
    auto d = drawn(id);
    const auto circles = ofKind(*d, Kind::kCircle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0]->radius(), 0.5);
    EXPECT_EQ(circles[0]->center(), AcGePoint3d(1, 2, 0));
    EXPECT_DOUBLE_EQ(circles[1]->radius(), 0.15);
    EXPECT_EQ(ofKind(*d, Kind::kPolyline).size(), 2u) << "the centre mark's two strokes";
  }
  // The factor divides a circle record's radius, 0.5 / 10 = 0.05, but not the mark's, which is
  // 0.15 * 2 = 0.3 from the current frame's scale. The strokes reach as far as the mark's circle:
  // 3 - 0.3 = 2.7 and 4 + 0.3 = 4.3.
  editor.unitFactor = 10;
  editor.current = add(frameSpanning40());
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  auto d = drawn(id);
  const auto circles = ofKind(*d, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_DOUBLE_EQ(circles[0]->radius(), 0.05);
  EXPECT_DOUBLE_EQ(circles[1]->radius(), 0.3) << "0.15 of the scale 2";
  EXPECT_EQ(editor.worldDraws, 1) << "the notice for the centre mark";
  const auto strokes = ofKind(*d, Kind::kPolyline);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_TRUE(holds(AcGePoint3dArray{strokes[0]->points[0], strokes[0]->points[1]}, AcGePoint3d(2.7, 4, 0)));
  EXPECT_TRUE(holds(AcGePoint3dArray{strokes[1]->points[0], strokes[1]->points[1]}, AcGePoint3d(3, 4.3, 0)));

  // Under the placement, the mark and its strokes with the rest.
  open<S>(id, AcDb::kForWrite)->setTransformation(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
  auto placed = drawn(id);
  const auto moved = ofKind(*placed, Kind::kPolyline);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_TRUE(holds(AcGePoint3dArray{moved[0]->points[0], moved[0]->points[1]}, AcGePoint3d(12.7, 4, 0)));
  EXPECT_EQ(ofKind(*placed, Kind::kCircle)[1]->center(), AcGePoint3d(13, 4, 0));
}

TEST_F(InsertedSteelSectionTest, AShadedThickProfileIsItsOutlinesRegionInTheMaterialGlobal) {
  const std::vector<AcDbObjectId> materials = addMaterials(*db, {L"Global"});
  Records r = unitSquare();
  // Gives the shaded drawing a record it must leave out: the region comes from the outline, not
  // from the list.
  r.add(102, 0, {0.5f, 0.5f, 0.1f});
  const AcDbObjectId id = add(profile(kThick, r));
  auto d = drawn(id, kAcGiHideOrShadeCommand);
  ASSERT_FALSE(d->scene().primitives().empty());
  for (const auto& p : d->scene().primitives()) EXPECT_EQ(p.traits.materialId, materials[0]);
  EXPECT_TRUE(ofKind(*d, Kind::kCircle).empty()) << "the records are not drawn";
}

TEST_F(InsertedSteelSectionTest, AThinProfileDrawsItsPlatesAsRedPanels) {
  Records r;
  // The circle between the plates is a record a thin profile passes over, and the second plate
  // must still draw after it.
  r.add(103, 0, {0, 0, 4, 0, 0.5f}).add(102, 0, {0, 0, 1}).add(103, 0, {0, 0, 0, 3, 0.5f});
  const AcDbObjectId id = add(profile(kThin, r));
  auto d = drawn(id);
  EXPECT_TRUE(ofKind(*d, Kind::kCircle).empty());
  AcGePoint3dArray points;
  for (const auto& p : d->scene().primitives()) {
    EXPECT_EQ(p.traits.colorIndex, 1);
    for (const AcGePoint3d& q : p.points) points.append(q);
  }
  // The bands of the plates' thickness 0.5 about them.
  for (const AcGePoint3d& corner : {AcGePoint3d(4, 0.25, 0), AcGePoint3d(4, -0.25, 0), AcGePoint3d(0.25, 3, 0),
                                    AcGePoint3d(-0.25, 3, 0)})
    EXPECT_TRUE(holds(points, corner)) << corner.x << " " << corner.y;
}

TEST_F(InsertedSteelSectionTest, AnotherTypeOrAnEmptyListDrawsAndSnapsToNothing) {
  struct Case {
    const wchar_t* type;
    Records records;
  };
  Records none;
  Records zero;
  // The first two have contours to draw but a type that is neither thick nor thin; the last two
  // have the type but no records.
  const Case cases[] = {{L"Stahlprofil", unitSquare()}, {L"", unitSquare()}, {kThick, none}, {kThin, none}};
  for (const Case& c : cases) {
    const AcDbObjectId id = add(profile(c.type, c.records));
    EXPECT_TRUE(drawn(id)->scene().primitives().empty()) << vlt::host::wideToUtf8(c.type);
    EXPECT_EQ(snaps(id).length(), 0);
  }
}

// A snap has to land where the section is drawn: the contour's corner (1, 1) is found at (11, 1)
// and no longer at its own coordinates.
TEST_F(InsertedSteelSectionTest, SnapsFollowThePlacedContoursAndPlates) {
  const AcDbObjectId thick = add(profile(kThick, unitSquare()));
  open<S>(thick, AcDb::kForWrite)->setTransformation(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
  const AcGePoint3dArray ends = snaps(thick);
  EXPECT_TRUE(holds(ends, AcGePoint3d(11, 1, 0)));
  EXPECT_FALSE(holds(ends, AcGePoint3d(1, 1, 0)));

  Records plates;
  plates.add(103, 0, {0, 0, 4, 0, 0.5f});
  const AcDbObjectId thin = add(profile(kThin, plates));
  open<S>(thin, AcDb::kForWrite)->setTransformation(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0)));
  const AcGePoint3dArray plateEnds = snaps(thin);
  EXPECT_TRUE(holds(plateEnds, AcGePoint3d(4, 5, 0)));
  EXPECT_TRUE(holds(plateEnds, AcGePoint3d(0, 5, 0)));
}

TEST_F(InsertedSteelSectionTest, TransformingMovesThePlacementAndTheRotationFollowsItsTurn) {
  const AcDbObjectId id = add(profile(kThick, unitSquare()));
  {
    auto s = open<S>(id, AcDb::kForWrite);
    s->setInsertionPoint(AcGePoint3d(1, 0, 0));
    // This angle is lost in the transform: the rotation is taken anew from the placement, whose x
    // axis a translation does not turn.
    s->setRotation(0.5);
    ASSERT_EQ(s->transformBy(AcGeMatrix3d::translation(AcGeVector3d(3, 4, 0))), Acad::eOk);
  }
  {
    auto s = open<S>(id);
    EXPECT_EQ(s->getInsertionPoint(), AcGePoint3d(4, 4, 0));
    EXPECT_NEAR(s->getRotation(), 0.0, 1e-12) << "the angle of the placement's x axis";
    EXPECT_EQ(s->getSegmentAt(0)->startPoint(), AcGePoint3d(0, 0, 0)) << "the segments stay";
    AcDbExtents extents;
    ASSERT_EQ(s->getGeomExtents(extents), Acad::eOk);
    // The placement holds the translation (3, 4) alone, as setting the insertion point did not
    // move it, so the unit square spans (3, 4) to (4, 5).
    EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(3, 4, 0))) << "where the outline is drawn";
    EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(4, 5, 0)));
  }
  struct Case {
    AcGeMatrix3d xform;
    double rotation;
  };
  // The turns add up on the same section: pi / 2, then 3 pi / 2, then a full turn that comes out
  // as 0. The translation keeps 0, and the mirroring points the x axis to -x, an angle of pi.
  const Case turns[] = {
      {AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis), std::numbers::pi / 2},
      {AcGeMatrix3d::rotation(std::numbers::pi, AcGeVector3d::kZAxis), 3 * std::numbers::pi / 2},
      {AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis), 0.0},
      {AcGeMatrix3d::translation(AcGeVector3d(1, 1, 0)), 0.0},
      {AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)), std::numbers::pi},
  };
  for (const Case& c : turns) {
    ASSERT_EQ(open<S>(id, AcDb::kForWrite)->transformBy(c.xform), Acad::eOk);
    EXPECT_NEAR(open<S>(id)->getRotation(), c.rotation, 1e-9);
  }
  // The insertion point goes along: (4, 4) turns to (-4, 4), to (4, -4) and back to (4, 4), moves
  // to (5, 5) and is mirrored to (-5, 5).
  EXPECT_TRUE(open<S>(id)->getInsertionPoint().isEqualTo(AcGePoint3d(-5, 5, 0)));
}

// Without an editor both calls succeed and do nothing; with one, its status and the offset pass
// through unchanged.
TEST_F(InsertedSteelSectionTest, GripsAreTheEditorApplications) {
  const AcDbObjectId id = add(profile(kThick, unitSquare()));
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(open<S>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_EQ(grips.length(), 0);
  EXPECT_EQ(open<S>(id, AcDb::kForWrite)->moveGripPointsAt(AcDbVoidPtrArray(), AcGeVector3d(1, 0, 0), 0), Acad::eOk);
  S::setProtExt(&editor);
  EXPECT_EQ(open<S>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eInvalidInput);
  EXPECT_EQ(editor.gripQueries, 1);
  EXPECT_EQ(open<S>(id, AcDb::kForWrite)->moveGripPointsAt(AcDbVoidPtrArray(), AcGeVector3d(1, 2, 0), 0), Acad::eOk);
  EXPECT_EQ(editor.moved, AcGeVector3d(1, 2, 0));
}

// The rotation of 1.25 does not match the placement, a mere translation with the angle 0. A reader
// that worked it out from the matrix instead of taking the filed value would fail the comparison.
S* placed() {
  Records r = unitSquare();
  r.add(102, 0, {0.5f, 0.5f, 0.2f});
  S* s = profile(kThick, r);
  s->setTransformation(AcGeMatrix3d::translation(AcGeVector3d(2, 3, 0)));
  s->setRotation(1.25);
  s->setInsertionPoint(AcGePoint3d(2, 3, 0));
  return s;
}

void expectSame(const S& want, const S& got) {
  EXPECT_EQ(got.getBlob().size(), want.getBlob().size());
  EXPECT_TRUE(got.getTransformation().isEqualTo(want.getTransformation()));
  EXPECT_EQ(got.getSubElemIndex(), want.getSubElemIndex());
  EXPECT_EQ(got.getConstructionStageBirth(), want.getConstructionStageBirth());
  EXPECT_EQ(got.getConstructionStageDeath(), want.getConstructionStageDeath());
  EXPECT_EQ(got.getSteelSectionType(), want.getSteelSectionType());
  EXPECT_EQ(got.getSteelSectionTitle(), want.getSteelSectionTitle());
  EXPECT_EQ(got.getRotation(), want.getRotation());
  EXPECT_EQ(got.getInsertionPoint(), want.getInsertionPoint());
  EXPECT_EQ(got.getSegmentCount(), want.getSegmentCount());
}

TEST_F(InsertedSteelSectionTest, ItsRecordGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<S> c;
  c.make = placed;
  c.expectEqual = expectSame;
  c.change = [](S& s) { s.setSteelSectionTitle(L"IPE 300"); };
  vlt::kit::testing::expectRoundTrips(c);
}

// The record up to the title, then `tail`.
template <class Tail>
std::unique_ptr<BinaryDwgFiler> record(AcDbDatabase* db, Tail&& tail) {
  return recordOf(db, [&](BinaryDwgFiler& out) {
    std::unique_ptr<S> s(placed());
    // The outline and the record list come from placed(), while the placement and the type written
    // below differ from its own, so a reading test can tell that they came from this record.
    s->VLT_SegmentedCurve::dwgOutFields(&out);
    const vlt::Blob b = s->getBlob();
    out.writeUInt32(b.size());
    out.writeBytes(b.data(), b.size());
    AcGeDwgIO::outFields(&out, AcGeMatrix3d::translation(AcGeVector3d(5, 6, 0)));
    out.writeInt32(4);
    out.writeInt32(1);
    out.writeInt32(2);
    out.writeString(kThin);
    out.writeString(L"L 100");
    tail(out);
  });
}

TEST_F(InsertedSteelSectionTest, ARecordOfTheOlderLayoutReadsWithoutRotationAndInsertionPoint) {
  // 123456789 ends the older layout here; 123456788 in the same place announces a version, a
  // rotation and an insertion point.
  auto in = record(db, [](AcDbDwgFiler& out) { out.writeInt32(123456789); });
  S s;
  // Set beforehand, because the older record says nothing of them: 0.75 and (1, 1) must outlast
  // the reading.
  s.setRotation(0.75);
  s.setInsertionPoint(AcGePoint3d(1, 1, 0));
  ASSERT_EQ(s.dwgInFields(in.get()), Acad::eOk);
  EXPECT_EQ(s.getSteelSectionType(), CString(kThin));
  EXPECT_EQ(s.getSteelSectionTitle(), CString(L"L 100"));
  EXPECT_EQ(s.getSubElemIndex(), 4);
  EXPECT_EQ(s.getConstructionStageDeath(), 2);
  EXPECT_TRUE(s.getTransformation().isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(5, 6, 0))));
  EXPECT_EQ(s.getRotation(), 0.75);
  EXPECT_EQ(s.getInsertionPoint(), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(s.getSegmentCount(), 4u);

  auto newer = record(db, [](AcDbDwgFiler& out) {
    out.writeInt32(123456788);
    out.writeInt32(110);
    out.writeDouble(2.5);
    out.writePoint3d(AcGePoint3d(7, 8, 0));
  });
  ASSERT_EQ(s.dwgInFields(newer.get()), Acad::eOk);
  EXPECT_EQ(s.getRotation(), 2.5);
  EXPECT_EQ(s.getInsertionPoint(), AcGePoint3d(7, 8, 0));
}

TEST_F(InsertedSteelSectionTest, ANewerVersionAnotherMarkerOrAFailingTextIsRefused) {
  struct Case {
    Adesk::Int32 marker;
    Adesk::Int32 version;
    Acad::ErrorStatus status;
  };
  // One value in each case differs from the readable 123456788 and 110, so either check is tried
  // by itself.
  for (const Case& c : {Case{123456788, 111, Acad::eMakeMeProxy}, Case{5, 110, Acad::eMakeMeProxy}}) {
    auto in = record(db, [&](AcDbDwgFiler& out) {
      out.writeInt32(c.marker);
      out.writeInt32(c.version);
      out.writeDouble(2.5);
      out.writePoint3d(AcGePoint3d(7, 8, 0));
    });
    S s;
    EXPECT_EQ(s.dwgInFields(in.get()), c.status) << c.marker << " " << c.version;
  }
  // A record that ends inside the title: its read's status ends the record.
  auto cut = recordOf(db, [&](BinaryDwgFiler& out) {
    std::unique_ptr<S> s(placed());
    s->VLT_SegmentedCurve::dwgOutFields(&out);
    out.writeUInt32(0);
    AcGeDwgIO::outFields(&out, AcGeMatrix3d::kIdentity);
    out.writeInt32(4);
    out.writeInt32(1);
    out.writeInt32(2);
  });
  S s;
  s.setSteelSectionType(L"kept");
  EXPECT_NE(s.dwgInFields(cut.get()), Acad::eOk);
  // The record stops at the version 111, since nothing behind it is needed once the version is
  // refused.
  vlt::kit::testing::expectNewerRecordStaysAProxy(placed(), [](AcDbObject& o, AcDbDwgFiler& out) {
    S& s = static_cast<S&>(o);
    s.VLT_SegmentedCurve::dwgOutFields(&out);
    out.writeUInt32(0);
    AcGeDwgIO::outFields(&out, AcGeMatrix3d::kIdentity);
    out.writeInt32(4);
    out.writeInt32(1);
    out.writeInt32(2);
    out.writeString(kThick);
    out.writeString(L"");
    out.writeInt32(123456788);
    out.writeInt32(111);
  });
}

TEST_F(InsertedSteelSectionTest, ARecordCutShortAtAnyLengthFails) {
  // Not added to the drawing, so the pointer has to free it. Its record, ended early, must give an
  // error and not pass as a half-filled section.
  const std::unique_ptr<S> s(placed());
  vlt::kit::testing::expectEveryCutFails(db, *s);
}

}  // namespace
}  // namespace vlt::ck::test
