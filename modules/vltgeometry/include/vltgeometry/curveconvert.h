#pragma once
// Copies of host curves and conversions between curve entities and the
// geometry library's curves. What is handed out is new, in no drawing, and
// carries geometry only; an empty pointer means there is no result.
#include "db/dbcurve.h"
#include "ge/arc3d.h"
#include "ge/nurbcurve3d.h"

#include <memory>

class AcDbArc;
class AcDbSpline;

namespace vlt::geom {

class VLT_GeomCurve;

// A copy of the curve (a segment gives a new segment wrapping a copy of its
// curve); a null pointer gives an empty result.
std::shared_ptr<AcDbCurve> copyCurve(const AcDbCurve& curve);
std::shared_ptr<AcDbCurve> copyCurve(const AcDbCurve* curve);

// The geometry curve of a segment's wrapped curve, and of any curve entity.
std::shared_ptr<AcGeCurve3d> createGeCurve(const VLT_GeomCurve& segment);
std::shared_ptr<AcGeCurve3d> createGeCurveFromAcDbCurve(const AcDbCurve& curve);

// The spline's NURBS curve.
std::shared_ptr<AcGeNurbCurve3d> toGeNurbCurve(const AcDbSpline& spline);

}  // namespace vlt::geom

namespace vlt {

// Sets the host arc from the geometry arc: centre, normal, radius and the
// angles measured from the normal's arbitrary axis.
void to_arc(const AcGeCircArc3d& source, AcDbArc& target);

}  // namespace vlt
