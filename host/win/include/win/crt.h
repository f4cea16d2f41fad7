#pragma once
// The wide-character C run-time functions of the platform that have no
// standard name: path splitting and files opened by wide name ('\' or '/'
// separate folders). The number conversions (_wtoi, _wtof, ... in the C
// locale), _wcsicmp and the printf family are core/wcrt.h's, included here.
//
// _wfopen opens in text mode unless the mode has 'b', as the platform does:
// text-mode files end lines in "\r\n" on disk and read "\r\n" back as "\n".
#include "core/wcrt.h"
#include "core/wintypes.h"

#include <cstdio>

#define _MAX_PATH 260
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256

extern "C" {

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
