/*
 * Keeps the set of entities connected to an element and passes the element's events on to them.
 * Depending on the behaviour bits, a transform of the owner marks their graphics as modified and
 * an erase of the owner erases them too. add(), remove() and removeAll() change the set and call a
 * hook for each id, while reading a record or erasing the owner changes it without these hooks. In
 * the record the ownership decides whether the ids are hard or soft pointers, so it has to come
 * before them.
 */
#include "vltdocument/plugin_connectedelements.h"

#include "db/dbentity.h"
#include "db/dwgfiler.h"
#include "common/appname.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/genericload.h"
#include "vlt_assert/smartassert.h"

namespace vlt::elem {

template class DescribedPlugin<Plugin_ConnectedElements>;
namespace {

// The entity of `id` opened for write, or null (null, erased, not
// openable, a proxy, no entity).
AcDbEntity* openEntity(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  if (id.isNull() || id.isErased()) return nullptr;
  AcDbObject* object = nullptr;
  // The callers do not close the entity: it is opened through the transaction manager, which must
  // live as long as the pointer is used.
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
  // Plug-ins made through this creator start with hard pointers; another ownership comes from the
  // constructor or from a loaded record.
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

// An id already in the set is kept once, but the hook is called again for it.
AcDbObjectId Plugin_ConnectedElements::add(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_ids.insert(id);
  onConnectedElementAdded(id);
  return id;
}

// The hook runs even when the id was not in the set.
void Plugin_ConnectedElements::remove(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_ids.erase(id);
  onConnectedElementRemoved(id);
}

void Plugin_ConnectedElements::removeAll() {
  assertWriteEnabled();
  // The hooks run over a copy, after the set has been emptied. A hook thus sees an empty set and
  // can call add() or remove() without disturbing this loop.
  const std::set<AcDbObjectId> removed = m_ids;
  m_ids.clear();
  for (const AcDbObjectId& id : removed) onConnectedElementRemoved(id);
}

bool Plugin_ConnectedElements::contains(const AcDbObjectId& id) const {
  assertReadEnabled();
  return m_ids.count(id) != 0;
}

// A null id as result means that the entity is not connected.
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
    // Reached by every entity that could be opened, also by one that is no ElementBase and so has
    // no load to refresh.
    entity->recordGraphicsModified(true);
  }
}

void Plugin_ConnectedElements::triggerOwnerChanged(ElementBase& element, unsigned int value) {
  for (ConstVectorIterator<ElementBase::PluginList> it = element.getConstPluginIterator(); !it.done(); it.step()) {
    // The cast also matches classes derived from this one, so an element with several such
    // plug-ins has each of them told.
    if (auto* plugin = dynamic_cast<Plugin_ConnectedElements*>(it.item().get())) plugin->onOwnerChanged(element, value);
  }
}

// Reads a bare count and hard pointers, without the version, ownership and end word of the record
// in describe(). The old ids are dropped first; when a read fails midway, the ids read until then
// stay in the set.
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
    // A null pointer uses up one of the count but is not kept: a count of 3 with one null among
    // them gives at most two ids.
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
  // Undo and redo bring back the erased state of each entity by themselves, so the erase is not
  // passed on while they run.
  if (owner() != nullptr && !VLT_DOZTransactionManager::getUndoRedoActive() && (m_behaviour & kEraseWithOwner) != 0) {
    VLT_DOZTransactionManager tm(databaseOf(owner()), false);
    // Erasing an entity can lead back to remove() on this plug-in, which would invalidate an
    // iterator into m_ids; the loop therefore walks a copy.
    const std::set<AcDbObjectId> ids = m_ids;
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* ent = openEntity(tm, id);
      if (ent == nullptr) continue;
      const Acad::ErrorStatus es = ent->erase();
      VLT_ASSERT(es == Acad::eOk && "ent->erase()")(static_cast<int>(es));
    }
  }
  // Without kEraseWithOwner the entities stay in the drawing and only the connection is dropped.
  m_ids.clear();
}

namespace {

using Connected = Plugin_ConnectedElements;

// The ownership, from version 4 (hard pointers before); a stored one other
// than the plug-in's is reported and taken.
struct OwnershipStep {
  // Handed over by describe(), which as a member of the class can name the field.
  Connected::Ownership Connected::*ownership;

  void itemOut(const Connected& p, vlt::kit::ItemWriter& out) const {
    out.write(static_cast<unsigned int>(p.*ownership));
  }
  bool itemIn(Connected& p, vlt::kit::ItemReader& in, int) const {
    unsigned int stored = Connected::HardPointers;
    in.read(stored);
    take(p, stored);
    return true;
  }
  // What a record holds (older ones: hard pointers) replaces the plug-in's own.
  void take(Connected& p, unsigned int tmpOwnership) const {
    Connected::Ownership& m_ownership = p.*ownership;
    VLT_ASSERT(m_ownership == tmpOwnership)(m_ownership)(tmpOwnership).debug("ownership type mismatch - intentional change?");
    m_ownership = static_cast<Connected::Ownership>(tmpOwnership);
  }
  std::wstring text(const Connected& p) const {
    return p.*ownership == Connected::HardPointers ? L"hard pointers" : L"soft pointers";
  }
};

// The ids, from version 3, as pointers of the ownership's kind: a count
// beyond the ids stored beside the record is a damaged record.
struct IdsStep {
  // Needed to choose the pointer kind in both directions; itemIn() relies on it being already set
  // from the record.
  Connected::Ownership Connected::*ownership;
  std::set<AcDbObjectId> Connected::*ids;

  void itemOut(const Connected& p, vlt::kit::ItemWriter& out) const {
    out.write(static_cast<unsigned int>((p.*ids).size()));
    for (const AcDbObjectId& id : p.*ids) {
      if (p.*ownership == Connected::HardPointers) {
        out.write(AcDbHardPointerId(id));
      } else {
        out.write(AcDbSoftPointerId(id));
      }
    }
  }
  bool itemIn(Connected& p, vlt::kit::ItemReader& in, int) const {
    (p.*ids).clear();
    unsigned int count = 0;
    in.read(count);
    // This is the record's ownership and no longer the constructor's: a plug-in made with soft
    // pointers that loads a hard pointer record reads hard pointers here.
    const bool hard = p.*ownership == Connected::HardPointers;
    const std::size_t queued = in.idsLeft(hard ? vlt::kit::Item::HardPointer : vlt::kit::Item::SoftPointer);
    if (count > queued) {
      VLT_ASSERT(count <= queued)(count)(queued).debug("more ids than stored");
      // With a count of 5 and 3 ids of this kind left, nothing more is read and the set stays
      // empty.
      return false;
    }
    for (unsigned int i = 0; i < count; ++i) {
      if (hard) {
        AcDbHardPointerId id;
        in.read(id);
        (p.*ids).insert(id);
      } else {
        AcDbSoftPointerId id;
        in.read(id);
        (p.*ids).insert(id);
      }
    }
    return true;
  }
  // Each connected object (an entity) for the audit; a mended id takes
  // the old one's place, a nulled one leaves the set.
  void references(Connected& p, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
    std::size_t i = 0;
    for (const AcDbObjectId& id : p.*ids) {
      vlt::host::FieldReference r;
      // The numbers start at 1 and follow the order of the set, so the second id under the name
      // "connected" is listed as "connected 2".
      r.field = name + L" " + std::to_wstring(++i);
      r.id = id;
      r.takes = &AcDbEntity::desc;
      // The id is captured by value, so the setter does not depend on the loop or on iterators
      // into the set. The plug-in is captured by reference and must outlive the setter.
      r.set = [&p, set = ids, id](const AcDbObjectId& to) {
        (p.*set).erase(id);
        // A new id that is already connected merges with the existing entry, and the set gets
        // smaller by one.
        if (!to.isNull()) (p.*set).insert(to);
      };
      out.push_back(std::move(r));
    }
  }
  std::wstring text(const Connected& p) const {
    std::wstring text;
    for (const AcDbObjectId& id : p.*ids) text += (text.empty() ? L"" : L" ") + vlt::kit::listingId(id);
    return text;
  }
};

}  // namespace

void Plugin_ConnectedElements::describe(vlt::kit::PluginRecord<Plugin_ConnectedElements>& r) {
  using P = Plugin_ConnectedElements;
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(vlt::doc::kAppName).newer(vlt::kit::NewerRecord::ReadOn);
  // A version 1 record has no behaviour word and gets both bits, so its connected entities follow
  // the owner's erase and transform.
  r.field(L"behaviour", &P::m_behaviour, Item::UInt32).since(2, kEraseWithOwner | kMarkGraphicsOnTransform);

  const OwnershipStep ownership{&P::m_ownership};
  // Must stay ahead of the ids. A version 3 record has ids but no ownership word: it is set to
  // hard pointers here, and the next step then reads the ids as such.
  r.custom(L"ownership", ownership, 4).olderSets([ownership](P& p) { ownership.take(p, P::HardPointers); });
  r.custom(L"connected", IdsStep{&P::m_ownership, &P::m_ids}, 3);
}

}  // namespace vlt::elem
