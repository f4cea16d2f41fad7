// The fixed module list, loading up to the first failure, the DLL search
// directory around the run and the one issue box of the loader's start-up.
#include "loaderfixture.h"
#include "vltloader/issuereport.h"
#include "vltloader/loaderdirectories.h"
#include "vltloader/moduleloader.h"

#include <algorithm>

namespace vlt::loader::testing {
namespace {

// Drops the folders, so that one expected list serves every directory the cases create.
std::vector<std::wstring> names(const std::vector<fs::path>& list) {
  std::vector<std::wstring> out;
  for (const fs::path& p : list) out.push_back(toText(p.filename()));
  return out;
}

std::wstring dllDirectory() {
  wchar_t buffer[260] = {};
  const DWORD n = GetDllDirectoryW(260, buffer);
  // A result of 260 or more is the size needed and not a length, so it is read as no directory.
  return std::wstring(buffer, n < 260 ? n : 0);
}

// Discovery of the installation whose modules lie in loaderDir()/`set`.
class Loading : public LoaderTest {
 protected:
  // Call it before building LoaderDirectories, which reads the file in its constructor. The file
  // doesn't set the loader-path flag, so the libraries are expected in the same folder as the
  // modules.
  void useSet(const std::string& set) { writeConfig(R"({"paths": {"dbx": ")" + set + R"("}})"); }
};

TEST_F(Loading, TheListAndTheConditionsOfItsGroups) {
  const std::vector<std::wstring> first = {L"vlt_assert_30.dll", L"vlt_assert_mfc_30.dll",
                                           L"vlt_propertytree_json_30.dll", L"vltbase.dbx", L"vltgridaxis.dbx",
                                           L"vltgeometry.dbx"};
  const std::vector<std::wstring> cad = {L"vltdrafting.dbx",  L"vltrebar.dbx",  L"vltmacrostore.dbx",
                                         L"vltslabparts.dbx", L"vltcarpet.dbx", L"vltroadway.dbx"};
  const std::vector<std::wstring> pre = {L"vltdocument.dbx",   L"vltloads.dbx",     L"vltfemodel.dbx",
                                         L"vltstructmodel.dbx", L"vltassoc.dbx",    L"vltstructelem.dbx",
                                         L"vltsection.dbx",    L"vltaxisplace.dbx", L"vltprestress.dbx"};
  struct Case {
    std::vector<std::string> files;
    bool cad;
    bool pre;
  };
  // One file is enough to bring in a whole group: "vltdrafting.so" lists all six CAD modules
  // although four of them have no file. The last row holds a file under the .dbx name itself,
  // which counts as installed just like the .so.
  const Case cases[] = {{{}, false, false},
                        {{"vltdocument.so"}, false, true},
                        {{"vltdrafting.so", "vltrebar.so"}, true, false},
                        {{"vltdrafting.dbx", "vltdocument.so"}, true, true}};
  int n = 0;
  for (const Case& c : cases) {
    // A fresh folder for each row keeps the files of one case from switching on a group in the
    // next.
    const fs::path dir = installRoot() / ("list" + std::to_string(n++));
    fs::create_directories(dir);
    // The content is never loaded here; the list depends on existence alone.
    for (const std::string& f : c.files) std::ofstream(dir / f) << "x";
    std::vector<std::wstring> expected = first;
    if (c.cad) expected.insert(expected.end(), cad.begin(), cad.end());
    if (c.pre) expected.insert(expected.end(), pre.begin(), pre.end());
    const auto list = ModuleLoader::moduleList(dir, "/libs");
    EXPECT_EQ(names(list), expected) << dir;
    // Guards the indexes below. Entry 3 is the first after the three libraries, where the
    // directory changes from "/libs" to the module folder.
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[0], fs::path("/libs/vlt_assert_30.dll"));
    EXPECT_EQ(list[3], dir / "vltbase.dbx");
  }
}

TEST_F(Loading, AWholeInstallationLoadsInOrderAndTheSearchFolderIsSetBack) {
  std::vector<std::string> files = allFiles();
  // moduleSet takes an initializer list, which a vector can't be turned into, so it only makes the
  // folder and the loop copies the files.
  const fs::path dir = moduleSet("full", {});
  for (const std::string& f : files) fs::copy_file(VLT_LOADER_STUB_MODULE, dir / f);
  useSet("full");
  // A recognisable value set before the run, so that the check after loadAll proves the guard put
  // it back and did not just clear it.
  SetDllDirectoryW(L"/before");
  const LoaderDirectories dirs(L"vltloader.dbx");
  ASSERT_EQ(dirs.messages.str(), L"");
  ModuleLoader loader(dirs);
  EXPECT_TRUE(loader.loadAll());
  EXPECT_EQ(loader.messages(), L"");
  EXPECT_EQ(dllDirectory(), L"/before");
  // These are the 18 modules of the dynamic linker. The three support libraries go through
  // LoadLibraryW and are not in its list, which is why one of them is looked up by handle below.
  const std::vector<std::wstring> expected = {
      L"vltbase",       L"vltgridaxis",  L"vltgeometry",    L"vltdrafting",  L"vltrebar",
      L"vltmacrostore", L"vltslabparts", L"vltcarpet",      L"vltroadway",   L"vltdocument",
      L"vltloads",      L"vltfemodel",   L"vltstructmodel", L"vltassoc",     L"vltstructelem",
      L"vltsection",    L"vltaxisplace", L"vltprestress"};
  EXPECT_EQ(loadedFrom(dir), expected);
  EXPECT_NE(GetModuleHandleW(L"vlt_propertytree_json_30.dll"), nullptr);
}

// The missing file is vltgridaxis, the second base module. vltgeometry is present but comes later
// in the list, so it must not be loaded. vltdocument puts the pre-processing group on the list,
// yet the run ends before reaching it.
TEST_F(Loading, TheFirstModuleMissingEndsTheRunAndWhatCameBeforeStays) {
  moduleSet("partial", {"libvlt_assert_30.so", "libvlt_assert_mfc_30.so", "libvlt_propertytree_json_30.so",
                        "vltbase.so", "vltgeometry.so", "vltdocument.so"});
  useSet("partial");
  SetDllDirectoryW(nullptr);
  const LoaderDirectories dirs(L"vltloader.dbx");
  ModuleLoader loader(dirs);
  EXPECT_FALSE(loader.loadAll());
  EXPECT_EQ(loader.messages(), L"- File not found: " + toText(installRoot() / "partial" / "vltgridaxis.dbx") + L"\n");
  EXPECT_EQ(loadedFrom(installRoot() / "partial"), std::vector<std::wstring>{L"vltbase"});
  EXPECT_EQ(dllDirectory(), L"") << "set back to what the query gave before";
}

// The "later" folder has its own copy of vltgridaxis, so the file check passes and the lookup by
// file name finds the one from "early". The module is then skipped without a message and the run
// goes on.
TEST_F(Loading, AModuleLoadedBeforeCountsAsLoaded) {
  const fs::path early = moduleSet("early", {"vltgridaxis.so"});
  ASSERT_TRUE(acrxDynamicLinker->loadModule(toText(early / "vltgridaxis.dbx").c_str(), false));
  std::vector<std::string> files = allFiles();
  const fs::path dir = moduleSet("later", {});
  for (const std::string& f : files) fs::copy_file(VLT_LOADER_STUB_MODULE, dir / f);
  useSet("later");
  const LoaderDirectories dirs(L"vltloader.dbx");
  ModuleLoader loader(dirs);
  EXPECT_TRUE(loader.loadAll());
  EXPECT_EQ(loadedFrom(early), std::vector<std::wstring>{L"vltgridaxis"});
  const auto later = loadedFrom(dir);
  EXPECT_EQ(std::count(later.begin(), later.end(), L"vltgridaxis"), 0);
  EXPECT_EQ(later.front(), L"vltbase");
}

TEST_F(Loading, OneFileByItsExtension) {
  const fs::path dir = moduleSet("single", {"vltupper.so", "vltother.so"});
  // Exists, so it passes the file check, but can't be loaded. That separates "Failed to load" from
  // "File not found".
  std::ofstream(dir / "broken.so") << "no shared object";
  std::ofstream(dir / "tool.exe") << "x";
  const LoaderDirectories dirs(L"vltloader.dbx");
  struct Case {
    fs::path path;
    bool loaded;
    const wchar_t* line;  // the message's start, the path follows
  };
  // The order matters: the third row asks again for the module that the first row loaded under an
  // upper-case extension, and the final list must show it once. "missing.dll" fails on the file
  // check before its extension is looked at, while "tool.exe" exists and gets as far as the last
  // message.
  const Case cases[] = {
      {dir / "vltupper.DBX", true, nullptr},
      {dir / "vltother.ARX", true, nullptr},
      {dir / "vltupper.dbx", true, nullptr},  // loaded already
      {dir / "tool.exe", false, L"- Don't know how to load: "},
      {dir / "broken.dbx", false, L"- Failed to load: "},
      {dir / "missing.dll", false, L"- File not found: "},
      {fs::path(), false, L"- Invalid DLL name: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    // Messages collect in the loader, so a new one for each row keeps every expectation to a
    // single line.
    ModuleLoader loader(dirs);
    EXPECT_EQ(loader.loadModule(c.path), c.loaded);
    EXPECT_EQ(loader.messages(), c.line == nullptr ? L"" : c.line + toText(c.path) + L"\n");
  }
  EXPECT_EQ(loadedFrom(dir), (std::vector<std::wstring>{L"vltupper", L"vltother"}));
}

TEST_F(Loading, UnsetDirectoriesAreReported) {
  // The flag takes the modules from the loader's folder, which is set, so the first check passes.
  // libsDir is empty because SetUp removed the development root, and the second check reports it.
  writeConfig(R"({"load_binaries_from_loader_path": true, "paths": {"dbx": "m"}})");
  {
    const LoaderDirectories dirs(L"vltloader.dbx");
    ModuleLoader loader(dirs);
    EXPECT_FALSE(loader.loadAll());
    EXPECT_EQ(loader.messages(), L"- The Veltrane Object Enabler veltranelibs directory is not set.\n");
  }
  LoaderDirectories dirs(L"vltloader.dbx");
  dirs.loadBinariesFromLoaderPath = false;
  // With the flag off, dbxDir serves both modules and libraries. Only the line about the module
  // directory appears, since loadAll returns before it looks at the libraries.
  dirs.dbxDir.clear();
  ModuleLoader loader(dirs);
  EXPECT_FALSE(loader.loadAll());
  EXPECT_EQ(loader.messages(), L"- The Veltrane Object Enabler directory is not set.\n");
}

// The flag splits the sources: modules from the loader's folder, libraries from below the root.
// The failure is part of the proof, because the libraries come first in the list. A message that
// names vltbase means all three were loaded from the root.
TEST_F(Loading, ModulesFromTheLoaderFolderAndLibrariesFromTheDevelopmentRoot) {
  const fs::path root = installRoot() / "kq";
  const fs::path libs = root / "v1" / "dep" / "veltranelibs.30.rel" / "bin" / "win32" / "release";
  fs::create_directories(libs);
  for (const char* f : {"libvlt_assert_30.so", "libvlt_assert_mfc_30.so", "libvlt_propertytree_json_30.so"})
    fs::copy_file(VLT_LOADER_STUB_MODULE, libs / f);
  SetEnvironmentVariableW(L"VLT_KQ_ROOT", toText(root).c_str());
  writeConfig(R"({"type": "internal", "load_binaries_from_loader_path": true})");
  // The internal layout without "paths" still asks for the shared folder, and its absence would
  // add a line to the messages that have to be empty.
  fs::create_directories(installRoot() / "common" / "Dodazova Virazu");
  const LoaderDirectories dirs(L"vltloader.dbx");
  ASSERT_EQ(dirs.messages.str(), L"");
  EXPECT_EQ(dirs.libsDir, libs);
  ModuleLoader loader(dirs);
  EXPECT_FALSE(loader.loadAll()) << "the loader's folder holds no base module";
  EXPECT_EQ(loader.messages(), L"- File not found: " + toText(loaderDir() / "vltbase.dbx") + L"\n");
}

// The loader's own start-up: at most one box, with the discovery's lines or
// the one failed module, and none after a run without issues.
class Startup : public Loading {
 protected:
  // The fixture has already loaded the loader, and its start-up runs on loading, so it must be
  // unloaded first. The dialog records are emptied between the two steps, which leaves just the
  // boxes of the new start.
  static bool restartLoader() {
    const std::wstring path = toText(installRoot() / "vltloader.dbx");
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(path.c_str(), false)) << vlt::host::lastModuleError();
    vlt::host::resetDialogs();
    const bool loaded = acrxDynamicLinker->loadModule(path.c_str(), false);
    EXPECT_TRUE(loaded) << vlt::host::lastModuleError();
    return loaded;
  }
};

TEST_F(Startup, TheIssueReportIsOneBox) {
  // No loader.json and no shared folder: discovery already has an issue, and its line is the whole
  // text of the box, with none about a module.
  ASSERT_TRUE(restartLoader());
  auto records = boxes();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].caption, L"Veltrane Object Enabler Loader");
  EXPECT_EQ(records[0].type, 0x10u);
  EXPECT_EQ(records[0].text, L"The Veltrane Object Enabler Loader encountered issues:\n\n"
                             L"- Dodazova Virazu directory does not seem to exist: " +
                                 toText(installRoot() / "common" / "Dodazova Virazu") + L"\n");

  // Two of the three base modules are there, so discovery has nothing to report and the run stops
  // at vltgeometry. The modules loaded before it stay loaded, as the last check shows.
  moduleSet("boxed", {"libvlt_assert_30.so", "libvlt_assert_mfc_30.so", "libvlt_propertytree_json_30.so",
                      "vltbase.so", "vltgridaxis.so"});
  useSet("boxed");
  ASSERT_TRUE(restartLoader());
  records = boxes();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, std::wstring(kIssueReportHeader) + L"- File not found: " +
                                 toText(installRoot() / "boxed" / "vltgeometry.dbx") + L"\n");
  EXPECT_EQ(loadedFrom(installRoot() / "boxed"), (std::vector<std::wstring>{L"vltbase", L"vltgridaxis"}));
}

TEST_F(Startup, ARunWithoutIssuesShowsNothing) {
  std::vector<std::string> files = allFiles();
  const fs::path dir = moduleSet("quiet", {});
  for (const std::string& f : files) fs::copy_file(VLT_LOADER_STUB_MODULE, dir / f);
  useSet("quiet");
  ASSERT_TRUE(restartLoader());
  EXPECT_TRUE(boxes().empty());
  // The 21 files of the installation less the three support libraries, which the dynamic linker
  // does not list.
  EXPECT_EQ(loadedFrom(dir).size(), 18u);
}

}  // namespace
}  // namespace vlt::loader::testing
