/*
 * Tests the manager against a registry filled once per process, with one full plug-in, two small
 * test plug-ins and several bare markers that have no server. The environment registers all of
 * them before the first test calls manager(), because the manager is a single instance that reads
 * the registry when it is created. The tests share that instance, its plug-in objects and the
 * recorded dialogs, so they reset the recorder where they count dialogs and compare keys relative
 * to the first one they get. Lengths are expected in metres, and -1 stands for failure or cancel.
 */
#include "manager_fixture.h"
#include "vlt_testpath.h"
#include "vltrcstd/ireinfstandard.h"
#include "vltrcstd/reinforcementstandards.h"

#include <cmath>
#include <vector>

using namespace managertest;

namespace {

// Everything is registered before the manager reads the registry, once
// for the process.
class Registrations : public ::testing::Environment {
 public:
  // CoInitialize comes before the registrations and is balanced in TearDown, after the last test.
  void SetUp() override {
    vlt::host::setDialogEcho(false);
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    ASSERT_EQ(registerDin1045(), S_OK);
    ASSERT_EQ(registerFile(std::string(VLTRCSTD_TEST_PLUGIN_DIR) + "/vltrcstd_test_mm.so"), S_OK);
    ASSERT_EQ(registerFile(std::string(VLTRCSTD_TEST_PLUGIN_DIR) + "/vltrcstd_test_m.so"), S_OK);
    // These markers have no server file behind them: they can be listed, but calls on them must
    // fail.
    writeMarker(L"{00000000-0000-0000-0000-0000000000B1}", L"BBK94", 2);
    writeMarker(L"{00000000-0000-0000-0000-0000000000B2}", L"BS 8110", std::nullopt);
    writeMarker(L"{00000000-0000-0000-0000-0000000000B3}", L"DIN 1045-1", 2);
    writeMarker(L"{00000000-0000-0000-0000-0000000000B4}", L"Denmark", 2);
    writeMarker(L"{00000000-0000-0000-0000-0000000000B5}", L"EC 2", std::nullopt);
    writeMarker(L"{00000000-0000-0000-0000-0000000000B6}", L"SIA", std::nullopt);
    // Passed over: a display name that is no string, one longer than the
    // 1024 bytes read, and a version that is no DWORD (version 0).
    HKEY key = nullptr;
    // A numeric default value where the display name should be; this entry must not appear in any
    // list.
    RegCreateKeyW(HKEY_CLASSES_ROOT, L"CLSID\\{00000000-0000-0000-0000-0000000000C1}\\VLT_REINF_STANDARD", &key);
    DWORD number = 7;
    RegSetValueExW(key, nullptr, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    RegCloseKey(key);
    // With the 4-byte wchar_t used here, 400 characters take 1600 bytes, above the 1024 that are
    // read.
    writeMarker(L"{00000000-0000-0000-0000-0000000000C2}", std::wstring(400, L'x'), 2);
    writeMarker(L"{00000000-0000-0000-0000-0000000000C3}", L"Odd version", std::nullopt);
    RegCreateKeyW(HKEY_CLASSES_ROOT, L"CLSID\\{00000000-0000-0000-0000-0000000000C3}\\VLT_REINF_STANDARD", &key);
    // The 8 bytes are the digit and its terminator. As text the value does not count, so "Odd
    // version" is listed for version 0 and missing for version 2.
    RegSetValueExW(key, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"3"), 8);
    RegCloseKey(key);
  }
  void TearDown() override { CoUninitialize(); }
};

// Runs during static initialisation, before the tests start. GoogleTest takes ownership of the
// environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Registrations);

// A function rather than a global object, so that the instance is not created before SetUp has
// registered everything.
VLT_CReinforcementStandards& manager() { return VLT_CReinforcementStandards::instance(); }

// Plain strings can be compared with a literal list and are printed readably when a test fails.
std::vector<std::wstring> plain(const std::vector<CString>& list) {
  std::vector<std::wstring> out;
  for (const CString& s : list) out.push_back(s.str());
  return out;
}

}  // namespace

TEST(Manager, ListsStandardsInOrderAndByVersion) {
  EXPECT_EQ(&manager(), VLT_CReinforcementStandards::m_instance);
  // The old entry shows that the list is replaced, not extended.
  std::vector<CString> names{L"stale"};
  manager().availableStandards(names, 0);
  // The order goes by character code, not by language rules: "DIN 1045-1" comes before "Denmark"
  // because 'I' sorts before 'e'.
  EXPECT_EQ(plain(names),
            (std::vector<std::wstring>{L"BBK94", L"BS 8110", L"DIN 1045", L"DIN 1045-1",
                                       L"Denmark", L"EC 2", L"Odd version", L"SIA", L"Test m",
                                       L"Test mm"}));
  // The number is a lower bound: entries without a version drop out, apart from "SIA", which is
  // expected here although its marker has none.
  manager().availableStandards(names, 2);
  EXPECT_EQ(plain(names), (std::vector<std::wstring>{L"BBK94", L"DIN 1045", L"DIN 1045-1",
                                                     L"Denmark", L"SIA", L"Test m"}));
  // Among the markers with version 2 and the plug-ins, only "DIN 1045" reaches 3.
  manager().availableStandards(names, 3);
  EXPECT_EQ(plain(names), (std::vector<std::wstring>{L"DIN 1045"}));
  // Nothing was missing, so nothing was registered or shown.
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
}

namespace {

// One row of input for a length call. lap chooses between overlap and anchorage, and the share and
// bar distance matter only for a lap. overlapPercentage is a fraction, so 1 means 100 %. A row
// with expected -1 must fail.
struct Case {
  const char* what;
  bool lap;
  bool lowerLayer;
  double diameterMM;
  const wchar_t* concrete;
  const wchar_t* steel;
  double slabWidthM;
  double overlapPercentage;
  double barDistanceM;
  double neededAs;
  double resultingAs;
  double expected;
};

// Several rows form pairs around a limit: 15.99 mm gives 0.77 and 16 mm gives 0.89, and the upper
// layer gives 0.96 from a slab width of 0.2501 m, twice the 0.48 of the first row. A ratio of 2
// must give the same 0.48 as a ratio of 1.
const Case kDin1045[] = {
    {"anchorage 12 mm", false, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0, 0, 1, 1,
     0.48},
    {"lap with wide spacing", true, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0.2,
     0.2, 1, 1, 0.48},
    {"lap above 50 %, zone I", true, true, 20, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 1,
     0.1, 1, 1, 1.75},
    {"lap above 50 %, zone II", true, false, 20, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0.3,
     1, 0.1, 1, 1, 2.62},
    {"16 mm", true, true, 16, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0.2, 0, 1, 1, 0.89},
    {"15.99 mm", true, true, 15.99, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0.2, 0, 1, 1,
     0.77},
    {"ratio 2 counts as 1", false, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0, 0,
     2, 1, 0.48},
    {"no steel needed", true, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0.2, 0, 0,
     1, 0.0},
    {"zone II from 0.2501 m", false, false, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0.2501,
     0, 0, 1, 1, 0.96},
    {"empty grades", false, true, 12, L"", L"", 0, 0, 0, 1, 1, 0.48},
    {"BSt 420, B 15", false, true, 14, L"B 15 (DIN 1045)", L"BST 420 (DIN 1045)", 0, 0, 0, 1, 1,
     0.60},
    // Failures answer -1.
    {"unknown steel", false, true, 12, L"B 25 (DIN 1045)", L"BSt 500", 0, 0, 0, 1, 1, -1},
    {"unknown concrete", true, true, 12, L"C 20/25", L"BST 500 (DIN 1045)", 0, 0.2, 0, 1, 1, -1},
    {"no provided steel", false, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0, 0, 1,
     0, -1},
};

}  // namespace

// Each row goes through the form with steel areas, and where possible through the one without.
TEST(Manager, Din1045LengthsInMetres) {
  for (const Case& c : kDin1045) {
    const double length =
        c.lap ? manager().overlapLength(L"DIN 1045", c.lowerLayer, c.diameterMM, c.concrete,
                                        c.steel, c.slabWidthM, 0, c.neededAs, c.resultingAs,
                                        c.overlapPercentage, c.barDistanceM)
              : manager().anchorageLength(L"DIN 1045", c.lowerLayer, c.diameterMM, c.concrete,
                                          c.steel, c.slabWidthM, 0, c.neededAs, c.resultingAs);
    // The row's text is printed with a mismatch, as the loop would otherwise not show which row
    // failed.
    EXPECT_NEAR(length, c.expected, 1e-9) << c.what;
    // The form without areas has no ratio to apply, so it can be compared only where both areas
    // are 1.
    if (c.neededAs == 1 && c.resultingAs == 1) {
      const double plain =
          c.lap ? manager().overlapLength(L"DIN 1045", c.lowerLayer, c.diameterMM, c.concrete,
                                          c.steel, c.slabWidthM, 0, c.overlapPercentage,
                                          c.barDistanceM)
                : manager().anchorageLength(L"DIN 1045", c.lowerLayer, c.diameterMM, c.concrete,
                                            c.steel, c.slabWidthM, 0);
      EXPECT_NEAR(plain, c.expected, 1e-9) << c.what;
    }
  }
}

TEST(Manager, NamesAreExactAndUnknownStandardsFail) {
  // The first three differ from a registered name only in case, a missing space or a trailing
  // space, so a lookup that trims or ignores case would be noticed.
  for (const wchar_t* name : {L"din 1045", L"DIN1045", L"DIN 1045 ", L"", L"Nowhere"}) {
    EXPECT_EQ(manager().anchorageLength(name, true, 12, L"", L"", 0, 0), -1) << name;
    EXPECT_EQ(manager().overlapLength(name, true, 12, L"", L"", 0, 0, 1, 1, 0.2, 0), -1);
    EXPECT_EQ(manager().overlapLengthDlg(name, true, 12, L"", L"", 0, 0, 1, 1, 0.2, 0), -1);
    int key = -1;
    // A failed dialog call must not write to the key, which is checked right after it.
    EXPECT_EQ(manager().lengthDlg(name, 12, key), -1);
    EXPECT_EQ(key, -1);
    EXPECT_EQ(manager().allocateStaticKey(name), -1);
    std::vector<CString> data{L"stale"};
    manager().getPersistentData(name, 0, data);
    EXPECT_TRUE(data.empty());
    // There is no result to check; the call must simply return without throwing.
    manager().setPersistentData(name, key, data);
    std::vector<CString> grades{L"stale"};
    // The grade lists report an unknown standard by exception instead of a return value. The code
    // is compared as well, which EXPECT_THROW could not do.
    try {
      manager().availableSteelGrades(name, grades);
      ADD_FAILURE() << "no exception";
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), E_POINTER);
    }
    // The list has to be emptied before the exception leaves the call, so no old grades remain.
    EXPECT_TRUE(grades.empty());
    EXPECT_THROW(manager().stliTabId(name), _com_error);
  }
  // Registered, but no server behind it: the same.
  EXPECT_EQ(manager().anchorageLength(L"BBK94", true, 12, L"", L"", 0, 0), -1);
  std::vector<CString> grades;
  // "EC 2" has only a marker, so the list fails although the name is known.
  EXPECT_THROW(manager().availableConcreteGrades(L"EC 2", grades), _com_error);
}

TEST(Manager, GradeListsAndTableId) {
  std::vector<CString> grades{L"stale"};
  manager().availableSteelGrades(L"DIN 1045", grades);
  EXPECT_EQ(plain(grades),
            (std::vector<std::wstring>{L"BST 420 (DIN 1045)", L"BST 500 (DIN 1045)"}));
  manager().availableConcreteGrades(L"DIN 1045", grades);
  EXPECT_EQ(plain(grades).size(), 5u);
  EXPECT_EQ(plain(grades).front(), L"B 15 (DIN 1045)");
  // The same vector is used again, so leftovers from the five earlier grades would show up here.
  manager().availableConcreteGrades(L"Test mm", grades);
  EXPECT_EQ(plain(grades), (std::vector<std::wstring>{L"C 1", L"C 2"}));
  EXPECT_EQ(manager().stliTabId(L"DIN 1045"), 1);
  // The test plug-in does not override the id; the 1 comes from the base class.
  EXPECT_EQ(manager().stliTabId(L"Test m"), 1);
}

TEST(Manager, MillimetresOfUnversionedPlugins) {
  // Registered without Version: millimetres, divided by 1000.
  EXPECT_NEAR(manager().anchorageLength(L"Test mm", true, 12, L"C 1", L"S 1", 0, 0), 1.13, 1e-12);
  // The plug-in answers 2.26 x 1000 = 2260, and the manager divides by 1000.
  EXPECT_NEAR(manager().overlapLength(L"Test mm", true, 12, L"C 1", L"S 1", 0, 0, 0.2, 0), 2.26,
              1e-12);
  // A failure stays -1, not -0.001.
  EXPECT_EQ(manager().anchorageLength(L"Test mm", true, 12, L"C 2", L"S 1", 0, 0), -1);
  // Without interface 2 the forms with areas drop the areas; the dialog form
  // computes without a dialog.
  EXPECT_NEAR(manager().anchorageLength(L"Test mm", true, 12, L"C 1", L"S 1", 0, 0, 1, 2), 1.13,
              1e-12);
  // Areas 1 and 2 would halve the lap to 1.13 if they were used; 2.26 shows that they were
  // dropped.
  EXPECT_NEAR(manager().overlapLength(L"Test mm", true, 12, L"C 1", L"S 1", 0, 0, 1, 2, 0.2, 0),
              2.26, 1e-12);
  vlt::host::resetDialogs();
  EXPECT_NEAR(
      manager().overlapLengthDlg(L"Test mm", true, 12, L"C 1", L"S 1", 0, 0, 1, 2, 0.2, 0), 2.26,
      1e-12);
  // The plug-in's own OverlapLengthDlg would have recorded its "Test" box, so an empty record
  // proves that it was not called.
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
  // Version 2: metres as they come, areas used.
  EXPECT_NEAR(manager().anchorageLength(L"Test m", true, 12, L"C 1", L"S 1", 0, 0, 1, 2), 0.565,
              1e-12);
  // Equal areas give the ratio 1, and the result is not divided by 1000.
  EXPECT_NEAR(manager().overlapLength(L"Test m", true, 12, L"C 1", L"S 1", 0, 0, 1, 1, 0.2, 0),
              2.26, 1e-12);
  // Interface 2 without dialogs: the plug-in fails "Not implemented".
  EXPECT_EQ(manager().overlapLengthDlg(L"Test m", true, 12, L"C 1", L"S 1", 0, 0, 1, 1, 0.2, 0),
            -1);
  // No interface 3: no persistent operations.
  int key = -1;
  EXPECT_EQ(manager().allocateStaticKey(L"Test m"), -1);
  EXPECT_EQ(manager().overlapLengthDlg(L"Test m", 12, key), -1);
}

// Both calls use the inputs of the lap row with 1.75 m, so the dialog path can be compared with
// the direct one.
TEST(Manager, Din1045DialogThroughTheManager) {
  vlt::host::resetDialogs();
  // The recorder answers OK: the length of the unchanged inputs.
  EXPECT_NEAR(manager().overlapLengthDlg(L"DIN 1045", true, 20, L"B 25 (DIN 1045)",
                                         L"BST 500 (DIN 1045)", 0, 0, 1, 1, 1, 0.1),
              1.75, 1e-9);
  ASSERT_EQ(vlt::host::dialogRecords().size(), 1u);
  EXPECT_EQ(vlt::host::dialogRecords()[0].type, 151u);
  // The answer is queued before the call that uses it. Cancel has to give -1, not the length of
  // the inputs.
  vlt::host::queueDialogAnswer(IDCANCEL);
  EXPECT_EQ(manager().overlapLengthDlg(L"DIN 1045", true, 20, L"B 25 (DIN 1045)",
                                       L"BST 500 (DIN 1045)", 0, 0, 1, 1, 1, 0.1),
            -1);
  vlt::host::resetDialogs();
}

TEST(Manager, PersistentDataLivesWithTheManager) {
  vlt::host::resetDialogs();
  // Another test may already have allocated keys on the shared manager, so only the distance from
  // this first key is fixed.
  const int first = manager().allocateStaticKey(L"DIN 1045");
  EXPECT_GE(first, 0);
  // The manager keeps the plug-in alive: unused servers are unloaded, the
  // records stay.
  CoFreeUnusedLibraries();
  // The next number in the sequence shows that the plug-in's record count survived the unloading;
  // a reloaded plug-in would have started again.
  EXPECT_EQ(manager().allocateStaticKey(L"DIN 1045"), first + 1);

  std::vector<CString> data;
  manager().getPersistentData(L"DIN 1045", first, data);
  // A record is a list of nine texts; the first and the last are checked to fix both ends of the
  // layout.
  ASSERT_EQ(data.size(), 9u);
  EXPECT_EQ(data[0].str(), L"Version 1");
  EXPECT_EQ(data[8].str(), L"As 1.000000");

  // The fields are changed in place, and one gets an umlaut, so the round trip also covers
  // characters outside ASCII.
  data[3] = L"Verb I";
  data[4] = L"B35";
  data[1] = L"Übergreifung";
  int key = first;
  manager().setPersistentData(L"DIN 1045", key, data);
  // Writing to an existing record must keep its key.
  EXPECT_EQ(key, first);
  std::vector<CString> back;
  manager().getPersistentData(L"DIN 1045", first, back);
  EXPECT_EQ(plain(back), plain(data));
  // Refused data changes nothing.
  int other = first;
  // One entry short, eight instead of nine, is enough for the data to be refused.
  manager().setPersistentData(L"DIN 1045", other, std::vector<CString>(data.begin(), data.end() - 1));
  manager().getPersistentData(L"DIN 1045", first, back);
  EXPECT_EQ(back[4].str(), L"B35");

  // The stored kind (lap) and settings open the switching dialog.
  // Lap above 50 %, wide spacing, zone I, B 35: 0.02 x 2.2 x 0.7 x 500 / (7 x 2.2) = 1.00.
  EXPECT_NEAR(manager().lengthDlg(L"DIN 1045", 20, key), 1.0, 1e-9);
  EXPECT_EQ(key, first);
  // A new key is written back; cancel leaves the key and answers -1.
  int fresh = -1;
  EXPECT_NEAR(manager().anchorageLengthDlg(L"DIN 1045", 12, fresh), 0.96, 1e-9);
  // The keys first and first + 1 are taken by the two allocations above, so the new record gets
  // first + 2.
  EXPECT_EQ(fresh, first + 2);
  vlt::host::queueDialogAnswer(IDCANCEL);
  int cancelled = -1;
  // The lap dialog is cancelled with a key of -1, so there must be neither a length nor a new key
  // for the caller.
  EXPECT_EQ(manager().overlapLengthDlg(L"DIN 1045", 12, cancelled), -1);
  EXPECT_EQ(cancelled, -1);
  vlt::host::resetDialogs();
}

// Talks to the plug-in directly, since the manager hides its HRESULT and error text behind -1.
TEST(Manager, NotImplementedDialogShowsTestFirst) {
  vlt::host::resetDialogs();
  CLSID clsid;
  // Finds the class by the name without a version, which registration writes next to the versioned
  // one.
  ASSERT_EQ(CLSIDFromProgID(L"ReinfStandard_TestMM.TestMM", &clsid), S_OK);
  vlt::com::ComPtr<IVLT_ReinfStandard> plugin;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IVLT_ReinfStandard,
                             plugin.putVoid()),
            S_OK);
  VARIANT_BOOL lower = 1;
  // The -7 is a mark that no length calculation gives; it must still be there after both failures.
  double d = 12, w = 0, a = 0, share = 0.2, dist = 0, length = -7;
  // The two null strings are allowed here because the override does not read its arguments.
  EXPECT_EQ(plugin->OverlapLengthDlg(&lower, &d, nullptr, nullptr, &w, &a, &share, &dist, &length),
            E_FAIL);
  auto records = vlt::host::dialogRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, L"Test");
  EXPECT_EQ(records[0].type, static_cast<unsigned>(MB_OK));
  vlt::com::ComPtr<IErrorInfo> info;
  // S_OK means that an error object was there; fetching it also clears it for this thread.
  ASSERT_EQ(GetErrorInfo(0, info.put()), S_OK);
  vlt::com::Bstr text;
  info->GetDescription(text.put());
  EXPECT_EQ(text.view(), L"Not implemented");
  info->GetSource(text.put());
  // The source is the versioned ProgID, looked up from the class id when the error was made.
  EXPECT_EQ(text.view(), L"ReinfStandard_TestMM.TestMM.1");
  // The other dialog fails without a message box.
  EXPECT_EQ(plugin->AnchorageLengthDlg(&lower, &d, nullptr, nullptr, &w, &a, &length), E_FAIL);
  // The count is still 1: this method comes from the base class, which fails without showing
  // anything.
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u);
  EXPECT_EQ(length, -7);
  // Interface 1 only.
  EXPECT_FALSE(vlt::com::ComPtr<IVLT_ReinfStandard2>::queryFrom(plugin.get()));
  vlt::host::resetDialogs();
}
