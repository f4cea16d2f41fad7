// Segments and segmented curves are classes of the geometry module, and so
// is the split of a curve into the part between two parameters. Until the
// module's segmented curve is built, written entities are left alone, and
// the first call says why.
#include "stock/subcurvetargets.h"

#include "vlt_assert/smartassert.h"

namespace vlt::assoc::arx {

void extractPartInto(AcDbEntity&, const AcDbCurve&, double, double) {
  static bool reported = false;
  VLT_ASSERT(reported).warning("segments and segmented curves need the geometry module's segmented curve");
  reported = true;
}

}  // namespace vlt::assoc::arx
