#include "core/codepage.h"

#include "codepage_tables.h"
#include "core/charcase.h"
#include "core/textcodec.h"

namespace vlt::host {
namespace {

const CodePageTable* tableOf(unsigned number) {
  for (std::size_t i = 0; i < kCodePageTableCount; ++i)
    if (kCodePageTables[i].number == number) return &kCodePageTables[i];
  return nullptr;
}

// The number after `prefix` when `name` is the prefix (any case) and digits.
unsigned numberAfter(std::wstring_view name, std::wstring_view prefix) {
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 5) return 0;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (toUpperChar(name[i]) != prefix[i]) return 0;
  unsigned number = 0;
  for (wchar_t c : name.substr(prefix.size())) {
    if (c < L'0' || c > L'9') return 0;
    number = number * 10 + static_cast<unsigned>(c - L'0');
  }
  return number;
}

}  // namespace

bool isKnownCodePage(unsigned number) { return number == kAnsiCodePage || tableOf(number) != nullptr; }

unsigned codePageFromName(std::wstring_view name) {
  unsigned number = numberAfter(name, L"ANSI_");
  if (number == 0) number = numberAfter(name, L"DOS");
  return number != 0 && isKnownCodePage(number) ? number : 0;
}

std::wstring codePageToWide(unsigned number, std::string_view bytes) {
  const CodePageTable* table = tableOf(number);
  if (table == nullptr) return ansiToWide(bytes);
  std::wstring out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out.push_back(byte < 0x80 ? static_cast<wchar_t>(byte) : static_cast<wchar_t>(table->upper[byte - 0x80]));
  }
  return out;
}

}  // namespace vlt::host
