// How a reinforcement area object shows itself: arrows, texts and hatch on
// the recording display, the plans it is drawn in, explode, the
// display-point grips and the transformation.
#include "fixture.h"

#include "db/dbents.h"
#include "db/dbmtext.h"
#include "display/display.h"
#include "ge/compositecurve2d.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "vltbase/setupaccess.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/reinfareaobject.h"

#include <cmath>
#include <memory>

namespace vlt::carpet::test::reinfareaobject_display_test {
namespace {

using Object = VLT_CReinfAreaObject;
using vlt::display::Kind;
using vlt::display::Primitive;

class ReinfAreaDisplay : public CarpetTest {
 protected:
  // The value tests multiply by 0.15 to get the hatch spacing: the setup's scale factor times the
  // square root of 2.
  double scale() { return vlt_getScaleFacFromSetup(&db()) * std::sqrt(2.0); }
};

// The points are the corners only. The closed flag supplies the last edge, so the first point must
// not be repeated at the end.
std::unique_ptr<AcDbPolyline> outline(std::initializer_list<AcGePoint2d> points) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : points) pl->addVertexAt(pl->numVerts(), p);
  pl->setClosed(true);
  return pl;
}

std::unique_ptr<AcDbPolyline> square() { return outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }

// Rebuilds the object's outline as a composite curve of straight segments, which is the form
// calculateArrow takes, and returns the polylines it yields for a line through `point` along `v`
// at scale `s`.
std::vector<std::vector<AcGePoint3d>> arrowOf(const Object& o, const AcGePoint3d& point, const AcGeVector3d& v,
                                              double s) {
  AcGeCompositeCurve2d outline2d;
  AcGeVoidPointerArray pieces;
  const AcDbPolyline& pl = o.getAreaPoly();
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d a, b;
    pl.getPointAt(i, a);
    // The modulo closes the ring: with four vertices, i = 3 pairs vertex 3 with vertex 0.
    pl.getPointAt((i + 1) % pl.numVerts(), b);
    pieces.append(new AcGeLineSeg2d(a, b));
  }
  AcGeIntArray owned;
  // A 1 for each segment hands it to the composite curve, which deletes it. That is why the `new`
  // above has no matching delete here.
  for (int i = 0; i < pieces.length(); ++i) owned.append(1);
  outline2d.setCurveList(pieces, owned);
  std::vector<std::vector<AcGePoint3d>> polylines;
  o.calculateArrow(point, v, AcGePlane(), AcGeMatrix3d::kIdentity, outline2d, s, polylines);
  return polylines;
}

TEST_F(ReinfAreaDisplay, ArrowsSpanTheOutlineThroughTheDisplayPoint) {
  const Object o(*square());
  const double s = 2.0;
  // Each side of an arrow head is 0.3 * s = 0.6 long and stands 30 degrees off the shaft, so its
  // end lies about 0.52 along the shaft from the tip (c) and 0.3 beside it (d).
  const double c = 0.3 * s * std::cos(M_PI / 6);
  const double d = 0.3 * s * std::sin(M_PI / 6);
  // The second point lies outside the square but on the same line y = 5. The point only fixes the
  // line, so both must give the same arrow from edge to edge.
  for (const AcGePoint3d& point : {AcGePoint3d(5, 5, 0), AcGePoint3d(15, 5, 0)}) {
    const auto polylines = arrowOf(o, point, AcGeVector3d::kXAxis, s);
    // The shaft comes first, then the head at its start, then the head at its end. The middle
    // point of a head is its tip.
    ASSERT_EQ(polylines.size(), 3u);
    EXPECT_TRUE(polylines[0][0].isEqualTo(AcGePoint3d(0, 5, 0)));
    EXPECT_TRUE(polylines[0][1].isEqualTo(AcGePoint3d(10, 5, 0)));
    EXPECT_TRUE(polylines[1][0].isEqualTo(AcGePoint3d(c, 5 + d, 0)));
    EXPECT_TRUE(polylines[1][2].isEqualTo(AcGePoint3d(c, 5 - d, 0)));
    EXPECT_TRUE(polylines[2][0].isEqualTo(AcGePoint3d(10 - c, 5 - d, 0)));
    EXPECT_TRUE(polylines[2][1].isEqualTo(AcGePoint3d(10, 5, 0)));
  }
  // A line that misses the outline or touches it once gives no arrows.
  EXPECT_TRUE(arrowOf(o, AcGePoint3d(5, 20, 0), AcGeVector3d::kXAxis, s).empty());
  // The line y = 5 meets this triangle only at its apex (5, 5), where two edges end, so there is
  // no length for a shaft.
  const Object triangle(*outline({{0, 0}, {10, 0}, {5, 5}}));
  EXPECT_TRUE(arrowOf(triangle, AcGePoint3d(0, 5, 0), AcGeVector3d::kXAxis, s).empty());
}

// The pointers refer into the scene, so the display that holds it must outlive them.
std::vector<const Primitive*> ofKind(const vlt::display::Scene& scene, Kind kind) {
  std::vector<const Primitive*> out;
  for (const Primitive& p : scene.primitives())
    if (p.kind == kind) out.push_back(&p);
  return out;
}

TEST_F(ReinfAreaDisplay, ActiveDirectionsDrawArrowsAndTexts) {
  settings();
  Object o(*square());
  o.setReqAs(false, 5.24, 0);
  // setReqAs turned both directions on. With eta off again, only xsi's arrow and text are left to
  // count.
  o.setActive(false, false);
  vlt::display::Display display(&db());
  display.draw(&o);
  const auto& scene = display.scene();
  // The outline, the arrow line, two heads; the box and the text.
  const auto texts = ofKind(scene, Kind::kText);
  ASSERT_FALSE(texts.empty());
  // Only the start is compared, because the unit with its formatting codes follows the number.
  EXPECT_EQ(texts[0]->text().find(L"5.24"), 0u);
  EXPECT_NEAR(texts[0]->height(), settings().boundaryTextHeight() / 20.0, 1e-9);
  const auto boxes = ofKind(scene, Kind::kPolygon);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->traits.fillType, kAcGiFillAlways);
  int arrowLines = 0;
  for (const Primitive* p : ofKind(scene, Kind::kPolyline)) {
    // Outline edges and heads are polylines too, so the shaft is picked out by its ends: through
    // the display point (5, 5) along X it runs from (0, 5) to (10, 5).
    if (p->points.size() == 2 && p->points[0].isEqualTo(AcGePoint3d(0, 5, 0)) &&
        p->points[1].isEqualTo(AcGePoint3d(10, 5, 0)))
      ++arrowLines;
  }
  EXPECT_EQ(arrowLines, 1);

  // A zero display vector shows neither arrows nor text.
  o.m_dirXsi.setParameterDisplay(AcGePoint3d(5, 5, 0), AcGeVector3d());
  // A second display, so that nothing recorded by the first draw can be counted.
  vlt::display::Display bare(&db());
  bare.draw(&o);
  EXPECT_TRUE(ofKind(bare.scene(), Kind::kText).empty());
  EXPECT_TRUE(ofKind(bare.scene(), Kind::kPolygon).empty());
}

TEST_F(ReinfAreaDisplay, DrawnOnlyInPlansOfItsLayerAndActiveDirections) {
  // The layer's id only serves as an object id here: the plan is registered under it and the
  // display then reports it as its viewport.
  const AcDbObjectId upperPlan = db().layerZero();
  VLT_CROLMAT_PaperSpaceDefinition::Def upperOnly;
  upperOnly.lowerLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  vlt::carpet::test::setPlan(upperPlan, upperOnly);
  const auto drawnIn = [&](const Object& o, AcDbObjectId viewport) {
    vlt::display::Display display(&db());
    display.setViewportObjectId(viewport);
    display.draw(const_cast<Object*>(&o));
    return !display.scene().primitives().empty();
  };
  // Zero display vectors: the outline alone.
  Object lower(*square());
  // The arguments are layer (false is lower), direction (true is xsi), diameter and distance. The
  // call also activates that direction, without which the object would not be drawn at all.
  lower.setDistDiam(false, true, 10, 0.2);
  lower.m_dirXsi.setParameterDisplay(AcGePoint3d(), AcGeVector3d());
  EXPECT_TRUE(drawnIn(lower, AcDbObjectId()));
  EXPECT_FALSE(drawnIn(lower, upperPlan));
  Object upper(*square());
  upper.setDistDiam(true, false, 10, 0.2);
  upper.m_dirEta.setParameterDisplay(AcGePoint3d(), AcGeVector3d());
  EXPECT_TRUE(drawnIn(upper, upperPlan));
  // Both records inactive: drawn in no viewport, only as proxy graphics.
  Object idle(*square());
  EXPECT_FALSE(drawnIn(idle, AcDbObjectId()));
  db().setSaveproxygraphics(1);
  vlt::display::Display proxy(&db());
  proxy.drawSaveAs(&idle, AcDb::kR13Save);
  EXPECT_FALSE(proxy.scene().primitives().empty());
}

TEST_F(ReinfAreaDisplay, ExclusiveRegionsAreHatched) {
  // Outlines some ten hatch lines wide; an exclusive record hatches even
  // while inactive.
  const double spacing = scale() * 0.15;
  const double w = 10 * spacing;
  Object o(*outline({{0, 0}, {w, 0}, {w, w}, {0, w}}));
  o.m_dirEta.exclusive(true);
  const auto segments = o.hatchSegments();
  // Across the lines the square measures its diagonal, 10 * 1.414 = about 14 spacings, so ten
  // segments is a cautious lower bound.
  ASSERT_GE(segments.size(), 10u);
  for (const auto& [a, b] : segments) {
    EXPECT_NEAR(std::abs(b.y - a.y), std::abs(b.x - a.x), 1e-6);
    EXPECT_GE(std::min(a.x, b.x), -1e-6);
    EXPECT_LE(std::max(a.x, b.x), w + 1e-6);
  }
  // 45 degrees, neighbouring lines spacing apart across them.
  const auto across = [](const AcGePoint3d& p) { return (p.y - p.x) / std::sqrt(2.0); };
  EXPECT_NEAR(std::abs(across(segments[1].first) - across(segments[0].first)), spacing, 1e-6);
  vlt::display::Display display(&db());
  display.draw(&o);
  // hatchSegments answers for an inactive record, but drawing still needs an active direction, so
  // nothing appears yet.
  EXPECT_TRUE(display.scene().primitives().empty());
  o.setActive(true, true);
  // The zero vector keeps arrow polylines out of the count that follows.
  o.m_dirXsi.setParameterDisplay(AcGePoint3d(), AcGeVector3d());
  display.draw(&o);
  // The hatch lines and the outline.
  EXPECT_EQ(ofKind(display.scene(), Kind::kPolyline).size(), segments.size() + 4);

  // A U-shaped outline: every piece lies inside, whatever order the
  // crossings come in.
  const double a = 0.3 * w, b = 0.7 * w;
  Object u(*outline({{0, 0}, {w, 0}, {w, w}, {b, w}, {b, a}, {a, a}, {a, w}, {0, w}}));
  u.m_dirXsi.exclusive(true);
  const auto pieces = u.hatchSegments();
  // Lines that cross the notch fall into two pieces, which gives more segments than the full
  // square has.
  EXPECT_GT(pieces.size(), segments.size());
  for (const auto& [p, q] : pieces) {
    // Joining the wrong pair of crossings would bridge the notch and can be seen from the piece's
    // midpoint lying in it.
    const AcGePoint3d mid = p + (q - p) / 2;
    EXPECT_FALSE(mid.x > a + 1e-6 && mid.x < b - 1e-6 && mid.y > a + 1e-6) << mid.x << "," << mid.y;
  }
  // No outline: no hatch, and no end of lines.
  Object empty;
  empty.m_dirXsi.exclusive(true);
  EXPECT_TRUE(empty.hatchSegments().empty());
}

TEST_F(ReinfAreaDisplay, ExplodesIntoLinesAndTexts) {
  Object o(*outline({{0, 0}, {8, 0}, {8, 4}, {0, 4}}));
  o.setReqAs(true, 5.24, 3.35);
  o.m_dirXsi.exclusive(true);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(o.explode(pieces), Acad::eOk);
  // Four outline edges, then for each of the two directions a shaft, two lines for each of its two
  // heads and one text: 4 + 2 * 6 = 16. The exclusive flag set above adds no hatch lines.
  ASSERT_EQ(pieces.length(), 4 + 2 * (5 + 1));
  int lines = 0, texts = 0;
  for (int i = 0; i < pieces.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(pieces[i]);
    if (AcDbLine::cast(entity) != nullptr) {
      ++lines;
      // The first four pieces are the outline. Only the arrow lines after them are expected to
      // have the zero line weight.
      if (i >= 4) {
        EXPECT_EQ(entity->lineWeight(), AcDb::kLnWt000);
      }
    }
    if (auto* text = AcDbMText::cast(entity)) {
      ++texts;
      EXPECT_EQ(std::wstring(text->contentsConst()).find(texts == 1 ? L"5.24" : L"3.35"), 0u);
      // Each text follows the lines of its own arrow, xsi's group before eta's.
      EXPECT_TRUE(AcDbLine::cast(static_cast<AcDbEntity*>(pieces[i - 1])) != nullptr);
    }
  }
  // The exploded entities belong to the caller and are in no database, so they are deleted here.
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
  EXPECT_EQ(lines, 4 + 10);
  EXPECT_EQ(texts, 2);
}

TEST_F(ReinfAreaDisplay, DisplayPointGripsStayInsideTheOutline) {
  Object o(*square());
  o.setReqAs(true, 1, 2);
  {
    // Without the application: no grips, nothing moves.
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    // Without the application the query still succeeds and merely returns no grips, while moving
    // and transforming are refused.
    EXPECT_EQ(o.getGripPoints(grips, modes, ids), Acad::eOk);
    EXPECT_TRUE(grips.isEmpty());
    AcDbIntArray first;
    first.append(0);
    EXPECT_EQ(o.moveGripPointsAt(first, AcGeVector3d(1, 0, 0)), Acad::eNotApplicable);
    EXPECT_EQ(o.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eNotApplicable);
    EXPECT_EQ(o.m_dirXsi.m_ptParamDisplay, AcGePoint3d(5, 5, 0));
  }
  FakeApplication app;
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(o.getGripPoints(grips, modes, ids), Acad::eOk);
  // Index 0 is xsi's display point and index 1 is eta's. The moves below rely on that order.
  ASSERT_GE(grips.length(), 2);
  EXPECT_EQ(grips[0], AcGePoint3d(5, 5, 0));
  AcDbIntArray eta;
  eta.append(1);
  EXPECT_EQ(o.moveGripPointsAt(eta, AcGeVector3d(100, 0, 0)), Acad::eOk);
  // The offset would carry the point from (5, 5) to (105, 5). It stops on the outline at x = 10,
  // and xsi's point is not touched.
  EXPECT_EQ(o.m_dirEta.m_ptParamDisplay, AcGePoint3d(10, 5, 0));
  EXPECT_EQ(o.m_dirXsi.m_ptParamDisplay, AcGePoint3d(5, 5, 0));
  // The outline's first grip comes after the two display points.
  AcGePoint3d start;
  AcDbIntArray corner;
  corner.append(2);
  // An outline grip is not held back like a display point: the corner goes from (0, 0) to (-1,
  // -1), outside the old square.
  EXPECT_EQ(o.moveGripPointsAt(corner, AcGeVector3d(-1, -1, 0)), Acad::eOk);
  o.getAreaPoly().getStartPoint(start);
  EXPECT_EQ(start, AcGePoint3d(-1, -1, 0));
  EXPECT_EQ(o.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 2))), Acad::eOk);
  // The display point follows the translation, including its z, while the vector is a direction
  // and stays as it was.
  EXPECT_EQ(o.m_dirXsi.m_ptParamDisplay, AcGePoint3d(5, 5, 2));
  EXPECT_EQ(o.m_dirXsi.m_vecParamDisplay, AcGeVector3d::kXAxis);
}

}  // namespace
}  // namespace vlt::carpet::test::reinfareaobject_display_test
