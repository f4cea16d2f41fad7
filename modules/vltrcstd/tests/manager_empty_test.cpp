// The manager when the class root holds no standard at all.
#include "manager_fixture.h"
#include "vltrcstd/reinforcementstandards.h"

#include <filesystem>
#include <vector>

using namespace managertest;

namespace {

class EmptyRegistry : public ::testing::Environment {
 public:
  void SetUp() override {
    vlt::host::setDialogEcho(false);
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CLASSES_ROOT, L"CLSID\\{00000000-0000-0000-0000-0000000000D1}",
                            &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // A server file under the name the manager registers, but in the
    // working folder rather than beside the manager: it must not be loaded.
    std::filesystem::copy_file(moduleDir() + "/vltrcstd_din1045.so", "ReinfStandard_DIN1045.so",
                               std::filesystem::copy_options::overwrite_existing);
  }
  void TearDown() override {
    std::filesystem::remove("ReinfStandard_DIN1045.so");
    CoUninitialize();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new EmptyRegistry);

const wchar_t* kDin1045Clsid = L"{670691CF-F355-11D4-8F41-00D0B79239ED}";
const wchar_t* kDin10451Clsid = L"{5B346FA7-816D-4210-A463-580D36641DE2}";

}  // namespace

TEST(ManagerWithoutStandards, ShowsTheMessageAndFallsBackToDin1045) {
  auto& manager = VLT_CReinforcementStandards::instance();
  auto records = vlt::host::dialogRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, vlt::host::DialogKind::MessageBox);
  EXPECT_EQ(records[0].text, L"Es wurde kein Standard gefunden. Registriere die DIN 1045.");
  EXPECT_EQ(records[0].type, static_cast<unsigned>(MB_OK));

  // The file in the working folder was not loaded.
  EXPECT_FALSE(classRegistered(kDin1045Clsid));
  // The DIN 1045-1 file is registered from the manager's folder when it is
  // there (found from the next process on), and only then.
  EXPECT_EQ(classRegistered(kDin10451Clsid),
            std::filesystem::exists(moduleDir() + "/vltrcstd_din1045-1.so"));

  std::vector<CString> names;
  manager.availableStandards(names, 0);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].str(), L"DIN 1045");
  // The built-in entry counts as the version the plug-in registers.
  manager.availableStandards(names, 3);
  EXPECT_EQ(names.size(), 1u);

  // Its ProgID is not registered: every call fails.
  EXPECT_EQ(manager.anchorageLength(L"DIN 1045", true, 12, L"", L"", 0, 0), -1);
  EXPECT_EQ(manager.allocateStaticKey(L"DIN 1045"), -1);

  // Once the plug-in is registered, the entry creates it from the ProgID and
  // its lengths come in metres as they are.
  ASSERT_EQ(registerDin1045(), S_OK);
  EXPECT_NEAR(manager.anchorageLength(L"DIN 1045", true, 12, L"B 25 (DIN 1045)",
                                      L"BST 500 (DIN 1045)", 0, 0),
              0.48, 1e-9);
  EXPECT_EQ(manager.allocateStaticKey(L"DIN 1045"), 0);
  EXPECT_EQ(manager.allocateStaticKey(L"DIN 1045"), 1);
}
