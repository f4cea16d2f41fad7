#include "db/dbentity.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "dbinternal.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

AcDbObjectId AcDbEntity::blockId() const { return ownerId(); }

AcDbObjectId AcDbEntity::layerId() const {
  assertReadEnabled();
  return mLayerId;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, Adesk::Boolean, bool allowHiddenLayer) {
  AcDbStub* s = static_cast<AcDbStub*>(layerId);
  auto* layer = s == nullptr ? nullptr : AcDbLayerTableRecord::cast(s->object);
  if (layer == nullptr || s->erased) return Acad::eInvalidInput;
  if (database() != nullptr && s->database != database()) return vlt::db::status::kWrongDatabase;
  if (!allowHiddenLayer) {
    vlt::db::FilingScope scope(layer);
    if (layer->isHidden()) return Acad::eInvalidInput;
  }
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mLayerId = layerId;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* layerName, Adesk::Boolean doSubents, bool allowHiddenLayer) {
  if (layerName == nullptr) return Acad::eInvalidInput;
  AcDbDatabase* db = databaseToUse();
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbLayerTable* table = nullptr;
  Acad::ErrorStatus es = db->getLayerTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  es = table->getAt(layerName, id);
  table->close();
  if (es != Acad::eOk) return es;
  return setLayer(id, doSubents, allowHiddenLayer);
}

ACHAR* AcDbEntity::layer() const {
  assertReadEnabled();
  AcDbStub* s = static_cast<AcDbStub*>(mLayerId);
  auto* layer = s == nullptr ? nullptr : AcDbLayerTableRecord::cast(s->object);
  if (layer == nullptr) return nullptr;
  vlt::db::FilingScope scope(layer);
  return acutNewString(layer->getName());
}

void AcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(databaseToUse()); }

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  if (db == nullptr) return;
  AcDbObjectId layer = db->clayer();
  if (layer.isNull()) layer = db->layerZero();
  if (!layer.isNull()) setLayer(layer, true, true);
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents) {
  if (other == nullptr) return Acad::eInvalidInput;
  const AcDbObjectId layer = other->layerId();
  if (layer.isNull()) return Acad::eOk;
  return setLayer(layer, doSubents, true);
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mLayerId));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbHardPointerId layer;
  filer->readHardPointerId(&layer);
  mLayerId = layer;
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbEntity");
  AcDbStub* s = static_cast<AcDbStub*>(mLayerId);
  auto* layer = s == nullptr ? nullptr : AcDbLayerTableRecord::cast(s->object);
  if (layer != nullptr) {
    vlt::db::FilingScope scope(layer);
    filer->writeString(AcDb::kDxfLayerName, layer->getName());
  } else {
    filer->writeString(AcDb::kDxfLayerName, L"0");
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbEntity")) return filer->setError(Acad::eBadDxfSequence, L"no AcDbEntity data");
  resbuf item{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    if (item.restype == AcDb::kDxfSubclass || item.restype >= 1000 || item.restype == AcDb::kDxfXDataStart) {
      filer->pushBackItem();
      break;
    }
    if (item.restype == AcDb::kDxfLayerName && item.resval.rstring != nullptr) {
      AcDbDatabase* db = filer->database() != nullptr ? filer->database() : databaseToUse();
      AcDbLayerTable* table = nullptr;
      if (db != nullptr && db->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
        AcDbObjectId id;
        if (table->getAt(item.resval.rstring, id) == Acad::eOk) mLayerId = id;
        table->close();
      }
    }
  }
  return filer->filerStatus();
}
