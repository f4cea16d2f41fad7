#include "entities/dbentfiling.h"

#include "ge/acge.h"

#include <algorithm>
#include <cmath>

namespace vlt::db {

AcGeVector3d sanitizedNormal(const AcGeVector3d& n) {
  if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z) || n.length() < 1e-12)
    return AcGeVector3d::kZAxis;
  // A unit normal stays as it is (normalising again may move the last bit).
  const double length = n.length();
  if (std::fabs(length - 1.0) < 1e-14) return n;
  if (std::isfinite(length)) return n.normal();
  // Components so large that the length overflows: scaled down by the
  // largest first, they give the unit normal of the same direction.
  const double largest = std::max({std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)});
  return (n / largest).normal();
}

double normalizedAngle(double a) {
  if (!std::isfinite(a)) return 0.0;
  a = std::fmod(a, AcGe::k2Pi);
  if (a < 0.0) a += AcGe::k2Pi;
  if (a >= AcGe::k2Pi) a = 0.0;
  return a;
}

bool finite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool finite(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(double v) { return std::isfinite(v); }
bool finiteAngle(double radians) { return std::isfinite(radians * (180.0 / AcGe::kPi)); }

Acad::ErrorStatus refusedDwgRecord(AcDbDwgFiler* filer) {
  filer->setFilerStatus(Acad::eDwgReadFailed);
  return Acad::eDwgReadFailed;
}

Acad::ErrorStatus refusedDxfRecord(AcDbDxfFiler* filer, const ACHAR* what) {
  filer->setError(Acad::eDxfReadFailed, L"%s", what);
  return Acad::eDxfReadFailed;
}

}  // namespace vlt::db
