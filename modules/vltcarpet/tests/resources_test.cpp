// The drawing resources the settings name (layers, linetypes, text style,
// colours, input units, recorded carpets), the title blocks and the
// directory of machine-control files.
#include "fixture.h"
#include "settingsrecords.h"

#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "vltcarpet/carpet.h"

#include <filesystem>
#include <functional>

namespace vlt::carpet::test {
namespace {

using Props = VLT_CROLMAT_Properties;

// Adds one record and closes both it and the table before returning, so that the tests can later
// open the record for write in erase and rename. The caller names the table and record types,
// because neither can be deduced from the arguments.
template <class Table, class Record>
AcDbObjectId addRecord(AcDbDatabase& db, const wchar_t* name) {
  Table* table = nullptr;
  EXPECT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
  // Once add succeeds the table's database owns the record, so it is closed here and not deleted.
  auto* record = new Record();
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  table->close();
  return id;
}
AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name) {
  return addRecord<AcDbLayerTable, AcDbLayerTableRecord>(db, name);
}
AcDbObjectId addLinetype(AcDbDatabase& db, const wchar_t* name) {
  return addRecord<AcDbLinetypeTable, AcDbLinetypeTableRecord>(db, name);
}
// Reads back the id of a record that the drawing may already have, such as the built-in CONTINUOUS
// and Standard, as the expected value for the lookups under test.
template <class Table>
AcDbObjectId recordId(AcDbDatabase& db, const wchar_t* name) {
  Table* table = nullptr;
  EXPECT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId id;
  // The status of getAt is not checked here. Tests that depend on the record being there assert
  // that the id is not null.
  table->getAt(name, id);
  table->close();
  return id;
}
// ASSERT_EQ in a helper returns from the helper, not from the test. A failed open is therefore
// recorded while the calling test goes on with the object unerased.
void erase(AcDbObjectId id) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
  object->erase();
  object->close();
}

// Opens through the common base of the symbol table records, so one helper serves layers,
// linetypes and text styles.
void rename(AcDbObjectId id, const wchar_t* name) {
  AcDbSymbolTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(record->setName(name), Acad::eOk);
  record->close();
}

class Resources : public CarpetTest {};

TEST_F(Resources, ConfiguredLayersFallBackToTheModulesLayerUntilTheyExist) {
  FakeApplication app;
  // Gives the label layer a name of its own. The boundary layer is left unconfigured and so keeps
  // the module's name VLT_ROLMAT, which is why the two part company once LABELS exists.
  app.strings[L"LAYERS/Label"] = L"LABELS";
  Props& s = settings();
  // Neither layer: null, reported.
  EXPECT_TRUE(s.labelLayer().isNull());
  // The failed lookup raised exactly one report. The later fallbacks to an existing VLT_ROLMAT are
  // normal and are not counted here.
  EXPECT_EQ(asserts.count("found"), 1u);
  const AcDbObjectId fallback = addLayer(db(), L"VLT_ROLMAT");
  EXPECT_EQ(s.labelLayer(), fallback);
  EXPECT_EQ(s.boundaryLayer(), fallback);
  // Every name the module's layer: one id.
  EXPECT_EQ(s.allLayers(), (std::set<AcDbObjectId>{fallback}));
  // Once the configured layer exists it is found, and kept.
  const AcDbObjectId labels = addLayer(db(), L"LABELS");
  EXPECT_EQ(s.labelLayer(), labels);
  // The other layer names still lead to VLT_ROLMAT, so the set grows from one id to two and no
  // further.
  EXPECT_EQ(s.allLayers(), (std::set<AcDbObjectId>{fallback, labels}));
  // An erased layer is looked up again.
  erase(labels);
  // The id of the erased layer is the one last handed out, so a lookup that trusted its kept id
  // would return a dead record here.
  EXPECT_EQ(s.labelLayer(), fallback);
  // The new LABELS is a different record with a different id. The fallback given while the name
  // was missing must not stick either.
  const AcDbObjectId again = addLayer(db(), L"LABELS");
  EXPECT_EQ(s.labelLayer(), again);
  // So is a renamed one: the name is another layer's now, or none's.
  rename(again, L"OLD LABELS");
  // This record is still alive and its id still opens, so checking for erasure is not enough: the
  // name of the kept record has to match too.
  EXPECT_EQ(s.labelLayer(), fallback);
  const AcDbObjectId other = addLayer(db(), L"OTHER");
  rename(other, L"LABELS");
  EXPECT_EQ(s.labelLayer(), other);
  // An undone rename gives the name back to the layer that had it.
  db().beginUndoStep();
  // Order matters inside the step: LABELS is given up by one layer before the other takes it,
  // since names in a table are unique. One undo then takes both renames back, leaving "other" as
  // LABELS and "again" as OLD LABELS.
  rename(other, L"ELSE");
  rename(again, L"LABELS");
  db().endUndoStep();
  EXPECT_EQ(s.labelLayer(), again);
  ASSERT_EQ(db().undo(), Acad::eOk);
  EXPECT_EQ(s.labelLayer(), other);
}

// A layer looked up for a name the settings record replaces is looked up
// again: after a binary or DXF record, whole, and after a DXF one that ends
// inside the layer names (the boundary layer the last item read).
TEST_F(Resources, ReadingTheRecordDropsTheLayersLookedUp) {
  // Both layers exist throughout, so a stale id shows up as the wrong layer and not as a missing
  // one.
  const AcDbObjectId before = addLayer(db(), L"BEFORE");
  const AcDbObjectId after = addLayer(db(), L"L24");
  Record named = recordOfVersion(50);
  // Guards the index used below: item 23, counted from zero, must be the boundary layer name in a
  // version 50 record, or the replacement would hit another field.
  ASSERT_EQ(named[23].text, L"L24");
  named[23] = text(L"BEFORE");
  const struct {
    const char* name;
    bool dxf;
    // With 24 items the record keeps indexes 0 to 23, so the boundary layer name at index 23 is
    // the last thing read.
    std::size_t items;  // the record's first items, 0 for all
  } cases[] = {{"binary", false, 0}, {"DXF", true, 0}, {"DXF ending in the layers", true, 24}};
  Props& s = settings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the settings into the same state before each case: the boundary layer is named BEFORE.
    vlt::host::BinaryDwgFiler first = dwgOf(named);
    ASSERT_EQ(s.dwgInFields(&first), Acad::eOk);
    // The lookup is needed as well as the check: it makes the settings hold the id of BEFORE,
    // which the next read has to drop.
    ASSERT_EQ(s.boundaryLayer(), before);
    Record r = recordOfVersion(50);
    if (c.items > 0) r.resize(c.items);
    if (c.dxf) {
      vlt::host::MemoryDxfFiler in;
      in.setItems(dxfOf(r));
      // The shortened record must be refused and the whole one accepted, so the status is compared
      // with whether the case is a whole record.
      EXPECT_EQ(s.dxfInFields(&in) == Acad::eOk, c.items == 0);
    } else {
      vlt::host::BinaryDwgFiler in = dwgOf(r);
      EXPECT_EQ(s.dwgInFields(&in), Acad::eOk);
    }
    // In the shortened case this holds although the read failed: the name had been taken over
    // before the items ran out, so the id kept for the old name is out of date.
    EXPECT_EQ(s.boundaryLayer(), after);
  }
}

TEST_F(Resources, LinetypesAreLookedUpInEachDrawingByTheirGermanNameFirst) {
  Props& s = settings();
  // A new drawing brings CONTINUOUS with it, so the last fallback can be asked for without adding
  // anything.
  const AcDbObjectId continuous = recordId<AcDbLinetypeTable>(db(), L"CONTINUOUS");
  ASSERT_FALSE(continuous.isNull());
  // Neither name: CONTINUOUS.
  EXPECT_EQ(s.definitionLinetype(), continuous);
  // Of the pair STRICHPUNKT and DASHDOT this drawing gets the second name alone, which is then
  // good enough.
  const AcDbObjectId dashdot = addLinetype(db(), L"DASHDOT");
  EXPECT_EQ(s.boundaryLinetype(), dashdot);
  // A drawing without the German names says nothing about another one.
  vlt::host::testing::TestDrawing german;
  const AcDbObjectId strichpunkt = addLinetype(german.db(), L"STRICHPUNKT");
  // Both names are present in this drawing, so finding STRICHPUNKT proves the order of the two and
  // not just that one of them was there.
  addLinetype(german.db(), L"DASHDOT");
  EXPECT_EQ(Props::instance(&german.db()).boundaryLinetype(), strichpunkt);
  // Asked again after the other drawing was searched: the result found there must not replace the
  // one of this drawing.
  EXPECT_EQ(s.boundaryLinetype(), dashdot);
  EXPECT_EQ(s.steelbarLinetype(), continuous);
  // Unlike a missing layer, a missing linetype is not reported, even when the search ends at
  // CONTINUOUS.
  EXPECT_TRUE(asserts.empty());
}

// The linetype found for a pair of names is kept between draws: every way
// the drawing's linetype table changes gives the record its names find now.
TEST_F(Resources, EveryChangeOfTheLinetypeTableDropsTheLinetypeFound) {
  struct Case {
    const char* name;
    // Changes the drawing once the English name's record is kept, and
    // answers the record the German name or the fallbacks find now.
    std::function<AcDbObjectId(AcDbDatabase&, AcDbObjectId english, AcDbObjectId continuous)> change;
  };
  // In these cases the kept record is DASHDOT, the second choice of the boundary linetype. A
  // change may bring in a better match, take the match away, or do both in turn.
  const Case cases[] = {
      {"the German name added",
       [](AcDbDatabase& db, AcDbObjectId, AcDbObjectId) { return addLinetype(db, L"STRICHPUNKT"); }},
      {"the record kept erased",
       [](AcDbDatabase&, AcDbObjectId english, AcDbObjectId continuous) {
         // With DASHDOT gone and STRICHPUNKT absent, the search runs through to CONTINUOUS.
         erase(english);
         return continuous;
       }},
      {"the record kept renamed",
       [](AcDbDatabase&, AcDbObjectId english, AcDbObjectId continuous) {
         // The id stays valid after the rename, so this case fails if the kept record is tested
         // for erasure alone.
         rename(english, L"OTHER");
         return continuous;
       }},
      {"another record renamed to the German name",
       [](AcDbDatabase& db, AcDbObjectId, AcDbObjectId) {
         // The record is added under a neutral name first, so that the rename by itself makes it a
         // match.
         const AcDbObjectId other = addLinetype(db, L"OTHER");
         rename(other, L"STRICHPUNKT");
         return other;
       }},
      {"the English name's record added, undone",
       [](AcDbDatabase& db, AcDbObjectId english, AcDbObjectId continuous) {
         // Clears the name outside the undo step, so that the undo removes the added record
         // without bringing this one back.
         erase(english);
         EXPECT_EQ(Props::instance(&db).boundaryLinetype(), continuous);
         db.beginUndoStep();
         const AcDbObjectId added = addLinetype(db, L"DASHDOT");
         db.endUndoStep();
         // This lookup makes the added record the kept one. Without it the undo would have no
         // stale id to expose.
         EXPECT_EQ(Props::instance(&db).boundaryLinetype(), added);
         EXPECT_EQ(db.undo(), Acad::eOk);
         return continuous;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A drawing for each case keeps one case's records out of the next, and its settings start
    // with nothing looked up.
    vlt::host::testing::TestDrawing drawing;
    AcDbDatabase& db = drawing.db();
    Props& s = Props::instance(&db);
    const AcDbObjectId continuous = recordId<AcDbLinetypeTable>(db, L"CONTINUOUS");
    const AcDbObjectId english = addLinetype(db, L"DASHDOT");
    ASSERT_EQ(s.boundaryLinetype(), english);
    // Asked a second time so that the answer may come from what the first call kept, before the
    // table changes.
    ASSERT_EQ(s.boundaryLinetype(), english);
    const AcDbObjectId now = c.change(db, english, continuous);
    EXPECT_EQ(s.boundaryLinetype(), now);
    // The other pairs of names are looked up afresh as well.
    EXPECT_EQ(s.steelbarLinetype(), recordId<AcDbLinetypeTable>(db, L"CONTINUOUS"));
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(Resources, TextStylesAreTheDrawingsStandardStyle) {
  Props& s = settings();
  const AcDbObjectId standard = recordId<AcDbTextStyleTable>(db(), L"Standard");
  ASSERT_FALSE(standard.isNull());
  // Label and steel list have separate accessors, but both must give the same record.
  EXPECT_EQ(s.labelTextStyle(), standard);
  EXPECT_EQ(s.steelListTextStyle(), standard);
}

// The standard style is kept between draws: every way the drawing's text
// style table changes gives the record named Standard now.
TEST_F(Resources, EveryChangeOfTheTextStyleTableDropsTheStyleFound) {
  using Change = std::function<AcDbObjectId(AcDbDatabase&, AcDbObjectId standard)>;
  // The cases below capture this lambda by reference, which works because they are called within
  // this same function.
  const auto addStyle = [](AcDbDatabase& db, const wchar_t* name) {
    return addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(db, name);
  };
  const std::pair<const char*, Change> cases[] = {
      {"renamed, another named Standard",
       [&](AcDbDatabase& db, AcDbObjectId standard) {
         // The old record has to give up the name first, because two styles in one table cannot
         // both be called Standard.
         rename(standard, L"OLD");
         return addStyle(db, L"Standard");
       }},
      {"erased, added again",
       [&](AcDbDatabase& db, AcDbObjectId standard) {
         erase(standard);
         return addStyle(db, L"Standard");
       }},
      {"another renamed to Standard, undone",
       [&](AcDbDatabase& db, AcDbObjectId standard) {
         const AcDbObjectId other = addStyle(db, L"OTHER");
         // Done before the undo step begins, so the undo gives "other" its old name back but
         // leaves this record called OLD.
         rename(standard, L"OLD");
         db.beginUndoStep();
         rename(other, L"Standard");
         db.endUndoStep();
         // Makes "other" the kept style, so that the undo has something to invalidate.
         EXPECT_EQ(Props::instance(&db).labelTextStyle(), other);
         EXPECT_EQ(db.undo(), Acad::eOk);
         // After the undo no style is named Standard. This rename restores the name and makes the
         // original record the expected answer.
         rename(standard, L"Standard");
         return standard;
       }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    vlt::host::testing::TestDrawing drawing;
    AcDbDatabase& db = drawing.db();
    Props& s = Props::instance(&db);
    const AcDbObjectId standard = recordId<AcDbTextStyleTable>(db, L"Standard");
    ASSERT_EQ(s.definitionTextStyle(), standard);
    ASSERT_EQ(s.definitionTextStyle(), standard);
    const AcDbObjectId now = change(db, standard);
    // Two failed lookups would compare equal below, so a null id is ruled out first.
    EXPECT_NE(now, AcDbObjectId::kNull);
    EXPECT_EQ(s.definitionTextStyle(), now);
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(Resources, BarColoursComeFromTheDrawingThenTheApplication) {
  Props& s = settings();
  // Without an application the colour is 0. That answer is not kept for the diameter, or the
  // application would not be asked below.
  EXPECT_EQ(s.barColorForDiameter(12).colorIndex(), 0);
  {
    FakeApplication app;
    // The fake application answers with the diameter as the colour index: 12 gives 12.
    EXPECT_EQ(s.barColorForDiameter(12).colorIndex(), 12);
    EXPECT_EQ(s.barColorForDiameter(12).colorIndex(), 12);
    // Two questions, one call: the second was answered from the drawing. After the reset the count
    // goes up to 2.
    EXPECT_EQ(app.calls("barColorIndex"), 1);
    s.resetBarColors();
    EXPECT_EQ(s.barColorForDiameter(12).colorIndex(), 12);
    EXPECT_EQ(app.calls("barColorIndex"), 2);
  }
  // Kept for the diameters asked, also without the application.
  EXPECT_EQ(s.barColorForDiameter(12).colorIndex(), 12);
  // Nobody asked for 14 while the application was there, so no colour was kept and the answer is 0
  // again.
  EXPECT_EQ(s.barColorForDiameter(14).colorIndex(), 0);
}

// The unit texts do not suit their section names on purpose. UNITS_M and UNITS_FEET share the
// length m and differ in the diameter, m against cm, so both values must be checked to identify
// the section.
TEST_F(Resources, TheDrawingScaleChoosesTheInputUnits) {
  // Each section's units, told apart by their lengths and diameters.
  const std::map<std::wstring, std::pair<std::wstring, std::wstring>> units{
      {L"UNITS_DEFAULT", {L"mm", L"mm"}}, {L"UNITS_M", {L"m", L"m"}},        {L"UNITS_CM", {L"cm", L"cm"}},
      {L"UNITS_MM", {L"feet", L"feet"}},  {L"UNITS_INCH", {L"inch", L"inch"}}, {L"UNITS_FEET", {L"m", L"cm"}}};
  struct Case {
    double scale;
    const wchar_t* section;
  };
  // The scale is the number of drawing units in a metre: 1 for metres, 1000 for millimetres,
  // 1/0.0254 for inches and 1/0.3048 for feet. 100.0000000001 still counts as 100, while 100.001
  // is too far off and takes the default section. 25.4 is millimetres in an inch, not units in a
  // metre, so it matches no section.
  for (const Case& c : {Case{1.0, L"UNITS_M"}, Case{100.0000000001, L"UNITS_CM"}, Case{100.001, L"UNITS_DEFAULT"},
                        Case{1000.0, L"UNITS_MM"}, Case{39.37007874015748, L"UNITS_INCH"},
                        Case{3.280839895013124, L"UNITS_FEET"}, Case{25.4, L"UNITS_DEFAULT"}}) {
    // The answers below are set before the settings of this new drawing are first asked for, since
    // that is when they are read.
    vlt::host::testing::TestDrawing drawing;
    FakeApplication app;
    app.chosenScale = c.scale;
    for (const auto& [section, pair] : units) {
      app.strings[section + L"/Linear"] = pair.first;
      app.strings[section + L"/Diameter"] = pair.second;
    }
    Props& s = Props::instance(&drawing.db());
    EXPECT_EQ(std::wstring(s.inputUnitForLengths().unit.GetString()), units.at(c.section).first) << c.scale;
    EXPECT_EQ(std::wstring(s.inputUnitForDiameters().unit.GetString()), units.at(c.section).second) << c.scale;
  }
}

TEST_F(Resources, RecordedCarpetsAreRedrawnOnceForTheirOwnDrawing) {
  const AcDbObjectId carpet = vlt::host::testing::addEntity(db(), new VLT_CROLMAT_Carpet());
  const AcDbObjectId line = vlt::host::testing::addEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  Props::recordCarpet(carpet);
  // Recording does not look for duplicates: the same carpet is held twice.
  Props::recordCarpet(carpet);
  // A line is no carpet. It is recorded to show that redrawing copes with ids of other kinds of
  // entities.
  Props::recordCarpet(line);
  vlt::host::testing::TestDrawing other;
  // Another drawing is the working one: nothing of this one is redrawn.
  Props::redrawRecordedCarpets();
  // Two entries for the carpet and one for the line, untouched by the call above.
  EXPECT_EQ(Props::ms_recordedCarpets.get(&db()).size(), 3u);
  acdbHostApplicationServices()->setWorkingDatabase(&db());
  // Leaves an erased id in the list, which the redraw must pass over.
  erase(line);
  Props::redrawRecordedCarpets();
  // The list is emptied as it is worked through, including the repeated and the erased entry, so
  // the next call starts with nothing.
  EXPECT_TRUE(Props::ms_recordedCarpets.get(&db()).empty());
  Props::redrawRecordedCarpets();
  // Puts back the working drawing that was set before the switch above.
  acdbHostApplicationServices()->setWorkingDatabase(&other.db());
}

class TitleBlocks : public CarpetTest {
 protected:
  // The application finds the title block of each space by the id given.
  void answer(FakeApplication& app, AcDbObjectId model, AcDbObjectId paper) {
    // The two ids are captured by value, and a second call of this helper replaces the answers of
    // the first. A null id stands for a space without a title block, as does a space that is
    // neither of the two named.
    app.titleBlocks = [model, paper](AcDbBlockTableRecord* space) {
      if (space == nullptr) return AcDbObjectId::kNull;
      const std::wstring name = space->getName();
      return name == L"*Model_Space" ? model : name == L"*Paper_Space" ? paper : AcDbObjectId::kNull;
    };
  }
};

TEST_F(TitleBlocks, WithoutAnApplicationNoTitleBlockIsFound) {
  // The title block is there with its PROJ value, but finding it is the application's job. The
  // fixed texts checked below are therefore returned, not P-17.
  addTitleBlock(db(), L"*Model_Space", {{L"PROJ", L"P-17"}});
  EXPECT_EQ(settings().projectNr(), CString(L"0"));
  EXPECT_EQ(settings().buildingProject(), CString(L"Nothing"));
}

TEST_F(TitleBlocks, TheModelSpacesTitleBlockWinsAndTagsCompareExactly) {
  FakeApplication app;
  // The lower-case tag must not match PROJ, and of two attributes with the same tag the first one
  // gives the value.
  const AcDbObjectId model = addTitleBlock(db(), L"*Model_Space",
                                           {{L"proj", L"lower"}, {L"BAUV", L"first"}, {L"BAUV", L"second"}});
  const AcDbObjectId paper = addTitleBlock(db(), L"*Paper_Space", {{L"PROJ", L"P-17"}, {L"BAUV", L"paper"}});
  answer(app, model, paper);
  EXPECT_EQ(settings().buildingProject(), CString(L"first"));
  // An empty text, neither the "0" used without a title block nor the P-17 of paper space: once a
  // title block is found in model space the search ends there.
  EXPECT_EQ(settings().projectNr(), CString()) << "a title block without the tag";
  ASSERT_FALSE(app.titleBlockAsks.empty());
  EXPECT_EQ(app.titleBlockAsks.back().name, L"plko-");
  EXPECT_FALSE(app.titleBlockAsks.back().flag);
  // Paper space was not even asked about, because model space had an answer for both questions.
  for (const auto& ask : app.titleBlockAsks) EXPECT_EQ(std::wstring(ask.space->getName()), L"*Model_Space");

  // Without one in model space, paper space's.
  answer(app, AcDbObjectId::kNull, paper);
  EXPECT_EQ(settings().projectNr(), CString(L"P-17"));
  EXPECT_EQ(settings().buildingProject(), CString(L"paper"));
  // The answer is a set, so it is compared without regard to order.
  EXPECT_EQ(settings().titleBlockAttributesToBeCopied(),
            (std::set<CString>{L"BAUH", L"BAUV", L"DATNAM", L"ERST", L"PROJ"}));
}

// Works on real directories under a temporary root, with "jobs" already in place as the directory
// a user might choose.
class MachineControlDirectory : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's directories.
    root = std::filesystem::path(::testing::TempDir()) / ("carpet_mcf_" + std::to_string(::getpid()));
    // Removes what an aborted earlier run with the same process id may have left, since the tests
    // check for directories that must not exist.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "jobs");
  }
  void TearDown() override {
    // The tree goes before the base class tears down, the reverse of the order in SetUp.
    std::filesystem::remove_all(root);
    CarpetTest::TearDown();
  }
  // Saves the fixture's drawing as <root>/Slab.vdwg.
  void nameTheDrawing() {
    // Saving gives the drawing both things the settings derive from: its folder, the root, and its
    // name without extension, Slab.
    ASSERT_EQ(db().saveAs((root / "Slab.vdwg").wstring().c_str()), Acad::eOk);
  }
  // Within this fixture it hides the text helper that builds record items in the tests above.
  CString text(const std::filesystem::path& p) { return CString(p.wstring().c_str()); }
  std::filesystem::path root;
};

TEST_F(MachineControlDirectory, GetsASubdirectoryNamedAfterTheDrawing) {
  nameTheDrawing();
  Props& s = settings();
  s.setMachineControlFilesDirectoryFromPath(text(root / "jobs"));
  EXPECT_EQ(s.machineControlFilesDirectory(), text(root / "jobs" / "Slab"));
  // The directory is created by setting the path, not merely worked out.
  EXPECT_TRUE(std::filesystem::is_directory(root / "jobs" / "Slab"));
  // A directory named after the drawing stays as it is.
  s.setMachineControlFilesDirectoryFromPath(text(root / "jobs" / "Slab"));
  EXPECT_EQ(s.machineControlFilesDirectory(), text(root / "jobs" / "Slab"));
  // Appending the name blindly would have produced jobs/Slab/Slab on the second call.
  EXPECT_FALSE(std::filesystem::exists(root / "jobs" / "Slab" / "Slab"));
}

TEST_F(MachineControlDirectory, EmptyAndRelativePathsAreTakenInTheDrawingsFolder) {
  nameTheDrawing();
  Props& s = settings();
  // The three inputs mean the same place: empty is the drawing's folder, and a trailing separator
  // of either kind adds no path part. Each must come out as root/Slab.
  for (const CString& chosen : {CString(), text(root) + L"/", text(root) + L"\\"}) {
    s.setMachineControlFilesDirectoryFromPath(chosen);
    EXPECT_EQ(s.machineControlFilesDirectory(), text(root / "Slab"));
  }
  EXPECT_TRUE(std::filesystem::is_directory(root / "Slab"));
  // A backslash separates directories here whatever the platform, so this becomes jobs/out below
  // the drawing's folder, with Slab appended. The intermediate directory out did not exist before.
  s.setMachineControlFilesDirectoryFromPath(L"jobs\\out");
  EXPECT_EQ(s.machineControlFilesDirectory(), text(root / "jobs" / "out" / "Slab"));
  // Relative paths must not be resolved against the directory the test process runs in.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "Slab"));
}

TEST_F(MachineControlDirectory, ADrawingWithoutANameGetsNoSubdirectory) {
  Props& s = settings();
  s.setMachineControlFilesDirectoryFromPath(text(root / "jobs"));
  // The drawing was not saved, so there is no name to append and the chosen directory is used
  // unchanged.
  EXPECT_EQ(s.machineControlFilesDirectory(), text(root / "jobs"));
  EXPECT_TRUE(std::filesystem::is_empty(root / "jobs"));
}

}  // namespace
}  // namespace vlt::carpet::test
