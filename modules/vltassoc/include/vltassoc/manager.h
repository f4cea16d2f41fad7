#pragma once
// The evaluator of a drawing's action network. One step takes the changed
// nodes, builds the dependency graph, marks the actions whose read
// dependencies fire, runs the dirty ones in dependency order (what an action
// writes counts as changed for the actions after it), removes actions that
// write nothing any more, and logs a timing report on the channel "assoc".
#include "vltassoc/network.h"

#include <functional>

class AcDbDatabase;

namespace vlt::assoc {

class Manager {
 public:
  void step(AcDbDatabase* db, const NodeSet& changed);
  // Tests a's read dependencies, evaluates it and clears its flag; no graph,
  // no written ids, no erasing, no log.
  void step_single_action(AcDbDatabase* db, Action& a);
  // Writes the dependency graph to "assocnetwork1.dg" and renders it with
  // the picture settings' dot program to "assocnetwork1-snapshot.svg".
  void show();

  Network topLevelNetwork;
};

// The clock of the timing report: seconds from any fixed start. A steady
// clock unless replaced; an empty function puts the steady clock back.
using StepClock = std::function<double()>;
void setStepClock(StepClock clock);
double stepClockNow();

}  // namespace vlt::assoc
