#pragma once
// The items of hand records that stay by hand, each a call of its own with
// the code the writer gives it (the carpet parts' records). Binary: every
// call's failing status goes to the module's failed-call report and filing
// goes on; a failing read leaves its
// member as it was. DXF: each item is taken by position and must stand
// under the code the writer gives it; one that does not keeps its member,
// fails the filer and ends the record.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/line2d.h"
#include "ge/point2d.h"
#include "mfc/cstring.h"

#include <cstdint>

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace vlt::kit::hand {

class DwgIn {
 public:
  explicit DwgIn(AcDbDwgFiler& filer) : filer_(filer) {}
  bool real(int, double& value);
  bool int32(int, int& value);
  bool uint32(int, std::uint32_t& value);
  // A 32-bit flag word: true exactly when it is 1.
  bool boolean(int, bool& value);
  // A one-byte flag (the host's bool item).
  bool byteFlag(int, bool& value);
  bool point(AcGePoint2d& value);
  bool line(AcGeLine2d& value);
  bool text(int, CString& value);
  // A hard pointer; its status is not checked.
  bool id(int, AcDbObjectId& value);
  bool ended() const { return false; }
  bool ok() const;

 private:
  AcDbDwgFiler& filer_;
};

class DxfIn {
 public:
  // `failure`: the filer status a misplaced item gives (over what the
  // host's geometry reader set, unless it is the default).
  explicit DxfIn(AcDbDxfFiler& filer, Acad::ErrorStatus failure = Acad::eInvalidDxfCode)
      : filer_(filer), failure_(failure) {}
  bool real(int code, double& value);
  bool int32(int code, int& value);
  bool uint32(int code, std::uint32_t& value);
  // A flag group: true when its value is not 0.
  bool boolean(int code, bool& value);
  bool byteFlag(int code, bool& value) { return boolean(code, value); }
  bool point(AcGePoint2d& value);
  bool line(AcGeLine2d& value);
  bool text(int code, CString& value);
  bool id(int code, AcDbObjectId& value);
  bool ended() const { return ended_; }
  bool ok() const { return !ended_; }

 private:
  bool integer(int code, std::int64_t& value);
  template <class M>
  bool item(int code, M& value);
  void end(int code);

  AcDbDxfFiler& filer_;
  Acad::ErrorStatus failure_;
  bool ended_ = false;
};

class DwgOut {
 public:
  explicit DwgOut(AcDbDwgFiler& filer) : filer_(filer) {}
  void real(int, double value);
  void int32(int, int value);
  void uint32(int, std::uint32_t value);
  void boolean(int, bool value);
  void byteFlag(int, bool value);
  void point(const AcGePoint2d& value);
  void line(const AcGeLine2d& value);
  void text(int, const CString& value);
  void id(int, const AcDbObjectId& value);

 private:
  AcDbDwgFiler& filer_;
};

class DxfOut {
 public:
  explicit DxfOut(AcDbDxfFiler& filer) : filer_(filer) {}
  void real(int code, double value);
  void int32(int code, int value);
  // A 16-bit group (codes 60 to 79, 170 to 179, ...): the low 16 bits.
  void int16(int code, int value);
  void uint32(int code, std::uint32_t value);
  void boolean(int code, bool value);
  void byteFlag(int code, bool value) { boolean(code, value); }
  void point(const AcGePoint2d& value);
  void line(const AcGeLine2d& value);
  void text(int code, const CString& value);
  void id(int code, const AcDbObjectId& value);

 private:
  AcDbDxfFiler& filer_;
};

}  // namespace vlt::kit::hand
