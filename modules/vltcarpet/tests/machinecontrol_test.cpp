// The machine control file of a carpet byte for byte: header, address
// blocks, element and carpet data, bar records in order of their start;
// the questions answered by script, the field-length reports, the bars
// left out, the roll signs, start values and heights, and the failures.
#include "carpetparts.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "core/dialogs.h"
#include "mfc/time.h"
#include "vltcarpet/adresseinfo.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetname.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace vlt::carpet::test {
namespace {

namespace fs = std::filesystem;

// 2026-03-07 12:00 UTC: the 7th of March wherever the tests run.
constexpr std::time_t kNoon = 1772884800;

// Fixture that lays a carpet bar by bar, has it write its control file into a temporary directory
// and reads that file back as lines. A test puts its limits and title blocks into `app`, calls
// carpet(), adds bars through laid() and then calls write(). Lines sit at fixed places: 0 to 3 the
// header, 4 to 39 four address blocks of nine lines, 40 to 48 the element, 49 a heading, 50 the
// carpet data and from 51 on one line a bar. So a file of 53 lines holds two bars.
class MachineControl : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    // The date and the check number in the file come from the clock, so the expected bytes hold
    // only while it stands still.
    vlt::mfc::setCurrentTime(kNoon);
    app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = 0.5;
    app.doubles[L"MACHINE_PARAMETERS/OverhangStraps"] = 0.05;
    // In metres: the carpet is 2.5004 wide and passes without a question. A test that wants
    // another limit must set it before its first carpet(), which is when the settings are made.
    app.doubles[L"MACHINE_PARAMETERS/MaxBarLen"] = 3.0;
    app.doubles[L"MISC/MaxWeight"] = 1.5;
    // Ids without an entry here come out as "application text N", which is how the tests tell the
    // messages apart. 1036 and 1037 give the layer letter in front of the carpet's name; 1196 and
    // 1199 together make up the line that lists a bar left out.
    app.texts = {{1036, L"U"}, {1037, L"O"}, {1196, L"Invalid bar at"},
                 {1199, L"%s: pos %d from %.3f,%.3f,%.3f to %.3f,%.3f,%.3f"}};
    // The process id keeps test processes running side by side out of each other's files.
    dir = fs::temp_directory_path() / ("vltcarpet-mcf-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    path = dir / "carpet.tec";
  }
  void TearDown() override {
    // Gives the real clock back, or later tests in the same process would go on living in March
    // 2026.
    vlt::mfc::setCurrentTime(std::nullopt);
    fs::remove_all(dir);
    CarpetTest::TearDown();
  }
  // A carpet 2.5004 across the bars' direction and 12.3456 along the
  // roll direction, belts every 0.5 from `firstBelt`, named "Decke EG".
  // The first one made creates the drawing's settings from the
  // application's values.
  void carpet(double firstBelt = 0.525, const wchar_t* element = L"Decke EG") {
    settings();
    // Each call starts over with a new carpet without the bars of the last one, so loops over
    // cases can call it again. References taken from the old carpet or from r() end here.
    t = std::make_unique<TestCarpet>();
    r() = VLT_CROLMAT_CarpetRealisation(AcGeVector2d(0, 1));
    r().setCarpet(&t->carpet());
    r().setGrid(0.1);
    VLT_CROLMAT_CarpetDefinition& definition = t->carpet().getDefinition();
    auto* name = new VLT_CROLMAT_CarpetNameRolmat(element);
    name->setCarpetNumber(3);
    const VLT_CROLMAT_CarpetDefinition named(VLT_CROLMAT_Area(), name, AcGeVector2d(0, 1));
    // The name reaches the carpet's own definition by way of a filer in memory: the named one is
    // written out and read back in. This has to come before the setters below, as reading would
    // overwrite what they set.
    vlt::host::BinaryDwgFiler out;
    named.dwgOutFields(&out);
    vlt::host::BinaryDwgFiler in(out.data(), out.references());
    definition.dwgInFields(&in, VLT_CROLMAT_Carpet::versionNumber());
    TestArea area;
    // Neither side is a whole number of millimetres, so cutting and rounding can be told apart:
    // 12.3456 m is 12345 when cut and 12346 when rounded, and the file holds both.
    area.setOutline(rectangle(0, 0, 2.5004, 12.3456));
    t->setArea(area);
    definition.setRollDirection(AcGeVector2d(0, 1));
    definition.updateParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(2.5004, 0)), AcGePoint2d(0, 0),
                                AcGeVector2d(1, 0), 0, 2.5004, true);
    // Set before the belts are calculated, since their places follow from the first one.
    definition.setStartOfInterconnects(firstBelt);
    definition.calculateInterconnects(AcGeMatrix3d());
    t->carpet().setSteelMaterial(L"B550B");
    t->carpet().setInXsiDirection(true);
    t->carpet().setSlabWidth(0.25);
  }
  VLT_CROLMAT_CarpetRealisation& r() { return t->realisation(); }
  // A bar of the basic layer in its slot at height `y` (the slot's own
  // height when negative), of a position of `length` (the position list's
  // own when 0).
  std::uint32_t laid(int slot, double x0, double x1, double length = 0.0, double y = -1.0,
                     double diameter = 12) {
    // The slots' spacing matches the grid of 0.1 set in carpet(), so slot 3 lies at 0.3. A bar
    // cannot be put at a negative height this way.
    if (y < 0.0) y = slot * 0.1;
    t->addBar(t->basic(), AcGePoint2d(x0, y), AcGePoint2d(x1, y), diameter);
    // The bar just added is the last one, and its index is what the slot and the position refer
    // to.
    const std::uint32_t d = r().numberOfBars() - 1;
    t->putInSlot(d, slot);
    if (length > 0.0) {
      // Fixes the position's length by hand, so a test can state 1.1 or 2.01 exactly instead of
      // the difference of two coordinates.
      r().getPositionManagement().addPosition(diameter, length, d, 0);
    } else {
      r().reinsertBar(d);
    }
    return d;
  }
  bool write() { return t->carpet().writeMachineControlFile(CString(path.wstring().c_str())); }
  std::string file() {
    // Binary, so that the "\r\n" endings and the code page's bytes arrive unchanged. A file that
    // is not there reads as an empty text, which lines() turns into no lines.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The file's lines, each ended by "\r\n".
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    const std::string all = file();
    std::size_t from = 0;
    // `from` stands behind the last ending found. Text after it would not become a line, so the
    // check below compares it with the file's size.
    for (std::size_t at; (at = all.find("\r\n", from)) != std::string::npos; from = at + 2)
      out.push_back(all.substr(from, at - from));
    EXPECT_EQ(from, all.size()) << "a line without its end";
    return out;
  }
  // The message boxes' texts.
  static std::vector<std::wstring> boxes() {
    std::vector<std::wstring> texts;
    for (const auto& record : vlt::host::dialogRecords()) texts.push_back(record.text);
    return texts;
  }
  static std::string pad(std::string_view text, std::size_t width) {
    std::string padded(text);
    // Fills up but never cuts: a text longer than the width stays as it is and shows up as a
    // difference.
    if (padded.size() < width) padded.resize(width, ' ');
    return padded;
  }
  // Line by line, so that a difference shows where it is.
  static void expectLines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    // Runs to the longer of the two lists, so missing and surplus lines are both reported, with
    // "(none)" on the side that has run out.
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i)
      EXPECT_EQ(i < got.size() ? got[i] : "(none)", i < want.size() ? want[i] : "(none)") << "line " << i + 1;
  }
  // The carpet data line of the file.
  std::string carpetData() { return lines().at(50); }

  // Declared before the carpet, so it is destroyed after it.
  FakeApplication app;
  std::unique_ptr<TestCarpet> t;
  fs::path dir;
  fs::path path;
  vlt::host::CommandLineCapture commandLine;
};

TEST_F(MachineControl, TheFileByteForByte) {
  const AcDbObjectId block = addTitleBlock(db(), L"*Model_Space", {{L"PROJ", L"P-17"}, {L"BAUV", L"Wohnbau S\u00fcd"}});
  // Answers for the model space alone: the project fields are filled only if the writer asks with
  // that block.
  app.titleBlocks = [block](AcDbBlockTableRecord* space) {
    return space != nullptr && std::wstring(space->getName()) == L"*Model_Space" ? block : AcDbObjectId::kNull;
  };
  VLT_CROLMAT_AdresseInfo& addresses = VLT_CROLMAT_AdresseInfo::instance(&db());
  VLT_CROLMAT_AdresseInfo::DataSet producer;
  producer.Name1 = L"Matten Werk";
  producer.Street = L"Werkstra\u00dfe 4";
  producer.EMail = L"werk@example.org";
  addresses.setDataSet(VLT_CROLMAT_AdresseInfo::Producer, producer);
  VLT_CROLMAT_AdresseInfo::DataSet office;
  office.Name1 = L"Planung & Statik";
  office.Fax = L"+43 1 234";
  // Filed as Customer, this data set is expected in the fourth block, $40 to $47, under the
  // planning office's heading; the "ordered by" block stays empty.
  addresses.setDataSet(VLT_CROLMAT_AdresseInfo::Customer, office);
  carpet();
  // Slot 0 holds two bars, the later one first; slot 1 a bar held by one
  // belt only; slots 2 to 4 bars of 1.1 m (110.00000000000001 cm),
  // 2.01 and 2.3 m positions.
  laid(0, 1.3, 2.4, 1.1);
  // Laid second but starting at 0.1, so it must come before the bar at 1.3 in the file.
  laid(0, 0.1, 1.2, 1.1);
  laid(1, 0.6, 0.9);
  laid(2, 0.1, 1.2, 1.1);
  laid(3, 0.1, 2.11, 2.01);
  laid(4, 0.1, 2.4, 2.3);
  ASSERT_TRUE(write());

  std::vector<std::string> want{pad("$00 1", 64), pad("$01 5", 64), pad("$02 VeltCAD ROLMAT 19.1", 64),
                                pad("$03 14274", 64)};
  const char* headings[] = {"; Teppichproduzent / Carpet Producer:", "; Teppichbesteller / Carpet ordered by:",
                            "; Baustelle / Building Site:", "; Ingenieurbuero / Planning Office:"};
  // The values are bytes of the code page, \xdf being the sharp s. The literal is split after it
  // because "e" is a hexadecimal digit and would be read as part of the escape.
  const std::vector<std::vector<std::string>> records{
      {"Matten Werk", "", "Werkstra\xdf" "e 4", "", "", "", "", "werk@example.org"},
      {},
      {},
      {"Planung & Statik", "", "", "", "", "", "+43 1 234", ""}};
  // The number is 10 * (block + 1) + field: the producer's mail address is $17, the office's fax
  // (block 3, field 6) is $46. Empty fields still get their line.
  for (int kind = 0; kind < 4; ++kind) {
    want.push_back(headings[kind]);
    for (int i = 0; i < 8; ++i) {
      const std::string value = records[kind].empty() ? "" : records[kind][i];
      std::string& line = want.emplace_back("$");
      line.append(std::to_string(10 * (kind + 1) + i)).append(" ").append(value);
      if (line.size() < 64) line.resize(64, ' ');
    }
  }
  for (const char* line : {"; Element:", "$50          3", "$51        XSI", "$52          O", "$53          +",
                           "$54      12345", "$55          0", "$56        220", "$57        250",
                           "; Teppichbeschreibung / Carpet Data:"})
    want.push_back(line);
  // Project right-aligned, the length and width cut toward zero, the
  // weight, material, date, belt offset and the five belts.
  want.push_back("       P-17 Wohnbau S\xfc" "d          O Decke EG.3 XSI      12345       2500          0 "
                 "B550B      07.03.2026         25          5");
  // Start (from the left edge), distance of the slot from the carpet's far
  // end, length up to whole centimetres, diameter, position.
  for (const char* line : {"        100      12346       1100         12          1     ",
                           "       1300      12346       1100         12          1     ",
                           "        100      12146       1100         12          1     ",
                           "        100      12046       2010         12          3     ",
                           "        100      11946       2300         12          4     "})
    want.push_back(line);
  expectLines(lines(), want);

  // The bar held by one belt is left out and listed; nothing else is said.
  EXPECT_EQ(boxes(), (std::vector<std::wstring>{L"O Decke EG.3 XSI: application text 1177"}));
  // The bar left out keeps its position number 2, which is why the bar lines above go from 1 to 3.
  EXPECT_EQ(commandLine.text(), L"Invalid bar at: pos 2 from 0.600,0.100,0.000 to 0.900,0.100,0.000\n");
}

TEST_F(MachineControl, RollSignsStartValuesAndHeights) {
  // One carpet seen from different roll directions. The start values are made of 0 and the two
  // sides cut to millimetres, 2500 and 12345.
  struct Case {
    const char* name;
    bool xsi;
    bool lower;
    AcGeVector2d roll;
    std::vector<std::string> element;  // $53 to $56
  };
  // The area's basic layers: 10 mm in xi, 12 mm in eta, both layers.
  const Case cases[] = {
      {"xi, rolled along x: 3/2 pi", true, false, AcGeVector2d(1, 0), {"-", "0", "2500", "215"}},
      {"xi, rolled along y", true, false, AcGeVector2d(0, 1), {"+", "12345", "0", "215"}},
      {"xi, rolled against x: pi / 2", true, true, AcGeVector2d(-1, 0), {"-", "0", "2500", "35"}},
      {"eta, rolled along x: 0", false, true, AcGeVector2d(1, 0), {"+", "2500", "12345", "46"}},
      {"eta, rolled against x: pi", false, false, AcGeVector2d(-1, 0), {"-", "0", "0", "204"}},
      {"eta, rolled along y", false, false, AcGeVector2d(0, 1), {"+", "2500", "12345", "204"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carpet();
    VLT_CROLMAT_Area& area = t->carpet().getArea();
    // Both layers get the same bars, so the heights mirror each other in the slab of 250: 35 below
    // is 215 above, 46 below is 204 above. The eta bars lie 11 further in than the xi bars, half
    // of 10 plus half of 12.
    for (bool lower : {false, true}) {
      area.setBasicLayingParams(lower, true, 10, 0.15);
      area.setBasicLayingParams(lower, false, 12, 0.15);
    }
    t->carpet().setInXsiDirection(c.xsi);
    t->carpet().setOnLowerLayer(c.lower);
    t->carpet().getDefinition().setRollDirection(c.roll);
    ASSERT_TRUE(write());
    const std::vector<std::string> got = lines();
    // Stops the case before the fixed indexes below could reach past the end of a short file.
    ASSERT_GT(got.size(), 49u);
    EXPECT_EQ(got[42], std::string("$51 ") + (c.xsi ? "       XSI" : "       ETA"));
    EXPECT_EQ(got[43], std::string("$52 ") + (c.lower ? "         U" : "         O"));
    for (int i = 0; i < 4; ++i) {
      const std::string& value = c.element[static_cast<std::size_t>(i)];
      // $53 to $56 stand at indexes 44 to 47, their values right-aligned in ten places.
      EXPECT_EQ(got[44 + static_cast<std::size_t>(i)],
                "$5" + std::to_string(3 + i) + " " + std::string(10 - value.size(), ' ') + value);
    }
  }
}

TEST_F(MachineControl, InvalidBarsAreListedAndWrittenOnlyOnYes) {
  carpet();
  laid(0, 0.1, 2.4, 2.3);
  // The negative diameter is what makes this bar an invalid one; the bar in slot 0 is fine, so the
  // question is about this one alone.
  t->addRealised(-12, AcGePoint2d(0.1, 0.5), AcGePoint2d(2.4, 0.5));
  vlt::host::queueDialogAnswer(IDNO);
  EXPECT_FALSE(write());
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], L"O Decke EG.3 XSI: application text 1190");
  EXPECT_EQ(vlt::host::dialogRecords()[0].type, unsigned{MB_YESNO | MB_ICONWARNING});
  EXPECT_NE(commandLine.text().find(L"application text 1201"), std::wstring::npos) << "the invalid bar listed";
  // Clears the box already recorded before the same carpet is written again with the other answer.
  vlt::host::resetDialogs();
  vlt::host::queueDialogAnswer(IDYES);
  EXPECT_TRUE(write());
}

TEST_F(MachineControl, ACarpetTooWideIsWrittenOnlyOnYes) {
  // Below the carpet's width of 2.5004, and set before carpet() so that the settings take it up.
  app.doubles[L"MACHINE_PARAMETERS/MaxBarLen"] = 2.0;
  carpet();
  laid(0, 0.1, 2.4, 2.3);
  // No answer is queued, so the box returns its default button, the second one.
  EXPECT_FALSE(write()) << "No is the default";
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], L"O Decke EG.3 XSI: application text 1103\napplication text 1104");
  EXPECT_EQ(vlt::host::dialogRecords()[0].type, unsigned{MB_YESNO | MB_DEFBUTTON2});
  vlt::host::queueDialogAnswer(IDYES);
  EXPECT_TRUE(write());
  // An automatically laid carpet is never too wide.
  t->carpet().setAutomaticLaying(true);
  vlt::host::resetDialogs();
  EXPECT_TRUE(write());
  EXPECT_TRUE(boxes().empty());
}

TEST_F(MachineControl, ACarpetTooHeavyIsWrittenOnlyOnYes) {
  app.doubles[L"MISC/MaxWeight"] = 0.001;  // 1 kg
  carpet();
  // Ten bars of 2.3 m and 12 mm are 23 m at about 0.89 kg, some 20 kg and well over the limit of 1
  // kg.
  for (int slot = 0; slot < 10; ++slot) laid(slot, 0.1, 2.4, 2.3);
  // The weight is not brought up to date by laying bars; without this call the field would stay 0,
  // as in the byte for byte test.
  r().adjustWeight();
  const int weight = static_cast<int>(r().carpetWeight());
  ASSERT_GE(weight, 2);
  vlt::host::queueDialogAnswer(IDNO);
  EXPECT_FALSE(write());
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], L"O Decke EG.3 XSI: application text 1105\napplication text 1104");
  vlt::host::queueDialogAnswer(IDYES);
  EXPECT_TRUE(write());
  const std::string field = std::to_string(weight);
  // The weight is cut to whole kilograms and right-aligned in ten places, with the separating
  // blank in front.
  EXPECT_EQ(carpetData().substr(71, 11), std::string(11 - field.size(), ' ').append(field));
}

TEST_F(MachineControl, LongFieldsAreReportedAndCut) {
  // Eleven characters for a field of ten.
  const AcDbObjectId block = addTitleBlock(db(), L"*Model_Space", {{L"PROJ", L"P-2026-0001"}});
  app.titleBlocks = [block](AcDbBlockTableRecord*) { return block; };
  carpet(0.525, L"Decke EG West");  // "O Decke EG West.3 XSI": 21 characters
  t->carpet().setSteelMaterial(L"BSt 500 S(A)");
  ASSERT_TRUE(write());
  EXPECT_EQ(commandLine.writes(),
            (std::vector<std::wstring>{L"application text 1094\n", L"application text 1095\n",
                                       L"application text 1097\n"}))
      << "the material is not looked at";
  const std::string data = carpetData();
  // Each piece is taken with the blanks around its field, so a cut that spilled over would show:
  // the project has 10 characters, the name 16 from column 33, the material 10 from column 83.
  EXPECT_EQ(data.substr(0, 12), " P-2026-000 ");
  EXPECT_EQ(data.substr(32, 17), " O Decke EG West.");
  EXPECT_EQ(data.substr(82, 12), " BSt 500 S( ");
}

TEST_F(MachineControl, TheBeltOffsetIsRoundedBeforeItIsCompared) {
  app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = 1.55;
  // With belts 1550 mm apart, 525 is written as it is, while 526 becomes 526 - 1550 = -1024. The
  // last two show the rounding: 525.4 counts as 525 and 525.6 as 526.
  const std::pair<double, const char*> cases[] = {
      {0.525, "       525"}, {0.526, "     -1024"}, {0.5254, "       525"}, {0.5256, "     -1024"}};
  for (const auto& [start, field] : cases) {
    SCOPED_TRACE(start);
    carpet();
    // Moves the start alone, without calculating the belts anew; the field follows the stored
    // start.
    t->carpet().getDefinition().setStartOfInterconnects(start);
    ASSERT_TRUE(write());
    EXPECT_EQ(carpetData().substr(105, 10), field);
  }
}

TEST_F(MachineControl, WarningsComeOncePerFileAndEveryBarLeftOutIsListed) {
  carpet();
  laid(0, 0.6, 0.9);                 // held by one belt
  laid(1, 0.6, 0.9);                 // held by one belt
  // The three bars lie 10 mm and 5 mm apart while being 12 mm thick, and none of them is written.
  laid(2, 0.1, 2.4, 2.3, 0.2);       // too close to the next two
  laid(3, 0.1, 2.4, 2.3, 0.21);
  laid(4, 0.1, 2.4, 2.3, 0.215);
  laid(7, -0.2, 2.4, 2.6);           // starts 200 mm before the left edge
  laid(8, -0.1, 2.4, 2.5);
  ASSERT_TRUE(write());
  std::vector<std::wstring> shown = boxes();
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"O Decke EG.3 XSI: application text 1177",
                                             L"O Decke EG.3 XSI: application text 1206",
                                             L"O Decke EG.3 XSI: application text 1194"}));
  std::size_t listed = 0;
  // Adds one for each write that begins with the listing's text. It is counted before the second
  // file is written, which would list the bars again.
  for (const std::wstring& line : commandLine.writes()) listed += line.rfind(L"Invalid bar at: pos", 0) == 0;
  EXPECT_EQ(listed, 5u);
  const std::vector<std::string> got = lines();
  // Seven bars laid less five left out are two bar lines after the 51 fixed ones; both bars that
  // start before the edge are written, with one warning for the two.
  ASSERT_EQ(got.size(), 53u);
  // Half a millimetre added, then cut toward zero.
  EXPECT_EQ(got[51].substr(0, 11), "       -199");
  // -100 + 0.5 is -99.5, cut to -99; a start of 100 stays 100 by the same rule.
  EXPECT_EQ(got[52].substr(0, 11), "        -99");
  // A new file warns anew.
  vlt::host::resetDialogs();
  ASSERT_TRUE(write());
  EXPECT_EQ(boxes().size(), 3u);
}

TEST_F(MachineControl, ABarNotAlongTheBarsIsWrittenAfterOneWarning) {
  carpet();
  laid(0, 0.1, 2.4, 2.3);
  // Put together by hand because laid() makes level bars only. The indexes 1 and 2 below rely on
  // the bar of slot 0 having been added first.
  t->addBar(t->basic(), AcGePoint2d(0.1, 0.1), AcGePoint2d(2.4, 0.15), 12);
  t->putInSlot(1, 1);
  r().getPositionManagement().addPosition(12, 2.3, 1, 0);
  t->addBar(t->basic(), AcGePoint2d(0.1, 0.3), AcGePoint2d(2.4, 0.25), 12);
  t->putInSlot(2, 3);
  r().getPositionManagement().addPosition(12, 2.3, 2, 0);
  ASSERT_TRUE(write());
  EXPECT_EQ(boxes(), (std::vector<std::wstring>{L"O Decke EG.3 XSI: application text 1195"}));
  EXPECT_EQ(vlt::host::dialogRecords()[0].type, unsigned{MB_OK | MB_ICONWARNING});
  // 51 fixed lines and three bars: the two slanting ones, one rising and one falling, are written
  // all the same.
  EXPECT_EQ(lines().size(), 54u);
}

TEST_F(MachineControl, AnUnwritablePathWritesNothingAndSaysSo) {
  carpet();
  laid(0, 0.1, 2.4, 2.3);
  // The parent directory does not exist, and the check below also shows that the writer does not
  // create the file's path.
  path = dir / "missing" / "carpet.tec";
  EXPECT_FALSE(write());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_NE(commandLine.text().find(L"O Decke EG.3 XSI: application text 1209"), std::wstring::npos);
}

TEST_F(MachineControl, WithoutMonthAndDayTheCheckNumberIs0) {
  carpet();
  // A time too far off to have a calendar date, so neither day nor month can be had; the file is
  // written nevertheless.
  vlt::mfc::setCurrentTime(std::numeric_limits<std::time_t>::max());
  ASSERT_TRUE(write());
  EXPECT_EQ(lines()[3], pad("$03 0", 64));
  EXPECT_EQ(carpetData().substr(93, 11), std::string(11, ' ')) << "an empty date";
  EXPECT_NE(commandLine.text().find(L"O Decke EG.3 XSI: application text 1208"), std::wstring::npos);
  // The 31st of December.
  vlt::mfc::setCurrentTime(kNoon + 299 * 86400);
  ASSERT_TRUE(write());
  // The check number is 1000000 / (7 * (day + month)) - 11 in whole numbers. Here 31 + 12 = 43
  // gives 3322 - 11 = 3311; on the 7th of March 7 + 3 = 10 gives 14285 - 11 = 14274.
  EXPECT_EQ(lines()[3], pad("$03 " + std::to_string(1000000 / (7 * 43) - 11), 64));
}

TEST_F(MachineControl, TextsTheCodePageCannotHoldAreReplacedWithOneWarning) {
  const AcDbObjectId block =
      addTitleBlock(db(), L"*Model_Space", {{L"BAUV", L"Gr\u00fcnstra\u00dfe \u00d6sterr. 1"}});
  app.titleBlocks = [block](AcDbBlockTableRecord*) { return block; };
  VLT_CROLMAT_AdresseInfo::DataSet site;
  // Two of these four letters, the first and the last, have no place in the code page and become
  // "?". They still lead to a single warning.
  site.Name1 = L"\u0141\u00f3d\u017a";
  site.ZIP_Place = L"\u20ac 90-001";
  VLT_CROLMAT_AdresseInfo::instance(&db()).setDataSet(VLT_CROLMAT_AdresseInfo::BuildingSite, site);
  carpet();
  ASSERT_TRUE(write());
  const std::vector<std::string> got = lines();
  // Split after \xf3 because the "d" that follows would count as a hexadecimal digit.
  EXPECT_EQ(got[23], pad("$30 ?\xf3" "d?", 64));
  EXPECT_EQ(got[26], pad("$33 \x80 90-001", 64));
  // 20 characters, one byte each in the code page: not too long.
  EXPECT_EQ(carpetData().substr(11, 22), " Gr\xfcnstra\xdf" "e \xd6sterr. 1 ");
  EXPECT_EQ(commandLine.writes(), (std::vector<std::wstring>{L"O Decke EG.3 XSI: application text 1207\n"}));
}

}  // namespace
}  // namespace vlt::carpet::test
