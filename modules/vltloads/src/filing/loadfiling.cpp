#include "filing/loadfiling.h"

#include "core/acstring.h"
#include "db/binarydwgfiler.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltloads/freeload.h"

namespace vlt::loads {

void warnOnVersion(int stored, int current) { vlt_warnOnNewVersion(stored, current, CString(VLT_CFreeLoad::kAppName)); }

bool fitsInData(const AcDbDwgFiler& filer, std::uint64_t count, std::uint64_t itemSize) {
  const auto* binary = dynamic_cast<const vlt::host::BinaryDwgFiler*>(&filer);
  return binary == nullptr || binary->mayHold(count, itemSize);
}

namespace {

// Reads one item through `read` (a filer member taking the item's address
// or reference); the target changes only when the filer answers eOk.
template <typename Stored, typename Read, typename Target, typename Convert>
void readItem(AcDbDwgFiler& filer, Read read, Target& value, Convert convert) {
  Stored stored{};
  const Acad::ErrorStatus es = read(filer, stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk) value = convert(stored);
}

template <typename Stored, typename Read, typename Target>
void readItem(AcDbDwgFiler& filer, Read read, Target& value) {
  readItem<Stored>(filer, read, value, [](const Stored& stored) { return Target(stored); });
}

}  // namespace

void readInt32(AcDbDwgFiler& filer, Adesk::Int32& value) {
  readItem<Adesk::Int32>(filer, [](AcDbDwgFiler& f, Adesk::Int32& v) { return f.readInt32(&v); }, value);
}

void readInt16(AcDbDwgFiler& filer, Adesk::Int16& value) {
  readItem<Adesk::Int16>(filer, [](AcDbDwgFiler& f, Adesk::Int16& v) { return f.readInt16(&v); }, value);
}

void readDouble(AcDbDwgFiler& filer, double& value) {
  readItem<double>(filer, [](AcDbDwgFiler& f, double& v) { return f.readDouble(&v); }, value);
}

void readFlag(AcDbDwgFiler& filer, Adesk::Int32& value) {
  readItem<Adesk::Boolean>(filer, [](AcDbDwgFiler& f, Adesk::Boolean& v) { return f.readBoolean(&v); }, value,
                           [](Adesk::Boolean stored) { return static_cast<Adesk::Int32>(stored); });
}

void readFlag(AcDbDwgFiler& filer, bool& value) {
  Adesk::Int32 stored = value ? 1 : 0;
  readFlag(filer, stored);
  value = stored != 0;
}

void readString(AcDbDwgFiler& filer, CString& value) {
  readItem<AcString>(filer, [](AcDbDwgFiler& f, AcString& v) { return f.readString(v); }, value,
                     [](const AcString& stored) {
                       return CString(stored.kACharPtr() != nullptr ? stored.kACharPtr() : L"");
                     });
}

void readPoint(AcDbDwgFiler& filer, AcGePoint3d& value) {
  readItem<AcGePoint3d>(filer, [](AcDbDwgFiler& f, AcGePoint3d& v) { return f.readPoint3d(&v); }, value);
}

void readSoftId(AcDbDwgFiler& filer, AcDbObjectId& value) {
  readItem<AcDbSoftPointerId>(filer, [](AcDbDwgFiler& f, AcDbSoftPointerId& v) { return f.readSoftPointerId(&v); },
                              value, [](const AcDbSoftPointerId& stored) { return AcDbObjectId(stored); });
}

void writeString(AcDbDwgFiler& filer, const CString& value) {
  VLT_ASSERT_STATUS(filer.writeString(static_cast<const wchar_t*>(value)));
}

void DxfItems::fail() {
  failed_ = true;
  if (in_.filer().filerStatus() == Acad::eOk) in_.filer().setFilerStatus(Acad::eInvalidDxfCode);
}

bool DxfItems::int32(Adesk::Int32& field) { return ok() && in_.int32(field); }

bool DxfItems::int16(Adesk::Int16& field) {
  Adesk::Int32 value = 0;
  if (!int32(value)) return false;
  field = static_cast<Adesk::Int16>(value);
  return true;
}

bool DxfItems::flag(Adesk::Int32& field) {
  Adesk::Int16 value = 0;
  if (!int16(value)) return false;
  field = value;
  return true;
}

bool DxfItems::flag(bool& field) {
  Adesk::Int32 value = 0;
  if (!flag(value)) return false;
  field = value != 0;
  return true;
}

bool DxfItems::real(double& field) { return ok() && in_.real(field); }
bool DxfItems::text(CString& field) { return ok() && in_.text(field); }
bool DxfItems::point(AcGePoint3d& field) { return ok() && in_.point(field); }
bool DxfItems::objectId(AcDbObjectId& field) { return ok() && in_.objectId(field); }

}  // namespace vlt::loads
