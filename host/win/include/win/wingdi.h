#pragma once
// Headless GDI objects: solid brushes and the descriptions of brushes
// through GetObjectW. Handles of brushes made here are small numbers (as GDI
// handles are on the platform), so they survive the 32-bit class-long calls.
//
// The stock objects are distinct handles; GetObjectW describes them too.
#include "core/wintypes.h"
#include "win/winerror.h"

#include <cstdint>

// Any GDI handle converts to HGDIOBJ, as on the platform.
using HGDIOBJ = void*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HDC__;
using HDC = HDC__*;
using ULONG_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

struct LOGBRUSH {
  UINT lbStyle = 0;
  COLORREF lbColor = 0;
  ULONG_PTR lbHatch = 0;
};

#ifndef RGB
#define RGB(r, g, b)                                                              \
  (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                         (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(rgb) (static_cast<BYTE>(rgb))
#define GetGValue(rgb) (static_cast<BYTE>(static_cast<WORD>(rgb) >> 8))
#define GetBValue(rgb) (static_cast<BYTE>((rgb) >> 16))
#endif

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH

// Brush styles.
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL

// A distinct handle per stock object; null for an unknown one.
HGDIOBJ GetStockObject(int object);

extern "C" {

HBRUSH CreateSolidBrush(COLORREF color);
// Stock objects are never deleted (TRUE all the same).
BOOL DeleteObject(HGDIOBJ ho);
// The LOGBRUSH of a brush made by CreateSolidBrush or of a stock brush: its
// size with null pv; else the bytes copied (at most c, so the 12 bytes of
// the platform's 32-bit layout get style and colour); 0 for an unknown
// handle.
int GetObjectW(HANDLE h, int c, LPVOID pv);

}  // extern "C"

inline int GetObject(HANDLE h, int c, LPVOID pv) { return GetObjectW(h, c, pv); }
