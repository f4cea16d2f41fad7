#pragma once
// The module loader over the dynamic loader (dlopen). An HMODULE is the
// dlopen handle of the shared object (core/modulehandle.h); the main
// program's handle is GetModuleHandleW(nullptr).
//
// File names. Windows names map to shared objects: "name.dll", "name.dbx",
// "name.arx", "name.crx", "name.exe" and "name" stand for the files
// "name.<ext>" as written, "name.so" and "libname.so", compared without
// case. A name with a folder part ('/' or '\') is that file (or one of those
// names in its folder) when the path is absolute; a relative path is not
// loaded. A bare name is found, in this order:
//   1. a loaded module of that file name;
//   2. the folder set by SetDllDirectoryW;
//   3. the main program's folder;
//   4. the folder of the host libraries (where libhost_win.so lies);
//   5. the absolute folders of the setting MODULE_PATH (VLT_MODULE_PATH, ':'
//      separated);
//   6. the dynamic loader's own search (LD_LIBRARY_PATH, system folders),
//      unless LD_LIBRARY_PATH holds an empty or relative element.
// The current folder is never searched.
//
// Host modules. The names the platform gives its own core libraries stand
// for the host's: "accore.dll" is the host's editor-side core library
// (libhost_acad.so) and "acad.exe" the main program, whose GetProcAddress
// searches the program and every library it was started with. More such
// names can be added with vlt::host::setModuleAlias. A host module counts as
// loaded exactly when its library is in the process.
#include "core/wintypes.h"
#include "win/winerror.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The generic function pointer: callers cast it to the function's own type
// (void (*)() keeps that cast free of function-type warnings).
using FARPROC = void (*)();

#define LOAD_LIBRARY_AS_DATAFILE 0x00000002u
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008u
#define LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR 0x00000100u
#define LOAD_LIBRARY_SEARCH_DEFAULT_DIRS 0x00001000u
#define DONT_RESOLVE_DLL_REFERENCES 0x00000001u

#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001u
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002u
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004u

#define SEM_FAILCRITICALERRORS 0x0001u
#define SEM_NOGPFAULTERRORBOX 0x0002u
#define SEM_NOALIGNMENTFAULTEXCEPT 0x0004u
#define SEM_NOOPENFILEERRORBOX 0x8000u

extern "C" {

// Loads (or takes one more reference on) a module; null with
// ERROR_MOD_NOT_FOUND (no such file) or ERROR_DLL_INIT_FAILED (the dynamic
// loader refused it; vlt::host::lastLoaderError() tells why).
HMODULE LoadLibraryW(LPCWSTR lpLibFileName);
// Flags are accepted; LOAD_WITH_ALTERED_SEARCH_PATH needs nothing more here.
HMODULE LoadLibraryExW(LPCWSTR lpLibFileName, HANDLE hFile, DWORD dwFlags);
BOOL FreeLibrary(HMODULE hLibModule);

// A module already loaded (never loads one); null = the main program.
HMODULE GetModuleHandleW(LPCWSTR lpModuleName);
BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule);

// dlsym; null with ERROR_PROC_NOT_FOUND (ordinals are not supported) or
// ERROR_INVALID_HANDLE for a handle that is no loaded module.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);

// The module's file (null: the main program). A buffer too small receives
// nSize - 1 characters and the terminator, and the result is nSize with
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);

BOOL SetDllDirectoryW(LPCWSTR lpPathName);
DWORD GetDllDirectoryW(DWORD nBufferLength, LPWSTR lpBuffer);

UINT SetErrorMode(UINT uMode);
UINT GetErrorMode();

}  // extern "C"

inline HMODULE LoadLibrary(LPCWSTR n) { return LoadLibraryW(n); }
inline HMODULE LoadLibraryEx(LPCWSTR n, HANDLE f, DWORD fl) { return LoadLibraryExW(n, f, fl); }
inline HMODULE GetModuleHandle(LPCWSTR n) { return GetModuleHandleW(n); }
inline DWORD GetModuleFileName(HMODULE m, LPWSTR b, DWORD n) { return GetModuleFileNameW(m, b, n); }
inline BOOL SetDllDirectory(LPCWSTR p) { return SetDllDirectoryW(p); }
inline DWORD GetDllDirectory(DWORD n, LPWSTR b) { return GetDllDirectoryW(n, b); }

namespace vlt::host {

// Makes the Windows module name `name` stand for the host library file
// `fileName` ("" = the main program); nullopt removes the name.
void setModuleAlias(std::wstring_view name, std::optional<std::string> fileName);

// The dynamic loader's message for the calling thread's last failed load.
std::string lastLoaderError();

// A procedure the main program offers under a name no Linux symbol can
// carry (decorated names hold '?' and '@', which the linker reads as
// versions); GetProcAddress on the main program finds it before dlsym.
// A null procedure removes the name.
void setProgramProcedure(const std::string& name, FARPROC procedure);

// How often the loader has listed the objects of the process (a lookup by
// name or handle does): for tests and benchmarks of lookup costs.
std::size_t loadedObjectWalks();

// The folders searched for a bare module name (steps 2 to 6 above).
std::vector<std::filesystem::path> moduleSearchFolders();

}  // namespace vlt::host
