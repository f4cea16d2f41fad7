#pragma once
// The wide-character C run-time functions of the platform that have no
// standard name: number conversions in the C locale (a decimal point, never
// a comma, whatever locale the program set), case-blind comparison, path
// splitting, and files opened by wide name ('\' or '/' separate folders).
//
// _wfopen opens in text mode unless the mode has 'b', as the platform does:
// text-mode files end lines in "\r\n" on disk and read "\r\n" back as "\n".
#include "core/wintypes.h"

#include <cstdio>

#define _MAX_PATH 260
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256

extern "C" {

// Leading white space, an optional sign, then digits; what follows is
// ignored. 0 when there is no number; out-of-range values clamp (INT_MAX,
// INT_MIN for _wtoi).
int _wtoi(const wchar_t* str);
long _wtol(const wchar_t* str);
long long _wtoi64(const wchar_t* str);
// As wcstod in the C locale; 0.0 when there is no number.
double _wtof(const wchar_t* str);

int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t count);

// Splits "C:\dir\sub\name.ext" into "C:", "\dir\sub\", "name", ".ext"; any
// part may be null. Parts are cut to the _MAX_ sizes.
void _wsplitpath(const wchar_t* path, wchar_t* drive, wchar_t* dir, wchar_t* fname, wchar_t* ext);
void _wmakepath(wchar_t* path, const wchar_t* drive, const wchar_t* dir, const wchar_t* fname,
                const wchar_t* ext);

// Modes "r", "w", "a", with "+" and "b" or "t"; null with errno EINVAL for
// any other mode.
std::FILE* _wfopen(const wchar_t* filename, const wchar_t* mode);
int _wmkdir(const wchar_t* dirname);
int _wrmdir(const wchar_t* dirname);
int _wremove(const wchar_t* path);
int _wrename(const wchar_t* oldname, const wchar_t* newname);
// Mode 0 exists, 2 writable, 4 readable, 6 both; 0 when allowed, else -1.
int _waccess(const wchar_t* path, int mode);

}  // extern "C"
