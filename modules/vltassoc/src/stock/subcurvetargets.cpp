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
  using vlt::geom::VLT_SegmentedCurve;
  auto* segment = vlt::geom::VLT_GeomCurve::cast(&target);
  auto* curve = VLT_SegmentedCurve::cast(&target);
  if (segment == nullptr && curve == nullptr) return;
  std::shared_ptr<AcDbCurve> subCurve = vlt::geom::splitCurve(baseCurve, pStart, pEnd);
  if (!subCurve) {
    VLT_ASSERT(subCurve);
    return;
  }
  if (segment != nullptr) {
    segment->replaceCurve(std::move(subCurve));
    return;
  }
  curve->clear();
  curve->appendAtStartOrEnd(VLT_SegmentedCurve::createSegment(std::move(subCurve)),
                            VLT_SegmentedCurve::AF_SNAP | VLT_SegmentedCurve::AF_NOTIFY_CHANGE);
}

}  // namespace vlt::assoc::arx
