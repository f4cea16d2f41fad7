// The segmented curve's derived curves, segment by segment: projections,
// offsets, the curves between split parameters, extension by a parameter,
// moving stretch points and explosion.
#include "vltgeometry/segmentedcurve.h"

#include "vlt_assert/report.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/transactionmanager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vlt::geom {

namespace {

// Deletes the objects of a pointer array that are still in it.
void deleteAll(AcDbVoidPtrArray& objects) {
  for (int i = 0; i < objects.length(); ++i) delete static_cast<AcRxObject*>(objects[i]);
  objects.setLogicalLength(0);
}

}  // namespace

template <class Project>
Acad::ErrorStatus VLT_SegmentedCurve::projected(Project&& project, AcDbCurve*& out) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  auto curve = std::make_unique<VLT_SegmentedCurve>();
  for (const SegmentPtr& seg : m_segs) {
    AcDbCurve* piece = nullptr;
    const Acad::ErrorStatus es = project(*seg, piece);
    if (es != Acad::eOk) {
      delete piece;
      return es;
    }
    const bool appended = curve->appendSegment(createSegment(std::shared_ptr<AcDbCurve>(piece)), AF_SNAP | AF_NOTIFY_CHANGE);
    VLT_ASSERT(appended);
    if (!appended) return Acad::eDegenerateGeometry;
  }
  out = curve.release();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  return projected([&](const VLT_GeomCurve& seg, AcDbCurve*& piece) { return seg.getOrthoProjectedCurve(plane, piece); },
                   projCurve);
}

Acad::ErrorStatus VLT_SegmentedCurve::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                                        AcDbCurve*& projCurve) const {
  return projected(
      [&](const VLT_GeomCurve& seg, AcDbCurve*& piece) { return seg.getProjectedCurve(plane, projDir, piece); },
      projCurve);
}

template <class Offset>
Acad::ErrorStatus VLT_SegmentedCurve::offsetBy(Offset&& offset, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  offsetCurves.setLogicalLength(0);
  auto curve = std::make_unique<VLT_SegmentedCurve>();
  for (const SegmentPtr& seg : m_segs) {
    AcDbVoidPtrArray pieces;
    const Acad::ErrorStatus es = offset(*seg, pieces);
    if (es != Acad::eOk) {
      deleteAll(pieces);
      return es;
    }
    if (pieces.isEmpty()) return Acad::eDegenerateGeometry;
    for (int p = 0; p < pieces.length(); ++p) {
      AcDbCurve* piece = AcDbCurve::cast(static_cast<AcRxObject*>(pieces[p]));
      if (piece == nullptr) {
        VLT_ASSERT(false);
        delete static_cast<AcRxObject*>(pieces[p]);
        continue;
      }
      const bool appended =
          curve->appendSegment(createSegment(std::shared_ptr<AcDbCurve>(piece)), AF_SNAP | AF_NOTIFY_CHANGE);
      VLT_ASSERT(appended);
      if (!appended) {
        for (int rest = p + 1; rest < pieces.length(); ++rest) delete static_cast<AcRxObject*>(pieces[rest]);
        return Acad::eDegenerateGeometry;
      }
    }
  }
  offsetCurves.append(curve.release());
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                                      AcDbVoidPtrArray& offsetCurves) const {
  return offsetBy(
      [&](const VLT_GeomCurve& seg, AcDbVoidPtrArray& pieces) {
        return seg.getOffsetCurvesGivenPlaneNormal(normal, offsetDist, pieces);
      },
      offsetCurves);
}

Acad::ErrorStatus VLT_SegmentedCurve::getOffsetCurvesGivenDirection(const AcGeVector3d& dir, double dist,
                                                                    AcDbVoidPtrArray& offsetCurves) const {
  return offsetBy(
      [&](const VLT_GeomCurve& seg, AcDbVoidPtrArray& pieces) {
        return seg.getOffsetCurvesGivenDirection(dir, dist, pieces);
      },
      offsetCurves);
}

// ---- splits ----

Acad::ErrorStatus VLT_SegmentedCurve::getSplitCurves(const AcGeDoubleArray& params,
                                                     AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  if (!canBeSplit() || m_segs.empty() || params.isEmpty()) return Acad::eInvalidInput;
  const double s = 0.0;
  const double length = this->length();
  const double e = length;
  const int count = params.length();
  if (s + GL_EPS < params[0]) _extractSplitCurve(s, params[0], curveSegments);
  for (int i = 0; i + 1 < count; ++i) {
    const double thisParam = params[i], nextParam = params[i + 1];
    const double L = length;
    VLT_ASSERT((thisParam >= -GL_EPS) && (thisParam <= L+GL_EPS))(thisParam)(L);
    VLT_ASSERT((nextParam >= -GL_EPS) && (nextParam <= L+GL_EPS))(nextParam)(L);
    if (std::fabs(thisParam) > GL_EPS && std::fabs(s - nextParam) < GL_EPS) break;
    _extractSplitCurve(thisParam, nextParam, curveSegments);
  }
  const double last = params[count - 1];
  if (e - GL_EPS > last && std::fabs(s - last) > GL_EPS) _extractSplitCurve(last, e, curveSegments);
  return Acad::eOk;
}

namespace {

// The part of one segment between two of its own parameters (clamped to
// its range), as the pieces of its split that run between the two points.
void partOfSegment(const VLT_GeomCurve* seg, double p0, double p1, VLT_SegmentedCurve::Segments& pieces) {
  VLT_ASSERT(seg);
  if (seg == nullptr) return;
  double ps = 0.0, pe = 0.0;
  Acad::ErrorStatus es = seg->getStartParam(ps);
  VLT_ASSERT(seg->getStartParam(ps) == Acad::eOk)(static_cast<int>(es));
  es = seg->getEndParam(pe);
  VLT_ASSERT(seg->getEndParam(pe) == Acad::eOk)(static_cast<int>(es));
  const double localP0 = std::clamp(p0, std::min(ps, pe), std::max(ps, pe));
  const double localP1 = std::clamp(p1, std::min(ps, pe), std::max(ps, pe));
  AcGePoint3d localPts, localPte;
  if (seg->getPointAtParam(localP0, localPts) != Acad::eOk) VLT_REPORT("seg->getPointAtParam(localP0,localPts)");
  if (seg->getPointAtParam(localP1, localPte) != Acad::eOk) VLT_REPORT("seg->getPointAtParam(localP1,localPte)");
  AcGeDoubleArray localParams;
  localParams.append(localP0);
  localParams.append(localP1);
  VLT_ASSERT(localParams.length() == 2);
  AcDbVoidPtrArray split;
  seg->getSplitCurves(localParams, split);
  // The pieces that run between the two points (either way round) are kept.
  for (int i = 0; i < split.length(); ++i) {
    VLT_GeomCurve* piece = VLT_GeomCurve::cast(static_cast<AcRxObject*>(split[i]));
    const bool matches =
        piece != nullptr &&
        ((piece->startPoint().isEqualTo(localPts, gTol()) && piece->endPoint().isEqualTo(localPte, gTol())) ||
         (piece->startPoint().isEqualTo(localPte, gTol()) && piece->endPoint().isEqualTo(localPts, gTol())));
    if (matches) {
      pieces.push_back(VLT_SegmentedCurve::SegmentPtr(piece));
    } else {
      delete static_cast<AcRxObject*>(split[i]);
    }
  }
}

void wholeSegment(const VLT_GeomCurve& seg, VLT_SegmentedCurve::Segments& pieces) {
  double ps = 0.0, pe = 0.0;
  seg.getStartParam(ps);
  seg.getEndParam(pe);
  partOfSegment(&seg, ps, pe, pieces);
}

}  // namespace

Acad::ErrorStatus VLT_SegmentedCurve::_extractSplitCurve(double thisParam, double nextParam,
                                                         AcDbVoidPtrArray& curves) const {
  if (std::fabs(nextParam - thisParam) < GL_EPS) return Acad::eOk;
  const double L = length();
  VLT_ASSERT((thisParam >= -GL_EPS) && (thisParam <= L+GL_EPS))(thisParam)(L).debug("out of range");
  VLT_ASSERT((nextParam >= -GL_EPS) && (nextParam <= L+GL_EPS))(nextParam)(L).debug("out of range");
  const auto [thisSegIdx, tl] = _getSegmentIdxAndLocalParamForDist(thisParam);
  const auto [nextSegIdx, nl] = _getSegmentIdxAndLocalParamForDist(nextParam);
  VLT_ASSERT(thisSegIdx < m_segs.size())(thisSegIdx)(m_segs.size());
  VLT_ASSERT(nextSegIdx < m_segs.size())(nextSegIdx)(m_segs.size());
  // Both beyond the end: there is no segment to take a part of.
  if (thisSegIdx >= m_segs.size()) return Acad::eOk;

  Segments pieces;
  if (thisSegIdx == nextSegIdx) {
    partOfSegment(m_segs[thisSegIdx].get(), tl, nl, pieces);
  } else {
    const VLT_GeomCurve& first = *m_segs[thisSegIdx];
    double pe = 0.0;
    first.getEndParam(pe);
    if (std::fabs(pe - tl) > GL_EPS) partOfSegment(&first, tl, pe, pieces);
    for (unsigned k = thisSegIdx + 1; k < nextSegIdx && k < m_segs.size(); ++k) wholeSegment(*m_segs[k], pieces);
    if (nextSegIdx < m_segs.size()) {
      const VLT_GeomCurve& lastSeg = *m_segs[nextSegIdx];
      double ps = 0.0;
      lastSeg.getStartParam(ps);
      if (nl > ps + GL_EPS) partOfSegment(&lastSeg, ps, nl, pieces);
    }
  }
  if (pieces.empty()) return Acad::eOk;

  std::unique_ptr<AcRxObject> made(isA()->create());
  VLT_SegmentedCurve* crv = VLT_SegmentedCurve::cast(made.get());
  VLT_ASSERT(crv);
  if (crv == nullptr) return Acad::eOk;
  crv->copyFrom(this);
  crv->markAsCloned(database());
  crv->clearAndNotify();
  for (const SegmentPtr& piece : pieces) crv->appendSegment(piece, AF_SNAP | AF_NOTIFY_CHANGE);
  made.release();
  curves.append(crv);
  return Acad::eOk;
}

// ---- extension, stretching, explosion ----

namespace {

// The segment's own parameter at a distance along it; beyond its ends,
// where the host curve gives none, continued at the rate of its range
// (exact for lines and arcs).
double segmentParamAtDist(const VLT_GeomCurve& seg, double dist) {
  double param = 0.0;
  if (seg.getParamAtDist(dist, param) == Acad::eOk) return param;
  double sp = 0.0, ep = 0.0;
  const double length = seg.length();
  VLT_ASSERT_STATUS(seg.getStartParam(sp));
  VLT_ASSERT_STATUS(seg.getEndParam(ep));
  if (length <= GL_EPS) return dist < 0.0 ? sp : ep;
  const double rate = (ep - sp) / length;
  return dist < 0.0 ? sp + dist * rate : ep + (dist - length) * rate;
}

}  // namespace

Acad::ErrorStatus VLT_SegmentedCurve::extend(double newParam) {
  assertWriteEnabled();
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eInvalidInput;
  if (newParam < 0.0) {
    VLT_GeomCurve& first = *m_segs.front();
    return first.extend(segmentParamAtDist(first, newParam));
  }
  const double total = length();
  if (newParam > total) {
    // The last segment's own distance: the request less the segments
    // before it.
    VLT_GeomCurve& last = *m_segs.back();
    return last.extend(segmentParamAtDist(last, newParam - (total - last.length())));
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  assertReadEnabled();
  if (!canBeModified()) {
    VLT_ASSERT(canBeModified());
    return Acad::eNotApplicable;
  }
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  const int iSegCount = static_cast<int>(m_segs.size());
  std::vector<int> lastIndex(m_segs.size());
  int running = -1;
  for (std::size_t s = 0; s < m_segs.size(); ++s) {
    AcGePoint3dArray points;
    m_segs[s]->getStretchPoints(points);
    running += points.length();
    lastIndex[s] = running;
  }
  std::vector<AcDbIntArray> local(m_segs.size());
  for (int i = 0; i < indices.length(); ++i) {
    const int index = indices[i];
    int iSeg = 0;
    while (iSeg < iSegCount && lastIndex[static_cast<std::size_t>(iSeg)] < index) ++iSeg;
    VLT_ASSERT(iSeg < iSegCount)(iSeg)(iSegCount);
    if (iSeg >= iSegCount || index < 0) continue;  // no such stretch point
    local[static_cast<std::size_t>(iSeg)].append(iSeg == 0 ? index
                                                           : index - lastIndex[static_cast<std::size_t>(iSeg - 1)] - 1);
  }
  for (std::size_t s = 0; s < m_segs.size(); ++s) {
    if (!local[s].isEmpty()) m_segs[s]->moveStretchPointsAt(local[s], offset);
  }
  onGeometryChanged();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  Acad::ErrorStatus es = Acad::eOk;
  for (const SegmentPtr& seg : m_segs) {
    const Acad::ErrorStatus own = seg->explode(entitySet);
    if (own != Acad::eOk) es = own;
  }
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  return es;
}

}  // namespace vlt::geom
