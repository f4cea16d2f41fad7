/*
 * Passes a failed call's text and its source position to the assertion library.
 */
#include "element/report.h"

#include "vlt_assert/smartassert.h"

namespace vlt::be {

void reportFailed(const char* expression, const char* file, int line) {
  vlt::smartassert::SmartAssert(expression).setFileContext(file, line);
}

}  // namespace vlt::be
