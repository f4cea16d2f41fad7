/*
 * Runs the length dialog without a window: a map from control id to text, check mark and enabled
 * flag stands for the controls. DoModal fills the map from the record, lets the interaction act on
 * it, passes a listing of the controls to the recorder and, on IDOK, reads the map back into the
 * record. Clicks recompute the shown length from a temporary copy, so the caller's record stays
 * unchanged until OK. Radio groups are contiguous id ranges, and the place of the checked button
 * plus one is the code in the record.
 */
#include "vltrcstd_din1045/din1045dlg.h"

#include "core/dialogs.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace {

// Shared by all dialog instances. An interaction stays set until setInteraction replaces it, so a
// test should clear its own when it is done.
VLT_CDIN1045Dlg::Interaction& interaction() {
  static VLT_CDIN1045Dlg::Interaction s_interaction;
  return s_interaction;
}

// Both ends are inclusive, and each id between them must belong to the group, because checkInGroup
// writes to the whole range.
struct Group {
  int first;
  int last;
};
// The radio groups of the template.
constexpr Group kGroups[] = {
    {IDC_KIND_ANCHORAGE, IDC_KIND_LAP}, {IDC_CONCRETE_B15, IDC_CONCRETE_B55},
    {IDC_STEEL_500, IDC_STEEL_420},     {IDC_BOND_I, IDC_BOND_II},
    {IDC_ALPHA1_10, IDC_ALPHA1_07},     {IDC_LAPSHARE_20, IDC_LAPSHARE_ABOVE50},
};

const Group* groupOf(int id) {
  for (const Group& g : kGroups)
    if (id >= g.first && id <= g.last) return &g;
  return nullptr;
}

// The number at the start of the ratio field, 0 when it holds none. Only
// plain decimal numbers count (no "inf" or "nan").
double leadingNumber(const std::wstring& text) {
  std::size_t i = 0;
  while (i < text.size() && std::iswspace(text[i])) ++i;
  std::size_t j = i;
  if (j < text.size() && (text[j] == L'+' || text[j] == L'-')) ++j;
  // Tested before wcstod, which would accept words such as inf. With this, "0.85 x" gives 0.85 and
  // a lone minus sign gives 0.
  if (j >= text.size() || !(std::iswdigit(text[j]) || text[j] == L'.')) return 0;
  wchar_t* end = nullptr;
  const std::wstring rest = text.substr(i);
  const double value = std::wcstod(rest.c_str(), &end);
  return end == rest.c_str() ? 0 : value;
}

}  // namespace

VLT_CDIN1045Dlg::VLT_CDIN1045Dlg(VLT_DIN1045Input& record, double diameterMM)
    : m_record(record), m_diameterMM(diameterMM) {
  const std::pair<int, const wchar_t*> texts[] = {
      {IDC_KIND_ANCHORAGE, L"&Verankerungslänge"}, {IDC_KIND_LAP, L"&Übergreifungslänge"},
      {203, L"B&15"}, {204, L"B&25"}, {205, L"B&35"}, {206, L"B&45"}, {207, L"B&55"},
      {IDC_STEEL_500, L"500S"}, {IDC_STEEL_420, L"420S"}, {IDC_BOND_I, L"I"}, {IDC_BOND_II, L"II"},
      {IDC_ALPHA1_10, L"1.&0"}, {IDC_ALPHA1_07, L"0.&7"}, {IDC_AS_RATIO, L""},
      {217, L"<= 20%"}, {218, L"> 20% <= 50%"}, {219, L"> 50%"},
      {IDC_WIDE_SPACING, L">= 10 ds"}, {IDC_LENGTH, L""}, {IDC_DIAMETER, L""},
      {IDOK, L"OK"}, {IDCANCEL, L"Abbrechen"}, {IDC_HELP_BUTTON, L"&Hilfe"},
  };
  // Creates the entries that click, typeText and the query methods look up; an id not listed here
  // is ignored or reads as unchecked, disabled and blank.
  for (const auto& [id, text] : texts) m_controls[id].text = text;
}

void VLT_CDIN1045Dlg::setInteraction(Interaction i) { interaction() = std::move(i); }

int VLT_CDIN1045Dlg::DoModal() {
  onInitDialog();
  // Runs before the recorder, so the recorded listing shows the state the user left behind.
  if (interaction()) interaction()(*this);
  const int answer = vlt::host::recordDialog(vlt::host::DialogKind::ModalDialog, m_title,
                                             describe(), IDD_DIN1045);
  if (answer == IDOK) onOK();
  return answer;
}

void VLT_CDIN1045Dlg::onInitDialog() {
  const VLT_DIN1045Input& r = m_record;
  checkInGroup(r.kind == 1 ? IDC_KIND_ANCHORAGE : IDC_KIND_LAP);
  // A code out of range checks no button. The length function then returns NaN, which is shown as
  // 0 cm.
  if (r.concrete >= 1 && r.concrete <= 5) checkInGroup(IDC_CONCRETE_B15 + r.concrete - 1);
  checkInGroup(r.steel == 1 ? IDC_STEEL_500 : IDC_STEEL_420);
  checkInGroup(r.bondZone == 1 ? IDC_BOND_I : IDC_BOND_II);
  checkInGroup(r.alpha1 == 1 ? IDC_ALPHA1_10 : IDC_ALPHA1_07);
  // An anchorage record shows no lap share at all, so the group is cleared here and a button
  // checked only for a lap.
  for (int id = IDC_LAPSHARE_20; id <= IDC_LAPSHARE_ABOVE50; ++id) m_controls[id].checked = false;
  if (r.kind != 1 && r.lapShare >= 1 && r.lapShare <= 3)
    checkInGroup(IDC_LAPSHARE_20 + r.lapShare - 1);
  m_controls[IDC_WIDE_SPACING].checked = r.wideSpacing != 0;
  wchar_t buffer[64];
  // The ratio is read back from this text on OK, so it carries two decimals: 0.333 becomes 0.33.
  std::swprintf(buffer, 64, L"%.2f", r.asRatio);
  m_controls[IDC_AS_RATIO].text = buffer;
  // Keeps the cast to int within its range. A NaN or huge diameter shows as 0 mm, and 12.7 is cut
  // to 12 mm.
  const bool showable = std::isfinite(m_diameterMM) && std::fabs(m_diameterMM) < 1e9;
  std::swprintf(buffer, 64, L"%d mm", showable ? static_cast<int>(m_diameterMM) : 0);
  m_controls[IDC_DIAMETER].text = buffer;
  enableLapShare(r.kind != 1);
  m_controls[IDC_KIND_ANCHORAGE].enabled = m_allowSwitch;
  m_controls[IDC_KIND_LAP].enabled = m_allowSwitch;
  showLength(r);
}

void VLT_CDIN1045Dlg::click(int id) {
  auto it = m_controls.find(id);
  // Ignoring disabled controls is what keeps the kind fixed unless allowKindSwitch was set.
  if (it == m_controls.end() || !it->second.enabled) return;
  if (id == IDC_WIDE_SPACING) {
    it->second.checked = !it->second.checked;
    onValueClicked();
  } else if (id == IDC_KIND_ANCHORAGE || id == IDC_KIND_LAP) {
    checkInGroup(id);
    onKindClicked();
  } else if (groupOf(id) != nullptr) {
    checkInGroup(id);
    onValueClicked();
  }
  // OK, Abbrechen: the recorder's answer ends the dialog; Hilfe does nothing.
}

void VLT_CDIN1045Dlg::typeText(int id, const std::wstring& text) {
  auto it = m_controls.find(id);
  if (it != m_controls.end() && id == IDC_AS_RATIO && it->second.enabled) it->second.text = text;
}

bool VLT_CDIN1045Dlg::isChecked(int id) const {
  auto it = m_controls.find(id);
  return it != m_controls.end() && it->second.checked;
}

bool VLT_CDIN1045Dlg::isEnabled(int id) const {
  auto it = m_controls.find(id);
  return it != m_controls.end() && it->second.enabled;
}

std::wstring VLT_CDIN1045Dlg::windowText(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? std::wstring() : it->second.text;
}

void VLT_CDIN1045Dlg::onKindClicked() {
  VLT_DIN1045Input state = m_record;
  readControls(state);
  // Disabling the group leaves its check mark alone, so switching to anchorage and back brings the
  // chosen share back.
  enableLapShare(state.kind != 1);
  showLength(state);
}

void VLT_CDIN1045Dlg::onValueClicked() {
  VLT_DIN1045Input state = m_record;
  readControls(state);
  showLength(state);
}

void VLT_CDIN1045Dlg::onOK() { readControls(m_record); }

void VLT_CDIN1045Dlg::readControls(VLT_DIN1045Input& into) const {
  into.kind = isChecked(IDC_KIND_LAP) ? 2 : 1;
  into.steel = chosenInGroup(IDC_STEEL_500, IDC_STEEL_420) + 1;
  into.bondZone = chosenInGroup(IDC_BOND_I, IDC_BOND_II) + 1;
  into.concrete = chosenInGroup(IDC_CONCRETE_B15, IDC_CONCRETE_B55) + 1;
  // With no share chosen the position is -1 and the code 0, for which the length function applies
  // no lap factor.
  into.lapShare = chosenInGroup(IDC_LAPSHARE_20, IDC_LAPSHARE_ABOVE50) + 1;
  into.alpha1 = isChecked(IDC_ALPHA1_07) ? 2 : 1;
  into.wideSpacing = isChecked(IDC_WIDE_SPACING) ? 1 : 0;
  // The typed ratio obeys the rule of a length request: a negative ratio or
  // one above 1 counts as 1.
  const double ratio = leadingNumber(windowText(IDC_AS_RATIO));
  // An overflowing number such as 1e999 is infinite and also counts as 1, while an empty field
  // reads as 0 and stays 0.
  into.asRatio = (!std::isfinite(ratio) || ratio < 0 || ratio > 1) ? 1 : ratio;
}

void VLT_CDIN1045Dlg::showLength(const VLT_DIN1045Input& state) {
  const double length = din1045LengthFromTable(m_diameterMM / 1000, state);
  wchar_t buffer[64];
  // Rounded, not cut: 0.57 * 100 lies just below 57 in floating point, and a plain cast would show
  // 56 cm.
  std::swprintf(buffer, 64, L"%d cm",
                std::isfinite(length) ? static_cast<int>(std::lround(length * 100)) : 0);
  m_controls[IDC_LENGTH].text = buffer;
}

void VLT_CDIN1045Dlg::enableLapShare(bool enable) {
  for (int id = IDC_LAPSHARE_20; id <= IDC_LAPSHARE_ABOVE50; ++id)
    m_controls[id].enabled = enable;
}

void VLT_CDIN1045Dlg::checkInGroup(int id) {
  const Group* g = groupOf(id);
  if (g == nullptr) return;
  for (int other = g->first; other <= g->last; ++other) m_controls[other].checked = other == id;
}

int VLT_CDIN1045Dlg::chosenInGroup(int first, int last) const {
  for (int id = first; id <= last; ++id)
    if (isChecked(id)) return id - first;
  return -1;
}

std::wstring VLT_CDIN1045Dlg::describe() const {
  std::wstring text;
  // The map iterates by ascending id, so the order of the listing does not depend on what was
  // clicked.
  for (const auto& [id, control] : m_controls) {
    text += std::to_wstring(id) + L" \"" + control.text + L"\"";
    if (control.checked) text += L" [x]";
    if (!control.enabled) text += L" (disabled)";
    text += L"\n";
  }
  return text;
}
