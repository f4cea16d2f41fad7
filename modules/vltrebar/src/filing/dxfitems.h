#pragma once
// Checked DXF items shared by the module's positional records. Integer
// members go under their flag group with their low 16 bits, so that a flag
// field holding more than 0 and 1 keeps its value; texts go under group 1.
#include "core/adesk.h"
#include "db/dxffiler.h"
#include "mfc/cstring.h"
#include "vlt_assert/status_check.h"

namespace vlt::rebar::dxf {

inline Adesk::Int16 low16(Adesk::Int32 value) {
  return static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(value & 0xFFFF));
}

inline void writeInteger(AcDbDxfFiler* filer, int code, Adesk::Int32 value) {
  VLT_ASSERT_STATUS(filer->writeInt16(code, low16(value)));
}

inline void writeText(AcDbDxfFiler* filer, const CString& text) {
  VLT_ASSERT_STATUS(filer->writeString(1, text.GetString()));
}

}  // namespace vlt::rebar::dxf
