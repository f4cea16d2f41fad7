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
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vltdbx {
namespace {

// Whether an object's audit did not check it: its class answered that it
// cannot (eUnrecoverableErrors) without a finding or an error counted, as a
// module's class does whose checks are its editor application's, which is
// not loaded.
bool notChecked(Acad::ErrorStatus es, int counted) { return es == Acad::eUnrecoverableErrors && counted == 0; }

int audit(const std::string& path, const HostOptions& options, bool fix, const std::string& out) {
  auto drawing = openDrawing(path, options);
  if (!drawing) return kExitFailure;
  AcDbAuditInfo info(fix);
  bool openFailed = false;
  int failed = 0;
  // The errors found and left in each object in the first pass: what its
  // class counts again, unmended and without a word, in the second are the
  // same errors.
  std::unordered_map<AcDbObjectId, int> firstPass;
  // Objects whose class's audit did not check them, once each.
  std::vector<std::string> unchecked;
  std::unordered_set<AcDbObjectId> uncheckedIds;
  std::vector<std::string> mended;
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
      const std::size_t mendsBefore = info.readMends().size();
      const int errorsBefore = info.numErrors();
      const int fixesBefore = info.numFixes();
      const Acad::ErrorStatus es = vlt::db::auditObject(obj, &info);
      const std::string name = obj->isA() ? vlt::host::wideToUtf8(obj->isA()->name()) : "?";
      obj->close();
      const std::string who = name + " " + hexHandle(id) + ": ";
      for (std::size_t i = before; i < info.report().size(); ++i)
        std::cout << who << vlt::host::wideToUtf8(info.report()[i]) << "\n";
      for (std::size_t i = mendsBefore; i < info.readMends().size(); ++i)
        mended.push_back(who + vlt::host::wideToUtf8(info.readMends()[i]));
      // An error its class counted without a word still names the object,
      // and is counted once.
      const int counted = info.numErrors() - errorsBefore;
      const int unmended = counted - (info.numFixes() - fixesBefore);
      if (pass == AcDbAuditInfo::PASS1 && unmended > 0) firstPass[id] = unmended;
      if (counted > 0 && info.report().size() == before) {
        if (pass == AcDbAuditInfo::PASS1) {
          std::cout << who << counted << " errors (no report)\n";
        } else {
          const int again = std::max(0, std::min(unmended, firstPass[id]));
          info.errorsFound(-again);
          if (counted > again) std::cout << who << counted - again << " errors (no report)\n";
        }
      }
      // (eFixedAllErrors: what it found, it mended.)
      if (es == Acad::eOk || es == Acad::eFixedAllErrors || info.report().size() != before) return;
      if (notChecked(es, counted)) {
        if (uncheckedIds.insert(id).second)
          unchecked.push_back(who + "its class's audit found nothing and answered " +
                              vlt::host::wideToUtf8(acadErrorStatusText(es)) + " (its application is not loaded)");
        return;
      }
      std::cout << who << "audit failed: " << vlt::host::wideToUtf8(acadErrorStatusText(es)) << "\n";
      ++failed;
    });
  }
  // What the reader mended in the file as a whole (recover mode), once.
  for (const auto& finding : vlt::db::readFindingsOf(*drawing->db, AcDbObjectId::kNull))
    mended.push_back("drawing: " + vlt::host::wideToUtf8(finding.text));
  if (fix) vlt::db::clearReadFindings(*drawing->db, AcDbObjectId::kNull);
  if (!unchecked.empty()) {
    std::cout << "Not checked:\n";
    for (const std::string& line : unchecked) std::cout << "  " << line << "\n";
  }
  std::cout << "Mended on reading: " << (mended.empty() ? "nothing" : "") << "\n";
  for (const std::string& line : mended) std::cout << "  " << line << "\n";
  std::cout << "Audit of " << path << ": " << info.numErrors() << " errors found, " << info.numFixes() << " fixed; "
            << mended.size() << " mended on reading" << (fix && !mended.empty() ? " (accepted)" : "");
  if (!unchecked.empty()) std::cout << "; " << unchecked.size() << " not checked";
  if (failed > 0) std::cout << "; " << failed << " audits failed";
  std::cout << "\n";
  // A copy asked for is written whatever was mended; the drawing itself
  // only when something was.
  const std::string target = out.empty() ? path : out;
  if (fix && (info.numFixes() > 0 || !mended.empty() || !out.empty())) {
    const auto& version = drawing->dxfVersion.version;
    if (!saveDrawing(*drawing->db, target, version ? version->version : AcDb::kDHL_CURRENT)) return kExitFailure;
    std::cout << "Saved the mended drawing to " << target << "\n";
  }
  // The drawing as read is sound when no error is left in it: what reading
  // mended is sound, an object not checked is not known to be wrong.
  return info.numErrors() > info.numFixes() || openFailed || failed > 0 ? kExitFailure : kExitOk;
}

}  // namespace

Command addAuditCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("audit", "Audit a drawing; --fix mends it and saves it back");
  sub->footer(
      "What reading the file mended is listed apart from the errors the audit finds, and objects whose\n"
      "class's audit needs its application (not loaded) as not checked.\n"
      "Exit codes: 0 the drawing as read is sound (no error is left in it; with --fix, once mended),\n"
      "1 errors remain, an object cannot be opened or its audit failed, or the file cannot be read\n"
      "or saved, 2 usage error.");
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
