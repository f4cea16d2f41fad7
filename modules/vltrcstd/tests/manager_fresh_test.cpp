// The manager when the registry has no class root at all.
#include "manager_fixture.h"
#include "vltrcstd/reinforcementstandards.h"

#include <vector>

using namespace managertest;

// The checks depend on their order: the missing root has to be confirmed before the first
// instance() call, and the plug-in registered only after it.
TEST(ManagerWithoutClassRoot, KnowsOnlyDin1045) {
  vlt::host::setDialogEcho(false);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  HKEY root = nullptr;
  ASSERT_NE(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &root), ERROR_SUCCESS);

  auto& manager = VLT_CReinforcementStandards::instance();
  EXPECT_TRUE(vlt::host::dialogRecords().empty());  // no message, no registration attempt
  // Asked again because creating the manager must not have created the class root.
  ASSERT_NE(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &root), ERROR_SUCCESS);
  std::vector<CString> names;
  manager.availableStandards(names, 3);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].str(), L"DIN 1045");

  // The entry known from the start becomes usable without a new manager once its plug-in is
  // registered.
  ASSERT_EQ(registerDin1045(), S_OK);
  EXPECT_NEAR(manager.overlapLength(L"DIN 1045", true, 20, L"B 25 (DIN 1045)",
                                    L"BST 500 (DIN 1045)", 0, 0, 1, 0.1),
              1.75, 1e-9);
  CoUninitialize();
}
