// The module's texts, English and German: the load-type text of loads of
// varying type, and the lines of the FE node listing.
#include "entry/strings.h"

#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "vltmodulekit/extensionmodule.h"

namespace {

const vlt::host::StringResource kEnglish[] = {
    {92, L"Varies"},
    {10753, L"Node Number"},
    {10754, L"internal Node Number:"},
    {10755, L"Constraint : "},
    {10756, L"Node Coordinates (WKS):"},
    {10757, L"Node Coordinates (UCS): "},
};

const vlt::host::StringResource kGerman[] = {
    {92, L"Variiert"},
    {10753, L"Knotennummer         : "},
    {10754, L"Knotennummer  intern : "},
    {10755, L"Festhaltung          : "},
    {10756, L"Knotenkoordinaten WKS: "},
    {10757, L"Knotenkoordinaten BKS: "},
};

VLT_STRING_TABLE(en, kEnglish);
VLT_STRING_TABLE(de, kGerman);

// The table joins the resource chain: the FE node's listing finds its lines
// there.
[[maybe_unused]] const vlt::kit::ExtensionModule& g_module = vlt::kit::extensionModule();

}  // namespace

namespace vlt::loads {

CString moduleText(unsigned id) {
  // The module found once: looking it up by address walks every loaded object.
  static const HMODULE self = vlt::host::moduleHandleOf(kEnglish);
  const wchar_t* text = vlt::host::moduleString(self, id);
  return CString(text != nullptr ? text : L"");
}

}  // namespace vlt::loads
