// vltdbx convert: between the binary drawing format and DXF, by extension;
// the objects are written with their current format versions.
#include "commands.h"
#include "drawing.h"

#include "core/textcodec.h"
#include "db/dxfversion.h"

#include <cctype>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace vltdbx {
namespace {

// The output's extension and the two paths are checked before the input is opened, so a refused
// call reads and writes nothing. dxfVersion must be a name the host lists, as the lookup's result
// is used without a test.
int convert(const std::string& in, const std::string& out, const std::string& dxfVersion, const HostOptions& options) {
  if (!drawingKindOf(out)) {
    printError("\"" + out + "\": unknown drawing format (.vdwg or .dxf expected)");
    return kExitFailure;
  }
  if (sameFile(in, out)) {
    printError("the input and the output are the same file: " + out);
    return kExitFailure;
  }
  auto drawing = openDrawing(in, options);
  if (!drawing) return kExitFailure;
  const auto version = vlt::host::findDxfVersion(vlt::host::utf8ToWide(dxfVersion));
  if (!saveDrawing(*drawing->db, out, version->version)) return kExitFailure;
  std::cout << "Wrote " << out << "\n";
  return kExitOk;
}

}  // namespace

Command addConvertCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("convert", "Convert a drawing between .vdwg and .dxf (by extension)");
  struct Options {
    HostOptions host;
    std::string in;
    std::string out;
    std::string dxfVersion = "R2018";
  };
  // Shared because the parser fills these fields after this function has returned; the handler's
  // copy of the pointer keeps them alive until it runs.
  auto opts = std::make_shared<Options>();
  addHostOptions(*sub, opts->host);
  sub->add_option("in", opts->in, "The drawing to read (.vdwg or .dxf)")->required();
  sub->add_option("out", opts->out, "The drawing to write (.vdwg or .dxf)")->required();
  std::vector<std::string> names;
  for (const vlt::host::DxfVersion& v : vlt::host::dxfVersions()) names.push_back(vlt::host::wideToUtf8(v.name));
  auto* dxfVersion = sub->add_option("--dxf-version", opts->dxfVersion,
                  "The DXF version written (R2018 by default); what a version lacks is left out or drawn as simpler entities")
      ->check(CLI::IsMember(names, CLI::ignore_case))
      ->transform([](std::string name) {
        // The cast keeps a negative char, such as a byte of a UTF-8 sequence, from reaching
        // toupper, where it is undefined; "r2018" becomes "R2018".
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
      });
  return {sub, [opts, dxfVersion]() {
            if (!applyHostOptions(opts->host)) return kExitFailure;
            // count() tells a version that was given from the default: a.dxf to b.vdwg passes, but
            // with --dxf-version R2018 it is a usage error. An unknown extension passes here and
            // is refused in convert().
            if (dxfVersion->count() > 0 && drawingKindOf(opts->out) == DrawingKind::kBinary) {
              printError("--dxf-version: the output \"" + opts->out + "\" is no DXF file");
              return kExitUsage;
            }
            return convert(opts->in, opts->out, opts->dxfVersion, opts->host);
          }};
}

}  // namespace vltdbx
