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
  if (binary == nullptr) return true;
  const auto position = static_cast<std::uint64_t>(binary->tell());
  const std::uint64_t size = binary->data().size();
  const std::uint64_t left = position < size ? size - position : 0;
  return count <= left / (itemSize == 0 ? 1 : itemSize);
}

void readInt32(AcDbDwgFiler& filer, Adesk::Int32& value) {
  Adesk::Int32 stored = 0;
  const Acad::ErrorStatus es = filer.readInt32(&stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk) value = stored;
}

void readInt16(AcDbDwgFiler& filer, Adesk::Int16& value) {
  Adesk::Int16 stored = 0;
  const Acad::ErrorStatus es = filer.readInt16(&stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk) value = stored;
}

void readDouble(AcDbDwgFiler& filer, double& value) {
  double stored = 0.0;
  const Acad::ErrorStatus es = filer.readDouble(&stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk) value = stored;
}

void readFlag(AcDbDwgFiler& filer, Adesk::Int32& value) {
  Adesk::Boolean stored = 0;
  const Acad::ErrorStatus es = filer.readBoolean(&stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk) value = static_cast<Adesk::Int32>(stored);
}

void readFlag(AcDbDwgFiler& filer, bool& value) {
  Adesk::Int32 stored = value ? 1 : 0;
  readFlag(filer, stored);
  value = stored != 0;
}

void readString(AcDbDwgFiler& filer, CString& value) {
  AcString stored;
  const Acad::ErrorStatus es = filer.readString(stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk) value = stored.kACharPtr() != nullptr ? stored.kACharPtr() : L"";
}

void readPoint(AcDbDwgFiler& filer, AcGePoint3d& value) {
  AcGePoint3d stored;
  const Acad::ErrorStatus es = filer.readPoint3d(&stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk) value = stored;
}

void readSoftId(AcDbDwgFiler& filer, AcDbObjectId& value) {
  AcDbSoftPointerId stored;
  const Acad::ErrorStatus es = filer.readSoftPointerId(&stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk) value = stored;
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
