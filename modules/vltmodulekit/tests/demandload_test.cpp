// The demand-load registration: written only for a loader file that lies in
// the configured, absolute common program-files folder.
#include "core/settings.h"
#include "rx/appinfo.h"
#include "vltmodulekit/demandload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
constexpr const wchar_t* kApp = L"KIT_TEST_DEMANDLOAD";

class KitDemandLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::absolute(fs::path(::testing::TempDir()) / ("kit_common_" + std::to_string(::getpid())));
    fs::remove_all(dir);
    fs::create_directories(dir);
    vlt::host::appRegistryStore().remove(kApp);
  }
  void TearDown() override {
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    vlt::host::appRegistryStore().remove(kApp);
    fs::current_path(saved);
    fs::remove_all(dir);
  }
  static void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "loader";
  }
  fs::path dir;
  fs::path saved = fs::current_path();
};

TEST_F(KitDemandLoad, TheFolderIsTheCommonFilesFolderWithTheLoadersName) {
  vlt::host::setSetting("COMMON_FILES_DIR", dir.string());
  EXPECT_EQ(vlt_getDodazovaVirazuDir(), dir / "Dodazova Virazu");
  EXPECT_EQ(vlt_getDodazovaVirazuFolder(), vlt_getDodazovaVirazuDir());
  vlt::host::setSetting("COMMON_FILES_DIR", std::string());
  EXPECT_TRUE(vlt_getDodazovaVirazuDir().empty());
}

TEST_F(KitDemandLoad, AnInstalledLoaderIsRegisteredWithBackslashes) {
  vlt::host::setSetting("COMMON_FILES_DIR", dir.string());
  EXPECT_FALSE(vlt::kit::writeDemandLoadRegistration(kApp));
  EXPECT_FALSE(vlt::host::demandLoadEntry(kApp).has_value());

  const fs::path loader = dir / "Dodazova Virazu" / "vltloader.dbx";
  touch(loader);
  EXPECT_TRUE(vlt::kit::writeDemandLoadRegistration(kApp));
  const auto entry = vlt::host::demandLoadEntry(kApp);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->loadReasons, 9u);
  std::wstring expected = loader.wstring();
  for (wchar_t& c : expected)
    if (c == L'/') c = L'\\';
  EXPECT_EQ(entry->moduleName, expected);
}

TEST_F(KitDemandLoad, NoFolderOrARelativeOneRegistersNothingFromTheCurrentFolder) {
  // The loader lies below the current folder, where a bare or relative
  // path would find it.
  fs::current_path(dir);
  touch(dir / "vltloader.dbx");
  touch(dir / "rel" / "Dodazova Virazu" / "vltloader.dbx");
  for (const char* folder : {"", "rel"}) {
    SCOPED_TRACE(folder);
    vlt::host::setSetting("COMMON_FILES_DIR", std::string(folder));
    EXPECT_FALSE(vlt::kit::writeDemandLoadRegistration(kApp));
    EXPECT_FALSE(vlt::host::demandLoadEntry(kApp).has_value());
  }
}

}  // namespace
