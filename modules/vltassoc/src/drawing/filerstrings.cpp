/*
 * Files strings as a byte count followed by the bytes, so embedded zero bytes survive, and checks
 * the filer's status besides each call's result.
 */
#include "drawing/filerstrings.h"

#include <algorithm>
#include <array>

namespace vlt::assoc::arx::detail {

Acad::ErrorStatus writeCountedString(AcDbDwgFiler& filer, const std::string& text) {
  if (const Acad::ErrorStatus es = filer.writeUInt32(static_cast<Adesk::UInt32>(text.size())); es != Acad::eOk)
    return es;
  if (text.empty()) return filer.filerStatus();
  if (const Acad::ErrorStatus es = filer.writeBytes(text.data(), text.size()); es != Acad::eOk) return es;
  return filer.filerStatus();
}

Acad::ErrorStatus readCountedString(AcDbDwgFiler& filer, std::string& text) {
  text.clear();
  Adesk::UInt32 count = 0;
  if (const Acad::ErrorStatus es = filer.readUInt32(&count); es != Acad::eOk) return es;
  if (filer.filerStatus() != Acad::eOk) return filer.filerStatus();
  std::array<char, 4096> piece{};
  // At most 4096 bytes are taken at a time: a count of 10000 is read as 4096, 4096 and 1808. On
  // failure, text keeps the pieces read so far.
  for (Adesk::UInt32 left = count; left > 0;) {
    const Adesk::UInt32 n = std::min<Adesk::UInt32>(left, piece.size());
    if (const Acad::ErrorStatus es = filer.readBytes(piece.data(), n); es != Acad::eOk) return es;
    if (filer.filerStatus() != Acad::eOk) return filer.filerStatus();
    text.append(piece.data(), n);
    left -= n;
  }
  return Acad::eOk;
}

}  // namespace vlt::assoc::arx::detail
