#pragma once
// Headless GDI objects: stock brushes and pens, solid brushes, and their
// descriptions through GetObjectW. Handles are small numbers (as GDI handles
// are on the platform), so they survive the 32-bit class-long calls.
#include "core/wintypes.h"
#include "win/winerror.h"

#include <cstdint>

// Any GDI handle converts to HGDIOBJ, as on the platform.
using HGDIOBJ = void*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HPEN__;
using HPEN = HPEN__*;
struct HDC__;
using HDC = HDC__*;
using ULONG_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;

struct POINT {
  LONG x = 0;
  LONG y = 0;
};
struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
using LPRECT = RECT*;
using LPPOINT = POINT*;

struct LOGBRUSH {
  UINT lbStyle = 0;
  COLORREF lbColor = 0;
  ULONG_PTR lbHatch = 0;
};
struct LOGPEN {
  UINT lopnStyle = 0;
  POINT lopnWidth;
  COLORREF lopnColor = 0;
};

#define RGB(r, g, b)                                                              \
  (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                         (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(rgb) (static_cast<BYTE>(rgb))
#define GetGValue(rgb) (static_cast<BYTE>(static_cast<WORD>(rgb) >> 8))
#define GetBValue(rgb) (static_cast<BYTE>((rgb) >> 16))

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8

// Brush and pen styles.
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define PS_SOLID 0
#define PS_NULL 5

extern "C" {

HGDIOBJ GetStockObject(int i);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int iStyle, int cWidth, COLORREF color);
// Stock objects are never deleted (TRUE all the same).
BOOL DeleteObject(HGDIOBJ ho);
// The object's LOGBRUSH or LOGPEN: its size with null pv; else the bytes
// copied (at most c); 0 for an unknown handle.
int GetObjectW(HANDLE h, int c, LPVOID pv);

}  // extern "C"

inline int GetObject(HANDLE h, int c, LPVOID pv) { return GetObjectW(h, c, pv); }
