#include "filing/filing.h"

#include "acad/resbuf.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "mfc/cstring.h"
#include "vltbase/versionwarning.h"

#include <algorithm>

namespace vlt::doc::filing {
namespace {

constexpr std::uint32_t kChunk = 127;

Acad::ErrorStatus fail(AcDbDxfFiler& filer, Acad::ErrorStatus status) {
  filer.setFilerStatus(status);
  return status;
}

}  // namespace

void versionRead(int stored, int current) { vlt_warnOnNewVersion(stored, current, kAppName); }

bool readInteger(AcDbDxfFiler& filer, int code, std::int64_t& value) {
  resbuf item{};
  const bool read = filer.readResBuf(&item) == Acad::eOk;
  if (!read || item.restype != code) {
    if (read) filer.pushBackItem();
    fail(filer, Acad::eInvalidDxfCode);
    return false;
  }
  const vlt::host::ResbufValue kind = vlt::host::resbufValueKind(code);
  if (!vlt::host::dxfItemHolds(filer, item, kind)) {
    fail(filer, Acad::eInvalidInput);
    return false;
  }
  switch (kind) {
    case vlt::host::ResbufValue::Int16: value = item.resval.rint; return true;
    case vlt::host::ResbufValue::Int32: value = item.resval.rlong; return true;
    case vlt::host::ResbufValue::Int64: value = item.resval.mnInt64; return true;
    default:
      fail(filer, Acad::eInvalidDxfCode);
      return false;
  }
}

DxfHead readDxfHead(AcDbDxfFiler& filer, const wchar_t* marker, int versionCode, int current, std::int64_t& version) {
  if (!filer.atSubclassData(marker)) return DxfHead::kMissing;
  if (!readInteger(filer, versionCode, version)) return DxfHead::kFailed;
  if (version > current) return DxfHead::kNewer;
  versionRead(static_cast<int>(version), current);
  return DxfHead::kRead;
}

Acad::ErrorStatus writeDxfBytes(AcDbDxfFiler& filer, int countCode, const void* data, std::uint32_t count) {
  filer.writeInt32(countCode, static_cast<Adesk::Int32>(count));
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (std::uint32_t done = 0; done < count && bytes != nullptr; done += kChunk) {
    ads_binary chunk{};
    chunk.clen = static_cast<short>(std::min(kChunk, count - done));
    chunk.buf = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes + done));
    const Acad::ErrorStatus es = filer.writeBChunk(AcDb::kDxfBinaryChunk, chunk);
    if (es != Acad::eOk) return es;
  }
  return filer.filerStatus();
}

Acad::ErrorStatus readDxfBytes(AcDbDxfFiler& filer, int countCode, std::vector<std::uint8_t>& out) {
  out.clear();
  std::int64_t count = 0;
  if (!readInteger(filer, countCode, count)) return filer.filerStatus();
  if (count < 0) return fail(filer, Acad::eInvalidInput);
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < static_cast<std::uint64_t>(count)) {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk)
      return filer.filerStatus() != Acad::eOk ? filer.filerStatus() : fail(filer, Acad::eInvalidDxfCode);
    if (item.restype != AcDb::kDxfBinaryChunk || !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Binary)) {
      filer.pushBackItem();
      return fail(filer, Acad::eInvalidDxfCode);
    }
    const auto* from = reinterpret_cast<const std::uint8_t*>(item.resval.rbinary.buf);
    const std::size_t length = item.resval.rbinary.clen > 0 ? static_cast<std::size_t>(item.resval.rbinary.clen) : 0;
    if (length == 0 || bytes.size() + length > static_cast<std::uint64_t>(count)) return fail(filer, Acad::eInvalidInput);
    bytes.insert(bytes.end(), from, from + length);
  }
  out = std::move(bytes);
  return filer.filerStatus();
}

}  // namespace vlt::doc::filing
