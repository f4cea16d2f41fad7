/*
 * Prints a point as text, for example Point3d(1, 2.5, 0).
 */
#include "vltgeometry/pointprinter.h"

std::wostream& operator<<(std::wostream& out, const AcGePoint3d& point) {
  return out << L"Point3d(" << point.x << L", " << point.y << L", " << point.z << L")";
}
