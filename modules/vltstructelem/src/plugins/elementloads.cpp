// The two formats of the element load list.
#include "vltstructelem/plugins/elementloads.h"

#include "db/dbentity.h"
#include "db/dwgfiler.h"
#include "vltbase/transactionmanager.h"
#include "vlt_assert/smartassert.h"

template class vlt::elem::DescribedPlugin<vlt::be::BEPlugin_ElementLoads1>;

namespace vlt::be {

BEPlugin_ElementLoads1::BEPlugin_ElementLoads1() = default;
BEPlugin_ElementLoads1::~BEPlugin_ElementLoads1() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ElementLoads1::createPlugin() {
  return std::make_shared<BEPlugin_ElementLoads1>();
}

const std::string& BEPlugin_ElementLoads1::static_pluginId() {
  static const std::string id = "vlt.se.loads.1";
  return id;
}

const std::string& BEPlugin_ElementLoads1::pluginId() const { return static_pluginId(); }

void BEPlugin_ElementLoads1::add(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_ids.insert(id);
}

void BEPlugin_ElementLoads1::remove(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_ids.erase(id);
}

void BEPlugin_ElementLoads1::removeAll() {
  assertWriteEnabled();
  m_ids.clear();
}

void BEPlugin_ElementLoads1::recordGraphicsModifiedForAll() {
  VLT_DOZTransactionManager tm(nullptr);
  for (const AcDbObjectId& id : m_ids) {
    if (id.isNull() || id.isErased()) continue;
    AcDbObject* object = nullptr;
    if (tm.getObject(object, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (AcDbEntity* entity = AcDbEntity::cast(object)) entity->recordGraphicsModified(true);
  }
}

Acad::ErrorStatus BEPlugin_ElementLoads1::_write(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  VLT_ASSERT(filer);
  if (filer == nullptr) return Acad::eNullPtr;
  if (const Acad::ErrorStatus es = filer->writeUInt32(static_cast<Adesk::UInt32>(m_ids.size())); es != Acad::eOk)
    return es;
  for (const AcDbObjectId& id : m_ids) {
    if (const Acad::ErrorStatus es = filer->writeHardPointerId(AcDbHardPointerId(id)); es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus BEPlugin_ElementLoads1::_read(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  VLT_ASSERT(filer);
  if (filer == nullptr) return Acad::eNullPtr;
  m_ids.clear();
  Adesk::UInt32 count = 0;
  if (const Acad::ErrorStatus es = filer->readUInt32(&count); es != Acad::eOk) return es;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    if (const Acad::ErrorStatus es = filer->readHardPointerId(&id); es != Acad::eOk) return es;
    if (!id.isNull()) m_ids.insert(id);
  }
  return Acad::eOk;
}

void BEPlugin_ElementLoads1::describe(vlt::kit::PluginRecord<BEPlugin_ElementLoads1>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
}

BEPlugin_ElementLoads2::BEPlugin_ElementLoads2() : Plugin_ConnectedElements(HardPointers) {
  setBehaviour(kEraseWithOwner | kMarkGraphicsOnTransform);
}

BEPlugin_ElementLoads2::~BEPlugin_ElementLoads2() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ElementLoads2::createPlugin() {
  return std::make_shared<BEPlugin_ElementLoads2>();
}

const std::string& BEPlugin_ElementLoads2::static_pluginId() {
  static const std::string id = "vlt.se.loads.2";
  return id;
}

const std::string& BEPlugin_ElementLoads2::pluginId() const { return static_pluginId(); }

void BEPlugin_ElementLoads2::takeFrom(const BEPlugin_ElementLoads1& first) {
  assertWriteEnabled();
  for (const AcDbObjectId& id : first.ids()) add(id);
}

void notifyConnectedElements(vlt::elem::ElementBase& element) {
  element.acdb_assertWriteEnabled();
  for (const vlt::elem::ElementBase::PluginPtr& plugin : element.getConstPluginIterator()) {
    if (auto* loads = dynamic_cast<BEPlugin_ElementLoads2*>(plugin.get())) loads->recordGraphicsModifiedForAll();
  }
}

}  // namespace vlt::be
