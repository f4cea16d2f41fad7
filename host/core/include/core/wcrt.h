#pragma once
// The platform's C-runtime text functions that modules call by name, with
// the platform's behaviour: number conversions always in the C locale (so
// "7,5" reads as 7), printf family in the host's conventions (core/wformat.h).
#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Leading white space, then as much of a number as there is; 0 when the text
// does not start with one. Integers out of range give the nearest limit.
double _wtof(const wchar_t* text);
int _wtoi(const wchar_t* text);
long _wtol(const wchar_t* text);
std::int64_t _wtoi64(const wchar_t* text);

// Comparison after lower-casing (locale-free): <0, 0, >0.
int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t count);

// Formats into `buffer` of `size` characters. On success returns the length;
// when the text does not fit the buffer becomes empty and -1 is returned.
int swprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* fmt, ...);
int vswprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* fmt, va_list args);

// Writes at most `count` characters; returns the length, or -1 when the text
// was cut (then, as on the platform, no terminator is written if the text
// filled all `count` characters).
int _snwprintf(wchar_t* buffer, std::size_t count, const wchar_t* fmt, ...);
int _vsnwprintf(wchar_t* buffer, std::size_t count, const wchar_t* fmt, va_list args);

// The length the formatted text would have.
int _scwprintf(const wchar_t* fmt, ...);
int _vscwprintf(const wchar_t* fmt, va_list args);
