// A written segment takes the part of the base curve between the two
// parameters; a written segmented curve is emptied and takes the part as its
// only segment. Other entities are left alone.
#include "stock/subcurvetargets.h"

#include "vltgeometry/geomcurve.h"
#include "vltgeometry/geomutils.h"
#include "vltgeometry/segmentedcurve.h"

#include "db/dbcurve.h"
#include "vlt_assert/smartassert.h"

namespace vlt::assoc::arx {

void extractPartInto(AcDbEntity& target, const AcDbCurve& baseCurve, double pStart, double pEnd) {
  if (auto* segment = vlt::geom::VLT_GeomCurve::cast(&target)) {
    std::shared_ptr<AcDbCurve> subCurve = vlt::geom::splitCurve(baseCurve, pStart, pEnd);
    if (!subCurve) {
      VLT_ASSERT(subCurve);
      return;
    }
    segment->replaceCurve(std::move(subCurve));
  } else if (auto* curve = vlt::geom::VLT_SegmentedCurve::cast(&target)) {
    std::shared_ptr<AcDbCurve> subCurve = vlt::geom::splitCurve(baseCurve, pStart, pEnd);
    if (!subCurve) {
      VLT_ASSERT(subCurve);
      return;
    }
    curve->clear();
    curve->appendAtStartOrEnd(vlt::geom::VLT_SegmentedCurve::createSegment(std::move(subCurve)),
                              vlt::geom::VLT_SegmentedCurve::AF_SNAP | vlt::geom::VLT_SegmentedCurve::AF_NOTIFY_CHANGE);
  }
}

}  // namespace vlt::assoc::arx
