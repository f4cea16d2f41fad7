// The steel list kept in the drawing, the steel-list table with its lookups
// and messages, the mesh-type record, and the bar helpers over them.
#include "rebarfixture.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/meshinfo.h"
#include "vltrebar/stliindwg.h"
#include "vltrebar/stlitab.h"

namespace vlt::rebar::testing {
namespace {

using Steel = RebarTest;

// The lookups fill the list as they go: an unknown diameter is taken from the built-in table and
// kept as an entry. Nominal and real diameter may differ, 8 giving 10, and the number need not be
// the diameter, 9.52 giving 3A.
TEST_F(Steel, TheBuiltInTableServesDiametersNeverStored) {
  VLT_CSTLIinDWG list;
  EXPECT_EQ(list.getRealDiameter(8), 10.0);
  EXPECT_EQ(list.getBarNumber(8), CString(L"8"));
  EXPECT_EQ(list.getRealDiameter(13), 13.0);
  EXPECT_EQ(list.getBarNumber(13), CString(L"13"));
  EXPECT_EQ(list.getRealDiameter(9.52), 9.52);
  EXPECT_EQ(list.getBarNumber(9.52), CString(L"3A"));
  // An unknown diameter's bar number fills the entry as the real diameter does.
  EXPECT_EQ(list.getBarNumber(12), CString(L"12"));
  EXPECT_EQ(list.getRealDiameter(12), 14.0);
  // Starts with 99 to show that getAllDiameters adds to the set and does not clear it. The other
  // four are the diameters asked for above.
  std::set<double> all{99.0};
  list.getAllDiameters(all);
  EXPECT_EQ(all, (std::set<double>{8, 9.52, 12, 13, 99}));
}

TEST_F(Steel, AddDiameterKeepsWhatIsNotGiven) {
  VLT_CSTLIinDWG list;
  CString text;
  // A real diameter of 0 and an empty text count as not given: both come from the table, and the
  // text is written back through the reference.
  list.addDiameter(12, 0, text);
  EXPECT_EQ(text, CString(L"12"));
  EXPECT_EQ(list.getRealDiameter(12), 14.0);
  text.Empty();
  list.addDiameter(12, 13.5, text);
  EXPECT_EQ(list.getRealDiameter(12), 13.5);
  EXPECT_EQ(list.getBarNumber(12), CString(L"12"));
  CString given(L"T12");
  // A negative real diameter is ignored like 0, so 13.5 stays while the given text replaces the
  // old one.
  list.addDiameter(12, -3, given);
  EXPECT_EQ(list.getRealDiameter(12), 13.5);
  EXPECT_EQ(list.getBarNumber(12), CString(L"T12"));
  CString block;
  // The table has 9.52 but not 9.525. The nominal value then serves as the real diameter, and the
  // text is the value rounded to a half, 9.5.
  list.addDiameter(9.525, 0, block);
  EXPECT_EQ(list.getRealDiameter(9.525), 9.525) << "no row matches 9.525 exactly";
  EXPECT_EQ(block, CString(L"9.5"));
}

TEST_F(Steel, BlockTextsOfValues) {
  const struct {
    double value;
    const wchar_t* text;
  } cases[] = {{0.0, L""}, {12.0, L"12"}, {12.04, L"12"}, {12.2, L"12"}, {12.3, L"12.5"}, {12.8, L"13"}, {9.525, L"9.5"}};
  for (const auto& c : cases) EXPECT_EQ(vlt_GetStr4Block(c.value, nullptr, nullptr), CString(c.text)) << c.value;
}

TEST_F(Steel, TheListTravelsInBothFormatsAndReadersAddToIt) {
  VLT_CSTLIinDWG list;
  CString text(L"5A");
  list.addDiameter(15.88, 16.0, text);
  // Called for its side effect: the lookup adds an entry for 20, so the list holds two.
  list.getRealDiameter(20);
  for (bool dxf : {false, true}) {
    VLT_CSTLIinDWG back;
    CString held(L"held");
    back.addDiameter(6, 7, held);
    if (dxf) {
      vlt::host::MemoryDxfFiler filer;
      ASSERT_EQ(list.dxfOutFields(&filer), Acad::eOk);
      // Swaps the group codes for others of the same kind, text for text and real for real, to
      // show that the reader goes by position. The loop also turns the leading count into 41, so
      // that item gets its integer code afterwards.
      for (auto& item : filer.items()) item.code = item.code == 1 ? 3 : 41;  // read by position
      filer.items()[0].code = 71;
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer;
      ASSERT_EQ(list.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
      EXPECT_TRUE(filer.atEnd());
    }
    // Two entries read plus the one for 6 that was there before; reading must not empty the list.
    EXPECT_EQ(back.entries().size(), 3u);
    EXPECT_EQ(back.getRealDiameter(15.88), 16.0);
    EXPECT_EQ(back.getBarNumber(20), CString(L"20"));
    EXPECT_EQ(back.getBarNumber(6), CString(L"held"));
  }
}

TEST_F(Steel, AListCutShortStoresOnlyWholeEntries) {
  VLT_CSTLIinDWG list;
  list.getRealDiameter(8);
  list.getRealDiameter(10);
  vlt::host::BinaryDwgFiler filer;
  ASSERT_EQ(list.dwgOutFields(&filer), Acad::eOk);
  std::vector<std::uint8_t> bytes = filer.data();
  // Six bytes less leave the second entry incomplete. Reading must fail, yet keep the first entry,
  // which is whole.
  bytes.resize(bytes.size() - 6);
  vlt::host::BinaryDwgFiler cut(bytes, {});
  VLT_CSTLIinDWG back;
  EXPECT_NE(back.dwgInFields(&cut), Acad::eOk);
  EXPECT_EQ(back.entries().size(), 1u);
}

TEST_F(Steel, AListLongerThanItsCountHoldsWritesWhatReadsBack) {
  VLT_CSTLIinDWG list;
  // One entry more than the 32767 a signed 16-bit count can hold. The diameters differ, so none of
  // them share an entry.
  for (int i = 0; i < 32768; ++i) list.getRealDiameter(100.0 + i);
  vlt::host::BinaryDwgFiler filer;
  ASSERT_EQ(list.dwgOutFields(&filer), Acad::eOk);
  // A marker behind the list. If the writer put out more entries than its count says, the reader
  // would stop early and find entry data here instead of 777.
  filer.writeInt32(777);
  filer.rewind();
  VLT_CSTLIinDWG back;
  ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(back.entries().size(), 32767u);
  Adesk::Int32 after = 0;
  filer.readInt32(&after);
  EXPECT_EQ(after, 777) << "the next field is where it belongs";
}

VLT_MeshInfo mesh(const wchar_t* name, double length = 5.0) {
  const double distance[2] = {0.15, 0.25};
  const int edges[2] = {2, 3};
  return VLT_MeshInfo(name, length, 2.15, 30.0, 1.88, 1.13, 0.5, 0.4, false, 6.0, 8.0, true, distance, edges, 6.0,
                      nullptr, nullptr, VLT_MeshInfo::kListMesh);
}

// Indices follow the order of adding: Q188-B is 0, Q188 is 1, R257-BT is 2 and R257-B is 3. A name
// matches with its suffix exchanged or dropped, but a plain record wins, so Q188-B moves from 0 to
// 1 once Q188 is there.
TEST_F(Steel, MeshTypesAreFoundWithAndWithoutTheirStirrupSuffix) {
  VLT_CStliTab* table = VLT_CStliTab::instance();
  EXPECT_EQ(table->findMesh(L"Q188"), -1);
  table->addMeshInfo(mesh(L"Q188-B"));
  for (const wchar_t* name : {L"Q188", L"Q188-B", L"Q188-BT"}) EXPECT_EQ(table->findMesh(name), 0) << name;
  table->addMeshInfo(mesh(L"Q188"));
  EXPECT_EQ(table->findMesh(L"Q188-B"), 1) << "the plain type first";
  table->addMeshInfo(mesh(L"R257-BT"));
  table->addMeshInfo(mesh(L"R257-B"));
  EXPECT_EQ(table->findMesh(L"R257"), 2);
  table->addMeshInfo(mesh(L"K770-b"));
  EXPECT_EQ(table->findMesh(L"K770"), -1) << "the suffix is case-sensitive";
  EXPECT_EQ(table->findMesh(L""), -1);
  table->addMeshInfo(mesh(L"Q188", 99.0));
  EXPECT_EQ(table->getMeshLength(1), 5.0) << "a second record of a name is refused";
  EXPECT_EQ(table->getMeshLength(-1), 0.0);
  EXPECT_EQ(table->getMeshLength(table->numMeshInfos()), 0.0);
  // Up to here nothing is reported: getMeshLength answers an index outside the table with a quiet
  // 0, unlike the getters below.
  EXPECT_EQ(asserts.count(), 0);
  EXPECT_EQ(table->getMeshEdgeBars(1, 0), 3);
  EXPECT_EQ(table->getMeshBarSpacing(0, 0), 0.15);
  EXPECT_EQ(table->getMeshWidth(99), 0.0) << "checked and reported";
  // The first argument chooses one of the two directions and the second the mesh, as the edge bars
  // show with 3 for (1, 0). Direction 2 is therefore out of range and gives the second report.
  EXPECT_EQ(table->getMeshBarDiameter(2, 0), 0.0);
  EXPECT_EQ(asserts.count(), 2);
  // The table outlives the test, so it is destroyed to let the next one start with an empty table.
  VLT_CStliTab::destroy();
}

TEST_F(Steel, DiametersAreFoundWithinTheTolerance) {
  VLT_CStliTab* table = VLT_CStliTab::instance();
  VLT_BarInfo bar;
  bar.m_NominalDiameter = 10;
  bar.m_RealDiameter = 12;
  bar.m_BarNumber = L"10";
  table->addBarInfo(bar);
  // A difference of 1e-10 still matches, while 1e-6 does not.
  EXPECT_EQ(table->findDiameter(10.0000000001), 0);
  EXPECT_EQ(table->findDiameter(10.000001), -1);
  EXPECT_EQ(table->getBarNumber(0), CString(L"10"));
  EXPECT_EQ(table->getBarNumber(1), CString());
  EXPECT_EQ(table->getRealDiameter(-1), 0.0);
  EXPECT_EQ(asserts.count(), 2);
  VLT_CStliTab::destroy();
}

TEST_F(Steel, TheApplicationFillsTheTableUntilItsMarkIsSet) {
  EXPECT_EQ(VLT_CStliTab::instance(), VLT_CStliTab::instance());
  EXPECT_EQ(VLT_CStliTab::instance()->getLoadMark(), -1.0);
  VLT_CStliTab::destroy();
  FakeMeshFieldApp app;
  VLT_CAcMeshField::setProtExt(&app);
  VLT_CStliTab::instance();
  VLT_CStliTab::instance();
  // While the load mark is unset, every call of instance() asks the application to fill the table,
  // hence two fills for two calls.
  EXPECT_EQ(app.fills, 2);
  // The next call still fills, and sets the mark in doing so; the one after it finds the mark and
  // leaves the table alone. That makes three fills, not four.
  app.onFill = [](VLT_CStliTab& t) { t.setLoadMark(1.0); };
  VLT_CStliTab::instance();
  VLT_CStliTab::instance();
  EXPECT_EQ(app.fills, 3);
  AcDbDatabase other(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(&other);
  EXPECT_NE(VLT_CStliTab::instance(), nullptr);
  EXPECT_EQ(app.fills, 4) << "one table per drawing";
  // Put back before the local database goes out of scope, so that the working database does not
  // refer to a destroyed object.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  VLT_CStliTab::destroy();
}

TEST_F(Steel, BadSteelListFilesAreReported) {
  class Table : public VLT_CStliTabBase {
   public:
    void errorOut(ErrorMessage, const CString&, const CString&, int) const override {}
  };
  EXPECT_EQ(Table().modifyTypIfStirrupMesh(L"Q188-BT"), CString(L"Q188"));

  vlt::host::CommandLineCapture capture;
  const VLT_CStliTabBase* table = VLT_CStliTab::instance();
  // The percent signs here and in the next call must come out as they are, which shows that the
  // arguments are not used as format strings.
  table->errorOut(VLT_CStliTabBase::kMissingSection, L"stli.ini", L"%s[MESH]", 1);
  table->errorOut(VLT_CStliTabBase::kPlainText, L"100% plain", L"", 1);
  // 9 stands for a message kind without a text of its own, which falls back to the general one.
  table->errorOut(static_cast<VLT_CStliTabBase::ErrorMessage>(9), L"x", L"", 1);
  const std::wstring said = capture.text();
  EXPECT_NE(said.find(L"In \"stli.ini\" the section \"%s[MESH]\" is missing"), std::wstring::npos);
  EXPECT_NE(said.find(L"100% plain"), std::wstring::npos);
  EXPECT_NE(said.find(L"Failed"), std::wstring::npos);
  VLT_CStliTab::destroy();
}

TEST_F(Steel, TheMeshTypeRecordTravelsInBothFormats) {
  VLT_MeshInfo blank;
  EXPECT_EQ(blank.m_Distance[1], 0.0);
  VLT_MeshInfo info = mesh(L"Q188");
  // Too large for the 16-bit field it is written to: 40000 - 65536 = -25536 is what comes back.
  info.m_EdgeBar[0] = 40000;
  info.m_KindOfMesh = static_cast<VLT_MeshInfo::KindOfMesh>(7);
  for (bool dxf : {false, true}) {
    VLT_MeshInfo back;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer;
      ASSERT_EQ(info.dxfOutFields(&filer), Acad::eOk);
      ASSERT_EQ(filer.items().size(), 23u);
      EXPECT_EQ(filer.items().back().integer, 6434566);
      filer.items().back().integer = 1;  // the marker is not compared
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer, 0), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer;
      ASSERT_EQ(info.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
      EXPECT_TRUE(filer.atEnd());
    }
    EXPECT_EQ(back.m_EdgeBar[0], -25536) << "the low 16 bits";
    // Puts the original value back, as the truncated one would make the comparison of the whole
    // record fail.
    back.m_EdgeBar[0] = 40000;
    EXPECT_TRUE(back == info);
  }
}

TEST_F(Steel, BarHelpersTakeTheApplicationsTableOrTheDrawingsList) {
  EXPECT_EQ(getRealBarDiameter(8), 10.0);
  EXPECT_EQ(getBarNumber(8, nullptr), CString(L"8"));
  // The lookups above also stored the diameter in the drawing's own list, though the list was not
  // asked directly.
  EXPECT_EQ(params().getSTLIinDWG().entries().count(8.0), 1u);
  // For a diameter that makes no sense no result is laid down; the calls just have to return. The
  // same is tried again below with the application present.
  getRealBarDiameter(-1);
  getBarNumber(-1, nullptr);

  FakeMeshFieldApp app;
  app.onFill = [](VLT_CStliTab& t) {
    VLT_BarInfo bar;
    bar.m_NominalDiameter = 16;
    bar.m_RealDiameter = 18.5;
    bar.m_BarNumber = L"5";
    t.addBarInfo(bar);
    t.setLoadMark(1);
  };
  VLT_CAcMeshField::setProtExt(&app);
  EXPECT_EQ(getRealBarDiameter(16), 18.5);
  EXPECT_EQ(getBarNumber(16, nullptr), CString(L"5"));
  EXPECT_EQ(params().getSTLIinDWG().getRealDiameter(16), 18.5) << "stored for use without the application";
  // The application's table holds 16 alone, so for 17 the nominal value is used and stored in the
  // drawing as well.
  EXPECT_EQ(getRealBarDiameter(17), 17.0) << "a diameter the table lacks";
  EXPECT_EQ(params().getSTLIinDWG().getBarNumber(17), CString(L"17"));
  VLT_CStliTab::destroy();
  getRealBarDiameter(-1);
  getBarNumber(-1, nullptr);
}

}  // namespace
}  // namespace vlt::rebar::testing
