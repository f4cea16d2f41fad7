#include "ge/pointoncurve.h"

AcGeVector2d AcGePointOnCurve2d::deriv(int order) const {
  if (!m_curve || order < 1) return {};
  AcGeVector2dArray d;
  m_curve->evalPoint(m_param, order, d);
  return d.length() >= order ? d[order - 1] : AcGeVector2d();
}

AcGeVector3d AcGePointOnCurve3d::deriv(int order) const {
  if (!m_curve || order < 1) return {};
  AcGeVector3dArray d;
  m_curve->evalPoint(m_param, order, d);
  return d.length() >= order ? d[order - 1] : AcGeVector3d();
}

void AcGeCurve2d::getClosestPointTo(const AcGePoint2d& p, AcGePointOnCurve2d& result, const AcGeTol& tol) const {
  result.setCurve(*this).setParameter(paramOf(p, tol));
}

void AcGeCurve3d::getClosestPointTo(const AcGePoint3d& p, AcGePointOnCurve3d& result, const AcGeTol& tol) const {
  result.setCurve(*this).setParameter(paramOf(p, tol));
}
