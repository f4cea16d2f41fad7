// The coupler descriptions known in a drawing.
#include "vltrebar/arxinterface.h"
#include "vltrebar/barend.h"

#include <algorithm>

// Keeps, for one drawing, lists of coupler descriptions by coupler type, the two parts of a
// description joined into one key by a bar character. Keys come in through the add functions or
// from the ini settings, which a query for a coupler type reads and merges in behind the keys
// already held. The existence checks look at the lists as they stand and do not start that
// reading.
VLT_CDocDataP<VLT_CouplerData*> VLT_CouplerData::ms_pInstance;

namespace {

std::wstring keyOf(const CouplerData& data) { return data.m_description1 + L"|" + data.m_description2; }

}  // namespace

VLT_CouplerData& VLT_CouplerData::instance(AcDbDatabase* db) {
  VLT_CouplerData*& slot = ms_pInstance.get(db);
  if (slot == nullptr) slot = new VLT_CouplerData();
  return *slot;
}

bool VLT_CouplerData::splitDescription(const std::wstring& key, std::wstring& part1, std::wstring& part2) {
  const std::size_t p = key.find(L'|');
  // The first part needs at least two characters and the second at least one: "ab|c" gives ab and
  // c, while "a|c" and "ab|" are refused. A further bar stays in the second part.
  if (p == std::wstring::npos || p < 2) return false;
  part1 = key.substr(0, p);
  if (p + 1 >= key.size()) return false;
  part2 = key.substr(p + 1);
  return true;
}

bool VLT_CouplerData::descriptionExists(VLT_CBarEnd::CouplerType type, const std::wstring& key) const {
  const auto it = m_descriptions.find(type);
  return it != m_descriptions.end() && std::find(it->second.begin(), it->second.end(), key) != it->second.end();
}

bool VLT_CouplerData::descriptionExists(const CouplerData& data) const {
  return descriptionExists(data.m_type, keyOf(data));
}

void VLT_CouplerData::addDescription(VLT_CBarEnd::CouplerType type, const std::wstring& key) {
  auto it = m_descriptions.find(type);
  if (it == m_descriptions.end()) {
    m_descriptions.emplace(type, std::vector<std::wstring>{key});
    return;
  }
  if (!descriptionExists(type, key)) it->second.push_back(key);
}

void VLT_CouplerData::addDescription(const CouplerData& data) { addDescription(data.m_type, keyOf(data)); }

void VLT_CouplerData::addDescriptions(VLT_CBarEnd::CouplerType type, const std::vector<std::wstring>& keys) {
  if (m_descriptions.find(type) == m_descriptions.end()) {
    // The first list is kept as it came, repeats included.
    m_descriptions.emplace(type, keys);
    return;
  }
  for (const std::wstring& key : keys) addDescription(type, key);
}

const std::vector<std::wstring> VLT_CouplerData::getDescriptionsForElementType(VLT_CBarEnd::CouplerType type) {
  if (type == VLT_CBarEnd::kNoCoupler) return {};
  if (!m_filledFromIni) {
    bool present = false;
    const std::vector<std::wstring> collars = VeltCADBArxInterface::getCouplerDescriptionsFromIni(VLT_CBarEnd::kCollar, present);
    const std::vector<std::wstring> threads = VeltCADBArxInterface::getCouplerDescriptionsFromIni(VLT_CBarEnd::kThread, present);
    const std::vector<std::wstring> nuts = VeltCADBArxInterface::getCouplerDescriptionsFromIni(VLT_CBarEnd::kAnchorNut, present);
    // Nothing is stored and the flag stays down until settings are present, so a later query reads
    // them again. Keys added to a type earlier stay in front of the ini keys, which decides what
    // getFirstDescriptionForElementType returns.
    if (present) {
      m_filledFromIni = true;
      addDescriptions(VLT_CBarEnd::kCollar, collars);
      addDescriptions(VLT_CBarEnd::kThread, threads);
      addDescriptions(VLT_CBarEnd::kAnchorNut, nuts);
    }
  }
  const auto it = m_descriptions.find(type);
  return it != m_descriptions.end() ? it->second : std::vector<std::wstring>();
}

std::wstring VLT_CouplerData::getFirstDescriptionForElementType(VLT_CBarEnd::CouplerType type) {
  const std::vector<std::wstring> keys = instance(nullptr).getDescriptionsForElementType(type);
  return keys.empty() ? std::wstring() : keys.front();
}
