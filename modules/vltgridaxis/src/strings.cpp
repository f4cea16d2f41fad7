// The module's texts, English and German: the labels of the listing.
#include "core/stringtable.h"
#include "mfc/resources.h"
#include "module.h"

namespace {

// The numbers are the ids moduleText is asked for and they have gaps, such as 12 to 15. Both
// languages carry the same set, so a new label needs an entry under the same id in each table.
const vlt::host::StringResource kEnglish[] = {
    {1, L"Label"},
    {2, L"Textheight [mm]"},
    {3, L"Startpoint"},
    {4, L"Endpoint"},
    {5, L"Textstyle"},
    {6, L"Textcolor"},
    {7, L"Symbol"},
    {8, L"Caption start"},
    {9, L"Caption end"},
    {10, L"Direction 0\u00b0"},
    {11, L"Minimum size of symbol"},
    {16, L"None"},
    {17, L"Circle"},
    {24, L"center point"},
    {25, L"radius"},
    {26, L"start angle"},
    {27, L"end angle"},
    {29, L"Yes"},
    {30, L"No"},
};

// Umlauts are written as escapes, so the texts do not depend on the encoding the source is read
// with.
const vlt::host::StringResource kGerman[] = {
    {1, L"Bezeichnung"},
    {2, L"Texth\u00f6he [mm]"},
    {3, L"Startpunkt"},
    {4, L"Endpunkt"},
    {5, L"Textstil"},
    {6, L"Textfarbe"},
    {7, L"Symbol"},
    {8, L"Beschriftung Anfang"},
    {9, L"Beschriftung Ende"},
    {10, L"Horizontal"},
    {11, L"Mindestgr\u00f6\u00dfe f\u00fcr Symbol"},
    {16, L"Ohne"},
    {17, L"Kreis"},
    {24, L"Zentrum Punkt"},
    {25, L"Radius"},
    {26, L"Start Winkel"},
    {27, L"Ende Winkel"},
    {29, L"Ja"},
    {30, L"Nein"},
};

VLT_STRING_TABLE(en, kEnglish);
VLT_STRING_TABLE(de, kGerman);

}  // namespace

namespace vlt::gridaxis {

// The override object has to stay alive across LoadString, hence the named local. The text starts
// empty, and an id without an entry, such as 12, leaves it so.
CString moduleText(unsigned id) {
  const HINSTANCE module = moduleInstance();
  const vlt::mfc::ResourceOverride scope(module);
  CString text;
  text.LoadString(module, id);
  return text;
}

}  // namespace vlt::gridaxis
