#include "mfc/cstring.h"

#include "core/charcase.h"
#include "core/stringtable.h"
#include "core/textcodec.h"
#include "mfc/resources.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

bool isResourceId(const wchar_t* p) {
  return p != nullptr && reinterpret_cast<std::uintptr_t>(p) < 0x10000;
}

std::size_t boundedLength(const wchar_t* p, int length) {
  if (p == nullptr || length <= 0) return 0;
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(length) && p[n] != L'\0') ++n;
  return n;
}

std::size_t clampIndex(int index, std::size_t size) {
  if (index < 0) return 0;
  return std::min(static_cast<std::size_t>(index), size);
}

bool contains(const wchar_t* set, wchar_t c) {
  if (set == nullptr) return false;
  for (; *set != L'\0'; ++set)
    if (*set == c) return true;
  return false;
}

const wchar_t* orEmpty(const wchar_t* p) { return p != nullptr ? p : L""; }

}  // namespace

CString::CString(const wchar_t* text) {
  if (isResourceId(text))
    LoadString(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(text)));
  else if (text != nullptr)
    text_ = text;
}

CString::CString(const wchar_t* text, int length) : text_(orEmpty(text), boundedLength(text, length)) {}

CString::CString(const char* text)
    : text_(text != nullptr ? vlt::host::ansiToWide(text) : std::wstring()) {}

CString::CString(const char* text, int length) {
  if (text == nullptr || length <= 0) return;
  text_ = vlt::host::ansiToWide(std::string_view(text, strnlen(text, static_cast<std::size_t>(length))));
}

CString::CString(wchar_t ch, int repeat)
    : text_(repeat > 0 ? static_cast<std::size_t>(repeat) : 0, ch) {}

CString::CString(char ch, int repeat)
    : text_(repeat > 0 ? static_cast<std::size_t>(repeat) : 0,
            vlt::host::ansiToWideChar(static_cast<unsigned char>(ch))) {}

CString::CString(const CStringA& text) : text_(vlt::host::ansiToWide(text.str())) {}

CString& CString::operator=(const wchar_t* text) {
  if (isResourceId(text)) {
    text_.clear();
    LoadString(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(text)));
  } else {
    text_ = orEmpty(text);
  }
  return *this;
}

CString& CString::operator=(const char* text) {
  text_ = text != nullptr ? vlt::host::ansiToWide(text) : std::wstring();
  return *this;
}

CString& CString::operator=(wchar_t ch) {
  text_.assign(1, ch);
  return *this;
}

CString& CString::operator=(const std::wstring& text) {
  text_ = text;
  return *this;
}

wchar_t CString::GetAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= text_.size()) return L'\0';
  return text_[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch) {
  if (index < 0 || static_cast<std::size_t>(index) >= text_.size()) return;
  text_[static_cast<std::size_t>(index)] = ch;
}

void CString::SetString(const wchar_t* text) { *this = text; }

void CString::SetString(const wchar_t* text, int length) {
  text_.assign(orEmpty(text), boundedLength(text, length));
}

int CString::Compare(const wchar_t* other) const {
  const int c = text_.compare(orEmpty(other));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const {
  return vlt::host::compareNoCase(text_, orEmpty(other));
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || static_cast<std::size_t>(start) > text_.size()) return -1;
  const auto pos = text_.find(ch, static_cast<std::size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (sub == nullptr || start < 0 || static_cast<std::size_t>(start) > text_.size()) return -1;
  const auto pos = text_.find(sub, static_cast<std::size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const {
  const auto pos = text_.rfind(ch);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* chars) const {
  for (std::size_t i = 0; i < text_.size(); ++i)
    if (contains(chars, text_[i])) return static_cast<int>(i);
  return -1;
}

CString CString::Left(int count) const {
  return CString(std::wstring_view(text_).substr(0, clampIndex(count, text_.size())));
}

CString CString::Mid(int first) const {
  return CString(std::wstring_view(text_).substr(clampIndex(first, text_.size())));
}

CString CString::Mid(int first, int count) const {
  const std::size_t start = clampIndex(first, text_.size());
  return CString(std::wstring_view(text_).substr(start, clampIndex(count, text_.size() - start)));
}

CString CString::Right(int count) const {
  const std::size_t n = clampIndex(count, text_.size());
  return CString(std::wstring_view(text_).substr(text_.size() - n));
}

CString CString::SpanIncluding(const wchar_t* chars) const {
  std::size_t n = 0;
  while (n < text_.size() && contains(chars, text_[n])) ++n;
  return Left(static_cast<int>(n));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  std::size_t n = 0;
  while (n < text_.size() && !contains(chars, text_[n])) ++n;
  return Left(static_cast<int>(n));
}

CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
  if (start < 0 || static_cast<std::size_t>(start) >= text_.size()) {
    start = -1;
    return CString();
  }
  std::size_t b = static_cast<std::size_t>(start);
  while (b < text_.size() && contains(delimiters, text_[b])) ++b;
  if (b >= text_.size()) {
    start = -1;
    return CString();
  }
  std::size_t e = b;
  while (e < text_.size() && !contains(delimiters, text_[e])) ++e;
  start = static_cast<int>(e + 1);
  return CString(std::wstring_view(text_).substr(b, e - b));
}

CString& CString::MakeUpper() {
  for (auto& c : text_) c = vlt::host::toUpperChar(c);
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : text_) c = vlt::host::toLowerChar(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(text_.begin(), text_.end());
  return *this;
}

CString& CString::TrimLeft() {
  std::size_t b = 0;
  while (b < text_.size() && vlt::host::isSpaceChar(text_[b])) ++b;
  text_.erase(0, b);
  return *this;
}

CString& CString::TrimLeft(wchar_t target) {
  std::size_t b = 0;
  while (b < text_.size() && text_[b] == target) ++b;
  text_.erase(0, b);
  return *this;
}

CString& CString::TrimLeft(const wchar_t* targets) {
  std::size_t b = 0;
  while (b < text_.size() && contains(targets, text_[b])) ++b;
  text_.erase(0, b);
  return *this;
}

CString& CString::TrimRight() {
  std::size_t e = text_.size();
  while (e > 0 && vlt::host::isSpaceChar(text_[e - 1])) --e;
  text_.resize(e);
  return *this;
}

CString& CString::TrimRight(wchar_t target) {
  std::size_t e = text_.size();
  while (e > 0 && text_[e - 1] == target) --e;
  text_.resize(e);
  return *this;
}

CString& CString::TrimRight(const wchar_t* targets) {
  std::size_t e = text_.size();
  while (e > 0 && contains(targets, text_[e - 1])) --e;
  text_.resize(e);
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const wchar_t* targets) { return TrimRight(targets).TrimLeft(targets); }

int CString::Replace(wchar_t oldChar, wchar_t newChar) {
  int n = 0;
  if (oldChar == newChar) return static_cast<int>(std::count(text_.begin(), text_.end(), oldChar));
  for (auto& c : text_)
    if (c == oldChar) {
      c = newChar;
      ++n;
    }
  return n;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
  if (oldText == nullptr || *oldText == L'\0') return 0;
  const std::wstring_view from(oldText);
  const std::wstring_view to(orEmpty(newText));
  std::wstring out;
  int n = 0;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t hit = text_.find(from, pos);
    if (hit == std::wstring::npos) break;
    out.append(text_, pos, hit - pos);
    out.append(to);
    pos = hit + from.size();
    ++n;
  }
  if (n == 0) return 0;
  out.append(text_, pos, std::wstring::npos);
  text_ = std::move(out);
  return n;
}

int CString::Remove(wchar_t ch) {
  const auto before = text_.size();
  std::erase(text_, ch);
  return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, wchar_t ch) {
  text_.insert(clampIndex(index, text_.size()), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
  text_.insert(clampIndex(index, text_.size()), orEmpty(text));
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && static_cast<std::size_t>(index) < text_.size())
    text_.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

void CString::Truncate(int length) {
  if (length >= 0 && static_cast<std::size_t>(length) < text_.size())
    text_.resize(static_cast<std::size_t>(length));
}

wchar_t* CString::GetBuffer() { return text_.data(); }

wchar_t* CString::GetBuffer(int minLength) {
  if (minLength > 0 && static_cast<std::size_t>(minLength) > text_.size())
    text_.resize(static_cast<std::size_t>(minLength), L'\0');
  return text_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  text_.resize(length > 0 ? static_cast<std::size_t>(length) : 0, L'\0');
  return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(wcsnlen(text_.c_str(), text_.size()));
  text_.resize(std::min(static_cast<std::size_t>(newLength), text_.size()));
}

void CString::FormatV(const wchar_t* fmt, va_list args) { text_ = vlt::host::vformatWide(fmt, args); }

void CString::AppendFormatV(const wchar_t* fmt, va_list args) {
  text_ += vlt::host::vformatWide(fmt, args);
}

BOOL CString::LoadString(UINT id) {
  const wchar_t* text = vlt::mfc::findResourceString(id);
  if (text == nullptr) return FALSE;
  text_ = text;
  return TRUE;
}

BOOL CString::LoadString(HINSTANCE instance, UINT id) {
  const wchar_t* text = vlt::host::moduleString(instance, id);
  if (text == nullptr) return FALSE;
  text_ = text;
  return TRUE;
}

CString& CString::operator+=(const CString& other) {
  text_ += other.text_;
  return *this;
}

CString& CString::operator+=(const wchar_t* other) {
  text_ += orEmpty(other);
  return *this;
}

CString& CString::operator+=(const char* other) {
  if (other != nullptr) text_ += vlt::host::ansiToWide(other);
  return *this;
}

CString& CString::operator+=(wchar_t ch) {
  text_.push_back(ch);
  return *this;
}

// The sum is returned as made (returning the reference += answers copied it).
CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, const wchar_t* b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const wchar_t* a, const CString& b) {
  CString r(std::wstring(orEmpty(a)));
  r += b;
  return r;
}
CString operator+(const CString& a, wchar_t b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(wchar_t a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

// CStringA

CStringA::CStringA(const char* text, int length) {
  if (text != nullptr && length > 0) text_.assign(text, strnlen(text, static_cast<std::size_t>(length)));
}

CStringA::CStringA(const wchar_t* text)
    : text_(text != nullptr ? vlt::host::wideToAnsi(text) : std::string()) {}

char CStringA::GetAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= text_.size()) return '\0';
  return text_[static_cast<std::size_t>(index)];
}

int CStringA::Compare(const char* other) const {
  const int c = text_.compare(other != nullptr ? other : "");
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CStringA::Find(char ch, int start) const {
  if (start < 0 || static_cast<std::size_t>(start) > text_.size()) return -1;
  const auto pos = text_.find(ch, static_cast<std::size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CStringA CStringA::Left(int count) const {
  return CStringA(text_.substr(0, count < 0 ? 0 : static_cast<std::size_t>(count)));
}

CStringA CStringA::Mid(int first, int count) const {
  const std::size_t start = first < 0 ? 0 : std::min(static_cast<std::size_t>(first), text_.size());
  return CStringA(text_.substr(start, count < 0 ? std::string::npos : static_cast<std::size_t>(count)));
}

char* CStringA::GetBuffer(int minLength) {
  if (minLength > 0 && static_cast<std::size_t>(minLength) > text_.size())
    text_.resize(static_cast<std::size_t>(minLength), '\0');
  return text_.data();
}

void CStringA::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(strnlen(text_.c_str(), text_.size()));
  text_.resize(std::min(static_cast<std::size_t>(newLength), text_.size()));
}

CStringA& CStringA::operator+=(const char* other) {
  if (other != nullptr) text_ += other;
  return *this;
}

// Conversions

CW2A::CW2A(const wchar_t* text, UINT codePage) {
  if (text == nullptr) return;
  text_ = codePage == CP_UTF8 ? vlt::host::wideToUtf8(text) : vlt::host::wideToAnsi(text);
}

CA2W::CA2W(const char* text, UINT codePage) {
  if (text == nullptr) return;
  text_ = codePage == CP_UTF8 ? vlt::host::utf8ToWide(text) : vlt::host::ansiToWide(text);
}
