#pragma once
// A clip boundary pushed on a geometry: a polygon in the plane of its
// normal and point, with optional front and back clipping.
#include "ge/arrays.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

struct AcGiClipBoundary {
  AcGeVector3d m_vNormal = AcGeVector3d::kZAxis;
  AcGePoint3d m_ptPoint = AcGePoint3d::kOrigin;
  AcGePoint2dArray m_aptPoints;
  AcGeMatrix3d m_xToClipSpace;
  AcGeMatrix3d m_xInverseBlockRefXForm;
  bool m_bClippingFront = false;
  bool m_bClippingBack = false;
  double m_dFrontClipZ = 0.0;
  double m_dBackClipZ = 0.0;
  bool m_bDrawBoundary = false;
};
