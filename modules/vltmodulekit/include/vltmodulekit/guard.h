#pragma once
// The exception boundary of filers and host overrides: an exception that
// leaves `body` is caught, the module's critical-error message is given once
// for that place of the source (the caller's file and line), and `fallback`
// is returned.
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/sourcelocation.h"

namespace vlt::kit {

// True the first time a place asks (one flag per file and line).
bool firstTimeAt(const SourceLocation& where);
// Gives the critical-error message when `where` has not given it yet.
void reportCriticalError(const SourceLocation& where);

template <class Result, class Body>
Result shielded(Result fallback, Body&& body, const SourceLocation where = SourceLocation::current()) {
  try {
    return body();
  } catch (...) {
    reportCriticalError(where);
    return fallback;
  }
}

// The same for bodies without a result.
template <class Body>
void shieldedVoid(Body&& body, const SourceLocation where = SourceLocation::current()) {
  try {
    body();
  } catch (...) {
    reportCriticalError(where);
  }
}

// The status a filer answers after catching an exception (eNotApplicable).
inline constexpr Acad::ErrorStatus kCaughtException = Acad::eNotApplicable;

}  // namespace vlt::kit

