// The module's string table (German: the drafting module's texts are its own).
#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "mfc/resources.h"
#include "module.h"

namespace {

// Texts are found by their number through moduleText, so a number must stay unique and keep its
// meaning. The '%s' in 21 is a place for a block name and has to survive any rewording. Texts 24
// to 30 are all twelve characters wide, some filled up with blanks; a changed text needs the same
// width to stay in line.
const vlt::host::StringResource kGerman[] = {
    {2, L"Undefiniert"},
    {3, L"Fertig"},
    {4, L"Roh"},
    {5, L"Halbhalb"},
    {6, L"Draufsicht"},
    {7, L"Benutzerdefinierter Block"},
    {8, L"Art der Kote:"},
    {9, L"Oben"},
    {10, L"Unten"},
    {11, L"Ausrichtung"},
    {12, L"Referenzpunkt"},
    {13, L"Einf\u00fcgepunkt des Symbols"},
    {14, L"Vorgabe Textposition"},
    {15, L"Benutzerspezifizierte Textposition"},
    {16, L"Prefix"},
    {17, L"Suffix"},
    {18, L"Assoziativ"},
    {19, L"Nicht assoziativ"},
    {20, L"Bema\u00dfungsstil"},
    {21, L"Block '%s' existiert nicht"},
    {22, L"Symbolblock einer H\u00f6henkote kann nicht komplett in die Proxy-Darstellung \u00fcbernommen werden"},
    {23, L"Besch\u00e4digte H\u00f6henkote entdeckt und auf Layer 'VLT_DAMAGED_LM' verschoben."},
    {24, L"Positionstil"},
    {25, L"Position    "},
    {26, L"Text Zeile 1"},
    {27, L"Text Zeile 2"},
    {28, L"Einf\u00fcgepunkt"},
    {29, L"Startpunkt  "},
    {30, L"Endpunkt    "},
};

VLT_STRING_TABLE(de, kGerman);

}  // namespace

namespace vlt::drafting {

// Found once: looking a module up by address walks every loaded object.
HINSTANCE moduleInstance() {
  // The table is static data of this module, so its address identifies the module that contains
  // it.
  static const HINSTANCE self = vlt::host::moduleHandleOf(reinterpret_cast<const void*>(&kGerman));
  return self;
}

CString moduleText(UINT id) {
  const wchar_t* text = vlt::host::moduleString(moduleInstance(), id);
  // An unknown number gives an empty string, so callers never receive a null pointer.
  return CString(text != nullptr ? text : L"");
}

}  // namespace vlt::drafting
