/*
 * Carries a binary DWG record inside DXF by filing it through an in-memory DWG filer. Writing lets
 * the caller fill that filer, then puts out the marker, the version and the collected bytes and
 * references. Reading checks the marker and version, rebuilds the filer from the DXF groups and
 * hands it to the caller's reader. The callbacks thus see an ordinary DWG filer and need no DXF
 * code of their own.
 */
#include "drawing/dxfform.h"

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dwgrecorddxf.h"
#include "db/dxfcode.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"

namespace vlt::assoc::arx::detail {
namespace {

constexpr int kDxfVersion = 90;
constexpr int kDxfByteCount = 91;
constexpr int kDxfReferenceCount = 92;

}  // namespace

Acad::ErrorStatus writeDxfForm(AcDbDxfFiler& filer, const wchar_t* marker, Adesk::UInt32 version,
                               const WriteRest& writeRest) {
  vlt::host::BinaryDwgFiler record(filer.filerType(), filer.database());
  // The rest is collected before the first DXF group goes out, so a failure in the callback leaves
  // no partial subclass in the file.
  if (const Acad::ErrorStatus es = writeRest(record); es != Acad::eOk) return es;
  filer.writeItem(AcDb::kDxfSubclass, marker);
  filer.writeInt32(kDxfVersion, static_cast<Adesk::Int32>(version));
  return vlt::host::writeDwgRecordDxf(filer, record, kDxfByteCount, kDxfReferenceCount);
}

Acad::ErrorStatus readDxfForm(AcDbDxfFiler& filer, const wchar_t* marker, const VersionReadable& readable,
                              const ReadRest& readRest, const std::function<void()>& becomeEmpty) {
  if (!filer.atSubclassData(marker)) {
    becomeEmpty();
    return Acad::eOk;
  }
  resbuf item{};
  const bool readOne = filer.readResBuf(&item) == Acad::eOk;
  if (readOne && item.restype == AcDb::kDxfHandle) {
    // A record without any subclass marker (one written before the form):
    // the filer hands over the whole record again, from its handle.
    filer.pushBackItem();
    becomeEmpty();
    return Acad::eOk;
  }
  if (!readOne || item.restype != kDxfVersion ||
      !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Int32)) {
    filer.setFilerStatus(Acad::eInvalidDxfCode);
    return Acad::eInvalidDxfCode;
  }
  const auto version = static_cast<Adesk::UInt32>(item.resval.rlong);
  // The version is judged before any of the binary data is read, since its layout depends on it.
  if (!readable(version)) return Acad::eMakeMeProxy;
  vlt::host::BinaryDwgFiler record(filer.filerType(), filer.database());
  if (const Acad::ErrorStatus es = vlt::host::readDwgRecordDxf(filer, record, kDxfByteCount, kDxfReferenceCount);
      es != Acad::eOk)
    return es;
  return readRest(record, version);
}

}  // namespace vlt::assoc::arx::detail
