#pragma once
// For the records that stay by hand: a counted byte string in the binary
// record, a UInt32 byte count then the bytes through the filer's byte-block
// operation (nothing after a count of 0).
#include "core/acad_status.h"
#include "db/dwgfiler.h"

#include <string>

namespace vlt::kit {

// The first failing call's status, else the filer's.
Acad::ErrorStatus writeDwgCountedBytes(AcDbDwgFiler& filer, const std::string& bytes);
// Empties `bytes`, then reads in pieces, so that a count beyond the data
// ends with the first failing read instead of a huge buffer (`bytes` then
// holds what was read before it).
Acad::ErrorStatus readDwgCountedBytes(AcDbDwgFiler& filer, std::string& bytes);

}  // namespace vlt::kit
