// The module's texts, English and German: the direction modes, the line
// elements' warning and the cross-section mark of their text.
#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "vltfemodel/fefunctions.h"

namespace {

const vlt::host::StringResource kEnglish[] = {
    {105, L"automatic"}, {106, L"global X"}, {107, L"global Y"},
    {108, L"global Z"},  {109, L"manual"},   {110, L"gravity direction"},
    {101, L"Load VeltPLFE.arx module to modify line elements."},
    {58001, L"LC"},
};

const vlt::host::StringResource kGerman[] = {
    {105, L"Automatisch"}, {106, L"Global X"}, {107, L"Global Y"},
    {108, L"Global Z"},    {109, L"Manueller Richtungsvektor"}, {110, L"Eigengewichtsrichtung"},
    {101, L"VeltPLFE.ARX muss geladen sein, um Linienelemente bearbeiten zu k\u00f6nnen."},
    {58001, L"QS"},
};

VLT_STRING_TABLE(en, kEnglish);
VLT_STRING_TABLE(de, kGerman);

}  // namespace

namespace VLT_FE {

CString vlt_plfeDbx_str(unsigned id, const CString& fallback) {
  // This module's own table, whatever the current resource module is.
  // The module found once: looking it up by address walks every loaded object.
  static const HMODULE self = vlt::host::moduleHandleOf(kEnglish);
  const wchar_t* text = vlt::host::moduleString(self, id);
  return text != nullptr ? CString(text) : fallback;
}

}  // namespace VLT_FE
