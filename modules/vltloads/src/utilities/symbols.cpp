/*
 * Finds text styles and linetypes by name, and the database to look in. A drawing context's own
 * database is preferred, with the host's working database as the fallback. Both lookups share one
 * template that opens the symbol table for reading and closes it again; a failed lookup gives a
 * null id.
 */
#include "utilities/symbols.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"

namespace vlt::loads {

namespace {

template <class Table>
AcDbObjectId recordOf(AcDbDatabase* db, const wchar_t* name) {
  AcDbObjectId id;
  if (db == nullptr) return id;
  Table* table = nullptr;
  const Acad::ErrorStatus es = db->getSymbolTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || table == nullptr) return id;
  // The status decides, so an unknown name gives a null id whatever getAt left in the variable.
  if (table->getAt(name, id) != Acad::eOk) id = AcDbObjectId::kNull;
  VLT_ASSERT_STATUS(table->close());
  return id;
}

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

AcDbDatabase* databaseOf(AcGiCommonDraw* draw) {
  AcDbDatabase* db = draw != nullptr && draw->context() != nullptr ? draw->context()->database() : nullptr;
  return db != nullptr ? db : working();
}

AcDbObjectId textStyleId(AcDbDatabase* db, const wchar_t* name) { return recordOf<AcDbTextStyleTable>(db, name); }
AcDbObjectId linetypeId(AcDbDatabase* db, const wchar_t* name) { return recordOf<AcDbLinetypeTable>(db, name); }

}  // namespace vlt::loads
