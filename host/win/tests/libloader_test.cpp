#include "acad/sysvars.h"
#include "core/modulehandle.h"
#include "core/settings.h"
#include "core/textcodec.h"
#include "win/modulefile.h"
#include "win/windows.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kSample = VLT_SAMPLE_SO;  // .../sample/winsample.so

using AnswerFn = int (*)();

std::wstring wide(const fs::path& p) { return p.wstring(); }

}  // namespace

TEST(ModuleLoader, LoadsByPathFindsSymbolsAndUnloads) {
  // Not loaded yet: no handle, although the file exists.
  EXPECT_EQ(GetModuleHandleW(L"winsample.dll"), nullptr);

  HMODULE h = LoadLibraryW(wide(kSample).c_str());
  ASSERT_NE(h, nullptr) << vlt::host::lastLoaderError();
  auto answer = reinterpret_cast<AnswerFn>(GetProcAddress(h, "vltSampleAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(h, "noSuchFunction"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));

  // Found by its Windows name while loaded; same handle as the loader's.
  EXPECT_EQ(GetModuleHandleW(L"WinSample.dll"), h);
  EXPECT_EQ(GetModuleHandleW(L"winsample"), h);
  EXPECT_EQ(vlt::host::moduleHandleOf(reinterpret_cast<const void*>(answer)), h);

  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(h, path, MAX_PATH);
  EXPECT_EQ(fs::path(std::wstring(path, n)), kSample);
  // A buffer too small: truncated, terminated, and the buffer size returned.
  wchar_t small[8];
  EXPECT_EQ(GetModuleFileNameW(h, small, 8), 8u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::wstring(small), wide(kSample).substr(0, 7));

  EXPECT_TRUE(FreeLibrary(h));
  EXPECT_EQ(GetModuleHandleW(L"winsample.dll"), nullptr);
}

TEST(ModuleLoader, BareNamesAreSearchedInTheDllDirectory) {
  SetLastError(0);
  EXPECT_EQ(LoadLibraryW(L"winsample.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

  const std::wstring dir = wide(kSample.parent_path());
  ASSERT_TRUE(SetDllDirectoryW(dir.c_str()));
  wchar_t buf[MAX_PATH];
  EXPECT_EQ(GetDllDirectoryW(MAX_PATH, buf), dir.size());
  EXPECT_EQ(std::wstring(buf), dir);
  EXPECT_EQ(GetDllDirectoryW(2, buf), dir.size() + 1);

  HMODULE h = LoadLibraryW(L"WINSAMPLE.DLL");
  ASSERT_NE(h, nullptr) << vlt::host::lastLoaderError();
  EXPECT_NE(GetProcAddress(h, "vltSampleAnswer"), nullptr);
  // A Windows path with backslashes and the platform's extension.
  HMODULE again = LoadLibraryExW((dir + L"\\winsample.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  EXPECT_EQ(again, h);
  EXPECT_TRUE(FreeLibrary(again));
  EXPECT_TRUE(FreeLibrary(h));

  ASSERT_TRUE(SetDllDirectoryW(nullptr));
  EXPECT_EQ(GetDllDirectoryW(MAX_PATH, buf), 0u);
  EXPECT_EQ(LoadLibraryW((dir + L"\\missing.dll").c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

// "D/X.dll" names D/X.dll, D/X.so or D/libX.so, without case; nothing
// without a folder part.
TEST(ModuleLoader, AModuleFileInAFolder) {
  const fs::path dir = fs::temp_directory_path() / ("vlt_module_file_in_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* f : {"plain.dll", "base.so", "libsupport.so", "Mixed.SO"}) std::ofstream(dir / f) << "x";
  struct Case {
    const char* name;
    const char* found;
  };
  for (const Case& c : {Case{"plain.dll", "plain.dll"}, Case{"base.dbx", "base.so"}, Case{"SUPPORT.dll", "libsupport.so"},
                        Case{"mixed.arx", "Mixed.SO"}, Case{"missing.dll", nullptr}, Case{"base.exe", "base.so"}}) {
    SCOPED_TRACE(c.name);
    const auto found = vlt::host::moduleFileIn(dir / c.name);
    if (c.found == nullptr) {
      EXPECT_FALSE(found.has_value());
    } else {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, dir / c.found);
    }
  }
  EXPECT_FALSE(vlt::host::moduleFileIn("base.dbx").has_value());
  EXPECT_FALSE(vlt::host::moduleFileIn(dir / "nofolder" / "base.dbx").has_value());
  fs::remove_all(dir);
}

namespace procedures {
int answer() { return 42; }
}  // namespace procedures

// Decorated names the linker cannot carry are offered by the program itself,
// found on it only, and go away when removed.
TEST(ModuleLoader, ProgramProceduresUnderDecoratedNames) {
  const char* name = "?answer@@YAHXZ";
  HMODULE main = GetModuleHandleW(L"acad.exe");
  EXPECT_EQ(GetProcAddress(main, name), nullptr);
  vlt::host::setProgramProcedure(name, reinterpret_cast<FARPROC>(&procedures::answer));
  auto* found = reinterpret_cast<int (*)()>(GetProcAddress(main, name));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found(), 42);
  EXPECT_EQ(GetProcAddress(GetModuleHandleW(L"accore.dll"), name), nullptr);
  // Asked at every draw: the program's handle and procedures are found
  // without listing the objects of the process.
  const std::size_t walks = vlt::host::loadedObjectWalks();
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(GetProcAddress(GetModuleHandleW(L"acad.exe"), name), reinterpret_cast<FARPROC>(&procedures::answer));
  EXPECT_EQ(vlt::host::loadedObjectWalks(), walks);
  EXPECT_EQ(GetProcAddress(GetModuleHandleW(L"accore.dll"), name), nullptr);
  EXPECT_GT(vlt::host::loadedObjectWalks(), walks) << "a library is looked up among them";
  vlt::host::setProgramProcedure(name, nullptr);
  EXPECT_EQ(GetProcAddress(main, name), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
}

TEST(ModuleLoader, MainProgramAndHostModuleNames) {
  HMODULE main = GetModuleHandleW(nullptr);
  ASSERT_NE(main, nullptr);
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  const fs::path exe(std::wstring(path, n));
  EXPECT_EQ(exe.filename(), "host_win_tests");
  EXPECT_EQ(GetModuleHandleW(L"host_win_tests.exe"), main);

  // "acad.exe" is the program; its lookups search the libraries it started with.
  EXPECT_EQ(GetModuleHandleW(L"acad.exe"), main);
  EXPECT_NE(GetProcAddress(GetModuleHandleW(L"ACAD.EXE"), "GetThreadLocale"), nullptr);

  // "accore.dll" is the host's editor-side core library.
  HMODULE core = GetModuleHandleW(L"AcCore.dll");
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(core, "acedGetVar")),
            reinterpret_cast<void*>(&acedGetVar));
  EXPECT_EQ(LoadLibraryW(L"accore.dll"), core);
  EXPECT_TRUE(FreeLibrary(core));

  // Other platform names can stand for a host library.
  vlt::host::setModuleAlias(L"hostwin19.dll", "libhost_win.so");
  HMODULE win = GetModuleHandleW(L"HostWin19.dll");
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(win, "GetThreadLocale")),
            reinterpret_cast<void*>(&GetThreadLocale));
  vlt::host::setModuleAlias(L"hostwin19.dll", std::nullopt);
  EXPECT_EQ(GetModuleHandleW(L"hostwin19.dll"), nullptr);

  int local = 0;
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(reinterpret_cast<HMODULE>(&local), "x"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(FreeLibrary(nullptr));
  EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS), 0u);
  EXPECT_EQ(GetErrorMode(), static_cast<UINT>(SEM_FAILCRITICALERRORS));
  SetErrorMode(0);
}

// Code is never found through the current folder: not by a bare name, not by
// a relative path, not by an empty or relative element of MODULE_PATH.
TEST(ModuleLoader, TheCurrentFolderIsNeverSearched) {
  const fs::path before = fs::current_path();
  fs::current_path(kSample.parent_path());
  vlt::host::setSetting("MODULE_PATH", std::string(":.:") + kSample.parent_path().filename().string());
  for (const wchar_t* name : {L"winsample.dll", L"./winsample.so", L"../sample/winsample.so", L".\\WINSAMPLE.DLL"}) {
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(name), nullptr) << vlt::host::wideToUtf8(name);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  }
  for (const auto& folder : vlt::host::moduleSearchFolders()) EXPECT_TRUE(folder.is_absolute()) << folder;
  vlt::host::setSetting("MODULE_PATH", std::nullopt);
  fs::current_path(before);
}
