/*
 * Carries a class's own DWG data through DXF by way of a binary record held in memory. On writing,
 * the class's callback fills the record, which then goes out behind the marker and version; on
 * reading, the record is rebuilt from the groups and handed to the callback with the stored
 * version. Both directions must keep the same order of groups.
 */
#include "curveentity/dxfform.h"

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dwgrecorddxf.h"
#include "db/dxfcode.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "filing/loadfiling.h"

namespace vlt::loads {
namespace {

constexpr int kDxfVersion = 90;
constexpr int kDxfByteCount = 91;
constexpr int kDxfReferenceCount = 92;

}  // namespace

Acad::ErrorStatus writeDxfForm(AcDbDxfFiler& filer, const wchar_t* marker, Adesk::Int32 version,
                               const WriteRest& writeRest) {
  vlt::host::BinaryDwgFiler record(filer.filerType(), filer.database());
  // Filled before the first group is written, so a failing callback leaves no marker without data
  // in the DXF output.
  if (const Acad::ErrorStatus es = writeRest(record); es != Acad::eOk) return es;
  filer.writeItem(AcDb::kDxfSubclass, marker);
  filer.writeInt32(kDxfVersion, version);
  return vlt::host::writeDwgRecordDxf(filer, record, kDxfByteCount, kDxfReferenceCount);
}

Acad::ErrorStatus readDxfForm(AcDbDxfFiler& filer, const wchar_t* marker, Adesk::Int32 current,
                              const ReadRest& readRest, const std::function<void()>& becomeEmpty) {
  if (!filer.atSubclassData(marker)) {
    becomeEmpty();
    return Acad::eOk;
  }
  resbuf item{};
  if (filer.readResBuf(&item) != Acad::eOk || item.restype != kDxfVersion ||
      !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Int32)) {
    // Set on the filer as well as returned, so code that checks only the filer's status also sees
    // the failure.
    filer.setFilerStatus(Acad::eInvalidDxfCode);
    return Acad::eInvalidDxfCode;
  }
  const auto version = static_cast<Adesk::Int32>(item.resval.rlong);
  // Tested before the byte chunks are read, so a record of a newer version never reaches readRest.
  if (version > current) return Acad::eMakeMeProxy;
  warnOnVersion(version, current);
  vlt::host::BinaryDwgFiler record(filer.filerType(), filer.database());
  if (const Acad::ErrorStatus es = vlt::host::readDwgRecordDxf(filer, record, kDxfByteCount, kDxfReferenceCount);
      es != Acad::eOk)
    return es;
  return readRest(record, version);
}

}  // namespace vlt::loads
