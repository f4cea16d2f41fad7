// vltdbx render: an SVG picture of a drawing's model space or of a layout,
// drawn through the host's display.
#include "commands.h"
#include "drawing.h"

#include "core/textcodec.h"
#include "db/dblayout.h"
#include "db/drawingfile.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "display/display.h"
#include "display/svg.h"
#include "display/svgfeed.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <span>
#include <thread>
#include <tuple>
#include <utility>

namespace vltdbx {
namespace {

std::wstring lower(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(c));
  return s;
}

// The block of a layout: "Model" is model space; a layout by its name in
// the drawing's layouts; a paper-space block by its own name
// ("*Paper_Space", "*Paper_Space0", ...); "Layout1" in a drawing without
// that layout is the paper space of the drawing.
std::optional<AcDbObjectId> layoutBlock(AcDbDatabase& db, const std::string& name) {
  const std::wstring wanted = lower(vlt::host::utf8ToWide(name));
  if (wanted.empty() || wanted == L"model") return db.modelSpaceId();
  if (const AcDbObjectId block = vlt::db::blockOfLayout(&db, vlt::host::utf8ToWide(name).c_str()); !block.isNull())
    return block;
  if (wanted == L"layout1") return db.paperSpaceId();
  AcDbBlockTable* table = nullptr;
  if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) return std::nullopt;
  std::optional<AcDbObjectId> found;
  AcDbSymbolTableIterator* it = nullptr;
  if (table->newIterator(it) == Acad::eOk && it != nullptr) {
    for (; !it->done() && !found; it->step()) {
      AcDbObjectId recordId;
      AcDbBlockTableRecord* record = nullptr;
      if (it->getRecordId(recordId) != Acad::eOk ||
          acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk)
        continue;
      const ACHAR* recordName = nullptr;
      record->getName(recordName);
      const std::wstring n = lower(recordName != nullptr ? recordName : L"");
      if (n.rfind(L"*paper_space", 0) == 0 && n == wanted) found = record->objectId();
      record->close();
    }
    delete it;
  }
  table->close();
  return found;
}

// "WIDTHxHEIGHT" in pixels, neither of them 0.
std::optional<std::pair<int, int>> pictureSize(const std::string& size) {
  static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
  std::smatch m;
  if (!std::regex_match(size, m, pattern)) return std::nullopt;
  const int width = std::stoi(m[1]);
  const int height = std::stoi(m[2]);
  if (width == 0 || height == 0) return std::nullopt;
  return std::make_pair(width, height);
}

// "X0,Y0,X1,Y1": two corners of the part of the world to show.
std::optional<std::pair<AcGePoint2d, AcGePoint2d>> pictureWindow(const std::string& window) {
  static const std::string number = "([-+]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?)";
  static const std::regex pattern(number + "," + number + "," + number + "," + number);
  std::smatch m;
  if (!std::regex_match(window, m, pattern)) return std::nullopt;
  const AcGePoint2d a(std::stod(m[1]), std::stod(m[2]));
  const AcGePoint2d b(std::stod(m[3]), std::stod(m[4]));
  if (a.x == b.x || a.y == b.y) return std::nullopt;
  return std::make_pair(a, b);
}

int render(const std::string& in, std::string out, const std::string& layout, const std::string& viewport,
           const std::string& size, const std::string& window, const std::string& background,
           const HostOptions& options) {
  if (out.empty()) out = std::filesystem::path(in).replace_extension(".svg").string();
  if (std::filesystem::path(out).extension() != ".svg") {
    printError("\"" + out + "\": the picture is written as SVG (.svg expected)");
    return kExitFailure;
  }
  vlt::display::SvgOptions svg;
  if (const auto pixels = pictureSize(size)) std::tie(svg.width, svg.height) = *pixels;
  if (!window.empty()) svg.view = pictureWindow(window);
  svg.blackBackground = background == "dark";
  auto drawing = openDrawing(in, options);
  if (!drawing) return kExitFailure;
  AcDbDatabase& db = *drawing->db;
  const auto block = layoutBlock(db, layout);
  if (!block) {
    printError("no layout " + layout + " in \"" + in + "\"");
    return kExitFailure;
  }
  vlt::display::Display display(&db);
  AcDbObjectId viewportId;
  if (!viewport.empty()) {
    // One viewport: the model as it shows it, the picture fitted to its window.
    char* end = nullptr;
    const std::uint64_t handle = std::strtoull(viewport.c_str(), &end, 16);
    if (end == nullptr || *end != '\0' || handle == 0 ||
        db.getAcDbObjectId(viewportId, false, AcDbHandle(handle)) != Acad::eOk || viewportId.objectClass() == nullptr ||
        !viewportId.objectClass()->isDerivedFrom(AcDbViewport::desc())) {
      printError("no viewport with handle " + viewport + " in \"" + in + "\"");
      return kExitFailure;
    }
    AcDbViewport* vp = nullptr;
    if (acdbOpenObject(vp, viewportId, AcDb::kForRead) == Acad::eOk) {
      const AcGePoint3d c = vp->centerPoint();
      svg.view = std::make_pair(AcGePoint2d(c.x - vp->width() / 2, c.y - vp->height() / 2),
                                AcGePoint2d(c.x + vp->width() / 2, c.y + vp->height() / 2));
      vp->close();
    }
  }
  // Viewport drawing sizes in pixels what it sizes so (arrows, markers): the
  // display's view is the picture's, where the picture's world is known
  // before drawing.
  if (const auto world = vlt::display::shownWorld(svg)) {
    vlt::display::Display::View view;
    view.target = AcGePoint3d((world->first.x + world->second.x) / 2, (world->first.y + world->second.y) / 2, 0.0);
    view.height = world->second.y - world->first.y;
    view.widthPixels = svg.width;
    view.heightPixels = svg.height;
    display.setView(view);
  }
  // The primitives are drawn straight into the feed's batches and go into
  // the picture a batch at a time, kept only as the picture shows them, on
  // a thread of the picture's own beside the draw; the room of those it is
  // done with is drawn into again.
  vlt::display::SvgPicture picture(svg);
  vlt::display::SvgFeed feed(picture);
  display.drawInto(&feed);
  if (!viewport.empty()) {
    if (display.drawViewport(viewportId) != Acad::eOk) {
      printError("the viewport " + viewport + " shows nothing (off, or the layout's own view)");
      return kExitFailure;
    }
  } else if (display.drawLayout(*block) != Acad::eOk) {
    printError("the layout " + (layout.empty() ? std::string("Model") : layout) + " cannot be drawn");
    return kExitFailure;
  }
  feed.finish();
  // The picture goes to the file as it is written, replacing the old one
  // whole; it is made again from the drawing at will, so it is not synced.
  // It holds nothing of the drawing: it is written on a thread of its own
  // while the drawing is let go here.
  vlt::host::DrawingFileResult result;
  std::exception_ptr failed;
  std::thread writer([&] {
    try {
      result = vlt::host::writeFileAtomically(
          vlt::host::utf8ToWide(out),
          [&](const vlt::host::FilePieceWriter& put) {
            return picture.write([&put](std::string_view piece) {
              return put(std::span(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()));
            });
          },
          vlt::host::FileSync::kReplaceOnly);
    } catch (...) {
      failed = std::current_exception();
    }
  });
  drawing.reset();
  writer.join();
  if (failed) std::rethrow_exception(failed);
  if (!result.ok()) {
    printError(result.message.empty() ? "cannot write \"" + out + "\"" : vlt::host::wideToUtf8(result.message));
    return kExitFailure;
  }
  std::cout << "Wrote " << out << " (" << picture.size() << " primitives)\n";
  return kExitOk;
}

}  // namespace

Command addRenderCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("render", "Draw model space or a layout of a drawing into an SVG picture");
  struct Options {
    HostOptions host;
    std::string file;
    std::string out;
    std::string outOption;
    std::string layout;
    std::string viewport;
    std::string size;
    std::string window;
    std::string background = "white";
  };
  auto opts = std::make_shared<Options>();
  addHostOptions(*sub, opts->host);
  sub->add_option("file", opts->file, "The drawing (.vdwg or .dxf)")->required();
  sub->add_option("out", opts->out, "The picture to write (.svg; the drawing's name by default)");
  sub->add_option("-o,--output", opts->outOption, "The picture to write (instead of the second argument)");
  auto* layout =
      sub->add_option("--layout", opts->layout, "Model (the default), Layout1 or a paper-space block name");
  sub->add_option("--viewport", opts->viewport,
                  "Only the model seen through the layout viewport of this hexadecimal handle")
      ->check(hexadecimalHandle())
      ->excludes(layout);
  sub->add_option("--window", opts->window, "Only this part of the world, X0,Y0,X1,Y1 (two corners)")
      ->check(CLI::Validator(
          [](const std::string& window) {
            return pictureWindow(window) ? std::string()
                                         : "X0,Y0,X1,Y1 of two distinct corners expected, not " + window;
          },
          "X0,Y0,X1,Y1"));
  sub->add_option("--size", opts->size, "The picture's size in pixels, WIDTHxHEIGHT (800x600)")
      ->check(CLI::Validator(
          [](const std::string& size) {
            return pictureSize(size) ? std::string() : "WIDTHxHEIGHT in pixels expected, not " + size;
          },
          "WIDTHxHEIGHT"));
  sub->add_option("--background", opts->background,
                  "white (the default; yellow drawn darker, as plotted) or dark (black, as CAD programs draw)")
      ->check(CLI::IsMember({"white", "dark"}));
  return {sub, [opts]() {
            if (!applyHostOptions(opts->host)) return kExitFailure;
            if (!opts->out.empty() && !opts->outOption.empty() && opts->out != opts->outOption) {
              printError("two outputs given: " + opts->out + " and " + opts->outOption);
              return kExitUsage;
            }
            return render(opts->file, opts->outOption.empty() ? opts->out : opts->outOption, opts->layout,
                          opts->viewport, opts->size, opts->window, opts->background, opts->host);
          }};
}

}  // namespace vltdbx
