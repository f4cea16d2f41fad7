// The module's string table, English and German.
#include "texts/strings.h"

#include "core/modulehandle.h"
#include "core/stringtable.h"

namespace vlt::be {
namespace {

const vlt::host::StringResource kEnglish[] = {
    {kStructuralPointText, L"Structural Point"},
    {kLoadCaseText, L"LC"},
};

const vlt::host::StringResource kGerman[] = {
    {kStructuralPointText, L"Strukturpunkt"},
    {kLoadCaseText, L"LF"},
};

VLT_STRING_TABLE(en, kEnglish);
VLT_STRING_TABLE(de, kGerman);

}  // namespace

std::wstring moduleText(unsigned int id) {
  // The module found once: looking it up by address walks every loaded object.
  static const HMODULE self = vlt::host::moduleHandleOf(kEnglish);
  const wchar_t* text = vlt::host::moduleString(self, id);
  return text != nullptr ? std::wstring(text) : std::wstring();
}

}  // namespace vlt::be
