// The proxy graphics the drawing-file writers store with entities.
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbproxy.h"
#include "files/drawingfile_internal.h"
#include "gi/proxygraphicshook.h"
#include "rx/rxclass.h"

namespace vlt::host {

const std::vector<std::uint8_t>* proxyGraphicsOf(const AcDbObject* obj) {
  // The result points into the proxy's own data instead of a copy, so use it only while the proxy
  // lives.
  if (auto* p = AcDbProxyEntity::cast(obj)) return &p->proxyData().graphics;
  return nullptr;
}

bool isCustomClass(const AcRxClass* cls) {
  return cls != nullptr && (classOwner(cls) != nullptr || !cls->userAppName(AcDb::kDHL_CURRENT).empty());
}

bool isCustomEntityClass(const AcRxClass* cls) {
  // A null class stops at the first test, so the dereference after it is reached only with a real
  // class.
  return isCustomClass(cls) && cls->isDerivedFrom(AcDbEntity::desc());
}

std::vector<std::uint8_t> customEntityGraphics(AcDbObject* obj, AcDbDatabase& db) {
  // `obj` must not be null here. Proxies are left out because proxyGraphicsOf gives the graphics
  // they already keep.
  if (db.saveproxygraphics() == 0 || obj->isAProxy()) return {};
  AcDbEntity* entity = AcDbEntity::cast(obj);
  if (entity == nullptr || !isCustomEntityClass(obj->isA())) return {};
  return vlt::gi::makeProxyGraphics(entity, &db);
}

}  // namespace vlt::host
