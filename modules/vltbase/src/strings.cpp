// The module's own texts, German and English.
#include "vltbase/vltbase.h"

#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "mfc/resources.h"
#include "vltbase_module.h"

namespace {

// Keeps the module's texts in two tables keyed by the same numbers and hands them out by number,
// with a text of the caller's choice when the load fails. Callers pass the bare number, so an id
// has to keep its meaning in both languages: writeNote asks for 14, vlt_warnOnNewVersion for 19
// and 20. Texts 2 and 49 carry format specifiers, whose kind and order must stay alike in both
// tables.
const vlt::host::StringResource kGerman[] = {
    {1, L"Multiplikatorbereich"},
    {2, L"Nebenma\u00dfstabsbereich  M=1:%d"},
    {3, L"Multiplikator"},
    {14, L"HINWEIS"},
    {15, L"WARNUNG"},
    {16, L"FEHLER"},
    {17, L"SCHWERER FEHLER"},
    {18, L"PROGRAMMFEHLER"},
    {19, L"In der Zeichnung befinden sich Objekte, die mit einer \u00e4lteren Version der Module "
         L"gespeichert wurden. Wenn Sie diese Zeichnung speichern, werden Sie sie mit der "
         L"\u00e4lteren Version nicht mehr bearbeiten k\u00f6nnen."},
    {40, L"AUSGEZOGEN"},
    {41, L"STRICHLINIE"},
    {42, L"VERDECKT"},
    {43, L"MITTE"},
    {44, L"PHANTOM"},
    {45, L"PUNKT"},
    {46, L"STRICHPUNKT"},
    {47, L"RAND"},
    {48, L"GETRENNT"},
    {49, L"%s wurde durch %s ersetzt"},
    {50, L"Die Zeichnung wurde mit einer neueren Version erstellt. Somit werden die "
         L"Zeichnungselemente als Proxies mit Standardeinstellungen aus den VeltCAD-Optionen "
         L"geladen."},
};

// Id 20 stands only in this table; the German one goes from 19 straight to 40. A caller that needs
// 20 under a German host has to bring the text as its fallback.
const vlt::host::StringResource kEnglish[] = {
    {1, L"Multiplier Area"},
    {2, L"Secondary Scale S=1:%d"},
    {3, L"Multiplier"},
    {14, L"HINT"},
    {15, L"WARNING"},
    {16, L"ERROR"},
    {17, L"SEVERE ERROR"},
    {18, L"PROGRAMERROR"},
    {19, L"The drawing contains objects stored by an older version of the modules. When you save "
         L"the drawing, you will not be able to work on the file with the old version."},
    {20, L"The drawing contains objects stored by a newer version of the application. These "
         L"objects will appear as proxy objects which cannot be modified in this version of the "
         L"application. Nevertheless, you can save the drawing and reopen it in the newer "
         L"application again."},
    {40, L"CONTINUOUS"},
    {41, L"DASHED"},
    {42, L"HIDDEN"},
    {43, L"CENTER"},
    {44, L"PHANTOM"},
    {45, L"DOT"},
    {46, L"DASHDOT"},
    {47, L"BORDER"},
    {48, L"DIVIDE"},
    {49, L"%s was substituted with %s"},
    {50, L"The drawing was made with a newer version. So the drawing elements will be loaded as "
         L"proxies with standard settings from the VeltCAD options"},
};

VLT_STRING_TABLE(de, kGerman);
VLT_STRING_TABLE(en, kEnglish);

}  // namespace

// A failed load is not reported: the caller gets `fallback` back unchanged. With an empty fallback
// the result is then simply an empty text.
CString vlt_loadBaseString(unsigned id, const CString& fallback) {
  HINSTANCE module = vlt::base::moduleResourceHandle();
  vlt::mfc::ResourceOverride scope(module);
  CString text;
  if (!text.LoadString(module, id)) return fallback;
  return text;
}
