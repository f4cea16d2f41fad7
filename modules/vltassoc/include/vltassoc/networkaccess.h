#pragma once
// The action network of a drawing as callers reach it: free functions that
// find the network object under "VELTPLUS_DATA" -> "AssocGraphs" ->
// "global" and open it through the caller's transaction manager (made on
// the first write access), the stepping of a drawing's network, and the
// scoped accessor with its lookups on a query snapshot.
#include "vltassoc/assocnetwork.h"
#include "vltassoc/querysnapshot.h"

#include "db/dbreactor.h"

#include <boost/function.hpp>
#include <boost/noncopyable.hpp>

#include <memory>
#include <string>
#include <utility>

class VLT_DOZTransactionManager;

namespace vlt::assoc::arx {

// The id of the network object stored under `name`; made when missing and
// createIfNotExists is set (which asks for kForWrite); null otherwise or on
// failure.
AcDbObjectId getNetworkId(AcDbDatabase* db, const std::wstring& name, AcDb::OpenMode openMode,
                          bool createIfNotExists);
// The drawing's network opened in `mode` through `tm`; made first for
// kForWrite. Null when missing (for read) or on failure.
VLT_AssocNetwork* getAssocNetwork(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode);
Manager* getMgr(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode);
std::pair<Manager*, AcDbObjectId> getMgrAndId(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode);
// Empties the modified set of the drawing's network (made when missing).
void clearModified(AcDbDatabase* db);

// Steps the drawing's network, each step in a transaction of its own,
// until a step leaves no new change; at most kMaxProcessSteps steps, after
// which the run stops with a report (actions that keep changing what
// others read would never come to rest). Returns the steps taken.
inline constexpr int kMaxProcessSteps = 100;
int processNetwork(AcDbDatabase* db);

class AccessNetwork : public AcDbDatabaseReactor, private boost::noncopyable {
 public:
  AccessNetwork(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode);
  ~AccessNetwork() override;

  bool valid() const { return m_mgr != nullptr && !m_netId.isNull(); }
  AcDbObjectId reactorId() const { return m_netId; }
  VLT_AssocNetwork* network() const { return m_net; }
  // Drops the query snapshot; the next query takes the network as it is.
  void rebuildCache();

  // The node of an object, the network object attached to it as persistent
  // reactor (once). Needs kForWrite.
  boost::any get_or_create_node(const AcDbObjectId& id);
  // Adds the action to the network (a fresh uid when it has none). Needs
  // kForWrite; the snapshot is not touched.
  ActionPtr action(ActionPtr a);
  ActionPtr action(Action* a);
  void step_single_action(Action& a);

  ActionPtr find_tagged_action_from(const AcDbObjectId& id, const std::string& tag) const;
  QuerySnapshot::ActionSet find_tagged_actions_from(const AcDbObjectId& id, const std::string& tag) const;
  ActionPtr find_tagged_action_to(const AcDbObjectId& id, const std::string& tag) const;
  QuerySnapshot::ActionSet find_actions_to(const AcDbObjectId& id) const;
  ActionPtr find_action_by_uid(const std::string& uid) const;
  void for_each_action_from(const AcDbObjectId& id, const boost::function<bool(ActionPtr)>& fn) const;

  void objectAppended(const AcDbDatabase* db, const AcDbObject* obj) override;

 private:
  const QuerySnapshot* snapshot() const;
  bool writable(const char* what) const;

  VLT_DOZTransactionManager& m_tm;
  Manager* m_mgr = nullptr;
  VLT_AssocNetwork* m_net = nullptr;
  AcDbObjectId m_netId;
  AcDb::OpenMode m_openMode;
  mutable std::shared_ptr<QuerySnapshot> m_cache;
};

}  // namespace vlt::assoc::arx
