// The module's action types: entered in the action factory when the
// module's statics are made (and again when it is loaded anew), taken out
// at unload and when the statics go.
#include "entry/actions.h"

#include "vltassoc/action.h"
#include "vltstructelem/csalignment.h"

namespace vlt::be::entry {
namespace {

bool& held() {
  static bool entered = false;
  return entered;
}

struct AtLoad {
  AtLoad() { registerActions(); }
  ~AtLoad() { unregisterActions(); }
};

const AtLoad g_atLoad;

}  // namespace

void registerActions() {
  if (held()) return;
  vlt::assoc::Action::factory().add(CoordinateSystemAlignmentAssocAction::desc(),
                                    &CoordinateSystemAlignmentAssocAction::create);
  held() = true;
}

void unregisterActions() {
  if (!held()) return;
  vlt::assoc::Action::factory().remove(CoordinateSystemAlignmentAssocAction::desc());
  held() = false;
}

}  // namespace vlt::be::entry
