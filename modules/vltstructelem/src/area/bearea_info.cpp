// The structural area's element information: the heading, number, name and
// thickness, the log's size (or the editor application's text of it), then
// the element's own lines. Only areas with a general plug-in tell it.
#include "vltdocument/elementinfo.h"
#include "vltdocument/elementlog.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <iomanip>
#include <sstream>

namespace vlt::be {

void VLT_BEArea::appendElementInfo(vlt::ElementInfoContext& context) const {
  const BEPlugin_General* general = findPlugin<BEPlugin_General>();
  if (general == nullptr) return;
  const BEPlugin_StructuralAreaData* data = findPlugin<BEPlugin_StructuralAreaData>();
  // An area that was never checked has no log yet: nothing to tell of it.
  const vlt::ElementLog* log = isLogEmpty() ? nullptr : &getLog();
  std::wostringstream out;
  out << L"Structural Area ";
  if (context.titleOnly()) {
    if (general->getNumber() != 0) out << general->getNumber();
    if (!general->getName().empty()) out << L" Name: '" << general->getName() << L"'";
    if (data != nullptr) out << L" T=" << data->getThickness();
    if (log != nullptr) out << L" | " << log->size() << L" warnings/errors";
    out << L"\n";
  } else {
    out << L"\n";
    if (!general->getName().empty()) out << L"  Name: '" << general->getName() << L"'\n";
    out << L"  Number: ";
    if (general->getNumber() != 0) {
      out << general->getNumber() << L"\n";
    } else {
      out << L"automatic\n";
    }
    if (data != nullptr) out << std::fixed << std::setprecision(2) << L"  Thickness: " << data->getThickness() << L"\n";
    if (log != nullptr) {
      if (ms_protExt != nullptr) {
        out << L"Errors/Warnings:\n" << ms_protExt->elementLogText(*log) << L"\n";
      } else {
        out << L"  Element has " << log->size() << L" warnings/errors!\n";
      }
    }
  }
  context.addLine(out.str());
  ElementBase::appendElementInfo(context);
}

}  // namespace vlt::be
