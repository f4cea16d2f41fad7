#pragma once
// The arc offset of the segment's offsets: a new arc with the source arc's
// plane, centre and angles and its radius increased by the offset (the
// caller's). A zero normal or a radius that the offset takes to the
// tolerance or below gives eInvalidInput and no arc.
#include "db/dbents.h"

namespace vlt::geom {

Acad::ErrorStatus offsetArc(const AcDbArc& source, const AcGeVector3d& normal, double offset, AcDbArc*& newArc);

}  // namespace vlt::geom
