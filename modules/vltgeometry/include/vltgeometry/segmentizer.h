#pragma once
// The segmentizer: a drawing entity as a plain list of line and arc
// segments held by value (end points, length, arc data, unit tangents,
// normal), independent of the drawing, and the operations on such lists:
// orienting them into one chain, testing continuity, and comparing
// segments, lists and entities geometrically.
#include "db/dbentity.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <cstdint>
#include <deque>

namespace vlt {

// How continuous a chain must be: 0 or above its joints meet, above 0 they
// also share their tangents; below 0 nothing is asked.
enum Continuity : int {
  kNoContinuity = -1,
  kPositionContinuity = 0,
  kTangentContinuity = 1,
};

}  // namespace vlt

namespace vlt::segmentizer {

enum CurveSegmentType : std::int32_t {
  kLineSegment = 0,
  kArcSegment = 1,
};

struct CurveSegment {
  CurveSegment() = default;
  // The kind, the end points, the length and the normal; the arc data and
  // the tangents are zero.
  CurveSegment(CurveSegmentType type, const AcGePoint3d& start, const AcGePoint3d& end, double length,
               const AcGeVector3d& normal);

  // Same kind, lengths within 0.001 and end points, centres and radii
  // within tol (all strictly). Direction matters; tangents, angles and
  // normals are not compared.
  bool isEqualTo(const CurveSegment& other, double tol) const;
  bool operator==(const CurveSegment& other) const { return isEqualTo(other, 0.001); }

  CurveSegmentType segType_ = kLineSegment;
  AcGePoint3d startPoint_;
  AcGePoint3d endPoint_;
  double length_ = 0.0;
  AcGePoint3d center_;
  double radius_ = 0.0;
  double startAngle_ = 0.0;
  double endAngle_ = 0.0;
  AcGeVector3d startTangent_;
  AcGeVector3d endTangent_;
  AcGeVector3d normal_;
};

using CurveSegments = std::deque<CurveSegment>;
// An empty list allows every kind.
using CurveSegmentTypes = std::deque<CurveSegmentType>;

// Appends the entity's segments: a line or an arc itself (false, adding
// nothing, when its kind is not allowed), any other entity the lines and
// arcs its explosion gives (one level; other pieces are reported).
bool getSegmentsFromElement(const AcDbEntity& entity, CurveSegments& segments, const CurveSegmentTypes& allowed);
// The same for the entity of the id, opened for read in the working drawing.
bool getSegmentsFromElement(const AcDbObjectId& id, CurveSegments& segments, const CurveSegmentTypes& allowed);

// Turns segments round so that each starts where the one before ends; the
// order stays. False at the first gap (the segments before it stay turned).
bool makeContinuous(CurveSegments& segments);
bool isContinuous(const CurveSegments& segments, vlt::Continuity continuity);
// Every segment of the first list has an equal one in the second.
bool areCurveSegmentListsIdentical_IgnorePosition(const CurveSegments& first, const CurveSegments& second);
bool areGeometricallyIdentical(const AcDbObjectId& first, const AcDbObjectId& second);

}  // namespace vlt::segmentizer
