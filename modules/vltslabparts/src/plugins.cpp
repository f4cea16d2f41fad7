// The named plug-in tables of slabs and edge modifiers.
#include "plugins.h"

#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"

#include <memory>

namespace vlt::slabparts {

namespace {

// Adds the object to the drawing below the owner; null when it could not be added.
AcDbObjectId placed(AcDbObject* object, AcDbObjectId owner, AcDbDatabase* db) {
  // Holds the object until the drawing has taken it, so that each early return deletes it.
  std::unique_ptr<AcDbObject> owned(object);
  AcDbObjectId id;
  const Acad::ErrorStatus es = db != nullptr ? db->addAcDbObject(id, object) : Acad::eNoDatabase;
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) return AcDbObjectId();
  // From here the drawing owns the object: it must be closed, no longer deleted. A refused owner
  // is only reported, and the id is still returned.
  owned.release();
  VLT_ASSERT_STATUS(object->setOwnerId(owner));
  object->close();
  return id;
}

void eraseObject(AcDbObjectId id) {
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForWrite);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) return;
  VLT_ASSERT_STATUS(object->erase(true));
  object->close();
}

}  // namespace

void addPlugin(PluginTable& table, const CString& name, AcDbObject* plugin, AcDbObjectId owner, AcDbDatabase* db) {
  if (plugin == nullptr) return;
  // Added before the table is touched, so a plug-in that fails leaves the entry under that name as
  // it was.
  const AcDbObjectId id = placed(plugin, owner, db);
  if (id.isNull()) return;
  // A name not yet in the table gets a null id here, which is how a new entry is told from a
  // replaced one below.
  AcDbObjectId& entry = table[name];
  const AcDbObjectId previous = entry;
  entry = id;
  // The plug-in replaced would stay owned by the component but in no table.
  const bool noneReplaced = previous.isNull();
  VLT_ASSERT(noneReplaced)(std::wstring(name.GetString()));
  if (!noneReplaced) eraseObject(previous);
}

AcDbObjectId pluginOf(const PluginTable& table, const CString& name) {
  const auto it = table.find(name);
  return it != table.end() ? it->second : AcDbObjectId();
}

// The walk opens and closes each plug-in itself, so the visitor must neither close it nor keep the
// reference after it returns.
void visitPlugins(const PluginTable& table, AcRxClass* cls,
                  const std::function<bool(const CString&, AcDbObject&)>& visit) {
  for (const auto& [name, id] : table) {
    if (!id.isValid()) continue;
    AcDbObject* plugin = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(plugin, id, AcDb::kForRead);
    if (es != Acad::eOk) {
      VLT_ASSERT_STATUS(es);
      continue;
    }
    if (!plugin->isKindOf(cls)) {
      plugin->close();
      continue;
    }
    const bool more = visit(name, *plugin);
    plugin->close();
    if (!more) return;
  }
}

void clonePlugins(PluginTable& table, AcRxClass* cls, const std::function<AcDbObject*(const AcDbObject&)>& makeClone,
                  AcDbObjectId owner, AcDbDatabase* db) {
  // The old entries are moved aside first, so the table can be filled while they are walked. Of
  // three plug-ins with one that cannot be opened, two entries come back. The originals are not
  // erased, as they still belong to the source.
  PluginTable taken;
  taken.swap(table);
  visitPlugins(taken, cls, [&](const CString& name, AcDbObject& plugin) {
    AcDbObject* copy = makeClone(plugin);
    if (copy == nullptr) copy = AcDbObject::cast(plugin.clone());
    const AcDbObjectId id = placed(copy, owner, db);
    if (!id.isNull()) table[name] = id;
    return true;
  });
}

void clonePluginsOfCopy(PluginTable& table, bool& marked, const AcDbObject& component, AcRxClass* cls,
                        const std::function<AcDbObject*(const AcDbObject&)>& makeClone) {
  // Outside a drawing the mark stays on, so the cloning waits for a later owner.
  if (!marked || component.database() == nullptr) return;
  // Taken off before the cloning, so that later changes of owner do not clone again.
  marked = false;
  clonePlugins(table, cls, makeClone, component.objectId(), component.database());
}

CentredOrigin::CentredOrigin(AcGiGeometry& geometry, const AcDbEntity& entity) : geometry_(geometry) {
  AcDbExtents extents;
  const Acad::ErrorStatus es = entity.getGeomExtents(extents);
  VLT_ASSERT_STATUS(es);
  AcGeVector3d centre;
  // Extents from (0,0,0) to (10,4,0) give a shift of (5,2,0). If they cannot be had, the vector
  // stays zero and the transform moves nothing, but it is still pushed, because the destructor
  // pops one in any case.
  if (es == Acad::eOk) centre = (extents.minPoint().asVector() + extents.maxPoint().asVector()) / 2.0;
  AcGeMatrix3d shift;
  shift.setToTranslation(centre);
  geometry_.pushModelTransform(shift);
}

CentredOrigin::~CentredOrigin() { geometry_.popModelTransform(); }

}  // namespace vlt::slabparts
