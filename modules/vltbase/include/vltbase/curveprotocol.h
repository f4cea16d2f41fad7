#pragma once
// The host curve protocol (AcDbCurve's virtual members) as override
// declarations, named once for every curve class of the modules. A class
// derived from AcDbCurve declares the parts it answers itself in one line:
//   VLT_CURVE_PROTOCOL_OVERRIDES(closure, params, derivs, closest, splits, extend);
// and defines those members in its sources; every part left out keeps the
// answer of its base class. The parts:
//   closure      isClosed, isPeriodic
//   params       getStartParam, getEndParam, getStartPoint, getEndPoint,
//                getPointAtParam, getParamAtPoint, getDistAtParam,
//                getParamAtDist, getDistAtPoint, getPointAtDist
//   derivs       getFirstDeriv, getSecondDeriv (at a parameter and at a point)
//   closest      getClosestPointTo (nearest and along a direction)
//   projections  getOrthoProjectedCurve, getProjectedCurve
//   offsets      getOffsetCurves
//   planeOffsets getOffsetCurvesGivenPlaneNormal
//   spline       getSpline
//   splits       getSplitCurves (at parameters and at points)
//   extend       extend (to a parameter and an end to a point)
//   area         getArea
//   geCurve      getAcGeCurve
// The declarations carry the host's default arguments. The line ends with a
// semicolon like any declaration. (In the base module, which every module
// with curve classes links.)
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "db/dbcurve.h"

#define VLT_CURVE_PROTOCOL_OVERRIDES(...) \
  BOOST_PP_SEQ_FOR_EACH(VLT_CURVE_PROTOCOL_PART_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) static_assert(true, "")

#define VLT_CURVE_PROTOCOL_PART_(r, data, part) BOOST_PP_CAT(VLT_CURVE_PROTOCOL_, part)

#define VLT_CURVE_PROTOCOL_closure          \
  Adesk::Boolean isClosed() const override; \
  Adesk::Boolean isPeriodic() const override;

#define VLT_CURVE_PROTOCOL_params                                                            \
  Acad::ErrorStatus getStartParam(double& param) const override;                             \
  Acad::ErrorStatus getEndParam(double& param) const override;                               \
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;                        \
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;                          \
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;        \
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override; \
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;               \
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;               \
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;   \
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;

#define VLT_CURVE_PROTOCOL_derivs                                                                     \
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;             \
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const override; \
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;              \
  Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const override;

#define VLT_CURVE_PROTOCOL_closest                                                                  \
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,     \
                                      Adesk::Boolean extend = false) const override;                \
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction, \
                                      AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const override;

#define VLT_CURVE_PROTOCOL_projections                                                                    \
  Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const override; \
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,                \
                                      AcDbCurve*& projCurve) const override;

#define VLT_CURVE_PROTOCOL_offsets \
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

#define VLT_CURVE_PROTOCOL_planeOffsets                                                            \
  Acad::ErrorStatus getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist, \
                                                    AcDbVoidPtrArray& offsetCurves) const override;

#define VLT_CURVE_PROTOCOL_spline Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;

#define VLT_CURVE_PROTOCOL_splits                                                                                  \
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override; \
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;

#define VLT_CURVE_PROTOCOL_extend                     \
  Acad::ErrorStatus extend(double newParam) override; \
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;

#define VLT_CURVE_PROTOCOL_area Acad::ErrorStatus getArea(double& area) const override;

#define VLT_CURVE_PROTOCOL_geCurve \
  Acad::ErrorStatus getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol& tol = AcGeContext::gTol) const override;
