// Finding, opening and stepping a drawing's action network, and the scoped
// accessor.
#include "vltassoc/networkaccess.h"

#include "drawing/graphsdictionary.h"
#include "report.h"
#include "vltassoc/globalgraphs.h"

#include "db/dbdatabase.h"
#include "vltbase/binarychunk.h"
#include "vltbase/doclock.h"
#include "vltbase/transactionmanager.h"

namespace vlt::assoc::arx {

AcDbObjectId getNetworkId(AcDbDatabase* db, const std::wstring& name, AcDb::OpenMode openMode,
                          bool createIfNotExists) {
  return detail::assocGraphsEntry(
      db, name.c_str(), openMode, createIfNotExists, [] { return new VLT_AssocNetwork(); },
      "refGraphs->setAt(name.c_str(), net = new VLT_AssocNetwork(), graphId)", "net->close()");
}

// Creation follows the open mode: opening for write also asks for a missing network to be made,
// while opening for read does not, so readers must expect nullptr in a drawing that has none.
VLT_AssocNetwork* getAssocNetwork(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) {
  const AcDbObjectId id = getNetworkId(tm.db(), L"global", mode, mode == AcDb::kForWrite);
  if (id.isNull()) return nullptr;
  return vltGetObject<VLT_AssocNetwork>(tm, id, mode);
}

Manager* getMgr(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) { return getMgrAndId(tm, mode).first; }

// The manager pointer is borrowed from the opened network and is good only while that object stays
// open through tm. Without a network both halves are null.
std::pair<Manager*, AcDbObjectId> getMgrAndId(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) {
  VLT_AssocNetwork* net = getAssocNetwork(tm, mode);
  if (net == nullptr) return {nullptr, AcDbObjectId()};
  return {&net->mgr(), net->objectId()};
}

void clearModified(AcDbDatabase* db) {
  VLT_DOZTransactionManager tm(db, false);
  // Opening for write asks for creation, so nullptr here means a failure and not merely a drawing
  // without a network.
  VLT_AssocNetwork* net = getAssocNetwork(tm, AcDb::kForWrite);
  if (net == nullptr) {
    VLT_REPORT("net");
    return;
  }
  net->clearModified();
}

// Runs steps until _step() answers false and returns how many ran, the last one included: answers
// of true, true, false give 3. The result is 0 when the network cannot be opened and
// kMaxProcessSteps when the limit is hit. A network that rests on the last allowed step gives that
// number too, so only the report tells the two apart.
int processNetwork(AcDbDatabase* db) {
  VLT_CSimpleDocLockDBX lock;
  bool opened = false;
  for (int steps = 0;; ++steps) {
    if (steps == kMaxProcessSteps) {
      VLT_REPORT("steps < kMaxProcessSteps")
          .addValue(steps, "steps")
          .error("The network did not come to rest; stepping stopped.");
      return steps;
    }
    // The transaction manager lives for one pass, so it is gone before the next step makes its
    // own, while the lock outside the loop covers all of them.
    VLT_DOZTransactionManager tm(db, false);
    VLT_AssocNetwork* net = getAssocNetwork(tm, AcDb::kForWrite);
    if (net == nullptr) break;
    opened = true;
    if (!net->_step()) return steps + 1;
  }
  if (!opened) VLT_REPORT("net");
  return 0;
}

AccessNetwork::AccessNetwork(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) : m_tm(tm), m_openMode(mode) {
  m_net = getAssocNetwork(tm, mode);
  if (m_net == nullptr) return;
  m_mgr = &m_net->mgr();
  m_netId = m_net->objectId();
  if (tm.db() != nullptr) tm.db()->addReactor(this);
}

AccessNetwork::~AccessNetwork() {
  // m_mgr is set just before the constructor adds the reactor, so the same two tests tell whether
  // there is one to remove. Left in place, the database would go on notifying a destroyed
  // accessor.
  if (m_mgr != nullptr && m_tm.db() != nullptr) m_tm.db()->removeReactor(this);
  m_cache.reset();
}

// Only drops the snapshot; the next query builds a new one. Call it after changing the network to
// have queries see the change, and do not keep a pointer from snapshot() across the call.
void AccessNetwork::rebuildCache() {
  if (valid()) m_cache.reset();
}

bool AccessNetwork::writable(const char*) const {
  if (!valid()) {
    VLT_REPORT("valid()");
    return false;
  }
  if (m_openMode != AcDb::kForWrite) {
    VLT_REPORT("m_openMode == AcDb::kForWrite");
    return false;
  }
  if (m_net == nullptr) {
    VLT_REPORT("m_net");
    return false;
  }
  return true;
}

boost::any AccessNetwork::get_or_create_node(const AcDbObjectId& id) {
  if (id.isNull() || !id.isValid()) VLT_REPORT("!id.isNull() && id.isValid()");
  if (!writable("node")) return boost::any();
  m_net->assertWriteEnabled();
  // VLT_AssocNetwork::audit looks for this reactor on the objects of the network's nodes and
  // reports those without it.
  vlt::acad::addPersistentReactorIfNotExists(id, m_netId);
  return boost::any(id);
}

ActionPtr AccessNetwork::action(ActionPtr a) {
  if (!writable("action")) return a;
  if (a && a->uid().empty()) a->assign_uid();
  m_net->assertWriteEnabled();
  m_mgr->topLevelNetwork.add(a);
  return a;
}

ActionPtr AccessNetwork::action(Action* a) {
  if (a == nullptr) {
    VLT_REPORT("a");
    return ActionPtr();
  }
  return action(ActionPtr(a));
}

void AccessNetwork::step_single_action(Action& a) {
  if (valid()) m_mgr->step_single_action(m_tm.db(), a);
}

const QuerySnapshot* AccessNetwork::snapshot() const {
  if (!valid()) {
    VLT_REPORT("valid()");
    return nullptr;
  }
  if (!m_cache) m_cache = std::make_shared<QuerySnapshot>(*m_mgr);
  return m_cache.get();
}

// In the finders, "from" a node means the actions that read it and "to" a node those that write
// it. An empty result can mean no match or an invalid accessor, which snapshot() has then
// reported.
ActionPtr AccessNetwork::find_tagged_action_from(const AcDbObjectId& id, const std::string& tag) const {
  const QuerySnapshot* s = snapshot();
  return s != nullptr ? s->find_first_directly_dependent_action_from_node_with_tag(boost::any(id), tag) : ActionPtr();
}

QuerySnapshot::ActionSet AccessNetwork::find_tagged_actions_from(const AcDbObjectId& id, const std::string& tag) const {
  const QuerySnapshot* s = snapshot();
  return s != nullptr ? s->find_directly_dependent_actions_from_node_with_tag(boost::any(id), tag)
                      : QuerySnapshot::ActionSet();
}

ActionPtr AccessNetwork::find_tagged_action_to(const AcDbObjectId& id, const std::string& tag) const {
  const QuerySnapshot* s = snapshot();
  return s != nullptr ? s->find_first_directly_dependent_action_to_node_with_tag(boost::any(id), tag) : ActionPtr();
}

QuerySnapshot::ActionSet AccessNetwork::find_actions_to(const AcDbObjectId& id) const {
  const QuerySnapshot* s = snapshot();
  return s != nullptr ? s->find_directly_dependent_actions_to_node(boost::any(id)) : QuerySnapshot::ActionSet();
}

ActionPtr AccessNetwork::find_action_by_uid(const std::string& uid) const {
  const QuerySnapshot* s = snapshot();
  return s != nullptr ? s->find_action_by_uid(uid) : ActionPtr();
}

void AccessNetwork::for_each_action_from(const AcDbObjectId& id, const boost::function<bool(ActionPtr)>& fn) const {
  if (const QuerySnapshot* s = snapshot()) s->for_each_action_from(boost::any(id), fn);
}

void AccessNetwork::objectAppended(const AcDbDatabase* db, const AcDbObject* obj) {
  if (valid() && db == m_tm.db() && m_net != nullptr) m_net->modified(obj);
}

}  // namespace vlt::assoc::arx
