/*
 * Prints one warning to the user per filer site; an atomic exchange on the site's flag lets only
 * the first of several threads through.
 */
#include "filerboundary.h"

#include "vltbase/ostream.h"

#include <array>
#include <atomic>

namespace vlt::geom {

void reportFilerException(FilerSite site) {
  static std::array<std::atomic<bool>, 4> told{};
  if (told[static_cast<std::size_t>(site)].exchange(true)) return;
  vltBeep << L"Kritischer Fehler in VeltCAD, speichern Sie die Zeichnung unter anderem Namen, starten Sie "
             L"VeltCAD neu und \u00f6ffnen Sie die Datei mit 'Wiederherstellen'." << endl;
}

}  // namespace vlt::geom
