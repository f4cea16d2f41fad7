/*
 * Exercises the shell folder lookups, the basic file calls and the system message texts of the
 * host's Windows layer. Folder and file tests work below homeDir() and first clear their own
 * directories there, so leftovers of an earlier run cannot change the result. Settings are shared
 * by the process, so the folder test withdraws its override when done.
 */
#include "core/settings.h"
#include "com/hresult.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(ShellFolders, FoldersComeFromSettingsWithDefaultsUnderTheHome) {
  const fs::path home = vlt::host::homeDir();
  wchar_t buf[MAX_PATH];
  // Must run before the setting is changed, as it checks the default.
  ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_PROGRAM_FILES_COMMON, FALSE));
  EXPECT_EQ(fs::path(buf), home / "Program Files" / "Common Files");

  const fs::path common = home / "shell" / "common";
  fs::remove_all(home / "shell");
  vlt::host::setSetting("COMMON_FILES_DIR", common.string());
  ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_PROGRAM_FILES_COMMON, FALSE));
  EXPECT_EQ(fs::path(buf), common);
  EXPECT_FALSE(fs::exists(common));  // not created unless asked
  ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_PROGRAM_FILES_COMMON, TRUE));
  EXPECT_TRUE(fs::is_directory(common));

  wchar_t folder[MAX_PATH];
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, folder), S_OK);
  EXPECT_EQ(fs::path(folder), common);
  EXPECT_EQ(SHGetFolderPathW(nullptr, 0x77, nullptr, 0, folder), E_INVALIDARG);

  // An empty setting: the host has no such folder.
  vlt::host::setSetting("COMMON_FILES_DIR", "");
  // The first call can only report failure; the second tells the cases apart. A known folder
  // without a path gives E_FAIL, an unknown id E_INVALIDARG as above.
  EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_PROGRAM_FILES_COMMON, FALSE));
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, 0, folder), E_FAIL);
  // A path that does not fit MAX_PATH.
  vlt::host::setSetting("COMMON_FILES_DIR", "/" + std::string(300, 'x'));
  // The path has 301 characters and MAX_PATH is 260, so the call must fail and not cut it short.
  EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_PROGRAM_FILES_COMMON, FALSE));
  // nullopt is not the same as the empty string, which would mean that the folder does not exist.
  vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);

  for (int csidl : {CSIDL_PROGRAM_FILES, CSIDL_APPDATA, CSIDL_LOCAL_APPDATA, CSIDL_COMMON_APPDATA, CSIDL_PERSONAL}) {
    EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, buf, csidl, FALSE)) << csidl;
    // rfind with position 0 looks only at the start, so a result of 0 means that the path begins
    // with the home directory.
    EXPECT_EQ(fs::path(buf).string().rfind(home.string(), 0), 0u) << csidl;
  }
}

TEST(Files, AttributesDeleteAndDirectories) {
  const fs::path dir = vlt::host::homeDir() / "files";
  fs::remove_all(dir);
  const std::wstring wdir = dir.wstring();
  EXPECT_EQ(GetFileAttributesW(wdir.c_str()), INVALID_FILE_ATTRIBUTES);
  // The last error is read straight after the failed call, before another call can replace it.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(CreateDirectoryW(wdir.c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryW(wdir.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(GetFileAttributesW(wdir.c_str()), FILE_ATTRIBUTE_DIRECTORY);
  // The file is created through a forward slash path and looked up through a backslash, so both
  // must name the same file.
  const std::wstring file = wdir + L"\\a.txt";  // either separator
  { std::ofstream(dir / "a.txt") << "x"; }
  EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_TRUE(DeleteFileW(file.c_str()));
  EXPECT_FALSE(DeleteFileW(file.c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // Only an empty directory can be removed, so the file has to be deleted first.
  EXPECT_TRUE(RemoveDirectoryW(wdir.c_str()));
}

TEST(Messages, SystemTextsOfResultCodes) {
  wchar_t buf[1024];
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                 ERROR_FILE_NOT_FOUND, 0, buf, 1024, nullptr);
  // The returned count leaves out the terminator and includes the line break at the end.
  EXPECT_EQ(std::wstring(buf, n), L"The system cannot find the file specified.\r\n");
  EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 999999, 0, buf, 1024, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
  wchar_t* allocated = nullptr;
  // With the allocate flag the buffer argument is really the address of a pointer, hence the cast.
  // The call sets that pointer, and the caller frees the text with LocalFree.
  EXPECT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
                           ERROR_ACCESS_DENIED, 0, reinterpret_cast<LPWSTR>(&allocated), 0, nullptr),
            0u);
  EXPECT_STREQ(allocated, L"Access is denied.\r\n");
  LocalFree(allocated);
}
