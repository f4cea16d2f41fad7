#pragma once
// The DIN 1045 length dialog (template 151): the user edits a settings
// record and watches the computed length. The host shows no windows: the
// dialog keeps the state of its controls, runs modal through the host's
// dialog recorder (which gives the answer, OK or cancel) and offers its
// controls to an interaction that stands in for the user.
#include "vltrcstd_din1045/din1045.h"

#include <functional>
#include <map>
#include <string>

// Control ids of template 151.
enum : int {
  IDD_DIN1045 = 151,
  IDC_KIND_ANCHORAGE = 201,
  IDC_KIND_LAP = 202,
  IDC_CONCRETE_B15 = 203,  // 203 to 207: B 15 to B 55
  IDC_CONCRETE_B55 = 207,
  IDC_STEEL_500 = 208,
  IDC_STEEL_420 = 209,
  IDC_BOND_I = 210,
  IDC_BOND_II = 211,
  IDC_ALPHA1_10 = 213,
  IDC_ALPHA1_07 = 214,
  IDC_AS_RATIO = 216,
  IDC_LAPSHARE_20 = 217,  // 217 to 219: up to 20 %, up to 50 %, above 50 %
  IDC_LAPSHARE_ABOVE50 = 219,
  IDC_WIDE_SPACING = 220,
  IDC_LENGTH = 221,
  IDC_DIAMETER = 222,
  IDC_HELP_BUTTON = 9,
};

class VLT_CDIN1045Dlg {
 public:
  // `record` belongs to the caller and is written only on OK.
  VLT_CDIN1045Dlg(VLT_DIN1045Input& record, double diameterMM);

  // Whether the user may switch between anchorage and lap length (off
  // unless set before the dialog opens).
  void allowKindSwitch(bool allow) { m_allowSwitch = allow; }

  // Opens the dialog, lets the interaction act on it, and ends it with the
  // recorder's answer: IDOK reads the controls into the record.
  int DoModal();

  // What stands in for the user while the dialog is open (tests set it;
  // null for none). It may click, type and look at the controls.
  using Interaction = std::function<void(VLT_CDIN1045Dlg&)>;
  static void setInteraction(Interaction interaction);

  // The user's actions.
  void click(int id);
  void typeText(int id, const std::wstring& text);

  // What the user sees.
  bool isChecked(int id) const;
  bool isEnabled(int id) const;
  std::wstring windowText(int id) const;
  const std::wstring& title() const { return m_title; }

 private:
  struct Control {
    std::wstring text;
    bool checked = false;
    bool enabled = true;
  };

  void onInitDialog();
  void onOK();
  void onKindClicked();
  void onValueClicked();
  void readControls(VLT_DIN1045Input& into) const;
  void showLength(const VLT_DIN1045Input& state);
  void enableLapShare(bool enable);
  void checkInGroup(int id);
  int chosenInGroup(int first, int last) const;  // position, or -1
  std::wstring describe() const;

  VLT_DIN1045Input& m_record;
  double m_diameterMM;
  bool m_allowSwitch = false;
  std::wstring m_title = L"Verankerungs- und Übergreifungslängen";
  std::map<int, Control> m_controls;
};
