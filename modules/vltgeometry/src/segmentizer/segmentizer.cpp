// The segmentizer: lines and arcs of an entity by value, chains of them and
// their comparison.
#include "vltgeometry/segmentizer.h"

#include "db/dbents.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vlt::segmentizer {

CurveSegment::CurveSegment(CurveSegmentType type, const AcGePoint3d& start, const AcGePoint3d& end, double length,
                           const AcGeVector3d& normal)
    : segType_(type), startPoint_(start), endPoint_(end), length_(length), normal_(normal) {}

bool CurveSegment::isEqualTo(const CurveSegment& other, double tol) const {
  return segType_ == other.segType_ && std::fabs(length_ - other.length_) < 0.001 &&
         startPoint_.distanceTo(other.startPoint_) < tol && endPoint_.distanceTo(other.endPoint_) < tol &&
         center_.distanceTo(other.center_) < tol && std::fabs(radius_ - other.radius_) < tol;
}

namespace {

bool allows(const CurveSegmentTypes& allowed, CurveSegmentType type) {
  return allowed.empty() || std::find(allowed.begin(), allowed.end(), type) != allowed.end();
}

CurveSegment segmentOf(const AcDbLine& line) {
  const AcGeVector3d dir = line.endPoint() - line.startPoint();
  CurveSegment seg(kLineSegment, line.startPoint(), line.endPoint(), dir.length(), line.normal());
  seg.startTangent_ = seg.endTangent_ = dir.normal(AcGeContext::gTol);
  return seg;
}

CurveSegment segmentOf(const AcDbArc& arc) {
  CurveSegment seg;
  seg.segType_ = kArcSegment;
  VLT_ASSERT_STATUS(arc.getStartPoint(seg.startPoint_));
  VLT_ASSERT_STATUS(arc.getEndPoint(seg.endPoint_));
  double ds = 0.0, de = 0.0;
  VLT_ASSERT_STATUS(arc.getDistAtPoint(seg.startPoint_, ds));
  VLT_ASSERT_STATUS(arc.getDistAtPoint(seg.endPoint_, de));
  seg.length_ = std::fabs(de - ds);
  seg.normal_ = arc.normal();
  seg.center_ = arc.center();
  seg.radius_ = arc.radius();
  arc.getFirstDeriv(seg.startPoint_, seg.startTangent_);
  arc.getFirstDeriv(seg.endPoint_, seg.endTangent_);
  seg.startTangent_ = seg.startTangent_.normal(AcGeContext::gTol);
  seg.endTangent_ = seg.endTangent_.normal(AcGeContext::gTol);
  VLT_ASSERT(seg.startTangent_.isUnitLength());
  VLT_ASSERT(seg.endTangent_.isUnitLength());
  seg.startAngle_ = arc.startAngle();
  seg.endAngle_ = arc.endAngle();
  return seg;
}

void reverseSegment(CurveSegment& seg) {
  std::swap(seg.startPoint_, seg.endPoint_);
  if (seg.segType_ == kLineSegment) {
    seg.startTangent_.negate();
    seg.endTangent_.negate();
  } else if (seg.segType_ == kArcSegment) {
    std::swap(seg.startTangent_, seg.endTangent_);
    seg.startTangent_.negate();
    seg.endTangent_.negate();
  }
}

bool coincide(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b, AcGeContext::gTol); }

}  // namespace

bool getSegmentsFromElement(const AcDbEntity& entity, CurveSegments& segments, const CurveSegmentTypes& allowed) {
  if (const AcDbArc* arc = AcDbArc::cast(&entity)) {
    if (!allows(allowed, kArcSegment)) return false;
    segments.push_back(segmentOf(*arc));
    return true;
  }
  if (const AcDbLine* line = AcDbLine::cast(&entity)) {
    if (!allows(allowed, kLineSegment)) return false;
    segments.push_back(segmentOf(*line));
    return true;
  }
  AcDbVoidPtrArray pieces;
  VLT_ASSERT_STATUS(entity.explode(pieces));
  const bool lines = allows(allowed, kLineSegment), arcs = allows(allowed, kArcSegment);
  for (int i = 0; i < pieces.length(); ++i) {
    const AcDbEntity* ent = AcDbEntity::cast(static_cast<AcRxObject*>(pieces[i]));
    const AcDbLine* line = AcDbLine::cast(ent);
    const AcDbArc* arc = AcDbArc::cast(ent);
    if (line != nullptr && lines) {
      segments.push_back(segmentOf(*line));
    } else if (arc != nullptr && arcs) {
      segments.push_back(segmentOf(*arc));
    } else {
      VLT_ASSERT(false)
          .addValue(std::wstring(ent != nullptr ? ent->isA()->name() : L"(none)"), "ent->isA()->name()")
          .debug("unhandled element type!");
    }
  }
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcRxObject*>(pieces[i]);
  return true;
}

// Opened in the drawing the id belongs to (a null id: the working one).
bool getSegmentsFromElement(const AcDbObjectId& id, CurveSegments& segments, const CurveSegmentTypes& allowed) {
  try {
    VLT_DOZTransactionManager tm(id.database(), false);
    AcDbObject* object = nullptr;
    VLT_ASSERT_STATUS(tm.getObject(object, id, AcDb::kForRead));
    const AcDbEntity* entity = AcDbEntity::cast(object);
    if (entity == nullptr) return false;
    return getSegmentsFromElement(*entity, segments, allowed);
  } catch (const std::runtime_error&) {
    return false;  // no drawing to open it in
  }
}

bool makeContinuous(CurveSegments& segments) {
  if (segments.size() <= 1) return true;
  CurveSegment& first = segments[0];
  const CurveSegment& second = segments[1];
  if (!coincide(first.endPoint_, second.startPoint_) &&
      (coincide(first.startPoint_, second.startPoint_) || coincide(first.startPoint_, second.endPoint_))) {
    reverseSegment(first);
  }
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const AcGePoint3d previousEnd = segments[i - 1].endPoint_;
    if (coincide(segments[i].startPoint_, previousEnd)) continue;
    if (!coincide(segments[i].endPoint_, previousEnd)) return false;
    reverseSegment(segments[i]);
  }
  return true;
}

bool isContinuous(const CurveSegments& segments, vlt::Continuity continuity) {
  if (segments.size() <= 1) return true;
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const CurveSegment& a = segments[i - 1];
    const CurveSegment& b = segments[i];
    if (continuity >= 0 && !a.endPoint_.isEqualTo(b.startPoint_, AcGeContext::gTol)) return false;
    if (continuity > 0 && !a.endTangent_.isEqualTo(b.startTangent_, AcGeContext::gTol)) return false;
  }
  return true;
}

bool areCurveSegmentListsIdentical_IgnorePosition(const CurveSegments& first, const CurveSegments& second) {
  return std::all_of(first.begin(), first.end(), [&](const CurveSegment& a) {
    return std::find(second.begin(), second.end(), a) != second.end();
  });
}

bool areGeometricallyIdentical(const AcDbObjectId& first, const AcDbObjectId& second) {
  CurveSegments a, b;
  if (!getSegmentsFromElement(first, a, {})) return false;
  if (!getSegmentsFromElement(second, b, {})) return false;
  return areCurveSegmentListsIdentical_IgnorePosition(a, b);
}

}  // namespace vlt::segmentizer
