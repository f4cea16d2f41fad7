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
  const std::size_t first = item.text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return false;
  const std::wstring text = item.text.substr(first, item.text.find_last_not_of(L" \t\r") + 1 - first);
  const AcDbHandle parsed(text.c_str());
  if (parsed.isNull() && text != L"0") return false;
  handle = parsed.value();
  return true;
}

// The header variables that name a table record.
inline const std::map<std::wstring, int, std::less<>> kNamedHeaderIds = {
    {L"CLAYER", 8}, {L"CELTYPE", 6}, {L"TEXTSTYLE", 7}, {L"DIMSTYLE", 2}, {L"CMLSTYLE", 2}};

}  // namespace vlt::host::dxffile
