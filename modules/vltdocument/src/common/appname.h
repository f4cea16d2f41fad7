#pragma once
// The application name the document module's records report their versions
// under (the kit's version notice, vlt_warnOnNewVersion).
namespace vlt::doc {

inline constexpr const wchar_t* kAppName = L"VeltDOC.ARX";

}  // namespace vlt::doc
