/*
 * Converts points and vectors between world and user coordinates, collects layer records, and
 * opens entities by id or by name. Database objects are opened through the caller's transaction
 * manager, and the functions hand out plain pointers without closing anything. Failures are
 * reported and then show up as an empty set, a skipped layer or a null entity.
 */
#include "vltdocument/tools.h"

#include "vlt_assert/report.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "db/dbunits.h"
#include "vltbase/transactionmanager.h"

#include <memory>

namespace vlt {
namespace {

// The output starts as a copy of the input, so the result has defined coordinates even if convert
// writes nothing.
template <class T>
T converted(const T& value, bool (*convert)(const ads_point, ads_point, bool), bool displacement) {
  ads_point in = {value.x, value.y, value.z};
  ads_point out = {value.x, value.y, value.z};
  convert(in, out, displacement);
  return T(out[0], out[1], out[2]);
}

}  // namespace

AcGePoint3d wcs2ucs(const AcGePoint3d& point) { return converted(point, &acdbWcs2Ucs, false); }
// A vector has a direction but no place, so true is passed to keep the origin of the coordinate
// system out of the conversion.
AcGeVector3d wcs2ucs(const AcGeVector3d& vector) { return converted(vector, &acdbWcs2Ucs, true); }
AcGePoint3d ucs2wcs(const AcGePoint3d& point) { return converted(point, &acdbUcs2Wcs, false); }
AcGeVector3d ucs2wcs(const AcGeVector3d& vector) { return converted(vector, &acdbUcs2Wcs, true); }

void openAllVeltplusLayers(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode, std::set<AcDbLayerTableRecord*>& layers) {
  // Emptied before anything can fail, so an early return never leaves the caller with layers of a
  // previous call.
  layers.clear();
  AcDbDatabase* db = tm.db();
  AcDbObject* object = nullptr;
  if (db == nullptr || tm.getObject(object, db->layerTableId(), AcDb::kForRead, false, true) != Acad::eOk) {
    VLT_REPORT("0");
    return;
  }
  auto* table = AcDbLayerTable::cast(object);
  if (table == nullptr) {
    VLT_REPORT("0");
    return;
  }
  AcDbSymbolTableIterator* raw = nullptr;
  table->newIterator(raw, true, true);
  // newIterator leaves the iterator to its caller; the unique_ptr frees it on every way out.
  std::unique_ptr<AcDbSymbolTableIterator> pLayTblItr(raw);
  VLT_ASSERT(pLayTblItr);
  if (pLayTblItr == nullptr) return;
  for (; !pLayTblItr->done(); pLayTblItr->step(true, true)) {
    AcDbObjectId id;
    pLayTblItr->getRecordId(id);
    AcDbObject* record = nullptr;
    tm.getObject(record, id, mode, false, true);
    // One record that can't be opened, or is a proxy, is reported and passed over; the loop still
    // reaches the layers after it.
    auto* layer = record != nullptr && !record->isAProxy() ? AcDbLayerTableRecord::cast(record) : nullptr;
    if (layer == nullptr) {
      VLT_REPORT("0");
      continue;
    }
    const ACHAR* name = layer->getName();
    // Only names that begin with a capital X are collected; the comparison is case-sensitive.
    if (name != nullptr && name[0] == L'X') layers.insert(layer);
  }
}

}  // namespace vlt

AcDbEntity* vltGetEntity(VLT_DOZTransactionManager& tm, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  AcDbObject* obj = nullptr;
  const Acad::ErrorStatus es = tm.getObject(obj, id, mode, openErased, true);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  VLT_ASSERT(obj);
  // The pointer decides, not the status. An object that opens but is no entity also gives null,
  // through the cast below.
  if (obj == nullptr) return nullptr;
  AcDbEntity* ent = AcDbEntity::cast(obj);
  VLT_ASSERT(ent);
  return ent;
}

AcDbEntity* vltGetEntity(VLT_DOZTransactionManager& tm, const ads_name name, AcDb::OpenMode mode, bool openErased) {
  AcDbObjectId id;
  const Acad::ErrorStatus es = acdbGetObjectId(id, name);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  return vltGetEntity(tm, id, mode, openErased);
}
