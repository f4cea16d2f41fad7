#pragma once
// The reader of the module's positional DXF records: groups are taken one
// after the other and used by their place in the record, whatever their
// codes. Each read takes the value of the next group when the group holds a
// value of the kind asked for. A group that cannot be read, or that holds
// another kind of value, ends the record: the member keeps its value, the
// filer is left failing and every later read of the record does nothing.
#include "acad/resbuf.h"
#include "core/adesk.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"

class AcDbDxfFiler;
class AcDbObjectId;
class AcGePoint3d;
class AcGeVector3d;

namespace vlt::rebar {

class DxfPositionalReader {
 public:
  explicit DxfPositionalReader(AcDbDxfFiler* filer) : m_filer(filer) {}

  // An integer group (any width), taken as its low 16 / 32 bits.
  bool int16(Adesk::Int16& value);
  bool int32(Adesk::Int32& value);
  bool real(double& value);
  bool text(CString& value);
  bool vector(AcGeVector3d& value);
  bool point(AcGePoint3d& value);
  // An id from the group's entity name (a null name gives the null id).
  bool id(AcDbObjectId& value);
  // A binary chunk: more than one byte replaces the front of the block.
  template <class T>
  bool chunk(VLT_CBinaryChunk<T>& block) {
    resbuf item{};
    if (!next(item, vlt::host::ResbufValue::Binary)) return false;
    block.assign(item.resval.rbinary);
    return true;
  }
  // A group of any kind, read over.
  bool skip();
  // The next read takes its group only under `code`: a group of another
  // code ends the record as a value of another kind does.
  DxfPositionalReader& at(int code) {
    m_code = code;
    return *this;
  }

  // False once the record has ended early.
  bool ok() const { return m_ok; }
  Acad::ErrorStatus status() const;
  AcDbDxfFiler* filer() const { return m_filer; }

  // The 16-bit value widened into a member of any integer or enumeration type.
  template <class M>
  bool int16Into(M& member) {
    Adesk::Int16 v = 0;
    if (!int16(v)) return false;
    member = static_cast<M>(v);
    return true;
  }
  // A flag read as 1 when the value is not 0.
  template <class M>
  bool flagInto(M& member) {
    Adesk::Int16 v = 0;
    if (!int16(v)) return false;
    member = static_cast<M>(v != 0 ? 1 : 0);
    return true;
  }

 private:
  // Reads the next group; true when it holds a value of `kind` (for
  // integers: any integer kind).
  bool next(resbuf& item, vlt::host::ResbufValue kind);
  bool integer(Adesk::Int64& value);
  void end(Acad::ErrorStatus status);

  AcDbDxfFiler* m_filer;
  bool m_ok = true;
  int m_code = -1;
};

}  // namespace vlt::rebar
