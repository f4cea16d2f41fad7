// The version notice of the object readers and the option messages.
#include "vltbase/versionwarning.h"

#include "core/dialogs.h"
#include "db/dbapserv.h"
#include "vltbase/docdata.h"
#include "vltbase/registry.h"
#include "vltbase/vltbase.h"
#include "vltbase_module.h"
#include "win/winreg.h"
#include "win/winuser.h"

#include <cwchar>

namespace {

// The version of the modules (the file version of this library).
constexpr int kModulesVersion[4] = {19, 1, 3, 0};

// Needs the exact product name. Without services or a name the answer is false, so the messages
// are shown.
bool runsInViewer() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  const ACHAR* product = services != nullptr ? services->product() : nullptr;
  return product != nullptr && std::wcscmp(product, L"DWG TrueView") == 0;
}

// The string table has no German text of the newer-version message; a German
// host shows this one.
const wchar_t kNewerVersionGerman[] =
    L"In der Zeichnung befinden sich Objekte, die mit einer neueren Version der Anwendung "
    L"gespeichert wurden. Diese Objekte erscheinen als Proxy-Objekte, die in dieser Version der "
    L"Anwendung nicht ge\u00e4ndert werden k\u00f6nnen. Sie k\u00f6nnen die Zeichnung dennoch "
    L"speichern und in der neueren Anwendung wieder \u00f6ffnen.";

}  // namespace

// Gives "19/1/3/0" for the numbers above. vlt_versionDependentMessage stores this text and
// compares it, so a change of its form brings back messages the user has switched off.
CString vlt_modulesVersionText() {
  CString text;
  text.Format(L"%d/%d/%d/%d", kModulesVersion[0], kModulesVersion[1], kModulesVersion[2],
              kModulesVersion[3]);
  return text;
}

// Passes on to the overload below, so that both share its flags for what was already shown.
void vlt_warnOnNewVersion(int storedVersion, int currentVersion, const CString& /*appName*/) {
  vlt_warnOnNewVersion(storedVersion, currentVersion, static_cast<const wchar_t*>(nullptr));
}

void vlt_warnOnNewVersion(int storedVersion, int currentVersion, const wchar_t* /*appName*/) {
  // One flag per drawing and direction: having warned of older objects does not silence the
  // message about newer ones.
  static VLT_CDocData<bool> olderShown(false);
  static VLT_CDocData<bool> newerShown(false);
  if (storedVersion == currentVersion) return;
  // Example: stored 5 and current 7 count as older, stored 9 and current 7 as newer.
  const bool older = storedVersion < currentVersion;
  bool& shown = older ? olderShown.get() : newerShown.get();
  if (shown) return;

  vlt::mfc::ResourceOverride resources(vlt::base::moduleResourceHandle());
  // In the viewer nothing is shown, yet the flag below is still set, so the drawing counts as
  // dealt with.
  if (!runsInViewer()) {
    // The older case can be switched off by the user for this version of the modules; the newer
    // case has no such choice and comes once for each drawing.
    if (older) {
      vlt_versionDependentMessage(vlt::base::kSettingsKey, L"NEW_VERSION_WARNING", L"Veltrane",
                                  vlt_loadBaseString(19, CString()),
                                  LoadIcon(nullptr, IDI_WARNING));
    } else {
      AfxMessageBox(vlt_loadBaseString(20, kNewerVersionGerman), MB_ICONERROR);
    }
  }
  // The same holder may have moved its value while the user was asked (a
  // drawing opened meanwhile): set it afresh.
  (older ? olderShown : newerShown).get() = true;
}

void vlt_versionDependentMessage(const CString& keyPath, const CString& valueName,
                                 const CString& caption, const CString& text, HICON icon) {
  CString stored;
  vlt_readKey(stored, valueName, keyPath, HKEY_CURRENT_USER);
  const CString version = vlt_modulesVersionText();
  // Silent only for the very version that was stored. A user who ticked the box under 19/1/3/0
  // sees the message again as soon as the modules carry another version.
  if (stored == version) return;
  VLT_CMessageWithOptionDlg dialog(caption, text, icon, CString(), nullptr);
  dialog.DoModal();
  if (dialog.m_bCheck) vlt_writeKey(version, valueName, keyPath, HKEY_CURRENT_USER);
}

void vlt_ReinfDisplayDependentMessage(const CString& keyPath, const CString& valueName,
                                      const CString& caption, const CString& text, HICON icon,
                                      const CString& checkBoxLabel) {
  vlt::mfc::ResourceOverride resources(vlt::base::moduleResourceHandle());
  int hidden = 0;
  vlt_readKey(hidden, valueName, keyPath, HKEY_CURRENT_USER);
  // Any value other than 0 hides the message.
  if (hidden != 0) return;
  VLT_CMessageWithOptionDlg dialog(caption, text, icon, checkBoxLabel, nullptr);
  dialog.DoModal();
  // Stores a plain 1 and no version, so the choice outlasts an update of the modules, unlike in
  // vlt_versionDependentMessage.
  if (dialog.m_bCheck) vlt_writeKey(1, valueName, keyPath, HKEY_CURRENT_USER);
}
