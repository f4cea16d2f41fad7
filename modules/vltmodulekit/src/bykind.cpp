// DXF values taken by the kind of value their group holds (bykind.h).
#include "vltmodulekit/bykind.h"

#include <cmath>

namespace vlt::kit {

namespace bykind {

using vlt::host::ResbufValue;

ResbufValue kindOf(AcDbDxfFiler& filer, const resbuf& item) {
  const ResbufValue kind = vlt::host::resbufValueKind(item.restype);
  return vlt::host::dxfItemHolds(filer, item, kind) ? kind : ResbufValue::None;
}

namespace {

// The group's integer as 32 bits: an integer's (a 64-bit one's low half),
// a finite real's integer part within the 32-bit range, else 0.
std::int32_t integer32(AcDbDxfFiler& filer, const resbuf& item) {
  switch (kindOf(filer, item)) {
    case ResbufValue::Int16: return item.resval.rint;
    case ResbufValue::Int32: return item.resval.rlong;
    case ResbufValue::Int64: return static_cast<std::int32_t>(static_cast<std::uint32_t>(item.resval.mnInt64));
    case ResbufValue::Real:
    case ResbufValue::Point2d:
    case ResbufValue::Point3d: {
      const double value = item.resval.rreal;
      if (std::isfinite(value) && std::fabs(value) < 2147483648.0) return static_cast<std::int32_t>(value);
      return 0;
    }
    default: return 0;
  }
}

}  // namespace

std::int64_t integerOf(AcDbDxfFiler& filer, const resbuf& item, Item as) {
  const std::int32_t value = integer32(filer, item);
  switch (as) {
    case Item::Bool:
    case Item::Boolean:
    case Item::Int16: return static_cast<std::int16_t>(value);
    case Item::UInt16: return static_cast<std::uint16_t>(value);
    case Item::Int8: return static_cast<std::int8_t>(value);
    case Item::UInt8: return static_cast<std::uint8_t>(value);
    case Item::UInt32: return static_cast<std::uint32_t>(value);
    default: return value;
  }
}

double realOf(AcDbDxfFiler& filer, const resbuf& item) {
  switch (kindOf(filer, item)) {
    case ResbufValue::Real:
    case ResbufValue::Point2d:
    case ResbufValue::Point3d: return std::isfinite(item.resval.rreal) ? item.resval.rreal : 0.0;
    case ResbufValue::Int16:
    case ResbufValue::Int32:
    case ResbufValue::Int64: return static_cast<double>(integer32(filer, item));
    default: return 0.0;
  }
}

}  // namespace bykind

bool skipByKind(AcDbDxfFiler& filer) {
  std::int64_t ignored = 0;
  return readByKind(filer, Item::Int32, ignored);
}

}  // namespace vlt::kit
