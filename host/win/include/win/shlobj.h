#pragma once
// Shell folders. Each folder is a host setting with a default under the host
// home folder (core/settings.h):
//
//   CSIDL_PROGRAM_FILES          PROGRAM_FILES_DIR   <home>/Program Files
//   CSIDL_PROGRAM_FILES_COMMON   COMMON_FILES_DIR    <home>/Program Files/Common Files
//   CSIDL_APPDATA                APPDATA_DIR         <home>/AppData/Roaming
//   CSIDL_LOCAL_APPDATA          LOCAL_APPDATA_DIR   <home>/AppData/Local
//   CSIDL_COMMON_APPDATA         COMMON_APPDATA_DIR  <home>/ProgramData
//   CSIDL_PERSONAL               DOCUMENTS_DIR       <home>/Documents
//   CSIDL_COMMON_DOCUMENTS       COMMON_DOCUMENTS_DIR <home>/Public Documents
//   CSIDL_DESKTOPDIRECTORY       DESKTOP_DIR         <home>/Desktop
//   CSIDL_PROFILE                PROFILE_DIR         <home>
//
// (the x86 variants name the same folders). A setting with an empty value
// means the host has no such folder: the functions then fail. A folder is
// created (with its parents) only when the caller asks for it; otherwise
// the path is given whether or not it exists yet.
#include "core/wintypes.h"
#include "win/winerror.h"

#include <filesystem>
#include <optional>

#define CSIDL_DESKTOP 0x0000
#define CSIDL_PROGRAMS 0x0002
#define CSIDL_PERSONAL 0x0005
#define CSIDL_MYDOCUMENTS CSIDL_PERSONAL
#define CSIDL_DESKTOPDIRECTORY 0x0010
#define CSIDL_APPDATA 0x001a
#define CSIDL_LOCAL_APPDATA 0x001c
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_PROFILE 0x0028
#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_PROGRAM_FILESX86 0x002a
#define CSIDL_PROGRAM_FILES_COMMON 0x002b
#define CSIDL_PROGRAM_FILES_COMMONX86 0x002c
#define CSIDL_COMMON_DOCUMENTS 0x002e
#define CSIDL_FLAG_CREATE 0x8000
#define CSIDL_FLAG_DONT_VERIFY 0x4000
#define CSIDL_FLAG_MASK 0xFF00

#define SHGFP_TYPE_CURRENT 0
#define SHGFP_TYPE_DEFAULT 1

extern "C" {

// TRUE with the folder in pszPath (a buffer of MAX_PATH characters), FALSE
// when the folder is unknown, its path is MAX_PATH characters or longer, or
// it cannot be created.
BOOL SHGetSpecialFolderPathW(HWND hwnd, LPWSTR pszPath, int csidl, BOOL fCreate);

// The same with CSIDL_FLAG_CREATE in csidl: S_OK, E_INVALIDARG (0x80070057)
// for an unknown folder id, E_FAIL (0x80004005) when the folder is unknown
// or cannot be created.
HRESULT SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);

}  // extern "C"

inline BOOL SHGetSpecialFolderPath(HWND h, LPWSTR p, int csidl, BOOL create) {
  return SHGetSpecialFolderPathW(h, p, csidl, create);
}
inline HRESULT SHGetFolderPath(HWND h, int csidl, HANDLE t, DWORD f, LPWSTR p) {
  return SHGetFolderPathW(h, csidl, t, f, p);
}

namespace vlt::host {

// The folder of a CSIDL by the settings above; nullopt for an unknown id or
// a folder the host has not (empty setting).
std::optional<std::filesystem::path> shellFolder(int csidl);

}  // namespace vlt::host
