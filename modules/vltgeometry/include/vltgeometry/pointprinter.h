#pragma once
// Points on wide output streams: "Point3d(" x ", " y ", " z ")", the numbers
// in the stream's own format.
#include "ge/point3d.h"

#include <ostream>

std::wostream& operator<<(std::wostream& out, const AcGePoint3d& point);
