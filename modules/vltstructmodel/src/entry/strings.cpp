// The module's texts, English and German: the column supports' labels, the
// points' names, the fixation code without supports and the depth notice.
#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "vltstructmodel/structelem.h"

namespace {

const vlt::host::StringResource kEnglish[] = {
    {28, L"above"},
    {29, L"below"},
    {30, L"Width"},
    {31, L"Length"},
    {32, L"Fixity"},
    {33, L"Material number"},
    {34, L"Column"},
    {35, L"Structural point"},
    {46, L"unsupported"},
    {47, L"Depth of columnhead is now including slabthickness. Please check structural point "},
};

const vlt::host::StringResource kGerman[] = {
    {28, L"oben"},
    {29, L"unten"},
    {30, L"Breite"},
    {31, L"L\u00e4nge"},
    {32, L"Einspannung"},
    {33, L"Materialnummer"},
    {34, L"St\u00fctze"},
    {35, L"Strukturpunkt"},
    {46, L"frei"},
    {47, L"St\u00fctzenkopfdicke ist jetzt inklusive Deckenst\u00e4rke einzugeben. Bitte pr\u00fcfen Sie Strukturpunkt "},
};

VLT_STRING_TABLE(en, kEnglish);
VLT_STRING_TABLE(de, kGerman);

}  // namespace

CString vlt_structStr(unsigned id, const wchar_t* fallback) {
  // This module's own table, whatever the current resource module is.
  const wchar_t* text = vlt::host::moduleString(vlt::host::moduleHandleOf(kEnglish), id);
  return CString(text != nullptr ? text : fallback);
}
