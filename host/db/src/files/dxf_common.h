#pragma once
// What the DXF writer and reader share.
#include "db/dbhandle.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "files/drawingfile_internal.h"

#include <cstdint>
#include <cwchar>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vlt::host::dxffile {

inline DrawingFileResult dxfFailure(DrawingFileError error, std::wstring message) {
  DrawingFileResult r;
  r.status = Acad::eDxfReadFailed;
  r.error = error;
  r.message = std::move(message);
  return rememberDrawingFileResult(std::move(r));
}

inline std::wstring hexText(std::uint64_t value) {
  wchar_t buffer[24];
  std::swprintf(buffer, 24, L"%llX", static_cast<unsigned long long>(value));
  return buffer;
}

// The handle a text item holds: one to sixteen hexadecimal digits (longer
// texts are refused, not clamped).
inline bool handleOf(const DxfItem& item, std::uint64_t& handle) {
  if (item.kind != DxfValue::kText) return false;
  // Blanks around the digits are passed over (a look at each end, as most
  // handles have none).
  std::wstring_view text = item.text;
  const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return false;
  // The digits up to the end or a null character; anything else makes none.
  std::uint64_t value = 0;
  int digits = 0;
  for (const wchar_t c : text) {
    if (c == 0) break;
    const unsigned d = c >= L'0' && c <= L'9'   ? static_cast<unsigned>(c - L'0')
                       : c >= L'a' && c <= L'f' ? static_cast<unsigned>(c - L'a') + 10
                       : c >= L'A' && c <= L'F' ? static_cast<unsigned>(c - L'A') + 10
                                                : 16;
    if (d == 16 || ++digits > 16) {
      value = 0;
      break;
    }
    value = (value << 4) | d;
  }
  if (value == 0 && text != L"0") return false;
  handle = value;
  return true;
}

// The header variables that name a table record.
inline const std::map<std::wstring, int, std::less<>> kNamedHeaderIds = {
    {L"CLAYER", 8}, {L"CELTYPE", 6}, {L"TEXTSTYLE", 7}, {L"DIMSTYLE", 2}, {L"CMLSTYLE", 2}};

}  // namespace vlt::host::dxffile
