#pragma once
// What the document module's hand filers share (their records hold counts
// and lists the kit's field descriptions do not express; the kit's shielded
// gives them the filer boundary): the version notice, byte blocks read from
// the binary filer in slices (so a damaged count costs no memory beyond the
// data) and written to DXF as 310 chunks, and the DXF groups the records
// read one by one.
#include "core/acad_status.h"

#include <cstdint>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;
struct resbuf;

namespace vlt::doc::filing {

// The application name the document module's records report their versions
// under.
inline constexpr const wchar_t* kAppName = L"VeltDOC.ARX";

// vlt_warnOnNewVersion with kAppName.
void versionRead(int stored, int current);

// Reads `count` bytes into `out` (replacing it); on a failure `out` is left
// empty and the filer's status returned.
Acad::ErrorStatus readBytes(AcDbDwgFiler& filer, std::uint32_t count, std::vector<unsigned char>& out);

// The bytes as 310 chunks of at most 127 bytes.
Acad::ErrorStatus writeChunks(AcDbDxfFiler& filer, const unsigned char* data, std::uint32_t count);
// Reads 310 chunks until `count` bytes are read. A missing chunk, another
// group or more bytes than `count` fail (eInvalidDxfCode / eInvalidInput,
// the filer's status set); `out` is then left empty.
Acad::ErrorStatus readChunks(AcDbDxfFiler& filer, std::uint32_t count, std::vector<unsigned char>& out);

// Reads the next group, which must have `code` and hold an integer; else it
// is pushed back, the filer's status set to eInvalidDxfCode and false
// returned.
bool readInteger(AcDbDxfFiler& filer, int code, std::int64_t& value);

}  // namespace vlt::doc::filing

