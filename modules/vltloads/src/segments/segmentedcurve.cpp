// The tendon curve: the chain of segments, queries by distance along it,
// reversal, and its block in the owner's record.
#include "db/binarydwgfiler.h"
#include "report.h"
#include "vlt_assert/status_check.h"
#include "segments/statuscheck.h"
#include "vltgeometry/arcmidpoint.h"
#include "vltloads/segments.h"

#include "acad/utilities.h"

#include <algorithm>
#include <cmath>

namespace vlt::seg {
namespace {

constexpr double kTol = SegmentedCurve::kEndTolerance;
// The inward offset of the derivatives at the curve's ends.
constexpr double kInward = 1.1102230246251565e-10;

}  // namespace

SegmentedCurve::SegmentedCurve() = default;

SegmentedCurve::SegmentedCurve(const SegmentedCurve& other) { _cloneSegments(other); }

SegmentedCurve& SegmentedCurve::operator=(const SegmentedCurve& other) {
  if (this == &other) return *this;
  clear();
  _cloneSegments(other);
  return *this;
}

SegmentedCurve::~SegmentedCurve() = default;

ISegment* SegmentedCurve::first() { return segments_.empty() ? nullptr : segments_.front().get(); }
const ISegment* SegmentedCurve::first() const { return segments_.empty() ? nullptr : segments_.front().get(); }
ISegment* SegmentedCurve::last() { return segments_.empty() ? nullptr : segments_.back().get(); }
const ISegment* SegmentedCurve::last() const { return segments_.empty() ? nullptr : segments_.back().get(); }

ISegment* SegmentedCurve::at(unsigned pos) {
  return const_cast<ISegment*>(static_cast<const SegmentedCurve&>(*this).at(pos));
}

const ISegment* SegmentedCurve::at(unsigned pos) const {
  VLT_ASSERT(!segments_.empty());
  VLT_ASSERT(pos < segments_.size())(pos)(segments_.size());
  return pos < segments_.size() ? segments_[pos].get() : nullptr;
}

void SegmentedCurve::append(std::unique_ptr<ISegment> seg) {
  VLT_ASSERT(seg);
  if (seg) segments_.push_back(SegmentPtr(std::move(seg)));
}

void SegmentedCurve::remove(unsigned pos) {
  const Segments& ctr = segments_;
  VLT_ASSERT(!ctr.empty());
  VLT_ASSERT(pos < ctr.size())(pos)(ctr.size());
  if (pos < segments_.size()) segments_.erase(segments_.begin() + pos);
}

void SegmentedCurve::clear() { clearList(segments_); }

void SegmentedCurve::invert() {
  for (const SegmentPtr& seg : segments_) seg->invert();
  std::reverse(segments_.begin(), segments_.end());
}

void SegmentedCurve::transformBy(const AcGeMatrix3d& matrix) {
  for (const SegmentPtr& seg : segments_) seg->transformBy(matrix);
}

double SegmentedCurve::length() const {
  double sum = 0.0;
  for (const SegmentPtr& seg : segments_) sum += seg->length();
  return sum;
}

std::pair<bool, double> SegmentedCurve::getDistForPoint(const AcGePoint3d& point) const {
  double before = 0.0;
  for (const SegmentPtr& seg : segments_) {
    const auto [found, d] = seg->getDistForPoint(point);
    if (found) return {true, before + d};
    before += seg->length();
  }
  return {false, 0.0};
}

std::pair<bool, AcGePoint3d> SegmentedCurve::getPointForDist(double x) const {
  if (segments_.empty()) return {false, AcGePoint3d::kOrigin};
  if (std::fabs(x) < kTol) return {true, first()->startPoint()};
  if (std::fabs(x - length()) < kTol) return {true, last()->endPoint()};
  double rem = x;
  for (const SegmentPtr& seg : segments_) {
    const double len = seg->length();
    if (rem - len < 0.0) return seg->getPointForDist(rem);
    rem -= len;
  }
  return {false, AcGePoint3d::kOrigin};
}

std::pair<bool, AcGeVector3d> SegmentedCurve::getFirstDerivForDist(double x) const {
  if (segments_.empty()) return {false, AcGeVector3d()};
  if (std::fabs(x) < kTol) return first()->getFirstDerivForDist(kInward);
  const double len = length();
  if (std::fabs(x - len) < kTol) {
    const double d = getDistForPoint(last()->startPoint()).second;
    return last()->getFirstDerivForDist(len - d - kInward);
  }
  double rem = x;
  for (const SegmentPtr& seg : segments_) {
    const double segLen = seg->length();
    if (rem - segLen < 0.0) return seg->getFirstDerivForDist(rem);
    rem -= segLen;
  }
  return {false, AcGeVector3d()};
}

Acad::ErrorStatus SegmentedCurve::intersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                                AcGePoint3dArray& points, Adesk::GsMarker marker,
                                                Adesk::GsMarker otherMarker) const {
  for (const SegmentPtr& seg : segments_) seg->intersectWith(entity, type, plane, points, marker, otherMarker);
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurve::intersectWith(const AcDbEntity* entity, AcDb::Intersect type,
                                                AcGePoint3dArray& points, Adesk::GsMarker marker,
                                                Adesk::GsMarker otherMarker) const {
  for (const SegmentPtr& seg : segments_) seg->intersectWith(entity, type, points, marker, otherMarker);
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurve::getOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                 const AcGePoint3d& pick, const AcGePoint3d& last,
                                                 const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                                 AcDbIntArray& geomIds) const {
  for (const SegmentPtr& seg : segments_) seg->getOsnapPoints(mode, marker, pick, last, view, snapPoints, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurve::extend(int extendStart, const AcGePoint3d& point) {
  if (segments_.empty()) return Acad::eInvalidInput;
  if (extendStart != 0) return first()->extend(extendStart, point);
  return last()->extend(0, point);
}

void SegmentedCurve::_cloneSegments(const SegmentedCurve& other) {
  for (const SegmentPtr& seg : other.segments_) {
    VLT_ASSERT(seg.get());
    if (!seg) continue;
    std::unique_ptr<ISegment> clonedSeg = createSegment(seg->isA());
    VLT_ASSERT(clonedSeg)(seg->isA());
    if (!clonedSeg) continue;
    vlt::host::BinaryDwgFiler filer(AcDb::kDeepCloneFiler);
    VLT_ASSERT_STATUS(seg->dwgOut(filer));
    filer.rewind();
    VLT_ASSERT_STATUS(clonedSeg->dwgIn(filer));
    segments_.push_back(SegmentPtr(std::move(clonedSeg)));
  }
}

bool fromSegments(const vlt::segmentizer::CurveSegments& list, SegmentedCurve& curve) {
  curve.clear();
  for (const vlt::segmentizer::CurveSegment& theSeg : list) {
    if (theSeg.segType_ == vlt::segmentizer::kLineSegment) {
      curve.append(std::make_unique<LineSegment>(theSeg.startPoint_, theSeg.endPoint_));
    } else if (theSeg.segType_ == vlt::segmentizer::kArcSegment) {
      auto arc = std::make_unique<ArcSegment>();
      if (!arc->fromCenterAndTwoPoints(theSeg.center_, theSeg.startPoint_, theSeg.endPoint_)) return false;
      curve.append(std::move(arc));
    } else {
      VLT_ASSERT_MSG(0, "unhandled segment type")(static_cast<int>(theSeg.segType_));
      return false;
    }
  }
  return true;
}

}  // namespace vlt::seg
