#include "core/textcodec.h"
#include "win/fileapi.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

std::string pathOf(LPCWSTR name) {
  std::string s = vlt::host::wideToUtf8(name);
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

DWORD errorOf(int e) {
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    default: return ERROR_INVALID_FUNCTION;
  }
}

BOOL failWith(int e) {
  SetLastError(errorOf(e));
  return FALSE;
}

}  // namespace

extern "C" {

DWORD GetFileAttributesW(LPCWSTR lpFileName) {
  if (lpFileName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  const std::string path = pathOf(lpFileName);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    SetLastError(errno == ENOENT || errno == ENOTDIR ? (errno == ENOENT ? ERROR_FILE_NOT_FOUND
                                                                        : ERROR_PATH_NOT_FOUND)
                                                     : errorOf(errno));
    return INVALID_FILE_ATTRIBUTES;
  }
  if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  DWORD a = FILE_ATTRIBUTE_ARCHIVE;
  if (::access(path.c_str(), W_OK) != 0) a |= FILE_ATTRIBUTE_READONLY;
  return a;
}

BOOL DeleteFileW(LPCWSTR lpFileName) {
  if (lpFileName == nullptr) return failWith(EINVAL);
  const std::string path = pathOf(lpFileName);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return failWith(EISDIR);
  return ::unlink(path.c_str()) == 0 ? TRUE : failWith(errno);
}

BOOL CreateDirectoryW(LPCWSTR lpPathName, void* /*lpSecurityAttributes*/) {
  if (lpPathName == nullptr) return failWith(EINVAL);
  return ::mkdir(pathOf(lpPathName).c_str(), 0777) == 0 ? TRUE : failWith(errno);
}

BOOL RemoveDirectoryW(LPCWSTR lpPathName) {
  if (lpPathName == nullptr) return failWith(EINVAL);
  return ::rmdir(pathOf(lpPathName).c_str()) == 0 ? TRUE : failWith(errno);
}

}  // extern "C"
