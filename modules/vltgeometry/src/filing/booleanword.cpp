// The Boolean field's whole word on the filers that keep it.
#include "filing/booleanword.h"

#include "db/binarydwgfiler.h"
#include "vltgeometry/dwgbufferfiler.h"

namespace vlt::geom::filing {

Acad::ErrorStatus writeBooleanWord(AcDbDwgFiler& filer, Adesk::Int32 value) {
  // The binary filer's Boolean is this same 32-bit word.
  if (dynamic_cast<vlt::host::BinaryDwgFiler*>(&filer) != nullptr) return filer.writeInt32(value);
  if (auto* buffer = dynamic_cast<vlt::DwgBufferFiler*>(&filer)) return buffer->writeBooleanWord(value);
  return filer.writeBoolean(value != 0);
}

Acad::ErrorStatus readBooleanWord(AcDbDwgFiler& filer, Adesk::Int32& value) {
  if (dynamic_cast<vlt::host::BinaryDwgFiler*>(&filer) != nullptr) return filer.readInt32(&value);
  if (auto* buffer = dynamic_cast<vlt::DwgBufferFiler*>(&filer)) return buffer->readBooleanWord(&value);
  Adesk::Boolean b = false;
  const Acad::ErrorStatus es = filer.readBoolean(&b);
  if (es == Acad::eOk) value = b ? 1 : 0;
  return es;
}

}  // namespace vlt::geom::filing
