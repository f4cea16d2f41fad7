#pragma once
// The part of a kind's record after the free-load base's, alike for the
// free loads: the kind's version, its own fields, the reserved chunk and the
// end marker (the base's unless the kind has its own; in DXF after the kind's
// subclass marker). The readers answer 301 for a newer base or kind record, give the
// version notice and hand the stored version to the kind's fields; `after`
// runs once the whole record was read (the conversions of older records).
#include "filing/loadfiling.h"
#include "vlt_assert/status_check.h"
#include "vltloads/freeload.h"

namespace vlt::loads {

using Reserve = VLT_CBinaryChunk<Adesk::UInt8>;

// fields(filer)
template <class Fields>
Acad::ErrorStatus dwgOutKind(const VLT_CFreeLoad& load, AcDbDwgFiler& filer, Adesk::Int32 version,
                             const Reserve& reserve, Fields&& fields,
                             Adesk::Int32 marker = VLT_CFreeLoad::kEndMarker) {
  const Acad::ErrorStatus es = load.VLT_CFreeLoad::dwgOutFields(&filer);
  if (es != Acad::eOk) return es;
  VLT_ASSERT_STATUS(filer.writeInt32(version));
  fields(filer);
  vlt_dwgOutBinaryChunk(reserve, &filer);
  VLT_ASSERT_STATUS(filer.writeInt32(marker));
  return filer.filerStatus();
}

// fields(filer, version) answers false to end the read there; after(version).
template <class Fields, class After>
Acad::ErrorStatus dwgInKind(VLT_CFreeLoad& load, AcDbDwgFiler& filer, Adesk::Int32 current, Reserve& reserve,
                            Fields&& fields, After&& after) {
  if (load.VLT_CFreeLoad::dwgInFields(&filer) == kNewerRecord) return kNewerRecord;
  Adesk::Int32 version = 0;
  readInt32(filer, version);
  if (version > current) return kNewerRecord;
  warnOnVersion(version, current);
  if (!fields(filer, version)) return filer.filerStatus();
  vlt_dwgInBinaryChunk(reserve, &filer);
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  after(version);
  return filer.filerStatus();
}

// fields(filer)
template <class Fields>
Acad::ErrorStatus dxfOutKind(const VLT_CFreeLoad& load, AcDbDxfFiler& filer, const wchar_t* subclass,
                             Adesk::Int32 version, const Reserve& reserve, Fields&& fields,
                             Adesk::Int32 marker = VLT_CFreeLoad::kEndMarker) {
  const Acad::ErrorStatus es = load.VLT_CFreeLoad::dxfOutFields(&filer);
  if (es != Acad::eOk) return es;
  VLT_ASSERT_STATUS(filer.writeString(100, subclass));
  VLT_ASSERT_STATUS(filer.writeInt32(90, version));
  fields(filer);
  vlt_dxfOutBinaryChunk(reserve, &filer);
  VLT_ASSERT_STATUS(filer.writeInt32(90, marker));
  return filer.filerStatus();
}

// The version is compared without sign. fields(items, version); after(version)
// runs only when every item was taken.
template <class Fields, class After>
Acad::ErrorStatus dxfInKind(VLT_CFreeLoad& load, AcDbDxfFiler& filer, const wchar_t* subclass, Adesk::Int32 current,
                            Reserve& reserve, Fields&& fields, After&& after) {
  if (load.VLT_CFreeLoad::dxfInFields(&filer) == kNewerRecord) return kNewerRecord;
  if (!filer.atSubclassData(subclass)) return kNoSubclass;
  DxfItems items(filer);
  Adesk::Int32 version = 0;
  if (!items.int32(version)) return items.status();
  if (static_cast<Adesk::UInt32>(version) > static_cast<Adesk::UInt32>(current)) return kNewerRecord;
  warnOnVersion(version, current);
  fields(items, version);
  items.chunk(reserve);
  items.skip();
  if (items.ok()) after(version);
  return items.status();
}

}  // namespace vlt::loads
