// The position label: its pieces and their spacing, points and grips, the
// queries that place it, its blocks, its record, its drawing in both
// layouts and its extents.
#include "carpetparts.h"
#include "fixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbextents.h"
#include "db/gedwgio.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/positionlabel.h"
#include "vltcarpet/positionmanagement.h"

#include <algorithm>
#include <cmath>

namespace vlt::carpet::test {
namespace {

using Label = VLT_CROLMAT_PositionLabel;
using Entries = Label::Entries;

class PositionLabel : public CarpetTest {
 protected:
  // A carpet from x0 to x1 along the bars and `length` across them.
  void frame(double x0, double x1, double length) {
    // Gives the carpet a rectangular area and then a base line on its lower edge, with the bars
    // running along x. The tests rely on the middle across the bars being half the length: 1 for a
    // length of 2.
    TestArea area;
    area.setOutline(rectangle(x0, 0, x1, length));
    t.setArea(area);
    t.carpet().getDefinition().updateParameters(AcGeLineSeg2d(AcGePoint2d(x0, 0), AcGePoint2d(x1, 0)),
                                                AcGePoint2d(0, 0), AcGeVector2d(1, 0), x0, x1, true);
  }
  // A realised bar along x; its descriptor.
  std::uint32_t bar(double y, double x0 = 0, double x1 = 4, double diameter = 12) {
    return t.addRealised(diameter, AcGePoint2d(x0, y), AcGePoint2d(x1, y));
  }
  void move(std::uint32_t d, double y, double x0 = 0, double x1 = 4) {
    // getBar returns a const reference, and the cast lets the test move the bar in place. The
    // label is not told, so a test must add the bar again to have the spacing worked out anew.
    const_cast<VLT_CROLMAT_SteelbarRealisation&>(t.realisation().getBar(d))
        .setPointsRealisation(AcGePoint2d(x0, y), AcGePoint2d(x1, y));
  }
  Label label(const AcGePoint2d& at, int position, const std::vector<std::uint32_t>& descriptors) {
    Label l(at, position);
    // Set before the bars are added, because adding a bar works out the spacing from the carpet's
    // realised bars. The label refers to the fixture's carpet, which outlives it.
    l.setCarpet(&t.carpet());
    for (std::uint32_t d : descriptors) l.addSteelbar(d, 0);
    return l;
  }
  TestCarpet t;
};

TEST_F(PositionLabel, SpacingOfEvenlyLaidBars) {
  const std::uint32_t a = bar(0), b = bar(0.15), c = bar(0.30), d = bar(0.45);
  Label l = label(AcGePoint2d(2, -1), 1, {});
  EXPECT_EQ(l.position(), 1);
  for (std::uint32_t x : {a, b}) {
    l.addSteelbar(x, 0);
    // -1 stands for no spacing; callers must test for it before using the value as a distance.
    EXPECT_EQ(l.getDistance(), -1.0) << "fewer than three";
  }
  l.addSteelbar(c, 0);
  l.addSteelbar(d, 0);
  EXPECT_NEAR(l.getDistance(), 0.15, 1e-12);
  struct Case {
    double y;
    double expected;
  };
  // With the other bars at 0, 0.15 and 0.30, a last gap of 0.1508 still counts as even and the
  // answer is 0.15, not an average. A gap of 0.17 is refused, and so is a gap of 0.
  for (const Case& k : {Case{0.4508, 0.15}, Case{0.47, -1.0}, Case{0.30, -1.0} /* overlapping */}) {
    move(d, k.y);
    // The pair is already in the set, so nothing is added, but the call works out the spacing from
    // the bar's new place.
    l.addSteelbar(d, 0);
    EXPECT_NEAR(l.getDistance(), k.expected, 1e-12) << k.y;
  }
  // The first bar in set order lies in the middle across the carpet.
  move(a, 0.15);
  // The bars now lie at 0.15, 0, 0.30 and 0.45 in the order of their descriptors. Differences
  // taken in that order would be uneven; they have to be sorted across the carpet first.
  move(b, 0.0);
  move(d, 0.45);
  l.removeSteelbar(d, 0);
  l.addSteelbar(d, 0);
  EXPECT_NEAR(l.getDistance(), 0.15, 1e-12);
  l.removeSteelbarFirst(d);
  EXPECT_NEAR(l.getDistance(), 0.15, 1e-12) << "three still even";
  // Leaves the bars at 0 and 0.30, too few for a spacing.
  l.removeSteelbarFirst(a);
  EXPECT_EQ(l.getDistance(), -1.0);
}

TEST_F(PositionLabel, PiecesPointsAndTheGrip) {
  Label l;
  EXPECT_EQ(l.position(), -1);
  EXPECT_EQ(l.storedTextDirection(), AcGeVector2d(1, 0));
  l.addSteelbar(4, 2);
  l.addSteelbar(4, 1);
  l.addSteelbar(5, 0);
  EXPECT_EQ(l.containedSubDesc(4), (std::set<std::uint32_t>{1, 2}));
  EXPECT_TRUE(l.containedSubDesc(6).empty());
  // Removes the pair with the lowest sub-descriptor: of 4/1 and 4/2 the second stays.
  l.removeSteelbarFirst(4);
  EXPECT_EQ(l.bars(), (Entries{{4, 2}, {5, 0}}));
  // The pair to be replaced, 9/0, is not in the label, yet 7/0 is still added.
  l.exchangeDescriptor(9, 0, 7, 0);
  EXPECT_EQ(l.bars(), (Entries{{4, 2}, {5, 0}, {7, 0}})) << "only the new pair goes in";
  EXPECT_TRUE(l.containsAny(4));
  EXPECT_FALSE(l.containsAny(6));
  EXPECT_TRUE(l.contains(7, 0));

  l.insertPoint(AcGePoint2d(1, 1), AcGePoint2d(2, 2));
  EXPECT_TRUE(l.hasAnchor());
  // The form with one point clears the anchor flag but not the stored anchor point, so hasAnchor
  // must be asked before anchorPoint is used.
  l.insertPoint(AcGePoint2d(3, 3));
  EXPECT_FALSE(l.hasAnchor());
  EXPECT_EQ(l.anchorPoint(), AcGePoint2d(2, 2)) << "kept";

  FakeApplication app;
  app.gripAnswer = 1;
  l.setCarpet(&t.carpet());
  l.insertPoint(AcGePoint2d(3, 3), AcGePoint2d(2, 2));
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  AcGeMatrix3d up;
  up.setToTranslation(AcGeVector3d(0, 0, 5));
  // A running number shared by the caller's grips: the label's grip takes the value found on entry
  // and moves the counter on by one.
  int counter = 10;
  l.getGripPoints(points, modes, ids, up, 0.02, counter);
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0], AcGePoint3d(3, 3, 5));
  EXPECT_EQ(counter, 11);
  AcDbIntArray moved;
  moved.append(11);
  // Started at 10, the label's grip is number 10, while the moved list names 11, so the point
  // stays. The counter still advances.
  counter = 10;
  l.moveGripPointsAt(moved, AcGeVector3d(1, 0, 0), AcGeMatrix3d(), 0.02, false, counter);
  EXPECT_EQ(counter, 11);
  EXPECT_EQ(l.insertPoint(), AcGePoint2d(3, 3)) << "another grip";
  // The counter is not reset and enters as 11, which is now the label's own number, so the point
  // moves from x 3 to 4.
  l.moveStretchPointsAt(moved, AcGeVector3d(1, 0, 0), AcGeMatrix3d(), 0.02, false, counter);
  EXPECT_EQ(counter, 12);
  EXPECT_EQ(l.insertPoint(), AcGePoint2d(4, 3));
  EXPECT_FALSE(l.hasAnchor()) << "dragging the grip drops the anchor";
}

TEST_F(PositionLabel, DirectionWeightAndDistances) {
  frame(0, 10, 2);
  const std::uint32_t a = bar(0.2), b = bar(0.4), c = bar(1.6, 0, 4, 12);
  const AcGeVector2d v(0, 1);
  bool along = false;
  // Every piece crosses the line through the label point along v.
  Label below = label(AcGePoint2d(2, -1), 1, {a, b});
  // The direction points from the bars towards the label: against v for a label below them and
  // along v for one above.
  EXPECT_EQ(below.textDirection(v, along), AcGeVector2d(0, -1));
  EXPECT_TRUE(along);
  Label above = label(AcGePoint2d(2, 3), 1, {a, b});
  EXPECT_EQ(above.textDirection(v, along), v);
  EXPECT_TRUE(along);
  // A piece wholly on one side: the normal away from it.
  Label beside = label(AcGePoint2d(-1, 1), 1, {a});
  EXPECT_EQ(beside.textDirection(v, along), AcGeVector2d(-1, 0));
  EXPECT_FALSE(along);

  // The mean signed distance from the middle: (0.2 - 1) and (0.4 - 1) give -0.8 and -0.6, hence
  // -0.7.
  EXPECT_NEAR(below.getWeight(), -0.7, 1e-12) << "0.2 and 0.4 below the middle at 1";
  EXPECT_FALSE(below.extendingOverCenter());
  // Bars at 0.2 and 1.6 lie on either side of the middle at 1.
  Label both = label(AcGePoint2d(2, 3), 1, {a, c});
  EXPECT_TRUE(both.extendingOverCenter());
  double lo = 0, hi = 0;
  both.distancesFrom(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)), lo, hi);
  EXPECT_NEAR(lo, 0.2, 1e-12);
  EXPECT_NEAR(hi, 1.6, 1e-12);
  Label empty = label(AcGePoint2d(), 1, {});
  EXPECT_EQ(empty.getWeight(), 0.0);
  empty.distancesFrom(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)), lo, hi);
  // Without bars the smallest distance comes back larger than the largest, 2 against -1, which
  // tells a caller that nothing was measured.
  EXPECT_EQ(lo, 2.0);
  EXPECT_EQ(hi, -1.0);
  // A piece naming no realised bar fails the query.
  Label stray = label(AcGePoint2d(), 1, {a});
  stray.addSteelbar(99, 0);
  // What is thrown is a plain int, so a handler for std::exception does not catch it. Adding the
  // unknown descriptor does not throw; the query that looks the bar up does.
  EXPECT_THROW(stray.getWeight(), int);
}

TEST_F(PositionLabel, BlocksOfOverlappingPieces) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> bars;  // along the bars
    std::vector<Entries> blocks;
    // The values for the first block: lo and hi bound the stretch its bars share. Bars from 0 to 4
    // and from 1 to 5 share 1 to 4. In the bridged case 0 to 2 and 1.5 to 3.5 share 1.5 to 2, and
    // the long bar belongs to both blocks.
    double lo, hi, middle;
  };
  const Case cases[] = {
      {"apart", {{0, 4}, {1, 5}, {4.5, 6}}, {{{0, 0}, {1, 0}}, {{2, 0}}}, 1, 4, 0.6},
      {"bridged", {{0, 2}, {3, 5}, {1.5, 3.5}}, {{{0, 0}, {2, 0}}, {{1, 0}, {2, 0}}}, 1.5, 2, 0.9},
      {"equal", {{1, 3}, {1, 3}}, {{{0, 0}, {1, 0}}}, 1, 3, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new carpet for each case numbers its bars from 0 again, which the expected entries depend
    // on.
    TestCarpet fresh;
    std::vector<std::uint32_t> ds;
    double y = 0.3;
    for (const auto& [x0, x1] : c.bars) {
      ds.push_back(fresh.addRealised(12, AcGePoint2d(x0, y), AcGePoint2d(x1, y)));
      // The bars lie at 0.3, 0.9 and 1.5. The middle is 0.6 for a block of the first two and 0.9
      // for one of the first and third.
      y += 0.6;
    }
    Label l(AcGePoint2d(), 1);
    l.setCarpet(&fresh.carpet());
    for (std::uint32_t d : ds) l.addSteelbar(d, 0);
    std::vector<Label::Block> blocks;
    l.getMoveableBlocks(blocks);
    EXPECT_EQ(blocks, c.blocks);
    double lo = -1, hi = -1, middle = -1;
    l.getMoveableArea(lo, hi);
    EXPECT_NEAR(lo, c.lo, 1e-12);
    EXPECT_NEAR(hi, c.hi, 1e-12);
    l.getMoveableArea(lo, hi, middle);
    EXPECT_NEAR(middle, c.middle, 1e-12) << "the middle of the first block's bars across";
  }
  Label empty(AcGePoint2d(), 1);
  empty.setCarpet(&t.carpet());
  double lo = 7, hi = 8;
  empty.getMoveableArea(lo, hi);
  EXPECT_EQ(lo, 7.0) << "no block: left as it was";
  EXPECT_EQ(hi, 8.0);
}

// A label with every field set, the text cache included.
Label filled() {
  Label l(AcGePoint2d(1, 2), 7);
  l.insertPoint(AcGePoint2d(1, 2), AcGePoint2d(3, 4));
  // Assigning through the reference goes round addSteelbar, so no spacing is worked out here. The
  // text sizes are not set either; a drawing or a call of extents measures them.
  l.bars() = {{2, 0}, {3, 1}, {3, 2}};
  return l;
}

TEST_F(PositionLabel, RecordInBothFormatsAndByFilerKind) {
  frame(0, 10, 2);
  // Four bars get the descriptors 0 to 3, so the 2 and 3 named by the label exist when extents
  // looks for them.
  for (double y : {0.2, 0.4, 0.6, 0.8}) bar(y);
  Label source = filled();
  source.setCarpet(&t.carpet());
  double half = 0;
  source.extents(false, half, 0.02);  // fills the text cache
  ASSERT_GT(source.textHeight(), 0.0);
  // The cache flag says whether the measured text size is expected to survive; otherwise it must
  // be 0, so that the label measures again.
  const auto same = [](const Label& a, const Label& b, bool cache) {
    EXPECT_EQ(b.insertPoint(), a.insertPoint());
    EXPECT_EQ(b.anchorPoint(), a.anchorPoint());
    EXPECT_EQ(b.hasAnchor(), a.hasAnchor());
    EXPECT_EQ(b.position(), a.position());
    EXPECT_EQ(b.bars(), a.bars());
    EXPECT_EQ(b.getDistance(), a.getDistance());
    if (cache) {
      EXPECT_EQ(b.textWidth(), a.textWidth());
      EXPECT_EQ(b.textHeight(), a.textHeight());
    } else {
      EXPECT_EQ(b.textWidth(), 0.0);
      EXPECT_EQ(b.textHeight(), 0.0);
    }
  };
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kUndoFiler, AcDb::kCopyFiler}) {
    SCOPED_TRACE(static_cast<int>(type));
    vlt::host::BinaryDwgFiler out(type);
    ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);
    vlt::host::BinaryDwgFiler in(out.data(), out.references(), type);
    Label back;
    // The label's record holds no version of its own. The caller passes the carpet's, and the
    // wrong number would make the label read a different layout.
    ASSERT_EQ(back.dwgInFields(&in, VLT_CROLMAT_Carpet::versionNumber()), Acad::eOk);
    // Undo and copy records keep the measured text size, while a file record leaves it out.
    same(source, back, type != AcDb::kFileFiler);
  }
  vlt::host::MemoryDxfFiler dxf;
  ASSERT_EQ(source.dxfOutFields(&dxf), Acad::eOk);
  std::vector<int> codes;
  for (const auto& item : dxf.items()) codes.push_back(item.code);
  // The 40 is the spacing. The seven 90s behind it are the count of 3 and three pairs of
  // descriptor and sub-descriptor.
  EXPECT_EQ(codes, (std::vector<int>{10, 10, 290, 11, 90, 40, 90, 90, 90, 90, 90, 90, 90}));
  vlt::host::MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxf.items());
  Label fromDxf;
  // An entry that is not in the record: reading has to replace the set, not add to it.
  fromDxf.bars() = {{9, 9}};
  ASSERT_EQ(fromDxf.dxfInFields(&dxfIn, VLT_CROLMAT_Carpet::versionNumber()), Acad::eOk);
  same(source, fromDxf, false);
  EXPECT_EQ(fromDxf.storedTextDirection(), source.storedTextDirection());
}

TEST_F(PositionLabel, OlderRecordsHoldNoSubDescriptorsAndCountsAreBounded) {
  vlt::host::BinaryDwgFiler out;
  AcGeDwgIO::outFields(&out, AcGePoint2d(1, 2));
  AcGeDwgIO::outFields(&out, AcGePoint2d(3, 4));
  out.writeBool(true);
  out.writeInt32(5);
  out.writeUInt32(2);
  // The descriptors are stored as 8 and then 6, each without a sub-descriptor. Reading fills in 0,
  // and the set brings them into ascending order.
  out.writeUInt32(8);
  out.writeUInt32(6);
  out.writeDouble(0.15);
  vlt::host::BinaryDwgFiler in(out.data(), out.references());
  Label old;
  ASSERT_EQ(old.dwgInFields(&in, 31), Acad::eOk);
  EXPECT_EQ(old.bars(), (Entries{{6, 0}, {8, 0}}));
  // No carpet is attached, so this is the filed spacing and not one worked out from bars.
  EXPECT_EQ(old.getDistance(), 0.15);
  EXPECT_EQ(old.position(), 5);

  // A count beyond the data left fails the read without reading on.
  vlt::host::BinaryDwgFiler huge;
  AcGeDwgIO::outFields(&huge, AcGePoint2d(1, 2));
  AcGeDwgIO::outFields(&huge, AcGePoint2d(3, 4));
  huge.writeBool(false);
  huge.writeInt32(5);
  // Announces 2147483647 entries with nothing behind them. The read must fail on the data that is
  // left, without first setting up room for the count.
  huge.writeUInt32(0x7FFFFFFFu);
  vlt::host::BinaryDwgFiler hugeIn(huge.data(), huge.references());
  Label refused;
  EXPECT_NE(refused.dwgInFields(&hugeIn, VLT_CROLMAT_Carpet::versionNumber()), Acad::eOk);
  EXPECT_TRUE(refused.bars().empty());

  // DXF of version 31: descriptors only.
  using vlt::host::DxfItem;
  vlt::host::MemoryDxfFiler write;
  Label written = filled();
  written.bars() = {{2, 0}, {4, 0}};
  written.dxfOutFields(&write);
  std::vector<DxfItem> items;
  for (const DxfItem& item : write.items()) items.push_back(item);
  // The tail of the items is 2, 0, 4, 0. Erasing the third from the end comes before dropping the
  // last one, since the offset counts from the full list.
  items.erase(items.end() - 3);  // the sub-descriptor of 2
  items.pop_back();               // the sub-descriptor of 4
  vlt::host::MemoryDxfFiler read;
  read.setItems(items);
  Label fromOld;
  ASSERT_EQ(fromOld.dxfInFields(&read, 31), Acad::eOk);
  EXPECT_EQ(fromOld.bars(), (Entries{{2, 0}, {4, 0}}));
}

class LabelDrawing : public PositionLabel {
 protected:
  // The primitives of one drawing of the label.
  std::vector<vlt::display::Primitive> drawn(Label& l, bool dragging = false, bool* result = nullptr) {
    vlt::display::Display display(&db());
    display.setResolveTraits(false);
    display.setDragging(dragging);
    // The return value tells whether the label ends the drawing at this point; tests that need it
    // pass a pointer for it.
    const bool stopped = l.worldDraw(&display.viewportDraw(), dragging, 0.0, {}, 0.02);
    if (result != nullptr) *result = stopped;
    return display.scene().primitives();
  }
  static std::vector<std::wstring> texts(const std::vector<vlt::display::Primitive>& primitives) {
    std::vector<std::wstring> found;
    for (const auto& p : primitives)
      if (p.hasLabel()) found.push_back(p.text());
    return found;
  }
  static int count(const std::vector<vlt::display::Primitive>& primitives, vlt::display::Kind kind,
                   std::size_t points = 0) {
    return static_cast<int>(std::count_if(primitives.begin(), primitives.end(), [&](const auto& p) {
      // A point count of 0 accepts primitives with any number of points.
      return p.kind == kind && (points == 0 || p.points.size() == points);
    }));
  }
  // The two-point strokes of the length (the cut marks, arrow strokes).
  static int strokes(const std::vector<vlt::display::Primitive>& primitives, double length) {
    return static_cast<int>(std::count_if(primitives.begin(), primitives.end(), [&](const auto& p) {
      return p.kind == vlt::display::Kind::kPolyline && p.points.size() == 2 &&
             std::fabs(p.points[0].distanceTo(p.points[1]) - length) < 1e-9;
    }));
  }
};

TEST_F(LabelDrawing, GermanLabelsWithMarksTextsAndACuttingLine) {
  frame(0, 10, 2);
  t.carpet().getPositionManagement().addPosition(12, 4, 0, 0);
  std::vector<std::uint32_t> ds;
  for (double y : {0.2, 0.4, 0.6, 0.8}) ds.push_back(bar(y));
  Label l = label(AcGePoint2d(2, -1), 1, ds);
  // The even spacing is a precondition: the single cutting line checked below belongs to evenly
  // laid bars.
  ASSERT_NEAR(l.getDistance(), 0.2, 1e-12);
  // The first drawing decides the mark from the empty cache: a slot.
  auto first = drawn(l);
  const auto words = texts(first);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], L"1");
  EXPECT_EQ(words[1].substr(0, 4), L"4\u00D812") << "the diameter sign";
  EXPECT_EQ(count(first, vlt::display::Kind::kArc), 2) << "the slot's two half circles";
  // Drawing measures the text and stores its size in the label, so a second drawing of the same
  // label can come out differently from the first.
  EXPECT_GT(l.textHeight(), 0.0);
  // Measured now: the position number is taller than wide, a circle.
  auto second = drawn(l);
  EXPECT_EQ(count(second, vlt::display::Kind::kArc), 0);
  EXPECT_EQ(count(second, vlt::display::Kind::kCircle), 2) << "the mask and the outline";
  // All bars on one side: one cutting line from the mark past the farthest bar, a cut mark on each bar.
  EXPECT_EQ(strokes(second, 0.0028 / 0.02), 4);
  // The radius of the circular mark follows from the measured text height, so it can be computed
  // only after a drawing.
  const double r = 1.2 * l.textHeight();
  bool line = false;
  for (const auto& p : second) {
    if (p.kind != vlt::display::Kind::kPolyline || p.points.size() != 2) continue;
    if (std::fabs(p.points[0].y - (-1 + r)) < 1e-9 && std::fabs(p.points[1].y - 0.85) < 1e-9) line = true;
  }
  EXPECT_TRUE(line) << "from the circle to 0.05 beyond the bar at 0.8";
  // An empty label draws its texts with count and diameter 0, and no leaders.
  Label empty = label(AcGePoint2d(5, -1), 2, {});
  const auto nothing = drawn(empty);
  EXPECT_EQ(texts(nothing), (std::vector<std::wstring>{L"2", L"0\u00D80"}));
  EXPECT_EQ(strokes(nothing, 0.0028 / 0.02), 0);
  // While dragging a measured label draws nothing and stops the drawing.
  bool stopped = false;
  EXPECT_TRUE(drawn(l, true, &stopped).empty());
  EXPECT_TRUE(stopped);
}

TEST_F(LabelDrawing, LeadersByLayingAndAnchor) {
  frame(0, 10, 2);
  // Two bars: one single leader each, to its crossing or 0.25 inside its nearer end.
  const std::uint32_t a = bar(0.2), b = bar(0.4, 3, 6);
  Label single = label(AcGePoint2d(2, -1), 1, {a, b});
  // Drawn once just to measure the text; the leaders are taken from the second drawing, where the
  // size of the mark is settled.
  drawn(single);
  auto leaders = drawn(single);
  bool toInside = false;
  for (const auto& p : leaders) {
    // The second bar runs from x 3 to 6 and the label stands at x 2, so the nearer end is 3 and
    // the point aimed at is 3.25. The leader's last point lies 0.05 from it.
    if (p.kind == vlt::display::Kind::kPolyline && p.points.size() == 2 &&
        std::fabs(p.points[1].distanceTo(AcGePoint3d(3.25, 0.4, 0)) - 0.05) < 1e-9)
      toInside = true;
  }
  EXPECT_TRUE(toInside) << "the bar beside the label's line";
  // Evenly laid bars of which one stops short of the label's line: a dimension line.
  std::vector<std::uint32_t> ds{bar(0.6), bar(0.8), bar(1.0, 3, 6)};
  Label linear = label(AcGePoint2d(2, -1), 2, ds);
  // The bars at 0.6, 0.8 and 1.0 are even at 0.2. Without a spacing the label would not get a
  // dimension line.
  ASSERT_GT(linear.getDistance(), 0.0);
  drawn(linear);
  auto dimension = drawn(linear);
  EXPECT_EQ(strokes(dimension, 0.125), 4) << "two arrow heads";
  EXPECT_EQ(strokes(dimension, 0.3), 2) << "two end ticks";
  // With an anchor the cutting line runs from the mark over the anchor's line.
  std::vector<std::uint32_t> even{bar(1.2), bar(1.4), bar(1.6)};
  Label anchored = label(AcGePoint2d(2, -1), 3, even);
  // The label point stays and the anchor at x 1 is added, so the bars are cut along x = 1 while
  // the mark remains at x = 2.
  anchored.insertPoint(AcGePoint2d(2, -1), AcGePoint2d(1, -1));
  drawn(anchored);
  auto cut = drawn(anchored);
  EXPECT_EQ(strokes(cut, 0.0028 / 0.02), 3);
  EXPECT_EQ(count(cut, vlt::display::Kind::kPolyline, 3), 1) << "label, corner on the anchor's line, farthest bar";
}

TEST_F(LabelDrawing, InsideTheCarpetTheMarkMovesAsideAndTheCuttingLineRunsThroughIt) {
  frame(0, 10, 2);
  std::vector<std::uint32_t> ds;
  for (double y : {0.2, 0.4, 0.6, 0.8}) ds.push_back(bar(y));
  Label l = label(AcGePoint2d(2, 0.5), 1, ds);
  drawn(l);
  // Read after the first drawing, as the height is 0 before the text has been measured.
  const double h = l.textHeight();
  const auto primitives = drawn(l);
  // Bars on both sides: one line from 0.05 before the first to 0.05 beyond the last.
  bool through = false;
  for (const auto& p : primitives) {
    if (p.kind == vlt::display::Kind::kPolyline && p.points.size() == 2 &&
        p.points[0].distanceTo(AcGePoint3d(2, 0.15, 0)) < 1e-9 && p.points[1].distanceTo(AcGePoint3d(2, 0.85, 0)) < 1e-9)
      through = true;
  }
  EXPECT_TRUE(through);
  // The mark (and the texts) moved aside across the reading direction by 1.92 text heights.
  bool aside = false;
  for (const auto& p : primitives) {
    // The outer fabs accepts a shift to either side; the distance alone is checked, together with
    // an unchanged height of 0.5.
    if (p.kind == vlt::display::Kind::kCircle && std::fabs(std::fabs(p.center().x - 2) - 1.92 * h) < 1e-9 &&
        std::fabs(p.center().y - 0.5) < 1e-9)
      aside = true;
  }
  EXPECT_TRUE(aside);
}

TEST_F(LabelDrawing, EnglishLabelsHaveNoMark) {
  {
    FakeApplication app;
    app.ints[L"DISPLAY/LabelFormat"] = 1;
    // Asked while the application exists, so that the 1 is picked up. The settings keep the value:
    // the check further down still finds it after the application has gone.
    settings().labelFormat();
  }
  frame(0, 10, 2);
  ASSERT_EQ(settings().labelFormat(), VLT_CROLMAT_Properties::kLabelFormat1);
  const std::uint32_t a = bar(0.2), b = bar(0.4), c = bar(0.6);
  Label l = label(AcGePoint2d(2, -1), 1, {a, b, c});
  auto primitives = drawn(l);
  const auto words = texts(primitives);
  // Number, diameter and spacing share one text, and the position number gets no text of its own.
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].substr(0, 4), L"3 T ");
  EXPECT_NE(words[0].find(L"-"), std::wstring::npos) << "with the spacing";
  EXPECT_EQ(count(primitives, vlt::display::Kind::kCircle) + count(primitives, vlt::display::Kind::kArc), 0);
  // Starts as true so that the false below must come from the drawing. In this format dragging
  // draws nothing either, but does not stop the drawing.
  bool stopped = true;
  EXPECT_TRUE(drawn(l, true, &stopped).empty());
  EXPECT_FALSE(stopped);
}

TEST_F(LabelDrawing, ExtentsHoldTheMarkTheTextAndTheAnchor) {
  frame(0, 10, 2);
  std::vector<std::uint32_t> ds{bar(0.2), bar(0.4), bar(0.6)};
  Label l = label(AcGePoint2d(2, -1), 1, ds);
  double half = 0;
  // Measures the text as well, so the heights used below are valid only after this call. The half
  // size of the mark comes back through the second argument.
  const AcGePoint2d along = l.extents(false, half, 0.02);
  const AcGePoint2d across = l.extents(true, half, 0.02);
  const double r = 1.2 * l.textHeight();
  ASSERT_TRUE(l.textHeight() > l.textWidth()) << "a circular mark";
  EXPECT_NEAR(half, r, 1e-12);
  EXPECT_NEAR(across.x, 2 * r, 1e-12);
  EXPECT_NEAR(along.y, 2 * r, 1e-12);
  // Both boxes share the mark's 2 * r in the other direction. What is left over is the bar text's
  // room, which changes from x to y with the flag.
  EXPECT_NEAR(along.x - 2 * r, across.y - 2 * r, 1e-12) << "the bar text's room goes along or across";
  EXPECT_GT(along.x, 2 * r);
  l.insertPoint(AcGePoint2d(2, -1), AcGePoint2d(9, 9));
  AcDbExtents box;
  l.getGeomExtents(box, AcGeMatrix3d(), {}, 0.02);
  // The anchor at (9, 9) lies beyond the mark and its text, so it alone sets the upper corner,
  // while the circle around the label point sets the lower one.
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(9, 9, 0));
  EXPECT_NEAR(box.minPoint().x, 2 - r, 1e-12);
  EXPECT_NEAR(box.minPoint().y, -1 - r, 1e-12);
}

}  // namespace
}  // namespace vlt::carpet::test
