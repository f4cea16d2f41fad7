// The host options and drawing files of the drawing commands.
#include "drawing.h"

#include "core/quoted.h"
#include "core/settings.h"
#include "core/filereplace.h"
#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbproxy.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "rx/appinfo.h"
#include "rx/rxdynlinker.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <future>
#include <iostream>
#include <set>
#include <span>
#include <string_view>
#include <thread>

namespace vltdbx {

void printError(const std::string& message) { std::cerr << "vltdbx: " << message << "\n"; }
void printError(const std::wstring& message) { printError(vlt::host::wideToUtf8(message)); }

std::string hexHandle(const AcDbObjectId& id) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(id.handle().value()));
  return buffer;
}

void addHostOptions(CLI::App& sub, HostOptions& options) {
  sub.add_option("--module-path", options.modulePath,
                 "Folder searched for modules before VLT_MODULE_PATH (repeatable)")
      ->allow_extra_args(false);
  sub.add_flag("--no-modules", options.noModules,
               "A plain host: load no modules, custom objects stay proxies");
  sub.add_option("--language", options.language, "User-interface language")
      ->check(CLI::IsMember({"de", "en"}));
  sub.add_flag("--recover", options.recover,
               "Read a DXF file a strict read refuses where the intent is plain, reporting each mend");
}

bool applyHostOptions(const HostOptions& options) {
  for (const auto& folder : options.modulePath) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      printError("--module-path: no such folder: " + folder);
      return false;
    }
    vlt::host::addModuleSearchFolder(folder);
  }
  if (!options.language.empty()) vlt::host::setSetting("LANG", options.language);
  return true;
}

std::optional<DrawingKind> drawingKindOf(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".vdwg") return DrawingKind::kBinary;
  if (ext == ".dxf") return DrawingKind::kDxf;
  return std::nullopt;
}

namespace {

std::unique_ptr<AcDbDatabase> readOnce(const std::string& path, DrawingKind kind, bool recover) {
  auto db = std::make_unique<AcDbDatabase>(false, true);
  // The drawing is the working one while it is read: the modules answer the
  // load message at the end of the read for it (a failed read leaves none).
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  const std::wstring name = vlt::host::utf8ToWide(path);
  const Acad::ErrorStatus es = kind == DrawingKind::kDxf
                                   ? vlt::host::dxfInWith(*db, name.c_str(), vlt::host::DxfReadOptions{recover})
                                   : db->readDwgFile(name.c_str());
  if (es != Acad::eOk) {
    const vlt::host::DrawingFileResult& result = vlt::host::lastDrawingFileResult();
    const std::wstring why = result.message.empty() ? L"cannot read \"" + name + L"\"" : result.message;
    printError(result.recoverable ? why + L" (--recover reads it, reporting what it mends)" : why);
    return nullptr;
  }
  return db;
}

// The application names of the proxies of a drawing.
std::set<std::wstring> proxyApplications(AcDbDatabase& db) {
  std::set<std::wstring> apps;
  db.forEachObjectId([&](AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, true) != Acad::eOk || obj == nullptr) return;
    if (auto* p = AcDbProxyObject::cast(obj)) apps.insert(p->proxyData().appName);
    if (auto* p = AcDbProxyEntity::cast(obj)) apps.insert(p->proxyData().appName);
    obj->close();
  });
  apps.erase(L"");
  return apps;
}

enum class ModuleLoad { kLoaded, kNoModule, kRefusedName };

// The applications a CAD program's DXF names for the classes of its own
// object layer (the CLASSES section of every file it writes): no module
// serves them, so none is looked for.
bool platformApplication(const std::wstring& app) {
  static const wchar_t* const kNames[] = {L"ObjectDBX Classes", L"SCENEOE",         L"ISM",         L"WipeOut",
                                          L"AcMPolygonObj15",   L"EXAC_ESW",        L"AcDbDimAssoc"};
  for (const wchar_t* name : kNames)
    if (app == name) return true;
  // ACDB_MLEADERSTYLE_CLASS and the like.
  return app.size() > 10 && app.starts_with(L"ACDB_") && app.ends_with(L"_CLASS");
}

// Loads the modules that serve an application: every registered one, else a
// module named like the application. The name comes from the drawing, so it
// is only ever a name: one with a folder part or a drive is refused before
// anything is looked up.
ModuleLoad loadModuleFor(const std::wstring& app) {
  if (!vlt::host::isModuleName(app)) return ModuleLoad::kRefusedName;
  if (vlt::host::demandLoadEntry(app))
    return vlt::host::loadAppModules(app.c_str(), AcadApp::kOnProxyDetection, false) ? ModuleLoad::kLoaded
                                                                                     : ModuleLoad::kNoModule;
  std::wstring stem = app;
  for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towlower(c));
  if (!vlt::host::resolveModule(stem)) return ModuleLoad::kNoModule;
  return acrxDynamicLinker->loadModule(stem.c_str(), false, false) ? ModuleLoad::kLoaded : ModuleLoad::kNoModule;
}

// Loads the modules of the applications a file's classes name, each once,
// while no drawing is the working one: a module's start does not reach the
// drawing that is half read.
using TriedApplications = std::vector<std::pair<std::wstring, ModuleLoad>>;

TriedApplications::const_iterator findTried(const TriedApplications& tried, const std::wstring& app) {
  return std::find_if(tried.begin(), tried.end(), [&](const auto& entry) { return entry.first == app; });
}

void loadModulesEarly(const std::vector<std::wstring>& apps, TriedApplications& tried) {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* reading = services->workingDatabase();
  services->setWorkingDatabase(nullptr);
  for (const std::wstring& app : apps)
    if (!platformApplication(app) && findTried(tried, app) == tried.end()) tried.emplace_back(app, loadModuleFor(app));
  services->setWorkingDatabase(reading);
}

// The hook of the reads made while it lives.
class ClassApplicationsScope {
 public:
  explicit ClassApplicationsScope(vlt::host::ClassApplicationsHook hook)
      : previous_(vlt::host::setClassApplicationsHook(std::move(hook))) {}
  ~ClassApplicationsScope() { vlt::host::setClassApplicationsHook(std::move(previous_)); }
  ClassApplicationsScope(const ClassApplicationsScope&) = delete;
  ClassApplicationsScope& operator=(const ClassApplicationsScope&) = delete;

 private:
  vlt::host::ClassApplicationsHook previous_;
};

// What is about to be written must open again: a drawing that does not
// read back is not written (nor does it replace the file).
vlt::host::DrawingFileResult readsBack(std::span<const std::uint8_t> bytes, DrawingKind kind) {
  AcDbDatabase back(false, true);
  // Like every drawing read, the copy is the working one while it is read
  // (objects note themselves in their drawing's lists as they read); the
  // drawing being saved is the working one again before the copy goes.
  struct WorkingWhileRead {
    AcDbDatabase* const before = acdbHostApplicationServices()->workingDatabase();
    explicit WorkingWhileRead(AcDbDatabase& db) { acdbHostApplicationServices()->setWorkingDatabase(&db); }
    ~WorkingWhileRead() { acdbHostApplicationServices()->setWorkingDatabase(before); }
    WorkingWhileRead(const WorkingWhileRead&) = delete;
    WorkingWhileRead& operator=(const WorkingWhileRead&) = delete;
  } const working(back);
  vlt::host::DrawingFileResult result =
      kind == DrawingKind::kDxf
          ? vlt::host::readDxf(back, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
          : vlt::host::readDrawing(back, bytes);
  if (!result.ok()) result.message = L"the drawing would not open again, so nothing was written: " + result.message;
  return result;
}

// Writes the bytes of a drawing as the file `path`, once they have read
// back as a drawing of `kind` (unless none is given). The file is written
// beside its target while the drawing is read back, and replaces the target
// only once the drawing has read back; a reading failure is the failure.
vlt::host::DrawingFileResult writeCheckedFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                              std::optional<DrawingKind> kind) {
  if (!kind) return vlt::host::writeFileAtomically(vlt::host::utf8ToWide(path), bytes);
  std::promise<bool> readBack;
  std::future<bool> verdict = readBack.get_future();
  vlt::host::DrawingFileResult written;
  std::thread writer([&] {
    written = vlt::host::writeFileAtomically(vlt::host::utf8ToWide(path), [&](const vlt::host::FilePieceWriter& put) {
      return put(bytes) && verdict.get();
    });
  });
  vlt::host::DrawingFileResult back;
  try {
    back = readsBack(bytes, *kind);
  } catch (...) {
    readBack.set_value(false);
    writer.join();
    throw;
  }
  readBack.set_value(back.ok());
  writer.join();
  return back.ok() ? written : back;
}

}  // namespace

std::optional<OpenDrawing> openDrawing(const std::string& path, const HostOptions& options) {
  const auto kind = drawingKindOf(path);
  if (!kind) {
    printError("\"" + path + "\": not a drawing file (.vdwg or .dxf expected)");
    return std::nullopt;
  }
  // What saves killed in this folder left goes with the next command that
  // works there.
  vlt::host::removeStaleSaveTemporaries(std::filesystem::path(path).parent_path());
  // The reason the system gives: a folder without permission is no
  // missing file. (The host's reader names folders and empty files.)
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    printError("\"" + path + "\": " + (error == ENOENT ? "no such file" : std::strerror(error)));
    return std::nullopt;
  }
  OpenDrawing drawing;
  drawing.kind = *kind;
  // The modules of the applications the file's classes name are loaded as
  // soon as the reader knows them, before the objects are read, so that
  // their objects are read once and as what they are.
  TriedApplications tried;
  {
    const ClassApplicationsScope early(options.noModules ? vlt::host::ClassApplicationsHook()
                                                         : [&tried](const std::vector<std::wstring>& apps) {
                                                             loadModulesEarly(apps, tried);
                                                           });
    drawing.db = readOnce(path, *kind, options.recover);
  }
  if (!drawing.db) return std::nullopt;
  if (*kind == DrawingKind::kDxf) drawing.dxfVersion = dxfVersionOfFile(path);
  if (!options.noModules) {
    bool loaded = false;
    for (const auto& [app, result] : tried)
      if (result == ModuleLoad::kLoaded) drawing.loadedModules.push_back(app);
    for (const std::wstring& app : proxyApplications(*drawing.db)) {
      if (platformApplication(app)) continue;
      const std::string name = vlt::host::wideToUtf8(vlt::host::quotedName(app));
      // An application whose module came before the objects: its proxies
      // stay proxies (a record its class refused), reading again changes
      // nothing.
      const auto early = findTried(tried, app);
      const bool again = early == tried.end();
      switch (again ? loadModuleFor(app) : early->second) {
        case ModuleLoad::kLoaded:
          if (!again) break;
          drawing.loadedModules.push_back(app);
          loaded = true;
          break;
        case ModuleLoad::kNoModule:
          std::cerr << "vltdbx: warning: no module for application " << name << "; its objects stay proxies\n";
          break;
        case ModuleLoad::kRefusedName:
          std::cerr << "vltdbx: warning: application " << name
                    << " is refused as a module name (a path or drive in it); its objects stay proxies\n";
          break;
      }
    }
    if (loaded) {
      drawing.db.reset();
      drawing.db = readOnce(path, *kind, options.recover);
      if (!drawing.db) return std::nullopt;
    }
  }
  // Nothing here is ever undone: objects their drawing opens for write (a
  // mesh field keeps the size of its block) leave no undo record.
  drawing.db->disableUndoRecording(true);
  acdbHostApplicationServices()->setWorkingDatabase(drawing.db.get());
  return drawing;
}

OpenDrawing::DxfFileVersion dxfVersionOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text(64 * 1024, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  // The variable stands at the start of the header.
  {
    vlt::host::DxfTextReader reader(text);
    vlt::host::DxfItem item;
    bool next = false;
    for (int items = 0; items < 400 && reader.nextItem(item); ++items) {
      if (item.code == 0 && item.text == L"ENDSEC") break;
      if (next) return {item.text, vlt::host::findDxfVersion(item.text)};
      next = item.code == 9 && item.text == L"$ACADVER";
    }
  }
  // No version named: R12's layout has no subclass markers.
  in.clear();
  in.seekg(0);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  vlt::host::DxfTextReader reader(text);
  vlt::host::DxfItem item;
  bool any = false;
  while (reader.nextItem(item)) {
    if (item.code == AcDb::kDxfSubclass) return {};
    any = true;
  }
  if (!any || reader.failed()) return {};
  return {L"", vlt::host::findDxfVersion(L"R12")};
}

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec) && std::filesystem::equivalent(a, b, ec);
}

CLI::Validator hexadecimalHandle() {
  return CLI::Validator(
      [](const std::string& text) {
        // Up to 16 hexadecimal digits (0 among them: a handle no object has).
        const bool hex = !text.empty() && text.size() <= 16 &&
                         std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        return hex ? std::string() : "not a hexadecimal handle: " + text;
      },
      "HANDLE");
}

bool saveDrawing(AcDbDatabase& db, const std::string& path, AcDb::AcDbDwgVersion dxfVersion) {
  const auto kind = drawingKindOf(path);
  if (!kind) {
    printError("\"" + path + "\": unknown drawing format (.vdwg or .dxf expected)");
    return false;
  }
  // The DXF text is checked and written as it stands, not copied.
  std::vector<std::uint8_t> binary;
  std::string text;
  vlt::host::DrawingFileResult result;
  std::span<const std::uint8_t> bytes;
  if (*kind == DrawingKind::kDxf) {
    result = vlt::host::writeDxf(db, text, dxfVersion);
    bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  } else {
    result = vlt::host::writeDrawing(db, binary);
    bytes = binary;
  }
  // R12 DXF, the exchange form for older programs, has no handles on its
  // tables, which this host's DXF reader needs: it is checked by the DXF
  // readers of those programs instead.
  const bool readable = *kind == DrawingKind::kBinary || dxfVersion > AcDb::kDHL_1012;
  if (result.ok()) result = writeCheckedFile(path, bytes, readable ? std::optional(*kind) : std::nullopt);
  if (!result.ok()) {
    printError(result.message.empty() ? "cannot write \"" + path + "\"" : vlt::host::wideToUtf8(result.message));
    return false;
  }
  return true;
}

}  // namespace vltdbx
