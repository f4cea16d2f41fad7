#pragma once
// vlt::MovedElements: the per-drawing list of entities that were moved,
// stretched, transformed, re-shaped or cloned (also by runtime class), with
// at most one handler per id to be run later and the flag that post-clone
// processing is due. The modules fill it; the editor application reads,
// runs and clears it. A drawing's list goes with the drawing.
#include "db/dbid.h"

#include <boost/function.hpp>

#include <map>
#include <set>

class AcDbDatabase;
class AcRxClass;

namespace vlt {

struct MovedElements {
  // The list of `db` (the working drawing for null, after a report).
  static MovedElements& instance(AcDbDatabase* db);

  // Notes a non-null, valid id under its class; an id of another drawing
  // than the list's own is reported and noted all the same.
  void add(const AcDbObjectId& id, AcRxClass* cls);
  // add(id, id.objectClass()), then the handler unless the id has one.
  void add(const AcDbObjectId& id, boost::function<void()> handler);
  void clear();

  const std::set<AcDbObjectId>& getAllMovedElements() const { return allMoved; }
  const std::map<AcRxClass*, std::set<AcDbObjectId>>& getAllMovedElementsByClass() const { return movedByClass; }
  const std::map<AcDbObjectId, boost::function<void()>>& getHandlers() const { return handlers; }
  void queuePostCloneProcessing() { postCloneQueued = true; }
  bool isPostCloneProcessingQueued() const { return postCloneQueued; }

  std::map<AcRxClass*, std::set<AcDbObjectId>> movedByClass;
  std::set<AcDbObjectId> allMoved;
  std::map<AcDbObjectId, boost::function<void()>> handlers;
  bool postCloneQueued = false;
  // The drawing whose list this is.
  AcDbDatabase* database = nullptr;
};

}  // namespace vlt
