// The bar-mark view's texts: the lap length and the spacing of distribution
// bars by unit, in count mode, with the sum of separate lengths and the
// multipliers of region and stage; the stage text; the dimension text and
// values; the listing in both languages.
#include "views/viewfixture.h"

#include "framelayings.h"

#include "acad/commandline.h"
#include "vltbase/ostream.h"
#include "vltbase/region.h"
#include "vltbase/secscale.h"
#include "vltbase/setupaccess.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/soclist.h"
#include "vltrebar/stirrupdims.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vlt::rebar::testing {
namespace {

// Shares one bar mark between the helpers: view() creates a mark and stores its id in markId, and
// onMark(), lapText(), spacingText() and inFrames() all change that mark. A test with several
// views therefore reaches only the mark of the view made last.
class BMViewTexts : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    VLT_CRegion::rxInit();
    VLT_CMultiplArea::rxInit();
    // The hierarchy is built after both rxInit calls, because classes registered later would not
    // be linked into the runtime class tree.
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // The list of multiplier areas is global and outlives the database of a test. An area left in
    // it could multiply the spacing texts of the next test.
    get_MultiplList().setLogicalLength(0);
    VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().clear();
    ViewTest::TearDown();
  }
  AcDbObjectId style(VLT_CNBEnums::Units unit) {
    auto* s = new VLT_CRcStyle();
    s->setUnit(unit);
    s->setVELapLText(L"\u00fc=");
    s->setVElfdmText(L"lfd.");
    // The counter gives every style of a test its own name, U1, U2 and so on, so a test can add
    // several styles without a clash of names.
    return addToStyles((L"U" + std::to_wstring(++styles)).c_str(), s);
  }
  // A view of the type with the style, and its bar mark.
  AcDbObjectId view(VLT_CViewObject::ViewType type, const AcDbObjectId& styleId, bool withMark = true) {
    auto* v = withVertices(new VLT_CRcBMView(nullptr, type), {{0, 0}, {1, 0}});
    v->setRcStyleId(styleId);
    const AcDbObjectId id = add(v);
    // Mark and view refer to each other by id. The view has to be in the database before the mark
    // can name it, and it is opened again afterwards to take the mark's id.
    if (withMark) {
      markId = addMark({id}, L"7");
      // With no addition the expected texts follow from the lengths of the test alone.
      onMark([](VLT_CBarMark& mark) { mark.setVECPRMAddition(0.0); });
      Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
      open->setBarMarkId(markId);
    }
    return id;
  }
  void setStyle(const AcDbObjectId& viewId, const AcDbObjectId& styleId) {
    Open<VLT_CRcBMView> open(viewId, AcDb::kForWrite);
    open->setRcStyleId(styleId);
  }
  void onMark(const std::function<void(VLT_CBarMark&)>& change) {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    // The mark is closed again when this returns, so a text asked for afterwards does not meet a
    // mark still open for writing.
    change(*mark);
  }
  // The lap-length text for the lap length, the spacing text for the
  // running metres.
  CString lapText(const AcDbObjectId& id, double length) {
    // The length goes into the bar mark, not the view: the view only formats what its mark holds,
    // in the unit of its own style.
    onMark([&](VLT_CBarMark& mark) { mark.setVE_LL(length); });
    Open<VLT_CRcBMView> v(id);
    return v->getStrText4VE();
  }
  CString spacingText(const AcDbObjectId& id, double meters) {
    onMark([&](VLT_CBarMark& mark) { mark.setVECurrentMeter(meters); });
    return text(id);
  }
  // Layings of the bar mark's distribution bars in detail frames, each of
  // a length (of its set of bars' frame laying) and a multiplier; earlier
  // layings go.
  void inFrames(std::initializer_list<std::pair<double, long>> layings) {
    // Only the mark's list of children is emptied; the laying objects themselves are not erased
    // here.
    onMark([&](VLT_CBarMark& mark) { mark.getChildIdsNc().setLogicalLength(0); });
    for (const auto& [length, multiplier] : layings) {
      // The position moves on by 2 and is not reset by a second call, so frames lie at x = 2, 4, 6
      // and so on and no two share an insertion point.
      framesAt += 2.0;
      addVELaying(*db, markId, AcGePoint2d(framesAt, 50.0), length, multiplier);
    }
  }
  CString text(const AcDbObjectId& id) {
    Open<VLT_CRcBMView> v(id);
    return v->getStrDist4VE();
  }
  std::wstring listing(const AcDbObjectId& id) {
    // The capture has to exist before list() runs, since it collects what is written to the
    // command line during its lifetime.
    vlt::host::CommandLineCapture capture;
    Open<VLT_CRcBMView> v(id);
    v->list();
    return capture.text();
  }
  AcDbObjectId markId;
  int styles = 0;
  double framesAt = 0.0;
};

TEST_F(BMViewTexts, LapLengthAndSpacingInTheStylesUnit) {
  // The same length as lap length and as running metres: the spacing keeps
  // two decimals where metres switch to a smaller unit.
  struct Case {
    int unit;
    double length;
    const wchar_t* lap;
    const wchar_t* spacing;
  };
  // Units 0 and 4 change with the size of the value: 0.75 m becomes 75 cm or 750 mm, while 1.5 m
  // and 2.0 m stay in metres. The other units are fixed, as 0.254 m / 0.0254 = 10.0 inches. Unit 7
  // prints the bare number without a unit name.
  const Case cases[] = {{0, 0.75, L"\u00fc= 75cm", L"75.00 lfd.cm"},     {0, 1.5, L"\u00fc= 1.50m", L"1.50 lfd.m"},
                        {1, 1.2, L"\u00fc= 1200mm", L"1200 lfd.mm"},      {3, 1.5, L"\u00fc= 150cm", L"150 lfd.cm"},
                        {2, 0.254, L"\u00fc= 10.0Inch", L"10.0 lfd.Inch"}, {4, 0.75, L"\u00fc= 750mm", L"750.00 lfd.mm"},
                        {4, 2.0, L"\u00fc= 2.00m", L"2.00 lfd.m"},        {7, 0.5, L"\u00fc= 0.50", L"0.50 lfd."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    // Each case gets a new style, view and mark, so no length or unit is carried over from the
    // case before.
    const AcDbObjectId id = view(VLT_CViewObject::kVE_BM, style(static_cast<VLT_CNBEnums::Units>(c.unit)));
    EXPECT_EQ(lapText(id, c.length), CString(c.lap));
    EXPECT_EQ(spacingText(id, c.length), CString(c.spacing));
  }
}

TEST_F(BMViewTexts, CountModeStatesBarsOfTheMaximumLength) {
  const AcDbObjectId id = view(VLT_CViewObject::kVE_BM, style(VLT_CNBEnums::kM));
  inFrames({{25.0, 1}});
  params().setCPRM_VE_UseNr(1);
  params().setMaxBarLength(12.0);
  // The count is rounded up to whole bars: 25 m / 12 m = 2.08 gives 3 bars, each stated with the
  // full maximum length.
  EXPECT_EQ(std::wstring(text(id).GetString()), std::wstring(L"3x12.00m"));
  setStyle(id, style(VLT_CNBEnums::kMM));
  EXPECT_EQ(std::wstring(text(id).GetString()), std::wstring(L"3x12000mm"));
  setStyle(id, style(VLT_CNBEnums::kInch));
  // A laying of exactly one maximum length needs one bar and no second one. 12 m / 0.0254 =
  // 472.44, shown with one decimal as 472.4.
  inFrames({{12.0, 1}});
  EXPECT_EQ(std::wstring(text(id).GetString()), std::wstring(L"1x472.4Inch"));

  // Count mode off, or no count flag: the spacing text.
  setStyle(id, style(VLT_CNBEnums::kM));
  params().setCPRM_VE_UseNr(0);
  inFrames({{25.0, 1}});
  // The running metres are still rounded to whole bars when the count is not shown: 3 bars of 12 m
  // make 36.00, not the 25.00 that were laid.
  EXPECT_EQ(std::wstring(text(id).GetString()), std::wstring(L"36.00 lfd.m")) << "whole bars of the maximum length";

  // No maximum bar length: nothing to count by, the spacing text.
  params().setCPRM_VE_UseNr(1);
  params().setMaxBarLength(0.0);
  // With a maximum of zero there is no bar length to divide by, so the 25 m pass through without
  // rounding.
  EXPECT_EQ(std::wstring(text(id).GetString()), std::wstring(L"25.00 lfd.m"));
}

TEST_F(BMViewTexts, SeparateLengthsAreSummedUpInFront) {
  const AcDbObjectId styleId = style(VLT_CNBEnums::kM);
  {
    Open<VLT_CRcStyle> s(styleId, AcDb::kForWrite);
    // This switch on the style puts the sum of the single lengths in front of the total.
    s->setSumDemerge(1);
  }
  const AcDbObjectId id = view(VLT_CViewObject::kVE_BM, styleId);
  // A maximum of zero turns off the rounding to whole bars, so the total is the plain sum of the
  // layings.
  params().setMaxBarLength(0.0);
  inFrames({{1.5, 2}, {2.0, 1}});
  // A multiplier above one is written as a factor and a multiplier of one is left out: 2 * 1.50 +
  // 2.00 = 5.00.
  EXPECT_EQ(std::wstring(text(id).GetString()), std::wstring(L"2*1.50+2.00=5.00 lfd.m"));
  inFrames({{1.5, 1}});
  EXPECT_EQ(std::wstring(text(id).GetString()), std::wstring(L"1.50 lfd.m")) << "one single length adds nothing";
  // A single length with a multiplier of two still gets its sum, unlike the single length with
  // multiplier one above. The total of 0.50 m falls below one metre, so summand and total both
  // change to centimetres.
  inFrames({{0.25, 2}});
  EXPECT_EQ(std::wstring(text(id).GetString()), std::wstring(L"2*25.00=50.00 lfd.cm")) << "the lengths converted with the spacing";
}

TEST_F(BMViewTexts, RegionAndStageMultiplyTheSpacing) {
  ASSERT_EQ(vlt_setDwgScaleToSetup(100.0, db.get()), Acad::eOk);
  const AcDbObjectId id = view(VLT_CViewObject::kVE_BM, style(VLT_CNBEnums::kM));
  // add() returns the id under which the mark refers to the stage; the 3 is the stage's
  // multiplier, which shows up as the factor in front of the spacing.
  const int stage = params().getSoCListNc()->add(L"EG", 3);
  onMark([&](VLT_CBarMark& mark) { mark.setSoCId(stage); });
  EXPECT_EQ(spacingText(id, 2.5), CString(L"3x2.50 lfd.m"));
  // The area spans -5 to 5 in both directions and so encloses the view, which runs from (0, 0) to
  // (1, 0). Its factor 2 is multiplied with the stage's factor, 2 * 3 = 6, and both appear as one
  // number.
  get_MultiplList().append(add(new VLT_CMultiplArea(AcGePoint2d(-5, -5), AcGePoint2d(5, 5), 2, 0)));
  EXPECT_EQ(spacingText(id, 2.5), CString(L"6x2.50 lfd.m"));
  // Stage -1 means no stage, which leaves the factor 2 of the area alone.
  onMark([](VLT_CBarMark& mark) { mark.setSoCId(-1); });
  EXPECT_EQ(spacingText(id, 2.5), CString(L"2x2.50 lfd.m"));
}

TEST_F(BMViewTexts, TheStageText) {
  const AcDbObjectId styleId = style(VLT_CNBEnums::kM);
  const AcDbObjectId id = view(VLT_CViewObject::kSoC_BM, styleId);
  CString prefix;
  {
    // The prefix is read from the style instead of being written out, so the test does not depend
    // on the default text of a new style.
    Open<VLT_CRcStyle> s(styleId);
    prefix = s->getBM4SoCText();
  }
  {
    Open<VLT_CRcBMView> v(id);
    EXPECT_EQ(v->getSoCTextBlkText(), prefix) << "stage -1: the style's text alone";
  }
  const int stage = params().getSoCListNc()->add(L"1.OG", 1);
  {
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    // Here the stage is set on the view itself, whereas the multiplier test sets it on the bar
    // mark.
    v->setSoCId(stage);
  }
  Open<VLT_CRcBMView> v(id);
  EXPECT_EQ(v->getSoCTextBlkText(), prefix + L"1.OG");

  // Without bar mark or style the texts are empty.
  const AcDbObjectId alone = view(VLT_CViewObject::kVE_BM, styleId, false);
  const AcDbObjectId noStyle = view(VLT_CViewObject::kVE_BM, AcDbObjectId::kNull);
  for (const AcDbObjectId& each : {alone, noStyle}) {
    Open<VLT_CRcBMView> open(each);
    EXPECT_TRUE(open->getStrText4VE().IsEmpty());
    EXPECT_TRUE(open->getStrDist4VE().IsEmpty());
    EXPECT_TRUE(open->getSoCTextBlkText().IsEmpty());
  }
}

TEST_F(BMViewTexts, TheDimensionTextAndTheViewsOwnDimensionValues) {
  ASSERT_EQ(vlt_setDwgScaleToSetup(100.0, db.get()), Acad::eOk);
  const AcDbObjectId styleId = style(VLT_CNBEnums::kM);
  {
    Open<VLT_CRcStyle> s(styleId, AcDb::kForWrite);
    // The style text is taken out, changed and put back with setRcText. Text 5 sizes the dimension
    // of the original view and text 17 that of the copy, as the two measurements below show.
    VLT_CStyleText mainText = s->getRcText(5);
    mainText.m_Height = 2.5;
    s->setRcText(5, mainText);
    VLT_CStyleText otherText = s->getRcText(17);
    otherText.m_Height = 5.0;
    s->setRcText(17, otherText);
  }
  // Each value pairs an offset with a switch. The three entries differ, so a value that lands in
  // the wrong place is noticed.
  const std::vector<VLT_CDimValues> marks{
      {AcGeVector3d(1, 0, 0), 1}, {AcGeVector3d(0, 1, 0), 1}, {AcGeVector3d(0, 0, 1), 0}};
  // Runs the dimension calculation of a view, hands back the values it used through the reference
  // and returns the text size.
  const auto measure = [&](const AcDbObjectId& id, std::vector<VLT_CDimValues>& values) {
    VLT_CExDimAdds dims;
    Open<VLT_CRcBMView> v(id);
    const double size = v->calcDimPoints(nullptr, dims).textSize();
    values = dims.getVecDimValues();
    return size;
  };
  std::vector<VLT_CDimValues> values;
  const AcDbObjectId main = view(VLT_CViewObject::kOrig_BM, styleId);
  onMark([&](VLT_CBarMark& mark) { mark.getDimDataNc().setVecDimValues(marks); });
  const double mainSize = measure(main, values);
  EXPECT_EQ(values, marks) << "a view without values of its own takes its bar mark's";

  const AcDbObjectId copy = view(VLT_CViewObject::kCopy_BM, styleId);
  // The values are set again because view() has just created a new mark for the copy, and markId
  // now points to that one.
  onMark([&](VLT_CBarMark& mark) { mark.getDimDataNc().setVecDimValues(marks); });
  {
    Open<VLT_CRcBMView> v(copy, AcDb::kForWrite);
    // One entry against the mark's three: only the first place is combined, (1, 0, 0) + (1, 1, 0)
    // = (2, 1, 0), with the switch 0 of the view in place of the mark's 1. The other two places
    // keep the mark's values.
    v->getVecDimValuesNc() = {{AcGeVector3d(1, 1, 0), 0}};
  }
  // Text 17 is 5.0 high and text 5 is 2.5, hence the ratio 2. Comparing a ratio keeps the drawing
  // scale out of the expected value.
  EXPECT_NEAR(measure(copy, values) / mainSize, 2.0, 1e-12) << "the text of other views";
  EXPECT_EQ(values, (std::vector<VLT_CDimValues>{{AcGeVector3d(2, 1, 0), 0}, marks[1], marks[2]}))
      << "offsets added, the view's switch";
  // The mark decides how many values there are. The view still holds its own entry, but with an
  // empty list on the mark the result is empty too.
  onMark([](VLT_CBarMark& mark) { mark.getDimDataNc().setVecDimValues({}); });
  measure(copy, values);
  EXPECT_TRUE(values.empty()) << "nothing to add to";
}

// A bar-mark extension that lists the bending shape.
struct ListingApp : FakeBarMarkApp {
  void listBendingShape(const VLT_CBarMark* mark, int first, int second) override {
    // The leading space completes the listing's "Biegeform :" to "Biegeform : 7/1/0", made of the
    // label 7 and the two numbers handed in.
    vltBeep << L" " << mark->getLabel() << L"/" << first << L"/" << second;
  }
};

TEST_F(BMViewTexts, TheListingInBothLanguages) {
  FakeViewApp viewApp;
  viewApp.currentStyle = style(VLT_CNBEnums::kM);
  VLT_CViewObject::setProtExt(&viewApp);
  german();
  const AcDbObjectId formwork = view(VLT_CViewObject::kFormwork_BM, viewApp.currentStyle);
  std::wstring listed = listing(formwork);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the listing begins with this text.
  EXPECT_EQ(listed.rfind(L"Stabstahlauszug in der Schalung, Position 7 \nBiegeform :\t0.000000 verlegte Eisen\n"
                         L"Stabstahlstil : style\nEinf\u00fcgepunkt : X: ",
                         0),
            0u)
      << listed;
  EXPECT_NE(listed.find(L"\nLayer : 0\n"), std::wstring::npos) << listed;
  EXPECT_EQ(listed.find(L"Achtung"), std::wstring::npos) << "every string in the table";

  ListingApp barMarkApp;
  // From here on the shape is listed by the extension; the listing before had nothing after
  // "Biegeform :" but the tab and the number of bars.
  VLT_CBarMark::setProtExt(&barMarkApp);
  const AcDbObjectId laying = view(VLT_CViewObject::kVE_BMSoC, viewApp.currentStyle);
  EXPECT_EQ(listing(laying).rfind(L"VE-Verlegung, Position 7 \nBiegeform : 7/1/0\nStabstahlstil : style\n", 0), 0u)
      << "no number of bars for distribution bars";

  // The language is looked up while listing. The view created under the German setting is listed
  // in English further down without being made again.
  vlt::host::setSetting("LANG", std::string("en"));
  listed = listing(view(VLT_CViewObject::kOrig_BM, viewApp.currentStyle));
  EXPECT_EQ(listed.rfind(L"Steelbar extract, Position 7 \nBending form : 7/1/0\t0.000000 layed bars\n"
                         L"Steelbar style : style\nInsertion point : X: 0.000000 Y: 0.000000 Z: 0.000000\n"
                         L"Layer : 0\n",
                         0),
            0u)
      << listed;
  const std::wstring formworkTitle = L"Steelbar extract in the formwork, ";
  EXPECT_EQ(listing(view(VLT_CViewObject::kFormwork_BM, viewApp.currentStyle)).rfind(formworkTitle, 0), 0u);
  EXPECT_EQ(listing(laying).rfind(L"VE-Laying, ", 0), 0u);
  EXPECT_EQ(listing(view(VLT_CViewObject::kCopy_BM, viewApp.currentStyle)).rfind(L"Extract copy, ", 0), 0u);
  // A type without a title leaves the separator in place, so the listing starts with the comma.
  EXPECT_EQ(listing(view(VLT_CViewObject::kSoC_BM, viewApp.currentStyle)).rfind(L", Position 7 \n", 0), 0u)
      << "other types: no title";

  // Without bar mark no label; without a bar-mark style the mesh style's
  // line; without the view extension no style line.
  viewApp.currentStyle = AcDbObjectId::kNull;
  // Without a mark there is no label, which leaves two spaces after "Position", and the extension
  // for the bending shape is not called.
  listed = listing(view(VLT_CViewObject::kCopy_BM, AcDbObjectId::kNull, false));
  EXPECT_EQ(listed.rfind(L"Extract copy, Position  \nBending form :\t0.000000 layed bars\nmesh style : \n", 0), 0u)
      << listed;
  // Only the view's extension is removed. The one of the bar mark stays, so the shape 7/1/0 is
  // still listed while the style line disappears.
  VLT_CViewObject::setProtExt(nullptr);
  listed = listing(laying);
  EXPECT_EQ(listed.rfind(L"VE-Laying, Position 7 \nBending form : 7/1/0\nInsertion point : ", 0), 0u) << listed;
}

}  // namespace
}  // namespace vlt::rebar::testing
