// The stages of construction and their part of the parameters' records.
#include "vltrebar/soclist.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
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

Acad::ErrorStatus VLT_CSoCList::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwg(filer); });
}

Acad::ErrorStatus VLT_CSoCList::dwgInFields(AcDbDwgFiler* filer, int ownerVersion) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return readDwg(filer, ownerVersion); });
}

Acad::ErrorStatus VLT_CSoCList::writeDwg(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  writeInt32(filer, static_cast<Adesk::Int32>(m_mapSoC.size()));
  for (const auto& [id, data] : m_mapSoC) {
    writeString(filer, data.m_strName);
    writeInt32(filer, data.m_nMultiplier);
  }
  writeString(filer, getName(m_nCurrentSoC));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSoCList::readDwg(AcDbDwgFiler* filer, int ownerVersion) {
  using namespace vlt::rebar::dwg;
  if (ownerVersion > vlt::rebar::kRecordVersion) return Acad::eMakeMeProxy;
  clear();
  Adesk::Int32 count = 0;
  readInt32(filer, count);
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    CString name;
    Adesk::Int32 multiplier = 1;
    if (!readString(filer, name) || !readInt32(filer, multiplier)) break;
    takeStored(name, multiplier);
  }
  CString current;
  if (readString(filer, current)) setCurrentSoC(getId(current));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSoCList::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDxf(filer); });
}

Acad::ErrorStatus VLT_CSoCList::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDxf(filer, ownerVersion); });
}

Acad::ErrorStatus VLT_CSoCList::writeDxf(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_mapSoC.size())));
  for (const auto& [id, data] : m_mapSoC) {
    VLT_ASSERT_STATUS(filer->writeString(1, data.m_strName.GetString()));
    VLT_ASSERT_STATUS(filer->writeInt32(90, data.m_nMultiplier));
  }
  VLT_ASSERT_STATUS(filer->writeString(1, getName(m_nCurrentSoC).GetString()));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSoCList::readDxf(AcDbDxfFiler* filer, int ownerVersion) {
  if (ownerVersion > vlt::rebar::kRecordVersion) return Acad::eMakeMeProxy;
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 count = 0;
  if (!in.int32(count)) return in.status();
  clear();
  for (Adesk::Int32 i = 0; i < count && in.ok(); ++i) {
    CString name;
    Adesk::Int32 multiplier = 1;
    if (!in.text(name) || !in.int32(multiplier)) break;
    takeStored(name, multiplier);
  }
  CString current;
  if (in.text(current)) m_nCurrentSoC = getId(current);
  return in.status();
}
