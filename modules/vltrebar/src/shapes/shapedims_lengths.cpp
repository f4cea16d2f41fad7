// The lengths of the legs of bending shapes, the corrections at acute bends
// and the total lengths of shapes from their legs.
#include "db/dbpl.h"
#include "ge/arc3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/utilities.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/shapedims.h"
#include "vltrebar/shapes.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance;
// What a part length that is rounded down loses less than half a step.
using vlt::rebar::constants::kRoundDownSlack;

using Form = VLT_CNBEnums::ShapeForm;

// A scale of no size counts as none.
double scaleOf(double scale) { return scale != 0.0 ? scale : 1.0; }

// The radius of the arc of segment s; 0 (reported) when it is none.
double radiusOf(const AcDbPolyline& polyline, int s) {
  AcGeCircArc3d arc;
  const Acad::ErrorStatus es =
      s >= 0 ? polyline.getArcSegAt(static_cast<unsigned>(s), arc) : Acad::eInvalidInput;
  VLT_ASSERT_STATUS(es);
  return es == Acad::eOk ? arc.radius() : 0.0;
}

bool isArc(const AcDbPolyline& polyline, int s) {
  return s >= 0 && static_cast<unsigned>(s) < polyline.numVerts() &&
         polyline.segType(static_cast<unsigned>(s)) == AcDbPolyline::kArc;
}

bool isLine(const AcDbPolyline& polyline, int s) {
  return s >= 0 && static_cast<unsigned>(s) < polyline.numVerts() &&
         polyline.segType(static_cast<unsigned>(s)) == AcDbPolyline::kLine;
}

bool vertexAt(const AcDbPolyline& polyline, int i, AcGePoint3d& point) {
  return i >= 0 && polyline.getPointAt(static_cast<unsigned>(i), point) == Acad::eOk;
}

// The parameters of the drawing the polyline lies in (else the working
// drawing's).
const VLT_CRcParam& shapedimsLengthsParamsOf(const AcDbPolyline& polyline) {
  return *VLT_CRcParam::instance(polyline.database());
}

// Half a step less the slack off when part lengths round down, then onto
// the step.
double roundToStep(double length, double step, const VLT_CRcParam& params) {
  if (params.getPartLenRoundDown() != 0) length -= step * 0.5 - kRoundDownSlack;
  return vlt_round1(length, step);
}

// The correction at bend B between the legs to A and C.
double correctionAt(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGeVector3d& normal,
                    double k) {
  const AcGeVector3d toA = a - b;
  const AcGeVector3d toC = c - b;
  if (toA.isZeroLength() || toC.isZeroLength()) return 0.0;
  // The angle between the legs, from 0 to 360 degrees about the normal. From 90 to 270 the bend is
  // not acute and gets no correction.
  const double theta = vlt_wmod(toA.angleTo(toC, normal));
  if (theta >= kPi / 2.0 && theta <= 1.5 * kPi) return 0.0;
  const double half = std::sin(theta / 2.0);
  // A bend folded flat has no corner to measure to.
  if (std::fabs(half) <= kTolerance) return 0.0;
  // k times the cotangent of half the angle, less k: at 60 degrees and k = 0.1 that is 0.1732 -
  // 0.1 = 0.0732. At 90 degrees it reaches 0, so the correction sets in without a jump, and the
  // absolute value makes 300 degrees count like 60.
  return std::fabs(k * std::cos(theta / 2.0) / half) - k;
}

// The length of a leg between two vertices (or along its arc).
double straightOrArc(int leg, const AcDbPolyline& polyline, Form form, double scale, const AcGeVector3d* direction) {
  // Numbers 3 and 4 measure legs 0 and 2 a second time, so those behind them are one too high: 5
  // becomes 4.
  if (form == VLT_CNBEnums::k25) {
    if (leg == 3) leg = 0;
    else if (leg == 4) leg = 2;
    else if (leg > 4) leg -= 1;
  }
  AcGePoint3d p;
  if (!vertexAt(polyline, leg, p)) {
    VLT_ASSERT(!"the start vertex of a leg")(leg);
    return 0.0;
  }
  AcGePoint3d q;
  // From the last vertex the leg is measured backwards. k25 with five vertices needs this: its leg
  // 5 becomes 4, vertex 5 does not exist, and the distance from vertex 4 to 3 is taken.
  if (!vertexAt(polyline, leg + 1, q) && !vertexAt(polyline, leg - 1, q)) {
    VLT_ASSERT(!"the end vertex of a leg")(leg);
    q = p;
  }
  if (isArc(polyline, leg)) {
    AcGeCircArc3d arc;
    VLT_ASSERT_STATUS(polyline.getArcSegAt(static_cast<unsigned>(leg), arc));
    return arc.radius() * std::fabs(arc.endAng() - arc.startAng()) / scale;
  }
  if (direction != nullptr && !direction->isZeroLength()) {
    const AcGeVector3d along = direction->normal();
    // Moves q so that only the part of the leg along direction counts: from (0, 0) to (3, 4) along
    // x gives 3, whichever way the direction points.
    q = p + along * along.dotProduct(q - p);
  }
  double length = p.distanceTo(q) / scale + 2.220446049250313e-09;
  const auto* view = VLT_CRcBMView::cast(&polyline);
  const VLT_CBarMark* mark = view != nullptr ? view->getBarMark() : nullptr;
  // The correction is built from the bar mark's values without the scale, so it is taken off after
  // the division.
  if (mark != nullptr && !mark->isAStirrup() && shapedimsLengthsParamsOf(polyline).getDim4AcuteAngle() != 0 &&
      (form == VLT_CNBEnums::kX1 || form == VLT_CNBEnums::k99))
    length -= correct4AcuteAngles(view, leg);
  return length;
}

}  // namespace

// What comes back depends on form and leg: for an arc it may be the radius or the diameter instead
// of its length, and calcSumLength relies on that. Spirals and kX3D need view and give 0 without
// it. A null step leaves the result unrounded.
double calcLegLength(int leg, const AcDbPolyline& polyline, int, int, VLT_CNBEnums::ShapeForm form,
                     const double& scaleIn, double, double, double, int, double, const AcGeVector3d* direction,
                     const double* step, const AcDbPolyline* view) {
  const double scale = scaleOf(scaleIn);
  const auto* bmView = view != nullptr ? VLT_CRcBMView::cast(view) : nullptr;
  double length = 0.0;
  bool withRadius = true;
  if (form == VLT_CNBEnums::kE1 || form == VLT_CNBEnums::k77) {
    // The spiral's diameter comes from the bar mark of the view.
    const VLT_CBarMark* mark = bmView != nullptr ? bmView->getBarMark() : nullptr;
    length = mark != nullptr ? mark->getSpiralDiameter(nullptr) : 0.0;
  } else if (form == VLT_CNBEnums::kE3 && leg == 1) {
    length = 2.0 * radiusOf(polyline, 0) / scale;
    withRadius = false;
  } else if ((leg == 1 && (form == VLT_CNBEnums::kE2 || form == VLT_CNBEnums::k12a || form == VLT_CNBEnums::k13 ||
                           form == VLT_CNBEnums::k33)) ||
             (leg == 2 && form == VLT_CNBEnums::kD3a)) {
    length = radiusOf(polyline, leg) / scale;
    // kE2, k12a and kD3a report the radius, k13 and k33 the diameter; the factors in the sums
    // below depend on this choice.
    if (form == VLT_CNBEnums::k13 || form == VLT_CNBEnums::k33) length *= 2.0;
  } else if (form == VLT_CNBEnums::kX3D) {
    AcGePoint3d from;
    AcGePoint3d to;
    if (bmView != nullptr) {
      const bool read = bmView->getPointAt(leg, from) == Acad::eOk && bmView->getPointAt(leg + 1, to) == Acad::eOk;
      VLT_ASSERT(read)(leg);
      if (read) length = from.distanceTo(to) / scale;
    }
    withRadius = false;
  } else {
    length = straightOrArc(leg, polyline, form, scale, direction);
  }
  if (withRadius && (leg == 0 || leg == 2) &&
      (form == VLT_CNBEnums::k12a || form == VLT_CNBEnums::k13 || form == VLT_CNBEnums::k33)) {
    const double r = radiusOf(polyline, 1) / scale;
    // The leg is extended by the radius of segment 1: 0.5 with a radius of 0.04 becomes 0.54, or
    // 0.58 for leg 2 of k33. The sums take these additions off again.
    length += form == VLT_CNBEnums::k33 && leg == 2 ? 2.0 * r : r;
  }
  if (step != nullptr) length = roundToStep(length, *step, shapedimsLengthsParamsOf(polyline));
  return length;
}

// Adds up the corrections at both ends of one leg. A free end adds nothing, nor does a bend next
// to an arc segment. An inner bend counts once for either of its two legs.
double correct4AcuteAngles(const VLT_CRcBMView* view, int leg) {
  if (view == nullptr) return 0.0;
  const VLT_CBarMark* mark = view->getBarMark();
  if (mark == nullptr) return 0.0;
  const double k = mark->getDBR() + mark->getRealDiameter() / 1000.0;
  const AcGeVector3d normal = view->normal();
  const int count = static_cast<int>(view->numVerts());
  AcGePoint3d p1;
  AcGePoint3d p2;
  if (!vertexAt(*view, leg, p1) || !vertexAt(*view, leg + 1, p2)) return 0.0;
  double correction = 0.0;
  AcGePoint3d other;
  if (leg > 0 && isLine(*view, leg - 1) && isLine(*view, leg) && vertexAt(*view, leg - 1, other))
    correction += correctionAt(other, p1, p2, normal, k);
  if (leg < count - 2 && isLine(*view, leg) && isLine(*view, leg + 1) && vertexAt(*view, leg + 2, other))
    correction += correctionAt(p1, p2, other, normal, k);
  return correction;
}

// One bend of 60 degrees with k = 0.1 between two legs takes off 0.0732 twice, 0.1464 in all.
// Other shapes, stirrups and marks without a view return value unchanged and leave corrections
// untouched.
double correct4AcuteAngle(const VLT_CBarMark* barMark, double value, std::vector<double>* corrections) {
  if (barMark == nullptr || barMark->isAStirrup()) return value;
  if (barMark->getShape() != VLT_CNBEnums::kX1 && barMark->getShape() != VLT_CNBEnums::k99) return value;
  const VLT_CRcBMView* view = barMark->getBMOrig();
  if (view == nullptr) return value;
  const int legs = static_cast<int>(view->numVerts()) - 1;
  for (int i = 0; i < legs; ++i) {
    const double correction = correct4AcuteAngles(view, i);
    value -= correction;
    if (corrections != nullptr) {
      // The vector grows but does not shrink; entries past the last leg keep what the caller had
      // in them.
      if (corrections->size() <= static_cast<std::size_t>(i)) corrections->resize(static_cast<std::size_t>(i) + 1);
      (*corrections)[static_cast<std::size_t>(i)] = correction;
    }
  }
  return value;
}

double VLT_CExDimAdds::calcSumLength(const VLT_CRcBMView* view, VLT_CNBEnums::ShapeForm form, double bendingRadius,
                                     double realDiameter, double diameter, const double* legStep,
                                     const double* sumStep) const {
  VLT_ASSERT(view != nullptr);
  if (view == nullptr) return 0.0;
  if (form == VLT_CNBEnums::k33)
    return calcSumLength33(view, bendingRadius, realDiameter, diameter, legStep, sumStep);
  // Without its form, leg 1 is measured along the arc and not reported as a radius, which is what
  // a total needs.
  if (form == VLT_CNBEnums::kE2) form = VLT_CNBEnums::kNoCode;
  const int vertices = static_cast<int>(view->numVerts());
  // With five vertices the k25 numbers run from 0 to 5; 3 and 4 repeat legs 0 and 2 and are
  // skipped, leaving 0, 1, 2 and 5.
  const int legs = form == VLT_CNBEnums::k25 ? vertices + 1 : vertices - 1;
  const double scale = view->getNmCorrect();
  double total = 0.0;
  for (int i = 0; i < legs; ++i) {
    if (form == VLT_CNBEnums::k25 && (i == 3 || i == 4)) continue;
    const double l = calcLegLength(i, *view, view->getMirrorFlag(), 0, form, scale, bendingRadius, realDiameter,
                                   diameter, 0, 1.0, nullptr, legStep, nullptr);
    if (i == 1 && form == VLT_CNBEnums::k12a) {
      // Here l is the radius. The quarter circle is added, and the two radii calcLegLength put
      // onto legs 0 and 2 come off: 0.1 gives 0.1571 - 0.2.
      total += kPi * l / 2.0 - 2.0 * l;
    } else if (i == 1 && form == VLT_CNBEnums::k13) {
      // Here l is the diameter: half of pi times l is the half circle, and one diameter equals the
      // two radii added to the legs.
      total += kPi * l / 2.0 - l;
    } else if (i == 2 && form == VLT_CNBEnums::kD3a) {
      total += kPi * l;
    } else {
      total += l;
    }
  }
  return sumStep != nullptr ? vlt_round1(total, *sumStep) : total;
}

double VLT_CExDimAdds::calcSumLength33(const VLT_CRcBMView* view, double bendingRadius, double realDiameter,
                                       double diameter, const double* legStep, const double* sumStep) const {
  VLT_ASSERT(view != nullptr);
  if (view == nullptr) return 0.0;
  double l[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < 3; ++i)
    l[i] = calcLegLength(i, *view, view->getMirrorFlag(), 0, VLT_CNBEnums::k33, view->getNmCorrect(), bendingRadius,
                         realDiameter, diameter, 0, 1.0, nullptr, legStep, nullptr);
  // l[1] is the diameter, so 1.5 pi of it makes three half circles. Legs 0 and 2 count twice and
  // carry one and two extra radii, 2 + 4 = 6 radii in all, which are the three diameters taken
  // off. With a legStep the terms are rounded singly and may cancel only nearly.
  const double total = 1.5 * kPi * l[1] + 2.0 * l[0] + 2.0 * l[2] - 3.0 * l[1];
  return sumStep != nullptr ? vlt_round1(total, *sumStep) : total;
}
