#include "win/libloaderapi.h"
#include "win/modulefile.h"

#include "core/modulehandle.h"
#include "core/settings.h"
#include "core/textcodec.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

thread_local std::string loaderError;

std::mutex& loaderMutex() {
  static std::mutex m;
  return m;
}

std::string lower(std::string s) {
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

// The main program's procedures by name (setProgramProcedure).
std::map<std::string, FARPROC>& programProcedures() {
  static std::map<std::string, FARPROC> table;
  return table;
}

// Aliases by lower-case name.
std::map<std::string, std::string>& aliases() {
  static std::map<std::string, std::string> table = {
      {"accore.dll", "libhost_acad.so"},
      {"acad.exe", ""},
  };
  return table;
}

std::optional<std::wstring>& dllDirectory() {
  static std::optional<std::wstring> dir;
  return dir;
}

UINT& errorMode() {
  static UINT mode = 0;
  return mode;
}

std::string toPath(LPCWSTR name) {
  std::string s = vlt::host::wideToUtf8(name);
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// The lower-case file names a Windows module name may stand for.
std::vector<std::string> candidateNames(const std::string& fileName) {
  const std::string l = lower(fileName);
  std::vector<std::string> out{l};
  std::string stem = l;
  const auto dot = l.rfind('.');
  if (dot != std::string::npos) {
    const std::string ext = l.substr(dot);
    if (ext == ".dll" || ext == ".dbx" || ext == ".arx" || ext == ".crx" || ext == ".exe" ||
        ext == ".so")
      stem = l.substr(0, dot);
  }
  for (const std::string& c : {stem, stem + ".so", "lib" + stem + ".so"})
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  return out;
}

bool matches(const std::vector<std::string>& names, const std::string& fileName) {
  const std::string l = lower(fileName);
  return std::find(names.begin(), names.end(), l) != names.end();
}

// The program file stays what the process started from: read once.
const fs::path& mainProgram() {
  static const fs::path program = [] {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec);
  }();
  return program;
}

HMODULE mainHandle() {
  void* h = dlopen(nullptr, RTLD_LAZY);
  return static_cast<HMODULE>(h);
}

struct Loaded {
  fs::path path;
  void* handle;  // link map == dlopen handle
};

// Every object in the process, the main program first.
std::atomic<std::size_t> objectWalks{0};

std::vector<Loaded> loadedObjects() {
  ++objectWalks;
  std::vector<Loaded> out;
  struct link_map* map = nullptr;
  void* self = dlopen(nullptr, RTLD_LAZY);
  if (self == nullptr || dlinfo(self, RTLD_DI_LINKMAP, &map) != 0) return out;
  for (; map != nullptr; map = map->l_next) {
    const bool isMain = out.empty();
    fs::path p = isMain ? mainProgram() : fs::path(map->l_name != nullptr ? map->l_name : "");
    if (p.empty() && !isMain) continue;
    out.push_back({p, isMain ? self : static_cast<void*>(map)});
  }
  return out;
}

std::optional<Loaded> loadedByHandle(HMODULE h) {
  if (h == nullptr) return std::nullopt;
  for (const auto& o : loadedObjects())
    if (o.handle == static_cast<void*>(h)) return o;
  return std::nullopt;
}

bool isLoadedHandle(HMODULE h) { return loadedByHandle(h).has_value(); }

// The dlopen handle of a loaded object. Objects the program started with
// get their lookup scope only through dlopen, so we open them (without
// loading, and giving the reference back at once) before use.
HMODULE handleOf(const Loaded& o) {
  if (o.handle == static_cast<void*>(mainHandle())) return mainHandle();
  void* h = dlopen(o.path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (h != nullptr) dlclose(h);
  return static_cast<HMODULE>(h);
}

std::optional<Loaded> findLoaded(const std::vector<std::string>& names) {
  for (const auto& o : loadedObjects())
    if (matches(names, o.path.filename().string())) return o;
  return std::nullopt;
}

std::optional<Loaded> findLoadedPath(const fs::path& file) {
  std::error_code ec;
  for (const auto& o : loadedObjects())
    if (fs::equivalent(o.path, file, ec)) return o;
  return std::nullopt;
}

// The file in `dir` whose name is one of `names` (without case), in the
// order of `names`.
std::optional<fs::path> findInFolder(const fs::path& dir, const std::vector<std::string>& names) {
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return std::nullopt;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file(ec)) files.push_back(e.path());
  for (const auto& n : names)
    for (const auto& f : files)
      if (lower(f.filename().string()) == n) return f;
  return std::nullopt;
}

std::optional<std::string> aliasOf(const std::string& fileName) {
  std::lock_guard lock(loaderMutex());
  auto it = aliases().find(lower(fileName));
  if (it == aliases().end()) return std::nullopt;
  return it->second;
}

// The absolute folders of a ':'-separated list: an empty or relative
// element would stand for the current folder, which is never searched.
std::vector<fs::path> absoluteFolders(const std::string& list) {
  std::vector<fs::path> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    fs::path folder(list.substr(start, end - start));
    if (folder.is_absolute()) out.push_back(std::move(folder));
    start = end + 1;
  }
  return out;
}

// The dynamic loader's own search reaches the current folder through an
// empty or relative element of LD_LIBRARY_PATH (as the process started):
// then it is not asked at all.
bool loaderPathIsSafe() {
  static const bool safe = [] {
    const char* list = std::getenv("LD_LIBRARY_PATH");
    if (list == nullptr) return true;
    const std::string text(list);
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find(':', start);
      if (end == std::string::npos) end = text.size();
      if (!fs::path(text.substr(start, end - start)).is_absolute()) return false;
      start = end + 1;
    }
    return true;
  }();
  return safe;
}

HMODULE openFile(const fs::path& file) {
  void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) {
    const char* e = dlerror();
    loaderError = e != nullptr ? e : ("cannot load " + file.string());
    SetLastError(ERROR_DLL_INIT_FAILED);
  }
  return static_cast<HMODULE>(h);
}

HMODULE notFound(const std::string& name) {
  loaderError = "module not found: " + name;
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

// An alias names the loaded host library (or the program).
std::optional<Loaded> loadedAlias(const std::string& target) {
  if (target.empty()) return Loaded{mainProgram(), mainHandle()};
  return findLoaded({lower(target)});
}

}  // namespace

namespace vlt::host {

void setModuleAlias(std::wstring_view name, std::optional<std::string> fileName) {
  std::lock_guard lock(loaderMutex());
  const std::string key = lower(wideToUtf8(name));
  if (fileName)
    aliases()[key] = *fileName;
  else
    aliases().erase(key);
}

std::string lastLoaderError() { return loaderError; }

std::size_t loadedObjectWalks() { return objectWalks.load(); }

void setProgramProcedure(const std::string& name, FARPROC procedure) {
  std::lock_guard lock(loaderMutex());
  if (procedure == nullptr) programProcedures().erase(name);
  else programProcedures()[name] = procedure;
}

std::vector<fs::path> moduleSearchFolders() {
  std::vector<fs::path> out;
  {
    std::lock_guard lock(loaderMutex());
    if (dllDirectory() && !dllDirectory()->empty())
      out.emplace_back(toPath(dllDirectory()->c_str()));
  }
  out.push_back(mainProgram().parent_path());
  out.push_back(modulePath(moduleHandleOf(reinterpret_cast<const void*>(&LoadLibraryW))).parent_path());
  for (fs::path folder : absoluteFolders(setting("MODULE_PATH").value_or(""))) out.push_back(std::move(folder));
  return out;
}

std::optional<fs::path> moduleFileIn(const fs::path& file) {
  if (!file.has_parent_path() || !file.has_filename()) return std::nullopt;
  return findInFolder(file.parent_path(), candidateNames(file.filename().string()));
}

}  // namespace vlt::host

extern "C" {

HMODULE LoadLibraryExW(LPCWSTR lpLibFileName, HANDLE /*hFile*/, DWORD /*dwFlags*/) {
  if (lpLibFileName == nullptr || lpLibFileName[0] == L'\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::string name = toPath(lpLibFileName);
  const fs::path given(name);
  const std::string fileName = given.filename().string();
  const auto names = candidateNames(fileName);

  if (name.find('/') != std::string::npos) {
    // A path is taken only when it is absolute: a relative one would be
    // found from the current folder.
    if (!given.is_absolute()) {
      loaderError = "a relative module path is not loaded: " + name;
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    std::error_code ec;
    if (fs::is_regular_file(given, ec)) return openFile(given);
    if (auto f = findInFolder(given.parent_path(), names)) return openFile(*f);
    return notFound(name);
  }
  if (auto target = aliasOf(fileName)) {
    if (auto o = loadedAlias(*target)) {
      if (target->empty()) return mainHandle();
      return openFile(o->path);
    }
    if (!target->empty()) {
      void* h = dlopen(target->c_str(), RTLD_NOW | RTLD_LOCAL);
      if (h != nullptr) return static_cast<HMODULE>(h);
    }
    return notFound(name);
  }
  if (auto o = findLoaded(names)) {
    if (o->handle == static_cast<void*>(mainHandle())) return mainHandle();
    return openFile(o->path);
  }
  for (const auto& dir : vlt::host::moduleSearchFolders())
    if (auto f = findInFolder(dir, names)) {
      std::error_code ec;
      return openFile(fs::absolute(*f, ec));
    }
  if (loaderPathIsSafe()) {
    for (const auto& n : names) {
      if (n.find(".so") == std::string::npos) continue;
      if (void* h = dlopen(n.c_str(), RTLD_NOW | RTLD_LOCAL)) return static_cast<HMODULE>(h);
    }
  }
  return notFound(name);
}

HMODULE LoadLibraryW(LPCWSTR lpLibFileName) { return LoadLibraryExW(lpLibFileName, nullptr, 0); }

BOOL FreeLibrary(HMODULE hLibModule) {
  if (!isLoadedHandle(hLibModule)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (hLibModule == mainHandle()) return TRUE;
  return dlclose(hLibModule) == 0 ? TRUE : FALSE;
}

HMODULE GetModuleHandleW(LPCWSTR lpModuleName) {
  if (lpModuleName == nullptr) return mainHandle();
  const std::string name = toPath(lpModuleName);
  const fs::path given(name);
  const std::string fileName = given.filename().string();
  std::optional<Loaded> found;
  if (name.find('/') != std::string::npos) {
    found = findLoadedPath(given);
  } else if (auto target = aliasOf(fileName)) {
    found = loadedAlias(*target);
  } else {
    found = findLoaded(candidateNames(fileName));
  }
  HMODULE h = found ? handleOf(*found) : nullptr;
  if (h == nullptr) SetLastError(ERROR_MOD_NOT_FOUND);
  return h;
}

BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule) {
  if (phModule == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  HMODULE h = (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)
                  ? vlt::host::moduleHandleOf(reinterpret_cast<const void*>(lpModuleName))
                  : GetModuleHandleW(lpModuleName);
  *phModule = h;
  if (h == nullptr) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  if (!(dwFlags & (GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT | GET_MODULE_HANDLE_EX_FLAG_PIN)) &&
      h != mainHandle()) {
    const auto path = vlt::host::modulePath(h);
    if (!path.empty()) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  }
  return TRUE;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  // The main program is looked up without listing the loaded objects.
  const bool program = hModule != nullptr && hModule == mainHandle();
  const auto loaded = program ? std::nullopt : loadedByHandle(hModule);
  if (!program && (!loaded || handleOf(*loaded) != hModule)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (reinterpret_cast<std::uintptr_t>(lpProcName) < 0x10000) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  if (hModule == mainHandle()) {
    std::lock_guard lock(loaderMutex());
    const auto it = programProcedures().find(lpProcName);
    if (it != programProcedures().end()) return it->second;
  }
  dlerror();
  void* p = dlsym(hModule, lpProcName);
  if (p == nullptr) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(p);
}

DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  fs::path path;
  if (hModule == nullptr || hModule == mainHandle()) {
    path = mainProgram();
  } else if (isLoadedHandle(hModule)) {
    path = vlt::host::modulePath(hModule);
  } else {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (path.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  const std::wstring text = vlt::host::utf8ToWide(path.string());
  if (lpFilename == nullptr || nSize == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (text.size() < nSize) {
    std::wmemcpy(lpFilename, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
  }
  std::wmemcpy(lpFilename, text.c_str(), nSize - 1);
  lpFilename[nSize - 1] = L'\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return nSize;
}

BOOL SetDllDirectoryW(LPCWSTR lpPathName) {
  std::lock_guard lock(loaderMutex());
  if (lpPathName == nullptr)
    dllDirectory().reset();
  else
    dllDirectory() = std::wstring(lpPathName);
  return TRUE;
}

DWORD GetDllDirectoryW(DWORD nBufferLength, LPWSTR lpBuffer) {
  std::wstring dir;
  {
    std::lock_guard lock(loaderMutex());
    if (dllDirectory()) dir = *dllDirectory();
  }
  if (lpBuffer == nullptr || nBufferLength < dir.size() + 1) {
    if (lpBuffer != nullptr && nBufferLength > 0) lpBuffer[0] = L'\0';
    return static_cast<DWORD>(dir.size() + 1);
  }
  std::wmemcpy(lpBuffer, dir.c_str(), dir.size() + 1);
  return static_cast<DWORD>(dir.size());
}

UINT SetErrorMode(UINT uMode) {
  std::lock_guard lock(loaderMutex());
  const UINT old = errorMode();
  errorMode() = uMode;
  return old;
}

UINT GetErrorMode() {
  std::lock_guard lock(loaderMutex());
  return errorMode();
}

}  // extern "C"
