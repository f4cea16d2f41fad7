#pragma once
// File functions of the platform over the Linux file system ('\' and '/'
// both separate folders; names are UTF-8 on disk).
#include "core/wintypes.h"
#include "win/winerror.h"

#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

extern "C" {

// FILE_ATTRIBUTE_DIRECTORY for folders, FILE_ATTRIBUTE_ARCHIVE for files
// (with FILE_ATTRIBUTE_READONLY when not writable); INVALID_FILE_ATTRIBUTES
// with ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND when missing.
DWORD GetFileAttributesW(LPCWSTR lpFileName);
BOOL DeleteFileW(LPCWSTR lpFileName);
BOOL CreateDirectoryW(LPCWSTR lpPathName, void* lpSecurityAttributes);
BOOL RemoveDirectoryW(LPCWSTR lpPathName);

}  // extern "C"

inline DWORD GetFileAttributes(LPCWSTR f) { return GetFileAttributesW(f); }
inline BOOL DeleteFile(LPCWSTR f) { return DeleteFileW(f); }
inline BOOL CreateDirectory(LPCWSTR p, void* sa) { return CreateDirectoryW(p, sa); }
inline BOOL RemoveDirectory(LPCWSTR p) { return RemoveDirectoryW(p); }
