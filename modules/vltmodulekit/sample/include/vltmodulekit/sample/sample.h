#pragma once
// What the demo's sample helpers share: each loads its module from the
// build's module folder, registers it for its applications, reads the sample
// drawing, adds its objects and saves the drawing in place.
#include <filesystem>
#include <string>

class AcDbDatabase;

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

}  // namespace vlt::kit::sample
