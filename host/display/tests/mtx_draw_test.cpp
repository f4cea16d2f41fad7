// How multiline texts, hatches, regions and viewports draw: the
// primitives the host's display records for them.
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/dbhatch.h"
#include "db/dbmtext.h"
#include "db/dbregion.h"
#include "db/dbviewport.h"
#include "display/display.h"
#include "ge/arc2d.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vlt::display::Display;
using vlt::display::Kind;
using vlt::display::Primitive;

namespace {

// The vector comes back by value, copied out of the scene before the local Display goes, so a test
// can keep the primitives after the call.
std::vector<Primitive> drawn(AcGiDrawable& drawable) {
  Display display;
  display.draw(&drawable);
  return display.scene().primitives();
}

int count(const std::vector<Primitive>& ps, Kind kind) {
  int n = 0;
  for (const Primitive& p : ps) n += p.kind == kind ? 1 : 0;
  return n;
}

TEST(MtxDraw, MTextDrawsOneTextPerPieceWithItsColour) {
  AcDbMText m;
  m.setTextHeight(1.0);
  // Read from left to right this gives three pieces: "AB " with its trailing space, then "CD" in
  // colour 1 for as long as the braces last, then \P starts a new line for "E".
  m.setContents(L"AB {\\C1;CD}\\PE");
  m.setLocation(AcGePoint3d(0, 10, 0));
  const std::vector<Primitive> ps = drawn(m);
  ASSERT_EQ(count(ps, Kind::kText), 3);
  EXPECT_EQ(ps[0].text(), L"AB ");
  EXPECT_NEAR(ps[0].height(), 1.0, 1e-12);
  EXPECT_EQ(ps[1].text(), L"CD");
  EXPECT_EQ(ps[1].traits.colorIndex, 1);
  EXPECT_EQ(ps[2].text(), L"E");
  // The second line's baseline 5/3 below the first's, which is one height
  // below the top.
  AcGePoint3d min, max;
  // The extents belong to the scene, which drawn() does not hand back, so the text is drawn once
  // more into a Display kept here.
  Display display;
  display.draw(&m);
  ASSERT_TRUE(display.scene().extents(min, max));
  EXPECT_NEAR(max.y, 10.0, 1e-9);
  // The lower limit is the second line's baseline: 10 - 1 - 5/3 = 7.3333.
  EXPECT_NEAR(min.y, 10.0 - 1.0 - 5.0 / 3.0, 1e-9);
  // A background mask is a filled polygon under the text.
  m.setBackgroundFill(true);
  AcCmColor c;
  c.setColorIndex(2);
  m.setBackgroundFillColor(c);
  const std::vector<Primitive> masked = drawn(m);
  ASSERT_FALSE(masked.empty());
  // Index 0 matters as well as the kind: the mask has to be recorded before the text, or it would
  // cover what it should lie under.
  EXPECT_EQ(masked[0].kind, Kind::kPolygon);
  EXPECT_EQ(masked[0].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(masked[0].traits.colorIndex, 2);
}

TEST(MtxDraw, HatchesDrawPatternLinesOrFilledLoops) {
  AcDbHatch h;
  h.setPattern(AcDbHatch::kUserDefined, L"_USER");
  h.setPatternSpace(1.0);
  AcGePoint2dArray pts;
  // A square of side 10 at a spacing of 1 takes the ten lines counted below. Its corners lie on
  // halves, so lines at whole coordinates cross it and do not run along an edge.
  for (auto [x, y] : {std::pair{0.5, 0.5}, {10.5, 0.5}, {10.5, 10.5}, {0.5, 10.5}}) pts.append(AcGePoint2d(x, y));
  h.appendLoop(AcDbHatch::kExternal, pts, AcGeDoubleArray());
  h.evaluateHatch();
  std::vector<Primitive> ps = drawn(h);
  EXPECT_EQ(count(ps, Kind::kPolyline), 10);
  // Solid with a hole: one polygon, the hole joined by a bridge.
  h.setPattern(AcDbHatch::kPreDefined, L"SOLID");
  AcGeCircArc2d hole(AcGePoint2d(5, 5), 2.0);
  AcGeVoidPointerArray edges;
  edges.append(&hole);
  AcGeIntArray types;
  // The edge array holds bare pointers without a type, so types[i] has to name the curve class of
  // edges[i]. The two arrays must stay the same length and in the same order.
  types.append(AcDbHatch::kCirArc);
  h.appendLoop(AcDbHatch::kDefault, edges, types);
  ps = drawn(h);
  ASSERT_EQ(count(ps, Kind::kPolygon), 1);
  EXPECT_EQ(ps[0].traits.fillType, kAcGiFillAlways);
  // A lower bound, as the number of points on the circle is the display's choice: four corners of
  // the square and more than a hundred points for the hole and its bridge, all in one polygon.
  EXPECT_GT(ps[0].points.size(), 4u + 100u);
}

TEST(MtxDraw, RegionsDrawTheirBoundaryAndViewportsTheirFrame) {
  AcDbVoidPtrArray curves, regions;
  curves.append(new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0));
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
  // The source circle is deleted before the region is drawn, so the region has to carry its own
  // boundary.
  vlt::db::deleteEntities(curves);
  std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(regions[0]));
  std::vector<Primitive> ps = drawn(*region);
  ASSERT_EQ(ps.size(), 1u);
  // A closed circular edge may be recorded as either kind; what counts is that it stays one curve
  // with its radius and is not broken into chords.
  EXPECT_TRUE(ps[0].kind == Kind::kArc || ps[0].kind == Kind::kCircle);
  EXPECT_NEAR(ps[0].radius(), 2.0, 1e-12);

  AcDbViewport vp;
  vp.setCenterPoint(AcGePoint3d(50, 40, 0));
  vp.setWidth(20);
  vp.setHeight(10);
  ps = drawn(vp);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_EQ(ps[0].kind, Kind::kPolyline);
  // Five points for four corners, as the frame closes by repeating its first point. Half the width
  // and height on each side of (50, 40) give (40, 35) and, two points on, the opposite corner (60,
  // 45).
  ASSERT_EQ(ps[0].points.size(), 5u);
  EXPECT_TRUE(ps[0].points[0].isEqualTo(AcGePoint3d(40, 35, 0)));
  EXPECT_TRUE(ps[0].points[2].isEqualTo(AcGePoint3d(60, 45, 0)));
}

}  // namespace

namespace {

TEST(MtxDraw, BlockReferencesDrawTheirAttributesNotTheDefinitions) {
  auto db = std::make_unique<AcDbDatabase>();
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* btr = new AcDbBlockTableRecord();
  btr->setName(L"MARK");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, btr), Acad::eOk);
  table->close();
  auto* circle = new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 1.0);
  btr->appendAcDbEntity(circle);
  circle->close();
  auto* def = new AcDbAttributeDefinition(AcGePoint3d(0, 1, 0), L"?", L"POS", L"Position");
  btr->appendAcDbEntity(def);
  def->close();
  auto* fixed = new AcDbAttributeDefinition(AcGePoint3d(0, -1, 0), L"FIX", L"KIND", L"");
  // A constant definition has no attribute on the reference to stand for it, so its own text "FIX"
  // must be drawn with the block. The definition "POS" is not constant: its "?" must stay out and
  // the reference's "12" must appear instead.
  fixed->setConstant(true);
  btr->appendAcDbEntity(fixed);
  fixed->close();
  btr->close();
  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 0, 0), blockId);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId refId;
  ms->appendAcDbEntity(refId, ref);
  ms->close();
  // The attribute is added while the reference is still open from its creation, and after the
  // reference has joined model space.
  auto* attr = new AcDbAttribute(AcGePoint3d(10, 1, 0), L"12", L"POS");
  ASSERT_EQ(ref->appendAttribute(attr), Acad::eOk);
  attr->close();
  const std::vector<Primitive> ps = drawn(*ref);
  ref->close();
  std::vector<std::wstring> texts;
  for (const Primitive& p : ps)
    if (p.kind == Kind::kText) texts.push_back(p.text());
  // The order is part of the check: the block's contents come first, the reference's attributes
  // after them.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"FIX", L"12"}));
  EXPECT_EQ(count(ps, Kind::kCircle) + count(ps, Kind::kArc), 1);
}

}  // namespace
