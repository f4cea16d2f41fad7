// Where the loader finds its installation: loader.json, the registry, the
// development-tree root, the shared components folder and the host's maker.
#include "loaderfixture.h"
#include "vltloader/loaderdirectories.h"

#include <span>

namespace vlt::loader::testing {
namespace {

using vlt::host::RegistryHive;

// ASSERT_EQ needs a function returning void, and its failure leaves only this helper: the calling
// test runs on.
void setText(RegistryHive hive, const wchar_t* key, const wchar_t* name, const std::wstring& text) {
  ASSERT_EQ(vlt::host::registry().setString(hive, key, name, text), ERROR_SUCCESS);
}

// Must agree with the COMMON_FILES_DIR that the fixture's SetUp sets to the "common" folder of the
// installation.
fs::path commonDbxDir() { return installRoot() / "common" / "Dodazova Virazu"; }

using Discovery = LoaderTest;

// SetUp has removed any loader.json, so this is discovery by defaults alone. The first object is
// built before the shared folder exists: dbxDir is filled in all the same, and the absence shows
// only in the messages.
TEST_F(Discovery, WithoutConfigurationTheSharedComponentsFolderMustExist) {
  {
    const LoaderDirectories dirs(L"vltloader.dbx");
    EXPECT_EQ(dirs.loaderDir, loaderDir());
    EXPECT_EQ(dirs.dbxDir, commonDbxDir());
    EXPECT_EQ(dirs.messages.str(),
              L"- Dodazova Virazu directory does not seem to exist: " + toText(commonDbxDir()) + L"\n");
  }
  fs::create_directories(commonDbxDir());
  // Discovery happens in the constructor, so a folder created afterwards needs a new object to be
  // noticed.
  const LoaderDirectories dirs(L"vltloader.dbx");
  EXPECT_EQ(dirs.messages.str(), L"");
  EXPECT_FALSE(dirs.loadBinariesFromLoaderPath);
  EXPECT_TRUE(dirs.veltcadDir.empty() && dirs.veltplusDir.empty() && dirs.virazuDir.empty());
  EXPECT_TRUE(dirs.libsDir.empty());
  EXPECT_EQ(dirs.loaderName, L"vltloader.dbx");
}

TEST_F(Discovery, TheSharedComponentsFolderThatCannotBeDeterminedIsReported) {
  // An empty setting leaves no folder to build from. Two lines are expected, since the existence
  // check still runs and reports an empty path.
  vlt::host::setSetting("COMMON_FILES_DIR", "");
  const LoaderDirectories dirs(L"vltloader.dbx");
  EXPECT_EQ(dirs.messages.str(),
            L"- Could not determine Dodazova Virazu directory.\n"
            L"- Dodazova Virazu directory does not seem to exist: \n");
}

// The layouts "loader.json" selects: the four joined fields fall back to the
// loader's folder only for "internal" with a "paths" member, and a folder
// named there is not tested for existence.
TEST_F(Discovery, PathsAndTheInternalLayout) {
  struct Case {
    const char* json;
    bool fallsBack;         // veltcad, veltplus, virazu and dbx are the loader's folder
    const char* dbx;        // dbxDir below the loader's folder, when set from "paths"
    const wchar_t* message; // when the shared components folder is asked for
  };
  // The table below keeps pointers into this string, so it has to be declared first and live as
  // long as the table.
  const std::wstring missing =
      L"- Dodazova Virazu directory does not seem to exist: " + toText(commonDbxDir()) + L"\n";
  // The first two rows differ only in the "paths" member, which may be empty and still brings the
  // fallback. "Internal" with a capital is not the internal layout. In the fourth row "modules" is
  // joined to the loader's folder, and no message is expected although that folder is never
  // created. The last row mixes both: dbx and veltcad come from "paths", veltplus and virazu fall
  // back.
  const Case cases[] = {
      {R"({"type": "internal"})", false, nullptr, missing.c_str()},
      {R"({"type": "internal", "paths": {}})", true, nullptr, L""},
      {R"({"type": "Internal", "paths": {}})", false, nullptr, missing.c_str()},
      {R"({"paths": {"dbx": "modules"}})", false, "modules", L""},
      {R"({"type": "internal", "paths": {"dbx": "modules", "veltcad": "cad"}})", true, "modules", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Opening the file for writing empties it, so each row replaces the configuration of the row
    // before. The object must be built after this call.
    writeConfig(c.json);
    const LoaderDirectories dirs(L"vltloader.dbx");
    EXPECT_EQ(dirs.messages.str(), c.message);
    if (c.dbx != nullptr)
      EXPECT_EQ(dirs.dbxDir, loaderDir() / c.dbx);
    else
      EXPECT_EQ(dirs.dbxDir, c.fallsBack ? loaderDir() : commonDbxDir());
    const std::string json = c.json;
    // The row's own text tells whether it names a veltcad folder, which saves a further field in
    // the table.
    if (json.find("veltcad") != std::string::npos)
      EXPECT_EQ(dirs.veltcadDir, loaderDir() / "cad");
    else
      EXPECT_EQ(dirs.veltcadDir, c.fallsBack ? loaderDir() : fs::path());
    EXPECT_EQ(dirs.veltplusDir, c.fallsBack ? loaderDir() : fs::path());
    EXPECT_EQ(dirs.virazuDir, c.fallsBack ? loaderDir() : fs::path());
  }
}

// Unlike "dbx", these two are not joined to the loader's folder: "rel/64" stays relative. With
// both given, analysisDir takes the 32-bit one.
TEST_F(Discovery, TheAnalysisFoldersAreTakenAsWritten) {
  writeConfig(R"({"paths": {"dbx": "m", "fea32": "/opt/fe/32", "fea64": "rel/64"}})");
  const LoaderDirectories dirs(L"vltloader.dbx");
  EXPECT_EQ(dirs.analysis32Dir, fs::path("/opt/fe/32"));
  EXPECT_EQ(dirs.analysis64Dir, fs::path("rel/64"));
  EXPECT_EQ(dirs.analysisDir, dirs.analysis32Dir);
}

TEST_F(Discovery, TheDevelopmentRootOnlyForTheInternalLayout) {
  // Has to be set before the objects below are built. TearDown removes it again for the next test.
  SetEnvironmentVariableW(L"VLT_KQ_ROOT", L"/dev/kq");
  const fs::path libs = fs::path("/dev/kq/v1/dep/veltranelibs.30.rel/bin/win32/release");
  const fs::path analysis = fs::path("/dev/kq/v1/dep/veltrane.30.rel");
  struct Case {
    const char* json;
    bool used;
  };
  // The flag counts as true when it is missing, as in the first row, and also when its value is no
  // flag, as with "yes". Only an explicit false turns the root off for the internal layout, and an
  // explicit true does not turn it on for "external".
  for (const Case& c : {Case{R"({"type": "internal", "paths": {}})", true},
                        Case{R"({"type": "internal", "paths": {}, "use_vlt_kq_root": false})", false},
                        Case{R"({"type": "internal", "paths": {}, "use_vlt_kq_root": "yes"})", true},
                        Case{R"({"type": "external", "paths": {}, "use_vlt_kq_root": true})", false}}) {
    SCOPED_TRACE(c.json);
    writeConfig(c.json);
    const LoaderDirectories dirs(L"vltloader.dbx");
    EXPECT_EQ(dirs.libsDir, c.used ? libs : fs::path());
    EXPECT_EQ(dirs.analysis32Dir, c.used ? analysis : fs::path());
    EXPECT_EQ(dirs.analysis64Dir, c.used ? analysis : fs::path());
  }
  // An analysis folder named in "paths" stays.
  writeConfig(R"({"type": "internal", "paths": {"fea32": "/fe"}})");
  const LoaderDirectories dirs(L"vltloader.dbx");
  // The two analysis folders are filled separately: naming fea32 keeps "/fe" for that one, while
  // the unnamed fea64 still comes from the development root.
  EXPECT_EQ(dirs.analysis32Dir, fs::path("/fe"));
  EXPECT_EQ(dirs.analysis64Dir, analysis);
}

TEST_F(Discovery, FlagsAcceptTrueFalseOneAndZero) {
  struct Case {
    const char* value;
    bool expected;
  };
  // Each value is pasted into the JSON unquoted, so the rows with escaped quotes are JSON strings
  // and the others are bare literals: 1 and "1" are different inputs that must both give true. The
  // unrecognised "yes", 2 and {} give false here, whereas "yes" for use_vlt_kq_root leaves that
  // flag true.
  for (const Case& c : {Case{"true", true}, Case{"1", true}, Case{"\"1\"", true}, Case{"\"true\"", true},
                        Case{"false", false}, Case{"0", false}, Case{"\"yes\"", false}, Case{"2", false},
                        Case{"{}", false}}) {
    SCOPED_TRACE(c.value);
    writeConfig(std::string(R"({"paths": {"dbx": "m"}, "load_binaries_from_loader_path": )") + c.value + "}");
    const LoaderDirectories dirs(L"vltloader.dbx");
    EXPECT_EQ(dirs.loadBinariesFromLoaderPath, c.expected);
  }
}

TEST_F(Discovery, AConfigurationThatCannotBeReadIsReported) {
  const fs::path file = installRoot() / "loader.json";
  // The first and third texts break off inside an object and an array, the second is not JSON from
  // its first word.
  for (const char* text : {"{\"type\": ", "not json at all", "[1, 2"}) {
    SCOPED_TRACE(text);
    writeConfig(text);
    // With the shared folder present, the line about loader.json is the only one left to expect,
    // which also shows that discovery goes on with the defaults. Repeating the call in later
    // rounds does no harm.
    fs::create_directories(commonDbxDir());
    const LoaderDirectories dirs(L"vltloader.dbx");
    EXPECT_EQ(dirs.messages.str(), L"- Could not read loader.json: " + toText(file) + L"\n");
  }
  // The file must go first, because a directory can't be created under a name that a file holds.
  fs::remove(file);
  fs::create_directories(file);  // there, but no file to read
  const LoaderDirectories dirs(L"vltloader.dbx");
  EXPECT_EQ(dirs.messages.str(), L"- Could not read loader.json: " + toText(file) + L"\n");
}

// findLoaderPath returns a path only if the module's file name contains "vlt"; the folders above
// it don't count. So "loader.dbx" is loaded and yet has no location, and no other folder is
// derived from it.
TEST_F(Discovery, ALoaderWhoseNameLacksThePrefixHasNoLocation) {
  const fs::path renamed = installRoot() / "renamed";
  fs::create_directories(renamed);
  fs::copy_file(VLT_LOADER_STUB_MODULE, renamed / "loader.so");
  HMODULE module = LoadLibraryW(toText(renamed / "loader.dbx").c_str());
  ASSERT_NE(module, nullptr);
  {
    const LoaderDirectories dirs(L"loader.dbx");
    EXPECT_EQ(dirs.messages.str(), L"- Could not determine the loader's location.\n");
    EXPECT_TRUE(dirs.loaderDir.empty() && dirs.dbxDir.empty());
  }
  // Balances the LoadLibraryW above, so that the renamed module does not stay in the process for
  // later tests.
  FreeLibrary(module);
  // An empty name gives its own line and then the one about the location. A name that has the
  // prefix but belongs to no loaded module gives the second line alone.
  const LoaderDirectories unnamed(L"");
  EXPECT_EQ(unnamed.messages.str(), L"- Loader name not set!\n- Could not determine the loader's location.\n");
  const LoaderDirectories absent(L"vltnotloaded.dbx");
  EXPECT_EQ(absent.messages.str(), L"- Could not determine the loader's location.\n");
}

// The maker's name outranks "paths": "cad", "plus" and "v" are all ignored in favour of the
// loader's folder, while "m" is still used for dbxDir. The two spellings show that case doesn't
// matter and that further words may follow the name.
TEST_F(Discovery, AHostOfTheMakerPutsTheProductFoldersAtTheLoader) {
  writeConfig(R"({"paths": {"veltcad": "cad", "veltplus": "plus", "virazu": "v", "dbx": "m"}})");
  for (const char* company : {"VELTRANE Software GmbH", "veltrane"}) {
    SCOPED_TRACE(company);
    vlt::host::setSetting("COMPANY_NAME", company);
    const LoaderDirectories dirs(L"vltloader.dbx");
    EXPECT_EQ(dirs.veltcadDir, loaderDir());
    EXPECT_EQ(dirs.veltplusDir, loaderDir());
    EXPECT_EQ(dirs.virazuDir, loaderDir());
    EXPECT_EQ(dirs.dbxDir, loaderDir() / "m");
  }
  // Removing the setting is not the same as the "Other Maker" that SetUp puts there: the host then
  // reports its default, which counts as the maker.
  vlt::host::setSetting("COMPANY_NAME", std::nullopt);
  EXPECT_EQ(LoaderDirectories(L"vltloader.dbx").veltcadDir, loaderDir()) << "the host's default maker";
}

TEST_F(Discovery, TheRegistryNamesTheProductsAndTheAnalysisProgram) {
  const wchar_t* cad = L"Software\\Veltrane\\VeltCAD\\19.1\\SETUP";
  const wchar_t* plus = L"Software\\Veltrane\\VeltPLUS\\19.1\\SETUP";
  const wchar_t* apps = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
  setText(RegistryHive::LocalMachine, cad, L"INSTALL_DIR", L"/opt/vc/19.1/cad");
  setText(RegistryHive::LocalMachine, (std::wstring(apps) + L"veltrane30.exe").c_str(), L"Path", L"/opt/fe32");
  setText(RegistryHive::LocalMachine, (std::wstring(apps) + L"veltrane30_x64.exe").c_str(), L"Path", L"/opt/fe64");
  {
    const LoaderDirectories dirs(L"vltloader.dbx");
    EXPECT_EQ(dirs.veltcadDir, fs::path("/opt/vc/19.1/cad"));
    // The shared folder lies beside the version folder: from /opt/vc/19.1/cad the path goes up to
    // /opt/vc and down to VIRAZU_19.1.
    EXPECT_EQ(dirs.virazuDir, fs::path("/opt/vc/VIRAZU_19.1"));
    EXPECT_TRUE(dirs.veltplusDir.empty());
    EXPECT_EQ(dirs.analysis32Dir, fs::path("/opt/fe32"));
    EXPECT_EQ(dirs.analysis64Dir, fs::path("/opt/fe64"));
    EXPECT_EQ(dirs.analysisDir, fs::path("/opt/fe32"));
  }
  // The pre-processing product's install wins the shared folder.
  setText(RegistryHive::LocalMachine, plus, L"INSTALL_DIR", L"/srv/vp/19.1/plus");
  {
    // Both products are registered now, and the expected folder moves from /opt/vc to /srv/vp.
    const LoaderDirectories dirs(L"vltloader.dbx");
    EXPECT_EQ(dirs.veltplusDir, fs::path("/srv/vp/19.1/plus"));
    EXPECT_EQ(dirs.virazuDir, fs::path("/srv/vp/VIRAZU_19.1"));
  }
  // The internal layout asks no install folder.
  writeConfig(R"({"type": "internal"})");
  // The registry still holds both install folders, so the empty fields come from the layout and
  // not from missing values.
  const LoaderDirectories dirs(L"vltloader.dbx");
  EXPECT_TRUE(dirs.veltcadDir.empty() && dirs.veltplusDir.empty() && dirs.virazuDir.empty());
}

TEST_F(Discovery, TheLanguageIsANumberOrZero) {
  const wchar_t* key = L"Software\\Veltrane\\2014\\General\\Konfiguration";
  EXPECT_EQ(LoaderDirectories(L"vltloader.dbx").language, 0);
  ASSERT_EQ(vlt::host::registry().setDword(RegistryHive::CurrentUser, key, L"Language", 7), ERROR_SUCCESS);
  EXPECT_EQ(LoaderDirectories(L"vltloader.dbx").language, 7);
  // Replaces the number under the same name with text. The text "7" is not converted, so the
  // language drops back to 0, just as when the value is absent.
  setText(RegistryHive::CurrentUser, key, L"Language", L"7");
  EXPECT_EQ(LoaderDirectories(L"vltloader.dbx").language, 0);
}

// Runs without the fixture, so no SetUp empties the registry first; the key is one that the other
// tests don't use.
TEST(LoaderPlatform, RegistryValuesOfEveryKind) {
  using vlt::host::RegistryHive;
  const wchar_t* key = L"Software\\LoaderPlatform";
  auto& reg = vlt::host::registry();
  reg.setString(RegistryHive::CurrentUser, key, L"text", L"abc");
  reg.setString(RegistryHive::CurrentUser, key, L"expand", L"%X%", REG_EXPAND_SZ);
  // The top bit is set, so a detour through a signed type would show.
  reg.setDword(RegistryHive::CurrentUser, key, L"number", 0x80000001u);
  // At two bytes or more per character this is at least 600 bytes, which forces readRegistryValue
  // through its ERROR_MORE_DATA loop.
  const std::wstring longText(300, L'x');
  reg.setString(RegistryHive::CurrentUser, key, L"long", longText);
  // Raw bytes come back as the wide characters they make up.
  const wchar_t rawText[] = L"hi";
  // The two characters are passed without their terminator. Raw values keep trailing nulls, so
  // including it would give three characters and not equal L"hi".
  const std::span<const BYTE> raw(reinterpret_cast<const BYTE*>(rawText), 2 * sizeof(wchar_t));
  reg.setValue(RegistryHive::CurrentUser, key, L"raw", 3 /* REG_BINARY */, raw);

  const auto read = [&](const wchar_t* name) {
    return readRegistryValue(HKEY_CURRENT_USER, key, name, KEY_WOW64_32KEY);
  };
  EXPECT_EQ(std::get<std::wstring>(read(L"text")), L"abc");
  EXPECT_EQ(std::get<std::wstring>(read(L"expand")), L"%X%");
  EXPECT_EQ(std::get<std::uint32_t>(read(L"number")), 0x80000001u);
  EXPECT_EQ(std::get<std::wstring>(read(L"long")), longText) << "the buffer grows past 100 bytes";
  EXPECT_EQ(std::get<std::wstring>(read(L"raw")), L"hi");
  // A missing value and a missing key both give the empty alternative and can't be told apart.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(read(L"absent")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(
      readRegistryValue(HKEY_CURRENT_USER, L"Software\\NoSuchKey", L"x", KEY_WOW64_32KEY)));
  // The value exists but is a number, so the text reader gives its fallback instead of converting
  // it.
  EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, key, L"number", L"fallback", KEY_WOW64_32KEY), L"fallback");

  // Longer than the first buffer of 260, so the variable is read a second time with the size the
  // first call returned.
  const std::wstring longValue(400, L'v');
  SetEnvironmentVariableW(L"VLT_LOADER_TEST_VAR", longValue.c_str());
  EXPECT_EQ(readEnvironmentVariable(L"VLT_LOADER_TEST_VAR"), longValue);
  // A null value deletes the variable, which then reads as empty text.
  SetEnvironmentVariableW(L"VLT_LOADER_TEST_VAR", nullptr);
  EXPECT_EQ(readEnvironmentVariable(L"VLT_LOADER_TEST_VAR"), L"");
}

}  // namespace
}  // namespace vlt::loader::testing
