#include "vlt_assert/mfc_handler.h"

#include "core/dialogs.h"

namespace {

unsigned iconFor(vlt::smartassert::AssertionLevel level) {
  using namespace vlt::smartassert;
  if (level <= lvl_debug) return MB_ICONINFORMATION;
  if (level == lvl_warning) return MB_ICONWARNING;
  return MB_ICONERROR;
}

}  // namespace

void vlt_assert_mfc_handler(const vlt::smartassert::SmartAssertContext& context) {
  vlt::host::recordDialog(vlt::host::DialogKind::MessageBox, L"Assertion failed",
                          context.reportText(), MB_OK | iconFor(context.level()));
}
