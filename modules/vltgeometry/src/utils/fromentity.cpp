// Segmented curves from entities: the extracted curves wrapped as segments
// and chained end to end, and the segment lists of the curves of entities.
#include "acad/commandline.h"
#include "vltgeometry/geomutils.h"
#include "vltgeometry/segmentedcurve.h"

#include <deque>

namespace vlt::geom {

// The segments being chained or handed out, taken from and placed at both ends.
using Segments = std::deque<VLT_SegmentedCurve::SegmentPtr>;

namespace {

// Chains the segments: the first one starts the chain; every pass places
// the first remaining segment that meets either end of the chain (made to
// meet it exactly, turned where needed) until the chain closes, a pass
// places nothing, or nothing remains. What remains is dropped.
Segments chain(Segments remaining, const AcGeTol& tol) {
  Segments out;
  if (remaining.empty()) return out;
  out.push_back(remaining.front());
  remaining.pop_front();
  const double t = tol.equalPoint();
  while (!remaining.empty()) {
    bool placed = false;
    for (auto it = remaining.begin(); it != remaining.end() && !placed; ++it) {
      VLT_SegmentedCurve::SegmentPtr s = *it;
      const AcGePoint3d front = out.front()->startPoint();
      const AcGePoint3d back = out.back()->endPoint();
      if (front.distanceTo(s->startPoint()) < t) {
        s->setStartPoint(front);
        s->invert();
        out.push_front(s);
      } else if (front.distanceTo(s->endPoint()) < t) {
        s->setEndPoint(front);
        out.push_front(s);
      } else if (back.distanceTo(s->startPoint()) < t) {
        s->setStartPoint(back);
        out.push_back(s);
      } else if (back.distanceTo(s->endPoint()) < t) {
        s->setEndPoint(back);
        s->invert();
        out.push_back(s);
      } else {
        continue;
      }
      placed = true;
      remaining.erase(it);
      break;
    }
    const AcGePoint3d start = out.front()->startPoint();
    if (start.isEqualTo(out.back()->endPoint(), tol)) {
      out.back()->setEndPoint(start);
      break;
    }
    if (!placed) break;
  }
  return out;
}

}  // namespace

void fromEntity(const AcDbEntity& entity, VLT_SegmentedCurve& curve) {
  curve.clear();
  CurveQueue curves;
  extractCurves(&entity, curves);
  if (curves.empty()) return;
  Segments remaining;
  for (const std::shared_ptr<AcDbCurve>& c : curves) remaining.push_back(VLT_SegmentedCurve::createSegment(c));
  for (const VLT_SegmentedCurve::SegmentPtr& seg : chain(remaining, AcGeContext::gTol)) {
    if (!curve.appendAtStartOrEnd(seg, VLT_SegmentedCurve::AF_SNAP)) {
      acutPrintf(L"WARNING: Failed to append a sub curve.\n");
    }
    if (curve.isClosed()) break;
  }
}

void createSegmentsFromGeomCurves(const std::deque<std::shared_ptr<AcDbCurve>>& curves, Segments& segments) {
  for (const std::shared_ptr<AcDbCurve>& c : curves) {
    auto seg = std::make_shared<VLT_GeomCurve>();
    seg->replaceCurve(c);
    segments.push_back(std::move(seg));
  }
}

bool extractSegmentsFromCurves(const AcDbObjectIdArray& ids, Segments& segments) {
  CurveQueue curves;
  if (!extractCurves(ids, curves)) return false;
  createSegmentsFromGeomCurves(curves, segments);
  return true;
}

bool extractSegmentsFromCurve(const AcDbObjectId& id, Segments& segments) {
  AcDbObjectIdArray ids;
  ids.append(id);
  return extractSegmentsFromCurves(ids, segments);
}

}  // namespace vlt::geom
