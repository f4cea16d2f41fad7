// The settings taken from the carpet application's settings file: the
// defaults without an application, the later merge, the special rules of
// the keys, the settings list and the plain accessors.
#include "fixture.h"

#include "vltcarpet/inisettings.h"

#include <algorithm>

namespace vlt::carpet::test {
namespace {

using Props = VLT_CROLMAT_Properties;

// Compares whole lines, so the label and the value must both match.
bool holds(const std::vector<std::wstring>& lines, const std::wstring& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SettingsFile : public CarpetTest {};

TEST_F(SettingsFile, WithoutAnApplicationEveryKeyTakesItsDefaultAndTheDrawingWaitsForAMerge) {
  Props& s = settings();
  // The settings were built without a file to read, and the drawing is marked so that the file can
  // be merged in once an application exists.
  EXPECT_TRUE(Props::m_reinitNeeded.get(&db()));
  // The merge step's keys.
  EXPECT_EQ(s.boundaryColor().colorIndex(), 8);
  EXPECT_EQ(s.boundaryHoleColor().colorIndex(), 6);
  EXPECT_EQ(s.definitionColor().colorIndex(), 5);
  EXPECT_EQ(s.definitionTextColor().colorIndex(), 3);
  EXPECT_EQ(s.interconnectsColor().colorIndex(), 3);
  EXPECT_EQ(s.labelColor().colorIndex(), 40);
  EXPECT_EQ(s.steelbarColor().colorIndex(), 4);
  EXPECT_EQ(s.incorrectSteelbarColor().colorIndex(), 1);
  EXPECT_EQ(s.nonExistingDiameterColor().colorIndex(), 1);
  EXPECT_EQ(s.steelListColor().colorIndex(), 5);
  EXPECT_EQ(s.boundaryTextHeight(), 2.5);
  EXPECT_EQ(s.definitionTextHeight(), 4.0);
  EXPECT_EQ(s.definitionProductionPlanTextHeight(), 2.0);
  EXPECT_EQ(s.labelTextHeight(), 2.5);
  EXPECT_EQ(s.steelListTextHeight(), 1.5);
  std::vector<double> distances;
  s.acceptableDistances(distances);
  // The distances are in metres and ascending.
  EXPECT_EQ(distances, (std::vector<double>{0.05, 0.06, 0.07, 0.075, 0.08, 0.09, 0.1, 0.125, 0.15, 0.175, 0.2, 0.25}));
  EXPECT_EQ(s.additionalSpaceInProductionPlan(), 0.1);
  EXPECT_EQ(s.optimizationStrategy(), 2);
  EXPECT_EQ(s.numberOfStripesToUse(), 3u);
  EXPECT_EQ(s.defaultScale(), 1.0);
  EXPECT_EQ(s.defaultStandard(), CString(L"DIN 1045-1"));
  EXPECT_EQ(s.maximalCarpetWeight(), 1.5);
  EXPECT_EQ(s.distanceBetweenGapsForSonicPileDriver(), 0.5);
  EXPECT_EQ(s.basicReinforcementLowerPreferredDiameter(), 14.0);
  EXPECT_EQ(s.basicReinforcementUpperPreferredDiameter(), 16.0);
  // The list's keys.
  EXPECT_EQ(s.joinDistanceSameDiameter(), 0.3);
  // The default for bars of different diameters is 0, unlike the 0.3 for equal ones.
  EXPECT_EQ(s.joinDistanceDifferingDiameter(), 0.0);
  EXPECT_EQ(s.offsetFromBoundary(), 0.1);
  EXPECT_EQ(s.offsetFromHole(), 0.05);
  EXPECT_EQ(s.defaultSteelMaterial(), CString(L"BST 500 (DIN 1045)"));
  EXPECT_EQ(s.defaultConcreteMaterial(), CString(L"B 25 (DIN 1045)"));
  EXPECT_EQ(s.defaultStliTabFile(), CString(L"din_1045-1.ini"));
  EXPECT_EQ(s.beltDistance(), 1.55);
  EXPECT_EQ(s.minimalBarDistance(), 0.05);
  // The default maximum is returned as it stands because it is larger than the minimal distance of
  // 0.05.
  EXPECT_EQ(s.maximalBarDistance(12), 0.25);
  EXPECT_EQ(s.interconnectsStandardPosition(), 0.525);
  EXPECT_EQ(s.interconnectMinimalBarDistance(), 0.06);
  EXPECT_EQ(s.maxSteelbarLength(false), 15.0);
  EXPECT_EQ(s.xsiName(), CString(L"XSI"));
  EXPECT_EQ(s.etaName(), CString(L"ETA"));
  EXPECT_EQ(s.labelFormat(), Props::kLabelFormat0);
  EXPECT_TRUE(s.showLabelInCheck(false));
  EXPECT_TRUE(s.labelsInsideCarpet());
  EXPECT_EQ(s.englishLabelMaterialText(), CString(L"T"));
  EXPECT_EQ(s.carpetNameFormat(), Props::kNameFormat0);
  EXPECT_FALSE(s.usePerDiameterColoring());
  const auto lines = filed(s);
  // The layer names are checked in the filed lines because the layer accessors answer with ids,
  // which would need layers in the drawing.
  for (const wchar_t* layer : {L"boundary layer", L"hole layer", L"area layer", L"definition text layer",
                               L"interconnects layer", L"label layer"})
    EXPECT_TRUE(holds(lines, std::wstring(layer) + L": VLT_ROLMAT")) << layer;
  // The units of the default section, which the scale 1 (metres) takes too.
  const Props::InputUnit lengths = s.inputUnitForLengths();
  EXPECT_EQ(lengths.unit, CString(L"m"));
  EXPECT_EQ(s.inputUnitForDiameters().unit, CString(L"mm"));
  // The factor is the number of units in a metre, so 1000 for mm.
  EXPECT_EQ(s.inputUnitForDiameters().factor, 1000.0);
  EXPECT_EQ(s.inputUnitForWidths().unit, CString(L"cm"));
  EXPECT_EQ(s.inputUnitForBarDistances().unit, CString(L"cm"));
}

TEST_F(SettingsFile, AnApplicationRegisteredLaterMergesTheFileOnceAndKeepsTheListValues) {
  // Creates the settings while there is no application, which is what leaves the merge
  // outstanding.
  settings();
  ASSERT_TRUE(Props::m_reinitNeeded.get(&db()));
  FakeApplication app;
  app.ints[L"COLORS/Label"] = 7;
  app.doubles[L"JOINDISTANCE/SameDiameter"] = 0.9;
  // Asking for the settings is what triggers the merge. The reference taken before the application
  // existed would not have done so.
  Props& s = settings();
  // Colours belong to the merge step and take the file's value, while the join distance, changed
  // in the same file, keeps its default.
  EXPECT_EQ(s.labelColor().colorIndex(), 7);
  EXPECT_EQ(s.joinDistanceSameDiameter(), 0.3) << "a list key stays as it is";
  EXPECT_EQ(app.calls("settingsChanged"), 1);
  EXPECT_FALSE(Props::m_reinitNeeded.get(&db()));
  // The number of questions so far. If it is unchanged after another request, the file was not
  // read again.
  const int asked = app.calls("profile");
  settings();
  EXPECT_EQ(app.calls("profile"), asked);
  EXPECT_EQ(app.calls("settingsChanged"), 1);
}

TEST_F(SettingsFile, KeysFollowTheirSpecialRules) {
  struct Case {
    const char* what;
    std::function<void(FakeApplication&)> answer;
    std::function<void(Props&)> check;
  };
  // Every case answers a few keys and leaves the rest to their defaults. Unit names are matched by
  // case here: cm gives 100, but CM is unknown and leaves the scale at 1. A strip count of -1
  // gives the default 3, whereas 0 is a valid count.
  const std::vector<Case> cases{
      {"units cm", [](FakeApplication& a) { a.strings[L"MISC/DrawingUnits"] = L"cm"; },
       [](Props& s) { EXPECT_EQ(s.defaultScale(), 100.0); }},
      {"units CM name no unit", [](FakeApplication& a) { a.strings[L"MISC/DrawingUnits"] = L"CM"; },
       [](Props& s) { EXPECT_EQ(s.defaultScale(), 1.0); }},
      {"strips -1", [](FakeApplication& a) { a.ints[L"MISC/StripCountInAsAreas"] = -1; },
       [](Props& s) { EXPECT_EQ(s.numberOfStripesToUse(), 3u); }},
      {"strips 0", [](FakeApplication& a) { a.ints[L"MISC/StripCountInAsAreas"] = 0; },
       [](Props& s) { EXPECT_EQ(s.numberOfStripesToUse(), 0u); }},
      {"preferred diameters",
       [](FakeApplication& a) {
         // Lower above upper: the upper diameter is raised to the lower one, so 20 and 16 become
         // 20 and 20.
         a.doubles[L"MISC/OptimiseBarLower"] = 20;
         a.doubles[L"MISC/OptimiseBarUpper"] = 16;
       },
       [](Props& s) {
         EXPECT_EQ(s.basicReinforcementLowerPreferredDiameter(), 20);
         EXPECT_EQ(s.basicReinforcementUpperPreferredDiameter(), 20);
       }},
      {"yes/no 2 and -1",
       [](FakeApplication& a) {
         // As a yes/no value 1 means yes, while 2 and -1 mean no.
         a.ints[L"DISPLAY/BarMarkPos"] = 2;
         a.ints[L"DISPLAY/ShowLabelInCheckPlan"] = -1;
         a.ints[L"COLORS/UsePerDiameter"] = 1;
       },
       [](Props& s) {
         EXPECT_FALSE(s.labelsInsideCarpet());
         EXPECT_FALSE(s.showLabelInCheck(false));
         // The argument true overrides the stored no.
         EXPECT_TRUE(s.showLabelInCheck(true));
         EXPECT_TRUE(s.usePerDiameterColoring());
       }},
      {"layer names trimmed",
       [](FakeApplication& a) {
         a.strings[L"LAYERS/Boundary"] = L"  RAND  ";
         // The tab in front must survive while the blank at the end goes, which gives a tab
         // followed by X.
         a.strings[L"TEXTS/XSIName"] = L"\tX ";
       },
       [](Props& s) {
         EXPECT_TRUE(holds(filed(s), L"boundary layer: RAND"));
         EXPECT_EQ(s.xsiName(), CString(L"\tX")) << "only blanks are trimmed";
       }},
      {"acceptable distances",
       [](FakeApplication& a) { a.strings[L"MISC/AcceptableDistancesASSV"] = L"10;5;0;abc;7,5;5"; },
       [](Props& s) {
         std::vector<double> d;
         s.acceptableDistances(d);
         // The remaining 10, 5, 7 and 5 are sorted and divided by 100. The repeated 5 stays twice.
         EXPECT_EQ(d, (std::vector<double>{0.05, 0.05, 0.07, 0.1}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vlt::host::testing::TestDrawing drawing;
    // The application must exist and have its answers before the settings are created on the last
    // line of the loop.
    FakeApplication app;
    c.answer(app);
    c.check(Props::instance(&drawing.db()));
  }
}

TEST_F(SettingsFile, UnitTextsBecomeKnownUnitsWhateverTheirCase) {
  FakeApplication app;
  app.chosenScale = 25.4;  // no known scale: the default section
  // Unlike the drawing units key, these texts are matched without regard to case and stored in
  // their usual spelling. An unknown unit such as km and an empty text both become m with the
  // factor 1.
  app.strings[L"UNITS_DEFAULT/Linear"] = L"CM";
  app.strings[L"UNITS_DEFAULT/Diameter"] = L"iNcH";
  app.strings[L"UNITS_DEFAULT/SlabWidth"] = L"km";
  app.strings[L"UNITS_DEFAULT/BarDistance"] = L"";
  // The one key given for the millimetre section. It has no effect on the first drawing, whose
  // scale selects the default section.
  app.strings[L"UNITS_MM/Linear"] = L"feet";
  Props& s = settings();
  EXPECT_EQ(s.inputUnitForLengths().unit, CString(L"cm"));
  EXPECT_EQ(s.inputUnitForLengths().factor, 100.0);
  EXPECT_EQ(s.inputUnitForDiameters().unit, CString(L"inch"));
  EXPECT_EQ(s.inputUnitForDiameters().factor, 39.37007874015748);
  EXPECT_EQ(s.inputUnitForWidths().unit, CString(L"m"));
  EXPECT_EQ(s.inputUnitForWidths().factor, 1.0);
  EXPECT_EQ(s.inputUnitForBarDistances().unit, CString(L"m"));

  // A scale's section defaults to the default section's corrected units.
  vlt::host::testing::TestDrawing mm;
  // 1000 selects UNITS_MM for the second drawing. Its length comes from that section, its diameter
  // falls back to inch, and its width falls back to m, not to the km that the file holds.
  app.chosenScale = 1000.0;
  Props& m = Props::instance(&mm.db());
  EXPECT_EQ(m.inputUnitForLengths().unit, CString(L"feet"));
  EXPECT_EQ(m.inputUnitForDiameters().unit, CString(L"inch"));
  EXPECT_EQ(m.inputUnitForWidths().unit, CString(L"m"));
}

TEST(IniSettings, ShowsPresentAndFileValuesAndAppliesTheSelectedOnes) {
  CString text = L"old";
  double real = 0.3;
  int integer = 4;
  bool flag = true;
  double belt = 1.55;
  VLT_CROLMAT_IniSettings list;
  // The list keeps hold of the variables passed in: applySettings and a direct read write to them.
  // They must therefore outlive the list.
  list.add(L"TEXTS", L"XSIName", text, L"XSI", true);
  list.add(L"JOINDISTANCE", L"SameDiameter", real, 0.3);
  list.add(L"DISPLAY", L"LabelFormat", integer, 0);
  list.add(L"DISPLAY", L"BarMarkPos", flag, true);
  // Five more entries follow the first four and occupy the indexes 4 to 8, which puts the belt
  // distance at index 9. They share one variable with the join distance at index 1.
  for (int i = 0; i < 5; ++i) list.add(L"PAD", L"Key", real, 0.3);
  list.add(L"MACHINE_PARAMETERS", L"BeltDistance", belt, 1.55);

  FakeApplication app;
  app.strings[L"TEXTS/XSIName"] = L" new ";
  app.doubles[L"JOINDISTANCE/SameDiameter"] = 0.3004;
  app.ints[L"DISPLAY/LabelFormat"] = 1;
  app.ints[L"DISPLAY/BarMarkPos"] = 0;
  app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = 2.0;
  // With false the file's values are held beside the variables, so they can be shown and selected
  // before they are taken over.
  list.readFromIni(&app, false);
  EXPECT_EQ(text, CString(L"old")) << "read aside";

  const auto rows = list.formatForDisplay();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].name, CString(L"[TEXTS] XSIName"));
  // The blanks around the file's text are gone by the time it is shown.
  EXPECT_EQ(rows[0].fromFile, CString(L"new"));
  EXPECT_FALSE(rows[0].equal);
  // Numbers are shown with three decimals, and 0.3 and 0.3004 then both read 0.300. The row counts
  // as equal although the stored numbers differ slightly.
  EXPECT_EQ(rows[1].current, CString(L"0.300"));
  EXPECT_EQ(rows[1].fromFile, CString(L"0.300"));
  EXPECT_TRUE(rows[1].equal);
  EXPECT_EQ(rows[2].current, CString(L"4"));
  EXPECT_EQ(rows[2].fromFile, CString(L"1"));
  // Yes/no values appear as German words: the present true as Ja, the file's 0 as Nein.
  EXPECT_EQ(rows[3].current, CString(L"Ja"));
  EXPECT_EQ(rows[3].fromFile, CString(L"Nein"));

  // Only index 9 is chosen; a selection shorter than the list leaves the
  // rest alone.
  std::vector<bool> selection(10, false);
  selection[9] = true;
  list.applySettings(selection);
  // Index 9 is the belt distance, so it changes from 1.55 to 2.0, and the text at index 0 still
  // has its old value.
  EXPECT_EQ(belt, 2.0);
  EXPECT_EQ(text, CString(L"old"));
  EXPECT_EQ(real, 0.3);
  // A selection of one element picks index 0. The values read aside are still available after the
  // first call.
  list.applySettings({true});
  EXPECT_EQ(text, CString(L"new"));
  EXPECT_EQ(integer, 4);
  EXPECT_TRUE(flag);

  // Read directly, the members take the values.
  list.readFromIni(nullptr, true);
  EXPECT_EQ(text, CString(L"XSI"));
  EXPECT_EQ(integer, 0);
}

TEST_F(SettingsFile, AccessorsDeriveFromTheStoredValues) {
  struct Case {
    double minBar, maxBar, expected;
  };
  // The stored maximum counts when it is larger than the minimum, as with 0.05 and 0.25. If it is
  // smaller or equal, the answer is 10.0.
  for (const Case& c : {Case{0.3, 0.25, 10.0}, Case{0.05, 0.25, 0.25}, Case{0.25, 0.25, 10.0}}) {
    vlt::host::testing::TestDrawing drawing;
    FakeApplication app;
    app.doubles[L"MACHINE_PARAMETERS/MinBarDistance"] = c.minBar;
    app.doubles[L"MACHINE_PARAMETERS/MaxBarDistance"] = c.maxBar;
    EXPECT_EQ(Props::instance(&drawing.db()).maximalBarDistance(12), c.expected);
  }
  struct NameCase {
    int nameFormat, labelFormat;
    Props::CarpetNameFormat expected;
  };
  // A name format above 0 decides by itself and counts from one: 3 gives kNameFormat2 and 4 gives
  // kNameFormat3. With 0 the label format is used directly, so 0 and 1 give kNameFormat1. Numbers
  // out of range, 7 or 5 here, give kNameFormat0. In the pair 1 and 3 the name format wins over
  // the label format.
  for (const NameCase& c : {NameCase{0, 1, Props::kNameFormat1}, NameCase{3, 0, Props::kNameFormat2},
                            NameCase{7, 0, Props::kNameFormat0}, NameCase{0, 5, Props::kNameFormat0},
                            NameCase{1, 3, Props::kNameFormat0}, NameCase{4, 0, Props::kNameFormat3}}) {
    vlt::host::testing::TestDrawing drawing;
    FakeApplication app;
    app.ints[L"DISPLAY/NameFormat"] = c.nameFormat;
    app.ints[L"DISPLAY/LabelFormat"] = c.labelFormat;
    EXPECT_EQ(Props::instance(&drawing.db()).carpetNameFormat(), c.expected) << c.nameFormat << "/" << c.labelFormat;
  }
  struct BeltCase {
    double belt;
    bool noBelts;
  };
  // The limit lies between these values: a distance of 0.12 still has belts, 0.11 has none.
  for (const BeltCase& c : {BeltCase{0.12, false}, BeltCase{0.11, true}}) {
    vlt::host::testing::TestDrawing drawing;
    FakeApplication app;
    app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = c.belt;
    EXPECT_EQ(Props::instance(&drawing.db()).noBelts(), c.noBelts) << c.belt;
  }
  // The applications of the loops above are gone by now, so these results come from the defaults.
  Props& s = settings();
  EXPECT_DOUBLE_EQ(s.minSteelbarLength(false), 1.67);
  EXPECT_EQ(s.minSteelbarLength(true), 0.3);
  EXPECT_EQ(s.minInnerSteelbarLength(false), 0.1);
  EXPECT_EQ(s.maximalCarpetWidth(true), 1000.0);
  EXPECT_EQ(s.maximalCarpetWidth(false), 15.0);
  EXPECT_EQ(s.interconnectsWeightPerMeter(), 0.222);
  EXPECT_EQ(s.labelLineWeight(), 18);
  EXPECT_EQ(s.checkPlanPlotStyle(), CString(L"Pr\u00fcfPlan"));
  EXPECT_EQ(Props::softwareVersion(), CString(L"VeltCAD ROLMAT 19.1"));
  // Letters become lower case, and blanks and brackets are left out, so differently written names
  // of one material compare equal.
  EXPECT_EQ(Props::normalizeMaterialName(L"BST 500 (DIN 1045)"), CString(L"bst500din1045"));
}

TEST_F(SettingsFile, DirectoriesAreAskedOfTheApplicationUntilOneIsStored) {
  Props& s = settings();
  // The empty answer is not kept, which lets the application be asked once it is there.
  EXPECT_TRUE(s.templateDirectory().IsEmpty());
  FakeApplication app;
  app.templateDir = L"/plans/";
  app.stliDir = L"/tables/";
  EXPECT_EQ(s.templateDirectory(), CString(L"/plans/"));
  EXPECT_EQ(s.templateDirectory(), CString(L"/plans/"));
  // The second request used the directory stored by the first.
  EXPECT_EQ(app.calls("templateDirectory"), 1);
  EXPECT_EQ(s.stliTabDirectory(), CString(L"/tables/"));
  // The application is not a source for this directory: it stays empty until a path is set.
  EXPECT_TRUE(s.machineControlFilesDirectory().IsEmpty());

  s.setTemplateDirectoryFromPath(L"C:\\Plans\\Templates\\plan.dwt");
  // The file name is cut off and the closing separator stays.
  EXPECT_EQ(s.templateDirectory(), CString(L"C:\\Plans\\Templates\\"));
  // A bare file name has no directory part, so what gets stored is empty. That counts as nothing
  // stored.
  s.setStliTabDirectoryFromPath(L"plan.dwt");
  EXPECT_EQ(s.stliTabDirectory(), CString(L"/tables/")) << "empty again: the application is asked";
}

TEST_F(SettingsFile, TheApplicationCreatesLayersAndChoosesStandards) {
  Props& s = settings();
  // Both calls run without an application and must return without needing one.
  s.createLayers();
  s.changeStandards();
  FakeApplication app;
  app.strings[L"LAYERS/Hole"] = L"HOLES";
  vlt::host::testing::TestDrawing other;
  // A new drawing, whose settings are created with the application present and so read the name
  // HOLES.
  Props& o = Props::instance(&other.db());
  o.createLayers();
  // One request for each of the six layer names, with the hole layer second. Repeated names are
  // passed on as they are.
  EXPECT_EQ(app.layersCreated,
            (std::vector<std::wstring>{L"VLT_ROLMAT", L"HOLES", L"VLT_ROLMAT", L"VLT_ROLMAT", L"VLT_ROLMAT",
                                       L"VLT_ROLMAT"}));
  // No scale yet: the defaults are proposed.
  app.chosenStandard = L"EC 2";
  o.changeStandards();
  EXPECT_EQ(app.proposals.scale, 1.0);
  EXPECT_EQ(app.proposals.standard, CString(L"DIN 1045-1"));
  EXPECT_EQ(app.proposals.table, CString(L"din_1045-1.ini"));
  // The standard that the application chose is now stored with the drawing.
  EXPECT_EQ(o.standard(), CString(L"EC 2"));
  // A scale chosen: the values in use are proposed.
  app.chosenStandard = L"";
  o.changeStandards();
  EXPECT_EQ(app.proposals.standard, CString(L"EC 2"));
  // One question for each of the two changes on this drawing. Reading the standard in between did
  // not ask again.
  EXPECT_EQ(app.calls("standardSettings"), 2);
}

}  // namespace
}  // namespace vlt::carpet::test
