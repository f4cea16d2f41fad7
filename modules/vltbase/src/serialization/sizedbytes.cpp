#include "sizedbytes.h"

#include "db/dwgfiler.h"

#include <algorithm>
#include <limits>

namespace vlt::serialization::detail {

namespace {
constexpr std::uint32_t kSlice = 64 * 1024;
}

Acad::ErrorStatus readSizedBytes(AcDbDwgFiler& filer, std::uint32_t length, std::string& out) {
  out.clear();
  std::string text;
  while (text.size() < length) {
    const std::size_t done = text.size();
    const std::size_t slice = std::min<std::size_t>(kSlice, length - done);
    text.resize(done + slice);
    const Acad::ErrorStatus es = filer.readBytes(text.data() + done, slice);
    if (es != Acad::eOk) return es;
  }
  out = std::move(text);
  return Acad::eOk;
}

Acad::ErrorStatus writeSizedBytes(AcDbDwgFiler& filer, const std::string& bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) return Acad::eInvalidInput;
  Acad::ErrorStatus es = filer.writeUInt32(static_cast<Adesk::UInt32>(bytes.size()));
  if (es != Acad::eOk || bytes.empty()) return es;
  return filer.writeBytes(bytes.data(), bytes.size());
}

}  // namespace vlt::serialization::detail
