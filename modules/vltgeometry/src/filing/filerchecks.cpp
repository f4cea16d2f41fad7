// The DXF group readers of the module's records.
#include "filing/filerchecks.h"

#include "vltmodulekit/items.h"

#include <algorithm>

namespace vlt::geom::filing {

// The item is cleared first, so no value from an earlier group can pass the tests. The code is
// compared before the value is looked at, since the code decides which member of the union is in
// use.
bool expect(AcDbDxfFiler& filer, resbuf& item, int code, vlt::host::ResbufValue kind) {
  item = resbuf{};
  if (filer.readResBuf(&item) == Acad::eOk && item.restype == code && vlt::host::dxfItemHolds(filer, item, kind) &&
      vlt::kit::finiteReals(item, kind)) {
    return true;
  }
  // Puts the group back so that another reader can try it, then records the error on the filer.
  filer.pushBackItem();
  filer.setError(Acad::eInvalidDxfCode, L"nError: expected group code %d", code);
  return false;
}

void expectOrThrow(AcDbDxfFiler& filer, resbuf& item, int code, vlt::host::ResbufValue kind) {
  if (!expect(filer, item, code, kind)) throw FilerFailure{Acad::eInvalidDxfCode};
}

std::int64_t expectInteger(AcDbDxfFiler& filer, int code, vlt::host::ResbufValue kind) {
  resbuf item{};
  expectOrThrow(filer, item, code, kind);
  // Only Int16 is read from rint; any other kind passed in is taken from rlong, so the kind must
  // be one that is stored there.
  return kind == vlt::host::ResbufValue::Int16 ? item.resval.rint : item.resval.rlong;
}

double expectReal(AcDbDxfFiler& filer, int code) {
  resbuf item{};
  expectOrThrow(filer, item, code, vlt::host::ResbufValue::Real);
  return item.resval.rreal;
}

AcGePoint3d expectPoint(AcDbDxfFiler& filer, int code) {
  resbuf item{};
  expectOrThrow(filer, item, code, vlt::host::ResbufValue::Point3d);
  return AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}

AcGeVector3d expectVector(AcDbDxfFiler& filer, int code) {
  const AcGePoint3d p = expectPoint(filer, code);
  return AcGeVector3d(p.x, p.y, p.z);
}

std::wstring expectText(AcDbDxfFiler& filer, int code) {
  resbuf item{};
  expectOrThrow(filer, item, code, vlt::host::ResbufValue::String);
  // A null string pointer becomes an empty text.
  return item.resval.rstring != nullptr ? item.resval.rstring : L"";
}

// Empty input writes the count 0 and no chunk. 300 bytes give the count 300 and chunks of 127, 127
// and 46.
void writeByteChunks(AcDbDxfFiler& filer, int countCode, const std::vector<std::uint8_t>& bytes) {
  filer.writeInt32(countCode, static_cast<Adesk::Int32>(bytes.size()));
  constexpr std::size_t kChunk = 127;
  for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
    ads_binary chunk{};
    chunk.clen = static_cast<Adesk::Int16>(std::min(kChunk, bytes.size() - at));
    // The chunk points into the caller's vector without a copy; the cast is needed because the buf
    // member is not const.
    chunk.buf = const_cast<char*>(reinterpret_cast<const char*>(bytes.data() + at));
    filer.writeBChunk(310, chunk);
  }
}

std::vector<std::uint8_t> readByteChunks(AcDbDxfFiler& filer, int countCode) {
  const std::int64_t size = expectInteger(filer, countCode, vlt::host::ResbufValue::Int32);
  if (size < 0) throw FilerFailure{Acad::eInvalidInput};
  std::vector<std::uint8_t> bytes;
  // The vector grows only by data that has arrived, so a huge count reserves no memory in advance.
  while (static_cast<std::int64_t>(bytes.size()) < size) {
    resbuf item{};
    expectOrThrow(filer, item, 310, vlt::host::ResbufValue::Binary);
    const auto* data = reinterpret_cast<const std::uint8_t*>(item.resval.rbinary.buf);
    const int length = item.resval.rbinary.clen;
    // Refusing empty chunks guarantees progress in the loop. With a count of 300, a third chunk of
    // 127 would make 381 and is refused.
    if (data == nullptr || length <= 0 || static_cast<std::int64_t>(bytes.size()) + length > size) {
      throw FilerFailure{Acad::eInvalidInput};
    }
    bytes.insert(bytes.end(), data, data + length);
  }
  return bytes;
}

}  // namespace vlt::geom::filing
