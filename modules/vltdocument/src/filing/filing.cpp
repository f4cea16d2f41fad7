#include "filing/filing.h"

#include "acad/resbuf.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "mfc/cstring.h"
#include "vltbase/versionwarning.h"

#include <algorithm>

namespace vlt::doc::filing {
namespace {

constexpr std::uint32_t kSlice = 64 * 1024;
constexpr std::uint32_t kChunk = 127;

}  // namespace

void versionRead(int stored, int current) { vlt_warnOnNewVersion(stored, current, CString(kAppName)); }

Acad::ErrorStatus readBytes(AcDbDwgFiler& filer, std::uint32_t count, std::vector<unsigned char>& out) {
  out.clear();
  std::vector<unsigned char> bytes;
  while (bytes.size() < count) {
    const std::size_t done = bytes.size();
    const std::size_t slice = std::min<std::size_t>(kSlice, count - done);
    bytes.resize(done + slice);
    const Acad::ErrorStatus es = filer.readBytes(bytes.data() + done, slice);
    if (es != Acad::eOk) return es;
  }
  out = std::move(bytes);
  return filer.filerStatus();
}

Acad::ErrorStatus writeChunks(AcDbDxfFiler& filer, const unsigned char* data, std::uint32_t count) {
  for (std::uint32_t done = 0; done < count; done += kChunk) {
    ads_binary chunk{};
    chunk.clen = static_cast<short>(std::min(kChunk, count - done));
    chunk.buf = reinterpret_cast<char*>(const_cast<unsigned char*>(data + done));
    const Acad::ErrorStatus es = filer.writeBChunk(AcDb::kDxfBinaryChunk, chunk);
    if (es != Acad::eOk) return es;
  }
  return filer.filerStatus();
}

Acad::ErrorStatus readChunks(AcDbDxfFiler& filer, std::uint32_t count, std::vector<unsigned char>& out) {
  out.clear();
  std::vector<unsigned char> bytes;
  while (bytes.size() < count) {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk) {
      if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidDxfCode);
      return filer.filerStatus();
    }
    if (item.restype != AcDb::kDxfBinaryChunk || !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Binary)) {
      filer.pushBackItem();
      filer.setFilerStatus(Acad::eInvalidDxfCode);
      return Acad::eInvalidDxfCode;
    }
    const auto* from = reinterpret_cast<const unsigned char*>(item.resval.rbinary.buf);
    const std::size_t length = item.resval.rbinary.clen > 0 ? static_cast<std::size_t>(item.resval.rbinary.clen) : 0;
    if (length == 0 || bytes.size() + length > count) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return Acad::eInvalidInput;
    }
    bytes.insert(bytes.end(), from, from + length);
  }
  out = std::move(bytes);
  return filer.filerStatus();
}

bool readInteger(AcDbDxfFiler& filer, int code, std::int64_t& value) {
  resbuf item{};
  const bool read = filer.readResBuf(&item) == Acad::eOk;
  if (!read || item.restype != code) {
    if (read) filer.pushBackItem();
    filer.setFilerStatus(Acad::eInvalidDxfCode);
    return false;
  }
  const vlt::host::ResbufValue kind = vlt::host::resbufValueKind(code);
  if (!vlt::host::dxfItemHolds(filer, item, kind)) {
    filer.setFilerStatus(Acad::eInvalidInput);
    return false;
  }
  switch (kind) {
    case vlt::host::ResbufValue::Int16: value = item.resval.rint; return true;
    case vlt::host::ResbufValue::Int32: value = item.resval.rlong; return true;
    case vlt::host::ResbufValue::Int64: value = item.resval.mnInt64; return true;
    default:
      filer.setFilerStatus(Acad::eInvalidDxfCode);
      return false;
  }
}

}  // namespace vlt::doc::filing
