#include "vltmodulekit/handdwgrecord.h"

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dwgrecorddxf.h"
#include "db/dxfcode.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"

namespace vlt::kit {
namespace {

constexpr int kDxfVersion = 90;
constexpr int kDxfByteCount = 91;
constexpr int kDxfReferenceCount = 92;

}  // namespace

Acad::ErrorStatus writeHandDwgRecordDxf(AcDbDxfFiler& filer, const wchar_t* marker, std::uint32_t version,
                                        const HandRecordRest& writeRest) {
  vlt::host::BinaryDwgFiler record(filer.filerType(), filer.database());
  if (const Acad::ErrorStatus es = writeRest(record); es != Acad::eOk) return es;
  filer.writeItem(AcDb::kDxfSubclass, marker);
  filer.writeInt32(kDxfVersion, static_cast<Adesk::Int32>(version));
  return vlt::host::writeDwgRecordDxf(filer, record, kDxfByteCount, kDxfReferenceCount);
}

Acad::ErrorStatus readHandDwgRecordDxf(AcDbDxfFiler& filer, const wchar_t* marker,
                                       const HandRecordReadable& readable, const HandRecordReadRest& readRest,
                                       const std::function<void()>& becomeEmpty) {
  if (!filer.atSubclassData(marker)) {
    becomeEmpty();
    return Acad::eOk;
  }
  resbuf item{};
  const bool readOne = filer.readResBuf(&item) == Acad::eOk;
  if (readOne && item.restype == AcDb::kDxfHandle) {
    filer.pushBackItem();
    becomeEmpty();
    return Acad::eOk;
  }
  if (!readOne || item.restype != kDxfVersion ||
      !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Int32)) {
    filer.setFilerStatus(Acad::eInvalidDxfCode);
    return Acad::eInvalidDxfCode;
  }
  const auto stored = static_cast<std::uint32_t>(item.resval.rlong);
  if (!readable(stored)) return Acad::eMakeMeProxy;
  vlt::host::BinaryDwgFiler record(filer.filerType(), filer.database());
  if (const Acad::ErrorStatus es = vlt::host::readDwgRecordDxf(filer, record, kDxfByteCount, kDxfReferenceCount);
      es != Acad::eOk)
    return es;
  return readRest(record, stored);
}

}  // namespace vlt::kit
