// The equal-distribution segmentator: the curve cut into n equal parts and
// at the fixed subdivisions, one element per cut interval longer than the
// geometric tolerance, one vertex at each element's start and one at the
// last element's end.
#include "vlt_assert/report.h"
#include "vltbase/ostream.h"
#include "vltdocument/system.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/linear.h"

#include <cmath>
#include <map>

namespace {

using Beam = VLT_CPLFEContinuousBeam;

// Distances along a curve closer than this are one.
constexpr double kCoincidence = 2.220446049250313e-10;

struct CurveRange {
  double startDist = 0.0;
  double endDist = 0.0;
  double length = 0.0;
};

CurveRange rangeOf(const AcDbCurve& curve) {
  CurveRange r;
  double startParam = 0.0, endParam = 0.0;
  if (curve.getStartParam(startParam) != Acad::eOk || curve.getEndParam(endParam) != Acad::eOk ||
      curve.getDistAtParam(startParam, r.startDist) != Acad::eOk ||
      curve.getDistAtParam(endParam, r.endDist) != Acad::eOk)
    return {};
  r.length = std::fabs(r.endDist - r.startDist);
  return r;
}

}  // namespace

bool VLT_CPLFEContinuousBeam::EqualDistributionSegmentator::create(const AcDbCurve& curve,
                                                                   const FixedSubdivisions& fixedSubdivs,
                                                                   vlt::System& system, ElementType type,
                                                                   Elements& beams, Vertices& nodes) {
  nodes.clear();
  beams.clear();
  if (m_numSegments == 0) {
    VLT_REPORT("m_numSegments >= 1").addValue(static_cast<long>(m_numSegments), "m_numSegments");
    m_numSegments = 1;
  }
  const double tol = 0.1 * system.scaleAdb2Wcs();
  const CurveRange range = rangeOf(curve);
  const double startDist = range.startDist, endDist = range.endDist, length = range.length;

  // F: each fixed distance with the position of the parameter that gave it
  // (the first one of equal distances).
  std::map<double, std::size_t> fixed;
  std::size_t position = 0;
  for (const auto& poc : fixedSubdivs) {
    const std::size_t at = position++;
    if (poc.mode == vlt::ParameterOnCurve::M_ABSOLUTE) {
      if (poc.s >= startDist && poc.s <= endDist) {
        fixed.emplace(poc.s, at);
      } else {
        VLT_REPORT("poc.s >= startDist && poc.s <= endDist").addValue(poc.s, "poc.s");
      }
      continue;
    }
    if (!(poc.s >= 0. && poc.s <= 1.)) VLT_REPORT("poc.s >= 0. && poc.s <= 1.").addValue(poc.s, "poc.s");
    // A fraction of the curve measured from its start.
    const double dist = startDist + poc.s * length;
    if (dist >= startDist && dist <= endDist) {
      fixed.emplace(dist, at);
    } else {
      VLT_REPORT("dist >= startDist && dist <= endDist").addValue(dist, "dist");
    }
  }

  // D: the grid (start and n - 1 inner points) and F.
  std::set<double> cuts;
  for (Adesk::UInt32 i = 0; i < m_numSegments; ++i) {
    double d = startDist + i * (length / m_numSegments);
    if (d >= endDist - kCoincidence) d = endDist;
    cuts.insert(d);
  }
  for (const auto& [d, at] : fixed) cuts.insert(d);
  if (cuts.empty()) return false;
  if (endDist - *cuts.rbegin() > kCoincidence) cuts.insert(endDist);

  auto mark = [&](Vertex& v, double x) {
    for (const auto& [d, at] : fixed) {
      if (std::fabs(d - x) >= tol) continue;
      v.subdivisionIndex = static_cast<Adesk::UInt32>(at);
      auto it = fixedSubdivs.begin();
      std::advance(it, static_cast<long>(at));
      if (it == fixedSubdivs.end()) {
        VLT_REPORT("it != fixedSubdivs.end()");
        return;
      }
      v.flags |= (it->flags & vlt::ParameterOnCurve::F_AUTOMATIC_SPLIT) != 0 ? Vertex::F_AUTOMATIC_SPLIT
                                                                             : Vertex::F_MANUAL_SUBDIVISION;
      return;
    }
  };

  const std::vector<double> d(cuts.begin(), cuts.end());
  double prev = d.front();
  AcGePoint3d lastEnd;
  double lastEndDist = prev;
  for (std::size_t k = 1; k < d.size(); ++k) {
    const double cur = d[k];
    if (cur - prev < kCoincidence) continue;
    AcGePoint3d p1, p2;
    if (curve.getPointAtDist(prev, p1) != Acad::eOk || curve.getPointAtDist(cur, p2) != Acad::eOk) return false;
    if (p1.distanceTo(p2) < tol) {
      vltBeep << L"LL=" << length << L"\n" << kVltOut;
      continue;
    }
    std::shared_ptr<VLT_CPLFELinear> element = createElem(type);
    if (element == nullptr) {
      VLT_REPORT("beam != 0");
      return false;
    }
    element->setStartPoint(p1);
    element->setEndPoint(p2);
    beams.push_back(std::move(element));
    Vertex start(p1);
    mark(start, prev);
    nodes.push_back(start);
    lastEnd = p2;
    lastEndDist = cur;
    prev = cur;
  }
  // The end of the last element, whether or not the last interval made one.
  if (!beams.empty()) {
    Vertex end(lastEnd);
    mark(end, lastEndDist);
    nodes.push_back(end);
  }
  return true;
}
