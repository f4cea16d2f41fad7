#include "vltmodulekit/handbytes.h"

#include <algorithm>
#include <array>

namespace vlt::kit {

Acad::ErrorStatus writeDwgCountedBytes(AcDbDwgFiler& filer, const std::string& bytes) {
  if (const Acad::ErrorStatus es = filer.writeUInt32(static_cast<Adesk::UInt32>(bytes.size())); es != Acad::eOk)
    return es;
  if (bytes.empty()) return filer.filerStatus();
  if (const Acad::ErrorStatus es = filer.writeBytes(bytes.data(), bytes.size()); es != Acad::eOk) return es;
  return filer.filerStatus();
}

Acad::ErrorStatus readDwgCountedBytes(AcDbDwgFiler& filer, std::string& bytes) {
  bytes.clear();
  Adesk::UInt32 count = 0;
  if (const Acad::ErrorStatus es = filer.readUInt32(&count); es != Acad::eOk) return es;
  if (filer.filerStatus() != Acad::eOk) return filer.filerStatus();
  std::array<char, 4096> piece{};
  for (Adesk::UInt32 left = count; left > 0;) {
    const Adesk::UInt32 n = std::min<Adesk::UInt32>(left, piece.size());
    if (const Acad::ErrorStatus es = filer.readBytes(piece.data(), n); es != Acad::eOk) return es;
    if (filer.filerStatus() != Acad::eOk) return filer.filerStatus();
    bytes.append(piece.data(), n);
    left -= n;
  }
  return Acad::eOk;
}

}  // namespace vlt::kit
