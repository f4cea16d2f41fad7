// The module's texts, German and English.
#include "core/stringtable.h"

namespace {

// Each id stands in both tables, and its format placeholders must agree in number, order and type,
// because the caller passes the same arguments whatever the language. Text 1047 with 3, 12.0,
// "mm", 6.5, "m" and 40 gives "3 : Durchmesser 12.0mm, Länge 6.50m, Anzahl 40". Texts 1031 and
// 1032 are two halves of one label, so the hyphen and the spaces at their ends matter. In 1034 the
// doubled backslash leaves a literal \P, the paragraph mark of AutoCAD's multiline text, whereas
// 1046 and 1047 end in a real line feed.
const vlt::host::StringResource kGerman[] = {
    {1002, L"Teppichgewicht: %.3f t"},
    {1028, L"quer"},
    {1029, L"längs"},
    {1030, L"Aufrollrichtung"},
    {1031, L"Bezeichnung der Teppich-"},
    {1032, L"rolle "},
    {1033, L" hier"},
    {1034, L"Dieses Eisen durchgehend rot markiert\\P(Teppichende)"},
    {1035, L"Teppichname"},
    {1036, L"U"},
    {1037, L"O"},
    {1046, L"Verwendete Positionen:\n"},
    {1047, L"%d : Durchmesser %.1f%s, Länge %.2f%s, Anzahl %d\n"},
    {1061, L"Erforderlicher Durchmesser zu groß"},
    {1064, L"Der Stab wird kürzer als berechnet. Soll er trotzdem geändert werden?"},
    {1093, L"Stab kann auf notwendiges Maß verkürzt worden sein."},
    {1149, L"COM-Verbindung zum Normobjekt fehlgeschlagen."},
    {1185, L"Stab ist in Ordnung"},
    {1187, L"Stab ist zu lang und muß gekürzt werden (Teppich teilen)."},
    {1188, L"Der Stab ist nicht mit mindestens zwei Bändern verbunden (Bänder verschieben)."},
    {1189, L"Der Abstand zwischen einem Stabende und einem Band ist zu gering (Stab verlängern oder Bänder verschieben)."},
    {1191, L"Stab endet außerhalb des Teppichs. Achten Sie auf Ausrollbarkeit. Stab über Rand erweitern?"},
    {1192, L"Durchmesser = %s %s; Länge = %s %s"},
    {1193, L"Verbindung zu Tessmor kann beschädigt werden, wenn das Tessmor-Objekt nicht ebenfalls verschoben wird."},
    {1195, L"Teppich ist unkorrekt. Bitte rufen Sie den Befehl \"Prüfen\" auf."},
    {1197, L"Benötigter Durchmesser laut Berechnung: %s %s"},
    {1201, L"Teppich '%s', Durchmesser ungültig: Pos %d, benötigter Mindestdurchmesser %.0f von %.3f,%.3f,%.3f bis %.3f,%.3f,%.3f"},
    {1202, L"Teppich '%s' ist beschädigt und kann nur durch 'Neuberechnen' wiederhergestellt werden."},
    {1203, L"Teppiche wurden spiegelverkehrt erzeugt. Bitte rufen Sie den AutoCAD-Befehl 'Prüfen' auf um diesen Fehler zu korrigieren. Anschliessend sind die Fertigungspläne zu erneuern."},
    {1204, L"Spiegelverkehrte Teppiche wurden repariert. Bitte aktualisieren Sie die Fertigungspläne."},
    {1205, L"Stab ist zu dicht an einem benachbarten Stab (minimaler Abstand unterschritten)."},
};

// Same ids in the same order as the German table, which makes a missing entry easy to spot. Units
// arrive as separate %s arguments; 1192 and 1197 take the numbers as finished text too, while 1047
// and 1201 format them here, so changing a placeholder means changing its callers and the other
// table as well. Text 1201 takes a name, a position, a diameter and then two points of three
// coordinates each.
const vlt::host::StringResource kEnglish[] = {
    {1002, L"Weight of carpet: %.3f t"},
    {1028, L"across"},
    {1029, L"along side"},
    {1030, L"Roll direction"},
    {1031, L"Name of the"},
    {1032, L"carpet"},
    {1033, L"here"},
    {1034, L"Mark this bar in red \\P(End of carpet)"},
    {1035, L"Name of carpet"},
    {1036, L"U"},
    {1037, L"O"},
    {1046, L"Used positions:\n"},
    {1047, L"%d : Diameter %.1f%s, Length %.2f%s, Countl %d\n"},
    {1061, L"Needed diameter is to big"},
    {1064, L"Bar made shorter than calculated. Change anyhow?"},
    {1093, L"Bar might have been shorten to calculated length."},
    {1149, L"COM-connection to the norm-object failed."},
    {1185, L"Bar is O.K."},
    {1187, L"Bar exceeds maximum length  (parition carpet)."},
    {1188, L"The bar isn't attached to at least two belts (move the belts)."},
    {1189, L"The distance between a bar end and belt is too small (extent the bar or move the belts)"},
    {1191, L"Bar ends outside of carpet boundaray. Please ensure carpet can be rolled out. Move bar end outside of carpet?"},
    {1192, L"Diameter = %s %s; length = %s %s"},
    {1193, L"Connection to Tessmor may fail, if Tessmor is not moved too."},
    {1195, L"Carpet is not correct. Please call the \"audit\"-command."},
    {1197, L"Needed diameter was calculated as: %s %s"},
    {1201, L"Carpet '%s', diameter invalid: pos %d, needed diameter %.0f from %.3f,%.3f,%.3f to %.3f,%.3f,%.3f"},
    {1202, L"Carpet '%s' is damaged and can only be recovered by 'Recreate'."},
    {1203, L"The carpets were created mirror-inverted. Please use the AutoCAD-command 'Audit' to fix this error. After that please update the production plans."},
    {1204, L"Mirror-inverted carpets were repaired. Please update the production plans."},
    {1205, L"Bar is too close to a neighbouring bar (distance below minimum distance)."},
};

}  // namespace

// The tables are local to this file, so these two lines are their only way out: a further language
// needs its own array and its own line here.
VLT_STRING_TABLE(de, kGerman);
VLT_STRING_TABLE(en, kEnglish);
