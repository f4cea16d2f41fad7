#include "core/acstring.h"

#include "core/charcase.h"
#include "core/textcodec.h"


AcString::AcString(const char* text)
    : text_(text != nullptr ? vlt::host::ansiToWide(text) : std::wstring()) {}

AcString::AcString(const char* text, Encoding)
    : text_(text != nullptr ? vlt::host::utf8ToWide(text) : std::wstring()) {}

AcString& AcString::operator=(const ACHAR* text) {
  text_ = text != nullptr ? text : L"";
  return *this;
}

AcString& AcString::operator=(const char* text) {
  text_ = text != nullptr ? vlt::host::ansiToWide(text) : std::wstring();
  return *this;
}

const char* AcString::kszPtr() const {
  narrow_ = vlt::host::wideToAnsi(text_);
  return narrow_.c_str();
}

const char* AcString::utf8Ptr() const {
  narrow_ = vlt::host::wideToUtf8(text_);
  return narrow_.c_str();
}

bool AcString::isAscii() const {
  for (wchar_t c : text_)
    if (static_cast<char32_t>(c) >= 0x80) return false;
  return true;
}

AcString& AcString::setEmpty() {
  text_.clear();
  return *this;
}

ACHAR AcString::getAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= text_.size()) return L'\0';
  return text_[static_cast<std::size_t>(index)];
}

int AcString::compareNoCase(const AcString& other) const {
  return vlt::host::compareNoCase(text_, other.text_);
}

int AcString::find(ACHAR ch) const {
  const auto pos = text_.find(ch);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int AcString::find(const AcString& text) const {
  const auto pos = text_.find(text.text_);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int AcString::findRev(ACHAR ch) const {
  const auto pos = text_.rfind(ch);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

AcString AcString::substr(int start, int count) const {
  if (start < 0) start = 0;
  if (static_cast<std::size_t>(start) >= text_.size()) return {};
  const std::size_t n = count < 0 ? std::wstring::npos : static_cast<std::size_t>(count);
  return AcString(std::wstring_view(text_).substr(static_cast<std::size_t>(start), n));
}

AcString AcString::substrRev(int count) const {
  if (count <= 0) return {};
  const std::size_t n = static_cast<std::size_t>(count) < text_.size()
                            ? static_cast<std::size_t>(count)
                            : text_.size();
  return AcString(std::wstring_view(text_).substr(text_.size() - n));
}

AcString& AcString::makeUpper() {
  for (auto& c : text_) c = vlt::host::toUpperChar(c);
  return *this;
}

AcString& AcString::makeLower() {
  for (auto& c : text_) c = vlt::host::toLowerChar(c);
  return *this;
}

AcString& AcString::trim() {
  std::size_t b = 0, e = text_.size();
  while (b < e && vlt::host::isSpaceChar(text_[b])) ++b;
  while (e > b && vlt::host::isSpaceChar(text_[e - 1])) --e;
  text_ = text_.substr(b, e - b);
  return *this;
}

AcString& AcString::append(const AcString& text) {
  text_ += text.text_;
  return *this;
}

AcString& AcString::operator+=(ACHAR ch) {
  text_.push_back(ch);
  return *this;
}
