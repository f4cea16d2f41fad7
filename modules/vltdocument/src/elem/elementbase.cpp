// The element base: plug-in list, fan-out, votes, grip filters, properties
// and log. The records are in elementrecord.cpp, the key/value and archive
// forms in elementpersistence.cpp.
#include "vltdocument/elementbase.h"

#include "vlt_assert/report.h"
#include "db/dbentity.h"
#include "elem/propertytrees.h"
#include "elem/shield.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/drawhelpers.h"

#include <stdexcept>

namespace vlt::elem {

ElementBasePE* ElementBase::s_protExt = nullptr;

ElementBase::ElementBase(AcDbObject& owner) : m_owner(&owner) {}

ElementBase::~ElementBase() {
  m_gripFilters.clear();
  dropPlugins();
}

void ElementBase::dropPlugins() {
  for (const PluginPtr& plugin : m_plugins)
    if (plugin && plugin->m_owner == this) plugin->m_owner = nullptr;
  m_proxies.clear();
  m_plugins.clear();
}

void ElementBase::setNodDatabaseId(const AcDbObjectId& id, const std::wstring& name) {
  acdb_assertWriteEnabled();
  m_nodDatabaseId = id;
  m_nodDatabaseName = name;
}

AcDbObjectId ElementBase::getNodDatabaseId() const {
  acdb_assertReadEnabled();
  return m_nodDatabaseId;
}

const std::wstring& ElementBase::getNodDatabaseName() const {
  acdb_assertReadEnabled();
  return m_nodDatabaseName;
}

// The check and the whole walk stand in one shield. The end of the list is
// read again before each step, so that a plug-in attached during the walk
// is called too; each plug-in is held while it runs.
template <class Step>
void ElementBase::fanOut(bool write, Step&& step) const {
  VLT_ELEM_SHIELDED([&] {
    if (write) {
      const_cast<ElementBase*>(this)->acdb_assertWriteEnabled();
    } else {
      acdb_assertReadEnabled();
    }
    for (std::size_t i = 0; i < m_plugins.size(); ++i) {
      const PluginPtr plugin = m_plugins[i];
      step(*plugin);
    }
  });
}

// The first false answer decides; an exception answers true.
template <class Vote>
bool ElementBase::vote(Vote&& ask) const {
  bool result = true;
  VLT_ELEM_SHIELDED([&] {
    acdb_assertReadEnabled();
    for (std::size_t i = 0; i < m_plugins.size(); ++i) {
      const PluginPtr plugin = m_plugins[i];
      if (!ask(*plugin)) {
        result = false;
        return;
      }
    }
  });
  return result;
}

void ElementBase::appendElementInfo(vlt::ElementInfoContext& context) const {
  VLT_ELEM_SHIELDED([&] {
    acdb_assertReadEnabled();
    vlt::doc::DatabaseElementBase::appendElementInfo(context);
    for (std::size_t i = 0; i < m_plugins.size(); ++i) {
      const PluginPtr plugin = m_plugins[i];
      plugin->onAppendElementInfo(context);
    }
  });
}

void ElementBase::triggerOnGetGrips(vlt::GripManager::ScopedCreator& creator) const {
  fanOut(false, [&](IPlugin& p) { p.onGetGrips(creator); });
}

void ElementBase::triggerOnPreMoveGrips(AcGeVector3d& offset) {
  fanOut(true, [&](IPlugin& p) { p.onPreMoveGrips(offset); });
}

void ElementBase::triggerOnPreTransform(AcGeMatrix3d& xform) {
  fanOut(true, [&](IPlugin& p) { p.onPreTransform(xform); });
}

void ElementBase::triggerOnPostTransform(const AcGeMatrix3d& xform) {
  fanOut(true, [&](IPlugin& p) { p.onPostTransform(xform); });
}

void ElementBase::triggerOnPreWorldDraw(AcGiWorldDraw& wd) {
  const AcDbEntity* entity = AcDbEntity::cast(m_owner);
  fanOut(false, [&](IPlugin& p) {
    if (entity != nullptr) p.onPreWorldDraw(*entity, wd);
  });
}

void ElementBase::triggerOnWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  fanOut(false, [&](IPlugin& p) {
    vlt::SaveEntityTraits saved(wd.subEntityTraits());
    p.onWorldDraw(wd, system);
  });
}

void ElementBase::triggerOnPreViewportDraw(AcGiViewportDraw& vd) {
  const AcDbEntity* entity = AcDbEntity::cast(m_owner);
  fanOut(false, [&](IPlugin& p) {
    if (entity != nullptr) p.onPreViewportDraw(*entity, vd);
  });
}

void ElementBase::triggerOnViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  fanOut(false, [&](IPlugin& p) { p.onViewportDraw(vd, system); });
}

void ElementBase::triggerOnErase(bool erasing) {
  fanOut(true, [&](IPlugin& p) { p.onErase(erasing); });
}

void ElementBase::triggerOnPostClone() {
  VLT_ELEM_SHIELDED([&] {
    acdb_assertWriteEnabled();
    onPostClone();
    for (std::size_t i = 0; i < m_plugins.size(); ++i) {
      const PluginPtr plugin = m_plugins[i];
      plugin->onPostClone();
    }
  });
}

void ElementBase::triggerOnMoved() {
  VLT_ELEM_SHIELDED([&] {
    acdb_assertWriteEnabled();
    onMoved();
    for (std::size_t i = 0; i < m_plugins.size(); ++i) {
      const PluginPtr plugin = m_plugins[i];
      plugin->onMoved();
    }
  });
}

bool ElementBase::canElementBeCloned(const ElementCloneContext& context) const {
  return vote([&](const IPlugin& p) { return p.canElementBeCloned(context); });
}

bool ElementBase::canBeTransformed() const {
  return vote([&](const IPlugin& p) { return p.canElementBeTransformed(); });
}

void ElementBase::addPlugin(PluginPtr plugin) {
  acdb_assertWriteEnabled();
  if (!plugin) {
    VLT_REPORT("plugin");
    return;
  }
  m_plugins.push_back(plugin);
  plugin->setOwner(this);
}

void ElementBase::addPlugin(IPlugin* plugin) {
  acdb_assertWriteEnabled();
  addPlugin(PluginPtr(plugin));
}

void ElementBase::attachRead(const PluginPtr& plugin) { plugin->setOwner(this); }

ElementBase::PluginPtr ElementBase::detachPlugin(IPlugin* plugin) {
  if (plugin == nullptr) return nullptr;
  acdb_assertWriteEnabled();
  for (auto it = m_plugins.begin(); it != m_plugins.end(); ++it) {
    if (it->get() != plugin) continue;
    PluginPtr detached = *it;
    m_plugins.erase(it);
    return detached;
  }
  return nullptr;
}

ElementBase::IPlugin* ElementBase::getFirstPlugin(const std::string& id) {
  return const_cast<IPlugin*>(static_cast<const ElementBase*>(this)->getFirstPlugin(id));
}

const ElementBase::IPlugin* ElementBase::getFirstPlugin(const std::string& id) const {
  acdb_assertReadEnabled();
  for (const PluginPtr& plugin : m_plugins)
    if (plugin->pluginId() == id) return plugin.get();
  return nullptr;
}

ConstVectorIterator<ElementBase::PluginList> ElementBase::getConstPluginIterator() const {
  acdb_assertReadEnabled();
  return ConstVectorIterator<PluginList>(m_plugins);
}

void ElementBase::addGripFilter(const GripFilter& filter) {
  if (filter) m_gripFilters.push_back(filter);
}

bool ElementBase::filterGrip(const AcGePoint3d& point) const {
  for (const GripFilter& filter : m_gripFilters)
    if (!filter(point)) return false;
  return true;
}

void ElementBase::copyFromBase(const ElementBase* source) {
  if (source == nullptr) VLT_REPORT("source");
}

const vlt::AcadObjectProperties& ElementBase::getProperties() const {
  acdb_assertReadEnabled();
  return m_properties;
}

vlt::AcadObjectProperties& ElementBase::setProperties() {
  acdb_assertWriteEnabled();
  return m_properties;
}

const PropertyTree& ElementBase::properties() const {
  acdb_assertReadEnabled();
  return detail::treeOf(m_propertyTree);
}

PropertyTree& ElementBase::properties(AcDb::OpenMode mode) {
  if (mode == AcDb::kForWrite) {
    acdb_assertWriteEnabled();
  } else {
    acdb_assertReadEnabled();
  }
  return detail::madeTree(m_propertyTree);
}

vlt::ElementLog& ElementBase::assertLog() {
  acdb_assertWriteEnabled();
  if (!m_log) m_log = std::make_shared<vlt::ElementLog>();
  return *m_log;
}

const vlt::ElementLog& ElementBase::getLog() const {
  acdb_assertReadEnabled();
  if (!m_log) {
    VLT_REPORT("m_log");
    throw std::runtime_error("element log not available");
  }
  return *m_log;
}

bool ElementBase::isLogEmpty() const {
  acdb_assertReadEnabled();
  return !m_log || m_log->empty();
}

}  // namespace vlt::elem
