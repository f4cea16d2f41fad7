// The settings record in DWG and DXF: every filed member back, each gate
// of the older versions, the newer version, the conversions on reading,
// items of another kind, counts larger than the record and two drawings.
#include "fixture.h"
#include "settingsrecords.h"

#include "db/dbdict.h"
#include "vltcarpet/propdictproxy.h"

#include <algorithm>

namespace vlt::carpet::test::record_test {
namespace {

using Props = VLT_CROLMAT_Properties;

// Chooses the filer a test reads through. Each parameterised test runs once per value, so one
// expectation covers both formats unless the test branches on the form.
enum class Form { kDwg, kDxf };

// Reads the record into `into`; the filer's status.
Acad::ErrorStatus readInto(Props& into, Form form, const Record& record) {
  // Both branches read the same logical items. The binary form turns them into bytes, the DXF form
  // into typed groups, and only the latter lets a reader notice an item of the wrong kind.
  if (form == Form::kDwg) {
    vlt::host::BinaryDwgFiler in = dwgOf(record);
    return into.dwgInFields(&in);
  }
  vlt::host::MemoryDxfFiler in;
  in.setItems(dxfOf(record));
  return into.dxfInFields(&in);
}

// Finds an item by its filed name rather than by position, so expectations stay readable when
// items are inserted. A name that is not found is reported as a failure before the empty text is
// returned; otherwise a test expecting an empty value would pass on a misspelt name.
std::wstring valueOf(const Props& s, const std::wstring& name) {
  for (const auto& item : s.filedItems()) {
    if (item.name == name) return item.value;
  }
  ADD_FAILURE() << "no item " << std::string(name.begin(), name.end());
  return {};
}

// Hands out settings that belong to separate drawings. Props::instance is asked per database, so a
// new drawing is what gives a test settings no earlier read has touched.
class RecordFixture : public CarpetTest {
 protected:
  // Settings of a drawing of their own, from the defaults.
  Props& fresh() {
    // The drawing is held by pointer because the vector may reallocate when another is added.
    // References returned by earlier calls depend on their databases staying at the same address.
    drawings_.push_back(std::make_unique<vlt::host::testing::TestDrawing>());
    return Props::instance(&drawings_.back()->db());
  }

 private:
  // Owns the drawings until the fixture ends, which is how long every reference from fresh() may
  // be used.
  std::vector<std::unique_ptr<vlt::host::testing::TestDrawing>> drawings_;
};

class SettingsRecord : public RecordFixture, public ::testing::WithParamInterface<Form> {};

// Copies the settings twice, source to first and first to second, and compares the two readers. A
// member that is written but not read back, or read but not written, would differ in the second or
// miss its literal value in the first.
TEST_P(SettingsRecord, WritingAndReadingBackRestoresEveryFiledMember) {
  // A pointer, because the settings are filled inside the block but used after it. The block ends
  // the life of the fake application, while the drawing lives on in the fixture.
  Props* source = nullptr;
  {
    FakeApplication app;
    app.diameters = {8, 10};
    app.doubles[L"JOINDISTANCE/SameDiameter"] = 0.45;
    app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = 1.4;
    app.strings[L"LAYERS/Label"] = L"LABELS";
    app.strings[L"DISPLAY/NameAddUpperEta"] = L"oE";
    app.ints[L"DISPLAY/NameFormat"] = 3;
    app.ints[L"COLORS/UsePerDiameter"] = 1;
    app.chosenStandard = L"EC 2";
    source = &fresh();
    source->standard();
    // Only diameter 10 is asked for although the application offers 8 and 10. That is why the
    // colours expected below are "10=10" with no entry for 8.
    source->barColorForDiameter(10);
    source->setProductionPlanTemplateName(L"plan.dwt");
    source->lastUsedElementName(L"Slab 1");
  }
  // Through a record written with the application, then one written
  // without it: the second reader holds every member the first read.
  auto copy = [&](const Props& from, Props& to) {
    if (GetParam() == Form::kDwg) {
      vlt::host::BinaryDwgFiler record = dwgRecordOf(from);
      EXPECT_EQ(to.dwgInFields(&record), Acad::eOk);
    } else {
      vlt::host::MemoryDxfFiler record;
      record.setItems(dxfRecordOf(from));
      EXPECT_EQ(to.dxfInFields(&record), Acad::eOk);
    }
  };
  Props& first = fresh();
  {
    FakeApplication app;
    app.diameters = {8, 10};
    // The first read runs with an application offering the same diameters; the second, after this
    // block, runs with none. What second holds must therefore come from the record itself.
    copy(*source, first);
  }
  Props& second = fresh();
  copy(first, second);
  // Compares the complete lists of filed items, so a newly filed member is covered here without a
  // line of its own. The literal checks that follow guard against both readers being wrong in the
  // same way.
  EXPECT_EQ(filed(second), filed(first));
  EXPECT_EQ(valueOf(first, L"join distance same diameter"), L"0.45");
  EXPECT_EQ(valueOf(first, L"belt distance"), L"1.4");
  EXPECT_EQ(valueOf(first, L"label layer"), L"LABELS");
  EXPECT_EQ(valueOf(first, L"name upper eta"), L"oE");
  EXPECT_EQ(valueOf(first, L"standard"), L"EC 2");
  // The weights carry one entry per diameter of the application, written as diameter=weight and
  // joined by "; ". Here 8 gives 0.08 and 10 gives 0.1.
  EXPECT_EQ(valueOf(first, L"weights per metre"), L"8=0.08; 10=0.1");
  EXPECT_EQ(valueOf(first, L"colours per diameter"), L"10=10");
  // The application's integer 3 for the name format is expected back as kNameFormat2; the two
  // numberings are not the same.
  EXPECT_EQ(first.carpetNameFormat(), Props::kNameFormat2);
  EXPECT_TRUE(first.usePerDiameterColoring());
  EXPECT_EQ(first.getCachedWeightPerMeter(10), 0.1);
  // Item 9 is the template name of the drawing read into.
  EXPECT_EQ(first.productionPlanTemplateName(), CString(L"plan.dwt"));
  EXPECT_EQ(first.lastUsedElementName(), CString(L"Slab 1"));
  EXPECT_EQ(valueOf(first, L"version"), L"50");
  EXPECT_EQ(valueOf(first, L"marker"), L"NEW VERSION");
}

// Each case reads a record as its version wrote it and checks the members whose gate lies near
// that version. Members the record does not hold must come out with the value expected for that
// age, which is not always today's default.
TEST_P(SettingsRecord, OlderVersionsGiveTheValuesOfRecordsWithoutTheirItems) {
  struct Case {
    int version;
    std::vector<std::pair<std::wstring, std::wstring>> expected;
  };
  // Neighbouring rows show the two sides of a gate. The area layer is L24 in versions 5 and 7, the
  // same as the boundary layer, and becomes its own L26 in version 8. The boundary layer itself is
  // VLT_ROLMAT in version 4 and L24 in version 5.
  const std::vector<Case> cases{
      {0,
       {{L"blocking lengths basic", L":0.4"}, {L"machine control files directory", L""}, {L"xsi name", L"XSI"},
        {L"eta name", L"ETA"}, {L"label format", L"0"}, {L"show label in check plan", L"yes"},
        {L"labels inside carpet", L"no"}, {L"boundary layer", L"VLT_ROLMAT"}, {L"area layer", L"VLT_ROLMAT"},
        {L"label layer", L"VLT_ROLMAT"}, {L"belt distance", L"1.55"}, {L"label material", L"T"},
        {L"minimal bar distance", L"0.05"}, {L"maximal bar distance", L"0.25"}, {L"first interconnect", L"0.525"},
        {L"interconnect overhang", L"0.06"}, {L"maximal bar length", L"15"}, {L"name format", L"0"},
        {L"name upper eta", L""}, {L"standard", L"EC 2"}, {L"internal scale", L"100"}}},
      {2, {{L"blocking lengths basic", L":0.5"}, {L"last used element", L"E1"}, {L"steel-list table", L""}}},
      {4, {{L"label format", L"1"}, {L"show label in check plan", L"no"}, {L"labels inside carpet", L"yes"},
           {L"boundary layer", L"VLT_ROLMAT"}}},
      {5, {{L"boundary layer", L"L24"}, {L"area layer", L"L24"}, {L"label layer", L"L29"}}},
      {7, {{L"area layer", L"L24"}, {L"belt distance", L"1.55"}, {L"colour per diameter", L"yes"},
           {L"colours per diameter", L"10=3"}}},
      {8, {{L"area layer", L"L26"}, {L"hole layer", L"L25"}}},
      {20, {{L"label material", L"M"}, {L"belt distance", L"2"}, {L"minimal bar distance", L"0.05"}}},
      {30, {{L"label material", L"T"}, {L"minimal bar distance", L"0.07"}, {L"maximal bar length", L"12"},
            {L"name format", L"0"}}},
      {36, {{L"label material", L"M"}, {L"name format", L"2"}, {L"name lower xsi", L""}}},
      {50, {{L"name lower xsi", L"a"}, {L"name upper eta", L"d"}, {L"steel-list table", L"tab.ini"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // A new drawing for each case, because some members keep their earlier value when a record
    // lacks them. With shared settings the result would depend on the order of the cases.
    Props& s = fresh();
    vlt::host::resetDialogs();
    EXPECT_EQ(readInto(s, GetParam(), recordOfVersion(c.version)), Acad::eOk);
    // Only the names listed in the row are checked; a difference in another member goes unnoticed
    // here.
    for (const auto& [name, value] : c.expected) EXPECT_EQ(valueOf(s, name), value) << std::string(name.begin(), name.end());
  }
}

// Reads two records into the same settings on purpose. The weights of the version 7 record survive
// the version 5 record that has none, while the colours and their switch are reset, so the two
// gates treat an absent item differently.
TEST_P(SettingsRecord, WeightsStayBelowVersion6AndColoursGoBelowVersion7) {
  Props& s = fresh();
  ASSERT_EQ(readInto(s, GetParam(), recordOfVersion(7)), Acad::eOk);
  ASSERT_EQ(readInto(s, GetParam(), recordOfVersion(5)), Acad::eOk);
  EXPECT_EQ(valueOf(s, L"weights per metre"), L"10=0.617; 12=0.888");
  EXPECT_EQ(valueOf(s, L"colours per diameter"), L"");
  EXPECT_FALSE(s.usePerDiameterColoring());
}

TEST_P(SettingsRecord, ANewerRecordIsReadAsTheCurrentOneWithOneWarning) {
  Props& s = fresh();
  Record newer = recordOfVersion(50);
  // Index 12 is item 13, the version. 51 is one above the current 50, the smallest number that
  // counts as newer.
  newer[12] = integer(51);
  // One more item than the current version reads. The reader has to stop after its own items and
  // still answer eOk.
  newer.push_back(text(L"later item"));
  EXPECT_EQ(readInto(s, GetParam(), newer), Acad::eOk);
  EXPECT_EQ(valueOf(s, L"name upper eta"), L"d");
  ASSERT_EQ(vlt::host::dialogRecords().size(), 1u) << "the newer version is told";
  // The mask leaves the other bits of the box type, such as its buttons, free to change.
  EXPECT_EQ(vlt::host::dialogRecords()[0].type & MB_ICONERROR, MB_ICONERROR);
  // The same settings read the same record again. The count staying at 1 shows that the warning is
  // remembered with the drawing.
  EXPECT_EQ(readInto(s, GetParam(), newer), Acad::eOk);
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u) << "once per drawing";
  // The current version tells nothing.
  vlt::host::resetDialogs();
  // Uses another drawing, since the first has already warned and would stay silent for that reason
  // alone.
  EXPECT_EQ(readInto(fresh(), GetParam(), recordOfVersion(50)), Acad::eOk);
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
}

// The standard is the one value that depends on the form: "DIN" becomes "DIN 1045" when read from
// DWG but stays "DIN" from DXF. The table conversion and the notice to the application are the
// same in both.
TEST_P(SettingsRecord, ReadingConvertsOldSteelListTablesAndTheStandardDin) {
  struct Case {
    std::wstring table;
    std::wstring standard;
    std::wstring tableAfter;
    std::wstring defaultTableAfter;
    std::wstring standardInDwg;
  };
  // The rows mark the edges of the rules. "a.TaB" is emptied, so the extension is matched in any
  // case, but a bare ".tab" is kept. "din" stays as it is even in DWG, so the standard is matched
  // exactly. "fin.ini" is replaced by another name instead of being emptied.
  const std::vector<Case> cases{
      {L"VLTSTLI_49.TAB", L"DIN", L"", L"din_1045.ini", L"DIN 1045"},
      {L"a.TaB", L"din", L"", L"din_1045-1.ini", L"din"},
      {L".tab", L"DIN 1045", L".tab", L"din_1045-1.ini", L"DIN 1045"},
      {L"fin.ini", L"EC 2", L"sfs_en1992-2004.ini", L"din_1045-1.ini", L"EC 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table.begin(), c.table.end()));
    FakeApplication app;
    Props& s = fresh();
    // Version 3 is the lowest that converts, as the version 2 record at the end of the test shows.
    // Index 11 holds the standard and index 16 the steel-list table.
    Record r = recordOfVersion(3);
    r[11] = text(c.standard);
    r[16] = text(c.table);
    ASSERT_EQ(readInto(s, GetParam(), r), Acad::eOk);
    EXPECT_EQ(valueOf(s, L"steel-list table"), c.tableAfter);
    EXPECT_EQ(s.defaultStliTabFile(), CString(c.defaultTableAfter.c_str()));
    // A table that has been cleared must lose its directory too, or a directory would remain with
    // no file to go with it.
    if (c.tableAfter.empty()) {
      EXPECT_EQ(valueOf(s, L"steel-list table directory"), L"");
    }
    EXPECT_EQ(valueOf(s, L"standard"), GetParam() == Form::kDwg ? c.standardInDwg : c.standard);
    // The application is created anew for each case, so exactly one notice per read is expected,
    // whether or not something was converted.
    EXPECT_EQ(app.calls("settingsChanged"), 1);
  }
  // Below version 3 nothing is converted and the application hears nothing.
  FakeApplication app;
  Record r = recordOfVersion(2);
  ASSERT_EQ(readInto(fresh(), GetParam(), r), Acad::eOk);
  EXPECT_EQ(app.calls("settingsChanged"), 0);
}

// The count in the record is data and may not match what follows. A huge count must end with the
// record, and a negative one must read no pairs.
TEST_P(SettingsRecord, CountsBeyondTheRecordReadWhatItHolds) {
  for (int count : {1000000, -5}) {
    SCOPED_TRACE(count);
    Props& s = fresh();
    Record r = recordOfVersion(6);
    // The count of item 30 with two pairs, the second repeating the first
    // diameter, and nothing after them.
    const auto at = std::find_if(r.begin(), r.end(), [](const Item& i) { return i.kind == Item::kInt && i.integer == 2; });
    // The search takes the first integer item equal to 2, so it relies on no earlier integer item
    // of this record holding 2.
    ASSERT_NE(at, r.end());
    r.erase(at, r.end());
    // With 1000000 the reader takes the two pairs and fails on the third. The pairs read until
    // then stay, and the second 10 overwrites the first, which gives "10=0.6". With -5 the list
    // comes out empty, and the status is deliberately left open.
    for (Item i : {integer(count), real(10), real(0.5), real(10), real(0.6)}) r.push_back(i);
    const Acad::ErrorStatus es = readInto(s, GetParam(), r);
    if (count > 0) {
      EXPECT_NE(es, Acad::eOk) << "the record ended early";
      EXPECT_EQ(valueOf(s, L"weights per metre"), L"10=0.6");
    } else {
      EXPECT_EQ(valueOf(s, L"weights per metre"), L"");
    }
  }
}

TEST_P(SettingsRecord, AnItemCutShortKeepsTheMembersThatFollow) {
  Props& s = fresh();
  Record r = recordOfVersion(50);
  // Keeps indices 0 to 18, so the xsi name is the last item present and the eta name the first one
  // whose read fails.
  r.resize(19);  // up to item 19
  EXPECT_NE(readInto(s, GetParam(), r), Acad::eOk);
  EXPECT_EQ(valueOf(s, L"xsi name"), L"X");
  // The failed read must not assign its empty result to the member. The same holds for the members
  // after it, which keep their defaults.
  EXPECT_EQ(valueOf(s, L"eta name"), L"ETA") << "kept, not emptied";
  EXPECT_EQ(valueOf(s, L"belt distance"), L"1.55");
  EXPECT_EQ(valueOf(s, L"label layer"), L"VLT_ROLMAT");
}

// The returned text becomes the end of each test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, SettingsRecord, ::testing::Values(Form::kDwg, Form::kDxf),
                         [](const auto& info) { return info.param == Form::kDwg ? "Dwg" : "Dxf"; });

using SettingsDxfRecord = RecordFixture;

// DXF groups carry a code that tells their kind, so a mismatch can be detected, which is why this
// test is for DXF only. The first half spoils an early item, the second a later one.
TEST_F(SettingsDxfRecord, AGroupOfAnotherKindEndsTheRecordAndKeepsTheMember) {
  Props& s = fresh();
  Record r = recordOfVersion(50);
  r[4] = text(L"0.5");  // item 5, a real, as a text
  EXPECT_EQ(readInto(s, Form::kDxf, r), Acad::eInvalidDxfCode);
  // The text "0.5" is not converted to a number: the member keeps its default of 0.1.
  EXPECT_EQ(s.offsetFromBoundary(), 0.1);
  EXPECT_EQ(s.offsetFromHole(), 0.05) << "the record ended";
  EXPECT_EQ(s.defaultSteelMaterial(), CString(L"BST 500 (DIN 1045)"));
  // An integer where a text stands.
  Props& t = fresh();
  r = recordOfVersion(50);
  r[18] = integer(4);  // item 19, the xsi name
  EXPECT_EQ(readInto(t, Form::kDxf, r), Acad::eInvalidDxfCode);
  EXPECT_EQ(t.xsiName(), CString(L"XSI"));
  // The table is item 17 and stands before the spoilt item 19, so it has already been read. A
  // failure does not roll back what came earlier.
  EXPECT_EQ(valueOf(t, L"steel-list table"), L"tab.ini");
}

using SettingsDrawings = RecordFixture;

TEST_F(SettingsDrawings, TheEntryOfASideDrawingFilesThatDrawingsSettings) {
  // The working drawing and a side drawing read from a file: each keeps its
  // own settings.
  FakeApplication app;
  app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = 1.2;
  // These are the settings of the fixture's own drawing, which is saved and reopened as the side
  // drawing. The template names differ per drawing, so a mix-up of the two would show.
  Props& side = settings();
  side.setProductionPlanTemplateName(L"side.dwt");
  auto reopened = vlt::host::testing::saveAndReopen(db());
  vlt::host::testing::TestDrawing working;
  Props& mine = Props::instance(&working.db());
  mine.setProductionPlanTemplateName(L"mine.dwt");
  // Stops the test if both databases share one settings object, because the comparisons after it
  // would then say nothing about separate storage.
  ASSERT_NE(&Props::instance(reopened.get()), &mine);
  EXPECT_EQ(Props::instance(reopened.get()).productionPlanTemplateName(), CString(L"side.dwt"));
  EXPECT_EQ(mine.productionPlanTemplateName(), CString(L"mine.dwt"));
  EXPECT_EQ(Props::instance(reopened.get()).beltDistance(), 1.2);
  // instance on a drawing with the entry adds none.
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(reopened->getNamedObjectsDictionary(dict, AcDb::kForRead), Acad::eOk);
  int entries = 0;
  // Props::instance has been called several times on the reopened database by now. Exactly one
  // entry must remain: 0 would mean the save lost it, 2 that a call added another.
  for (const auto& [name, id] : dict->entries()) entries += name == L"VLT_ROLMAT_PROPERTIES" ? 1 : 0;
  // The dictionary was opened for reading and has to be closed again before the database goes
  // away.
  dict->close();
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace vlt::carpet::test::record_test
