#pragma once
// The module's debug checks: they run while DebugCheckActive is non-zero and
// no UNDO or REDO runs, never nest (one guard per check), report each failed
// condition through the smart assertion and change nothing.

// Exported switch of the module, initially 1.
extern "C" int DebugCheckActive;

namespace vlt::rebar {

// Holds a check's guard for its scope; `run()` tells whether the check body
// runs. The guard is released on every way out.
class CheckScope {
 public:
  explicit CheckScope(bool& guard);
  ~CheckScope();
  CheckScope(const CheckScope&) = delete;
  CheckScope& operator=(const CheckScope&) = delete;
  bool run() const { return m_run; }

 private:
  bool& m_guard;
  bool m_run = false;
};

}  // namespace vlt::rebar
