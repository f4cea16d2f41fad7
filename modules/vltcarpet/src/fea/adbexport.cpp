// The export kept in memory: regions with their extents, asked point by
// point for the layings that apply there.
#include "ge/arc2d.h"
#include "ge/boundblock.h"
#include "ge/curvecurveint2d.h"
#include "ge/line2d.h"
#include "vltbase/gl.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/feaadbexport.h"

#include <algorithm>
#include <cmath>

namespace {

// Grows the box in place and never shrinks it, so the caller has to start it at a real point of
// the outline.
void widen(double (&min)[2], double (&max)[2], const AcGePoint2d& p) {
  min[0] = std::min(min[0], p.x);
  min[1] = std::min(min[1], p.y);
  max[0] = std::max(max[0], p.x);
  max[1] = std::max(max[1], p.y);
}

}  // namespace

// Builds a closed outline: piece i runs from point i to point (i + 1) % n, so with 4 points the
// last piece leads from point 3 back to point 0. The first point must not be repeated at the end
// of the list.
VLT_CROLMAT_FEA_ADB_Export::RegionRecord::RegionRecord(double diameter, double distance,
                                                       const std::vector<AcGePoint2d>& points,
                                                       const std::vector<double>& bulges)
    : m_dDiameter(diameter), m_dDistance(distance) {
  const std::size_t n = points.size();
  if (n == 0) return;
  m_ptMin[0] = m_ptMax[0] = points[0].x;
  m_ptMin[1] = m_ptMax[1] = points[0].y;
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  for (std::size_t i = 0; i < n; ++i) {
    const AcGePoint2d& from = points[i];
    const AcGePoint2d& to = points[(i + 1) % n];
    const double bulge = bulgeAt(bulges, i);
    AcGeCurve2d* piece = nullptr;
    if (std::abs(bulge) < GL_EPS) {
      piece = new AcGeLineSeg2d(from, to);
      // The start corner is enough, because the end corner is the start of the next piece.
      widen(m_ptMin, m_ptMax, from);
    } else {
      piece = new AcGeCircArc2d(from, to, bulge, true);
      // An arc can reach beyond its two end points, so the box takes in the arc's own extents.
      AcGePoint2d low;
      AcGePoint2d high;
      piece->boundBlock().getMinMaxPoints(low, high);
      widen(m_ptMin, m_ptMax, low);
      widen(m_ptMin, m_ptMax, high);
    }
    pieces.append(piece);
    // The 1 marks the piece as owned by the composite curve; nothing here deletes it.
    owned.append(1);
  }
  m_curve = AcGeCompositeCurve2d(pieces, owned);
}

// Even-odd test. The box rejects far points cheaply, a point on the outline counts as inside, and
// for the rest an odd number of crossings means inside: 1 or 3 is in, 0 or 2 is out.
bool VLT_CROLMAT_FEA_ADB_Export::RegionRecord::containsPoint(const AcGePoint2d& p) const {
  if (p.x < m_ptMin[0] || p.x > m_ptMax[0] || p.y < m_ptMin[1] || p.y > m_ptMax[1]) return false;
  if (m_curve.isOn(p)) return true;
  // In this slanted direction the ray cannot run along a horizontal or vertical edge. Where it
  // does overlap an edge, the overlap is taken out of the count.
  const AcGeRay2d ray(p, AcGeVector2d(1.0, 0.73));
  const AcGeCurveCurveInt2d hits(ray, m_curve);
  return (hits.numIntPoints() - hits.overlapCount()) % 2 != 0;
}

VLT_CROLMAT_FEA_ADB_Export::VLT_CROLMAT_FEA_ADB_Export(const CString& steelMaterial, const CString& concreteMaterial,
                                                       bool upperLayer, const AcGeVector2d& barDirection,
                                                       const AcGeMatrix3d& transform)
    : VLT_CROLMAT_FEA_Output(steelMaterial, concreteMaterial, upperLayer, barDirection, transform),
      m_matInverse(transform.inverse()) {}

void VLT_CROLMAT_FEA_ADB_Export::addHole(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) {
  // Only the outline of a hole is ever asked for, so diameter and distance are zero.
  m_vecHoleRegions.emplace_back(0.0, 0.0, points, bulges);
}

void VLT_CROLMAT_FEA_ADB_Export::addBoundary(double diameter, double spacing, double,
                                             const std::vector<AcGePoint2d>& points,
                                             const std::vector<double>& bulges) {
  m_vecBoundaryRegions.emplace_back(diameter, spacing, points, bulges);
}

void VLT_CROLMAT_FEA_ADB_Export::addArea(double diameter, double spacing, double,
                                         const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) {
  m_vecAreaRegions.emplace_back(diameter, spacing, points, bulges);
}

void VLT_CROLMAT_FEA_ADB_Export::addSingleBar(double diameter, double width, double, const AcGePoint2d& start,
                                              const AcGePoint2d& end, const AcGeVector2d& offset) {
  // The bar becomes a straight-sided area whose width stands in for the bar distance.
  m_vecAreaRegions.emplace_back(diameter, width, stripCorners(start, end, width, offset),
                                std::vector<double>(4, 0.0));
}

// Adds one entry to each of the three lists per region that holds the point, so equal indices
// belong together. The lists are not cleared first. Boundaries come before areas, and a point in a
// hole adds nothing.
void VLT_CROLMAT_FEA_ADB_Export::getAsAtPt(const AcGePoint3d& worldPoint, std::vector<double>& steelAreas,
                                           std::vector<double>& diameters,
                                           std::vector<AcGeVector3d>& directions) const {
  // The regions are kept in local coordinates. The local z is dropped, so the height over the
  // plane has no influence.
  const AcGePoint3d local = m_matInverse * worldPoint;
  const AcGePoint2d p(local.x, local.y);
  const AcGeVector3d direction = to3D(barDirection()).normal();
  for (const RegionRecord& hole : m_vecHoleRegions) {
    if (hole.containsPoint(p)) return;
  }
  for (const std::vector<RegionRecord>* regions : {&m_vecBoundaryRegions, &m_vecAreaRegions}) {
    for (const RegionRecord& region : *regions) {
      if (!region.containsPoint(p)) continue;
      steelAreas.push_back(VLT_CROLMAT_Carpet::getAs(region.m_dDiameter, region.m_dDistance));
      diameters.push_back(region.m_dDiameter);
      directions.push_back(direction);
    }
  }
}
