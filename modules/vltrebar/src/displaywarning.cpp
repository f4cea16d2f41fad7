// The one-time warning that whole numbers of pieces of distribution bars
// now apply only to layings in cuts.
#include "acad/resbuf.h"
#include "acad/rescodes.h"
#include "db/dbapserv.h"
#include "mfc/resources.h"
#include "vltbase/docdata.h"
#include "vltbase/hostservices.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/resources.h"
#include "win/winuser.h"

namespace {

VLT_CDocData<bool>& displayChangedTold() {
  static VLT_CDocData<bool> told(false);
  return told;
}

// Whether the host shows dialogs: its CMDDIA, asked through the host's
// command-line library when it is loaded.
bool dialogsShown() {
  using GetVar = int (*)(const ACHAR*, resbuf*);
  auto getVar = reinterpret_cast<GetVar>(vltGetARXFunctPtr(L"accore.dll", "acedGetVar"));
  if (getVar == nullptr) return false;
  resbuf value{};
  if (getVar(L"CMDDIA", &value) != RTNORM) return false;
  return value.resval.rint != 0;
}

}  // namespace

void vlt_warnOnDisplayChanged(AcDbDatabase* db) {
  bool& told = displayChangedTold().get(db);
  if (told) return;
  vlt::mfc::ResourceOverride resources(vlt::rebar::moduleInstance());
  const CString product = acdbHostApplicationServices()->product();
  if (product != L"DWG TrueView" && dialogsShown()) {
    CString text;
    CString option;
    vlt_loadResString(text, 41212,
                      L"Die Einstellung \"Ganze St\u00fcckzahl\" bei Verteilereisen wird nun nur noch bei "
                      L"Positionen angewendet, welche in Schnitten pro laufende Meter verlegt wurden.");
    vlt_loadResString(option, 41213, L"Meldung nicht mehr anzeigen.");
    vlt_ReinfDisplayDependentMessage(L"SOFTWARE\\Veltrane\\2014\\CAD\\19.1\\", L"DISPLAY_CHANGED_WARNING",
                                     L"VeltCAD", text, LoadIcon(nullptr, IDI_WARNING), option);
  }
  told = true;
}
