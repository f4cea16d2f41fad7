#pragma once
// The keys of the module's data in a drawing's named-object dictionary.
namespace vlt::rebar {
// The dictionary of the bar-mark styles, one entry per style name.
inline constexpr const wchar_t* kStyleDictionary = L"VLT_RCSTYLE";
// The dictionary of the reinforcement parameters and its one entry.
inline constexpr const wchar_t* kParamDictionary = L"VLT_RCPARAMDICT";
inline constexpr const wchar_t* kParamEntry = L"VLT_RCPARAMETERS";
}  // namespace vlt::rebar

namespace vlt::rebar {
// The dictionary of the mesh styles, one entry per style name.
inline constexpr const wchar_t* kMeshStyleDictionary = L"VLT_MESHSTYLE";
}  // namespace vlt::rebar
