/*
 * Moves single values between the module's types and a binary drawing filer. The writers only
 * assert the filer's status and return nothing, so a caller that must know of a failure has to ask
 * the filer. The readers share one test and answer true only when both the call and the filer
 * succeeded. Each reads into a local first, so a failed read leaves the caller's value, often a
 * default, as it was. The filer pointer is used without a null test throughout.
 */
#include "filing/dwgitems.h"

#include "core/acstring.h"
#include "ge/point2d.h"
#include "ge/vector3d.h"
#include "vlt_assert/status_check.h"

namespace vlt::rebar::dwg {

namespace {

// A read counts when the call and the filer succeeded.
bool succeeded(AcDbDwgFiler* filer, Acad::ErrorStatus es) {
  // The assertion covers the call's own status; an error that the filer already carries makes the
  // read fail without one.
  VLT_ASSERT_STATUS(es);
  return es == Acad::eOk && filer->filerStatus() == Acad::eOk;
}

}  // namespace

// Keeps the low 16 bits instead of limiting the range: 70000 is filed as 4464 and 40000 as -25536,
// while -1 stays -1.
void writeInt16(AcDbDwgFiler* filer, Adesk::Int32 value) {
  VLT_ASSERT_STATUS(filer->writeInt16(static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(value & 0xFFFF))));
}
void writeInt32(AcDbDwgFiler* filer, Adesk::Int32 value) { VLT_ASSERT_STATUS(filer->writeInt32(value)); }
void writeUInt32(AcDbDwgFiler* filer, Adesk::UInt32 value) { VLT_ASSERT_STATUS(filer->writeUInt32(value)); }
// A flag takes a full 32-bit integer in the record, unlike writeBool, so the two cannot be
// exchanged without changing the layout; readInt32 is the matching reader.
void writeFlag(AcDbDwgFiler* filer, Adesk::Int32 value) { VLT_ASSERT_STATUS(filer->writeInt32(value)); }
void writeBool(AcDbDwgFiler* filer, bool value) { VLT_ASSERT_STATUS(filer->writeBool(value)); }
void writeDouble(AcDbDwgFiler* filer, double value) { VLT_ASSERT_STATUS(filer->writeDouble(value)); }
void writeString(AcDbDwgFiler* filer, const CString& value) {
  VLT_ASSERT_STATUS(filer->writeString(value.GetString()));
}
void writePoint2d(AcDbDwgFiler* filer, const AcGePoint2d& value) { VLT_ASSERT_STATUS(filer->writePoint2d(value)); }
void writeVector3d(AcDbDwgFiler* filer, const AcGeVector3d& value) {
  VLT_ASSERT_STATUS(filer->writeVector3d(value));
}

bool readInt16(AcDbDwgFiler* filer, Adesk::Int16& value) {
  Adesk::Int16 v = 0;
  if (!succeeded(filer, filer->readInt16(&v))) return false;
  value = v;
  return true;
}

bool readInt32(AcDbDwgFiler* filer, Adesk::Int32& value) {
  Adesk::Int32 v = 0;
  if (!succeeded(filer, filer->readInt32(&v))) return false;
  value = v;
  return true;
}

bool readUInt32(AcDbDwgFiler* filer, Adesk::UInt32& value) {
  Adesk::UInt32 v = 0;
  if (!succeeded(filer, filer->readUInt32(&v))) return false;
  value = v;
  return true;
}

bool readBool(AcDbDwgFiler* filer, bool& value) {
  bool v = false;
  if (!succeeded(filer, filer->readBool(&v))) return false;
  value = v;
  return true;
}

bool readDouble(AcDbDwgFiler* filer, double& value) {
  double v = 0.0;
  if (!succeeded(filer, filer->readDouble(&v))) return false;
  value = v;
  return true;
}

bool readString(AcDbDwgFiler* filer, CString& value) {
  // Read as the filer's own text (a null text is an empty one), without a
  // buffer of the filer's to copy from and give back.
  AcString text;
  const bool ok = succeeded(filer, filer->readString(text));
  if (ok) value = text.wstring();
  return ok;
}

bool readPoint2d(AcDbDwgFiler* filer, AcGePoint2d& value) {
  AcGePoint2d v;
  if (!succeeded(filer, filer->readPoint2d(&v))) return false;
  value = v;
  return true;
}

bool readVector3d(AcDbDwgFiler* filer, AcGeVector3d& value) {
  AcGeVector3d v;
  if (!succeeded(filer, filer->readVector3d(&v))) return false;
  value = v;
  return true;
}

}  // namespace vlt::rebar::dwg
