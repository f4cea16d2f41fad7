#pragma once
// The base module's entry into the host and its module-wide services.
#include "mfc/cstring.h"
#include "rx/rxobject.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt);

// The module event routine: -3 initialises, -4 unloads, -2, -1 and 0 do
// nothing, any other code aborts the running operation (error_exit).
void vlt_moduleEvent(int code);
// Returns for 0; otherwise throws a `const wchar_t*` pointing to an empty text.
void error_exit(int code);
extern "C" void error_exitC(int code);

// Text `id` of the module's own string table; `fallback` when it has none.
CString vlt_loadBaseString(unsigned id, const CString& fallback);

// The language of the calling thread's locale: 0 German, 2 French, 1 any other.
unsigned short language();

namespace vlt::base {
// Where the module keeps its settings (current user).
inline constexpr const wchar_t* kSettingsKey = L"SOFTWARE\\Veltrane\\2014\\CAD\\19.1\\";
inline constexpr const wchar_t* kMakerKey = L"Software\\Veltrane";
// The application name of the demand-load registration.
inline constexpr const wchar_t* kLoaderAppName = L"VAVOZEVI_ZAV";
}  // namespace vlt::base
