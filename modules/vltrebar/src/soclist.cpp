// The stages of construction and their part of the parameters' records.
#include "vltrebar/soclist.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/mergedlist.h"
#include "filing/dxfrules.h"
#include "vltrebar/resources.h"
#include "vltrebar/vltrebar.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"

namespace {

// The characters a stage name must not hold.
const wchar_t kRefused[] = L"!\"\u00a7$%&/()=;,:*+'#^\u00b0\\<>|";

}  // namespace

CString VLT_CSoCList::defaultStageOfConstruction() { return L"---"; }

CString VLT_CSoCList::damagedStageOfConstruction() {
  CString text;
  return vlt_loadResString(text, 41211, L"Bauteil_damaged");
}

bool VLT_CSoCList::isValidName(const CString& name) const {
  return !name.IsEmpty() && name.FindOneOf(kRefused) < 0;
}

int VLT_CSoCList::add(const CString& name, int multiplier) {
  CString trimmed = name;
  trimmed.Trim();
  if (!isValidName(trimmed)) return -1;
  if (getId(trimmed) >= 0) return -1;
  const bool wasEmpty = m_mapSoC.empty();
  int id = static_cast<int>(m_mapSoC.size());
  while (m_mapSoC.count(id) != 0) ++id;
  m_mapSoC[id] = SoCData{trimmed, multiplier > 0 ? multiplier : 1};
  if (wasEmpty) m_nCurrentSoC = id;
  return id;
}

bool VLT_CSoCList::setNewName(int id, const CString& name) {
  CString trimmed = name;
  trimmed.Trim();
  const auto it = m_mapSoC.find(id);
  if (it == m_mapSoC.end() || !isValidName(trimmed)) return false;
  it->second.m_strName = trimmed;
  return true;
}

bool VLT_CSoCList::setNewMultiplier(int id, int multiplier) {
  const auto it = m_mapSoC.find(id);
  if (it == m_mapSoC.end() || multiplier < 0) return false;
  it->second.m_nMultiplier = multiplier;
  return true;
}

bool VLT_CSoCList::deleteSoC(int id) { return m_mapSoC.erase(id) != 0; }

std::vector<std::pair<int, CString>> VLT_CSoCList::getList() const {
  std::vector<std::pair<int, CString>> list;
  for (const auto& [id, data] : m_mapSoC) list.emplace_back(id, data.m_strName);
  return list;
}

void VLT_CSoCList::takeStored(const CString& name, int multiplier) {
  int id = getId(name);
  if (id < 0) id = add(name, multiplier);
  if (id >= 0 && multiplier >= 0) setNewMultiplier(id, multiplier);
}

int VLT_CSoCList::getId(const CString& name) const {
  int found = -1;
  for (const auto& [id, data] : m_mapSoC)
    if (data.m_strName == name) found = id;
  return found;
}

bool VLT_CSoCList::setCurrentSoC(int id) {
  if (id != -1 && !idExist(id)) return false;
  m_nCurrentSoC = id;
  return true;
}

CString VLT_CSoCList::getName(int id) const {
  const auto it = m_mapSoC.find(id);
  return it == m_mapSoC.end() ? CString() : it->second.m_strName;
}

int VLT_CSoCList::getMultiplier(int id) const {
  const auto it = m_mapSoC.find(id);
  return it == m_mapSoC.end() ? 1 : it->second.m_nMultiplier;
}

void VLT_CSoCList::clear() {
  m_mapSoC.clear();
  m_nCurrentSoC = -1;
}

struct VLT_CSoCList::Stored {
  CString name;
  Adesk::Int32 multiplier = 1;
  static void describe(vlt::kit::Fields<Stored>& f) {
    using vlt::kit::Item;
    f.field(L"name", &Stored::name, Item::String, 1);
    f.field(L"multiplier", &Stored::multiplier, Item::Int32, 90);
  }
};

void VLT_CSoCList::describe(vlt::kit::Fields<VLT_CSoCList>& f) {
  using vlt::kit::Item;
  vlt::kit::MergedList<VLT_CSoCList, Stored> stages;
  stages.count = {Item::Int32, {90, Item::Int32}};
  stages.each = [](const VLT_CSoCList& list, const std::function<void(const Stored&)>& fn) {
    for (const auto& [id, data] : list.m_mapSoC) fn(Stored{data.m_strName, data.m_nMultiplier});
  };
  stages.clear = [](VLT_CSoCList& list) { list.clear(); };
  stages.merge = [](VLT_CSoCList& list, const Stored& s) { list.takeStored(s.name, s.multiplier); };
  stages.rules = vlt::rebar::kDxfRules;
  f.custom(L"stages", stages);
  vlt::kit::Step<VLT_CSoCList> current;
  current.dwgOut = [](const VLT_CSoCList& list, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::String, list.getName(list.m_nCurrentSoC));
  };
  current.dwgIn = [](VLT_CSoCList& list, AcDbDwgFiler& filer, int) {
    CString name;
    if (vlt::kit::readDwgKeeping(filer, Item::String, name)) list.setCurrentSoC(list.getId(name));
  };
  current.dxfOut = [](const VLT_CSoCList& list, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, {1, Item::String}, list.getName(list.m_nCurrentSoC));
  };
  current.dxfIn = [](VLT_CSoCList& list, AcDbDxfFiler& filer, int) {
    CString name;
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(name)) return false;
    list.m_nCurrentSoC = list.getId(name);
    return true;
  };
  current.text = [](const VLT_CSoCList& list) { return std::wstring(list.getName(list.m_nCurrentSoC).GetString()); };
  f.custom(L"current stage", current);
  // A record of an owner version above the module's is refused (301).
  f.refusesOwnersAbove(vlt::rebar::kRecordVersion);
}

Acad::ErrorStatus VLT_CSoCList::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePartDwg(*this, *filer); });
}

Acad::ErrorStatus VLT_CSoCList::dwgInFields(AcDbDwgFiler* filer, int ownerVersion) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return vlt::kit::readPartDwg(*this, *filer, ownerVersion); });
}

Acad::ErrorStatus VLT_CSoCList::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePartDxf(*this, *filer); });
}

Acad::ErrorStatus VLT_CSoCList::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return vlt::kit::readPartDxf(*this, *filer, ownerVersion, vlt::rebar::kDxfRules); });
}
