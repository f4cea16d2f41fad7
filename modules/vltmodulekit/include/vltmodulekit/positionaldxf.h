#pragma once
// The reader of DXF records that are read by position: each value is the
// next group, whatever its code, taken when the group holds a value of the
// kind asked for (any integer width for an integer, never a real for one). A group that cannot be read, or that
// holds no value of the kind asked for, ends the record: the member keeps
// its value, the filer is left failing (eInvalidDxfCode for a group of the
// wrong kind) and every later read of the record does nothing.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "mfc/cstring.h"

#include <initializer_list>

class AcDbDxfFiler;
class AcDbObjectId;
class AcGePoint3d;
struct resbuf;
namespace vlt::host {
enum class ResbufValue;
}

namespace vlt::kit {

class PositionalDxfReader {
 public:
  explicit PositionalDxfReader(AcDbDxfFiler& filer) : filer_(filer) {}

  // An integer group of any width, taken as its low 32 bits.
  bool int32(Adesk::Int32& value);
  bool real(double& value);
  bool text(CString& value);
  // A flag: an integer group, true exactly when its value is 1.
  bool flag(bool& value);
  // A point group (any point kind).
  bool point(AcGePoint3d& value);
  // An object name group (soft and hard pointers and owners).
  bool objectId(AcDbObjectId& value);
  // A group of any kind, read over.
  bool skip();

  // False once the record has ended early.
  bool ok() const { return ok_; }
  bool ended() const { return !ok_; }
  Acad::ErrorStatus status() const;
  AcDbDxfFiler& filer() const { return filer_; }

 private:
  bool next(resbuf& item);
  // The next group when it holds a value of one of `kinds`; else the record ends.
  bool take(resbuf& item, std::initializer_list<vlt::host::ResbufValue> kinds);
  void end(Acad::ErrorStatus status);

  AcDbDxfFiler& filer_;
  bool ok_ = true;
};

}  // namespace vlt::kit
