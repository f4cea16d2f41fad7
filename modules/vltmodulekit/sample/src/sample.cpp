/*
 * Runs a sample helper from its command line to a saved drawing, with the steps also callable on
 * their own. `run` goes through them in order: modules are loaded and their applications
 * registered before the drawing is read, then the helper's `add` fills it and it is saved over the
 * same path. Steps up to the save that fail return before the file is written. The append and
 * ensure functions are meant for use inside `add`; they hold a new object in a unique_ptr until
 * the database has taken it, then close it instead of deleting it.
 */
#include "vltmodulekit/sample/sample.h"

#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "display/proxygraphics.h"
#include "gi/proxygraphicshook.h"
#include "rx/appinfo.h"
#include "rx/rx.h"

#include <cmath>
#include <iostream>
#include <memory>

namespace fs = std::filesystem;

namespace vlt::kit::sample {

int fail(const char* program, const std::string& what) {
  std::cerr << program << ": " << what << "\n";
  return 1;
}

// Goes up two levels from the running executable: /build/bin/demo gives /build, so "vltbase"
// becomes /build/modules/vltbase.so. If the link cannot be read, `self` is empty and the result is
// the relative path modules/vltbase.so.
fs::path moduleFile(const char* name) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "modules" / (std::string(name) + ".so");
}

std::string loadModule(const fs::path& module) {
  if (!fs::exists(module)) return "no module at " + module.string();
  if (!acrxDynamicLinker->loadModule(module.wstring().c_str(), false))
    return "the module did not load: " + vlt::host::wideToUtf8(vlt::host::lastModuleError());
  return {};
}

bool registerApplication(const wchar_t* app, const fs::path& module, const wchar_t* description) {
  AcadAppInfo info;
  info.setAppName(app);
  info.setModuleName(module.wstring().c_str());
  if (description != nullptr) info.setAppDesc(description);
  info.setLoadReason(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest);
  return info.writeToRegistry(true, false) == AcadApp::eOk;
}

void recordProxyGraphics() {
  vlt::gi::setProxyGraphicsHandlers(&vlt::display::makeProxyGraphics, &vlt::display::drawProxyGraphics);
}

std::string readDrawing(AcDbDatabase& db, const std::string& path) {
  const std::wstring file = vlt::host::utf8ToWide(path);
  if (db.readDwgFile(file.c_str()) == Acad::eOk) return {};
  return "cannot open \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message);
}

std::string saveFailure(const std::string& path) {
  return "cannot save \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message);
}

// Takes ownership of `entity`, which must not be null: a failed append deletes it on return, so
// the caller must not use the pointer afterwards either way.
Acad::ErrorStatus append(AcDbBlockTableRecord& space, AcDbEntity* entity, int color, AcDbObjectId* id) {
  std::unique_ptr<AcDbEntity> owned(entity);
  entity->setDatabaseDefaults(space.database());
  // Set after the defaults, which bring the drawing's current colour with them and would otherwise
  // overwrite this one.
  entity->setColorIndex(static_cast<Adesk::UInt16>(color));
  AcDbObjectId appended;
  const Acad::ErrorStatus es = space.appendAcDbEntity(appended, entity);
  if (es != Acad::eOk) return es;
  if (id != nullptr) *id = appended;
  owned.release()->close();
  return Acad::eOk;
}

// Consumes the whole list without undoing anything. If the second of three entities fails, the
// first stays in the space, `append` has deleted the second, and the third is deleted here.
Acad::ErrorStatus appendAll(AcDbBlockTableRecord& space, std::initializer_list<Coloured> entities) {
  Acad::ErrorStatus es = Acad::eOk;
  for (const Coloured& e : entities) {
    if (e.entity == nullptr) continue;
    if (es == Acad::eOk) {
      es = append(space, e.entity, e.color);
    } else {
      delete e.entity;
    }
  }
  return es;
}

Acad::ErrorStatus ensureLayer(AcDbDatabase& db, const wchar_t* name) {
  AcDbLayerTable* table = nullptr;
  Acad::ErrorStatus es = db.getLayerTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  // A layer already there is left as it is, and `es` is still eOk from opening the table.
  if (!table->has(name)) {
    auto record = std::make_unique<AcDbLayerTableRecord>();
    record->setName(name);
    es = table->add(record.get());
    if (es == Acad::eOk) record.release()->close();
  }
  table->close();
  return es;
}

namespace {

// Finds or adds the linetype. One already in the drawing under that name keeps its own pattern,
// and the other arguments are ignored.
AcDbObjectId linetypeOf(AcDbDatabase& db, const wchar_t* name, const wchar_t* comments,
                        std::initializer_list<double> pattern, double length) {
  AcDbLinetypeTable* table = nullptr;
  if (db.getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId id;
  if (table->getAt(name, id) != Acad::eOk) {
    auto record = std::make_unique<AcDbLinetypeTableRecord>();
    record->setName(name);
    record->setComments(comments);
    // The count comes before the lengths, because setDashLengthAt only accepts indexes below it.
    record->setNumDashes(static_cast<int>(pattern.size()));
    int at = 0;
    for (double d : pattern) record->setDashLengthAt(at++, d);
    record->setPatternLength(length);
    if (table->add(id, record.get()) == Acad::eOk) record.release()->close();
  }
  table->close();
  return id;
}

}  // namespace

AcDbObjectId ensureDashedLinetype(AcDbDatabase& db, const wchar_t* name, const wchar_t* comments, double dash,
                                  double gap, double pattern) {
  // The gap is passed as a positive length and negated here: dash 0.5 and gap 0.25 give {0.5,
  // -0.25}. `pattern` is stored as given, not computed from the two.
  return linetypeOf(db, name, comments, {dash, -gap}, pattern);
}

AcDbObjectId ensureLinetype(AcDbDatabase& db, const wchar_t* name, const wchar_t* comments,
                            std::initializer_list<double> pattern) {
  double length = 0.0;
  // Gaps count by their size: {0.5, -0.25, 0, -0.25} gives a length of 1.0.
  for (double d : pattern) length += std::abs(d);
  return linetypeOf(db, name, comments, pattern, length);
}

namespace {

// The working drawing while the helper reads and fills it; none after.
class Working {
 public:
  explicit Working(AcDbDatabase& db) { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // Clears the working drawing instead of restoring an earlier one, so these scopes must not be
  // nested.
  ~Working() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  Working(const Working&) = delete;
  Working& operator=(const Working&) = delete;
};

}  // namespace

int run(int argc, char** argv, const Helper& helper) {
  const auto failed = [&](const std::string& what) { return fail(helper.program, what); };
  // Arguments beyond the program and the drawing: no drawing gives -1 and the usage text, a
  // drawing alone gives 0. Extras are accepted in any number, but only by a helper that sets
  // `extraUsage`.
  const int extra = argc - 2;
  if (extra < 0 || (extra > 0 && helper.extraUsage == nullptr)) {
    std::string usage = std::string("usage: ") + helper.program + " DRAWING.vdwg";
    if (helper.extraUsage != nullptr) usage += std::string(" ") + helper.extraUsage;
    return failed(usage);
  }
  // The save records anew the proxy graphics of every custom entity whose
  // module is loaded here: without the display's recorder they would be
  // written empty.
  if (helper.recordProxyGraphics) recordProxyGraphics();
  for (const char* name : helper.modules) {
    if (const std::string error = loadModule(moduleFile(name)); !error.empty()) return failed(error);
  }
  for (const Application& app : helper.applications) {
    if (!registerApplication(app.name, moduleFile(app.module), app.description))
      return failed("cannot register " + vlt::host::wideToUtf8(app.name));
  }

  const std::string path = argv[1];
  // Built without default contents, as readDwgFile needs in order to fill it. It is declared
  // outside the block below so that it outlives `working`, which on every exit lets go of the
  // drawing before it is destroyed.
  auto db = std::make_unique<AcDbDatabase>(false, true);
  Acad::ErrorStatus es = Acad::eOk;
  {
    const Working working(*db);
    if (const std::string error = readDrawing(*db, path); !error.empty()) return failed(error);
    // Proxy graphics, so that a host without the module still shows the objects.
    if (helper.saveProxyGraphics) db->setSaveproxygraphics(1);
    // `add` must be set, since calling an empty std::function throws; `afterSave` is optional and
    // tested first.
    es = helper.add(*db);
    if (es != Acad::eOk) {
      const wchar_t* text = acadErrorStatusText(es);
      return failed("cannot add " + helper.added + " to \"" + path + "\": " +
                    (text != nullptr ? vlt::host::wideToUtf8(text) : "status " + std::to_string(static_cast<int>(es))));
    }
    // Saved inside the block, while this is still the working drawing.
    es = db->saveAs(vlt::host::utf8ToWide(path).c_str());
  }
  if (es != Acad::eOk) return failed(saveFailure(path));
  std::cout << helper.program << ": added " << helper.added << " to " << path << "\n";
  // The drawing is already written at this point, so a failure here returns 1 but leaves the added
  // objects in the file.
  if (helper.afterSave) {
    const std::vector<std::string> rest(argv + 2, argv + argc);
    if (const std::string error = helper.afterSave(rest); !error.empty()) return failed(error);
  }
  return 0;
}

}  // namespace vlt::kit::sample
