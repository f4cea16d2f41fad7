#pragma once
// The items of one DXF record, read one at a time: an item is taken only
// under the codes the writer puts at that place, and one of another code is
// left to be read again. Values are taken only when the item holds a value
// of the kind asked for. An item that must come and does not ends the
// record with the reader's failing status on the filer.
#include "acad/resbuf.h"
#include "db/dbid.h"
#include "db/dxffiler.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

#include <initializer_list>

namespace vlt::drafting {

class DxfItems {
 public:
  explicit DxfItems(AcDbDxfFiler& filer, Acad::ErrorStatus failure = Acad::eInvalidDxfCode)
      : filer_(filer), failure_(failure) {}

  // True while the record has items left before its end or its extended data.
  bool more();
  // Reads the next item into `item` when its code is one of `codes` (and it
  // holds a value); otherwise leaves it to be read again: false.
  bool take(std::initializer_list<int> codes);
  // take(), else the filer's error is set to the failing status with
  // "\nError: expected group code %d" and the first code: false.
  bool expect(std::initializer_list<int> codes);
  // The code of the item taken last.
  int code() const { return item_.restype; }

  // The value of the item taken last.
  Adesk::Int16 int16() const { return item_.resval.rint; }
  Adesk::Int32 int32() const { return item_.resval.rlong; }
  double real() const { return item_.resval.rreal; }
  AcGePoint3d point() const { return {item_.resval.rpoint[0], item_.resval.rpoint[1], item_.resval.rpoint[2]}; }
  AcGeVector3d vector() const { return {item_.resval.rpoint[0], item_.resval.rpoint[1], item_.resval.rpoint[2]}; }
  CString text() const { return CString(item_.resval.rstring != nullptr ? item_.resval.rstring : L""); }
  // The object id the item names; null for a null reference or one that
  // does not convert.
  AcDbObjectId id() const;
  const resbuf& item() const { return item_; }

  AcDbDxfFiler& filer() { return filer_; }

 private:
  AcDbDxfFiler& filer_;
  Acad::ErrorStatus failure_;
  resbuf item_{};
};

}  // namespace vlt::drafting
