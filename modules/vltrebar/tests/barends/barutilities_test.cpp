// The bar utilities: the working drawing's parameters, arcs of a polyline,
// names of laying types in both languages (missing texts fall back to
// German with a notice), the unit label, the viewport factor, block texts by
// unit and step, conversions into the style's unit, and the real diameter of
// a diameter the application's table lacks.
#include "rebarfixture.h"

#include "acad/commandline.h"
#include "db/dbpl.h"
#include "vltbase/drawscaler.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapes.h"
#include "vltrebar/stliindwg.h"
#include "vltrebar/stlitab.h"

#include <functional>
#include <memory>
#include <string>

namespace vlt::rebar::testing {
namespace {

class BarUtilities : public RebarTest {};

TEST_F(BarUtilities, ParametersOfTheWorkingDrawingAndArcsOfAPolyline) {
  // The parameters are reached by the drawing they belong to. The second function must lead to the
  // same object, or edits made through one would be missed by the other.
  EXPECT_EQ(vltGetRcParam(), VLT_CRcParam::instance(db.get()));
  EXPECT_EQ(vltGetRcParamNc(), &params());

  AcDbPolyline poly;
  // Four vertices in a zigzag, with no bulge at first, make three straight segments.
  for (unsigned i = 0; i < 4; ++i) poly.addVertexAt(i, AcGePoint2d(i, i % 2), 0.0);
  EXPECT_EQ(getNrOfArcsInPoly(&poly), 0);
  // A bulge belongs to the segment that begins at its vertex. Vertex 1 bends the segment to vertex
  // 2, while vertex 3 has a following segment only once the polyline is closed. The negative sign
  // is there to show that arcs turning the other way count too.
  poly.setBulgeAt(1, 0.5);
  poly.setBulgeAt(3, -0.25);
  EXPECT_EQ(getNrOfArcsInPoly(&poly), 1) << "the bulge of the open end's last vertex makes no segment";
  poly.setClosed(true);
  EXPECT_EQ(getNrOfArcsInPoly(&poly), 2) << "the closing segment counts";
  EXPECT_EQ(getNrOfArcsInPoly(nullptr), 0);
}

TEST_F(BarUtilities, NamesOfLayingTypesInBothLanguages) {
  // Types 4, 9 and 10 have no name and give an empty text. No row expects a notice, so each name
  // has to be found in both languages.
  const struct {
    int type;
    const wchar_t* german;
    const wchar_t* english;
    bool notice;
  } cases[] = {
      {0, L"Pfeil", L"Arrow", false},
      {1, L"Schr\u00e4gstrich", L"Slash", false},
      {2, L"Zeiger", L"Pointer", false},
      {3, L"Harfe", L"Harp", false},
      {4, L"", L"", false},
      {5, L"Schnitt", L"Cut", false},
      {7, L"Schnitt Schema", L"Cut schema", false},
      {9, L"", L"", false},
      {10, L"", L"", false},
      {11, L"VE", L"VE", false},
      {12, L"Schnitt linear", L"Cut linear", false},
  };
  // English comes first, because german() switches the language and nothing in the loop switches
  // it back.
  for (bool de : {false, true}) {
    if (de) german();
    for (const auto& c : cases) {
      // Made anew for each type, so a notice can be put down to the type that caused it.
      vlt::host::CommandLineCapture capture;
      const CString text = layingTypeAsStr(static_cast<VLT_CRcEnums::LayingType>(c.type));
      EXPECT_EQ(text, CString(de ? c.german : c.english)) << c.type;
      const std::wstring told = capture.text();
      EXPECT_EQ(told.find(L"Achtung String \"" + std::wstring(c.german) + L"\" nicht gefunden") != std::wstring::npos,
                c.notice)
          << c.type << ": " << told;
    }
  }
}

TEST_F(BarUtilities, TheUnitLabelAndTheViewportFactor) {
  const struct {
    double factor;
    const wchar_t* label;
  } cases[] = {{100.0, L"[cm]"},     {100.0 + 2e-10, L"[cm]"}, {100.0 + 1e-9, L"[m]"}, {1000.0, L"[mm]"},
               {1000.0 - 2e-9, L"[mm]"}, {1.0, L"[m]"},          {10.0, L"[m]"}};
  // A reference to the live factor, which outlasts the test. The old value is put back after the
  // loop.
  double& factor = VLT_CDrawScaler::ms_ScaleFactor.get();
  const double kept = factor;
  // The tolerance grows with the factor: at 1000 a gap of 2e-9 still counts as millimetres, while
  // at 100 a gap of 1e-9 no longer counts as centimetres. Any other factor in the table, such as
  // 10, falls back to metres.
  for (const auto& c : cases) {
    factor = c.factor;
    EXPECT_EQ(getUnitStr(), CString(c.label)) << c.factor;
  }
  factor = kept;
  EXPECT_EQ(getViewportScaleFactor(), 1.0) << "model space";
}

TEST_F(BarUtilities, BlockTextsByUnitAndStep) {
  VLT_CRcStyle style;
  // With a style the value goes to the nearest multiple of this step: 12.3 / 0.25 = 49.2, rounded
  // to 49, gives 12.25.
  style.setLayDistRound(0.25);
  // Without a style the unit sets the rounding: unit 0 makes 12.5 of 12.3, unit 3 makes 12, unit 2
  // keeps one decimal and unit 7 leaves 5.25 alone. Zero and a tiny negative remainder give an
  // empty text, and -2.5 rounds up to -2.
  const struct {
    double value;
    int unit;  // -1: none given
    bool withStyle;
    const wchar_t* text;
  } cases[] = {
      {12.004, 2, false, L"12"},     {12.06, 2, false, L"12.1"},   {0.0, 2, false, L""},
      {-4.44e-10, 2, false, L""},    {-2.5, 1, false, L"-2"},      {5.0, 7, false, L"5"},
      {5.25, 7, false, L"5.25"},     {12.3, 0, false, L"12.5"},    {12.3, 3, false, L"12"},
      {12.6, 3, false, L"13"},       {12.6, 4, false, L"13"},      {12.3, 0, true, L"12.25"},
      {12.3, 3, true, L"12.25"},     {12.02, 3, true, L"12"},      {12.3, -1, true, L"12.25"},
      {1000.2, 1, false, L"1000"},   {1000.4, 0, false, L"1000"},
  };
  for (const auto& c : cases) {
    // A variable of its own, because the function takes the unit by pointer and reads a null
    // pointer as no unit given.
    VLT_CNBEnums::Units unit = static_cast<VLT_CNBEnums::Units>(c.unit);
    EXPECT_EQ(vlt_GetStr4Block(c.value, c.withStyle ? &style : nullptr, c.unit >= 0 ? &unit : nullptr),
              CString(c.text))
        << c.value << " unit " << c.unit << (c.withStyle ? " with style" : "");
  }
  style.setUnit(VLT_CNBEnums::kInch);
  // The step of 0.25 would give 12 here, so for inches the one decimal wins over the style's step.
  EXPECT_EQ(vlt_GetStr4Block(12.06, &style, nullptr), CString(L"12.1")) << "the style's unit";
  VLT_CNBEnums::Units mm = VLT_CNBEnums::kMM;
  // The step does not apply here either, or the text would be 12.25.
  EXPECT_EQ(vlt_GetStr4Block(12.3, &style, &mm), CString(L"12")) << "the given unit before the style's";
}

TEST_F(BarUtilities, ValuesIntoAndOutOfTheStylesUnit) {
  VLT_CRcStyle style;
  const struct {
    int unit;
    double into, back;
  } cases[] = {{0, 100.0, 0.01}, {1, 1000.0, 0.001}, {2, 39.37, 0.0254}, {3, 100.0, 0.01}, {4, 1000.0, 0.001},
               {7, 1.0, 1.0}};
  for (const auto& c : cases) {
    style.setUnit(static_cast<VLT_CNBEnums::Units>(c.unit));
    EXPECT_DOUBLE_EQ(correctStyleUnit(2.0, &style, 0), 2.0 * c.into) << c.unit;
    EXPECT_DOUBLE_EQ(correctStyleUnit(2.0, &style, 1), 2.0 * c.back) << c.unit;
    // 0 converts into the style's unit, and any other number tried here converts back, negative
    // ones included.
    EXPECT_DOUBLE_EQ(correctStyleUnit(2.0, &style, -3), 2.0 * c.back) << c.unit;
  }
  style.setUnit(VLT_CNBEnums::kInch);
  // The two inch factors are rounded, and 39.37 * 0.0254 = 0.999998. A value converted there and
  // back therefore drifts a little each time.
  EXPECT_DOUBLE_EQ(correctStyleUnit(correctStyleUnit(1.0, &style, 0), &style, 1), 0.999998) << "not exactly back";
}

TEST_F(BarUtilities, ADiameterTheApplicationsTableLacksIsItsOwnRealDiameter) {
  FakeMeshFieldApp app;
  // The table is marked as loaded but gets no diameters, so each lookup below misses.
  app.onFill = [](VLT_CStliTab& t) { t.setLoadMark(1); };
  VLT_CAcMeshField::setProtExt(&app);
  for (const auto& [nominal, text] : {std::pair{12.0, L"12"}, std::pair{12.5, L"12.5"}, std::pair{16.1, L"16.1"}}) {
    EXPECT_EQ(getRealBarDiameter(nominal), nominal);
    EXPECT_EQ(params().getSTLIinDWG().getBarNumber(nominal), CString(text)) << nominal;
  }
  // Neither a style nor a unit is given, so the text rounds to steps of a half: 14.25 becomes
  // 14.5.
  EXPECT_EQ(getBarNumber(14.25, nullptr), CString(L"14.5")) << "its block text";
  VLT_CStliTab::destroy();
  getRealBarDiameter(-1);
  getBarNumber(-1, nullptr);
}

TEST_F(BarUtilities, DiametersAndBarNumbersAreKeptPerWorkingDrawing) {
  auto other = std::make_unique<AcDbDatabase>(true, true);
  CString text = L"A";
  params().getSTLIinDWG().addDiameter(8.0, 9.0, text);
  text = L"B";
  params(other.get()).getSTLIinDWG().addDiameter(8.0, 11.0, text);
  // The return to the first drawing is the point: its answers must not have been overwritten by
  // those of the second for the same diameter 8.
  const struct {
    AcDbDatabase* working;
    double real;
    const wchar_t* number;
  } steps[] = {{db.get(), 9.0, L"A"}, {other.get(), 11.0, L"B"}, {db.get(), 9.0, L"A"}};
  for (const auto& step : steps) {
    acdbHostApplicationServices()->setWorkingDatabase(step.working);
    EXPECT_EQ(getRealBarDiameter(8.0), step.real);
    EXPECT_EQ(getBarNumber(8.0, nullptr), CString(step.number));
  }
  // A difference of 0.000001 already misses the entry, so the diameter itself is answered.
  EXPECT_EQ(getRealBarDiameter(8.000001), 8.000001) << "keyed by the exact diameter";
  EXPECT_EQ(getRealBarDiameter(-1), 0.0);
  EXPECT_EQ(getBarNumber(-1, nullptr), CString());
  // Asking for -1 gives 0 and an empty text, and must not disturb the answers for real diameters.
  EXPECT_EQ(getRealBarDiameter(8.0), 9.0);
  EXPECT_EQ(getBarNumber(8.0, nullptr), CString(L"A"));
  acdbHostApplicationServices()->setWorkingDatabase(other.get());
  EXPECT_EQ(getRealBarDiameter(8.0), 11.0) << "the other drawing's answers stay its own";
  getRealBarDiameter(-1);
  getBarNumber(-1, nullptr);
  // The second drawing ends with this function, so it must not remain the working one.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  getRealBarDiameter(-1);
  getBarNumber(-1, nullptr);

  // Without an argument the working drawing's manager is returned, the same object as when that
  // drawing is named.
  EXPECT_EQ(&vlt_RcEnginePM(), &vlt_RcEnginePM(db.get()));
  EXPECT_NE(&vlt_RcEnginePM(), &vlt_RcEnginePM(other.get()));
  EXPECT_EQ(&vlt_getNSPM(), &vlt_getNSPM(db.get()));
}

// A real diameter or bar number answered before is never answered again
// once the drawing's steel list says otherwise, however the list changed.
TEST_F(BarUtilities, AKeptDiameterAndBarNumberFollowEveryWayOfChange) {
  // Each change starts from diameter 8 with real diameter 9 and number "A", already asked for
  // once. The last two fields are the answers expected afterwards.
  const struct {
    const char* way;
    std::function<void()> change;
    double real;
    const wchar_t* number;
  } cases[] = {
      {"a setting of the parameters", [&] {
         CString text = L"B";
         params().getSTLIinDWG().addDiameter(8.0, 10.0, text);
       }, 10.0, L"B"},
      {"an edit through a list held from before", [&] {
         VLT_CSTLIinDWG& held = params().getSTLIinDWG();
         // Asking here makes the answer a kept one while the list is already held, so the edit
         // that follows goes past any renewal tied to fetching the list.
         EXPECT_EQ(getRealBarDiameter(8.0), 9.0);
         CString text = L"B";
         held.addDiameter(8.0, 10.0, text);
       }, 10.0, L"B"},
      {"an edit of the parameters undone", [&] {
         params().init();
         // Closes the step that holds the setup, so that the undo below takes back the edit alone
         // and leaves 9 and "A" in place.
         db->endUndoStep();
         db->beginUndoStep();
         AcDbObject* entry = nullptr;
         ASSERT_EQ(acdbOpenObject(entry, entryId(*db), AcDb::kForWrite), Acad::eOk);
         // Has the entry's state recorded for undo, which must happen before the list is changed.
         entry->assertWriteEnabled();
         CString text = L"B";
         params().getSTLIinDWG().addDiameter(8.0, 10.0, text);
         entry->close();
         db->endUndoStep();
         // The edited values have to be asked for while they hold. Otherwise the kept answer would
         // still be 9 and the undo would prove nothing.
         EXPECT_EQ(getRealBarDiameter(8.0), 10.0);
         EXPECT_EQ(getBarNumber(8.0, nullptr), CString(L"B"));
         ASSERT_EQ(db->undo(), Acad::eOk);
       }, 9.0, L"A"},
      {"the parameters made anew", [&] {
         // The new parameters could land at the old address, so a kept answer must not be
         // recognised by the address alone.
         VLT_CRcParam::destroy();
         CString text = L"C";
         params().getSTLIinDWG().addDiameter(8.0, 12.0, text);
       }, 12.0, L"C"},
      {"nothing", [] {}, 9.0, L"A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    // Fresh parameters for each way of change, so the rows do not depend on their order.
    VLT_CRcParam::destroy();
    CString text = L"A";
    params().getSTLIinDWG().addDiameter(8.0, 9.0, text);
    // These two questions fill the kept answers. Without them the change would meet nothing that
    // could be out of date.
    EXPECT_EQ(getRealBarDiameter(8.0), 9.0);
    EXPECT_EQ(getBarNumber(8.0, nullptr), CString(L"A"));
    c.change();
    EXPECT_EQ(getRealBarDiameter(8.0), c.real);
    EXPECT_EQ(getBarNumber(8.0, nullptr), CString(c.number));
    getRealBarDiameter(-1);
    getBarNumber(-1, nullptr);
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
