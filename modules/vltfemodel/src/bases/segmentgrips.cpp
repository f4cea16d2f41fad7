/*
 * Lets a chain of segments borrow the grips of a temporary AcDbLine per segment. The append step
 * stores the segment number and the line's own app data under the grip's address, and find looks
 * that entry up from the app data handed back. The move step then rebuilds the line and gives it
 * its original app data.
 */
#include "vltfemodel/segmentgrips.h"

#include "db/dbents.h"
#include "vlt_assert/report.h"

namespace vlt::fe {
namespace {
void reportGripStatus(Acad::ErrorStatus es) {
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
}
}  // namespace

bool SegmentGrips::append(std::size_t segment, const AcGePoint3d& from, const AcGePoint3d& to,
                          AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                          const AcGeVector3d& viewDir, int bitflags) {
  AcDbLine line(from, to);
  AcDbGripDataPtrArray own;
  reportGripStatus(line.getGripPoints(own, viewUnitSize, gripSize, viewDir, bitflags));
  for (AcDbGripData* grip : own) {
    grips_[grip] = {segment, grip->appData()};
    // Must follow the save above, since this overwrites the line's app data.
    grip->setAppData(grip);
    grips.append(grip);
  }
  return !own.isEmpty();
}

const SegmentGrips::Grip* SegmentGrips::find(void* appData) const {
  const auto found = grips_.find(appData);
  return found == grips_.end() ? nullptr : &found->second;
}

Acad::ErrorStatus SegmentGrips::move(const Grip& grip, AcGePoint3d& from, AcGePoint3d& to, const AcGeVector3d& offset,
                                     int bitflags) {
  AcDbLine line(from, to);
  AcDbVoidPtrArray one;
  one.append(grip.lineData);
  const Acad::ErrorStatus es = line.moveGripPointsAt(one, offset, bitflags);
  reportGripStatus(es);
  // A failed move leaves both end points as they came in.
  if (es == Acad::eOk) {
    from = line.startPoint();
    to = line.endPoint();
  }
  return es;
}

}  // namespace vlt::fe
