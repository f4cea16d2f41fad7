#pragma once
// What the binary and the DXF record of the mesh parameters share.
#include "core/adesk.h"
#include "mfc/cstring.h"
#include "vltrebar/meshparam.h"

namespace vlt::rebar::meshparam {

// The marker after the version and at the end of both records.
inline constexpr Adesk::Int32 kMarker = 12345663;
// The oldest version read; older ones, like newer ones, answer 301.
inline constexpr int kOldestVersion = 22;
inline constexpr const wchar_t* kAppName = L"VeltCADB.ARX";

// The grades written: those of a layout.
inline Adesk::Int16 writtenCount(const VLT_CMeshParam::GradeMap& grades) {
  Adesk::Int16 count = 0;
  for (const auto& entry : grades)
    if (!entry.first.isNull()) ++count;
  return count;
}

// The project file and the steel-list table of a record below 600, by its
// standard selector (1 the first pair, any other value the second).
inline CString oldProjectFile(int selector) { return selector == 1 ? L"vltbsusr_43.dvb" : L"vltbsusr_49.dvb"; }
inline CString oldStandard(int selector) { return selector == 1 ? L"DIN_1045.INI" : L"OEN_4300.INI"; }

}  // namespace vlt::rebar::meshparam
