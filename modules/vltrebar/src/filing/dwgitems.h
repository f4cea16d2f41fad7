#pragma once
// Checked binary items of the module's records. Every call's status goes to
// the checked-call reporting; a read that fails leaves the member as it was.
// The records' 32-bit flags ("Boolean" items) are written and read as the
// whole 32-bit word, so that a flag field holding another value keeps it.
#include "core/adesk.h"
#include "db/dwgfiler.h"
#include "mfc/cstring.h"

class AcGePoint2d;
class AcGeVector3d;

namespace vlt::rebar::dwg {

void writeInt16(AcDbDwgFiler* filer, Adesk::Int32 value);  // its low 16 bits
void writeInt32(AcDbDwgFiler* filer, Adesk::Int32 value);
void writeUInt32(AcDbDwgFiler* filer, Adesk::UInt32 value);
void writeFlag(AcDbDwgFiler* filer, Adesk::Int32 value);  // the 32-bit Boolean word
void writeBool(AcDbDwgFiler* filer, bool value);
void writeDouble(AcDbDwgFiler* filer, double value);
void writeString(AcDbDwgFiler* filer, const CString& value);
void writePoint2d(AcDbDwgFiler* filer, const AcGePoint2d& value);
void writeVector3d(AcDbDwgFiler* filer, const AcGeVector3d& value);

bool readInt16(AcDbDwgFiler* filer, Adesk::Int16& value);
bool readInt32(AcDbDwgFiler* filer, Adesk::Int32& value);
bool readUInt32(AcDbDwgFiler* filer, Adesk::UInt32& value);
bool readBool(AcDbDwgFiler* filer, bool& value);
bool readDouble(AcDbDwgFiler* filer, double& value);
bool readString(AcDbDwgFiler* filer, CString& value);
bool readPoint2d(AcDbDwgFiler* filer, AcGePoint2d& value);
bool readVector3d(AcDbDwgFiler* filer, AcGeVector3d& value);

// A 16-bit item widened with its sign into a member of any integer or
// enumeration type.
template <class M>
bool readInt16Into(AcDbDwgFiler* filer, M& member) {
  Adesk::Int16 v = 0;
  if (!readInt16(filer, v)) return false;
  member = static_cast<M>(v);
  return true;
}
// A 32-bit item (Int32 or Boolean word) into such a member.
template <class M>
bool readInt32Into(AcDbDwgFiler* filer, M& member) {
  Adesk::Int32 v = 0;
  if (!readInt32(filer, v)) return false;
  member = static_cast<M>(v);
  return true;
}
template <class M>
bool readFlagInto(AcDbDwgFiler* filer, M& member) {
  return readInt32Into(filer, member);
}

}  // namespace vlt::rebar::dwg
