#pragma once
// The items of the carpet parts' records. Binary: every call's status goes
// to the checked-call report and filing goes on; a failing read leaves its
// member as it was. DXF: each item is taken by position and must stand
// under the code the writer gives it; one that does not keeps its member,
// fails the filer and ends the record.
#include "ge/point2d.h"

#include <cstdint>

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace vlt::carpet::parts {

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
  bool ended() const { return false; }
  bool ok() const;

 private:
  AcDbDwgFiler& filer_;
};

class DxfIn {
 public:
  explicit DxfIn(AcDbDxfFiler& filer) : filer_(filer) {}
  bool real(int code, double& value);
  bool int32(int code, int& value);
  bool uint32(int code, std::uint32_t& value);
  // A flag group: true when its value is not 0.
  bool boolean(int code, bool& value);
  bool byteFlag(int code, bool& value) { return boolean(code, value); }
  bool point(AcGePoint2d& value);
  bool ended() const { return ended_; }
  bool ok() const { return !ended_; }

 private:
  bool integer(int code, std::int64_t& value);
  void end(int code);

  AcDbDxfFiler& filer_;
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

 private:
  AcDbDwgFiler& filer_;
};

class DxfOut {
 public:
  explicit DxfOut(AcDbDxfFiler& filer) : filer_(filer) {}
  void real(int code, double value);
  void int32(int code, int value);
  void uint32(int code, std::uint32_t value);
  void boolean(int code, bool value);
  void byteFlag(int code, bool value) { boolean(code, value); }
  void point(const AcGePoint2d& value);

 private:
  AcDbDxfFiler& filer_;
};

}  // namespace vlt::carpet::parts
