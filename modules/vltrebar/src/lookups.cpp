// Linetypes of style entries and the stirrup-mesh name test.
#include "acad/rescodes.h"
#include "acad/utilities.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/resources.h"

namespace {

AcDbObjectId layerLinetype(const AcDbEntity* entity) {
  if (entity == nullptr) return AcDbObjectId::kNull;
  AcDbLayerTableRecord* layer = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(layer, entity->layerId(), AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || layer == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId id = layer->linetypeObjectId();
  VLT_ASSERT_STATUS(layer->close());
  return id;
}

AcDbObjectId namedLinetype(AcDbDatabase* db, const CString& name) {
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbLinetypeTable* table = nullptr;
  Acad::ErrorStatus es = db->getLinetypeTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || table == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (table->getAt(name.GetString(), id, false) != Acad::eOk) id = AcDbObjectId::kNull;
  VLT_ASSERT_STATUS(table->close());
  return id;
}

}  // namespace

AcDbObjectId vltGetLinetypeId(const AcDbEntity* entity, const CString& name) {
  AcDbDatabase* db = entity != nullptr ? entity->database() : nullptr;
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (name.CompareNoCase(L"_bylayer") == 0) {
    id = layerLinetype(entity);
  } else if (name.CompareNoCase(L"_byblock") == 0) {
    if (entity != nullptr) id = entity->linetypeId();
  } else {
    id = namedLinetype(db, name);
  }
  if (!id.isValid() && db != nullptr) id = db->celtype();
  return id;
}

int vlt_bmbuma(const CString& name) { return acutWcMatch(name.GetString(), L"*-B,*-BT") == RTNORM ? 1 : 0; }
