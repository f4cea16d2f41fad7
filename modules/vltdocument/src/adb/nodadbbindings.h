#pragma once
// The in-drawing stores alive in the module and the drawings they work on.
// When the host is about to destroy a drawing, its stores are closed and
// taken out of the store manager, so that no store outlives its drawing and
// a later acquisition of the name makes a new store for the drawing current
// then.
namespace vlt::adb {
class NodAdb;
}

namespace vlt::adb::detail {

// Made and destroyed by the module's static registrations; while they are
// not made, stores are not tracked.
void makeNodAdbBindings();
void destroyNodAdbBindings();

void trackNodAdb(NodAdb& store);
void untrackNodAdb(NodAdb& store);

}  // namespace vlt::adb::detail
