#pragma once
// The host's string class: wide text (one code point per ACHAR), built from
// wide or narrow text. Narrow text is Windows-1252 unless UTF-8 is asked for.
#include "core/adesk.h"

#include <string>
#include <utility>
#include <string_view>

class AcString {
 public:
  enum Encoding { Utf8 };

  AcString() = default;
  AcString(const ACHAR* text) : text_(text != nullptr ? text : L"") {}
  AcString(const char* text);
  AcString(const char* text, Encoding encoding);
  AcString(ACHAR ch) : text_(1, ch) {}
  AcString(std::wstring_view text) : text_(text) {}
  AcString(const std::wstring& text) : text_(text) {}
  AcString(std::wstring&& text) : text_(std::move(text)) {}

  AcString& operator=(const ACHAR* text);
  AcString& operator=(const char* text);

  // The text. kszPtr gives it narrow (Windows-1252, unmappable chars as '?');
  // the pointer stays valid until the string changes or kszPtr is called again.
  const ACHAR* kACharPtr() const { return text_.c_str(); }
  const ACHAR* kTCharPtr() const { return text_.c_str(); }
  const wchar_t* kwszPtr() const { return text_.c_str(); }
  const ACHAR* constPtr() const { return text_.c_str(); }
  const char* kszPtr() const;
  const char* utf8Ptr() const;
  const std::wstring& wstring() const { return text_; }

  unsigned length() const { return static_cast<unsigned>(text_.size()); }
  unsigned tcharLength() const { return length(); }
  bool isEmpty() const { return text_.empty(); }
  bool isAscii() const;
  AcString& setEmpty();

  ACHAR getAt(int index) const;

  // Ordinal comparison: <0, 0, >0.
  int compare(const AcString& other) const { return text_.compare(other.text_); }
  int compareNoCase(const AcString& other) const;

  // Index of the first (last) occurrence, -1 when there is none.
  int find(ACHAR ch) const;
  int find(const AcString& text) const;
  int findRev(ACHAR ch) const;

  // Part of the text from `start`, `count` characters (-1: to the end).
  AcString substr(int start, int count = -1) const;
  AcString mid(int start, int count = -1) const { return substr(start, count); }
  AcString substrRev(int count) const;

  AcString& makeUpper();
  AcString& makeLower();
  AcString& trim();

  AcString& append(const AcString& text);
  AcString& operator+=(const AcString& text) { return append(text); }
  AcString& operator+=(const ACHAR* text) { return append(AcString(text)); }
  AcString& operator+=(ACHAR ch);

  friend AcString operator+(const AcString& a, const AcString& b) {
    AcString r(a);
    return r.append(b);
  }
  friend bool operator==(const AcString& a, const AcString& b) { return a.text_ == b.text_; }
  friend bool operator==(const AcString& a, const ACHAR* b) {
    return a.text_ == (b != nullptr ? b : L"");
  }
  friend auto operator<=>(const AcString& a, const AcString& b) { return a.text_ <=> b.text_; }

 private:
  std::wstring text_;
  mutable std::string narrow_;
};

// Lets AcString arguments reach the printf engine as their text.
inline const wchar_t* formatArg(const AcString& s) { return s.kwszPtr(); }
