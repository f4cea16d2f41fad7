// vltdbx convert: between the binary drawing format and DXF, by extension;
// the objects are written with their current format versions.
#include "commands.h"
#include "drawing.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace vltdbx {
namespace {

int convert(const std::string& in, const std::string& out, const HostOptions& options) {
  if (!drawingKindOf(out)) {
    printError("\"" + out + "\": unknown drawing format (.vdwg or .dxf expected)");
    return kExitFailure;
  }
  std::error_code ec;
  if (std::filesystem::exists(in, ec) && std::filesystem::exists(out, ec) &&
      std::filesystem::equivalent(in, out, ec)) {
    printError("the input and the output are the same file: " + out);
    return kExitFailure;
  }
  auto drawing = openDrawing(in, options);
  if (!drawing) return kExitFailure;
  if (!saveDrawing(*drawing->db, out)) return kExitFailure;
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
  };
  auto opts = std::make_shared<Options>();
  addHostOptions(*sub, opts->host);
  sub->add_option("in", opts->in, "The drawing to read (.vdwg or .dxf)")->required();
  sub->add_option("out", opts->out, "The drawing to write (.vdwg or .dxf)")->required();
  return {sub, [opts]() {
            if (!applyHostOptions(opts->host)) return kExitFailure;
            return convert(opts->in, opts->out, opts->host);
          }};
}

}  // namespace vltdbx
