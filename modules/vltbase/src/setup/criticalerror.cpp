// The message of an exception caught inside a filer or a host override.
#include "acad/commandline.h"
#include "setupinternal.h"

namespace vlt::base::setup {

void reportCriticalError(std::atomic<bool>& alreadyTold) {
  if (alreadyTold.exchange(true)) return;
  acutPrintf(L"%s\n",
             L"Kritischer Fehler in VeltCAD, speichern Sie die Zeichnung unter anderem Namen, starten Sie "
             L"VeltCAD neu und \u00c3\u00b6ffnen Sie die Datei mit 'Wiederherstellen'.");
}

}  // namespace vlt::base::setup
