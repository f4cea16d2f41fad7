// The typed settings of the settings file's list.
#include "vltcarpet/inisettings.h"

#include "vltcarpet/properties.h"

namespace {

// The overloads let formatForDisplay turn each value type of the settings into text. A further
// type needs its own overload here; bool has one, as it would otherwise convert to a number.
CString textOf(const CString& value) { return value; }
CString textOf(double value) {
  CString text;
  text.Format(L"%.3f", value);
  return text;
}
CString textOf(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}
CString textOf(bool value) { return value ? L"Ja" : L"Nein"; }

}  // namespace

// Adds one row comparing the value in use with the one held from the file; it does not read the
// file itself. Equality is judged on the texts, so doubles that differ after the third decimal
// count as equal: 0.1231 and 0.1234 both show 0.123.
template <class T>
void VLT_CROLMAT_IniSettings::TypedSetting<T>::formatForDisplay(std::vector<Data>& rows) {
  Data row;
  row.name = settingName();
  row.current = textOf(target);
  row.fromFile = textOf(fileValue);
  row.equal = row.current == row.fromFile;
  rows.push_back(row);
}

// The template's body stands in this source file, so the types used elsewhere must be instantiated
// here; a new one without such a line would not link.
template class VLT_CROLMAT_IniSettings::TypedSetting<CString>;
template class VLT_CROLMAT_IniSettings::TypedSetting<double>;
template class VLT_CROLMAT_IniSettings::TypedSetting<int>;
template class VLT_CROLMAT_IniSettings::TypedSetting<bool>;

void VLT_CROLMAT_IniSettings::StringSetting::readFromIni(VLT_CROLMAT_ARX_Interface* application,
                                                         bool applyDirectly) {
  CString value = VLT_CROLMAT_Properties::getProfile(section, key, defaultValue, application);
  // Removes blanks at both ends only; blanks inside the value and tabs stay.
  value.Trim(L' ');
  store(value, applyDirectly);
}

void VLT_CROLMAT_IniSettings::DoubleSetting::readFromIni(VLT_CROLMAT_ARX_Interface* application,
                                                         bool applyDirectly) {
  store(VLT_CROLMAT_Properties::getProfile(section, key, defaultValue, application), applyDirectly);
}

void VLT_CROLMAT_IniSettings::IntegerSetting::readFromIni(VLT_CROLMAT_ARX_Interface* application,
                                                          bool applyDirectly) {
  store(VLT_CROLMAT_Properties::getProfile(section, key, defaultValue, application), applyDirectly);
}

void VLT_CROLMAT_IniSettings::BoolSetting::readFromIni(VLT_CROLMAT_ARX_Interface* application,
                                                       bool applyDirectly) {
  // The file holds a number for a switch, and only 1 counts as true; 0, 2 or -1 give false. The
  // default is translated to 1 or 0 in the same way.
  store(VLT_CROLMAT_Properties::getProfile(section, key, defaultValue ? 1 : 0, application) == 1, applyDirectly);
}

// The type of the target picks the overload and with it the kind of setting. The order of the add
// calls fixes the order of the rows in formatForDisplay and the meaning of the indexes in
// applySettings.
void VLT_CROLMAT_IniSettings::add(const CString& section, const CString& key, CString& target,
                                  const CString& defaultValue, bool flag) {
  m_settings.push_back(std::make_unique<StringSetting>(section, key, target, defaultValue, flag));
}
void VLT_CROLMAT_IniSettings::add(const CString& section, const CString& key, double& target, double defaultValue) {
  m_settings.push_back(std::make_unique<DoubleSetting>(section, key, target, defaultValue));
}
void VLT_CROLMAT_IniSettings::add(const CString& section, const CString& key, int& target, int defaultValue) {
  m_settings.push_back(std::make_unique<IntegerSetting>(section, key, target, defaultValue));
}
void VLT_CROLMAT_IniSettings::add(const CString& section, const CString& key, bool& target, bool defaultValue) {
  m_settings.push_back(std::make_unique<BoolSetting>(section, key, target, defaultValue));
}

void VLT_CROLMAT_IniSettings::readFromIni(VLT_CROLMAT_ARX_Interface* application, bool applyDirectly) {
  for (const auto& setting : m_settings) setting->readFromIni(application, applyDirectly);
}

std::vector<VLT_CROLMAT_IniSettings::Data> VLT_CROLMAT_IniSettings::formatForDisplay() {
  std::vector<Data> rows;
  for (const auto& setting : m_settings) setting->formatForDisplay(rows);
  return rows;
}

// selection[i] belongs to the i-th setting added, which is also the i-th displayed row, so no
// setting should be added between display and choice. Settings beyond a shorter selection stay
// unapplied, and surplus entries are ignored: {true, false} for three settings applies the first
// only.
void VLT_CROLMAT_IniSettings::applySettings(const std::vector<bool>& selection) {
  for (std::size_t i = 0; i < m_settings.size() && i < selection.size(); ++i) {
    if (selection[i]) m_settings[i]->apply();
  }
}
