// Registration of the host's database classes.
#include "database/dbinternal.h"
#include "db/dbannoscale.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbentity.h"
#include "db/dbidmap.h"
#include "db/dblayout.h"
#include "db/dbproxy.h"
#include "db/dbreactor.h"
#include "db/dbscale.h"
#include "db/dbsymtb.h"
#include "db/dbtrans.h"
#include "db/dbxrecord.h"
#include "objects/classregistration.h"

#include <mutex>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntityReactor, AcDbObjectReactor)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject)

namespace vlt::db {

void registerClasses() {
  // Both the static at the end of this file and every ClassRegistration constructor come here, and
  // static initialisation across source files has no fixed order. Whichever arrives first does the
  // work; the flag makes later calls return at once.
  static std::once_flag once;
  std::call_once(once, [] {
    vlt::gi::registerClasses();
    AcDbObject::rxInit();
    AcDbDatabase::rxInit();
    AcDbEntity::rxInit();
    AcDbDictionary::rxInit();
    AcDbDictionaryIterator::rxInit();
    AcDbXrecord::rxInit();
    AcDbScale::rxInit();
    AcDbPlotSettings::rxInit();
    AcDbLayout::rxInit();
    AcDbSymbolTable::rxInit();
    AcDbSymbolTableRecord::rxInit();
    AcDbBlockTable::rxInit();
    AcDbLayerTable::rxInit();
    AcDbTextStyleTable::rxInit();
    AcDbLinetypeTable::rxInit();
    AcDbViewTable::rxInit();
    AcDbUCSTable::rxInit();
    AcDbViewportTable::rxInit();
    AcDbRegAppTable::rxInit();
    AcDbDimStyleTable::rxInit();
    AcDbBlockTableRecord::rxInit();
    AcDbLayerTableRecord::rxInit();
    AcDbTextStyleTableRecord::rxInit();
    AcDbLinetypeTableRecord::rxInit();
    AcDbAbstractViewTableRecord::rxInit();
    AcDbViewTableRecord::rxInit();
    AcDbViewportTableRecord::rxInit();
    AcDbUCSTableRecord::rxInit();
    AcDbRegAppTableRecord::rxInit();
    AcDbDimStyleTableRecord::rxInit();
    AcDbProxyObject::rxInit();
    AcDbProxyEntity::rxInit();
    AcTransaction::rxInit();
    AcTransactionManager::rxInit();
    AcDbTransactionManager::rxInit();
    AcDbIdMapping::rxInit();
    AcDbIdMappingIter::rxInit();
    AcDbObjectReactor::rxInit();
    AcDbEntityReactor::rxInit();
    AcDbDatabaseReactor::rxInit();
    AcDbObjectContext::rxInit();
    AcDbAnnotationScale::rxInit();
    AcDbObjectContextCollectionIterator::rxInit();
    AcDbObjectContextCollection::rxInit();
    AcDbObjectContextManager::rxInit();
    // Links the classes registered above to their parents by name, so it has to follow the last
    // rxInit. A class added to the list belongs above this line.
    acrxBuildClassHierarchy();
  });
}

ClassRegistration::ClassRegistration(std::initializer_list<Init> inits) {
  // Another file's static may be constructed before the one below, so the host's classes are
  // registered here first; the classes passed in can then find their base classes.
  registerClasses();
  for (const Init init : inits) init();
  // The hierarchy was built before these classes existed, so it is built again to link them in.
  acrxBuildClassHierarchy();
}

namespace {
// The classes are there as soon as the library is loaded.
const bool classesRegistered = (registerClasses(), true);
}  // namespace

}  // namespace vlt::db
