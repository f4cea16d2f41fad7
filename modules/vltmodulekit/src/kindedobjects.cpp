#include "vltmodulekit/fields/kindedobjects.h"

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dxfitemvalue.h"
#include "vltmodulekit/handrecord.h"

#include <utility>
#include <vector>

namespace vlt::kit {

namespace {

constexpr int kReferenceCodes[] = {330, 340, 350, 360};

vlt::host::ReferenceKind kindOfCode(int code) {
  if (code >= 360) return vlt::host::ReferenceKind::kHardOwnership;
  if (code >= 350) return vlt::host::ReferenceKind::kSoftOwnership;
  if (code >= 340) return vlt::host::ReferenceKind::kHardPointer;
  return vlt::host::ReferenceKind::kSoftPointer;
}

}  // namespace

Acad::ErrorStatus writeNestedDwgRecord(AcDbDxfFiler& filer, const AcDbObject& object, int bytesCode,
                                       int referencesCode) {
  vlt::host::BinaryDwgFiler record(AcDb::kFileFiler, filer.database());
  if (const Acad::ErrorStatus es = object.dwgOutFields(&record); es != Acad::eOk) return es;
  writeDxfBytes(filer, bytesCode, record.data().data(), record.data().size());
  filer.writeInt32(referencesCode, static_cast<Adesk::Int32>(record.references().size()));
  for (const vlt::host::DwgReference& r : record.references()) {
    filer.writeObjectId(kReferenceCodes[static_cast<int>(r.kind)], r.id);
  }
  return filer.filerStatus();
}

// The reference count is bounded by the groups that follow: a count the
// groups do not fill fails.
Acad::ErrorStatus readNestedDwgRecord(AcDbDxfFiler& filer, AcDbObject& object, int bytesCode, int referencesCode) {
  std::vector<std::uint8_t> bytes;
  if (const Acad::ErrorStatus es = readDxfBytes(filer, bytesCode, bytes); es != Acad::eOk) return es;
  std::int64_t count = 0;
  if (!takeGroup(filer, referencesCode, count)) return filer.filerStatus();
  if (count < 0) return Acad::eInvalidInput;
  std::vector<vlt::host::DwgReference> references;
  for (std::int64_t i = 0; i < count; ++i) {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk || item.restype < 330 || item.restype >= 370 ||
        !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Name)) {
      filer.pushBackItem();
      filer.setError(Acad::eInvalidDxfCode, L"nError: expected group code %d", 330);
      return Acad::eInvalidDxfCode;
    }
    AcDbObjectId id;
    acdbGetObjectId(id, item.resval.rlname);
    references.push_back({kindOfCode(item.restype), id});
  }
  vlt::host::BinaryDwgFiler record(std::move(bytes), std::move(references), AcDb::kFileFiler, filer.database());
  if (const Acad::ErrorStatus es = object.dwgInFields(&record); es != Acad::eOk) return es;
  return record.filerStatus();
}

}  // namespace vlt::kit
