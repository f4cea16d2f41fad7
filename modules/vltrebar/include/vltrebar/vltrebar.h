#pragma once
// The reinforcement module's entry into the host and its module-wide names.
#include "rx/rxobject.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);

// The switch for experimental features: the value "Experimental" under
// "Software\Veltrane" (current user), read once. A missing value, or one that
// is no DWORD, answers false and is read again at the next call.
bool isExperimental();

namespace vlt::rebar {
// The application name of the module's classes and of its demand-load
// registration.
inline constexpr const wchar_t* kAppName = L"RAVIVAZU_VED";
// The application its records name when they tell of another version.
inline constexpr const wchar_t* kRecordAppName = L"VeltCADB.ARX";
// The format version of the module's records.
inline constexpr int kRecordVersion = 1200;
// The module's file name without extension.
inline constexpr const wchar_t* kModuleName = L"vltrebar";
}  // namespace vlt::rebar
