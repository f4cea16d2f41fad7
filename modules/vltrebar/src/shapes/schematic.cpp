// The schematic of a bar-mark view in a grid: its legs compressed so that
// the longest is at most four times the shortest, and the lengths of a
// cranked or B3 shape's inclined legs read back from the view.
#include "db/dbpl.h"
#include "ge/line3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bendingshapes.h"
#include "vltrebar/bmview.h"
#include "constants.h"

#include <algorithm>
#include <cmath>

namespace {

using vlt::rebar::constants::kHalfPi;

// The foot of the perpendicular from p onto the line through a and b (a
// itself for a line of no length).
AcGePoint3d schematicFootOn(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGeVector3d along = b - a;
  const double squared = along.dotProduct(along);
  if (squared == 0.0) return a;
  return a + (along.dotProduct(p - a) / squared) * along;
}

// The view's length correction; one of no size counts as none.
double schematicCorrectionOf(const VLT_CRcBMView& view) {
  const double c = view.getNmCorrect();
  return c != 0.0 ? c : 1.0;
}

// Vertex i of the view; one that cannot be read is reported and stays at
// the origin.
AcGePoint3d vertexOf(const VLT_CRcBMView& view, int i) {
  AcGePoint3d point = AcGePoint3d::kOrigin;
  const Acad::ErrorStatus es = view.getPointAt(i, point);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) point = AcGePoint3d::kOrigin;
  return point;
}

// Run (index `run`) and drop (index `run` + 1) of the inclined leg of a
// cranked shape: the foot of vertex 2 on the first leg's line.
double crankLength(const VLT_CRcBMView& view, int index, int run) {
  if (index != run && index != run + 1) return 0.0;
  const AcGePoint3d p0 = vertexOf(view, 0);
  const AcGePoint3d p1 = vertexOf(view, 1);
  const AcGePoint3d p2 = vertexOf(view, 2);
  const AcGePoint3d f = schematicFootOn(p2, p0, p1);
  const double distance = index == run ? f.distanceTo(p1) : f.distanceTo(p2);
  return distance / schematicCorrectionOf(view);
}

// The length of the view's segment i; one that cannot be read is reported
// and keeps the value given.
double legLength(const VLT_CRcBMView& view, unsigned int i, double previous) {
  AcGeLineSeg3d segment;
  const Acad::ErrorStatus es = view.getLineSegAt(i, segment);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) return previous;
  return segment.length();
}

using SchematicBuilder = void (*)(AcDbPolyline&, const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&,
                                  const AcGeMatrix3d&, double, const AcGeDoubleArray&, const AcGeDoubleArray&, bool);

void build31(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y,
             const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths, const AcGeDoubleArray&,
             bool flag) {
  createShape31(poly, origin, x, y, matrix, scale, lengths, flag);
}

struct Path {
  SchematicBuilder builder = nullptr;
  int lengthsRead = 0;  // what the builder reads
  bool crank = false;
};

Path pathOf(VLT_CNBEnums::ShapeForm form) {
  switch (form) {
    case VLT_CNBEnums::kA2: case VLT_CNBEnums::k11: case VLT_CNBEnums::k12: case VLT_CNBEnums::k12a:
      return {&createShapeA2, 2, false};
    case VLT_CNBEnums::kA3: case VLT_CNBEnums::k21:
      return {&createShapeA3, 3, false};
    case VLT_CNBEnums::kA4: case VLT_CNBEnums::k41:
      return {&createShapeA4, 5, false};
    case VLT_CNBEnums::k31:
      return {&build31, 4, false};
    case VLT_CNBEnums::kC1: case VLT_CNBEnums::k15:
      return {&createShapeC1, 3, true};
    case VLT_CNBEnums::kC2: case VLT_CNBEnums::k26:
      return {&createShapeC2, 4, true};
    case VLT_CNBEnums::kC3: case VLT_CNBEnums::k46:
      return {&createShapeC3, 5, true};
    default:
      return {};
  }
}

}  // namespace

namespace vlt::rebar {

bool compressSchematicLegs(AcGeDoubleArray& legs) {
  if (legs.isEmpty()) return false;
  double m = legs[0];
  double M = legs[0];
  for (int i = 1; i < legs.length(); ++i) {
    m = std::min(m, legs[i]);
    M = std::max(M, legs[i]);
  }
  // A leg of no length has no ratio to the others.
  VLT_ASSERT(m > 0.0)(m);
  if (!(m > 0.0)) return false;
  const double r = M / m;
  if (r < 4.0) return false;
  const double k = (r - 1.0) / 3.0;
  for (int i = 0; i < legs.length(); ++i) {
    double v = legs[i] / m;
    if (v >= 1.0) v = 1.0 + std::sqrt(3.0) * std::sqrt((v - 1.0) / k);
    legs[i] = v;
  }
  return true;
}

}  // namespace vlt::rebar

double VLT_CRcBMView::getLengthOfIndexB3(int index) const {
  if (index < 1 || index > 3) return 0.0;
  const AcGePoint3d p0 = vertexOf(*this, 0);
  const AcGePoint3d p1 = vertexOf(*this, 1);
  const AcGePoint3d p2 = vertexOf(*this, 2);
  const AcGePoint3d p3 = vertexOf(*this, 3);
  double distance = 0.0;
  if (index == 1) {
    distance = schematicFootOn(p0, p1, p2).distanceTo(p1);
  } else if (index == 2) {
    distance = schematicFootOn(p0, p1, p2).distanceTo(p0);
  } else {
    distance = schematicFootOn(p3, p1, p2).distanceTo(p2);
  }
  return distance / schematicCorrectionOf(*this);
}

double VLT_CRcBMView::getLengthOfIndexC1(int index) const { return crankLength(*this, index, 2); }
double VLT_CRcBMView::getLengthOfIndexC2(int index) const { return crankLength(*this, index, 3); }
double VLT_CRcBMView::getLengthOfIndexC3(int index) const { return crankLength(*this, index, 5); }

void VLT_CRcBMView::makeSchematic(AcDbPolyline& poly) const {
  const VLT_CBarMark* barMark = getBarMark();
  if (barMark == nullptr) return;
  const VLT_CNBEnums::ShapeForm form = barMark->getShape();
  const Path path = pathOf(form);
  if (path.builder == nullptr) return;
  // A view of fewer than two vertices has no leg to measure.
  VLT_ASSERT(numVerts() >= 2)(numVerts());
  if (numVerts() < 2) return;

  AcGeDoubleArray legs;
  if (!path.crank) {
    double previous = 0.0;
    for (unsigned int i = 0; i + 1 < numVerts(); ++i) {
      previous = legLength(*this, i, previous);
      legs.append(previous);
    }
  } else {
    const double first = legLength(*this, 0, 0.0);
    legs.append(first);
    switch (form) {
      case VLT_CNBEnums::kC1: case VLT_CNBEnums::k15:
        legs.append(getLengthOfIndexC1(2));
        legs.append(getLengthOfIndexC1(3));
        break;
      case VLT_CNBEnums::kC2: case VLT_CNBEnums::k26:
        legs.append(getLengthOfIndexC2(3));
        legs.append(getLengthOfIndexC2(4));
        break;
      default:
        legs.append(getLengthOfIndexC3(5));
        legs.append(getLengthOfIndexC3(6));
        break;
    }
    if (form != VLT_CNBEnums::kC1 && form != VLT_CNBEnums::k15) {
      legs.append(legLength(*this, 2, first));
    }
    if (form == VLT_CNBEnums::kC3 || form == VLT_CNBEnums::k46) {
      AcGeLineSeg3d segment;
      if (numVerts() > 5 && getLineSegAt(4, segment) == Acad::eOk) legs.append(segment.length());
    }
  }
  // What the builder cannot build leaves the view as it is.
  VLT_ASSERT(legs.length() >= path.lengthsRead)(legs.length())(path.lengthsRead);
  if (legs.length() < path.lengthsRead) return;
  if (!vlt::rebar::compressSchematicLegs(legs)) return;

  const AcGeVector3d normal = poly.normal();
  const double elevation = poly.elevation();
  const AcGeVector3d x = vlt_GetArbitraryXAxis(normal);
  AcGeVector3d y = x;
  y.rotateBy(kHalfPi, normal);
  poly.reset(Adesk::kFalse, 0);
  poly.setNormal(normal);
  poly.setElevation(elevation);
  path.builder(poly, getPt4Scaling(), x, y, AcGeMatrix3d::kIdentity, 1.0, legs, AcGeDoubleArray(), true);
}
