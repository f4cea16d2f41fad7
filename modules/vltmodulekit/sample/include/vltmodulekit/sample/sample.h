#pragma once
// What the demo's sample helpers share: each loads its module from the
// build's module folder, registers it for its applications, reads the sample
// drawing, adds its objects and saves the drawing in place. A helper is its
// objects and one `run` (below); the steps are there for helpers whose
// run differs.
#include "core/acad_status.h"
#include "db/dbid.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class AcDbBlockTableRecord;
class AcDbDatabase;
class AcDbEntity;

namespace vlt::kit::sample {

// Prints "<program>: <what>" on stderr; 1, a failed run's exit code.
int fail(const char* program, const std::string& what);

// <build>/modules/<name>.so: the module folder beside this program's bin/.
std::filesystem::path moduleFile(const char* name);

// Loads the module through the host's dynamic linker: empty when it loaded,
// else what went wrong ("no module at ...", "the module did not load: ...").
std::string loadModule(const std::filesystem::path& module);

// Registers the module for an application in the host's application
// registry, loaded on proxy detection and on request (the description only
// where one is given).
bool registerApplication(const wchar_t* app, const std::filesystem::path& module,
                         const wchar_t* description = nullptr);

// The display's proxy-graphics recorder and player: a save records anew the
// graphics of every custom entity whose module is loaded, which would
// otherwise be written empty.
void recordProxyGraphics();

// Reads the drawing file into db: empty when it read, else
// "cannot open "<path>": <reason>".
std::string readDrawing(AcDbDatabase& db, const std::string& path);

// The failure of a save of `path`: "cannot save "<path>": <reason>".
std::string saveFailure(const std::string& path);

// Appends the entity to `space` (open for write) with the drawing's defaults
// and the colour (its id to `id` when given); closed when appended, deleted
// when not.
Acad::ErrorStatus append(AcDbBlockTableRecord& space, AcDbEntity* entity, int color, AcDbObjectId* id = nullptr);

// An entity and its colour, for appendAll.
struct Coloured {
  AcDbEntity* entity;
  int color;
};
// Appends each entity in order as `append` does (null ones skipped) until
// one fails; those after it are deleted. The first failing status.
Acad::ErrorStatus appendAll(AcDbBlockTableRecord& space, std::initializer_list<Coloured> entities);

// Adds the layer to the drawing unless it holds one of that name.
Acad::ErrorStatus ensureLayer(AcDbDatabase& db, const wchar_t* name);

// The id of the drawing's linetype of that name, added as a dash and a gap
// (of those lengths and that pattern length, with the comments) when the
// drawing has none; null when it cannot be added.
AcDbObjectId ensureDashedLinetype(AcDbDatabase& db, const wchar_t* name, const wchar_t* comments, double dash,
                                  double gap, double pattern);
// The same with a pattern of any elements: dashes positive, gaps negative,
// dots 0; the pattern length their lengths' sum.
AcDbObjectId ensureLinetype(AcDbDatabase& db, const wchar_t* name, const wchar_t* comments,
                            std::initializer_list<double> pattern);

// An application the helper registers for a module it loads.
struct Application {
  const wchar_t* name;
  const char* module;                     // one of Helper::modules
  const wchar_t* description = nullptr;
};

// What a sample helper is: the modules it loads, in order (those whose
// objects the drawing's own need first, the helper's module last), the
// applications it registers for them, and the step that adds its objects to
// the drawing (the working one while it runs), which sees the arguments
// after the drawing's path.
struct Helper {
  const char* program = nullptr;          // "vltexample_sample"
  std::vector<const char*> modules = {};  // {"vltbase", "vltexample"}
  std::vector<Application> applications = {};
  std::function<Acad::ErrorStatus(AcDbDatabase&)> add = {};
  std::string added = {};                 // "a marker and its style": "<program>: added <added> to <path>"
  // The extra arguments after the drawing ("[EXCHANGE.txt]"); none unless set.
  const char* extraUsage = nullptr;
  // Runs after the save with the extra arguments: empty, else what failed.
  std::function<std::string(const std::vector<std::string>& extra)> afterSave = {};
  // The display's recorder of proxy graphics, and the drawing set to save
  // them; off for helpers whose objects draw nothing (the drawing keeps its
  // own setting).
  bool recordProxyGraphics = true;
  bool saveProxyGraphics = true;
};

// The helper's whole run: `<program> DRAWING.vdwg [extra]`. Records proxy
// graphics with the host's display (unless the helper says not), loads and registers the modules, reads
// the drawing (the working one while it is read and filled, as in a host),
// has the objects added, saves the drawing in place with proxy graphics, and
// says what it added. 0, else 1 with the reason on stderr.
int run(int argc, char** argv, const Helper& helper);

}  // namespace vlt::kit::sample
