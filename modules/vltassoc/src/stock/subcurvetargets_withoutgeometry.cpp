// Segments and segmented curves are classes of the geometry module, and so
// is the split of a curve into the part between two parameters. While the
// module's segmented curve is not built, no written entity can be one of
// them (their records stay proxies, which are not opened): every entity is
// one the action leaves alone.
#include "stock/subcurvetargets.h"

namespace vlt::assoc::arx {

void extractPartInto(AcDbEntity&, const AcDbCurve&, double, double) {}

}  // namespace vlt::assoc::arx
