// The template side of a moving load: the lines that use the template are
// told when it changes or goes.
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/loads/movingload.h"

#include "db/dbentity.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/movedelements.h"

#include <vector>

namespace vlt {
namespace {

// Attaches itself as a reactor to the template's entity and passes a change or erase on to the
// lines whose ids it holds. onAttached sets the reactor and m_watched together; onDetached,
// goodbye and the destructor undo that, so m_watched is null or the entity being watched. A change
// puts the lines on the moved-elements list, and an erase also takes the template's id out of
// their plug-ins.
AcDbEntity* entityOf(vlt::elem::ElementBase* element) {
  return element == nullptr ? nullptr : AcDbEntity::cast(&element->owner());
}

}  // namespace

BEPlugin_MovingLoadSource::BEPlugin_MovingLoadSource() : Plugin_ConnectedElements(SoftPointers) { setBehaviour(0); }

// A plug-in that goes with its entity leaves the entity's reactors first.
BEPlugin_MovingLoadSource::~BEPlugin_MovingLoadSource() { stopWatching(); }

void BEPlugin_MovingLoadSource::stopWatching() {
  if (m_watched != nullptr) m_watched->removeReactor(this);
  m_watched = nullptr;
}

// The entity is going away itself, so the pointer is only dropped; otherwise the destructor would
// later call removeReactor on a dead object.
void BEPlugin_MovingLoadSource::goodbye(const AcDbObject* object) {
  if (object == m_watched) m_watched = nullptr;
}

vlt::elem::ElementBase::PluginPtr BEPlugin_MovingLoadSource::createPlugin() {
  return std::make_shared<BEPlugin_MovingLoadSource>();
}

const std::string& BEPlugin_MovingLoadSource::static_pluginId() {
  static const std::string id = "vlt.se.movingloadsource.1";
  return id;
}

const std::string& BEPlugin_MovingLoadSource::pluginId() const { return static_pluginId(); }

void BEPlugin_MovingLoadSource::describe(vlt::kit::PluginRecord<BEPlugin_MovingLoadSource>& r) {
  r.version(kVersion).endWord(kMagic, vlt::kit::Item::UInt32, vlt::kit::EndCheck::Report).appName(L"VOZODUR.AVA");
}

void BEPlugin_MovingLoadSource::onAttached() {
  VLT_ASSERT(owner());
  if (owner() == nullptr) return;
  AcDbEntity* ent = entityOf(owner());
  if (ent == nullptr) {
    VLT_ASSERT(ent);
    return;
  }
  // Leave a former entity first, or its reactor would stay behind once m_watched is overwritten.
  stopWatching();
  ent->addReactor(this);
  m_watched = ent;
}

void BEPlugin_MovingLoadSource::onDetached(vlt::elem::ElementBase* previousOwner) {
  if (previousOwner == nullptr) return;
  AcDbEntity* ent = entityOf(previousOwner);
  if (ent == nullptr) {
    VLT_ASSERT(ent);
    return;
  }
  // Detaching from an entity other than the watched one leaves the current watch in place.
  if (ent == m_watched) stopWatching();
}

void BEPlugin_MovingLoadSource::_triggerUpdateOfMovingLoads() {
  for (auto it = begin(); it != end(); ++it) {
    VLT_ASSERT(!it->isNull());
    // Each id goes to the list of its own database, so the lines need not share one drawing.
    if (!it->isNull()) MovedElements::instance(it->database()).add(*it, vlt::be::VLT_BECurve::desc());
  }
}

void BEPlugin_MovingLoadSource::modified(const AcDbObject*) { _triggerUpdateOfMovingLoads(); }

void BEPlugin_MovingLoadSource::onErase(bool erasing) {
  _triggerUpdateOfMovingLoads();
  if (erasing && owner() != nullptr) {
    const AcDbObjectId self = owner()->owner().objectId();
    // The ids are copied first, so the loop that edits the lines does not depend on this plug-in's
    // own sequence staying unchanged.
    std::vector<AcDbObjectId> lines;
    for (const AcDbObjectId& id : *this) {
      if (!id.isNull() && !id.isErased()) lines.push_back(id);
    }
    try {
      VLT_DOZTransactionManager tm(owner()->owner().database(), false);
      for (const AcDbObjectId& id : lines) {
        AcDbObject* object = nullptr;
        if (tm.getObject(object, id, AcDb::kForWrite, false, true) != Acad::eOk) continue;
        auto* itElem = dynamic_cast<vlt::elem::ElementBase*>(object);
        VLT_ASSERT(itElem);
        if (itElem == nullptr) continue;
        for (const auto& plugin : itElem->getConstPluginIterator()) {
          if (auto* connected = dynamic_cast<Plugin_ConnectedElements*>(plugin.get())) connected->remove(self);
        }
      }
    } catch (const std::exception&) {
      // No drawing to open the lines in: they keep the template's id.
    }
  }
  // Runs for both directions: with erasing false the lines are only queued for an update before
  // this, and no link is edited.
  Plugin_ConnectedElements::onErase(erasing);
}

VLT_KIT_DEFINE_PLUGIN_FILERS(BEPlugin_MovingLoadSource, Plugin_ConnectedElements);

}  // namespace vlt

