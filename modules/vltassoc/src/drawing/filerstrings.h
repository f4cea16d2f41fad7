#pragma once
// The counted byte strings of the network record: a UInt32 byte count, then
// the bytes through the filer's byte-block operation (nothing after 0).
#include "core/acad_status.h"
#include "db/dwgfiler.h"

#include <string>

namespace vlt::assoc::arx::detail {

Acad::ErrorStatus writeCountedString(AcDbDwgFiler& filer, const std::string& text);
// Reads in pieces, so that a count beyond the data ends with the first
// failing read instead of a huge buffer.
Acad::ErrorStatus readCountedString(AcDbDwgFiler& filer, std::string& text);

}  // namespace vlt::assoc::arx::detail
