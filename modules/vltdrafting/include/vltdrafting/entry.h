#pragma once
// What the drafting module's entry keeps while it runs: the level-mark event
// reactor (made at the first drawing loaded) and the number of drawings it
// serves.
class LMEventReactor;

namespace vlt::drafting {

// The reactor; null while no drawing has been loaded.
LMEventReactor* levelMarkReactor();
int levelMarkReactorDrawings();

}  // namespace vlt::drafting
