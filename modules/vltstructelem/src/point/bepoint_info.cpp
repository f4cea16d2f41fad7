// The structural point's element information: the heading, the number and
// name of its general plug-in, the element's own lines, the support and
// the column head.
#include "texts/strings.h"
#include "vltdocument/elementinfo.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/columnhead.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/supportpoint.h"
#include "vltstructelem/texts/supportconditions.h"

#include <sstream>

namespace vlt::be {
namespace {

// The number (when not 0) and the name (when there is one).
void writeIdentity(std::wostream& out, const BEPlugin_General& general) {
  if (general.getNumber() != 0) out << general.getNumber();
  if (!general.getName().empty()) out << L" Name: '" << general.getName() << L"'";
}

}  // namespace

void VLT_BEPoint::appendElementInfo(vlt::ElementInfoContext& context) const {
  std::wostringstream out;
  out << moduleText(kStructuralPointText) << L" ";
  const BEPlugin_General* general = findPlugin<BEPlugin_General>();
  if (context.titleOnly()) {
    if (general != nullptr) writeIdentity(out, *general);
    out << L"\n";
    context.addLine(out.str());
    return;
  }
  out << L"\n";
  if (general != nullptr) writeIdentity(out, *general);
  context.addLine(out.str());
  ElementBase::appendElementInfo(context);
  std::wostringstream tail;
  if (const BEPlugin_SupportPoint* support = findPlugin<BEPlugin_SupportPoint>()) {
    tail << L"  Support: ";
    if (support->isEnabled()) {
      tail << SPT_IBC_toString(support->getSupports()) << L"\n";
    } else {
      tail << L"disabled\n";
    }
  }
  if (const BEPlugin_ColumnHead* head = findPlugin<BEPlugin_ColumnHead>()) {
    tail << L"  Column Head: ";
    if (head->isEnabled()) {
      const AcGeVector2d dims = head->getHeadDimensions();
      tail << L" W=" << dims.x << L" H=" << dims.y << L" Thickness=" << head->getPlateThickness();
    } else {
      tail << L"disabled";
    }
    tail << L"\n";
  }
  if (!tail.str().empty()) context.addLine(tail.str());
}

}  // namespace vlt::be
