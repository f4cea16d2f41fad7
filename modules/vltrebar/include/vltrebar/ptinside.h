#pragma once
// Whether a point lies inside a closed polyline.
class AcDbPolyline;
class AcGePoint3d;

// 1 inside, 0 outside, `onBoundary` for a point on the polyline. Rays from
// the point, turned by 0.1 radian about the polyline's normal each time,
// vote by the parity of their crossings until one side leads by two.
int vltTestPtInside(const AcGePoint3d& point, const AcDbPolyline& polyline, int onBoundary);
