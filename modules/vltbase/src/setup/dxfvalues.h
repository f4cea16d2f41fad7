#pragma once
// Values of DXF items read one after another without looking at their group
// codes: each is taken by the kind of value the item really holds, so that a
// record with items out of place reads wrong values, never wild pointers.
#include "acad/resbuf.h"
#include "mfc/cstring.h"

#include <cmath>
#include <cstdint>

namespace vlt::base::setup {

inline bool isIntegerItem(const resbuf& item) {
  const auto kind = vlt::host::resbufValueKind(item.restype);
  return kind == vlt::host::ResbufValue::Int16 || kind == vlt::host::ResbufValue::Int32 ||
         kind == vlt::host::ResbufValue::Int64;
}

inline bool isRealItem(const resbuf& item) {
  const auto kind = vlt::host::resbufValueKind(item.restype);
  return kind == vlt::host::ResbufValue::Real || kind == vlt::host::ResbufValue::Point2d ||
         kind == vlt::host::ResbufValue::Point3d;
}

// The item's 32-bit integer (a real is truncated, anything else is 0).
inline std::int32_t int32Of(const resbuf& item) {
  if (isIntegerItem(item)) return item.resval.rlong;
  if (isRealItem(item) && std::isfinite(item.resval.rreal) && std::fabs(item.resval.rreal) < 2147483648.0)
    return static_cast<std::int32_t>(item.resval.rreal);
  return 0;
}

// The item's 16-bit integer: the low half of its 32-bit value.
inline std::int16_t int16Of(const resbuf& item) { return static_cast<std::int16_t>(int32Of(item)); }

inline double realOf(const resbuf& item) {
  if (isRealItem(item)) return item.resval.rreal;
  if (isIntegerItem(item)) return static_cast<double>(item.resval.rlong);
  return 0.0;
}

inline CString textOf(const resbuf& item) {
  if (vlt::host::resbufValueKind(item.restype) == vlt::host::ResbufValue::String && item.resval.rstring != nullptr)
    return CString(item.resval.rstring);
  return CString();
}

}  // namespace vlt::base::setup
