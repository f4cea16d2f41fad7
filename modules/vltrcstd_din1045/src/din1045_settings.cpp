/*
 * Keeps the dialog-settings records in one module-wide table and converts a record to and from
 * nine strings. A key is the index of its record, and the table only grows, so a key stays valid
 * once it is handed out. Records are copied in and out, so an edit reaches the table only through
 * putDin1045Settings.
 */
#include "vltrcstd_din1045/din1045.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

// The module's records; they live as long as the module is loaded.
std::vector<VLT_DIN1045Input>& settingsTable() {
  static std::vector<VLT_DIN1045Input> s_din1045Settings;
  return s_din1045Settings;
}

constexpr const wchar_t* kVersion = L"Version 1";
// The texts of places 1 to 7, by code (index 0 = the first text listed).
constexpr const wchar_t* kKind[] = {L"Verankerung", L"Übergreifung"};
constexpr const wchar_t* kSteel[] = {L"500S", L"420S"};
constexpr const wchar_t* kBond[] = {L"Verb I", L"Verb II"};
constexpr const wchar_t* kConcreteSetting[] = {L"B15", L"B25", L"B35", L"B45", L"B55"};
constexpr const wchar_t* kAlpha1[] = {L"Alpha1 1.0", L"Alpha1 0.7"};
constexpr const wchar_t* kLapShare[] = {L"AlphaÜ 20%", L"AlphaÜ 50%", L"AlphaÜ >50%"};
constexpr const wchar_t* kSpacingWide = L">10ds";
constexpr const wchar_t* kSpacingNarrow = L"<10ds";

// Returns the place plus one, which leaves 0 free for a text that matches none.
template <std::size_t N>
int codeOf(const wchar_t* const (&texts)[N], const std::wstring& text) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == texts[i]) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

std::array<std::wstring, 9> din1045SettingsText(const VLT_DIN1045Input& in) {
  std::array<std::wstring, 9> t;
  t[0] = kVersion;
  t[1] = kKind[in.kind == 1 ? 0 : 1];
  t[2] = kSteel[in.steel == 1 ? 0 : 1];
  t[3] = kBond[in.bondZone == 1 ? 0 : 1];
  wchar_t buffer[64];
  // Puts the code in front of a 5: code 2 gives B25, the text that kConcreteSetting holds at that
  // place.
  std::swprintf(buffer, 64, L"B%d5", in.concrete);
  t[4] = buffer;
  t[5] = kAlpha1[in.alpha1 == 1 ? 0 : 1];
  // Any code but 1 and 2 takes the third text. A share of 0, left by an anchorage dialog with no
  // share chosen, therefore reads back as 3.
  t[6] = kLapShare[in.lapShare == 1 ? 0 : in.lapShare == 2 ? 1 : 2];
  t[7] = in.wideSpacing != 0 ? kSpacingWide : kSpacingNarrow;
  std::swprintf(buffer, 64, L"As %f", in.asRatio);
  t[8] = buffer;
  return t;
}

std::optional<VLT_DIN1045Input> din1045SettingsFromText(const std::wstring* t, std::size_t count) {
  if (t == nullptr || count != 9 || t[0] != kVersion) return std::nullopt;
  VLT_DIN1045Input in;
  in.kind = codeOf(kKind, t[1]);
  in.steel = codeOf(kSteel, t[2]);
  in.bondZone = codeOf(kBond, t[3]);
  in.concrete = codeOf(kConcreteSetting, t[4]);
  in.alpha1 = codeOf(kAlpha1, t[5]);
  in.lapShare = codeOf(kLapShare, t[6]);
  // 0 is a valid code here, so -1 marks an unknown text.
  in.wideSpacing = t[7] == kSpacingWide ? 1 : t[7] == kSpacingNarrow ? 0 : -1;
  if (in.kind == 0 || in.steel == 0 || in.bondZone == 0 || in.concrete == 0 || in.alpha1 == 0 ||
      in.lapShare == 0 || in.wideSpacing < 0)
    return std::nullopt;
  if (t[8].compare(0, 3, L"As ") != 0) return std::nullopt;
  const std::wstring rest = t[8].substr(3);
  wchar_t* end = nullptr;
  double ratio = std::wcstod(rest.c_str(), &end);
  // A text with no number after the prefix counts as ratio 0; characters after a number are
  // ignored.
  if (end == rest.c_str()) ratio = 0;
  // The ratio obeys the rule of a length request: no negative or undefined
  // ratios, at most 1.
  if (!std::isfinite(ratio) || ratio < 0) return std::nullopt;
  in.asRatio = ratio > 1 ? 1 : ratio;
  return in;
}

HRESULT getDin1045Settings(LONG& key, VLT_DIN1045Input& record) {
  auto& table = settingsTable();
  // The new index equals the table size before the append, so the key has to be taken first.
  if (key == -1) {
    key = static_cast<LONG>(table.size());
    table.emplace_back();
    record = table.back();
  } else if (key >= 0) {
    if (static_cast<std::size_t>(key) >= table.size()) return E_INVALIDARG;
    record = table[static_cast<std::size_t>(key)];
  } else {
    record = VLT_DIN1045Input{};
  }
  return S_OK;
}

HRESULT putDin1045Settings(LONG& key, const VLT_DIN1045Input& record) {
  auto& table = settingsTable();
  if (key == -1) {
    key = static_cast<LONG>(table.size());
    table.push_back(record);
  } else if (key >= 0) {
    if (static_cast<std::size_t>(key) >= table.size()) return E_INVALIDARG;
    table[static_cast<std::size_t>(key)] = record;
  }
  return S_OK;
}

std::size_t din1045SettingsCount() { return settingsTable().size(); }
