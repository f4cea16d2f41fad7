// The address records of each drawing.
#include "vltcarpet/adresseinfo.h"

#include "addresses/members.h"
#include "classes/dictionaryentry.h"
#include "db/dbapserv.h"

namespace {
const wchar_t kEntryName[] = L"VLT_ROLMAT_ADRESS_INFO";
}  // namespace

// One slot per drawing, null until forDatabase fills it.
VLT_CDocDataP<VLT_CROLMAT_AdresseInfo*> VLT_CROLMAT_AdresseInfo::m_instances;

VLT_CROLMAT_AdresseInfo::~VLT_CROLMAT_AdresseInfo() = default;

bool VLT_CROLMAT_AdresseInfo::DataSet::isEmpty() const {
  for (const auto& member : vlt::carpet::addresses::kMembers) {
    if (!(this->*member.field).IsEmpty()) return false;
  }
  return true;
}

VLT_CROLMAT_AdresseInfo& VLT_CROLMAT_AdresseInfo::instance(AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  return forDatabase(db, true);
}

// The slot is held by reference, so the new object stays in m_instances. addEntry counts only in
// the call that creates the records; later calls return the same object and leave the dictionary
// alone.
VLT_CROLMAT_AdresseInfo& VLT_CROLMAT_AdresseInfo::forDatabase(AcDbDatabase* db, bool addEntry) {
  VLT_CROLMAT_AdresseInfo*& slot = m_instances.get(db);
  if (slot == nullptr) {
    slot = new VLT_CROLMAT_AdresseInfo();
    if (addEntry) vlt::carpet::addEntryWhenMissing<VLT_CROLMAT_AdresseInfoProxy>(db, kEntryName);
  }
  return *slot;
}

VLT_CROLMAT_AdresseInfo::DataSet VLT_CROLMAT_AdresseInfo::storedDataSet(SetDescriptor kind) const {
  if (!vlt::carpet::addresses::isKind(kind)) return {};
  return m_sets[static_cast<std::size_t>(kind)];
}

// The registry's record stands in only when all texts of the stored one are empty; a partly filled
// record is returned as stored. The default goes into the copy, so m_sets stays unchanged.
VLT_CROLMAT_AdresseInfo::DataSet VLT_CROLMAT_AdresseInfo::getDataSet(SetDescriptor kind) const {
  DataSet record = storedDataSet(kind);
  if (vlt::carpet::addresses::isKind(kind)) fillWithDefault(kind, record);
  return record;
}

void VLT_CROLMAT_AdresseInfo::setDataSet(SetDescriptor kind, const DataSet& record) {
  if (vlt::carpet::addresses::isKind(kind)) m_sets[static_cast<std::size_t>(kind)] = record;
}

// Looks at the stored customer record alone; a default from the registry does not count.
bool VLT_CROLMAT_AdresseInfo::adressesValid() const { return !m_sets[Customer].isEmpty(); }

void VLT_CROLMAT_AdresseInfo::fillWithDefault(SetDescriptor kind, DataSet& record) const {
  if (record.isEmpty()) record = readFromRegistry(kind);
}
