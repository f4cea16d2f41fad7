#pragma once
// Shape comparison of light-weight polylines: two polylines have the same
// shape when one can be laid onto the other by moving it, turning it in its
// plane and tilting its plane (and, when asked, running it backwards or
// mirroring it). The working polylines are local and never join a drawing.
#include "core/acarray.h"
#include "core/acad_status.h"
#include "db/dbpl.h"

// Rebuilds `destination` through the source's points in the opposite order,
// each arc with the opposite bulge (vertex 0 of a closed source stays first).
Acad::ErrorStatus vlt_copyPolyReversed(const AcDbPolyline& source, AcDbPolyline& destination);

// Rebuilds `result` as a copy of `toMove` laid onto `reference`: in its
// plane orientation, with vertex 0 on the reference's vertex 0 and the first
// edge along the reference's first edge.
Acad::ErrorStatus vlt_moveIntoPoly(const AcDbPolyline& toMove, const AcDbPolyline& reference, AcDbPolyline& result);

// 1 when a and b have the same shape, else 0. Every segment is compared,
// the closing one of closed polylines too. `tolerance` sets one tolerance
// for all segments; `tolerances` one per segment (each segment then
// compared from a common start point; segments beyond the list keep the
// single or default tolerance). Null flags count as false. Two polylines
// without vertices have the same shape.
int vlt_comparePoly(const AcDbPolyline& a, const AcDbPolyline& b, const double* tolerance = nullptr,
                    const AcArray<double>* tolerances = nullptr, const bool* reverse = nullptr,
                    const bool* mirror = nullptr);
