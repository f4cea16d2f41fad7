#pragma once
// The named plug-in tables of slabs and edge modifiers: objects the
// component owns (hard ownership), entered under names in name order.
#include "filingsteps.h"
#include "gi/gigeometry.h"

#include <functional>

class AcDbEntity;

namespace vlt::slabparts {

// Takes `plugin` over: added to `db`, owned by `owner` (null for an owner in
// no drawing), entered under `name` and closed. A plug-in the entry named
// before is reported and erased; one that cannot be added is reported and
// deleted.
void addPlugin(PluginTable& table, const CString& name, AcDbObject* plugin, AcDbObjectId owner, AcDbDatabase* db);
// The id under exactly that name, or the null id.
AcDbObjectId pluginOf(const PluginTable& table, const CString& name);

// Each valid entry in name order, opened for read as `cls` (erased objects
// excluded; an object of another class passed over, other failures
// reported); `visit` answers false to end the walk.
void visitPlugins(const PluginTable& table, AcRxClass* cls,
                  const std::function<bool(const CString& name, AcDbObject& plugin)>& visit);

// Replaces the entries by clones of their plug-ins in `db`, owned by
// `owner`: `makeClone`'s (null: a copy through the plug-in's record). An
// entry whose plug-in cannot be opened or copied is dropped.
void clonePlugins(PluginTable& table, AcRxClass* cls, const std::function<AcDbObject*(const AcDbObject&)>& makeClone,
                  AcDbObjectId owner, AcDbDatabase* db);

// At the first owner in a drawing of a component marked as a copy by value:
// its entries replaced by clones in its drawing (see clonePlugins), the
// mark taken off.
void clonePluginsOfCopy(PluginTable& table, bool& marked, const AcDbObject& component, AcRxClass* cls,
                        const std::function<AcDbObject*(const AcDbObject&)>& makeClone);

// The model transform that puts the origin at the centre of the entity's
// extents, for as long as it lives.
class CentredOrigin {
 public:
  CentredOrigin(AcGiGeometry& geometry, const AcDbEntity& entity);
  ~CentredOrigin();
  CentredOrigin(const CentredOrigin&) = delete;
  CentredOrigin& operator=(const CentredOrigin&) = delete;

 private:
  AcGiGeometry& geometry_;
};

}  // namespace vlt::slabparts
