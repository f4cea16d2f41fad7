#include "db/dwgrecorddxf.h"

#include "acad/resbuf.h"
#include "db/dbmain.h"
#include "db/dxfcode.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vlt::host {
namespace {

constexpr std::uint32_t kChunk = 127;

// The reference group of each kind, in the order of the kinds.
constexpr std::array<int, 4> kReferenceCodes = {AcDb::kDxfSoftPointerId, AcDb::kDxfHardPointerId,
                                                AcDb::kDxfSoftOwnershipId, AcDb::kDxfHardOwnershipId};

Acad::ErrorStatus fail(AcDbDxfFiler& filer, Acad::ErrorStatus status) {
  filer.setFilerStatus(status);
  return status;
}

// The next item when it has `code` and a value of the code's kind; an item
// of another code is left to be read again.
std::optional<resbuf> nextItem(AcDbDxfFiler& filer, int code, ResbufValue kind, Acad::ErrorStatus& status) {
  resbuf item{};
  if (filer.readResBuf(&item) != Acad::eOk) {
    status = filer.filerStatus() != Acad::eOk ? filer.filerStatus() : fail(filer, Acad::eInvalidDxfCode);
    return std::nullopt;
  }
  if (item.restype != code) {
    filer.pushBackItem();
    status = fail(filer, Acad::eInvalidDxfCode);
    return std::nullopt;
  }
  if (!dxfItemHolds(filer, item, kind)) {
    status = fail(filer, Acad::eInvalidInput);
    return std::nullopt;
  }
  return item;
}

std::optional<std::uint32_t> readCount(AcDbDxfFiler& filer, int code, Acad::ErrorStatus& status) {
  const auto item = nextItem(filer, code, ResbufValue::Int32, status);
  if (!item) return std::nullopt;
  if (item->resval.rlong < 0) {
    status = fail(filer, Acad::eInvalidInput);
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(item->resval.rlong);
}

}  // namespace

Acad::ErrorStatus writeDwgRecordDxf(AcDbDxfFiler& filer, const BinaryDwgFiler& record, int countCode,
                                    int referenceCountCode) {
  const std::vector<std::uint8_t>& bytes = record.data();
  const auto count = static_cast<std::uint32_t>(bytes.size());
  filer.writeInt32(countCode, static_cast<Adesk::Int32>(count));
  for (std::uint32_t done = 0; done < count; done += kChunk) {
    ads_binary chunk{};
    chunk.clen = static_cast<short>(std::min(kChunk, count - done));
    chunk.buf = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data() + done));
    if (const Acad::ErrorStatus es = filer.writeBChunk(AcDb::kDxfBinaryChunk, chunk); es != Acad::eOk) return es;
  }
  filer.writeInt32(referenceCountCode, static_cast<Adesk::Int32>(record.references().size()));
  for (const DwgReference& ref : record.references())
    filer.writeObjectId(kReferenceCodes[static_cast<std::size_t>(ref.kind)], ref.id);
  return filer.filerStatus();
}

Acad::ErrorStatus readDwgRecordDxf(AcDbDxfFiler& filer, BinaryDwgFiler& record, int countCode,
                                   int referenceCountCode) {
  Acad::ErrorStatus status = Acad::eOk;
  const auto count = readCount(filer, countCode, status);
  if (!count) return status;
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < *count) {
    const auto item = nextItem(filer, AcDb::kDxfBinaryChunk, ResbufValue::Binary, status);
    if (!item) return status;
    const auto length = static_cast<std::size_t>(std::max<int>(item->resval.rbinary.clen, 0));
    if (length == 0 || bytes.size() + length > *count) return fail(filer, Acad::eInvalidInput);
    const auto* from = reinterpret_cast<const std::uint8_t*>(item->resval.rbinary.buf);
    bytes.insert(bytes.end(), from, from + length);
  }
  const auto references = readCount(filer, referenceCountCode, status);
  if (!references) return status;
  std::vector<DwgReference> refs;
  for (std::uint32_t i = 0; i < *references; ++i) {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk)
      return filer.filerStatus() != Acad::eOk ? filer.filerStatus() : fail(filer, Acad::eInvalidDxfCode);
    const auto code = std::find(kReferenceCodes.begin(), kReferenceCodes.end(), item.restype);
    if (code == kReferenceCodes.end()) {
      filer.pushBackItem();
      return fail(filer, Acad::eInvalidDxfCode);
    }
    if (!dxfItemHolds(filer, item, ResbufValue::Name)) return fail(filer, Acad::eInvalidInput);
    DwgReference ref;
    ref.kind = static_cast<ReferenceKind>(code - kReferenceCodes.begin());
    if (acdbGetObjectId(ref.id, item.resval.rlname) != Acad::eOk) ref.id = AcDbObjectId();
    refs.push_back(ref);
  }
  record.reset(std::move(bytes), std::move(refs));
  return filer.filerStatus();
}

}  // namespace vlt::host
