#pragma once
// The exception boundary of the module's filers: an exception that leaves a
// filer is caught there, the module's critical-error message is given the
// first time for that filer, and the filer answers its fallback status.
#include "core/acad_status.h"

#include <source_location>

namespace vlt::rebar {

// Gives the critical-error message the first time `where` asks.
void reportCriticalError(const std::source_location& where);

template <class Body>
Acad::ErrorStatus shielded(Acad::ErrorStatus fallback, Body&& body,
                           const std::source_location where = std::source_location::current()) {
  try {
    return body();
  } catch (...) {
    reportCriticalError(where);
    return fallback;
  }
}

// What a reader answers after an exception, and what a writer or a DXF
// reader answers.
inline constexpr Acad::ErrorStatus kDwgReadException = Acad::eDwgReadFailed;
inline constexpr Acad::ErrorStatus kFilerException = Acad::eNotApplicable;

}  // namespace vlt::rebar
