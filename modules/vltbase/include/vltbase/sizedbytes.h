#pragma once
// Byte strings whose length word comes from the data: read in slices, so
// that a damaged length costs no more memory than the data really holds.
#include "core/acad_status.h"

#include <cstdint>
#include <string>
#include <vector>

class AcDbDwgFiler;

namespace vlt::serialization {

// Reads `length` bytes into `out` (replacing it). A read that fails leaves
// `out` empty and returns the filer's status.
Acad::ErrorStatus readSizedBytes(AcDbDwgFiler& filer, std::uint32_t length, std::string& out);
Acad::ErrorStatus readSizedBytes(AcDbDwgFiler& filer, std::uint32_t length, std::vector<std::uint8_t>& out);

// Writes the length word and the bytes (no bytes when empty).
Acad::ErrorStatus writeSizedBytes(AcDbDwgFiler& filer, const std::string& bytes);

}  // namespace vlt::serialization
