// The segmented curve's grips: every segment offers its own, moves are
// routed back to the segment that made the grip, and the neighbouring
// segments follow a moved one so that the chain stays connected.
#include "vltgeometry/segmentedcurve.h"

#include "vlt_assert/report.h"
#include "vltbase/gl.h"

#include <boost/bind/bind.hpp>

#include <map>
#include <tuple>

namespace vlt::geom {

namespace {

// The grips of two segments may carry the same application data (the
// host's own grips carry their index), so the curve hands the host a token
// of its own per segment grip instead: it names the curve, the segment and
// the segment's own data, which the segment gets back when its grip moves.
// Tokens live per drawing, at one place per curve, segment and data.
struct GripToken {
  const VLT_SegmentedCurve* curve = nullptr;
  void* appData = nullptr;
};
using TokenKey = std::tuple<const VLT_SegmentedCurve*, unsigned, void*>;
VLT_CDocData<std::map<TokenKey, GripToken>> s_gripTokens;

}  // namespace

Acad::ErrorStatus VLT_SegmentedCurve::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                       const int gripSize, const AcGeVector3d& curViewDir,
                                                       const int bitflags) const {
  using namespace boost::placeholders;
  assertReadEnabled();
  vlt::GripManager::ScopedCreator creator(objectId(), grips);
  if (m_showGrips && canBeModified()) {
    std::map<const void*, unsigned>& segGrips = ms_segGrips.get(database());
    std::map<TokenKey, GripToken>& tokens = s_gripTokens.get(database());
    for (unsigned i = 0; i < m_segs.size(); ++i) {
      const VLT_GeomCurve& seg = *m_segs[i];
      const unsigned marker = creator.getRecentGripsMarker();
      AcDbGripDataPtrArray own;
      seg.getGripPoints(own, curViewUnitSize, gripSize, curViewDir, bitflags);
      const bool spline = seg.getCurveType() == CT_SPLINE;
      if (spline && creator.getRecentGripsMarker() > marker) {
        AcDbGripDataPtrArray recent;
        creator.getRecentGrips(recent);
        for (int g = static_cast<int>(marker); g < recent.length(); ++g) {
          auto* info = static_cast<vlt::GripManager::GripInfo*>(recent[g]->appData());
          VLT_ASSERT(info);
          if (info == nullptr) continue;
          VLT_ASSERT(info->magic == 0x12344321);
          if (info->magic != vlt::GripManager::kMagic) continue;
          info->moveFn = boost::bind(&VLT_SegmentedCurve::forward_spline_onMoveFitPoint, i, info->moveFn, _1, _2, _3, _4);
        }
      }
      for (int g = 0; g < own.length(); ++g) {
        grips.append(own[g]);
        if (spline) continue;
        GripToken& token = tokens[TokenKey(this, i, own[g]->appData())];
        token = GripToken{this, own[g]->appData()};
        own[g]->setAppData(&token);
        segGrips[&token] = i;
      }
    }
  }
  onGetGripPoints(creator);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                          const AcGeVector3d& offset, const int bitflags) {
  if (offset.isZeroLength() || gripAppData.isEmpty()) return Acad::eOk;
  assertWriteEnabled();
  const bool closed = isClosed();
  AcGeVector3d adjusted = offset;
  onPreMoveGrips(adjusted);
  if (adjusted.isZeroLength()) return Acad::eOk;

  vlt::GripManager& manager = vlt::GripManager::instance();
  AcDbVoidPtrArray mine, others;
  manager.filterMyAppData(database(), gripAppData, mine, others);
  manager.onMove(this, mine, adjusted, {});

  if (m_showGrips) {
    // An entry of another curve, or whose index names no segment of this
    // curve (the map is never pruned), is not this curve's grip.
    const std::map<const void*, unsigned>& segGrips = ms_segGrips.get(database());
    std::map<SegmentPtr, AcDbVoidPtrArray> bySegment;
    for (int i = 0; i < others.length(); ++i) {
      const auto it = segGrips.find(others[i]);
      if (it == segGrips.end() || it->second >= m_segs.size()) continue;
      const auto* token = static_cast<const GripToken*>(it->first);
      if (token->curve != this) continue;
      bySegment[m_segs[it->second]].append(token->appData);
    }
    std::set<SegmentPtr> moved;
    for (const auto& [seg, appData] : bySegment) {
      moved.insert(seg);
      seg->moveGripPointsAt(appData, adjusted, bitflags);
    }
    onMovedGrips(moved, closed);
  }
  onGeometryChanged();
  return Acad::eOk;
}

void VLT_SegmentedCurve::onMovedGrips(const std::set<SegmentPtr>& moved, bool closed) {
  VLT_ASSERT(m_showGrips);
  if (m_segs.size() <= 1) {
    onGeometryChanged();
    recordGraphicsModified(true);
    return;
  }
  for (std::size_t i = 0; i < m_segs.size(); ++i) {
    const bool last = i + 1 == m_segs.size();
    if (last && !closed) return;
    const SegmentPtr& thisSeg = m_segs[i];
    const SegmentPtr& nextSeg = m_segs[last ? 0 : i + 1];
    VLT_ASSERT(thisSeg != 0 && nextSeg != 0 && thisSeg != nextSeg);
    if (!thisSeg || !nextSeg || thisSeg == nextSeg) continue;
    if (thisSeg->endPoint().isEqualTo(nextSeg->startPoint(), gTol())) continue;
    if (moved.count(thisSeg) == 0) {
      thisSeg->setEndPoint(nextSeg->startPoint());
    } else {
      nextSeg->setStartPoint(thisSeg->endPoint());
    }
  }
  for (auto it = m_segs.begin(); it != m_segs.end();) {
    VLT_ASSERT(*it);
    if (!*it || (*it)->length() < GL_EPS) {
      it = m_segs.erase(it);
    } else {
      ++it;
    }
  }
  onGeometryChanged();
  recordGraphicsModified(true);
}

void VLT_SegmentedCurve::forward_spline_onMoveFitPoint(unsigned k, const vlt::GripManager::MoveFn& moveHandler,
                                                       AcDbEntity* entity, const AcDbObjectId& id, void* appData,
                                                       const AcGeVector3d& offset) {
  if (offset.isZeroLength()) return;
  VLT_SegmentedCurve* elem = VLT_SegmentedCurve::cast(entity);
  VLT_ASSERT(elem);
  if (elem == nullptr) return;
  elem->assertWriteEnabled();
  // A grip of a segment the curve no longer has: reported, nothing moves.
  VLT_ASSERT(k < elem->m_segs.size())(k)(elem->m_segs.size()).debug("out of bounds");
  if (k >= elem->m_segs.size()) return;
  VLT_GeomCurve* seg = elem->m_segs[k].get();
  VLT_ASSERT(seg);
  VLT_ASSERT(seg->getCurveType() == CT_SPLINE);
  VLT_ASSERT(moveHandler);
  if (seg == nullptr || !moveHandler) return;
  moveHandler(seg, id, appData, offset);
}

void VLT_SegmentedCurve::onMoveOldGripPointOfCurve(unsigned k, int gripIndex, AcDbEntity* entity,
                                                   const AcDbObjectId&, void*, const AcGeVector3d& offset) {
  if (offset.isZeroLength()) return;
  VLT_SegmentedCurve* elem = VLT_SegmentedCurve::cast(entity);
  VLT_ASSERT(elem);
  if (elem == nullptr) return;
  elem->assertWriteEnabled();
  VLT_ASSERT(k < elem->m_segs.size())(k)(elem->m_segs.size()).debug("out of bounds");
  if (k >= elem->m_segs.size()) return;
  AcDbIntArray indices;
  indices.append(gripIndex);
  elem->m_segs[k]->moveGripPointsAt(indices, offset);
}

// ---- single segments and parts ----

bool VLT_SegmentedCurve::splitSegmentAt(const AcGePoint3d& pt, unsigned* index) {
  assertWriteEnabled();
  VLT_ASSERT(!empty());
  if (m_segs.empty()) return false;
  double dist = 0.0;
  if (getDistAtPoint(pt, dist) != Acad::eOk) return false;
  const auto [i, local] = _getSegmentIdxAndLocalParamForDist(dist);
  if (i >= m_segs.size()) return false;
  if (index != nullptr) *index = i;
  AcGeDoubleArray params;
  params.append(local);
  AcDbVoidPtrArray pieces;
  m_segs[i]->getSplitCurves(params, pieces);
  if (pieces.length() != 2) {
    for (int p = 0; p < pieces.length(); ++p) delete static_cast<AcRxObject*>(pieces[p]);
    return false;
  }
  const auto at = m_segs.begin() + i;
  m_segs.insert(at, {SegmentPtr(static_cast<VLT_GeomCurve*>(pieces[0])), SegmentPtr(static_cast<VLT_GeomCurve*>(pieces[1]))});
  m_segs.erase(m_segs.begin() + i + 2);
  onGeometryChanged();
  recordGraphicsModified(true);
  return true;
}

Acad::ErrorStatus VLT_SegmentedCurve::createCurve(double fromS, double toS, VLT_SegmentedCurve*& out) const {
  assertReadEnabled();
  out = nullptr;
  AcGePoint3d from, to;
  double fromParam = 0.0, toParam = 0.0;
  if (getPointAtDist(fromS, from) != Acad::eOk) VLT_REPORT("this->getPointAtDist( fromS, from )");
  if (getPointAtDist(toS, to) != Acad::eOk) VLT_REPORT("this->getPointAtDist( toS, to )");
  if (getParamAtDist(fromS, fromParam) != Acad::eOk) VLT_REPORT("this->getParamAtDist( fromS, fromParam )");
  if (getParamAtDist(toS, toParam) != Acad::eOk) VLT_REPORT("this->getParamAtDist( toS, toParam )");
  AcGeDoubleArray params;
  params.append(fromParam);
  params.append(toParam);
  AcDbVoidPtrArray segs;
  if (getSplitCurves(params, segs) != Acad::eOk) VLT_REPORT("this->getSplitCurves( params, segs )");
  if (segs.isEmpty()) return Acad::eInvalidInput;
  VLT_ASSERT(segs.length() <= 3)(segs.length()).debug("split curves should not return more than a max of 3 segmented (!) curves");
  bool complete = false;
  for (int p = 0; p < segs.length(); ++p) {
    VLT_SegmentedCurve* piece = VLT_SegmentedCurve::cast(static_cast<AcRxObject*>(segs[p]));
    if (piece == nullptr || complete) {
      delete static_cast<AcRxObject*>(segs[p]);
      continue;
    }
    if (out == nullptr) {
      if (piece->startPoint().isEqualTo(from, gTol())) {
        out = piece;
      } else {
        delete piece;
      }
    } else {
      for (const SegmentPtr& seg : piece->m_segs) {
        VLT_ASSERT(seg);
        if (!seg) continue;
        const bool ok = out->appendSegment(SegmentPtr(seg->makeClone()), AF_SNAP);
        VLT_ASSERT(ok);
      }
      delete piece;
    }
    if (out != nullptr && !out->m_segs.empty() && out->endPoint().isEqualTo(to, gTol())) complete = true;
  }
  if (out != nullptr && out->m_segs.empty()) {
    delete out;
    out = nullptr;
  }
  return out != nullptr ? Acad::eOk : Acad::eInvalidInput;
}

}  // namespace vlt::geom
