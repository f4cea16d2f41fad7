#pragma once
// The carpet module's entry into the host and its module-wide names.
#include "rx/rxobject.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);

namespace vlt::carpet {
// The application name of the module's classes and of its demand-load
// registration.
inline constexpr const wchar_t* kAppName = L"VLT_ROLMAT_DBX";
// The application its records name when they tell of another version.
inline constexpr const wchar_t* kRecordAppName = L"VLT_ROLMAT.ARX";
}  // namespace vlt::carpet
