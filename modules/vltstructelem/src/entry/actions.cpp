// The module's action types: entered in the action factory and the link
// action registry when the module's statics are made (and again when it is
// loaded anew), taken out at unload and when the statics go; the transfer
// function of the external-surface action is emptied with them.
#include "entry/actions.h"

#include "vltassoc/action.h"
#include "vltassoc/assocaction.h"
#include "vltstructelem/csalignment.h"
#include "vltstructelem/refexternalsurface.h"

namespace vlt {
// Defined before the registrations below, so that it outlives them.
AssocAction_RefToExternalSurface::TransferGeometryFn AssocAction_RefToExternalSurface::s_transferGeometryFn;
}  // namespace vlt

namespace vlt::be::entry {
namespace {

using vlt::assoc::arx::Action_ReferenceToSurface;
using vlt::assoc::arx::Action_RemoveReferenceToSurface;

bool& actionsHeld() {
  static bool entered = false;
  return entered;
}

struct ActionsAtLoad {
  ActionsAtLoad() { registerActions(); }
  ~ActionsAtLoad() { unregisterActions(); }
};

const ActionsAtLoad g_actionsAtLoad;

}  // namespace

void registerActions() {
  if (actionsHeld()) return;
  auto& factory = vlt::assoc::Action::factory();
  factory.add(CoordinateSystemAlignmentAssocAction::desc(), &CoordinateSystemAlignmentAssocAction::create);
  factory.add(Action_ReferenceToSurface::desc(), &Action_ReferenceToSurface::create);
  factory.add(Action_RemoveReferenceToSurface::desc(), &Action_RemoveReferenceToSurface::create);
  vlt::AssocActionRegistry::instance().add(AssocAction_RefToExternalSurface::s_id(),
                                           &AssocAction_RefToExternalSurface::create);
  actionsHeld() = true;
}

void unregisterActions() {
  if (!actionsHeld()) return;
  auto& factory = vlt::assoc::Action::factory();
  factory.remove(CoordinateSystemAlignmentAssocAction::desc());
  factory.remove(Action_ReferenceToSurface::desc());
  factory.remove(Action_RemoveReferenceToSurface::desc());
  vlt::AssocActionRegistry::instance().remove(AssocAction_RefToExternalSurface::s_id());
  AssocAction_RefToExternalSurface::s_transferGeometryFn = nullptr;
  actionsHeld() = false;
}

}  // namespace vlt::be::entry
