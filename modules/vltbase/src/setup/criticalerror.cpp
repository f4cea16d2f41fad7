// The message of an exception caught inside a filer or a host override.
#include "setupinternal.h"
#include "vltbase/ostream.h"

namespace vlt::base::setup {

void reportCriticalError(std::atomic<bool>& alreadyTold) {
  if (alreadyTold.exchange(true)) return;
  vltBeep << L"Kritischer Fehler in VeltCAD, speichern Sie die Zeichnung unter anderem Namen, starten Sie "
             L"VeltCAD neu und \u00f6ffnen Sie die Datei mit 'Wiederherstellen'." << endl;
}

}  // namespace vlt::base::setup
