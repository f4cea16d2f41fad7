// The drawing of set-of-bars layings: arrows and BV2 marks of the laying
// line, the bars marks and leaders refer to, harp marks of displayed bars,
// base-line markers, the BV1 variant with and without its base line while
// dragged, cut markers that keep a hidden mark hidden, and the S1S copies.
#include "views/viewfixture.h"

#include "views/drawnparts.h"


#include "display/display.h"
#include "vltbase/gidraw.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/cutmark.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <cmath>

namespace vlt::rebar::testing {
namespace {

// Every test starts with laying(), which builds single bars, a set of bars and a set list in the
// fixture's database and leaves their ids in the members. Some tests call it again in a loop: it
// then replaces the ids but does not erase the earlier objects, so an id copied before the second
// call still names the old set.
class SetOfBarsDrawing : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    auto* s = new VLT_CRcStyle();
    s->setFromScale(50.0);
    // Line entries with a width: the sizes of marks and arrows.
    for (int entry : {14, 15, 16, 17, 20, 23, 24}) {
      // Each entry gets its own width, 0.4 for entry 14 up to 1.4 for entry 24, so a mark drawn
      // with the size of the wrong entry has a different length and fails.
      VLT_CStyleLine line = s->getRcLine(entry);
      line.m_Size = 0.1 * (entry - 10);
      s->setRcLine(entry, line);
    }
    styleId = addToStyles(L"SOB", s);
  }
  // A set of bars of n single bars (every bar i at x = i, from y -1 to 1)
  // under a set list of the type, laid from (0, 0) along x over n - 1.
  void laying(VLT_CRcEnums::LayingType type, int n, int drawBaseLine = 1) {
    bars.clear();
    for (int i = 0; i < n; ++i) {
      auto* bar = new VLT_CRcSBView();
      bar->addVertexAt(0, AcGePoint2d(i, -1));
      bar->addVertexAt(1, AcGePoint2d(i, 1));
      const AcGePoint3d at(i, -1, 0);
      bar->initGeoVO(&at);
      bars.push_back(add(bar));
    }
    // The set starts without children and the bars are linked one by one in order of x, so child
    // index i is bars[i]. The tests that index getChildIdsNc() or bars by position depend on this.
    sob = addSetOfBars({}, drawBaseLine);
    for (const AcDbObjectId& bar : bars) link(sob, bar);
    list = addSetList(type, {sob});
    Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
    set->setRcStyleId(styleId);
    const AcGePoint3d origin(0, 0, 0);
    set->initGeoVO(&origin);
    // A single bar would give a laying line of length 0, so it gets length 1 instead.
    const double length = n > 1 ? n - 1.0 : 1.0;
    set->initGeoSoB(&length);
    set->addVertexAt(0, AcGePoint2d(0, 0));
    set->addVertexAt(1, AcGePoint2d(length, 0));
  }
  // Reads the size through the set's own style, as the drawing code sees it. Tests compute their
  // expectations from this value and not from the width written in SetUp, so they still hold if
  // the style scales it.
  double line(int entry) {
    Open<VLT_CRcSoBView> set(sob);
    return set->getRcStyle()->set_RcLine(nullptr, set.ptr, VLT_CRcEnums::LineName(entry));
  }
  // Cuts the drawn polylines into segments: k points give k - 1 segments, a single point gives
  // none, and primitives of other kinds are left out. The segments keep the order of drawing,
  // which the harp mark test relies on when it indexes them.
  static std::vector<AcGeLineSeg3d> linesOf(const vlt::display::Display& display) {
    std::vector<AcGeLineSeg3d> lines;
    for (const auto& p : display.scene().primitives())
      if (p.kind == vlt::display::Kind::kPolyline)
        for (std::size_t i = 0; i + 1 < p.points.size(); ++i) lines.emplace_back(p.points[i], p.points[i + 1]);
    return lines;
  }
  // Either end may match, so a test need not know in which direction a segment was drawn.
  static bool hasEnd(const std::vector<AcGeLineSeg3d>& lines, const AcGePoint3d& p) {
    for (const auto& l : lines)
      if (l.startPoint().isEqualTo(p, AcGeTol(1e-9, 1e-9)) || l.endPoint().isEqualTo(p, AcGeTol(1e-9, 1e-9)))
        return true;
    return false;
  }

  AcDbObjectId styleId, sob, list;
  std::vector<AcDbObjectId> bars;
};

TEST_F(SetOfBarsDrawing, ArrowBarbsOpenBackAlongTheLayingLine) {
  laying(VLT_CRcEnums::kLT_BV1, 2);
  const double L = line(16);
  ASSERT_GT(L, 0.0);
  vlt::display::Display display(db.get());
  Open<VLT_CRcSoBView> set(sob);
  const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
  set->drawArrows(&display.worldDraw(), 0, pts, 0);
  const auto lines = linesOf(display);
  // Each barb has length L and stands 22.5 degrees off the laying line, so its end lies about 0.92
  // L along the line and 0.38 L beside it. At x = 0 that is (c, ±s), at x = 1 it is (1 - c, ±s):
  // both heads open towards the inside of the line.
  const double c = L * std::cos(M_PI / 8), s = L * std::sin(M_PI / 8);
  for (const AcGePoint3d& barb : {AcGePoint3d(c, s, 0), AcGePoint3d(c, -s, 0), AcGePoint3d(1 - c, s, 0),
                                  AcGePoint3d(1 - c, -s, 0)})
    EXPECT_TRUE(hasEnd(lines, barb)) << barb.x << " " << barb.y;

  vlt::display::Display single(db.get());
  set->drawArrows(&single.worldDraw(), 0, pts, 1);
  EXPECT_EQ(linesOf(single).size(), 2u) << "one arrowhead, no tick";
  // Both points coincide, so the line has no direction to take an angle from. The expected barb
  // end (3 + c, 3 + s) is what angle 0 gives.
  const AcGePoint3d none[2] = {AcGePoint3d(3, 3, 0), AcGePoint3d(3, 3, 0)};
  vlt::display::Display zero(db.get());
  set->drawArrows(&zero.worldDraw(), 0, none, 1);
  EXPECT_TRUE(hasEnd(linesOf(zero), AcGePoint3d(3 + c, 3 + s, 0))) << "a line of no length: angle 0";
}

TEST_F(SetOfBarsDrawing, TheMostMiddleBarFollowsTheDisplayedBars) {
  struct Case {
    int n, first, middle, last, all, child;
  };
  // With one displayed group its own middle is taken: 4 first bars of 7 are 0 to 3 and give 2, 3
  // last bars of 10 are 7 to 9 and give 8. With groups at both ends the expected bar is the inner
  // end of the larger one: 2 first and 5 last show 0, 1 and 5 to 9 and give 5, 3 first and 1 last
  // show 0 to 2 and 9 and give 2.
  for (const Case& c : {Case{7, 0, 0, 0, 1, 3}, Case{7, 4, 0, 0, 0, 2}, Case{10, 0, 0, 3, 0, 8}, Case{10, 2, 0, 5, 0, 5},
                        Case{10, 3, 0, 1, 0, 2}}) {
    laying(VLT_CRcEnums::kLT_BV1, c.n);
    Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
    set->setDrawAllBars(c.all);
    set->setNrBarsDispl(0, c.first);
    set->setNrBarsDispl(1, c.middle);
    set->setNrBarsDispl(2, c.last);
    const VLT_CViewObject* bar = set->getMostMiddleBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objectId(), bars[c.child]) << c.n << " " << c.first << " " << c.last;
    // This flag wins over the counts set above. It does not carry into the next case, because
    // laying() makes a new set there.
    set->setDrawNoBars(1);
    EXPECT_EQ(set->getMostMiddleBar(), nullptr);
  }
}

TEST_F(SetOfBarsDrawing, AMissingBarIsReplacedByTheNearestBelowWrappingToTheLast) {
  laying(VLT_CRcEnums::kLT_BV1, 4);
  Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
  // The ids are nulled in place, so the child list keeps its length of 4 and the later indices do
  // not shift. The search from 1 tries 1 and 0, then wraps to 3.
  set->getChildIdsNc()[1] = AcDbObjectId();
  set->getChildIdsNc()[0] = AcDbObjectId();
  EXPECT_EQ(set->getExistingBar(1)->objectId(), bars[3]) << "1 and 0 missing: the last";
  EXPECT_EQ(set->getExistingBar(2)->objectId(), bars[2]);
  // With the direction turned, the search from 0 passes the missing 0 and 1 and stops at 2, where
  // the downward search would have ended at 3.
  set->setLL2LLOffset(1);
  EXPECT_EQ(set->getExistingBar(0)->objectId(), bars[2]) << "a positive offset searches upwards";
}

TEST_F(SetOfBarsDrawing, HarpMarksStandAtTheDisplayedBars) {
  laying(VLT_CRcEnums::kLT_Harp, 5);
  {
    Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
    // Two first bars and one last bar of five leave bars 0, 1 and 4, hence the three marks
    // expected at x = 0, 1 and 4.
    set->setDrawAllBars(0);
    set->setNrBarsDispl(0, 2);
    set->setNrBarsDispl(1, 0);
    set->setNrBarsDispl(2, 1);
    set->setMaxDistOfBars(1.0);  // five bars over the length of 4
    set->setDistToFirstBar(1.0);
  }
  const double s = line(20);
  vlt::display::Display display(db.get());
  display.setDragging(true);  // no harp line to the text block
  Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
  const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)};
  set->drawHarpMarks(&display.worldDraw(), pts, 0);
  const auto lines = linesOf(display);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(lines[1].startPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(lines[2].startPoint().isEqualTo(AcGePoint3d(4, 0, 0)));
  // The mark is as long as the style's size but is capped by the distance to the first bar, here
  // 1.0.
  EXPECT_NEAR(lines[0].length(), std::min(s, 1.0), 1e-9);

  // The amount 0.01 now caps the length, while the sign picks the side of the laying line. The
  // product of the two y values below is negative just when the marks lie on opposite sides.
  set->setDistToFirstBar(-0.01);
  vlt::display::Display shorter(db.get());
  shorter.setDragging(true);
  set->drawHarpMarks(&shorter.worldDraw(), pts, 0);
  const auto marks = linesOf(shorter);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_NEAR(marks[0].length(), 0.01, 1e-9) << "no longer than the distance to the first bar";
  EXPECT_LT(marks[0].endPoint().y * lines[0].endPoint().y, 0.0) << "a negative distance turns the marks";
}

TEST_F(SetOfBarsDrawing, ABaseLineMarkerNeedsItsSizeOrAlternatingMarking) {
  laying(VLT_CRcEnums::kLT_BV1, 2);
  Open<VLT_CRcSoBView> set(sob);
  VLT_CGiWorldDraw draw;
  // This vector goes in as a direction and comes back scaled: after a marker is drawn, its length
  // is the size of entry 23. A caller that needs the direction again must keep a copy.
  AcGeVector3d dir(0, 1, 0);
  set->cDrawBaseLineMarker(&draw, AcGePoint3d(0, 0, 0), dir);
  const double s23 = line(23);
  if (std::fabs(s23) > 2.22e-10) {
    ASSERT_EQ(draw.myGeometry().getLineSegs().size(), 1u);
    EXPECT_NEAR(dir.length(), s23, 1e-12);
  } else {
    EXPECT_TRUE(draw.myGeometry().getLineSegs().empty());
  }
  // A direction of length 0 cannot be scaled to the marker size, so no line may be added.
  AcGeVector3d zero(0, 0, 0);
  VLT_CGiWorldDraw none;
  set->cDrawBaseLineMarker(&none, AcGePoint3d(0, 0, 0), zero);
  EXPECT_TRUE(none.myGeometry().getLineSegs().empty());
}

// A drawing opens the set list, its style and its bar mark once and
// answers them from then on; outside a drawing each question opens them
// again.
TEST_F(SetOfBarsDrawing, TheSetListAndItsStyleAreOpenedOnceForADrawing) {
  laying(VLT_CRcEnums::kLT_BV1, 3);
  EXPECT_LE(objectsAskedToDraw(sob), 16u) << "13 (180 asking each time)";
  // A set list's drawing holds its style once asked, while it names it.
  {
    Open<VLT_CRcSLView> setList(list, AcDb::kForWrite);
    setList->setRcStyleId(styleId);
    // Answers are held for as long as this scope lives. The first question below may open the
    // style; the count is taken after it, so the second question must add nothing.
    const DrawnViewScope drawing(*setList);
    EXPECT_EQ(setList->getRcStyle()->objectId(), styleId);
    const std::size_t asked = VLT_DOZTransactionManager::objectsAsked();
    EXPECT_EQ(setList->getRcStyle()->objectId(), styleId);
    EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), asked);
    auto* other = new VLT_CRcStyle();
    const AcDbObjectId otherId = addToStyles(L"OTHER", other);
    // A held style has to be checked against the current id. If the drawing answered from what it
    // holds without that check, this change in mid-drawing would still return the first style.
    setList->setRcStyleId(otherId);
    EXPECT_EQ(setList->getRcStyle()->objectId(), otherId);
    setList->setRcStyleId(styleId);
    EXPECT_EQ(setList->getRcStyle()->objectId(), styleId);
  }
  // A set of bars' drawing holds its set list's bar mark once asked, while
  // the set list names it.
  const AcDbObjectId mark = addMark({});
  Open<VLT_CRcSLView>(list, AcDb::kForWrite)->setParentIdDBX(mark);
  {
    Open<VLT_CRcSoBView> set(sob);
    const DrawnViewScope drawing(*set);
    EXPECT_EQ(set->getBarMark()->objectId(), mark);
    const std::size_t asked = VLT_DOZTransactionManager::objectsAsked();
    EXPECT_EQ(set->getBarMark()->objectId(), mark);
    EXPECT_EQ(set->getRcSLView()->getBarMark()->objectId(), mark) << "the set list's own question";
    EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), asked);
    const AcDbObjectId other = addMark({}, L"2");
    Open<VLT_CRcSLView>(list, AcDb::kForWrite)->setParentIdDBX(other);
    EXPECT_EQ(set->getBarMark()->objectId(), other) << "the set list names another";
  }
  // In a set list's drawing its sets of bars answer the set list drawing
  // without opening it; a set list they name besides is opened once for
  // the drawing while they name it.
  const AcDbObjectId besides = addSetList(VLT_CRcEnums::kLT_BV1);
  {
    Open<VLT_CRcSLView> setList(list);
    const DrawnViewScope drawing(*setList);
    // The set is closed again when the lambda returns, but the set list pointer is still compared
    // afterwards. The expected counts can stay equal only if this Open itself is not counted.
    const auto parentOf = [&] {
      Open<VLT_CRcSoBView> set(sob);
      return set->getRcSLView();
    };
    const auto nameParent = [&](const AcDbObjectId& id) {
      Open<VLT_CRcSoBView>(sob, AcDb::kForWrite)->setParentIdDBX(id);
    };
    std::size_t asked = VLT_DOZTransactionManager::objectsAsked();
    EXPECT_EQ(parentOf(), setList.ptr);
    EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), asked) << "the set list drawing";
    nameParent(besides);
    const VLT_CRcSLView* named = parentOf();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->objectId(), besides);
    asked = VLT_DOZTransactionManager::objectsAsked();
    EXPECT_EQ(parentOf(), named);
    EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), asked) << "held once opened";
    nameParent(list);
    EXPECT_EQ(parentOf(), setList.ptr) << "named again";
    nameParent(AcDbObjectId::kNull);
    EXPECT_EQ(parentOf(), nullptr) << "named none";
    // Restores the original parent, since the questions below go through the set list.
    nameParent(list);
  }
  Open<VLT_CRcSoBView> set(sob);
  const std::size_t outside = VLT_DOZTransactionManager::objectsAsked();
  EXPECT_EQ(set->getRcStyle()->objectId(), styleId);
  EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), outside + 2) << "nothing is held between drawings";
  // Two more objects are opened although the previous question has just been answered: the set
  // list is opened again for its mark, because nothing was kept.
  set->getBarMark();
  EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), outside + 4);
}

TEST_F(SetOfBarsDrawing, WithoutBaseLineABV1LayingDrawsItsLineOnlyWhileDragged) {
  for (int baseLine : {0, 1}) {
    laying(VLT_CRcEnums::kLT_BV1, 3, baseLine);
    for (bool dragging : {false, true}) {
      vlt::display::Display display(db.get());
      display.setDragging(dragging);
      Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
      EXPECT_EQ(set->commonDrawBV1(&display.worldDraw()), 1);
      bool layingLine = false;
      for (const auto& l : linesOf(display))
        if (l.startPoint().isEqualTo(AcGePoint3d(0, 0, 0)) && l.endPoint().isEqualTo(AcGePoint3d(2, 0, 0)))
          layingLine = true;
      EXPECT_EQ(layingLine, dragging || baseLine != 0) << baseLine << dragging;
    }
  }
}

TEST_F(SetOfBarsDrawing, ACutMarkTheUserHidStaysHiddenWhileItsPointStays) {
  laying(VLT_CRcEnums::kLT_BV1, 3);
  auto marksDrawn = [&] {
    vlt::display::Display display(db.get());
    Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
    int leader = 0;
    // The line starts half a spacing before bar 0 and ends half a spacing after bar 2, so it
    // crosses the bars at x = 0, 1 and 2.
    const AcGePoint3d pts[2] = {AcGePoint3d(-0.5, 0, 0), AcGePoint3d(2.5, 0, 0)};
    set->cDrawCutMarkerBV1(&display.worldDraw(), pts, leader);
    int shown = 0;
    for (const BV3CutMark& mark : set->getVecCutMarks()[0]) shown += mark.m_DrawCut != 0 ? 1 : 0;
    return std::make_pair(set->getVecCutMarks()[0].size(), shown);
  };
  const auto first = marksDrawn();
  EXPECT_EQ(first.first, 3u) << "one mark per crossed bar";
  EXPECT_EQ(first.second, 3);
  {
    // The block closes the set before marksDrawn() opens it for writing again. The second drawing
    // must still give 3 marks, not 6, and carry the hidden state over to the mark at the same
    // point.
    Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
    set->getVecCutMarksNc()[0][1].m_DrawCut = 0;
  }
  const auto again = marksDrawn();
  EXPECT_EQ(again.first, 3u);
  EXPECT_EQ(again.second, 2) << "kept hidden";
}

TEST_F(SetOfBarsDrawing, TheFrameCopiesOfAnS1SLayingStandStretchedFromTheMiddleBar) {
  laying(VLT_CRcEnums::kLT_S1S, 3);
  VLT_CRcSoBView::setStretchFactor(2.0);
  vlt::display::Display display(db.get());
  Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
  AcDbPolyline& frame = set->getLabelFrameNc(&display.worldDraw());
  frame.addVertexAt(0, AcGePoint2d(0, 0));
  frame.addVertexAt(1, AcGePoint2d(0.1, 0));
  set->commonDrawS1S(&display.worldDraw());
  // The factor is static and would reach every later drawing in the process. It is reset before
  // the expectations, and no ASSERT stands between the two calls that could skip this line.
  VLT_CRcSoBView::setStretchFactor(1.0);
  const auto lines = linesOf(display);
  // The middle bar is bar 1; bars 0 and 2 lie 1 away: their copies 2 away.
  EXPECT_TRUE(hasEnd(lines, AcGePoint3d(-2, 0, 0)));
  EXPECT_TRUE(hasEnd(lines, AcGePoint3d(2, 0, 0)));
}

}  // namespace
}  // namespace vlt::rebar::testing
