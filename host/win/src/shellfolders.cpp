#include "win/shlobj.h"

#include "core/settings.h"
#include "core/textcodec.h"

#include <cwchar>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

namespace {

struct Folder {
  int csidl;
  const char* setting;
  const char* defaultPath;  // below the host home
};

constexpr Folder kFolders[] = {
    {CSIDL_PROGRAM_FILES, "PROGRAM_FILES_DIR", "Program Files"},
    {CSIDL_PROGRAM_FILESX86, "PROGRAM_FILES_DIR", "Program Files"},
    {CSIDL_PROGRAM_FILES_COMMON, "COMMON_FILES_DIR", "Program Files/Common Files"},
    {CSIDL_PROGRAM_FILES_COMMONX86, "COMMON_FILES_DIR", "Program Files/Common Files"},
    {CSIDL_APPDATA, "APPDATA_DIR", "AppData/Roaming"},
    {CSIDL_LOCAL_APPDATA, "LOCAL_APPDATA_DIR", "AppData/Local"},
    {CSIDL_COMMON_APPDATA, "COMMON_APPDATA_DIR", "ProgramData"},
    {CSIDL_PERSONAL, "DOCUMENTS_DIR", "Documents"},
    {CSIDL_COMMON_DOCUMENTS, "COMMON_DOCUMENTS_DIR", "Public Documents"},
    {CSIDL_DESKTOPDIRECTORY, "DESKTOP_DIR", "Desktop"},
    {CSIDL_DESKTOP, "DESKTOP_DIR", "Desktop"},
    {CSIDL_PROFILE, "PROFILE_DIR", ""},
};

const Folder* folderOf(int csidl) {
  for (const auto& f : kFolders)
    if (f.csidl == (csidl & ~CSIDL_FLAG_MASK)) return &f;
  return nullptr;
}

enum class Result { Ok, Unknown, NoFolder, Failed };

Result folderPath(int csidl, bool create, LPWSTR out) {
  const Folder* f = folderOf(csidl);
  if (f == nullptr) return Result::Unknown;
  auto path = vlt::host::shellFolder(csidl);
  if (!path) return Result::NoFolder;
  if (create) {
    std::error_code ec;
    fs::create_directories(*path, ec);
    if (ec || !fs::is_directory(*path, ec)) return Result::Failed;
  }
  const std::wstring text = vlt::host::utf8ToWide(path->string());
  if (text.size() >= MAX_PATH) return Result::Failed;
  if (out != nullptr) std::wmemcpy(out, text.c_str(), text.size() + 1);
  return Result::Ok;
}

}  // namespace

namespace vlt::host {

std::optional<fs::path> shellFolder(int csidl) {
  const Folder* f = folderOf(csidl);
  if (f == nullptr) return std::nullopt;
  if (auto s = setting(f->setting)) {
    if (s->empty()) return std::nullopt;
    return fs::path(*s);
  }
  fs::path p = homeDir();
  if (*f->defaultPath != '\0') p /= f->defaultPath;
  return p;
}

}  // namespace vlt::host

extern "C" {

BOOL SHGetSpecialFolderPathW(HWND /*hwnd*/, LPWSTR pszPath, int csidl, BOOL fCreate) {
  if (pszPath == nullptr) return FALSE;
  const bool create = fCreate != FALSE || (csidl & CSIDL_FLAG_CREATE) != 0;
  return folderPath(csidl, create, pszPath) == Result::Ok ? TRUE : FALSE;
}

HRESULT SHGetFolderPathW(HWND /*hwnd*/, int csidl, HANDLE /*hToken*/, DWORD /*dwFlags*/,
                         LPWSTR pszPath) {
  if (pszPath == nullptr) return kInvalidArg;
  pszPath[0] = L'\0';
  switch (folderPath(csidl, (csidl & CSIDL_FLAG_CREATE) != 0, pszPath)) {
    case Result::Ok: return S_OK;
    case Result::Unknown: return kInvalidArg;
    default: return kFail;
  }
}

}  // extern "C"
