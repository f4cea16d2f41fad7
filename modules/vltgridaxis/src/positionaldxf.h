#pragma once
// The DXF records of grid axes and rasters are read by position: each value
// is the next item, whatever its group code, taken by the kind of value the
// item holds (an integer under a real's code reads as that integer, and the
// other way round). An item that cannot be read, or that holds no value of
// the kind asked for, ends the record: the member keeps its value, the
// filer is left failing and later reads of the record do nothing.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"

class AcDbDxfFiler;

namespace vlt::gridaxis {

class PositionalDxfReader {
 public:
  explicit PositionalDxfReader(AcDbDxfFiler& filer) : filer_(filer) {}

  // Integers: the low 16 or 32 bits of the item's value.
  bool int16(Adesk::Int16& value);
  bool uint16(Adesk::UInt16& value);
  bool int32(Adesk::Int32& value);
  bool uint32(Adesk::UInt32& value);
  bool real(double& value);
  bool point(AcGePoint3d& value);
  bool vector(AcGeVector3d& value);
  bool text(CString& value);
  // A reference (null for handle 0).
  bool id(AcDbObjectId& value);
  // Any item, read over.
  bool skip();
  // A one-byte chunk, taken as the base module's chunk readers take it.
  template <class T>
  bool chunk(VLT_CBinaryChunk<T>& value) {
    if (!ok()) return false;
    const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(value, &filer_);
    if (es != Acad::eOk) end(es);
    return ok();
  }

  // False once the record has ended early (or the filer failed).
  bool ok() const;
  AcDbDxfFiler& filer() const { return filer_; }

 private:
  // Reads the next item; false (the record ended) when it fails.
  bool next(resbuf& item);
  bool integer(Adesk::Int64& value);
  void end(Acad::ErrorStatus status);

  AcDbDxfFiler& filer_;
  bool ended_ = false;
};

}  // namespace vlt::gridaxis
