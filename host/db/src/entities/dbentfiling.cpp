#include "entities/dbentfiling.h"

#include "ge/acge.h"

#include <cmath>

namespace vlt::db {

Acad::ErrorStatus readDxfSubclass(AcDbDxfFiler* filer, const ACHAR* subclass,
                                  const std::function<void(const resbuf&)>& item) {
  if (!filer->atSubclassData(subclass)) return filer->setError(Acad::eBadDxfSequence, L"no %s data", subclass);
  resbuf rb{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&rb) != Acad::eOk) break;
    if (rb.restype == AcDb::kDxfSubclass || rb.restype >= 1000 || rb.restype == AcDb::kDxfXDataStart) {
      filer->pushBackItem();
      break;
    }
    item(rb);
  }
  return filer->filerStatus();
}

AcGeVector3d sanitizedNormal(const AcGeVector3d& n) {
  if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z) || n.length() < 1e-12)
    return AcGeVector3d::kZAxis;
  // A unit normal stays as it is (normalising again may move the last bit).
  if (std::fabs(n.length() - 1.0) < 1e-14) return n;
  return n.normal();
}

double normalizedAngle(double a) {
  if (!std::isfinite(a)) return 0.0;
  a = std::fmod(a, AcGe::k2Pi);
  if (a < 0.0) a += AcGe::k2Pi;
  if (a >= AcGe::k2Pi) a = 0.0;
  return a;
}

bool finite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool finite(double v) { return std::isfinite(v); }

}  // namespace vlt::db
