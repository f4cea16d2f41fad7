#pragma once
// What the hand filers of the module share: the status every record reader
// answers for a newer record, the version notice, binary reads that report a
// failing status and go on, the bound of counts by the data left, and the
// positional DXF reader with the reserved chunk.
#include "core/acad_status.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/positionaldxf.h"

#include <cstdint>

namespace vlt::loads {

// A record of a newer version (or another kind).
inline constexpr Acad::ErrorStatus kNewerRecord = static_cast<Acad::ErrorStatus>(301);
// A DXF record without its subclass marker.
inline constexpr Acad::ErrorStatus kNoSubclass = static_cast<Acad::ErrorStatus>(52);

// vlt_warnOnNewVersion with the loads module's application name.
void warnOnVersion(int stored, int current);

// Whether `count` items of at least `itemSize` bytes each can still follow
// in the filer (always true for filers that cannot tell).
bool fitsInData(const AcDbDwgFiler& filer, std::uint64_t count, std::uint64_t itemSize);

// Binary reads: a failing status is reported and the value left as it was.
void readInt32(AcDbDwgFiler& filer, Adesk::Int32& value);
void readInt16(AcDbDwgFiler& filer, Adesk::Int16& value);
void readDouble(AcDbDwgFiler& filer, double& value);
void readFlag(AcDbDwgFiler& filer, Adesk::Int32& value);
void readFlag(AcDbDwgFiler& filer, bool& value);
void readString(AcDbDwgFiler& filer, CString& value);
void readPoint(AcDbDwgFiler& filer, AcGePoint3d& value);
void readSoftId(AcDbDwgFiler& filer, AcDbObjectId& value);
// Writes that report a failing status.
void writeString(AcDbDwgFiler& filer, const CString& value);

// The items of a DXF record by position. The first item that does not hold
// a value of the field's kind ends the record: that field and every later
// one keep their values and the filer is left failing.
class DxfItems {
 public:
  explicit DxfItems(AcDbDxfFiler& filer) : in_(filer) {}
  bool ok() const { return in_.ok() && !failed_; }
  Acad::ErrorStatus status() const { return in_.filer().filerStatus(); }

  bool int32(Adesk::Int32& field);
  bool int16(Adesk::Int16& field);
  // An integer item taken as a flag word (its value, as 16-bit items hold it).
  bool flag(Adesk::Int32& field);
  bool flag(bool& field);
  bool real(double& field);
  bool text(CString& field);
  bool point(AcGePoint3d& field);
  bool objectId(AcDbObjectId& field);
  template <class T>
  bool chunk(VLT_CBinaryChunk<T>& field) {
    if (!ok()) return false;
    if (vlt_dxfInBinaryChunk(field, &in_.filer()) != Acad::eOk) {
      fail();
      return false;
    }
    return true;
  }
  bool skip() { return ok() && in_.skip(); }

 private:
  void fail();
  vlt::kit::PositionalDxfReader in_;
  bool failed_ = false;
};

}  // namespace vlt::loads
