// The module's string table, German and English, and its loader.
#include "vltrebar/resources.h"

#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "mfc/resources.h"
#include "vltbase/ostream.h"

namespace {

// Texts by number; code refers to the number alone, so one in use must not be given another
// meaning. Both tables hold the same numbers, in ascending order: add or remove a row in both.
// Texts with %s are format strings, and their callers pass a fixed list of arguments, so a
// translation has to keep the number and order of the placeholders. For 23720, errorOut passes the
// file, then the section. Where a text is split over two literals, the compiler joins them without
// a gap, so the blank at the end of the first half is needed.
const vlt::host::StringResource kGerman[] = {
    {4, L"AUSGEZOGEN"},
    {134, L"Quer"},
    {135, L"L\u00e4ngs"},
    {267, L"Verwende an Stelle von '%s' %s"},
    {268, L"Textstil"},
    {292, L"Max. L\u00e4nge"},
    {293, L"Max. Breite"},
    {294, L"JA"},
    {295, L"NEIN"},
    {297, L"Abstand"},
    {298, L"l\u00e4ngs"},
    {299, L"Tats\u00e4chliche L\u00e4nge"},
    {310, L"Tats\u00e4chliche Breite"},
    {315, L"quer"},
    {316, L"Gesamte %s"},
    {319, L"STRICHLINIE"},
    {321, L"Die St\u00fcckzahlermittlung der B\u00fcgelmatten hat sich in der vorliegenden Version gegen\u00fcber der Version mit der diese Zeichnung erstellt wurde ge\u00e4ndert. Bei \u00c4nderungen wird die neue Funktionalit\u00e4t angewandt. N\u00e4here Informationen dazu finden Sie in der Hilfe bzw. im Handbuch"},
    {322, L"Momentan befinden sich keine Verlegungen ohne zugewiesenen Auszug in der Zeichnung"},
    {323, L"In der Zeichnung existieren eine oder mehrere ausgeblendete Stabstahlpositionen"},
    {407, L"%s nicht gefunden"},
    {515, L"Einf\u00fcgepunkt"},
    {1036, L"Linientyp"},
    {1041, L"Layer"},
    {1060, L"Anfangspunkt"},
    {1224, L"Position"},
    {1437, L"Pfeil"},
    {1593, L"Breite"},
    {2009, L"Endpunkt"},
    {2083, L"Durchmesser"},
    {3486, L"Multiplikator"},
    {3623, L"Winkel"},
    {4810, L"Material"},
    {5111, L"L\u00e4nge"},
    {5289, L"Typ"},
    {10021, L"Pos."},
    {10035, L"Verlegeart"},
    {10112, L"L/B"},
    {10372, L"\u00dcbergreifungsl\u00e4nge"},
    {10440, L"Biegerollendurchmesser [ds]"},
    {10466, L" Windungen"},
    {10586, L"Ankermutter"},
    {10587, L"Gewinde"},
    {10588, L"Muffe"},
    {10599, L"Nur als ganze Matten"},
    {10604, L"Index der Ecke"},
    {10630, L"Versetzung"},
    {10634, L"Keine %s im Positionsmanagement gefunden"},
    {10635, L"Stabstahlobjekte"},
    {10637, L"Stabstahlausz\u00fcge"},
    {10643, L"Verlegung"},
    {10646, L"VE"},
    {10647, L"Verwendete Matten"},
    {10648, L"Anzahl Matten"},
    {10659, L"Biegeform"},
    {10682, L"Stabstahlauszug"},
    {10699, L"Gesamte St\u00fcckzahl"},
    {10707, L"Mittlere L\u00e4nge"},
    {10708, L"Dieser Auszug kann so nicht ver\u00e4ndert werden"},
    {10728, L"Stabstahlstil"},
    {10732, L"Auszugskopie"},
    {10733, L"lfd"},
    {10739, L"STVAR"},
    {10744, L"%s in der Schalung"},
    {10759, L"Stabstahlverlegung"},
    {10782, L"Normale"},
    {10783, L"Nebenma\u00dfstabskorrektur"},
    {10784, L"In einem Block"},
    {13434, L"\u00dcbergreifung"},
    {13525, L"in Bearbeitung"},
    {13526, L"Zeichnungsmatte"},
    {20141, L"Matte um Tragrichtung biegen"},
    {23488, L"Harfe"},
    {23493, L"Wegen einer Programm\u00e4nderung bei E2-Biegformen, m\u00fcssen Sie die STVAR-Tabellen dieser Biegform neu "
             L"erzeugen!"},
    {23494, L"Die Berechnung der L\u00e4ngen von VE Eisen in Rahmen f\u00fcr laufende Meter hat sich mit dieser "
             L"Programmversion ge\u00e4ndert, bitte Werte kontrollieren. N\u00e4heres dazu in der LOG Datei"},
    {23495, L"Delta"},
    {23496, L"Bauteil:"},
    {23497, L"BT:"},
    {23568, L"Zeiger"},
    {23717, L"Die Matten in \"%s\" haben ein falsches Format"},
    {23718, L"Die Stabstahldurchmesser in \"%s\" haben ein falsches Format"},
    {23719, L"Die Abstandshalter in \"%s\" haben ein falsches Format"},
    {23720, L"In \"%s\" fehlt der Abschnitt \"%s\""},
    {23755, L"Schnitt linear"},
    {40075, L"Mit dem BRUCH Kommando k\u00f6nnen keine Bewehrungsobjekte bearbeitet werden"},
    {40178, L"Verbindungselement"},
    {40179, L"verlegte Eisen"},
    {40180, L"Zusatzeisen"},
    {40188, L"Kein Auszug zugeordnet"},
    {40189, L"Teill\u00e4ngen"},
    {40190, L"Einzelstab"},
    {40191, L"In der Zeichnung gibt es momentan keine Matten"},
    {40192, L"Die Bewehrung wurde nicht geladen, somit werden die Listenmatten nicht in der DWG/DXF gespeichert."},
    {40193, L"Laden Sie die Bewehrung, in dem Sie einen Bewehrungsbefehl aufrufen."},
    {40194, L"Beim Speichern in DWG/DXF werden dann die Listenmatten mit in der Datei gespeichert"},
    {40195, L"Mattenstil"},
    {40196, L"Die Berechnung der Verteilereisen im Detailrahmen wurde ge\u00e4ndert, bitte VE Verlegungen "
            L"kontrollieren"},
    {40197, L"Matten bestehen bereits, das Einf\u00fcgen wird abgebrochen"},
    {41211, L"Bauteil_damaged"},
    {41212, L"Die Einstellung \"Ganze St\u00fcckzahl\" bei Verteilereisen wird nun nur noch bei Positionen "
            L"angewendet, welche in Schnitten pro laufende Meter verlegt wurden."},
    {41213, L"Meldung nicht mehr anzeigen."},
    {41274, L"Bitte Position \u00fcber Stabstahl-Bl\u00e4ttern kontrollieren."},
    {41275, L"F\u00fcr Position %s existieren mehrere Ausz\u00fcge."},
    {41304, L"In der Zeichnung befanden sich S2 Verlegungen, diese wurde in S1 Typen umgewandelt. Neu "
            L"generierte Stile mit Endung '_S2' erzeugen das alte Aussehen"},
    {41401, L"Mattenfelder in Einzelstabdarstellung ohne Biegeform bleiben Mattenfelder"},
    {41402, L"Ein Mattenfeld in Einzelstabdarstellung konnte nicht in eine Stabstahlposition umgewandelt werden, "
            L"es bleibt ein Mattenfeld"},
    {51289, L"Schnitt"},
    {51290, L"Schnitt Schema"},
    {51294, L"Schr\u00e4gstrich"},
};

// The display-changed warning (41212, 41213) has its German texts only;
// this table fills their bundle (41211), so it holds them as they stand.
const vlt::host::StringResource kEnglish[] = {
    {4, L"CONTINUOUS"},
    {134, L"Transversal"},
    {135, L"Longitudinal"},
    {267, L"Use '%s' instead of %s"},
    {268, L"Textstyle"},
    {292, L"Max. Length"},
    {293, L"Max. Width"},
    {294, L"YES"},
    {295, L"NO"},
    {297, L"Distance"},
    {298, L"longitudinal"},
    {299, L"Real length"},
    {310, L"Real width"},
    {315, L"transversal"},
    {316, L"Total %s"},
    {319, L"DASHED"},
    {321, L"The calculation of the number of stirrup meshes has changed in this VeltCAD version compared to the version this drawing was created. By changes, the new functionality will be used. More information you will find in the manual"},
    {322, L"There are currently no layings without an assigned bar mark in the drawing"},
    {323, L"One or more faded out reinforcement positions reside in the drawing"},
    {407, L"%s not found"},
    {515, L"Insertion point"},
    {1036, L"Line type"},
    {1041, L"Layer"},
    {1060, L"Start point"},
    {1224, L"Position"},
    {1437, L"Arrow"},
    {1593, L"width"},
    {2009, L"End point"},
    {2083, L"Diameter"},
    {3486, L"Multiplier"},
    {3623, L"Angle"},
    {4810, L"Material"},
    {5111, L"Length"},
    {5289, L"Type"},
    {10021, L"Pos."},
    {10035, L"Laying type"},
    {10112, L"L/W"},
    {10372, L"Overlapping length"},
    {10440, L"Bending diameter [ds]"},
    {10466, L" Helices"},
    {10586, L"Anchor"},
    {10587, L"Thread"},
    {10588, L"Collar"},
    {10599, L"Only complete meshes"},
    {10604, L"Index of the corner"},
    {10630, L"Offset"},
    {10634, L"No %s found in position management"},
    {10635, L"Steelbar objects"},
    {10637, L"Steelbar extracts"},
    {10643, L"Laying"},
    {10646, L"VE"},
    {10647, L"Used meshes"},
    {10648, L"Number of meshes"},
    {10659, L"Bending form"},
    {10682, L"Steelbar extract"},
    {10699, L"Total number"},
    {10707, L"Middle length"},
    {10708, L"This extract cannot be modified in this way"},
    {10728, L"Steelbar style"},
    {10732, L"Extract copy"},
    {10733, L"run"},
    {10739, L"STVAR"},
    {10744, L"%s in the formwork"},
    {10759, L"Reinforcement laying"},
    {10782, L"Normale"},
    {10783, L"Correction of secondary scale"},
    {10784, L"In a block"},
    {13434, L"Overlapping"},
    {13525, L"in revision"},
    {13526, L"Drawing mesh"},
    {20141, L"Bend mesh in longitudinal dir"},
    {23488, L"Harp"},
    {23493, L"Because of a program change for E2 bar shapes, you have to recreate all STVAR tables for this bar "
             L"shape!"},
    {23494, L"The calculation of the lengths of VE bars in frames for the running meters has changed in this program "
             L"version. Please control the results. More information about this in the log file"},
    {23495, L"Delta"},
    {23496, L"Stage of construction:"},
    {23497, L"SoC:"},
    {23568, L"Pointer"},
    {23717, L"The meshes in \"%s\" have a wrong format"},
    {23718, L"The steelbar diameters in \"%s\" have a wrong format"},
    {23719, L"The spacers in \"%s\" have a wrong format"},
    {23720, L"In \"%s\" the section \"%s\" is missing"},
    {23755, L"Cut linear"},
    {40075, L"With the BREAK command you cannot work on a reinforcement objekt"},
    {40178, L"Connecting element"},
    {40179, L"layed bars"},
    {40180, L"Additional bars"},
    {40188, L"No bar mark assigned"},
    {40189, L"part lengths"},
    {40190, L"Single bar"},
    {40191, L"There are currently no meshes in the drawing"},
    {40192, L"The reinforcement was not laoded, so the list meshes will not be stored in the DWG/DXF file."},
    {40193, L"Load the reinforcement through calling a reinforcement command."},
    {40194, L"With saveing in DWG/DXF all list meshes will be stored in the file"},
    {40195, L"mesh style"},
    {40196, L"The calculation of the distribution reinforcement in detail frames was changed, please "
            L"control the VE layings"},
    {40197, L"Locked positions can't be assigned another position"},
    {41211, L"Bauteil_damaged"},
    {41212, L"Die Einstellung \"Ganze St\u00fcckzahl\" bei Verteilereisen wird nun nur noch bei Positionen "
            L"angewendet, welche in Schnitten pro laufende Meter verlegt wurden."},
    {41213, L"Meldung nicht mehr anzeigen."},
    {41274, L"Please check that bar mark using Browse Rebar."},
    {41275, L"Bar mark %s has more than one profile."},
    {41304, L"In the drawing have been S2 layings, these have been changed into S1 layings. New generated "
            L"Styles with ending '_S2' include the old display"},
    {41401, L"Mesh fields shown as single bars without a bending shape stay mesh fields"},
    {41402, L"A mesh field shown as single bars could not be turned into a bar mark, it stays a mesh field"},
    {51289, L"Cut"},
    {51290, L"Cut schema"},
    {51294, L"Slash"},
};

// The tables are local to this file and are not reached by name from elsewhere; these two lines
// make them known under their language. vlt_loadResString passes just the module and the number,
// so the choice between de and en is not made in that function. A further language would need its
// own table with the same numbers and a line like these.
VLT_STRING_TABLE(de, kGerman);
VLT_STRING_TABLE(en, kEnglish);

}  // namespace

namespace vlt::rebar {
// Found once: looking a module up by address walks every loaded object.
HINSTANCE moduleInstance() {
  // The address of kGerman serves only to tell which loaded module this code belongs to; the
  // contents of the table play no part. Any object with static storage in this module would do,
  // but one defined in another module would give that module's handle, and the texts would be
  // looked up in the wrong place. The local static is set on the first call, which C++ guarantees
  // to happen once even with several threads, and later calls answer the stored handle.
  static const HINSTANCE self = vlt::host::moduleHandleOf(reinterpret_cast<const void*>(&kGerman));
  return self;
}
}  // namespace vlt::rebar

// Puts the text of a number into out and answers out itself, so the call can be used inside an
// expression. Placeholders are left as they are: for 23720 the caller receives the text with both
// %s still in it and has to format it. A number that isn't found is no error for the caller, who
// gets the fallback while a notice goes to the output. The fallback should therefore carry the
// same placeholders as the table's text, or the formatting that follows won't fit.
CString& vlt_loadResString(CString& out, int id, const CString& fallback) {
  const HINSTANCE module = vlt::rebar::moduleInstance();
  // Lives until the function returns, so it spans the lookup and, if that fails, the notice as
  // well. It needs its name: an unnamed temporary would be gone at the end of this line.
  vlt::mfc::ResourceOverride scope(module);
  // Negative numbers are sorted out before the cast, since -1 would turn into 4294967295 as an
  // unsigned value. They take the same way as an unknown number and end at the fallback.
  const wchar_t* text = id >= 0 ? vlt::host::moduleString(module, static_cast<UINT>(id)) : nullptr;
  // The test is for a null pointer, not for an empty text, so a table row with an empty text would
  // count as found and be handed out without a notice.
  if (text != nullptr) {
    // The assignment copies the characters, so out doesn't depend on the table afterwards and the
    // caller may change it.
    out = text;
    return out;
  }
  // Frames the notice with a row of 52 stars above and below so that it stands out among other
  // output. The constructor takes the character first and the repeat count second.
  const CString stars(L'*', 52);
  CString notice;
  // The notice quotes the fallback and not the number, so the fallback is what to search the code
  // for when it appears. It is passed as a value, so a %s inside it is printed as it stands and
  // not filled. The sentence itself is a literal and stays German in any language.
  notice.Format(L"Achtung String \"%s\" nicht gefunden", fallback.GetString());
  // Nothing remembers which texts have been reported, so a missing text produces these three lines
  // on each call, for instance on each pass of a loop.
  vltBeep << stars << endl;
  vltBeep << notice << endl;
  vltBeep << stars << endl;
  // Reached for negative and unknown numbers alike. Any earlier content of out is replaced, so
  // with an empty fallback the caller ends up with an empty text.
  out = fallback;
  return out;
}
