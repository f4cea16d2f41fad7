// Checked binary items of the hand-filed records.
#include "dwgio.h"

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "vlt_assert/status_check.h"

namespace vlt::roadway::dwg {

// Moves single values between a binary filer and the records, one function per item type. The put
// functions hand the filer's status to VLT_ASSERT_STATUS, and the get functions do the same and
// then return the value. No status reaches the caller, so a reader has to ask filerStatus itself
// before it keeps what it got. Reads must follow the order of the writes, because the items carry
// no tag.
void putInt32(AcDbDwgFiler& filer, Adesk::Int32 value) { VLT_ASSERT_STATUS(filer.writeInt32(value)); }
void putBoolean(AcDbDwgFiler& filer, Adesk::Boolean value) { VLT_ASSERT_STATUS(filer.writeBoolean(value)); }
void putDouble(AcDbDwgFiler& filer, double value) { VLT_ASSERT_STATUS(filer.writeDouble(value)); }
void putString(AcDbDwgFiler& filer, const CString& value) { VLT_ASSERT_STATUS(filer.writeString(value.GetString())); }
void putPoint2d(AcDbDwgFiler& filer, const AcGePoint2d& value) { VLT_ASSERT_STATUS(filer.writePoint2d(value)); }
void putPoint3d(AcDbDwgFiler& filer, const AcGePoint3d& value) { VLT_ASSERT_STATUS(filer.writePoint3d(value)); }

void putByte(AcDbDwgFiler& filer, char value) {
  char byte = value;
  ads_binary chunk{};
  // The chunk borrows the address of the local copy, which outlives the write; a length of 1 keeps
  // the filer from reading past it.
  chunk.clen = 1;
  chunk.buf = &byte;
  VLT_ASSERT_STATUS(filer.writeBChunk(chunk));
}

Adesk::Int32 getInt32(AcDbDwgFiler& filer) {
  // After a failed read this 0 looks like a real value. For a count it would pass as an empty
  // list, which is why soundCount looks at the filer first.
  Adesk::Int32 value = 0;
  VLT_ASSERT_STATUS(filer.readInt32(&value));
  return value;
}

Adesk::Boolean getBoolean(AcDbDwgFiler& filer) {
  Adesk::Boolean value = 0;
  VLT_ASSERT_STATUS(filer.readBoolean(&value));
  return value;
}

double getDouble(AcDbDwgFiler& filer) {
  double value = 0.0;
  VLT_ASSERT_STATUS(filer.readDouble(&value));
  return value;
}

CString getString(AcDbDwgFiler& filer) {
  AcString text;
  VLT_ASSERT_STATUS(filer.readString(text));
  return CString(text.kwszPtr());
}

AcGePoint2d getPoint2d(AcDbDwgFiler& filer) {
  AcGePoint2d value;
  VLT_ASSERT_STATUS(filer.readPoint2d(&value));
  return value;
}

AcGePoint3d getPoint3d(AcDbDwgFiler& filer) {
  AcGePoint3d value;
  VLT_ASSERT_STATUS(filer.readPoint3d(&value));
  return value;
}

char getByte(AcDbDwgFiler& filer) {
  ads_binary chunk{};
  VLT_ASSERT_STATUS(filer.readBChunk(&chunk));
  const char byte = chunk.clen > 0 && chunk.buf != nullptr ? chunk.buf[0] : 0;
  // The read allocates the chunk's buffer and the caller has to free it, so the first byte is
  // copied out before this line.
  acutDelBuffer(chunk.buf);
  return byte;
}

bool soundCount(AcDbDwgFiler& filer, Adesk::Int32 count) {
  if (filer.filerStatus() != Acad::eOk) return false;
  if (count >= 0) return true;
  // Failing the filer makes a negative count, say -1, visible to later steps that test
  // filerStatus, not just to this caller.
  filer.setFilerStatus(Acad::eDwgReadFailed);
  return false;
}

}  // namespace vlt::roadway::dwg
