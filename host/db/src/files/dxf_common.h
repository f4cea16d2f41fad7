#pragma once
// What the DXF writer and reader share.
#include "db/drawingfile.h"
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

// The header variables that name a table record.
inline const std::map<std::wstring, int, std::less<>> kNamedHeaderIds = {
    {L"CLAYER", 8}, {L"CELTYPE", 6}, {L"TEXTSTYLE", 7}, {L"DIMSTYLE", 2}, {L"CMLSTYLE", 2}};

}  // namespace vlt::host::dxffile
