// The carpet settings of each drawing: creation on first use, the
// dictionary entry, the later merge with the settings file, the change
// mark, and the values derived from the machine parameters.
#include "vltcarpet/properties.h"

#include "classes/dictionaryentry.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/status_check.h"
#include "vltbase/setupaccess.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/propdictproxy.h"

namespace {

// Key in the named objects dictionary. addDictionaryEntry files under it and markAsChanged looks
// it up, so both must use the same text.
const wchar_t kPropertiesEntryName[] = L"VLT_ROLMAT_PROPERTIES";

AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

}  // namespace

VLT_CDocDataP<VLT_CROLMAT_Properties*> VLT_CROLMAT_Properties::m_instance;
// Set by initFromFile when settings are built before the application interface exists; forDatabase
// clears it after the later merge.
VLT_CDocData<bool> VLT_CROLMAT_Properties::m_reinitNeeded(false);
// Databases between databaseIsAboutToBeLoaded and databaseIsLoaded. As a set it holds a database
// once, so a single erase ends the loading state even after repeated announcements.
std::set<AcDbDatabase*> VLT_CROLMAT_Properties::m_curLoadingDBs;
VLT_CDocData<std::vector<AcDbObjectId>> VLT_CROLMAT_Properties::ms_recordedCarpets;

VLT_CROLMAT_Properties::VLT_CROLMAT_Properties(AcDbDatabase* db) : m_db(db) {}

VLT_CROLMAT_Properties::~VLT_CROLMAT_Properties() = default;

VLT_CROLMAT_Properties& VLT_CROLMAT_Properties::instance(AcDbDatabase* db) {
  return forDatabase(db != nullptr ? db : workingDatabase(), true);
}

// addEntry counts only in the call that creates the settings; later calls return the existing
// object without looking at the dictionary.
VLT_CROLMAT_Properties& VLT_CROLMAT_Properties::forDatabase(AcDbDatabase* db, bool addEntry) {
  VLT_CROLMAT_Properties*& slot = m_instance.get(db);
  if (slot == nullptr) {
    // The slot is filled before the next two steps, so a nested call for the same database finds
    // this object and does not create a second one.
    slot = new VLT_CROLMAT_Properties(db);
    slot->initFromFile();
    if (addEntry) addDictionaryEntry(db);
    return *slot;
  }
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  bool& reinit = m_reinitNeeded.get(db);
  if (reinit && app != nullptr) {
    // Only the keys that drawings do not store are read again; a full initFromFile would overwrite
    // values already read from the drawing. The flag is cleared before settingsChanged, so a call
    // back into this method does not merge twice.
    slot->mergeInitFromFile();
    reinit = false;
    app->settingsChanged();
  }
  return *slot;
}

// The caller owns the result. With a null database no later merge is requested for it.
VLT_CROLMAT_Properties* VLT_CROLMAT_Properties::makeDetached() {
  auto* settings = new VLT_CROLMAT_Properties(nullptr);
  settings->initFromFile();
  return settings;
}

void VLT_CROLMAT_Properties::addDictionaryEntry(AcDbDatabase* db) {
  vlt::carpet::addEntryWhenMissing<VLT_CROLMAT_PropDictProxy>(db, kPropertiesEntryName);
}

// The settings live outside the database, so a changed member alone does not modify the drawing.
// Opening the entry for write and asserting write access marks it as modified; its filer then
// writes the current settings on saving.
void VLT_CROLMAT_Properties::markAsChanged(AcDbDatabase* db) {
  if (db == nullptr) db = workingDatabase();
  if (db == nullptr) return;
  AcDbDictionary* dict = nullptr;
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(dict, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || dict == nullptr) return;
  AcDbObjectId id;
  const bool found = dict->getAt(kPropertiesEntryName, id) == Acad::eOk;
  VLT_ASSERT_STATUS(dict->close());
  if (!found) return;
  AcDbObject* entry = nullptr;
  es = acdbOpenAcDbObject(entry, id, AcDb::kForWrite);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || entry == nullptr) return;
  entry->assertWriteEnabled();
  VLT_ASSERT_STATUS(entry->close());
}

double VLT_CROLMAT_Properties::maximalCarpetWidth(bool unlimited) const {
  return unlimited ? 1000.0 : m_maxSteelbarLength;
}

// With the file defaults, 2 * 0.06 = 0.12 is not above 1.55, so there are belts; a belt distance
// of 0.1 would give none.
bool VLT_CROLMAT_Properties::noBelts() const { return 2.0 * m_interconnectMinimalBarDistance > m_beltDistance; }

double VLT_CROLMAT_Properties::scale() const { return vlt_getScaleFacFromSetup(m_db); }

void VLT_CROLMAT_Properties::setBeltDistance(double distance) {
  m_beltDistance = distance;
  markAsChanged(m_db);
}

// The stored maximum holds only while it exceeds the minimum: 0.05 and 0.25 give 0.25, whereas
// equal values give 10.0.
double VLT_CROLMAT_Properties::maximalBarDistance(double) const {
  return m_minimalBarDistance < m_maximalBarDistance ? m_maximalBarDistance : 10.0;
}

// With the file defaults the relative minimum is 1.55 + 2 * 0.06 = 1.67.
double VLT_CROLMAT_Properties::minSteelbarLength(bool absolute) const {
  return absolute ? 0.3 : m_beltDistance + 2.0 * m_interconnectMinimalBarDistance;
}

// Name format 0 defers to the label format; other values are shifted by one. So 3 gives format 2,
// while 5 gives 4, which is out of range and falls back to kNameFormat0.
VLT_CROLMAT_Properties::CarpetNameFormat VLT_CROLMAT_Properties::carpetNameFormat() const {
  const int n = m_nameFormat == 0 ? m_labelFormat : m_nameFormat - 1;
  return n >= 0 && n <= 3 ? static_cast<CarpetNameFormat>(n) : kNameFormat0;
}

void VLT_CROLMAT_Properties::carpetNameLayerDirStr(CString& lowerXsi, CString& lowerEta, CString& upperXsi,
                                                   CString& upperEta) const {
  lowerXsi = m_nameAddLowerXsi;
  lowerEta = m_nameAddLowerEta;
  upperXsi = m_nameAddUpperXsi;
  upperEta = m_nameAddUpperEta;
}

void VLT_CROLMAT_Properties::databaseIsAboutToBeLoaded(AcDbDatabase* db) { m_curLoadingDBs.insert(db); }

void VLT_CROLMAT_Properties::databaseIsLoaded(AcDbDatabase* db) { m_curLoadingDBs.erase(db); }
