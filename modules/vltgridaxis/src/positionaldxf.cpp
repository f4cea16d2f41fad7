/*
 * Turns the items of a DXF filer into typed values, one item for each read. The public reads fetch
 * through next(), check the kind of the item and then either store the converted value or call
 * end(). The four integer reads share integer(), which yields 64 bits for them to narrow, and
 * vector() goes through point(). The ended flag and the filer's status together decide ok(), so
 * one failure stops the reads that follow and a caller may check once after a series of them.
 */
#include "positionaldxf.h"

#include "db/dbmain.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "vlt_assert/status_check.h"

#include <cmath>
#include <cstdint>

namespace vlt::gridaxis {

using vlt::host::ResbufValue;

namespace {

// Any width of integer or a real will do, which lets integer() and real() accept each other's
// items.
bool holdsNumber(AcDbDxfFiler& filer, const resbuf& item) {
  for (ResbufValue kind : {ResbufValue::Int16, ResbufValue::Int32, ResbufValue::Int64, ResbufValue::Real}) {
    if (vlt::host::dxfItemHolds(filer, item, kind)) return true;
  }
  return false;
}

// Where the filer put the item's number: a real for a real's code, else
// the integer fields.
bool realSlot(const resbuf& item) { return vlt::host::resbufValueKind(item.restype) == ResbufValue::Real; }

}  // namespace

bool PositionalDxfReader::ok() const { return !ended_ && filer_.filerStatus() == Acad::eOk; }

// A failure the filer already carries is kept, so the status seen at the end is that of the first
// thing that went wrong.
void PositionalDxfReader::end(Acad::ErrorStatus status) {
  ended_ = true;
  if (filer_.filerStatus() == Acad::eOk) filer_.setFilerStatus(status);
}

bool PositionalDxfReader::next(resbuf& item) {
  if (!ok()) return false;
  const Acad::ErrorStatus es = filer_.readResBuf(&item);
  VLT_ASSERT_STATUS(es);
  // A read may return eOk and still leave the filer failing; both are checked, and the read's own
  // status is preferred as the reason.
  if (es != Acad::eOk || filer_.filerStatus() != Acad::eOk) {
    end(es != Acad::eOk ? es : filer_.filerStatus());
    return false;
  }
  return true;
}

bool PositionalDxfReader::integer(Adesk::Int64& value) {
  resbuf item{};
  if (!next(item)) return false;
  if (!holdsNumber(filer_, item)) {
    end(Acad::eInvalidInput);
    return false;
  }
  if (realSlot(item)) {
    const double r = item.resval.rreal;
    // A real that is no integer of 64 bits is no value of this record.
    if (!std::isfinite(r) || std::fabs(r) >= 9.2e18) {
      // The bound lies just under 2^63 (about 9.223e18), so the cast below stays in range; NaN and
      // infinities are refused here too. Fractions are cut toward zero: 2.9 becomes 2 and -2.9
      // becomes -2.
      end(Acad::eInvalidInput);
      return false;
    }
    value = static_cast<Adesk::Int64>(r);
  } else {
    value = item.resval.mnInt64;
  }
  return true;
}

bool PositionalDxfReader::int16(Adesk::Int16& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  // Wider values wrap instead of failing: 65535 becomes -1 and 70000 becomes 4464. Masking is done
  // unsigned to keep the bit pattern of negative values.
  value = static_cast<Adesk::Int16>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu));
  return true;
}

bool PositionalDxfReader::uint16(Adesk::UInt16& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  value = static_cast<Adesk::UInt16>(static_cast<std::uint64_t>(v) & 0xFFFFu);
  return true;
}

bool PositionalDxfReader::int32(Adesk::Int32& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  // The same wrap at 32 bits: 4294967295 is read as -1.
  value = static_cast<Adesk::Int32>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu));
  return true;
}

bool PositionalDxfReader::uint32(Adesk::UInt32& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  value = static_cast<Adesk::UInt32>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu);
  return true;
}

bool PositionalDxfReader::real(double& value) {
  resbuf item{};
  if (!next(item)) return false;
  if (!holdsNumber(filer_, item)) {
    end(Acad::eInvalidInput);
    return false;
  }
  // The slot must be chosen by the item's code, as only one of the two fields holds its number.
  // Integers beyond 2^53 may be rounded as a double.
  value = realSlot(item) ? item.resval.rreal : static_cast<double>(item.resval.mnInt64);
  return true;
}

bool PositionalDxfReader::point(AcGePoint3d& value) {
  resbuf item{};
  if (!next(item)) return false;
  if (!vlt::host::dxfItemHolds(filer_, item, ResbufValue::Point3d)) {
    end(Acad::eInvalidInput);
    return false;
  }
  value.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  return true;
}

bool PositionalDxfReader::vector(AcGeVector3d& value) {
  AcGePoint3d p;
  if (!point(p)) return false;
  value.set(p.x, p.y, p.z);
  return true;
}

bool PositionalDxfReader::text(CString& value) {
  resbuf item{};
  if (!next(item)) return false;
  if (!vlt::host::dxfItemHolds(filer_, item, ResbufValue::String) || item.resval.rstring == nullptr) {
    end(Acad::eInvalidInput);
    return false;
  }
  // The assignment copies the characters, so the value does not depend on the local item.
  value = item.resval.rstring;
  return true;
}

bool PositionalDxfReader::id(AcDbObjectId& value) {
  resbuf item{};
  if (!next(item)) return false;
  if (!vlt::host::dxfItemHolds(filer_, item, ResbufValue::Name)) {
    end(Acad::eInvalidInput);
    return false;
  }
  // A reference the drawing cannot resolve is reported and read as null.
  AcDbObjectId read;
  // An empty handle text gives a null id without a lookup. A failed lookup does not end the
  // record, unlike an item of the wrong kind: the read still returns true and the next items stay
  // in step.
  if (item.resval.rlname[0] != 0) {
    const Acad::ErrorStatus es = acdbGetObjectId(read, item.resval.rlname);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) read = AcDbObjectId();
  }
  value = read;
  return true;
}

bool PositionalDxfReader::skip() {
  resbuf item{};
  return next(item);
}

}  // namespace vlt::gridaxis
