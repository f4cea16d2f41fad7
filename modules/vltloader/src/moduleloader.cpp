// The fixed module list and the loading run.
#include "vltloader/moduleloader.h"

#include "rx/rxdynlinker.h"
#include "rx/rxregistry.h"
#include "vltloader/platform.h"
#include "win/libloaderapi.h"

#include <boost/algorithm/string/predicate.hpp>

#include <array>
#include <optional>
#include <vector>

namespace vlt::loader {
namespace {

namespace fs = std::filesystem;

// The array order is the load order. These names end in .dll, so loadModule hands them to
// LoadLibraryW, while the .dbx names below go through the host's dynamic linker.
constexpr std::array kLibraries = {L"vlt_assert_30.dll", L"vlt_assert_mfc_30.dll", L"vlt_propertytree_json_30.dll"};
constexpr std::array kBaseModules = {L"vltbase.dbx", L"vltgridaxis.dbx", L"vltgeometry.dbx"};
// The CAD group, loaded when its first module is installed.
constexpr std::array kCadModules = {L"vltdrafting.dbx", L"vltrebar.dbx",    L"vltmacrostore.dbx",
                                    L"vltslabparts.dbx", L"vltcarpet.dbx",  L"vltroadway.dbx"};
// The pre-processing group, likewise.
constexpr std::array kPreprocessingModules = {L"vltdocument.dbx",    L"vltloads.dbx",   L"vltfemodel.dbx",
                                              L"vltstructmodel.dbx", L"vltassoc.dbx",   L"vltstructelem.dbx",
                                              L"vltsection.dbx",     L"vltaxisplace.dbx", L"vltprestress.dbx"};

template <typename Names>
void append(std::vector<fs::path>& list, const fs::path& dir, const Names& names) {
  for (const wchar_t* name : names) list.push_back(dir / name);
}

// The first name decides for its whole group. If its file exists, all names are listed, even those
// whose files are absent, and loadModule then ends the run at the first absent one. If it is
// absent, the rest of the group is skipped without a message.
template <typename Names>
void appendWhenInstalled(std::vector<fs::path>& list, const fs::path& dir, const Names& names) {
  if (moduleFileExists(dir / names.front())) append(list, dir, names);
}

AcRxDynamicLinker* hostDynamicLinker() {
  return AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER));
}

}  // namespace

// Only the address is kept, so the caller's directories must outlive the loader.
ModuleLoader::ModuleLoader(const LoaderDirectories& directories) : directories_(&directories) {}

// The libraries and base modules are listed whether or not their files exist, so a missing one
// fails the run instead of being passed over. With neither group installed the list has 3 + 3 = 6
// entries, with both 6 + 6 + 9 = 21.
std::vector<fs::path> ModuleLoader::moduleList(const fs::path& moduleDir, const fs::path& libraryDir) {
  std::vector<fs::path> list;
  append(list, libraryDir, kLibraries);
  append(list, moduleDir, kBaseModules);
  appendWhenInstalled(list, moduleDir, kCadModules);
  appendWhenInstalled(list, moduleDir, kPreprocessingModules);
  return list;
}

bool ModuleLoader::loadAll() {
  const bool fromLoader = directories_->loadBinariesFromLoaderPath;
  const fs::path& moduleDir = fromLoader ? directories_->loaderDir : directories_->dbxDir;
  if (moduleDir.empty()) {
    messages_ << L"- The Veltrane Object Enabler directory is not set.\n";
    return false;
  }
  // Without the flag, modules and libraries share dbxDir; with it they come from loaderDir and
  // libsDir, and both must be set.
  const fs::path& libraryDir = fromLoader ? directories_->libsDir : directories_->dbxDir;
  if (libraryDir.empty()) {
    messages_ << L"- The Veltrane Object Enabler veltranelibs directory is not set.\n";
    return false;
  }
  return loadModules(moduleList(moduleDir, libraryDir), moduleDir);
}

bool ModuleLoader::loadModules(const std::vector<fs::path>& list, const fs::path& moduleDir) {
  // The guard reads the current search directory in its constructor, so it must exist before
  // SetDllDirectoryW replaces it. Its destructor then runs on the early return as well as on
  // success.
  std::optional<DllDirectoryGuard> guard;
  if (!moduleDir.empty()) {
    guard.emplace();
    SetDllDirectoryW(toText(moduleDir).c_str());
  }
  for (const fs::path& path : list)
    if (!loadModule(path)) return false;
  return true;
}

bool ModuleLoader::loadModule(const fs::path& path) {
  const std::wstring text = toText(path);
  if (path.empty()) {
    messages_ << L"- Invalid DLL name: " << text << L"\n";
    return false;
  }
  // This test comes before the one for a loaded module, so a listed file that is absent fails even
  // when a module of that name is already in the process.
  if (!moduleFileExists(path)) {
    messages_ << L"- File not found: " << text << L"\n";
    return false;
  }
  const std::wstring fileName = toText(path.filename());
  // Only the file name is compared, so a module loaded earlier from another folder counts as
  // loaded and this copy is left alone.
  if (GetModuleHandleW(fileName.c_str()) != nullptr) return true;

  const std::wstring extension = toText(path.extension());
  if (boost::algorithm::iequals(extension, L".dll")) {
    if (LoadLibraryW(text.c_str()) != nullptr) return true;
    messages_ << L"- Failed to load: " << text << L"\n";
    return false;
  }
  for (const wchar_t* hostExtension : {L".dbx", L".crx", L".arx"}) {
    if (!boost::algorithm::iequals(extension, hostExtension)) continue;
    if (acrxAppIsLoaded(fileName.c_str())) return true;
    AcRxDynamicLinker* linker = hostDynamicLinker();
    if (linker != nullptr && linker->loadModule(text.c_str(), true, false)) return true;
    messages_ << L"- Failed to load: " << text << L"\n";
    return false;
  }
  messages_ << L"- Don't know how to load: " << text << L"\n";
  return false;
}

DllDirectoryGuard::DllDirectoryGuard() {
  std::vector<wchar_t> buffer(260, L'\0');
  // On success the returned length leaves out the terminator; a length beyond the buffer is the
  // size needed.
  const DWORD length = GetDllDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
  if (length > 0 && length < buffer.size()) saved_.assign(buffer.data(), length);
}

DllDirectoryGuard::~DllDirectoryGuard() { SetDllDirectoryW(saved_.c_str()); }

}  // namespace vlt::loader
