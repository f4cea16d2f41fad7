// Recording draws: traits, context, viewport, and what the collector keeps.
#include "db/dbhatch.h"
#include "db/dbpl.h"
#include "db/dbtext.h"
#include "db/dbunits.h"
#include "draw_fixture.h"
#include "gi/gitextstyle.h"
#include "vltbase/gidraw.h"

#include <cmath>

namespace vlt::base::test::gidraw_test {
namespace {

constexpr double kPi = 3.141592653589793;

TEST(RecordingTraits, StartValuesAndColourSwitch) {
  VLT_CGiSubEntityTraits traits;
  EXPECT_EQ(traits.thickness(), 1.0);
  EXPECT_EQ(traits.fillType(), kAcGiFillNever);
  EXPECT_EQ(traits.color(), 0);
  EXPECT_EQ(traits.lineWeight(), AcDb::kLnWtByLwDefault);
  EXPECT_EQ(traits.lineTypeScale(), 1.0);
  EXPECT_EQ(traits.selectionMarker(), 0);
  EXPECT_EQ(traits.trueColor().colorMethod(), AcCmEntityColor::kByColor);
  EXPECT_EQ(traits.useTrueColor(), 0);
  traits.setTrueColor(AcCmEntityColor(10, 20, 30));
  EXPECT_EQ(traits.useTrueColor(), 1);
  // An index colour switches the true colour off but does not erase it: the copy made below still
  // has red 10 next to colour 3.
  traits.setColor(3);
  EXPECT_EQ(traits.useTrueColor(), 0);
  EXPECT_EQ(traits.color(), 3);
  VLT_CGiSubEntityTraits copy(traits);
  EXPECT_EQ(copy.color(), 3);
  EXPECT_EQ(copy.trueColor().red(), 10);
}

TEST_F(DrawTest, WrappersAnswerFixedValues) {
  // The arguments are the regen type, the switch for recording (0 turns it off, see
  // OnlyTheAskedMarkerIsRecorded) and the marker to draw. 13 and 7 are chosen to be recognisable
  // when they are read back.
  VLT_CGiWorldDraw wd(13, 1, 7);
  EXPECT_EQ(static_cast<int>(wd.regenType()), 13);
  EXPECT_EQ(wd.markerToDraw(), 7);
  EXPECT_FALSE(wd.regenAbort());
  EXPECT_FALSE(wd.isDragging());
  // The answer depends on the kind of deviation asked for, not on the point: 1.0 for curves, 0.0
  // for circles.
  EXPECT_EQ(wd.deviation(kAcGiMaxDevForCurve, AcGePoint3d()), 1.0);
  EXPECT_EQ(wd.deviation(kAcGiMaxDevForCircle, AcGePoint3d()), 0.0);
  EXPECT_EQ(wd.numberOfIsolines(), 1u);
  EXPECT_EQ(wd.rawGeometry(), &wd.myGeometry());
  ASSERT_NE(wd.context(), nullptr);
  EXPECT_FALSE(wd.context()->isPlotGeneration());
  EXPECT_EQ(wd.context()->database(), db.get());
  // The context's class is not registered.
  EXPECT_EQ(wd.context()->isA(), nullptr);

  // The matrix starts as a translation rather than the identity, so the check below can tell "left
  // untouched" from "set to identity". getModelToWorldTransform does not write to its argument,
  // even after a transform was pushed.
  AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
  const AcGeMatrix3d before = m;
  wd.myGeometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
  wd.myGeometry().getModelToWorldTransform(m);
  EXPECT_TRUE(m.isEqualTo(before));
  // The position transform answers the identity although the point is (5, 5, 5).
  EXPECT_TRUE(wd.myGeometry().pushPositionTransform(kAcGiWorldPosition, AcGePoint3d(5, 5, 5))
                  .isEqualTo(AcGeMatrix3d::kIdentity));

  VLT_CGiViewportDraw vd(AcDbObjectId::kNull, kAcGiStandardDisplay, 1, kVltAllMarkers);
  EXPECT_TRUE(vd.isValidId(12345));
  EXPECT_EQ(vd.sequenceNumber(), 0u);
  EXPECT_TRUE(vd.viewportObjectId().isNull());
  EXPECT_EQ(vd.viewport().viewportId(), 0u);
  EXPECT_FALSE(vd.viewport().isPerspective());
  EXPECT_TRUE(vd.viewport().viewDir().isEqualTo(AcGeVector3d::kZAxis));
  AcGePoint2d pixels;
  vd.viewport().getNumPixelsInUnitSquare(AcGePoint3d(), pixels);
  EXPECT_GT(pixels.x, 0.0);
  // Only the sign and the equality of both directions are checked, not a particular resolution.
  EXPECT_EQ(pixels.x, pixels.y);
}

TEST_F(DrawTest, ViewportIdIsDroppedInModelSpace) {
  // A plain line is enough here: the id only has to exist in paper space and need not belong to a
  // viewport entity.
  auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  const AcDbObjectId id = appendEntity(*db, db->paperSpaceId(), line);
  ASSERT_TRUE(db->tilemode());
  {
    VLT_CGiViewportDraw vd(id);
    EXPECT_TRUE(vd.viewportObjectId().isNull());
    EXPECT_EQ(vd.viewport().viewportId(), 0u);
  }
  // With tilemode on, the same id was replaced by null and the viewport number was 0. Off, the id
  // is kept and the number is no longer 0.
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  VLT_CGiViewportDraw vd(id);
  EXPECT_EQ(vd.viewportObjectId(), id);
  EXPECT_NE(vd.viewport().viewportId(), 0u);
}

TEST_F(DrawTest, CurrentViewportComesFromTheEditorExtension) {
  // Answers a fixed id. Model space's id is used for it, so the reply can be recognised as coming
  // from the extension.
  struct Ext : VLT_CGiViewportDraw2ARX {
    AcDbObjectId id;
    AcDbObjectId getCurrentViewportId() override { return id; }
  } ext;
  ext.id = db->modelSpaceId();
  EXPECT_EQ(VLT_CGiViewportDraw::getProtExt(), nullptr);
  // The extension is shared by the whole class and points to a local object. It has to be taken
  // out again before ext goes out of scope, or later tests would reach a dead object.
  VLT_CGiViewportDraw::setProtExt(&ext);
  EXPECT_EQ(VLT_CGiViewportDraw::getCurrentViewportId(db.get()), ext.id);
  VLT_CGiViewportDraw::setProtExt(nullptr);
  // Without an extension the question goes to the host's own acdbGetCurVportId.
  EXPECT_EQ(VLT_CGiViewportDraw::getCurrentViewportId(db.get()), acdbGetCurVportId(db.get()));
}

TEST_F(DrawTest, RegistrationGivesTheHostParents) {
  VLT_CGiWorldDraw::rxInit();
  VLT_CGiViewportDraw::rxInit();
  VLT_CGiWorldDraw::rxInit();  // the same class again changes nothing
  ASSERT_NE(VLT_CGiWorldDraw::desc(), nullptr);
  ASSERT_NE(VLT_CGiViewportDraw::desc(), nullptr);
  EXPECT_EQ(VLT_CGiWorldDraw::desc()->myParent(), AcGiWorldDraw::desc());
  EXPECT_EQ(VLT_CGiViewportDraw::desc()->myParent(), AcGiViewportDraw::desc());
  // cast() follows the registered parents: a world draw is found as itself and as AcGiWorldDraw,
  // but not as AcGiViewportDraw, which is on another branch.
  VLT_CGiWorldDraw wd;
  EXPECT_EQ(VLT_CGiWorldDraw::cast(&wd), &wd);
  EXPECT_NE(AcGiWorldDraw::cast(&wd), nullptr);
  EXPECT_EQ(AcGiViewportDraw::cast(&wd), nullptr);
}

// ---------------------------------------------------------------------------
// Lines, polygons, shells, points

TEST_F(DrawTest, LinesAndPolygonsAreRecordedSegmentBySegment) {
  const AcGePoint3d pts[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // A polyline of n points gives n - 1 segments, so a single point gives none. A polygon gives n,
  // because it is closed.
  struct Case {
    const char* what;
    int n;
    bool polygon;
    std::size_t segments;
  } cases[] = {{"polyline of four", 4, false, 3}, {"polyline of one", 1, false, 0},
               {"polygon of three", 3, true, 3}, {"polygon of four", 4, true, 4}};
  for (const Case& c : cases) {
    VLT_CGiWorldDraw wd;
    if (c.polygon) {
      wd.geometry().polygon(c.n, pts);
    } else {
      wd.geometry().polyline(c.n, pts);
    }
    auto& segs = wd.myGeometry().getLineSegs();
    ASSERT_EQ(segs.size(), c.segments) << c.what;
    if (c.polygon) {
      // The closing segment is recorded last and runs from the last point back to the first.
      EXPECT_TRUE(segs.back().startPoint().isEqualTo(pts[c.n - 1])) << c.what;
      EXPECT_TRUE(segs.back().endPoint().isEqualTo(pts[0])) << c.what;
    }
  }
}

TEST_F(DrawTest, PointsRecordZeroLengthSegments) {
  VLT_CGiWorldDraw wd;
  const AcGePoint3d pts[3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // A point has no list of its own: it is kept as a segment whose two ends coincide, so it counts
  // among the line segments.
  wd.geometry().polypoint(3, pts);
  auto& segs = wd.myGeometry().getLineSegs();
  ASSERT_EQ(segs.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(segs[i].startPoint().isEqualTo(pts[i]));
    EXPECT_TRUE(segs[i].endPoint().isEqualTo(pts[i]));
  }
}

TEST_F(DrawTest, ShellFacesAreOpenChainsAndBadFaceListsStop) {
  const AcGePoint3d v[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  {
    VLT_CGiWorldDraw wd;
    // Each face is a count followed by that many vertex indices. "3, 0, 1, 2" gives 0-1 and 1-2,
    // "3, 0, 2, 3" gives 0-2 and 2-3, without closing segments. The trailing 0 and 9 add nothing.
    const Adesk::Int32 faces[] = {3, 0, 1, 2, 3, 0, 2, 3, 0, 9};
    wd.geometry().shell(4, v, 10, faces);
    EXPECT_EQ(wd.myGeometry().getLineSegs().size(), 4u);  // two open chains of three points
  }
  {
    // A count running past the list and an index past the vertices end it.
    VLT_CGiWorldDraw wd;
    // The first face gives segment 0-1. The second names vertex 7 of only four and ends the list,
    // so the valid third face is not drawn either; with it there would be three segments.
    const Adesk::Int32 faces[] = {2, 0, 1, 2, 0, 7, 3, 0, 1, 2};
    wd.geometry().shell(4, v, 10, faces);
    EXPECT_EQ(wd.myGeometry().getLineSegs().size(), 1u);
    VLT_CGiWorldDraw wd2;
    // The count asks for 50 indices where two follow, so not even segment 0-1 is recorded.
    const Adesk::Int32 longFace[] = {50, 0, 1};
    wd2.geometry().shell(4, v, 3, longFace);
    EXPECT_TRUE(wd2.myGeometry().getLineSegs().empty());
  }
}

TEST_F(DrawTest, OnlyTheAskedMarkerIsRecorded) {
  const AcGePoint3d pts[2] = {{0, 0, 0}, {1, 0, 0}};
  VLT_CGiWorldDraw five(kAcGiStandardDisplay, 1, 5);
  VLT_CGiWorldDraw all;
  // Both draws receive the same calls through the host's interface. Marker 4 covers a line and a
  // circle, marker 5 one line. The draw that asks for 5 keeps just the last line, the other keeps
  // all three primitives.
  for (AcGiWorldDraw* wd : {static_cast<AcGiWorldDraw*>(&five), static_cast<AcGiWorldDraw*>(&all)}) {
    wd->subEntityTraits().setSelectionMarker(4);
    wd->geometry().polyline(2, pts);
    wd->geometry().circle(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis);
    wd->subEntityTraits().setSelectionMarker(5);
    wd->geometry().polyline(2, pts);
  }
  EXPECT_EQ(five.myGeometry().getLineSegs().size(), 1u);
  EXPECT_TRUE(five.myGeometry().getCircArcs().empty());
  EXPECT_EQ(all.myGeometry().getLineSegs().size(), 2u);
  EXPECT_EQ(all.myGeometry().getCircArcs().size(), 1u);

  // The second argument 0 turns recording off for primitives. Nested drawables are treated
  // differently, see NestedDrawableLeavesItsExtentsEvenWithoutRecording.
  VLT_CGiWorldDraw off(kAcGiStandardDisplay, 0);
  off.geometry().polyline(2, pts);
  EXPECT_FALSE(off.myGeometry().collect());
  EXPECT_TRUE(off.myGeometry().getLineSegs().empty());
}

// ---------------------------------------------------------------------------
// Arcs and circles

TEST_F(DrawTest, ArcsAndCircles) {
  VLT_CGiWorldDraw wd;
  auto& g = wd.geometry();
  // These references stay live: later calls append to the same lists, so the sizes below are
  // running totals.
  auto& arcs = wd.myGeometry().getCircArcs();
  auto& segs = wd.myGeometry().getLineSegs();

  // A sweep of zero or less records nothing; a zero sweep is not taken for a full circle.
  g.circularArc(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 0.0);
  g.circularArc(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, -1.0);
  EXPECT_TRUE(arcs.empty());

  // The start direction is Y and the sweep a quarter turn, so with radius 2 the arc runs from (0,
  // 2, 0) to (-2, 0, 0). The sector type adds two segments, one from the centre to the start and
  // one reaching the end of the arc.
  g.circularArc(AcGePoint3d(), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, kPi / 2, kAcGiArcSector);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_TRUE(arcs[0].startPoint().isEqualTo(AcGePoint3d(0, 2, 0)));
  EXPECT_TRUE(arcs[0].endPoint().isEqualTo(AcGePoint3d(-2, 0, 0)));
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_TRUE(segs[0].startPoint().isEqualTo(AcGePoint3d()));
  EXPECT_TRUE(segs[0].endPoint().isEqualTo(AcGePoint3d(0, 2, 0)));
  EXPECT_TRUE(segs[1].endPoint().isEqualTo(AcGePoint3d(-2, 0, 0)));

  // The chord type adds one segment between the ends of the arc, which brings the segments from
  // two to three.
  g.circularArc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0), kAcGiArcChord);
  ASSERT_EQ(arcs.size(), 2u);
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_TRUE(segs[2].startPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(segs[2].endPoint().isEqualTo(AcGePoint3d(-1, 0, 0)));

  // A circle through three points goes into the same list as the arcs and is recognised by its
  // full range of 2 pi.
  g.circle(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
  ASSERT_EQ(arcs.size(), 3u);
  EXPECT_TRUE(arcs[2].center().isEqualTo(AcGePoint3d()));
  EXPECT_NEAR(arcs[2].radius(), 1.0, 1e-12);
  EXPECT_NEAR(arcs[2].endAng() - arcs[2].startAng(), 2 * kPi, 1e-12);
}

TEST_F(DrawTest, PolylineSegmentsAreExactLinesAndArcs) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  // A bulge is the tangent of a quarter of the included angle, so 1.0 means 180 degrees. The chord
  // from (10, 0) to (20, 0) is then the diameter: centre (15, 0), radius 5.
  pl.addVertexAt(1, AcGePoint2d(10, 0), 1.0);  // half circle to (20, 0)
  pl.addVertexAt(2, AcGePoint2d(20, 0));
  VLT_CGiWorldDraw wd;
  wd.geometry().pline(pl);
  ASSERT_EQ(wd.myGeometry().getLineSegs().size(), 1u);
  ASSERT_EQ(wd.myGeometry().getCircArcs().size(), 1u);
  const AcGeCircArc3d& arc = wd.myGeometry().getCircArcs()[0];
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(15, 0, 0)));
  EXPECT_NEAR(arc.radius(), 5.0, 1e-9);
  VLT_CGiWorldDraw part;
  // Starts at segment 1 and takes one segment, so the straight segment 0 is left out and only the
  // arc is recorded.
  part.geometry().pline(pl, 1, 1);
  EXPECT_TRUE(part.myGeometry().getLineSegs().empty());
  EXPECT_EQ(part.myGeometry().getCircArcs().size(), 1u);
}

TEST_F(DrawTest, ModelTransformsApplyUntilPopped) {
  VLT_CGiWorldDraw wd;
  auto& g = wd.geometry();
  const AcGePoint3d pts[2] = {{0, 0, 0}, {1, 0, 0}};
  g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
  g.polyline(2, pts);
  // Transforms add up while they are on the stack: the circle at the origin is moved by 10 in X
  // and 5 in Y and ends at (10, 5, 0).
  g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0)));
  g.circle(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis);
  g.popModelTransform();
  g.popModelTransform();
  g.popModelTransform();  // nothing left to pop
  g.polyline(2, pts);
  auto& segs = wd.myGeometry().getLineSegs();
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_TRUE(segs[0].startPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(segs[0].endPoint().isEqualTo(AcGePoint3d(11, 0, 0)));
  EXPECT_TRUE(segs[1].startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(wd.myGeometry().getCircArcs()[0].center().isEqualTo(AcGePoint3d(10, 5, 0)));

  // A normal gives the arbitrary-axis plane of that normal.
  VLT_CGiWorldDraw tilted;
  // For the normal (0, 0, -1) the arbitrary-axis rule takes world Y cross normal as the X axis,
  // which is (-1, 0, 0). The end point (1, 0, 0) therefore lands at (-1, 0, 0).
  tilted.geometry().pushModelTransform(AcGeVector3d(0, 0, -1));
  tilted.geometry().polyline(2, pts);
  EXPECT_TRUE(tilted.myGeometry().getLineSegs()[0].endPoint().isEqualTo(AcGePoint3d(-1, 0, 0)));
}

// ---------------------------------------------------------------------------
// Texts and nested drawables

TEST_F(DrawTest, TextLeavesTheCornersOfItsBox) {
  AcGiTextStyle style;
  style.setTextSize(1.0);
  // The expected box is measured with the same style instead of being written as numbers, so the
  // test does not depend on the font's widths. A width of zero would let the corners coincide and
  // prove little.
  const AcGePoint2d size = style.extents(L"AB", true, -1, false);
  ASSERT_GT(size.x, 0.0);
  VLT_CGiWorldDraw wd;
  wd.geometry().text(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"AB", -1, false, style);
  auto& pts = wd.myGeometry().getPoints3d();
  ASSERT_EQ(pts.size(), 4u);
  // The corners go round the box, starting at the text position: along the width, up by the
  // height, and back.
  EXPECT_TRUE(pts[0].isEqualTo(AcGePoint3d()));
  EXPECT_TRUE(pts[1].isEqualTo(AcGePoint3d(size.x, 0, 0)));
  EXPECT_TRUE(pts[2].isEqualTo(AcGePoint3d(size.x, size.y, 0)));
  EXPECT_TRUE(pts[3].isEqualTo(AcGePoint3d(0, size.y, 0)));

  // An empty text, a null text and the overload that takes numbers instead of a style leave no
  // corners, so the total stays at four.
  wd.geometry().text(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"", -1, false, style);
  wd.geometry().text(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, nullptr, -1, false, style);
  wd.geometry().text(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, 0.0, L"AB");
  EXPECT_EQ(pts.size(), 4u);
}

TEST_F(DrawTest, NestedDrawableLeavesItsExtentsEvenWithoutRecording) {
  AcDbLine line(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0));
  // Recording is off, yet draw() still leaves two points: the minimum and maximum of the
  // drawable's extents, moved by the current transform. That is why both have z = 1.
  VLT_CGiWorldDraw wd(kAcGiStandardDisplay, 0);
  wd.geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(wd.geometry().draw(&line));
  auto& pts = wd.myGeometry().getPoints3d();
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_TRUE(pts[0].isEqualTo(AcGePoint3d(1, 2, 1)));
  EXPECT_TRUE(pts[1].isEqualTo(AcGePoint3d(4, 6, 1)));
}

TEST_F(DrawTest, ViewportCollectorUsesTheViewportDrawsMarker) {
  // The traits start with marker 0, so the first polyline does not match the marker 2 asked for
  // and is dropped. The second is drawn after the marker was set and is kept.
  VLT_CGiViewportDraw vd(AcDbObjectId::kNull, kAcGiStandardDisplay, 1, 2);
  const AcGePoint3d pts[2] = {{0, 0, 0}, {1, 0, 0}};
  vd.geometry().polyline(2, pts);
  vd.subEntityTraits().setSelectionMarker(2);
  vd.geometry().polyline(2, pts);
  EXPECT_EQ(vd.myGeometry().getLineSegs().size(), 1u);
}

// ---------------------------------------------------------------------------
// Create-and-draw mode

class CreateAndDrawTest : public DrawTest {
 protected:
  // Mode, owner block and layer name are global and outlive a test. They are reset before the base
  // class tears down, so that no later test creates entities by accident or uses the id of a block
  // from this database.
  void TearDown() override {
    vltSetCreateAndDrawEntites(0);
    vltSetBTRObjIdOrigin(AcDbObjectId::kNull);
    vltSetScaleDependentLayerName(CString());
    DrawTest::TearDown();
  }
  // The entities of model space, as their classes' names.
  std::vector<std::wstring> modelSpaceClasses() {
    std::vector<std::wstring> names;
    AcDbBlockTableRecord* block = nullptr;
    // EXPECT is used because ASSERT returns without a value and so works only in functions
    // returning void.
    EXPECT_EQ(acdbOpenObject(block, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* e = nullptr;
      if (it->getEntity(e, AcDb::kForRead) == Acad::eOk) {
        // The name is copied into the vector while the entity is still open.
        names.emplace_back(e->isA()->name());
        e->close();
      }
    }
    // newIterator hands the iterator to the caller, who must delete it; here that happens before
    // the block is closed.
    delete it;
    block->close();
    return names;
  }
};

TEST_F(CreateAndDrawTest, ModeOnlyForStandardDisplay) {
  EXPECT_EQ(vltGetCreateAndDrawEntites(kAcGiStandardDisplay), 0);
  vltSetCreateAndDrawEntites(1);
  EXPECT_EQ(vltGetCreateAndDrawEntites(kAcGiStandardDisplay), 1);
  EXPECT_EQ(vltGetCreateAndDrawEntites(kAcGiForExplode), 0);
  // The mode is not a plain "non-zero" switch: 2 reads back as 0 even for standard display.
  vltSetCreateAndDrawEntites(2);
  EXPECT_EQ(vltGetCreateAndDrawEntites(kAcGiStandardDisplay), 0);

  vltSetCreateAndDrawEntites(1);
  vltSetBTRObjIdOrigin(db->modelSpaceId());
  // Mode and owner are both set, but the regen type is for exploding, so the line is recorded as
  // usual and no entity appears in model space.
  VLT_CGiWorldDraw wd(kAcGiForExplode);
  const AcGePoint3d pts[2] = {{0, 0, 0}, {1, 0, 0}};
  wd.geometry().polyline(2, pts);
  EXPECT_EQ(wd.myGeometry().getLineSegs().size(), 1u);
  EXPECT_TRUE(modelSpaceClasses().empty());
}

TEST_F(CreateAndDrawTest, PrimitivesBecomeEntitiesOfTheOwnerBlock) {
  vltSetCreateAndDrawEntites(1);
  vltSetBTRObjIdOrigin(db->modelSpaceId());
  VLT_CGiWorldDraw wd;
  auto& g = wd.geometry();
  wd.subEntityTraits().setColor(3);
  const AcGePoint3d pts[2] = {{0, 0, 0}, {1, 0, 0}};
  g.polyline(2, pts);
  g.circularArc(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, kPi / 2);
  // The fill is switched on only after the line and the arc, so these two come without a hatch.
  wd.subEntityTraits().setFillType(kAcGiFillAlways);
  g.circle(AcGePoint3d(5, 5, 0), 2.0, AcGeVector3d::kZAxis);
  const AcGePoint3d square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  g.polygon(4, square);
  AcGiTextStyle style;
  g.text(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"T", -1, false, style);

  EXPECT_TRUE(wd.myGeometry().getLineSegs().empty());
  EXPECT_TRUE(wd.myGeometry().getCircArcs().empty());
  // Creation order: the line, the arc, the circle followed by its hatch, the polygon as four lines
  // followed by its hatch, and the text. A filled primitive thus creates its outline before the
  // hatch.
  const std::vector<std::wstring> expected = {L"AcDbLine",  L"AcDbArc",  L"AcDbCircle", L"AcDbHatch",
                                              L"AcDbLine",  L"AcDbLine", L"AcDbLine",   L"AcDbLine",
                                              L"AcDbHatch", L"AcDbText"};
  EXPECT_EQ(modelSpaceClasses(), expected);
  // With a valid owner no message is shown. The tests without an owner count these same records.
  EXPECT_TRUE(vlt::host::dialogRecords().empty());

  // The quarter arc from Y keeps its place as an arc of the XY plane.
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  block->newIterator(it);
  // The iterator starts on the line, so one step leads to the arc.
  it->step();
  AcDbEntity* e = nullptr;
  ASSERT_EQ(it->getEntity(e, AcDb::kForRead), Acad::eOk);
  auto* arc = AcDbArc::cast(e);
  ASSERT_NE(arc, nullptr);
  // A quarter turn starting at Y runs from pi / 2 to pi when measured from the X axis.
  EXPECT_NEAR(arc->startAngle(), kPi / 2, 1e-9);
  EXPECT_NEAR(arc->endAngle(), kPi, 1e-9);
  EXPECT_EQ(arc->colorIndex(), 3);
  e->close();
  // Two steps from the arc, past the circle to the circle's hatch.
  it->step();
  it->step();
  ASSERT_EQ(it->getEntity(e, AcDb::kForRead), Acad::eOk);
  auto* hatch = AcDbHatch::cast(e);
  ASSERT_NE(hatch, nullptr);
  EXPECT_TRUE(hatch->associative());
  EXPECT_TRUE(hatch->isSolidFill());
  e->close();
  delete it;
  block->close();
}

TEST_F(CreateAndDrawTest, MissingOwnerIsReportedOnceAndNothingIsLeft) {
  vltSetCreateAndDrawEntites(1);
  VLT_CGiWorldDraw wd;
  const AcGePoint3d pts[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // No owner block has been named. Three segments, a circle and a nested line all fail, but
  // together they cause a single message.
  wd.geometry().polyline(4, pts);
  wd.geometry().circle(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis);
  AcDbLine nested(AcGePoint3d(), AcGePoint3d(1, 1, 0));
  wd.geometry().draw(&nested);
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u);
  // Primitives that could not become entities are not recorded as a fallback either.
  EXPECT_TRUE(wd.myGeometry().getLineSegs().empty());
  EXPECT_TRUE(modelSpaceClasses().empty());

  // A block that is no block table record counts as missing too; a new
  // owner is checked (and reported) afresh.
  auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  // The id is valid but belongs to a line, not to a block. Naming it as owner makes the next
  // failure report again, so the total rises from one to two.
  vltSetBTRObjIdOrigin(appendEntity(*db, db->modelSpaceId(), line));
  wd.geometry().polyline(4, pts);
  EXPECT_EQ(vlt::host::dialogRecords().size(), 2u);
  // The single entity is the line appended by the test itself; the polyline added nothing.
  EXPECT_EQ(modelSpaceClasses().size(), 1u);
}

// Every kind of primitive, the filled ones included, meets the missing
// owner once: one message for the whole drawing and no entity left over.
TEST_F(CreateAndDrawTest, FilledPrimitivesWithoutOwnerAreReportedOnce) {
  vltSetCreateAndDrawEntites(1);
  VLT_CGiWorldDraw wd;
  auto& g = wd.geometry();
  wd.subEntityTraits().setFillType(kAcGiFillAlways);
  const AcGePoint3d square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // A filled primitive involves an outline and a hatch, so one call could fail more than once. The
  // second polygon further down checks that the message does not return after other kinds were
  // drawn.
  g.polygon(4, square);
  g.circle(AcGePoint3d(5, 5, 0), 2.0, AcGeVector3d::kZAxis);
  g.circularArc(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi / 2, kAcGiArcSector);
  AcGiTextStyle style;
  g.text(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"T", -1, false, style);
  g.polygon(4, square);
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u);
  EXPECT_TRUE(wd.myGeometry().getLineSegs().empty());
  EXPECT_TRUE(wd.myGeometry().getCircArcs().empty());
  // No outline without its hatch may remain in model space.
  EXPECT_TRUE(modelSpaceClasses().empty());

  // Once an owner is named the same drawing creates its entities silently.
  vltSetBTRObjIdOrigin(db->modelSpaceId());
  // The same draw object is used again, so the earlier failure does not block it. The message
  // count stays at one, and the square becomes four lines and a hatch.
  g.polygon(4, square);
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u);
  const std::vector<std::wstring> expected = {L"AcDbLine", L"AcDbLine", L"AcDbLine", L"AcDbLine", L"AcDbHatch"};
  EXPECT_EQ(modelSpaceClasses(), expected);
}

TEST_F(CreateAndDrawTest, NestedDrawableIsCopiedOntoTheScaleDependentLayer) {
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(L"SCALED");
  AcDbObjectId layerId;
  ASSERT_EQ(table->add(layerId, layer), Acad::eOk);
  // The layer and its table were opened for writing and are closed here, so that drawing can reach
  // the layer afterwards by its name.
  layer->close();
  table->close();

  vltSetCreateAndDrawEntites(1);
  vltSetBTRObjIdOrigin(db->modelSpaceId());
  vltSetScaleDependentLayerName(L"SCALED");
  // The nested line lives on the stack and a block owns the entities appended to it, so the line
  // itself must not go in; a copy does.
  AcDbLine nested(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  VLT_CGiWorldDraw wd;
  wd.geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 3, 0)));
  wd.geometry().draw(&nested);
  // In this mode the copy takes the place of the two extents points that a nested drawable leaves
  // otherwise.
  EXPECT_TRUE(wd.myGeometry().getPoints3d().empty());
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  block->newIterator(it);
  AcDbEntity* e = nullptr;
  ASSERT_EQ(it->getEntity(e, AcDb::kForRead), Acad::eOk);
  auto* copy = AcDbLine::cast(e);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->layerId(), layerId);
  // The pushed transform is applied to the copy: the start at the origin moves to (0, 3, 0).
  EXPECT_TRUE(copy->startPoint().isEqualTo(AcGePoint3d(0, 3, 0)));
  e->close();
  delete it;
  block->close();
}

}  // namespace
}  // namespace vlt::base::test::gidraw_test
