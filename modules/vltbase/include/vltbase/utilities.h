#pragma once
// Numeric, text and message utilities of the base module: angle
// normalisation and rounding, number-to-text formatting, trimming and
// code-page tests, two small vector helpers, by-layer/by-block names,
// linetype names and the steel-list table files that INI files replaced.
#include "ge/point3d.h"
#include "mfc/cstring.h"

#include <cstddef>

// The angle brought into [0, 2 pi): values in [-tol, 0) stay as they are, a
// negative whole multiple of 2 pi gives 2 pi.
double vlt_wmod(double angle);
// Rounded to `decimals` places (negative: tens, hundreds...), halves away
// from zero.
double vlt_round(double value, int decimals);
// The nearest multiple of `step` (halves upwards); unchanged for a step not
// above the tolerance.
double vlt_round1(double value, double step);

// The value with `decimals` decimals (negative: the drawing's LUPREC) into
// `buffer` of `size` wide characters. 5100, or -5001 (writing an empty text
// where there is room) for a null buffer or a result that does not fit.
int vlt_rtos1(double value, int decimals, wchar_t* buffer, std::size_t size);
// The same into a buffer whose size the caller vouches for (room for the
// formatted value); prefer the bounded form.
int vlt_rtos1(double value, int decimals, wchar_t* buffer);

// The value with `decimals` decimals, trailing zeros removed down to
// `minimum` digits after the point (the point too when none remains). Null,
// with an empty text where there is room, when the text does not fit.
wchar_t* vlt_ftos(double value, short minimum, short decimals, wchar_t* buffer, std::size_t size);
// The same into a buffer whose size the caller vouches for; prefer the
// bounded form.
wchar_t* vlt_ftos(double value, short minimum, short decimals, wchar_t* buffer);

// Removes trailing blanks (U+0020 only) in place.
wchar_t* vlt_strim(wchar_t* text);
// True when the text converts to the ANSI code page without substitutes.
bool vlt_convertableToAscii(const CString& text);
// The bulge of the counter-clockwise arc from a to b about the centre c
// (x and y only; the chord must not be of zero length).
double vlt_gl_get_bulge(const double* a, const double* c, const double* b);
// result = p1 + (p2 - p1) t.
void vlt_pzzpRX(const AcGePoint3d& p1, const AcGePoint3d& p2, double t, AcGePoint3d& result);
// The working drawing's UCS normal.
void vlt_get_nvec(double result[3]);

// Normalises "_BYLAYER"/"VONLAYER" to "bylayer" and "_BYBLOCK"/"VONBLOCK" to
// "byblock"; 1 by block, 2 by layer, 0 other.
int vlt_check_By_Von(CString& name, int unused = 0);
// The standard, localised and product names of a linetype key.
void vlt_getLocalizedLinetype(CString key, CString& standard, CString& localised, CString& product);
// Only the standard name of a linetype key (no string is loaded): the one
// vlt_getLocalizedLinetype gives, empty for a key it does not know.
CString vlt_getStandardLinetype(CString key);
// The standard name of one of the product's own linetype keys (any case),
// without a copy; null for any other name (the by-layer and by-block names
// and the empty one included: vlt_getStandardLinetype answers those).
const wchar_t* vlt_standardLinetypeOfKey(const wchar_t* key);
// The INI file that replaced an old steel-list table; 1 when the table is
// known. With `report` the substitution is written as a note.
int vltStliTab2Ini(const CString& table, CString& ini, int report);
// Maps the old Finnish INI names to the current one.
void vltStliMapIni(CString& ini);
