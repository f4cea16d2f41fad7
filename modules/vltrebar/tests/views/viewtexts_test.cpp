// The texts of the text-block parts over view and laying types (diameter
// sign and diameter, multiplier, number and diameter, spacing, text), what
// a single bar and a laying without set list answer, and the bending
// symbols at both ends of a view with the reset of one that has no
// direction.
#include "views/viewfixture.h"
#include "stylerecords.h"

#include "display/display.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <cmath>
#include <cstring>

namespace vlt::rebar::testing {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// The editor's default steel grade.
struct GradeApp : FakeViewApp {
  // Returns the member at each call, so a test can change the grade after the extension is
  // registered and the next text asked for sees it.
  CString getDefaultSteelGrade() override { return grade; }
  CString grade = L"B500";
};

// One style, kept in styleId, serves the layings and bar-mark views the helpers build. The helpers
// leave the ids of what they built last in list, sob and markId, so a test has to use those before
// it calls the same helper again.
class ViewTexts : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    auto* s = new VLT_CRcStyle();
    s->setFromScale(50.0);
    // Emptied so that the expected texts end with the diameter; the bar-mark test sets its own
    // text here.
    s->setTextAfterDiam(L"");
    VLT_CStyleLine line = s->getRcLine(18);
    line.m_Size = 0.5;
    s->setRcLine(18, line);
    styleId = addToStyles(L"TEXTS", s);
  }
  // A set list of P1 (bars of 10 mm, the multiplier) with one set of bars
  // of `bars` single bars per entry of `sets`.
  void laying(VLT_CRcEnums::LayingType type, std::initializer_list<int> sets = {4}, long multiplier = 1) {
    // Tests lay several times in one drawing; sob then indexes the sets of the latest call alone,
    // while the older layings stay in the drawing.
    sob.clear();
    list = addSetList(type, {}, multiplier);
    for (int n : sets) {
      const AcDbObjectId set = addSetOfBars();
      for (int i = 0; i < n; ++i) link(set, addSingleBar());
      link(list, set);
      sob.push_back(set);
    }
    // Opened after the links are made, since link() has to change the same list.
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    l->setRcStyleId(styleId);
    l->setDiameter(10.0);
    // The label matters beyond its own text: with an empty one the multiplier is not shown either.
    l->setLabel(L"P1");
  }
  // The change stays in the shared style and outlives a new laying(), which is why tests that set
  // the multiplier at the number set it back.
  void onStyle(const std::function<void(VLT_CRcStyle&)>& change) {
    Open<VLT_CRcStyle> style(styleId, AcDb::kForWrite);
    change(*style);
  }
  // Changes the list of the latest laying(); the next laying() starts from a new list with its
  // default settings.
  void onList(const std::function<void(VLT_CRcSLView&)>& change) {
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    change(*l);
  }
  // The texts of a view: number and diameter (flag 0 and 1), spacing, text
  // and multiplier.
  std::vector<std::wstring> texts(const AcDbObjectId& id) {
    Open<VLT_CViewObject> v(id);
    vlt::display::Display display(db.get());
    AcGiCommonDraw* draw = &display.worldDraw();
    return {v->getNrDiamStr(draw, 0).str(), v->getNrDiamStr(draw, 1).str(), v->getStrDist(draw).str(),
            v->getStrText().str(), v->getStrMult().str()};
  }
  // The flag is also the index into texts(), so it may be 0 or 1 alone; 2 would answer the
  // spacing.
  std::wstring nrDiam(const AcDbObjectId& id, int flag = 0) { return texts(id)[flag]; }
  // A bar-mark view of the type with a bar mark "7" of 12 mm in the style.
  AcDbObjectId markView(VLT_CViewObject::ViewType type) {
    auto* v = withVertices(new VLT_CRcBMView(nullptr, type), {{0, 0}, {4, 0}});
    v->setViewType(type);
    v->setRcStyleId(styleId);
    // The view goes into the drawing before its mark, because addMark() needs the id of the view.
    // It is then opened again to point back at the mark.
    const AcDbObjectId id = add(v);
    markId = addMark({id}, L"7");
    Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
    open->setBarMarkId(markId);
    return id;
  }

  AcDbObjectId styleId, list, markId;
  std::vector<AcDbObjectId> sob;
};

TEST_F(ViewTexts, TheDiameterSignAndTheDiameter) {
  laying(VLT_CRcEnums::kLT_BV1);
  // Signs of styles read from records before 800, which keep them as
  // 8-bit texts of up to 12 characters.
  struct Sign {
    const char* style;
    const wchar_t* shown;
  };
  int n = 0;
  // The second sign is split into two literals because a hex escape takes in all hex digits that
  // follow, and "abcdef" would be read as part of it. Its 12 characters show the cut: the sign
  // byte becomes %%c, a to j follow, and the twelfth character, k, is dropped.
  for (const Sign& c : {Sign{"\xf8", L"%%c"}, Sign{"\xf8" "abcdefghijk", L"%%cabcdefghij"},
                        Sign{"x\xf8y", L"x%%cy"}, Sign{"d", L"d"}}) {
    OldStyle p;
    p.version = 799;
    VLT_CRcStyle::ExtBlock block;
    std::memset(block.DiamSignOld, 0, sizeof(block.DiamSignOld));
    // The minimum keeps the copy inside the field, and the zeros set before end any shorter sign.
    std::memcpy(block.DiamSignOld, c.style, std::min(std::strlen(c.style), sizeof(block.DiamSignOld)));
    p.block = bytesOf(block);
    auto* style = new VLT_CRcStyle();
    vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
    oldStyleRecord(p).toDwg(&filer);
    filer.rewind();
    // The old record is read into a style that is not yet in the drawing; it is added after a
    // successful read, under a name of its own (SIGN1, SIGN2 and so on).
    ASSERT_EQ(style->dwgInFields(&filer), Acad::eOk);
    const AcDbObjectId id = addToStyles(CString(L"SIGN") + CString(std::to_wstring(++n).c_str()), style);
    onList([&](VLT_CRcSLView& l) { l.setRcStyleId(id); });
    Open<VLT_CRcSLView> l(list);
    EXPECT_EQ(l->getStrDiamSign().str(), std::wstring(c.shown)) << c.style;
  }
  // Back to the style of the fixture, as the diameters below are formatted with the style the list
  // answers.
  onList([&](VLT_CRcSLView& l) { l.setRcStyleId(styleId); });
  Open<VLT_CRcSLView> l(list);
  const VLT_CRcStyle* style = l->getRcStyle();
  struct Diameter {
    double value;
    const wchar_t* shown;
  };
  // One decimal at most, and none for whole diameters: 12.34 gives 12.3 and 12.0 gives 12.
  for (const Diameter& c : {Diameter{12.0, L"12"}, Diameter{12.34, L"12.3"}, Diameter{8.0, L"8"},
                            Diameter{6.5, L"6.5"}})
    EXPECT_EQ(l->getStrDiam(c.value, style).str(), std::wstring(c.shown)) << c.value;
  params().setBarNumberAsDiam(1);
  // Compared with getBarNumber() itself, so the test holds that both agree and not which number
  // belongs to 12 mm.
  EXPECT_EQ(l->getStrDiam(12.0, style), getBarNumber(12.0, style)) << "bar numbers instead of diameters";
  params().setBarNumberAsDiam(0);
}

TEST_F(ViewTexts, TheMultiplierOfLayings) {
  struct Case {
    std::initializer_list<int> sets;
    long multiplier;
    const wchar_t* label;
    const wchar_t* list;
    const wchar_t* set;
  };
  // A multiplier of 1 shows nothing, and 3 gives "3*" on the list and on its single set. Without a
  // label it vanishes from both; with two sets the list alone keeps it.
  for (const Case& c : {Case{{4}, 1, L"P1", L"", L""}, Case{{4}, 3, L"P1", L"3*", L"3*"},
                        Case{{4}, 3, L"", L"", L""}, Case{{4, 2}, 3, L"P1", L"3*", L""}}) {
    laying(VLT_CRcEnums::kLT_BV1, c.sets, c.multiplier);
    onList([&](VLT_CRcSLView& l) { l.setLabel(c.label); });
    SCOPED_TRACE(::testing::Message() << c.multiplier << " " << c.sets.size() << " sets, label " << c.label);
    EXPECT_EQ(texts(list)[4], std::wstring(c.list));
    EXPECT_EQ(texts(sob[0])[4], std::wstring(c.set)) << "a set of bars drawn as a set list has none";
  }
}

TEST_F(ViewTexts, TheNumberAndDiameterOfLayings) {
  // The default sign; linear laying: the count of bars, or none when the set list does not
  // show it; with the multiplier at the number its text first.
  laying(VLT_CRcEnums::kLT_BV1);
  // The parts in order: a blank for flag 0, the four bars of the set, the sign, the list's
  // diameter of 10. A list with a single set answers the same text as that set.
  EXPECT_EQ(nrDiam(sob[0]), L" 4%%c10");
  EXPECT_EQ(nrDiam(list), L" 4%%c10");
  onList([](VLT_CRcSLView& l) { l.setDrawNrOfBars(0); });
  EXPECT_EQ(nrDiam(sob[0]), L" %%c10");
  // A new laying, because the list before had its number of bars switched off.
  laying(VLT_CRcEnums::kLT_BV1, {4}, 3);
  onStyle([](VLT_CRcStyle& s) { s.setMultiAtNum(1); });
  EXPECT_EQ(nrDiam(sob[0]), L" 3*4%%c10");
  onStyle([](VLT_CRcStyle& s) { s.setMultiAtNum(0); });
  // Drawn as a set list: the set's count in brackets, or nothing.
  laying(VLT_CRcEnums::kLT_BV1, {4, 2});
  // sob[1] is the set with two bars; sign, diameter and leading blank are all left out here.
  EXPECT_EQ(nrDiam(sob[1]), L"(2)");
  onList([](VLT_CRcSLView& l) { l.setDrawNrOfBars(0); });
  EXPECT_EQ(nrDiam(sob[1]), L"");
  // Pointer layings: without bars the sign and diameter, the blank on the
  // side the flag says; with bars their count.
  laying(VLT_CRcEnums::kLT_BV3, {0});
  EXPECT_EQ(nrDiam(sob[0], 0), L" %%c10");
  EXPECT_EQ(nrDiam(sob[0], 1), L"%%c10 ");
  laying(VLT_CRcEnums::kLT_BV3, {0}, 3);
  onStyle([](VLT_CRcStyle& s) { s.setMultiAtNum(1); });
  EXPECT_EQ(nrDiam(sob[0], 0), L" 3*%%c10");
  EXPECT_EQ(nrDiam(sob[0], 1), L"3*%%c10 ");
  // The multiplier at the number is still switched on in the style from the case above. Once it is
  // off, the count stands alone although the list keeps its multiplier of 3.
  laying(VLT_CRcEnums::kLT_BV3, {4}, 3);
  EXPECT_EQ(nrDiam(sob[0]), L" 3*4%%c10");
  onStyle([](VLT_CRcStyle& s) { s.setMultiAtNum(0); });
  EXPECT_EQ(nrDiam(sob[0]), L" 4%%c10");
  // No base line: no text for pointer and cut layings; never for S1S.
  for (VLT_CRcEnums::LayingType type : {VLT_CRcEnums::kLT_BV3, VLT_CRcEnums::kLT_S1}) {
    laying(type);
    Open<VLT_CRcSoBView> s(sob[0], AcDb::kForWrite);
    s->setDrawBaseLine(0);
    // Asked of the open set directly, as nrDiam() would open it a second time while it is open for
    // write.
    EXPECT_TRUE(s->getNrDiamStr(nullptr, 0).IsEmpty()) << type;
  }
  // The new set has its base line drawn, so the empty text comes from the laying type alone.
  laying(VLT_CRcEnums::kLT_S1S);
  EXPECT_EQ(nrDiam(sob[0]), L"");
}

TEST_F(ViewTexts, TheNumberAndDiameterOfBarMarkViews) {
  onStyle([](VLT_CRcStyle& s) {
    s.setTextAfterDiam(L";");
    s.setBMCopyText(L"wie");
    s.setVEText(L"VE ");
  });
  const AcDbObjectId stage = markView(VLT_CViewObject::kSoC_BM);
  {
    Open<VLT_CRcBMView> v(stage, AcDb::kForWrite);
    v->setSoCAddNumber(2);
  }
  // Four bars laid by a set list of the bar mark.
  laying(VLT_CRcEnums::kLT_BV1);
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    // The mark lists the set list as its child and the list names the mark as its parent; the
    // count of 4 reaches the view over this link. It must be made before the next markView(),
    // which overwrites markId.
    mark->getChildIdsNc().append(list);
    onList([&](VLT_CRcSLView& l) { l.setParentIdDBX(markId); });
  }
  // The diameter is the 12 of the bar mark, not the 10 of the set list that lays its bars.
  EXPECT_EQ(nrDiam(stage), L" 4 (+2)%%c12;") << "count, additions, sign, diameter, text after the diameter";
  EXPECT_EQ(nrDiam(markView(VLT_CViewObject::kCopy_BM)), L"wie 7");
  // The blank after VE belongs to the style's text. The text after the diameter, set to ";" above,
  // does not appear for this view type.
  EXPECT_EQ(nrDiam(markView(VLT_CViewObject::kVE_BM)), L" VE %%c12");
}

TEST_F(ViewTexts, TheSpacingShowsTheLayingDistanceAndAnotherSteelGrade) {
  onStyle([](VLT_CRcStyle& s) { s.setDistText(L"e="); });
  laying(VLT_CRcEnums::kLT_BV1);
  {
    Open<VLT_CRcSoBView> s(sob[0], AcDb::kForWrite);
    s->setMaxDistOfBars(0.15);
  }
  // The distance is shown times 100: 0.15 becomes 15 behind the style's "e=".
  EXPECT_EQ(texts(sob[0])[2], L"e=15");
  onList([](VLT_CRcSLView& l) { l.setAsSingleBarLay(1); });
  EXPECT_EQ(texts(sob[0])[2], L"") << "laid as single bars";

  GradeApp app;
  VLT_CViewObject::setProtExt(&app);
  const AcDbObjectId main = markView(VLT_CViewObject::kOrig_BM);
  const std::wstring same = texts(main)[2];
  EXPECT_EQ(same.find(L"B500"), std::wstring::npos) << "the default grade is not shown";
  EXPECT_FALSE(same.empty()) << "the length";
  app.grade = L"B500B";
  // The grade added is the view's own B500, shown because the default now differs from it. B500B
  // begins with B500, so the two must be compared as whole texts.
  EXPECT_EQ(texts(main)[2], same + L" B500");
}

TEST_F(ViewTexts, TheTextOfASetListAndItsSetsOfBars) {
  laying(VLT_CRcEnums::kLT_BV1);
  onList([](VLT_CRcSLView& l) {
    const CString text = L"oben";
    l.initNonGeoSL(nullptr, nullptr, nullptr, &text, nullptr, nullptr);
  });
  // The blank in front is added to the stored text.
  EXPECT_EQ(texts(list)[3], L" oben");
  EXPECT_EQ(texts(sob[0])[3], L" oben");
  laying(VLT_CRcEnums::kLT_BV1, {4, 2});
  EXPECT_EQ(texts(sob[0])[3], L"") << "drawn as a set list";
}

TEST_F(ViewTexts, ASingleBarAndALayingWithoutSetListHaveNoTexts) {
  laying(VLT_CRcEnums::kLT_BV1, {4}, 3);
  Open<VLT_CRcSoBView> s(sob[0]);
  // Five empty texts, one for each entry of texts(). The list has a label, a multiplier and a
  // diameter, yet its single bar shows none of them.
  const std::vector<std::wstring> none(5);
  EXPECT_EQ(texts(s->getChildIds()[0]), none);
  const AcDbObjectId orphan = addSetOfBars({addSingleBar()});
  EXPECT_EQ(texts(orphan), none);
  Open<VLT_CRcSoBView> o(orphan);
  EXPECT_EQ(o->getBendingSymbol(0), VLT_CViewObject::kNoSymbol);
}

// symbols() adds a new view for each call and leaves its id and the symbol size behind, so
// expected geometry is computed after the call from the size of the same drawing.
class BendingSymbols : public ViewTexts {
 protected:
  // The bar-mark view from (0, 0) to (4, 0) with the symbol at both ends,
  // its symbols drawn.
  std::vector<Primitive> symbols(VLT_CViewObject::BendingSymbol symbol,
                                 std::initializer_list<AcGePoint2d> points = {{0, 0}, {4, 0}}) {
    auto* v = withVertices(new VLT_CRcBMView(nullptr, VLT_CViewObject::kOrig_BM), points);
    v->setRcStyleId(styleId);
    id = add(v);
    Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
    open->setBendingSymbol(symbol, 0);
    open->setBendingSymbol(symbol, 1);
    vlt::display::Display display(db.get());
    size = open->getRcStyle()->set_RcLine(nullptr, open.ptr, VLT_CRcEnums::LineName(18));
    open->cDrawBendingSymbols(&display.worldDraw());
    // Returned by value, since the display ends with this call.
    return display.scene().primitives();
  }
  // Accepts the line in either direction, so the tests do not depend on which end a stroke is
  // drawn from.
  static bool hasLine(const std::vector<Primitive>& all, const AcGePoint3d& a, const AcGePoint3d& b) {
    const AcGeTol tol(1e-9, 1e-9);
    for (const Primitive& p : all)
      if (p.kind == Kind::kPolyline && p.points.size() == 2 &&
          ((p.points[0].isEqualTo(a, tol) && p.points[1].isEqualTo(b, tol)) ||
           (p.points[0].isEqualTo(b, tol) && p.points[1].isEqualTo(a, tol))))
        return true;
    return false;
  }
  AcDbObjectId id;
  double size = 0.0;
};

TEST_F(BendingSymbols, CirclesOpenAndFilledAtBothEnds) {
  for (auto symbol : {VLT_CViewObject::kUpBending, VLT_CViewObject::kFilledCircle}) {
    const auto drawn = symbols(symbol);
    ASSERT_GT(size, 0.0);
    ASSERT_EQ(drawn.size(), 2u) << symbol;
    for (int end = 0; end < 2; ++end) {
      EXPECT_EQ(drawn[end].kind, Kind::kCircle);
      // The start comes first: index 0 lies at x = 0, index 1 at x = 4.
      EXPECT_TRUE(drawn[end].center().isEqualTo(AcGePoint3d(4.0 * end, 0, 0)));
      EXPECT_NEAR(drawn[end].radius(), size / 2, 1e-12);
      EXPECT_EQ(drawn[end].traits.fillType,
                symbol == VLT_CViewObject::kFilledCircle ? kAcGiFillAlways : kAcGiFillNever);
    }
  }
}

TEST_F(BendingSymbols, DownBendingIsAnXOfTheSymbolSize) {
  const auto drawn = symbols(VLT_CViewObject::kDownBending);
  ASSERT_EQ(drawn.size(), 4u);
  // Each stroke runs at 45 degrees through the end point and is as long as the size. With a size
  // of 0.5, h is about 0.177.
  const double h = size / 2 / std::sqrt(2.0);
  for (double x : {0.0, 4.0}) {
    EXPECT_TRUE(hasLine(drawn, AcGePoint3d(x - h, -h, 0), AcGePoint3d(x + h, h, 0))) << x;
    EXPECT_TRUE(hasLine(drawn, AcGePoint3d(x + h, -h, 0), AcGePoint3d(x - h, h, 0))) << x;
  }
}

TEST_F(BendingSymbols, SideStrokesLeaveTheBarAtTwiceTheSize) {
  struct Case {
    VLT_CViewObject::BendingSymbol symbol;
    double startY, endY;
  };
  // The side is meant looking from each end into the bar. For kRightDown the start looks along +x,
  // so right is -y; the end looks along -x, so right is +y. kLeftDown mirrors both.
  for (const Case& c : {Case{VLT_CViewObject::kRightDown, -1, 1}, Case{VLT_CViewObject::kLeftDown, 1, -1}}) {
    const auto drawn = symbols(c.symbol, {{0, 0}, {4, 0}});
    ASSERT_EQ(drawn.size(), 2u);
    const double d = 2 * size / std::sqrt(2.0);
    EXPECT_TRUE(hasLine(drawn, AcGePoint3d(0, 0, 0), AcGePoint3d(d, c.startY * d, 0))) << c.symbol;
    EXPECT_TRUE(hasLine(drawn, AcGePoint3d(4, 0, 0), AcGePoint3d(4 - d, c.endY * d, 0))) << c.symbol;
  }
  // Along a bar running up, the stroke turns with it.
  const auto up = symbols(VLT_CViewObject::kRightDown, {{0, 0}, {0, 4}});
  const double d = 2 * size / std::sqrt(2.0);
  // The bar now looks along +y, so right is +x and the stroke goes to (d, d).
  EXPECT_TRUE(hasLine(up, AcGePoint3d(0, 0, 0), AcGePoint3d(d, d, 0)));
}

TEST_F(BendingSymbols, ASideSymbolWithoutDirectionIsReset) {
  // A single vertex gives no direction. symbols() has the view open for write, so drawing can
  // reset the stored symbols, which are then read from the view opened anew.
  const auto drawn = symbols(VLT_CViewObject::kRightDown, {{1, 1}});
  EXPECT_TRUE(drawn.empty());
  Open<VLT_CRcBMView> v(id);
  EXPECT_EQ(v->getBendingSymbol(0), VLT_CViewObject::kNoSymbol);
  EXPECT_EQ(v->getBendingSymbol(1), VLT_CViewObject::kNoSymbol);
}

}  // namespace
}  // namespace vlt::rebar::testing
