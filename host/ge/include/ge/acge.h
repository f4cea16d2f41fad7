#pragma once
// Enumerations of the geometry library (namespace AcGe).

namespace AcGe {

// Type of a geometry entity, as answered by AcGeEntity2d/3d::type().
enum EntityId {
  kEntity2d,
  kEntity3d,
  kPointEnt2d,
  kPointEnt3d,
  kPosition2d,
  kPosition3d,
  kPointOnCurve2d,
  kPointOnCurve3d,
  kPointOnSurface,
  kBoundedPlane,
  kCircArc2d,
  kCircArc3d,
  kConic2d,
  kConic3d,
  kCurve2d,
  kCurve3d,
  kEllipArc2d,
  kEllipArc3d,
  kLine2d,
  kLine3d,
  kLinearEnt2d,
  kLinearEnt3d,
  kLineSeg2d,
  kLineSeg3d,
  kPlanarEnt,
  kPlane,
  kRay2d,
  kRay3d,
  kSurface,
  kSphere,
  kCylinder,
  kTorus,
  kCone,
  kSplineEnt2d,
  kPolyline2d,
  kAugPolyline2d,
  kNurbCurve2d,
  kDSpline2d,
  kCubicSplineCurve2d,
  kSplineEnt3d,
  kPolyline3d,
  kAugPolyline3d,
  kNurbCurve3d,
  kDSpline3d,
  kCubicSplineCurve3d,
  kTrimmedCrv2d,
  kCompositeCrv2d,
  kCompositeCrv3d,
  kExternalSurface,
  kNurbSurface,
  kTrimmedSurface,
  kOffsetSurface,
  kEnvelope2d,
  kCurveBoundedSurface,
  kExternalCurve3d,
  kExternalCurve2d,
  kSurfaceCurve2dTo3d,
  kSurfaceCurve3dTo2d,
  kExternalBoundedSurface,
  kCurveCurveInt2d,
  kCurveCurveInt3d,
  kBoundBlock2d,
  kBoundBlock3d,
  kOffsetCurve2d,
  kOffsetCurve3d,
  kPolynomCurve3d,
  kBezierCurve3d,
  kObject,
  kFitData3d,
  kHatch,
  kTrimmedCurve2d,
  kTrimmedCurve3d,
  kCurveSampleData,
  kEllipCone,
  kEllipCylinder,
  kIntervalBoundBlock,
  kClipBoundary2d,
  kExternalObject,
  kCurveSurfaceInt,
  kSurfaceSurfaceInt,
  kHelix
};

// Outcome of the operations that can meet degenerate input.
enum ErrorCondition {
  kOk,
  k0This,
  k0Arg1,
  k0Arg2,
  kPerpendicularArg1Arg2,
  kEqualArg1Arg2,
  kEqualArg1Arg3,
  kEqualArg2Arg3,
  kLinearlyDependentArg1Arg2Arg3,
  kArg1TooBig,
  kArg1OnThis,
  kArg1InsideThis,
  kNonCoplanarGeometry,
  kDegenerateGeometry,
  kSingularPoint
};

// How an offset curve closes the gaps at the joints of a composite.
enum OffsetCrvExtType { kFillet, kChamfer, kExtend };

// Where a point lies relative to a closed region.
enum PointContainment { kInside, kOutside, kOnBoundary };

// How fit-point interpolation spaces the knots.
enum KnotParameterization { kChord = 0x0, kSqrtChord, kUniform, kCustomParameterization = 0xF, kNotDefinedKnotParam = 0x10 };

// Planarity of a curve or an entity.
enum Planarity { kNonPlanar, kPlanar, kLinear };


// How a curve's parameter relates to a surface (used by NURBS surfaces).
enum NurbSurfaceProperties {
  kOpen = 0x01,
  kClosed = 0x02,
  kPeriodic = 0x04,
  kRational = 0x08,
  kNoPoles = 0x10,
  kPoleAtMin = 0x20,
  kPoleAtMax = 0x40,
  kPoleAtBoth = 0x80
};

// Constants of the library.
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double k2Pi = 2.0 * kPi;
inline constexpr double kHalfPi = 0.5 * kPi;

}  // namespace AcGe
