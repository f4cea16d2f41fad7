#pragma once
// The boundary of the segment's filers: an exception that reaches it ends the
// filer call with eNotApplicable, and the first one per filer and process
// tells the user once.
#include "core/acad_status.h"

namespace vlt::geom {

enum class FilerSite { kDwgOut, kDwgIn, kDxfOut, kDxfIn };

// Reports an exception caught at the site (once per site and process).
void reportFilerException(FilerSite site);

template <class Body>
Acad::ErrorStatus filerBoundary(FilerSite site, Body&& body) {
  try {
    return body();
  } catch (...) {
    reportFilerException(site);
    return Acad::eNotApplicable;
  }
}

}  // namespace vlt::geom
