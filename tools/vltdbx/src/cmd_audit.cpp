// vltdbx audit: runs each object's audit in both passes and prints what it
// found; with --fix the objects mend what they can and the drawing is saved
// back in its own format (a DXF file in the version it was read in), or
// with -o to another file (in that file's format; DXF in the version read).
#include "commands.h"
#include "drawing.h"

#include "core/textcodec.h"
#include "db/dbaudit.h"
#include "db/dbreadfindings.h"
#include "rx/rxclass.h"

#include <algorithm>
#include <iostream>
#include <unordered_map>
#include <memory>

namespace vltdbx {
namespace {

int audit(const std::string& path, const HostOptions& options, bool fix, const std::string& out) {
  auto drawing = openDrawing(path, options);
  if (!drawing) return kExitFailure;
  AcDbAuditInfo info(fix);
  bool openFailed = false;
  // The errors found and left in each object in the first pass: what its
  // class counts again, unmended and without a word, in the second are the
  // same errors.
  std::unordered_map<AcDbObjectId, int> firstPass;
  for (AcDbAuditInfo::AuditPass pass : {AcDbAuditInfo::PASS1, AcDbAuditInfo::PASS2}) {
    info.setAuditPass(pass);
    drawing->db->forEachObjectId([&](AcDbObjectId id) {
      AcDbObject* obj = nullptr;
      if (acdbOpenAcDbObject(obj, id, fix ? AcDb::kForWrite : AcDb::kForRead, false) != Acad::eOk || obj == nullptr) {
        if (!id.isErased()) {
          std::cout << "object " << hexHandle(id) << ": cannot be opened for the audit\n";
          openFailed = true;
        }
        return;
      }
      const std::size_t before = info.report().size();
      const int errorsBefore = info.numErrors();
      const int fixesBefore = info.numFixes();
      const Acad::ErrorStatus es = vlt::db::auditObject(obj, &info);
      const std::string name = obj->isA() ? vlt::host::wideToUtf8(obj->isA()->name()) : "?";
      obj->close();
      for (std::size_t i = before; i < info.report().size(); ++i)
        std::cout << name << " " << hexHandle(id) << ": " << vlt::host::wideToUtf8(info.report()[i]) << "\n";
      // An error its class counted without a word still names the object,
      // and is counted once.
      const int counted = info.numErrors() - errorsBefore;
      const int unmended = counted - (info.numFixes() - fixesBefore);
      if (pass == AcDbAuditInfo::PASS1 && unmended > 0) firstPass[id] = unmended;
      if (counted > 0 && info.report().size() == before) {
        if (pass == AcDbAuditInfo::PASS1) {
          std::cout << name << " " << hexHandle(id) << ": " << counted << " errors (no report)\n";
        } else {
          const int again = std::max(0, std::min(unmended, firstPass[id]));
          info.errorsFound(-again);
          if (counted > again)
            std::cout << name << " " << hexHandle(id) << ": " << counted - again << " errors (no report)\n";
        }
      }
      if (es != Acad::eOk && info.report().size() == before)
        std::cout << name << " " << hexHandle(id) << ": audit failed: " << vlt::host::wideToUtf8(acadErrorStatusText(es)) << "\n";
    });
  }
  // What the reader mended in the file as a whole (recover mode), once.
  for (const auto& finding : vlt::db::readFindingsOf(*drawing->db, AcDbObjectId::kNull)) {
    info.errorsFound(1);
    std::cout << "drawing: read: " << vlt::host::wideToUtf8(finding.text) << " (as the file holds it) -> "
              << (fix ? "accepted" : "reported") << "\n";
    if (fix) info.errorsFixed(1);
  }
  if (fix) vlt::db::clearReadFindings(*drawing->db, AcDbObjectId::kNull);
  std::cout << "Audit of " << path << ": " << info.numErrors() << " errors found, " << info.numFixes() << " fixed\n";
  // A copy asked for is written whatever was mended; the drawing itself
  // only when something was.
  const std::string target = out.empty() ? path : out;
  if (fix && (info.numFixes() > 0 || !out.empty())) {
    const auto& version = drawing->dxfVersion.version;
    if (!saveDrawing(*drawing->db, target, version ? version->version : AcDb::kDHL_CURRENT)) return kExitFailure;
    std::cout << "Saved the mended drawing to " << target << "\n";
  }
  return info.numErrors() > info.numFixes() || openFailed ? kExitFailure : kExitOk;
}

}  // namespace

Command addAuditCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("audit", "Audit a drawing; --fix mends it and saves it back");
  struct Options {
    HostOptions host;
    std::string file;
    bool fix = false;
    std::string out;
  };
  auto opts = std::make_shared<Options>();
  addHostOptions(*sub, opts->host);
  sub->add_option("file", opts->file, "The drawing (.vdwg or .dxf)")->required();
  auto* fix = sub->add_flag("--fix", opts->fix, "Mend what the audit finds and save the drawing");
  sub->add_option("-o,--output", opts->out, "Save the mended drawing here (.vdwg or .dxf), not over FILE")->needs(fix);
  return {sub, [opts]() {
            if (!applyHostOptions(opts->host)) return kExitFailure;
            if (!opts->out.empty() && !drawingKindOf(opts->out)) {
              printError("\"" + opts->out + "\": unknown drawing format (.vdwg or .dxf expected)");
              return kExitFailure;
            }
            if (!opts->out.empty() && sameFile(opts->file, opts->out)) {
              printError("the input and the output are the same file: " + opts->out + " (--fix without -o saves over it)");
              return kExitFailure;
            }
            return audit(opts->file, opts->host, opts->fix, opts->out);
          }};
}

}  // namespace vltdbx
