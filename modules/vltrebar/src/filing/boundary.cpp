/*
 * Prints the critical-error message once for each source position that reports, remembering file
 * and line while the module stays loaded.
 */
#include "filing/boundary.h"

#include "vltbase/ostream.h"

#include <set>
#include <string>
#include <utility>

namespace vlt::rebar {

void reportCriticalError(const std::source_location& where) {
  static std::set<std::pair<std::string, unsigned>> told;
  // A failed insertion means that this position has already reported.
  if (!told.emplace(where.file_name(), where.line()).second) return;
  vltBeep << L"Kritischer Fehler in VeltCAD, speichern Sie die Zeichnung unter anderem Namen, starten Sie "
             L"VeltCAD neu und \u00f6ffnen Sie die Datei mit 'Wiederherstellen'."
          << endl;
}

}  // namespace vlt::rebar
