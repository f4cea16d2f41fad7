#pragma once
// What the drawing commands share: the host options (module folders, a plain
// host without modules, the language), opening a drawing by its extension
// and writing one so that a failure leaves no file behind.
#include "db/dbdatabase.h"
#include "db/dbmain.h"
#include "db/dxfversion.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vltdbx {

struct HostOptions {
  std::vector<std::string> modulePath;
  bool noModules = false;
  std::string language;
  bool recover = false;  // DXF read in recover mode
};

// Adds --module-path, --no-modules, --language and --recover to a subcommand.
void addHostOptions(CLI::App& sub, HostOptions& options);

// Applies the options; prints the reason and returns false on a bad value.
bool applyHostOptions(const HostOptions& options);

enum class DrawingKind { kBinary, kDxf };

// By extension: ".vdwg" (any case) the binary format, ".dxf" DXF.
std::optional<DrawingKind> drawingKindOf(const std::string& path);

// An open drawing and what was learnt while opening it.
struct OpenDrawing {
  std::unique_ptr<AcDbDatabase> db;
  DrawingKind kind = DrawingKind::kBinary;
  std::vector<std::wstring> loadedModules;  // loaded for the drawing's classes
  // Of a DXF file, the version it is in (see dxfVersionOfFile).
  struct DxfFileVersion {
    std::wstring acadver;  // as the file writes it, empty without one
    std::optional<vlt::host::DxfVersion> version;
  } dxfVersion;
};

// The version a DXF file is in: its $ACADVER, else R12 where the file has
// R12's layout (no subclass markers); no version when neither tells or
// the host does not write the one named.
OpenDrawing::DxfFileVersion dxfVersionOfFile(const std::string& path);

// Whether two paths name one file (both existing).
bool sameFile(const std::string& a, const std::string& b);

// A validator of a hexadecimal handle option ("2A"): anything else is a
// usage error with that reason.
CLI::Validator hexadecimalHandle();

// Opens a drawing. Unless the options make a plain host, the modules of
// the drawing's custom classes (found by the application registry, else by
// the application name on the module search path) are loaded and the
// drawing is read again, so that those objects are no proxies. Prints the
// reason and returns nullopt on failure.
std::optional<OpenDrawing> openDrawing(const std::string& path, const HostOptions& options);

// Writes the drawing in the format of the path's extension (DXF in the
// version given); the file is replaced only once it is completely written.
// Prints the reason and returns false on failure.
bool saveDrawing(AcDbDatabase& db, const std::string& path, AcDb::AcDbDwgVersion dxfVersion = AcDb::kDHL_CURRENT);

// Reports an error as "vltdbx: <message>".
void printError(const std::string& message);
void printError(const std::wstring& message);

// The object's class name, DXF name and handle text.
std::string hexHandle(const AcDbObjectId& id);

}  // namespace vltdbx
