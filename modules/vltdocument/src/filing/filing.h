#pragma once
// What the document module's hand filers share (their records hold counts
// and lists the kit's field descriptions do not express; the kit's shielded
// gives them the filer boundary): the version notice, and the DXF forms of
// their records: the subclass marker and version group, byte blocks as a
// count and 310 chunks, the groups read one by one.
#include "core/acad_status.h"

#include <cstdint>
#include <vector>

class AcDbDxfFiler;

namespace vlt::doc::filing {

// The application name the document module's records report their versions
// under.
inline constexpr const wchar_t* kAppName = L"VeltDOC.ARX";

// vlt_warnOnNewVersion with kAppName.
void versionRead(int stored, int current);

// Reads the next group, which must have `code` and hold an integer; else it
// is pushed back, the filer's status set (eInvalidDxfCode, eInvalidInput for
// a group without an integer) and false returned.
bool readInteger(AcDbDxfFiler& filer, int code, std::int64_t& value);

// The head of a record's DXF form after the object's own part: the subclass
// marker, then the version under `versionCode`.
enum class DxfHead {
  kRead,     // `version` holds the version, the notice was given
  kMissing,  // the record has no marker (written by a program that knew no DXF form)
  kNewer,    // a version above `current`: the caller answers 301
  kFailed,   // no version group: the filer's status tells
};
DxfHead readDxfHead(AcDbDxfFiler& filer, const wchar_t* marker, int versionCode, int current, std::int64_t& version);

// A byte block: its count under `countCode`, then 310 chunks of at most 127
// bytes.
Acad::ErrorStatus writeDxfBytes(AcDbDxfFiler& filer, int countCode, const void* data, std::uint32_t count);
// Reads a block written so. A count below zero, a missing chunk, another
// group or more bytes than counted fail (the filer's status set); `out` is
// then left empty.
Acad::ErrorStatus readDxfBytes(AcDbDxfFiler& filer, int countCode, std::vector<std::uint8_t>& out);

}  // namespace vlt::doc::filing
