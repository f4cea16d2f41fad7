#pragma once
// The light-weight polyline's two ways of taking a transform, each on its
// own, so that the plan's way can be held against the general one.
#include "db/dbpl.h"

namespace vlt::db {

struct PolylineTransforms {
  // Whether the plan's way applied (the polyline is unchanged when not).
  static bool inPlan(AcDbPolyline& p, const AcGeMatrix3d& m) { return p.transformInPlan(m); }
  static Acad::ErrorStatus inAnyPlane(AcDbPolyline& p, const AcGeMatrix3d& m) { return p.transformInAnyPlane(m); }
  // The width a vertex added without widths takes (scaled with the rest).
  static double constantWidth(const AcDbPolyline& p) { return p.mConstantWidth; }
};

}  // namespace vlt::db
