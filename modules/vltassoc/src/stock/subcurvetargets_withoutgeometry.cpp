// Built while the tree holds no geometry module: written entities are left
// alone, and the first call says why.
#include "stock/subcurvetargets.h"

#include "vlt_assert/smartassert.h"

namespace vlt::assoc::arx {

void extractPartInto(AcDbEntity&, const AcDbCurve&, double, double) {
  static bool reported = false;
  VLT_ASSERT(reported).warning("segments and segmented curves need the geometry module");
  reported = true;
}

}  // namespace vlt::assoc::arx
