/*
 * Keeps one shared step clock that counts steady seconds until a caller replaces it; setting an
 * empty function brings the steady clock back.
 */
#include "vltassoc/manager.h"

#include <chrono>

namespace vlt::assoc {

namespace {

double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

StepClock& currentClock() {
  static StepClock clock = steadySeconds;
  return clock;
}

}  // namespace

void setStepClock(StepClock clock) { currentClock() = clock ? std::move(clock) : StepClock(steadySeconds); }

double stepClockNow() { return currentClock()(); }

}  // namespace vlt::assoc
