#pragma once
// The framework's string classes: CString (wide) and CStringA (narrow,
// Windows-1252), with the conversion helpers CT2A, CW2A, CA2T and CA2W.
//
// Format and AppendFormat follow the host's printf conventions (see
// core/wformat.h). They are type-checked templates: CString, CStringA,
// std::wstring and AcString arguments are passed as their text, so
// Format(L"%s", str) works as on the platform.
#include "core/wformat.h"
#include "core/wintypes.h"

#include <cstdarg>
#include <string>
#include <utility>
#include <string_view>

class CStringA;

class CString {
 public:
  CString() = default;
  // A pointer whose value is below 0x10000 is a string id (MAKEINTRESOURCE):
  // the string is loaded from the resources.
  CString(const wchar_t* text);
  CString(const wchar_t* text, int length);
  CString(const char* text);
  CString(const char* text, int length);
  CString(const unsigned char* text) : CString(reinterpret_cast<const char*>(text)) {}
  explicit CString(wchar_t ch, int repeat = 1);
  explicit CString(char ch, int repeat = 1);
  CString(const std::wstring& text) : text_(text) {}
  CString(std::wstring&& text) : text_(std::move(text)) {}
  CString(std::wstring_view text) : text_(text) {}
  CString(const CStringA& text);

  CString& operator=(const wchar_t* text);
  CString& operator=(const char* text);
  CString& operator=(wchar_t ch);
  CString& operator=(const std::wstring& text);

  // Size and access.
  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  wchar_t GetAt(int index) const;
  void SetAt(int index, wchar_t ch);
  wchar_t operator[](int index) const { return GetAt(index); }
  const wchar_t* GetString() const { return text_.c_str(); }
  operator const wchar_t*() const { return text_.c_str(); }
  const std::wstring& str() const { return text_; }
  void SetString(const wchar_t* text);
  void SetString(const wchar_t* text, int length);

  // Comparison: ordinal by code units; NoCase after lower-casing.
  int Compare(const wchar_t* other) const;
  int CompareNoCase(const wchar_t* other) const;
  int Collate(const wchar_t* other) const { return Compare(other); }
  int CollateNoCase(const wchar_t* other) const { return CompareNoCase(other); }

  // Search: index or -1.
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;

  // Parts; counts and positions outside the text are clamped.
  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;
  // The next token after `start` (leading delimiters skipped); an empty
  // string and start -1 when there is none.
  CString Tokenize(const wchar_t* delimiters, int& start) const;

  // Changes in place.
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& Trim(wchar_t target);
  CString& Trim(const wchar_t* targets);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t target);
  CString& TrimLeft(const wchar_t* targets);
  CString& TrimRight();
  CString& TrimRight(wchar_t target);
  CString& TrimRight(const wchar_t* targets);
  int Replace(wchar_t oldChar, wchar_t newChar);
  int Replace(const wchar_t* oldText, const wchar_t* newText);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* text);
  int Delete(int index, int count = 1);
  void Truncate(int length);

  // Direct buffer access: GetBuffer gives room for at least `minLength`
  // characters plus the terminator; ReleaseBuffer ends it (-1: up to the
  // first zero character).
  wchar_t* GetBuffer();
  wchar_t* GetBuffer(int minLength);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }

  // Formatting.
  template <class... Args>
  void Format(const wchar_t* fmt, const Args&... args) {
    text_ = vlt::host::formatWide(fmt, vlt::host::formatArgOf(args)...);
  }
  template <class... Args>
  void Format(UINT formatId, const Args&... args) {
    CString fmt;
    fmt.LoadString(formatId);
    Format(fmt.GetString(), args...);
  }
  template <class... Args>
  void AppendFormat(const wchar_t* fmt, const Args&... args) {
    text_ += vlt::host::formatWide(fmt, vlt::host::formatArgOf(args)...);
  }
  void FormatV(const wchar_t* fmt, va_list args);
  void AppendFormatV(const wchar_t* fmt, va_list args);

  // Loads string `id` from the current resource handle, then from the
  // framework's resource chain (see mfc/resources.h). False, and the string
  // unchanged, when no module has it.
  BOOL LoadString(UINT id);
  BOOL LoadString(HINSTANCE instance, UINT id);

  // Concatenation.
  CString& operator+=(const CString& other);
  CString& operator+=(const wchar_t* other);
  CString& operator+=(const char* other);
  CString& operator+=(wchar_t ch);
  void Append(const wchar_t* other) { *this += other; }
  void AppendChar(wchar_t ch) { *this += ch; }

  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, const wchar_t* b);
  friend CString operator+(const wchar_t* a, const CString& b);
  friend CString operator+(const CString& a, wchar_t b);
  friend CString operator+(wchar_t a, const CString& b);

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
  friend bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
  friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }
  friend bool operator<(const CString& a, const wchar_t* b) { return a.Compare(b) < 0; }
  friend bool operator<(const wchar_t* a, const CString& b) { return b.Compare(a) > 0; }
  friend bool operator>(const CString& a, const CString& b) { return b < a; }
  friend bool operator>(const CString& a, const wchar_t* b) { return a.Compare(b) > 0; }
  friend bool operator>(const wchar_t* a, const CString& b) { return b.Compare(a) < 0; }
  friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
  friend bool operator<=(const CString& a, const wchar_t* b) { return a.Compare(b) <= 0; }
  friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }
  friend bool operator>=(const CString& a, const wchar_t* b) { return a.Compare(b) >= 0; }

 private:
  std::wstring text_;
};

using CStringW = CString;

inline const wchar_t* formatArg(const CString& s) { return s.GetString(); }

// Narrow string: bytes of the ANSI code page (Windows-1252).
class CStringA {
 public:
  CStringA() = default;
  CStringA(const char* text) : text_(text != nullptr ? text : "") {}
  CStringA(const char* text, int length);
  CStringA(const wchar_t* text);
  CStringA(const CString& text) : CStringA(text.GetString()) {}
  CStringA(const std::string& text) : text_(text) {}

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  char GetAt(int index) const;
  char operator[](int index) const { return GetAt(index); }
  const char* GetString() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  int Compare(const char* other) const;
  int Find(char ch, int start = 0) const;
  CStringA Left(int count) const;
  CStringA Mid(int first, int count = -1) const;
  char* GetBuffer(int minLength);
  void ReleaseBuffer(int newLength = -1);

  template <class... Args>
  void Format(const char* fmt, const Args&... args) {
    text_ = vlt::host::formatNarrow(fmt, vlt::host::formatArgOf(args)...);
  }

  CStringA& operator+=(const char* other);
  friend CStringA operator+(const CStringA& a, const CStringA& b) {
    CStringA r(a);
    return r += b.GetString();
  }
  friend bool operator==(const CStringA& a, const CStringA& b) { return a.text_ == b.text_; }
  friend bool operator==(const CStringA& a, const char* b) { return a.Compare(b) == 0; }
  friend bool operator!=(const CStringA& a, const CStringA& b) { return !(a == b); }
  friend bool operator<(const CStringA& a, const CStringA& b) { return a.text_ < b.text_; }

 private:
  std::string text_;
};

inline const char* formatArg(const CStringA& s) { return s.GetString(); }

// Code pages the conversion helpers take: the ANSI code page (Windows-1252)
// and UTF-8.
#ifndef CP_ACP
#define CP_ACP 0u
#define CP_THREAD_ACP 3u
#define CP_UTF8 65001u
#endif

// Scoped conversions, as used in expressions: CT2A(wide) gives a narrow
// `char*` for the life of the temporary.
class CW2A {
 public:
  explicit CW2A(const wchar_t* text, UINT codePage = CP_ACP);
  operator char*() { return text_.data(); }
  operator const char*() const { return text_.c_str(); }

 private:
  std::string text_;
};

class CA2W {
 public:
  explicit CA2W(const char* text, UINT codePage = CP_ACP);
  operator wchar_t*() { return text_.data(); }
  operator const wchar_t*() const { return text_.c_str(); }

 private:
  std::wstring text_;
};

using CT2A = CW2A;
using CT2CA = CW2A;
using CA2T = CA2W;
using CA2CT = CA2W;
