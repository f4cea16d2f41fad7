// The text block of views: the layout per viewport (frame forms, turned
// blocks, laying offsets by connection and create version, views without
// style) and its drawing (frame and label, part texts, comment, multiplier
// while plotting, layings that show their block only while dragged).
#include "views/viewfixture.h"

#include "views/blocktextonce.h"

#include "db/dbsymtb.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "gi/gitextstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace vlt::rebar::testing {
namespace {

using vlt::display::Kind;

// A bar-mark view that shows the part texts the test gives it (1 number
// and diameter, 2 spacing, 3 text, 4 multiplier): the layout and drawing of
// the block apart from how the texts are made.
class TextedView : public VLT_CRcBMView {
 public:
  // The view holds a reference to the caller's map, not a copy. The map must therefore outlive the
  // view, and a test that changes it changes what existing views answer, with no object of the
  // drawing modified.
  TextedView(VLT_CViewObject::ViewType type, const std::map<int, CString>& texts)
      : VLT_CRcBMView(nullptr, type), m_Texts(texts) {}
  // Counts in a const method, hence the mutable members. The count is a running total over the
  // life of the view, so tests compare it with 1, then 2, then 3.
  CString getNrDiamStr(AcGiCommonDraw*, int) const override {
    ++nrDiamMade;
    return part(1);
  }
  CString getStrDist(AcGiCommonDraw*) const override {
    ++distMade;
    return part(2);
  }
  CString getStrText() const override { return part(3); }
  CString getStrMult() const override { return part(4); }

  mutable int nrDiamMade = 0;  // how often the number-and-diameter text was made
  mutable int distMade = 0;    // how often the length text was made

 private:
  // A part that is not in the map gives an empty text, so a test lists just the parts it wants
  // shown.
  CString part(int i) const {
    auto it = m_Texts.find(i);
    return it != m_Texts.end() ? it->second : CString();
  }
  const std::map<int, CString>& m_Texts;
};

class TextBlock : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    auto* s = new VLT_CRcStyle();
    s->setFromScale(50.0);
    styleId = addToStyles(L"BLOCK", s);
  }
  // A main bar-mark view with its bar mark of that label.
  AcDbObjectId markView(const CString& label, VLT_CViewObject::ViewType type = VLT_CViewObject::kOrig_BM) {
    // The two vertices lay the view along the x axis, so right and left of the block are plus and
    // minus x in the tests that compare points.
    auto* v = withVertices(new TextedView(type, texts), {{0, 0}, {1, 0}});
    v->setRcStyleId(styleId);
    const AcDbObjectId id = add(v);
    // The view must be in the drawing before the mark can be given its id, and the mark must exist
    // before the view can point back to it. A second call overwrites markId, which then names the
    // latest mark.
    markId = addMark({id}, label);
    Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
    open->setBarMarkId(markId);
    return id;
  }
  // The style is open for write while the change runs and is closed on return, so the next drawing
  // of a view reads the new values.
  void onStyle(const std::function<void(VLT_CRcStyle&)>& change) {
    Open<VLT_CRcStyle> style(styleId, AcDb::kForWrite);
    change(*style);
  }
  // Returns everything in the display's scene except empty texts, so a caller that wants one
  // drawing by itself passes a fresh Display. The checks use EXPECT because gtest's ASSERT cannot
  // be used in a function that returns a value.
  std::vector<vlt::display::Primitive> drawBlockOf(const AcDbObjectId& id, vlt::display::Display& display) {
    Open<VLT_CViewObject> view(id, AcDb::kForWrite);
    AcDbPolyline frame;
    EXPECT_EQ(view->drawBlock(&display.worldDraw(), frame), 1);
    // Taken from the polyline that drawBlock fills, so a test can tell that an outline was handed
    // back even where no frame line is drawn.
    lastFrameVertices = frame.numVerts();
    std::vector<vlt::display::Primitive> drawn;
    for (const auto& p : display.scene().primitives())
      if (p.kind != Kind::kText || !p.text().empty()) drawn.push_back(p);
    return drawn;
  }
  static std::vector<std::wstring> textsOf(const std::vector<vlt::display::Primitive>& drawn) {
    std::vector<std::wstring> result;
    for (const auto& p : drawn)
      if (p.kind == Kind::kText) result.push_back(p.text());
    return result;
  }

  AcDbObjectId styleId, markId;
  std::map<int, CString> texts;
  unsigned lastFrameVertices = 0;
};

TEST_F(TextBlock, TheFrameGapAndCellFollowTheFrameFormAndTheLabel) {
  const AcDbObjectId id = markView(L"12");
  Open<VLT_CRcBMView> view(id);
  const VLT_CRcStyle* style = view->getRcStyle();
  ASSERT_NE(style, nullptr);
  const AcGiTextStyle& label = style->set_RcText(nullptr, VLT_CRcEnums::TextName(0), 1.0);
  AcGeMatrix3d MO, MT;
  double gap = 0;
  AcGePoint2d L, K, R;
  AcGeVector3d dirObj, dirTB, normal;
  // The outputs checked below are the gap around the label, the label's size L, the cell K and the
  // reserve width R. The last pointer may be null when R is not wanted, as in the next test.
  view->getValues4TextBlock(nullptr, label, MO, MT, gap, L, K, dirObj, dirTB, normal, &R);
  const double size = label.textSize();
  ASSERT_GT(size, 0.0);
  EXPECT_NEAR(gap, 0.7 * size, 1e-12) << "frame form 3 by default";
  const AcGePoint2d twelve = label.extents(L"12", Adesk::kFalse, -1, Adesk::kFalse);
  EXPECT_NEAR(L.x, twelve.x, 1e-12);
  // The cell is at least as wide as the label is high, so a narrow label does not get a cell
  // narrower than its text.
  EXPECT_NEAR(K.x, std::max(L.x, L.y), 1e-12);
  EXPECT_NEAR(K.y, size, 1e-12);
  // The width of three digits, whatever the label: here the label has two.
  EXPECT_NEAR(R.x, label.extents(L"888", Adesk::kFalse, -1, Adesk::kFalse).x, 1e-12);
  EXPECT_TRUE(normal.isEqualTo(AcGeVector3d::kZAxis));
}

// With one character the size comes from the box of the glyph and not from its advance, which is
// what the two-character label above is measured by.
TEST_F(TextBlock, AOneCharacterLabelIsMeasuredByItsBoxAndAnEmptyOneAsOne) {
  for (const CString& label : {CString(L"7"), CString(L"")}) {
    const AcDbObjectId id = markView(label);
    Open<VLT_CRcBMView> view(id);
    const AcGiTextStyle& style = view->getRcStyle()->set_RcText(nullptr, VLT_CRcEnums::TextName(0), 1.0);
    AcGeMatrix3d MO, MT;
    double gap = 0;
    AcGePoint2d L, K;
    AcGeVector3d a, b, n;
    view->getValues4TextBlock(nullptr, style, MO, MT, gap, L, K, a, b, n, nullptr);
    AcGePoint2d low, high;
    ASSERT_EQ(style.extentsBox(label.IsEmpty() ? L"1" : label.GetString(), Adesk::kFalse, -1, Adesk::kFalse, low,
                               high),
              Acad::eOk);
    // The sum, not the difference, of the corners: a glyph from 0.1 to 0.6 counts as 0.7, its own
    // 0.5 plus the 0.1 in front repeated behind it, which leaves it centred.
    EXPECT_NEAR(L.x, high.x + low.x, 1e-12);
    EXPECT_NEAR(L.y, high.y + low.y, 1e-12);
  }
}

// The index of a part is the same in the points, in the record and, for parts 1 to 4, in the
// texts: 0 is the frame and 5 the comment. An empty label drops the frame alone; the other parts
// keep their places around its point.
TEST_F(TextBlock, PartsAreNeededByTheirTextsAndTheLabel) {
  texts = {{1, L"4 d12"}, {3, L"text"}, {4, L"2*"}};
  struct Case {
    CString label;
    int frame;
  };
  for (const Case& c : {Case{L"12", 1}, Case{L"", 0}}) {
    const AcDbObjectId id = markView(c.label);
    vlt::display::Display display(db.get());
    Open<VLT_CRcBMView> view(id);
    AcGePoint3d pts[6];
    // A return of 0 means the block is not turned; the test of the block read upside down gets 1
    // here. This call also fills the points that the comparisons below use.
    EXPECT_EQ(view->getTextBlockPts(&display.worldDraw(), pts, 1), 0);
    const VLT_CTextBlockVecs& record = view->getTextBlockVecs(&display.worldDraw());
    EXPECT_EQ(record.getNeeded(0), c.frame);
    EXPECT_EQ(record.getNeeded(1), 1);
    EXPECT_EQ(record.getNeeded(3), 1);
    EXPECT_EQ(record.getNeeded(4), 1);
    EXPECT_EQ(record.getNeeded(5), 0) << "no comment";
    EXPECT_GT(pts[1].x, pts[0].x) << "number and diameter right of the frame";
    EXPECT_LT(pts[3].x, pts[0].x) << "the text left of it";
    EXPECT_GT(pts[4].y, pts[0].y) << "the multiplier above";
    EXPECT_GT(record.getWidthToRight(), 0.0);
  }
}

TEST_F(TextBlock, AViewWithoutStyleGetsNoLayoutAndDrawsNothing) {
  texts = {{1, L"4 d12"}};
  const AcDbObjectId id = markView(L"12");
  {
    // Written in a scope of its own, so the view is closed again before it is opened for read
    // below.
    Open<VLT_CRcBMView> view(id, AcDb::kForWrite);
    view->setRcStyleId(AcDbObjectId());
  }
  vlt::display::Display display(db.get());
  Open<VLT_CRcBMView> view(id);
  AcGePoint3d pts[6];
  EXPECT_EQ(view->getTextBlockPts(&display.worldDraw(), pts, 1), 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(view->getTextBlockVecs(&display.worldDraw()).getNeeded(i), 0);
    // All six points come back at the origin, so a caller that ignores the needed flags would
    // place every part there.
    EXPECT_TRUE(pts[i].isEqualTo(AcGePoint3d::kOrigin));
  }
  AcDbPolyline frame;
  // Opened for read, the view is const, while drawBlock is not, hence the cast. The return is 1
  // even though nothing is drawn, so it does not tell whether a block appeared.
  EXPECT_EQ(const_cast<VLT_CRcBMView*>(view.ptr)->drawBlock(&display.worldDraw(), frame), 1);
  EXPECT_TRUE(display.scene().primitives().empty());
}

TEST_F(TextBlock, TheBlockDrawsItsFrameLabelAndParts) {
  texts = {{1, L"4 d12"}, {3, L"text"}, {4, L"2*"}};
  const AcDbObjectId id = markView(L"12");
  vlt::display::Display display(db.get());
  // The second half of the test compares the size of this result with a drawing without a frame
  // line, so both must come from the same view and texts.
  const auto drawn = drawBlockOf(id, display);
  EXPECT_GT(lastFrameVertices, 0u) << "the frame outline is handed back";
  const auto all = textsOf(drawn);
  for (const wchar_t* t : {L"12", L"4 d12", L"text", L"2*"})
    EXPECT_NE(std::find(all.begin(), all.end(), std::wstring(t)), all.end()) << t;

  onStyle([](VLT_CRcStyle& s) { s.setFrameForm(VLT_CMSEnums::FrameForm(5)); });
  // A second Display, since the first scene still holds the primitives drawn with the frame.
  vlt::display::Display again(db.get());
  const auto noFrame = drawBlockOf(id, again);
  EXPECT_LT(noFrame.size(), drawn.size()) << "frame form 5 draws no frame line";
  EXPECT_GT(lastFrameVertices, 0u) << "yet bounds the block";
}

TEST_F(TextBlock, TheNumberAndDiameterAreMadeOnceForEachDrawingOfTheBlock) {
  texts = {{1, L"4 d12"}};
  const AcDbObjectId id = markView(L"12");
  // Reads the counter from the object in the drawing. The cast holds for ids made by markView,
  // which creates a TextedView.
  const auto made = [&] {
    Open<VLT_CRcBMView> view(id);
    return static_cast<const TextedView*>(view.ptr)->nrDiamMade;
  };
  vlt::display::Display display(db.get());
  auto all = textsOf(drawBlockOf(id, display));
  EXPECT_NE(std::find(all.begin(), all.end(), std::wstring(L"4 d12")), all.end());
  EXPECT_EQ(made(), 1) << "the layout and the drawing share one text";
  {
    // No drawBlock surrounds this call, so there is no text to share and the count rises by one.
    Open<VLT_CRcBMView> view(id);
    AcGePoint3d pts[6];
    view->getTextBlockPts(&display.worldDraw(), pts, 1);
  }
  EXPECT_EQ(made(), 2) << "a layout outside a drawing makes its own";
  // Changes the map the view refers to and no object of the drawing, so a text held over from the
  // last drawing would still read 4 d12.
  texts[1] = L"5 d14";
  vlt::display::Display again(db.get());
  all = textsOf(drawBlockOf(id, again));
  EXPECT_NE(std::find(all.begin(), all.end(), std::wstring(L"5 d14")), all.end()) << "nothing held from the last drawing";
  EXPECT_EQ(made(), 3);
}

// The length of a main view's bar mark: made once for the layout and the
// drawing of the block (the view open for read, as a drawing opens it, so
// that the bar mark reaches it for its length).
TEST_F(TextBlock, TheLengthIsMadeOnceForEachDrawingOfTheBlock) {
  texts = {{1, L"4 d12"}, {2, L"2.50"}};
  const AcDbObjectId id = markView(L"12");
  onStyle([](VLT_CRcStyle& s) { s.setUnit(VLT_CNBEnums::kCM); });
  // Does without drawBlockOf, which opens the view for write. The counter is handed out through
  // the reference while the view is still open.
  const auto drawnTexts = [&](int& made) {
    vlt::display::Display display(db.get());
    Open<VLT_CRcBMView> view(id);
    AcDbPolyline frame;
    EXPECT_EQ(const_cast<VLT_CRcBMView*>(view.ptr)->drawBlock(&display.worldDraw(), frame), 1);
    made = static_cast<const TextedView*>(view.ptr)->distMade;
    const auto& primitives = display.scene().primitives();
    return textsOf(std::vector<vlt::display::Primitive>(primitives.begin(), primitives.end()));
  };
  int made = 0;
  auto all = drawnTexts(made);
  EXPECT_NE(std::find(all.begin(), all.end(), std::wstring(L"2.50")), all.end());
  EXPECT_EQ(made, 1) << "the layout and the drawing share one text";
  texts[2] = L"3.75";
  all = drawnTexts(made);
  EXPECT_NE(std::find(all.begin(), all.end(), std::wstring(L"3.75")), all.end())
      << "nothing held from the last drawing";
  // A running total: one text for the first drawing and one for this one.
  EXPECT_EQ(made, 2);
}

// Within a shared scope of the view, the block drawn for two draws (a view
// that draws itself to measure, then draws) makes its texts once; a scope
// of the same view within holds nothing of its own, one of another view
// shares nothing, and after the scope each drawing makes them again.
TEST_F(TextBlock, TheTextsAreMadeOnceForEveryDrawWithinASharedScope) {
  texts = {{1, L"4 d12"}};
  const AcDbObjectId id = markView(L"12");
  const AcDbObjectId other = markView(L"13");
  const auto made = [&](const AcDbObjectId& which) {
    Open<VLT_CRcBMView> view(which);
    return static_cast<const TextedView*>(view.ptr)->nrDiamMade;
  };
  const auto draw = [&](const AcDbObjectId& which) {
    vlt::display::Display display(db.get());
    return textsOf(drawBlockOf(which, display));
  };
  // The scope is given the view's address, taken here while the view is open. The test relies on
  // later opens of the same id reaching the same object.
  const VLT_CViewObject* shared = nullptr;
  {
    Open<VLT_CRcBMView> view(id);
    shared = view.ptr;
  }
  {
    const vlt::rebar::viewdraw::BlockTextsShared scope(shared);
    const auto first = draw(id);
    {
      // When this inner scope ends, the texts of the outer one must stay: the drawing after it
      // still gets the first text and the count stays at 1.
      const vlt::rebar::viewdraw::BlockTextsShared inner(shared);
      EXPECT_EQ(draw(id), first);
    }
    // Changed in the middle of the scope to tell held texts from new ones: the scope's own view
    // keeps showing 4 d12, while the other view shows 5 d14 at once.
    texts[1] = L"5 d14";
    EXPECT_EQ(draw(id), first) << "the texts the scope holds";
    EXPECT_EQ(made(id), 1);
    const auto another = draw(other);
    EXPECT_NE(std::find(another.begin(), another.end(), std::wstring(L"5 d14")), another.end());
    // A second drawing of the other view, to show that its texts are made again each time: two
    // drawings, two makings.
    draw(other);
    EXPECT_EQ(made(other), 2) << "another view's block shares nothing";
  }
  const auto after = draw(id);
  EXPECT_NE(std::find(after.begin(), after.end(), std::wstring(L"5 d14")), after.end());
  // One making for all three drawings within the scope and one for the drawing after it.
  EXPECT_EQ(made(id), 2);
}

TEST_F(TextBlock, AZeroMultiplierIsLeftOutOfPlotsWhenTheParametersSaySo) {
  texts = {{4, L"0*"}};
  const AcDbObjectId id = markView(L"12");
  // The parameter is set once for both rounds, so the round that is not plotting also shows that
  // it has no effect on the screen.
  params().setNoPlotMult_0(1);
  for (bool plotting : {false, true}) {
    vlt::display::Display display(db.get());
    display.setPlotGeneration(plotting);
    const auto all = textsOf(drawBlockOf(id, display));
    // Present must equal not plotting: the text 0* is found in the first round and missing in the
    // second.
    EXPECT_EQ(std::find(all.begin(), all.end(), std::wstring(L"0*")) != all.end(), !plotting);
  }
}

TEST_F(TextBlock, TheCommentShowsDiameterSignsAndParagraphs) {
  const AcDbObjectId id = markView(L"12");
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    // Holds both the small and the capital sign and a line break, so that the two signs and the
    // split into paragraphs are covered by one comment.
    mark->setComment(L"\u00f8 12\nneu \u00d8");
    mark->setDisplayComment(1);
  }
  vlt::display::Display display(db.get());
  Open<VLT_CRcBMView> view(id, AcDb::kForWrite);
  AcGePoint3d pts[6];
  // The layout comes first because it gives the point of part 5, where the comment is drawn below.
  view->getTextBlockPts(&display.worldDraw(), pts, 1);
  EXPECT_EQ(view->getTextBlockVecs(&display.worldDraw()).getNeeded(5), 1);
  AcGeMatrix3d MT;
  // Called directly and not through drawBlock, so the scene holds the comment's texts without
  // label or frame. MT is left as constructed, the identity.
  view->drawCommentPart(&display.worldDraw(), pts[5], MT, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1);
  std::vector<std::wstring> lines;
  for (const auto& p : display.scene().primitives())
    if (p.kind == Kind::kText && !p.text().empty()) lines.push_back(p.text());
  // The host lays the paragraphs out and shows %%c as its diameter sign.
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"\u00d8 12", L"neu \u00d8"}));
  AcDbObjectId record;
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
  // Looked up after the drawing, as drawing the comment is what enters the style in the table.
  EXPECT_EQ(table->getAt(L"VeltCADB_TEMPTEXTSTYLE", record), Acad::eOk) << "the comment's style is written";
  // The table was opened through a plain pointer and not through Open, so it has to be closed by
  // hand.
  table->close();
}

// Builds a chain of one bar in one set in one set list. The tests draw the set, while the settings
// of the laying, such as the diameter, are on the list.
class LayingBlock : public TextBlock {
 protected:
  void SetUp() override {
    // Must come first, as it creates the style that the set is given below.
    TextBlock::SetUp();
    bar = addSingleBar();
    sob = addSetOfBars({bar});
    list = addSetList(VLT_CRcEnums::kLT_BV1, {sob});
    Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
    set->setRcStyleId(styleId);
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    l->setDiameter(10.0);
  }
  // Whether a drawn text holds the part.
  static bool shows(const std::vector<std::wstring>& all, const wchar_t* part) {
    // Searches within the texts, since a laying may draw its count and diameter together with
    // other characters in one text.
    for (const std::wstring& t : all)
      if (t.find(part) != std::wstring::npos) return true;
    return false;
  }
  AcDbObjectId bar, sob, list;
};

TEST_F(LayingBlock, ALayingThatDrawsNoTextBlockShowsItOnlyWhileDragged) {
  {
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    // Written on the list although the set is what gets drawn, so the block of the set has to look
    // at its list for this flag.
    l->setDrawTextBlock(0);
  }
  for (bool dragging : {false, true}) {
    vlt::display::Display display(db.get());
    display.setDragging(dragging);
    const auto all = textsOf(drawBlockOf(sob, display));
    // One bar, the diameter sign and the diameter 10 set in SetUp make up the part searched for.
    EXPECT_EQ(shows(all, L"1\u00d810"), dragging) << "one bar of 10";
  }
}

TEST_F(LayingBlock, TheFramePointOfASingleSetOfBarsFollowsConnectionAndCreateVersion) {
  // The correction of the frame point by the line width or 0.1 (versions
  // above 903 except 1000), after the connection.
  Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
  const VLT_CRcStyle* style = set->getRcStyle();
  ASSERT_NE(style, nullptr);
  const double w = style->set_RcLine(nullptr, set.ptr, VLT_CRcEnums::LineName(20));
  struct Case {
    VLT_CRcEnums::TBConnection connection;
    double x;
  };
  // A test laying is created now (1200): 0.1.
  for (const Case& c : {Case{VLT_CRcEnums::kFront, -0.1}, Case{VLT_CRcEnums::kMid, 0.0},
                        Case{VLT_CRcEnums::kEnd, 0.1}}) {
    set->setTBConnection(c.connection);
    // Starts from the origin in every round, so p.x is the correction by itself. The 0.5 passed
    // along does not show in it: the results are -0.1, 0 and 0.1.
    AcGePoint3d p(0, 0, 0);
    set->correctPtFrame(nullptr, 0.5, p);
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.connection;
  }
  (void)w;
}

}  // namespace
}  // namespace vlt::rebar::testing

namespace vlt::rebar::testing {
namespace {

// The same set goes through both rounds, first read straight and then turned by half a circle. The
// turned layout must report itself by returning 1 and still need the same parts.
TEST_F(LayingBlock, ABlockReadUpsideDownIsTurnedAndKeepsItsSpacingPart) {
  for (double angle : {0.0, M_PI}) {
    Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
    // Gives the set a spacing to show. The set has a single bar, so there are no neighbours to
    // take one from.
    set->setMaxDistOfBars(0.15);
    // The angle is set before the layout is asked for, since the layout decides from it whether
    // the block has to be turned.
    set->initGeoVO(nullptr, &angle);
    vlt::display::Display display(db.get());
    AcGePoint3d pts[6];
    EXPECT_EQ(set->getTextBlockPts(&display.worldDraw(), pts, 1), angle == 0.0 ? 0 : 1);
    const VLT_CTextBlockVecs& record = set->getTextBlockVecs(&display.worldDraw());
    EXPECT_EQ(record.getNeeded(1), 1);
    EXPECT_EQ(record.getNeeded(2), 1) << angle;
    // Number and spacing must not fall on the same point, or the two texts would be drawn over
    // each other, whether the block is turned or not.
    EXPECT_FALSE(pts[1].isEqualTo(pts[2]));
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
