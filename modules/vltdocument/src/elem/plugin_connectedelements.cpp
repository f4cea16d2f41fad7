#include "vltdocument/plugin_connectedelements.h"

#include "db/dbentity.h"
#include "db/dwgfiler.h"
#include "filing/filing.h"
#include "vltdocument/binaryarchive.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/genericload.h"
#include "vlt_assert/smartassert.h"

namespace vlt::elem {
namespace {

// The entity of `id` opened for write, or null (null, erased, not
// openable, a proxy, no entity).
AcDbEntity* openEntity(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  if (id.isNull() || id.isErased()) return nullptr;
  AcDbObject* object = nullptr;
  if (tm.getObject(object, id, AcDb::kForWrite) != Acad::eOk || object == nullptr || object->isAProxy()) return nullptr;
  return AcDbEntity::cast(object);
}

AcDbDatabase* databaseOf(const ElementBase* element) {
  return element != nullptr ? element->owner().database() : nullptr;
}

}  // namespace

Plugin_ConnectedElements::Plugin_ConnectedElements(Ownership ownership) : m_ownership(ownership) {}

Plugin_ConnectedElements::~Plugin_ConnectedElements() = default;

ElementBase::PluginPtr Plugin_ConnectedElements::createPlugin() {
  return std::make_shared<Plugin_ConnectedElements>(HardPointers);
}

const std::string& Plugin_ConnectedElements::static_pluginId() {
  static const std::string id = "vlt.se.connectedelements.1";
  return id;
}

const std::string& Plugin_ConnectedElements::pluginId() const { return static_pluginId(); }

Plugin_ConnectedElements::Ownership Plugin_ConnectedElements::ownership() const {
  assertReadEnabled();
  return m_ownership;
}

void Plugin_ConnectedElements::setBehaviour(unsigned int behaviour) {
  assertWriteEnabled();
  m_behaviour = behaviour;
}

AcDbObjectId Plugin_ConnectedElements::add(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_ids.insert(id);
  onConnectedElementAdded(id);
  return id;
}

void Plugin_ConnectedElements::remove(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_ids.erase(id);
  onConnectedElementRemoved(id);
}

void Plugin_ConnectedElements::removeAll() {
  assertWriteEnabled();
  const std::set<AcDbObjectId> removed = m_ids;
  m_ids.clear();
  for (const AcDbObjectId& id : removed) onConnectedElementRemoved(id);
}

bool Plugin_ConnectedElements::contains(const AcDbObjectId& id) const {
  assertReadEnabled();
  return m_ids.count(id) != 0;
}

AcDbObjectId Plugin_ConnectedElements::getReference(const AcDbObjectId& id) const {
  return m_ids.count(id) != 0 ? id : AcDbObjectId();
}

unsigned int Plugin_ConnectedElements::size() const {
  assertReadEnabled();
  return static_cast<unsigned int>(m_ids.size());
}

Plugin_ConnectedElements::const_iterator Plugin_ConnectedElements::begin() const {
  assertReadEnabled();
  return m_ids.begin();
}

Plugin_ConnectedElements::const_iterator Plugin_ConnectedElements::end() const {
  assertReadEnabled();
  return m_ids.end();
}

// A connected element whose load belongs to another element keeps that
// load as it is; its graphics are still marked and the walk goes on.
void Plugin_ConnectedElements::recordGraphicsModifiedForAll() {
  assertWriteEnabled();
  VLT_DOZTransactionManager tm(databaseOf(owner()), false);
  for (const AcDbObjectId& id : m_ids) {
    AcDbEntity* entity = openEntity(tm, id);
    if (entity == nullptr) continue;
    if (auto* element = dynamic_cast<ElementBase*>(entity)) {
      if (GenericLoad* load = element->findPlugin<GenericLoad>()) {
        if (owner() != nullptr && load->getElement() == owner()->acdb_id()) load->requestRefreshGraphics();
      }
    }
    entity->recordGraphicsModified(true);
  }
}

void Plugin_ConnectedElements::triggerOwnerChanged(ElementBase& element, unsigned int value) {
  for (ConstVectorIterator<ElementBase::PluginList> it = element.getConstPluginIterator(); !it.done(); it.step()) {
    if (auto* plugin = dynamic_cast<Plugin_ConnectedElements*>(it.item().get())) plugin->onOwnerChanged(element, value);
  }
}

Acad::ErrorStatus Plugin_ConnectedElements::_read(AcDbDwgFiler* pFiler) {
  assertWriteEnabled();
  VLT_ASSERT(pFiler);
  if (pFiler == nullptr) return Acad::eInvalidInput;
  m_ids.clear();
  Adesk::UInt32 count = 0;
  if (const Acad::ErrorStatus es = pFiler->readUInt32(&count); es != Acad::eOk) return es;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    if (const Acad::ErrorStatus es = pFiler->readHardPointerId(&id); es != Acad::eOk) return es;
    if (!id.isNull()) m_ids.insert(id);
  }
  return Acad::eOk;
}

void Plugin_ConnectedElements::onPreTransform(AcGeMatrix3d&) {
  if ((m_behaviour & kMarkGraphicsOnTransform) != 0) recordGraphicsModifiedForAll();
}

void Plugin_ConnectedElements::onErase(bool erasing) {
  VLT_ASSERT(owner());
  if (!erasing) return;
  if (owner() != nullptr && !VLT_DOZTransactionManager::getUndoRedoActive() && (m_behaviour & kEraseWithOwner) != 0) {
    VLT_DOZTransactionManager tm(databaseOf(owner()), false);
    const std::set<AcDbObjectId> ids = m_ids;
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* ent = openEntity(tm, id);
      if (ent == nullptr) continue;
      const Acad::ErrorStatus es = ent->erase();
      VLT_ASSERT(es == Acad::eOk && "ent->erase()")(static_cast<int>(es));
    }
  }
  m_ids.clear();
}

bool Plugin_ConnectedElements::onSave(vlt::serialization::IOutArchive& archive) const {
  archive & kVersion & m_behaviour & static_cast<unsigned int>(m_ownership) & static_cast<unsigned int>(m_ids.size());
  for (const AcDbObjectId& id : m_ids) {
    if (m_ownership == HardPointers) {
      archive & AcDbHardPointerId(id);
    } else {
      archive & AcDbSoftPointerId(id);
    }
  }
  archive & kMagic;
  return true;
}

bool Plugin_ConnectedElements::onLoad(vlt::serialization::IInArchive& archive, unsigned) {
  unsigned int version = 0;
  archive & version;
  VLT_ASSERT(version <= kVersion)(version)(kVersion).debug("version mismatch");
  vlt::doc::filing::versionRead(static_cast<int>(version), static_cast<int>(kVersion));

  if (version == 1) {
    m_behaviour = kEraseWithOwner | kMarkGraphicsOnTransform;
  } else {
    archive & m_behaviour;
  }
  unsigned int tmpOwnership = HardPointers;
  if (version > 3) archive & tmpOwnership;
  VLT_ASSERT(m_ownership == tmpOwnership)(m_ownership)(tmpOwnership).debug("ownership type mismatch - intentional change?");
  m_ownership = static_cast<Ownership>(tmpOwnership);

  if (version > 2) {
    m_ids.clear();
    unsigned int count = 0;
    archive & count;
    // The ids come from the archive's queue: a count beyond it is a damaged
    // record.
    if (const auto* memory = dynamic_cast<const vlt::serialization::BinaryInArchive*>(&archive)) {
      const std::size_t queued = m_ownership == HardPointers ? memory->hardPointers_.size() : memory->softPointers_.size();
      if (count > queued) {
        VLT_ASSERT(count <= queued)(count)(queued).debug("more ids than stored");
        return false;
      }
    }
    for (unsigned int i = 0; i < count; ++i) {
      if (m_ownership == HardPointers) {
        AcDbHardPointerId id;
        archive & id;
        m_ids.insert(id);
      } else {
        AcDbSoftPointerId id;
        archive & id;
        m_ids.insert(id);
      }
    }
  }

  unsigned int magic = 0;
  archive & magic;
  VLT_ASSERT(magic == kMagic)(magic)(kMagic).debug("filing error");
  return magic == kMagic;
}

}  // namespace vlt::elem
