// The raw analysis-database item inside DWG records.
#include "db/dwgfiler.h"
#include "vltmodulekit/fields/field.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltloads/utilities.h"

// Writes the byte count as a 32-bit integer and then the bytes; VltAdbReadItem relies on this
// order.
Acad::ErrorStatus VltAdbWriteItem(AcDbDwgFiler* filer, const void* data, long size) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  filer->writeInt32(static_cast<Adesk::Int32>(size));
  const Acad::ErrorStatus es = filer->writeBytes(data, static_cast<Adesk::UIntPtr>(size < 0 ? 0 : size));
  VLT_ASSERT_STATUS(es);
  return es;
}

Acad::ErrorStatus VltAdbReadItem(AcDbDwgFiler* filer, void* buffer, long& size) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  Adesk::Int32 stored = 0;
  VLT_ASSERT_STATUS(filer->readInt32(&stored));
  // Checked before any data is read, so the item cannot overrun the buffer: a stored count of 40
  // against a size of 32 returns kNewerRecord with the buffer untouched.
  if (stored < 0 || size < stored) {
    VLT_ASSERT(stored >= 0 && size >= stored)(stored)(size);
    return vlt::kit::kNewerRecord;
  }
  const Acad::ErrorStatus es = filer->readBytes(buffer, static_cast<Adesk::UIntPtr>(stored));
  VLT_ASSERT_STATUS(es);
  return es;
}
