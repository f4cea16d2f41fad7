// The module's string table (German only; found in every language) and its
// lookup.
#include "core/stringtable.h"
#include "module.h"
#include "mfc/resources.h"
#include "vltbase/ostream.h"
#include "vltroadway/resources.h"

namespace {

const vlt::host::StringResource kGerman[] = {
    {kVltvStrContinuous, L"AUSGEZOGEN"}, {kVltvStrDashed, L"STRICHLINIE"}, {kVltvStrDashDot, L"STRICHPUNKT"},
    {kVltvStrLeft, L"links"},            {kVltvStrRight, L"rechts"},       {kVltvStrAxis, L"Achse"},
    {kVltvStrGradient, L"Gradiente"},
};

VLT_STRING_TABLE(de, kGerman);

}  // namespace

CString& vlt_loadResString(CString& out, unsigned int id, const CString& fallback) {
  // The module's resources are the current ones for the lookup, and the
  // previous ones again afterwards (also when something throws).
  const HINSTANCE module = vlt::roadway::moduleInstance();
  const vlt::mfc::ResourceOverride scope(module);
  if (const wchar_t* text = vlt::host::moduleString(module, id); text != nullptr) {
    out = text;
    return out;
  }
  const CString stars(L'*', 52);
  CString notice;
  notice.Format(L"Achtung String \"%s\" nicht gefunden", fallback.GetString());
  vltBeep << stars << endl;
  vltBeep << notice << endl;
  vltBeep << stars << endl;
  out = fallback;
  return out;
}
