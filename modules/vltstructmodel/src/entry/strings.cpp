// The module's texts, English and German: the listings' labels of lines,
// areas and holes, the column supports' labels, the points' names, the
// fixation code without supports, the depth notice and the area's notice of
// edge records that do not match.
#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "vltstructmodel/structelem.h"

namespace {

const vlt::host::StringResource kEnglish[] = {
    {1, L"Description"},
    {2, L"Number"},
    {3, L"Support conditions"},
    {4, L"group number"},
    {5, L"Element type"},
    {6, L"Slab material"},
    {7, L"Reinforcement material"},
    {8, L"Slab width"},
    {9, L"as Material"},
    {10, L"vertical bedding"},
    {11, L"tangential bedding"},
    {12, L"dead load"},
    {13, L"live load"},
    {14, L"outer bounds"},
    {15, L"Edges"},
    {16, L"LC"},
    {17, L"Opening"},
    {18, L"Opening"},
    {19, L"Startpoint"},
    {20, L"Endpoint"},
    {21, L"Groupnumber beams"},
    {22, L"Cross Section Beams"},
    {23, L"Bore profiles"},
    {24, L"Elastic support"},
    {25, L"Spring"},
    {26, L"torsional spring"},
    {27, L"CN Support in axial direction (Normal Force)"},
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
    {48, L"Properties of edges in area %d are corrupted and will be deleted totally.\nPlease redefine them."},
};

const vlt::host::StringResource kGerman[] = {
    {1, L"Bezeichnung"},
    {2, L"Nummer"},
    {3, L"Festhaltungen"},
    {4, L"Gruppennummer"},
    {5, L"Ansatz"},
    {6, L"Plattenmaterial"},
    {7, L"Bewehrungsmaterial"},
    {8, L"Plattendicke"},
    {9, L"wie Material"},
    {10, L"Senkbettung"},
    {11, L"Tangentiale Bettung"},
    {12, L"st\u00e4ndige Last"},
    {13, L"Verkehrslast"},
    {14, L"\u00c4u\u00dfere Umfahrung"},
    {15, L"Kanten"},
    {16, L"LF"},
    {17, L"Aussparung"},
    {18, L"Aussparung"},
    {19, L"Startpunkt"},
    {20, L"Endpunkt"},
    {21, L"Gruppennr. St\u00e4be"},
    {22, L"Querschnitt St\u00e4be"},
    {23, L"Bohrprofil"},
    {24, L"Elastische St\u00fctzung"},
    {25, L"Feder"},
    {26, L"Drehfeder"},
    {27, L"CN St\u00fctzung in L\u00e4ngsrichtung (Normalkraft)"},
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
    {48, L"Kanteneigenschaften bei Strukturfl\u00e4che %d sind inkonsistent mit der Strukturfl\u00e4che und m\u00fcssen "
         L"gel\u00f6scht werden.\nBitte neu definieren."},
};

VLT_STRING_TABLE(en, kEnglish);
VLT_STRING_TABLE(de, kGerman);

}  // namespace

CString vlt_structStr(unsigned id, const wchar_t* fallback) {
  // This module's own table, whatever the current resource module is.
  // The module found once: looking it up by address walks every loaded object.
  static const HMODULE self = vlt::host::moduleHandleOf(kEnglish);
  const wchar_t* text = vlt::host::moduleString(self, id);
  return CString(text != nullptr ? text : fallback);
}
