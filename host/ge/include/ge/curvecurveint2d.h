#pragma once
// AcGeCurveCurveInt2d: the intersections of two plane curves: single points
// with the parameters on both curves, and overlaps (stretches the curves
// share) as parameter ranges on both. Lines, rays, segments, arcs,
// polylines and composite curves are intersected in closed form piece by
// piece; other curves through a fine polygon refined by Newton steps.
// The curves are referenced, not owned, and must outlive the object.
// Points are ordered along the first curve; an index out of range answers
// the origin / false.
#include <vector>

#include "ge/curve2d.h"
#include "ge/pointoncurve.h"

class AcGeCurveCurveInt2d {
 public:
  AcGeCurveCurveInt2d() = default;
  AcGeCurveCurveInt2d(const AcGeCurve2d& curve1, const AcGeCurve2d& curve2, const AcGeTol& tol = AcGeContext::gTol);
  AcGeCurveCurveInt2d(const AcGeCurve2d& curve1, const AcGeCurve2d& curve2, const AcGeInterval& range1,
                      const AcGeInterval& range2, const AcGeTol& tol = AcGeContext::gTol);

  AcGeCurveCurveInt2d& set(const AcGeCurve2d& curve1, const AcGeCurve2d& curve2,
                           const AcGeTol& tol = AcGeContext::gTol);
  AcGeCurveCurveInt2d& set(const AcGeCurve2d& curve1, const AcGeCurve2d& curve2, const AcGeInterval& range1,
                           const AcGeInterval& range2, const AcGeTol& tol = AcGeContext::gTol);

  AcGe::EntityId type() const { return AcGe::kCurveCurveInt2d; }
  const AcGeCurve2d* curve1() const { return m_curve1; }
  const AcGeCurve2d* curve2() const { return m_curve2; }
  void getIntRanges(AcGeInterval& range1, AcGeInterval& range2) const;
  AcGeTol tolerance() const { return m_tol; }

  int numIntPoints() const { return static_cast<int>(m_points.size()); }
  AcGePoint2d intPoint(int intNum) const;
  bool getIntParams(int intNum, double& param1, double& param2) const;
  bool getPointOnCurve1(int intNum, AcGePointOnCurve2d& point) const;
  bool getPointOnCurve2(int intNum, AcGePointOnCurve2d& point) const;
  // Tangential: the curves touch there (parallel first derivatives).
  bool isTangential(int intNum) const;
  bool isTransversal(int intNum) const;
  double intPointTol(int intNum) const;

  int overlapCount() const { return static_cast<int>(m_overlaps.size()); }
  // True when the curves run the same way along their (first) overlap.
  bool overlapDirection() const;
  bool getOverlapRanges(int overlapNum, AcGeInterval& range1, AcGeInterval& range2) const;

  // Swaps the roles of the curves (the points then follow the new first).
  AcGeCurveCurveInt2d& changeCurveOrder();
  AcGeCurveCurveInt2d& orderWrt1();
  AcGeCurveCurveInt2d& orderWrt2();

 private:
  struct Hit {
    AcGePoint2d point;
    double param1 = 0.0;
    double param2 = 0.0;
    bool tangential = false;
  };
  struct Overlap {
    AcGeInterval range1;
    AcGeInterval range2;
    bool sameDirection = true;
  };
  void compute();

  const AcGeCurve2d* m_curve1 = nullptr;
  const AcGeCurve2d* m_curve2 = nullptr;
  AcGeInterval m_range1;
  AcGeInterval m_range2;
  AcGeTol m_tol;
  std::vector<Hit> m_points;
  std::vector<Overlap> m_overlaps;
};
