#include "ge/point2d.h"

#include <cmath>

#include "ge/line2d.h"
#include "ge/matrix2d.h"

const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);

AcGePoint2d& AcGePoint2d::setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  const double xx = m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2];
  const double yy = m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2];
  const double w = m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2];
  if (w != 1.0 && w != 0.0) return set(xx / w, yy / w);
  return set(xx, yy);
}

AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  AcGePoint2d r;
  return r.setToProduct(m, p);
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& m) { return setToProduct(m, AcGePoint2d(*this)); }

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrtPoint) {
  AcGeVector2d v = *this - wrtPoint;
  v.rotateBy(angle);
  return *this = wrtPoint + v;
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d& AcGePoint2d::mirror(const AcGeLine2d& line) { return transformBy(AcGeMatrix2d::mirroring(line)); }
