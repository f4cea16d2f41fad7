// The drawing readers with the object modules loaded, so that damaged
// records reach the modules' own filers rather than staying proxies. A
// drawing that reads (binary when it starts like one, else DXF) gets its
// objects read again in place, as undo does, in both filer forms: what the
// second read leaves must file a record of the same shape as the first did
// (readers clear what they fill). It is then saved in both formats, its
// entities drawn for their proxy graphics, and both are read back: what
// was written must read.
//
// The modules are loaded once, from VLT_MODULE_PATH or else the modules
// folder beside bin/; VLT_HOME, when unset, is a fresh folder so that the
// run never touches the user's configuration.
#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/dialogs.h"
#include "core/settings.h"
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbmain.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "display/proxygraphics.h"
#include "drawing_input.h"
#include "gi/proxygraphicshook.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"

namespace {

// In the order the demo loads them: the base module first.
constexpr const wchar_t* kModules[] = {
    L"vltbase.dbx",   L"vltmacrostore.dbx", L"vltslabparts.dbx", L"vltrebar.dbx",
    L"vltgridaxis.dbx", L"vltroadway.dbx",  L"vltcarpet.dbx",    L"vltdrafting.dbx",
    L"vltdocument.dbx", L"vltgeometry.dbx", L"vltloads.dbx",     L"vltfemodel.dbx",
    L"vltassoc.dbx",  L"vltstructmodel.dbx", L"vltstructelem.dbx", L"vltsection.dbx",
    L"vltprestress.dbx", L"vltaxisplace.dbx",
};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The drawing is the working one while it is read and filed, as in vltdbx.
class Working {
 public:
  explicit Working(AcDbDatabase& db) : before_(acdbHostApplicationServices()->workingDatabase()) {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  ~Working() { acdbHostApplicationServices()->setWorkingDatabase(before_); }
  Working(const Working&) = delete;
  Working& operator=(const Working&) = delete;

 private:
  AcDbDatabase* const before_;
};

std::string className(const AcDbObject& obj) {
  return obj.isA() != nullptr ? vlt::host::wideToUtf8(obj.isA()->name()) : std::string("?");
}

// Records of one shape: the same items in the same order. Values may
// differ in their last bits (an arc filed by its points is made again from
// them), but a reader that keeps what it had and adds the record's items to
// it gives a longer record.
bool sameShape(const vlt::host::BinaryDwgFiler& a, const vlt::host::BinaryDwgFiler& b) {
  return a.data().size() == b.data().size() && a.references() == b.references();
}

bool sameShape(const vlt::host::MemoryDxfFiler& a, const vlt::host::MemoryDxfFiler& b) {
  if (a.items().size() != b.items().size()) return false;
  for (std::size_t i = 0; i < a.items().size(); ++i)
    if (a.items()[i].code != b.items()[i].code || a.items()[i].kind != b.items()[i].kind) return false;
  return true;
}

// The object filed out and read back into itself: when the record it then
// files has the shape of the first, the reader cleared what it filled.
// Otherwise it is read back once more and the last two records must have
// the same shape (the first read may mend a value, such as an unknown
// style name, which changes the record once, whereas a reader that keeps
// what it had grows the record at every read). A read or write that fails
// leaves nothing to compare.
template <class Filer>
bool keepsItsShape(AcDbObject& obj, AcDbDatabase& db) {
  auto out = [&](Filer& filer) {
    if constexpr (std::is_same_v<Filer, vlt::host::BinaryDwgFiler>)
      return obj.dwgOutFields(&filer) == Acad::eOk;
    else
      return obj.dxfOutFields(&filer) == Acad::eOk;
  };
  auto in = [&](const Filer& from) {
    if constexpr (std::is_same_v<Filer, vlt::host::BinaryDwgFiler>) {
      Filer filer(from.data(), from.references(), AcDb::kFileFiler, &db);
      return obj.dwgInFields(&filer) == Acad::eOk;
    } else {
      Filer filer(AcDb::kFileFiler, &db);
      filer.setItems(from.items());
      return obj.dxfInFields(&filer) == Acad::eOk;
    }
  };
  Filer first(AcDb::kFileFiler, &db), second(AcDb::kFileFiler, &db);
  if (!out(first) || !in(first) || !out(second)) return true;
  if (sameShape(first, second)) return true;
  Filer third(AcDb::kFileFiler, &db);
  if (!in(second) || !out(third)) return true;
  return sameShape(second, third);
}

void rereadInPlace(AcDbDatabase& db) {
  db.forEachObjectId([&](AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForWrite) != Acad::eOk || obj == nullptr) return;
    if (!keepsItsShape<vlt::host::BinaryDwgFiler>(*obj, db))
      fail("binary record of " + className(*obj) + " changes when read again in place");
    if (!keepsItsShape<vlt::host::MemoryDxfFiler>(*obj, db))
      fail("DXF record of " + className(*obj) + " changes when read again in place");
    obj->close();
  });
}

// The modules loaded, in loading order. They are unloaded, newest first,
// when the run ends, so that what they hold goes and the leak check at the
// end reports only what a drawing left. Their code stays mapped (the
// dynamic loader keeps them, RTLD_NODELETE), so that the frames of what
// the check reports, which runs after this, still name their functions.
std::vector<const wchar_t*>& loadedModules() {
  static std::vector<const wchar_t*> modules;
  return modules;
}

void keepMapped(const wchar_t* module) {
  const auto path = vlt::host::resolveModule(module);
  if (!path) return;
  if (void* handle = ::dlopen(path->c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) ::dlclose(handle);
}

void unloadModules() {
  auto& modules = loadedModules();
  for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
    keepMapped(*it);
    acrxDynamicLinker->unloadModule(*it, false, false);
  }
  modules.clear();
}

// What each class makes once, on its first filing (the modules' record
// descriptions), made before the run for the same reason: every class that
// makes an object files a new one out in both forms.
void fileEveryClassOnce(AcDbDatabase& db) {
  for (const AcRxClass* cls : vlt::host::registeredClasses()) {
    if (cls == nullptr || !cls->isDerivedFrom(AcDbObject::desc())) continue;
    AcRxObject* made = cls->create();
    AcDbObject* obj = AcDbObject::cast(made);
    if (obj == nullptr) {
      delete made;
      continue;
    }
    vlt::host::BinaryDwgFiler dwg(AcDb::kFileFiler, &db);
    obj->dwgOutFields(&dwg);
    vlt::host::MemoryDxfFiler dxf(AcDb::kFileFiler, &db);
    obj->dxfOutFields(&dxf);
    delete obj;
  }
}

// The message boxes the modules' assertions raise are printed and answered;
// the host keeps the last of them for tests to ask, which an input must not
// leave behind (the leak check would take every such input for a leak).
class DialogsDropped {
 public:
  DialogsDropped() = default;
  ~DialogsDropped() { vlt::host::resetDialogs(); }
  DialogsDropped(const DialogsDropped&) = delete;
  DialogsDropped& operator=(const DialogsDropped&) = delete;
};

// A drawing of one line, read, filed and saved once before the run: what
// the host makes once per process on the first drawing (class
// registrations, pools, the modules' reactors) is then made outside any
// input, so that libFuzzer's leak check, which runs an input again and
// scans the heap whenever it leaves more allocations than it freed, does
// not take each seed's first run for a leak.
constexpr char kWarmUp[] =
    "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
    " 11\n1.0\n 21\n1.0\n 31\n0.0\n  0\nENDSEC\n  0\nEOF\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
  namespace fs = std::filesystem;
  if (std::getenv("VLT_HOME") == nullptr) {
    char folder[] = "/tmp/vlt-module-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr) fail("no home folder for the run");
    ::setenv("VLT_HOME", folder, 1);
  }
  if (std::getenv("VLT_MODULE_PATH") == nullptr) {
    std::error_code ec;
    const fs::path self = fs::canonical(fs::path((*argv)[0]), ec);
    if (!ec) vlt::host::addModuleSearchFolder(self.parent_path().parent_path() / "modules");
  }
  vlt::gi::setProxyGraphicsHandlers(&vlt::display::makeProxyGraphics, &vlt::display::drawProxyGraphics);
  // Those that are built: a module that is not found is left out (and its
  // objects stay proxies); the base module must load.
  std::string loaded;
  for (const wchar_t* module : kModules) {
    if (!vlt::host::resolveModule(module)) continue;
    if (!acrxDynamicLinker->loadModule(module, false, false))
      fail("module " + vlt::host::wideToUtf8(module) + " does not load");
    loaded += " " + vlt::host::wideToUtf8(module);
    loadedModules().push_back(module);
  }
  std::atexit(unloadModules);
  if (loaded.find("vltbase.dbx") == std::string::npos) fail("no base module (build vltbase, or set VLT_MODULE_PATH)");
  std::fprintf(stderr, "modules:%s\n", loaded.c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(kWarmUp), sizeof kWarmUp - 1);
  {
    AcDbDatabase db(false, true);
    const Working working(db);
    const DialogsDropped dropped;
    fileEveryClassOnce(db);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DialogsDropped dropped;
  const std::vector<std::uint8_t> bytes = vlt::fuzz::withMatchingChecksum(data, size);
  AcDbDatabase db(false, true);
  const Working working(db);
  const bool binary = vlt::fuzz::looksLikeDrawing(bytes);
  const auto read = binary ? vlt::host::readDrawing(db, bytes)
                           : vlt::host::readDxf(db, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!read.ok()) return 0;
  vlt::host::sendLoadDwgMessage();
  rereadInPlace(db);

  std::vector<std::uint8_t> drawing;
  if (vlt::host::writeDrawing(db, drawing).ok()) {
    AcDbDatabase back(false, true);
    const Working whileRead(back);
    if (const auto result = vlt::host::readDrawing(back, drawing); !result.ok())
      fail("written drawing does not read back: " + vlt::host::wideToUtf8(result.message));
  }
  std::string text;
  if (vlt::host::writeDxf(db, text).ok()) {
    AcDbDatabase back(false, true);
    const Working whileRead(back);
    if (const auto result = vlt::host::readDxf(back, text); !result.ok())
      fail("written DXF does not read back: " + vlt::host::wideToUtf8(result.message));
  }
  return 0;
}
