// The bar mark's lengths, radii, dimension values and hook values.
#include "vltrebar/barmark.h"

#include "barmark/docvalues.h"
#include "barmark/keptlengths.h"
#include "views/drawnparts.h"
#include "ge/arc3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/ostream.h"
#include "vltbase/utilities.h"
#include "vltrebar/additions.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/resources.h"
#include "vltrebar/shapes.h"
#include "vltrebar/slview.h"
#include "vltrebar/spiraldata.h"
#include "vltrebar/barhelpers.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kPi;

// The parameters of the drawing the bar mark lives in.
const VLT_CRcParam& barmarkLengthsParams(const VLT_CBarMark& mark) { return *vltGetRcParam(&mark); }

// The dimension values of a shape form that has its own computation.
int dimArrayOf(VLT_CNBEnums::ShapeForm form, AcArray<double>& values, const VLT_CRcBMView& view, double scale) {
  // The case list has to match hasOwnDimArray: a form named there but not here falls to the
  // default and ends up with an empty array and a count of 0. Forms that share a line share one
  // computation. The call for 25 and 26 takes the view by pointer and is given no scale.
  switch (form) {
    case 0: return calcDimArrayB1(values, view, scale);
    case 1: case 36: return calcDimArrayB2(values, view, scale);
    case 2: return calcDimArrayB3(values, view, scale);
    case 14: return calcDimArrayB4(values, view, scale);
    case 3: case 27: return calcDimArrayC1(values, view, scale);
    case 4: case 30: return calcDimArrayC2(values, view, scale);
    case 5: case 35: return calcDimArrayC3(values, view, scale);
    case 11: return calcDimArrayD2(values, view, scale);
    case 15: case 16: return calcDimArrayD3(values, view, scale);
    case 25: case 26: return calcDimArray12a(values, &view);
    case 29: return calcDimArray25(values, view, scale);
    case 32: return calcDimArray33(values, view, scale);
    default:
      values.setLogicalLength(0);
      return 0;
  }
}

// Decides in calcDimArray between dimArrayOf and the plain leg-by-leg path. A form added to
// dimArrayOf has to be added here as well, or its own computation is not reached.
bool hasOwnDimArray(VLT_CNBEnums::ShapeForm form) {
  switch (form) {
    case 0: case 1: case 36: case 2: case 3: case 27: case 4: case 30: case 5: case 35:
    case 11: case 14: case 15: case 16: case 25: case 26: case 29: case 32:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Gives 0 for a stirrup, so the axis length in getLengthInM has no bar diameter taken off in that
// case.
double VLT_CBarMark::getRealDiameter() const { return isAStirrup() ? 0.0 : getRealBarDiameter(getDiameter()); }

// Returns false and leaves the argument untouched when there is no main view or no bending
// addition on it, so callers set a start value and test the result.
bool VLT_CBarMark::bendingFactor(double& factor) const {
  const VLT_CRcBMView* main = getBMOrig();
  if (main == nullptr) return false;
  // A drawing of one of this bar mark's views asks once.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  // The test is on the mark and the main view, not on the pointer to the bending. A looked-up null
  // therefore counts as an answer too and is not looked up again during the drawing.
  const bool held = drawn.mark == this && drawn.bendingOf == main;
  const VLT_CRcBending* bending = held ? drawn.bending : main->getAdditionBendSym();
  if (!held && drawn.mark == this) {
    drawn.bendingOf = main;
    drawn.bending = bending;
  }
  if (bending == nullptr) return false;
  factor = bending->getFactor();
  return true;
}

// A negative m_BendingRadius means not computed yet; the first call fills it even though the
// method is const. Without the protocol extension it stays negative, and the last line turns that
// into 0.
double VLT_CBarMark::getDBR() const {
  double factor = 0.0;
  const bool bent = bendingFactor(factor);
  if (m_BendingRadius < 0.0) {
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt())
      m_BendingRadius = app->calcDBR(getDiameter(), m_Material, 0, 0);
  }
  // A factor from the bending addition takes precedence over the computed radius and is not
  // stored. It is a roll diameter in bar diameters, so halving and the change from mm to m give
  // the 2000: a 20 mm bar with factor 4 has 20 * 4 / 2000 = 0.04.
  const double r = bent ? getDiameter() * factor / 2000.0 : m_BendingRadius;
  return r > 0.0 ? r : 0.0;
}

// Works like getDBR with a stored radius of its own, asking calcDBR with 1 instead of 0 as the
// third argument.
double VLT_CBarMark::getDBRHook() const {
  if (m_BendingRadiusHook < 0.0) {
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt())
      m_BendingRadiusHook = app->calcDBR(getDiameter(), m_Material, 1, 0);
  }
  // These three forms use the radius of the bends for their hooks, including a factor from the
  // bending addition. The other forms keep the hook radius, which that factor does not touch.
  const VLT_CNBEnums::ShapeForm form = getShape();
  if (form == VLT_CNBEnums::kB1 || form == VLT_CNBEnums::kB2 || form == VLT_CNBEnums::k31B2) return getDBR();
  return m_BendingRadiusHook;
}

// A negative member means that the drawing's parameter applies. Zero is a value of its own and
// does not fall back.
double VLT_CBarMark::getVECPRMAddition() const {
  return m_VECPRMAddition >= 0.0 ? m_VECPRMAddition : barmarkLengthsParams(*this).getCPRMAddition();
}

// The step follows the shape: kB1, kB3 and kD1 have their own parameter, the rest share another.
// The division by 100 brings it to the unit of the lengths, so a parameter of 5 gives a step of
// 0.05.
double VLT_CBarMark::roundingStep() const {
  const VLT_CNBEnums::ShapeForm form = getShape();
  const bool short3 = form == VLT_CNBEnums::kB1 || form == VLT_CNBEnums::kB3 || form == VLT_CNBEnums::kD1;
  return (short3 ? barmarkLengthsParams(*this).getSumLenB1B3D1() : barmarkLengthsParams(*this).getSumLenRest()) / 100.0;
}

// A VE bar has one leg, number 0, whose length is the stored m_VECurrentMeter; other leg numbers
// give 0, as does a mark without a main view. A null step returns the length unrounded.
double VLT_CBarMark::getLegLength(int leg, int mode, double* step) const {
  const VLT_CRcBMView* main = getBMOrig();
  double length = 0.0;
  if (main != nullptr && main->isVEBar())
    length = leg == 0 ? m_VECurrentMeter : 0.0;
  else if (main != nullptr)
    length = vltGetLegLength(*main, leg, mode);
  if (step != nullptr) length = vlt_round1(length, *step);
  return length;
}

// The return value is the number of dimension values, with -1 kept for a missing first view. A
// form with its own computation but no main view returns 0 instead. The array is emptied on these
// paths, so no values of an earlier call survive.
int VLT_CBarMark::calcDimArray(AcArray<double>& values) const {
  const VLT_CNBEnums::ShapeForm form = getShape();
  const VLT_CRcBMView* main = getBMOrig();
  if (hasOwnDimArray(form)) {
    if (main != nullptr) return dimArrayOf(form, values, *main, main->getNmCorrect());
    values.setLogicalLength(0);
    return 0;
  }
  const VLT_CRcBMView* view0 = getViewNr(0);
  if (view0 == nullptr) {
    values.setLogicalLength(0);
    return -1;
  }
  // A shape has one leg fewer than vertices: 4 vertices give 3 values. With no vertices n is -1,
  // the loop does not run and the method returns 0.
  const int n = static_cast<int>(view0->numVerts()) - 1;
  values.setLogicalLength(0);
  // The legs are counted on view 0, but both the scale and the leg lengths come from the main
  // view. A scale of 0 is replaced by 1 before the division.
  const double scale = main != nullptr ? main->getNmCorrect() : 1.0;
  for (int i = 0; i < n; ++i) {
    double value = getLegLength(i, 1, nullptr) / (scale != 0.0 ? scale : 1.0);
    // Dividing by pi turns a length measured round a circle into its diameter: 3.14 becomes 1.00.
    if (form == VLT_CNBEnums::kE3) value /= kPi;
    values.append(value);
  }
  return n < 0 ? 0 : n;
}

// Adds up what the bar ends contribute to the length. With a step each contribution is rounded
// before it is added, so the sum agrees with parts that are shown rounded; a null step adds the
// raw values. The loop works on copies, so m_BarEndDef keeps its exact lengths.
double VLT_CBarMark::barEndAllowance(const double* step) const {
  double sum = 0.0;
  for (double length : m_BarEndDef.additionalBarLength()) {
    if (step != nullptr) {
      specialRound(length, false, *step);
      length = vlt_round1(length, *step);
    }
    sum += length;
  }
  return sum;
}

// Zero for an erased mark or one without views. Otherwise the lambda picks one source for the
// length: the variable-length table first, whatever the shape, then the spiral forms, kE3, kX3D,
// and for the rest either the axis of the outline or the sum of the dimension values. The order
// matters, because a mark with a table must not be measured by its shape.
double VLT_CBarMark::getLengthInM(bool roundResult, bool unroundedParts, bool withoutBarEnds) const {
  if (isErased() || m_ViewIdList.isEmpty()) return 0.0;
  const auto make = [&]() -> double {
    const double s = roundingStep();
    const double* step = roundResult ? &s : nullptr;
    double length = 0.0;
    const VLT_CNBEnums::ShapeForm form = getShape();
    // In this branch and the three after it the step depends on roundResult alone; unroundedParts
    // has no effect there.
    if (const VLT_CRcBMStVar* table = getStVar()) {
      length = table->calcMidLen(step);
    } else if (form == VLT_CNBEnums::kE1 || form == VLT_CNBEnums::k77) {
      length = getTotalSpiralLength(step);
    } else if (form == VLT_CNBEnums::kE3) {
      length = getE3Length(step, withoutBarEnds);
    } else if (form == VLT_CNBEnums::kX3D) {
      length = get3DLength(step);
    } else {
      const VLT_CRcBMView* main = getBMOrig();
      if (main == nullptr) return 0.0;
      const double scale = main->getNmCorrect() != 0.0 ? main->getNmCorrect() : 1.0;
      if (barmarkLengthsParams(*this).getUseAxisLength() != 0) {
        AcDbPolyline outline;
        AcDbPolyline startSide;
        AcDbPolyline endSide;
        bool without = withoutBarEnds;
        // The outline request is framed by nextWdOutLine and nextWdReset on the main view. Both
        // calls have to stay round getOutLinePoly, so that the switch does not reach the view's
        // next drawing.
        main->nextWdOutLine();
        VLT_ASSERT_STATUS(main->getOutLinePoly(outline, startSide, true, endSide, &without, false));
        main->nextWdReset();
        double end = 0.0;
        double dist = 0.0;
        VLT_ASSERT_STATUS(outline.getEndParam(end));
        VLT_ASSERT_STATUS(outline.getDistAtParam(end, dist));
        // Half the way round a bar's outline is its length plus one diameter. A straight bar of 2
        // m and 20 mm has an outline of 4.04; half is 2.02, and less 0.02 leaves 2.00.
        length = (dist * 0.5 - getRealDiameter() / 1000.0) / scale;
      } else {
        // Here the parts and the total are rounded separately. With unroundedParts the dimension
        // values and bar ends are summed exactly, and just the total is rounded at the end of the
        // lambda.
        const bool roundParts = roundResult && !unroundedParts;
        length = m_DimData.calcSumLength(main, form, getDBR(), getRealDiameter(), getDiameter(),
                                         roundParts ? &s : nullptr, nullptr);
        if (!withoutBarEnds) length += barEndAllowance(roundParts ? &s : nullptr);
      }
    }
    if (roundResult) length = vlt_round1(length, s);
    return length;
  };
  // The axis length is measured on the main view's outline, which sets the
  // view's switches of its next drawing back: made each time, as ever.
  if (barmarkLengthsParams(*this).getUseAxisLength() != 0) return make();
  // Packs the three switches into a key from 0 to 7, so that each combination has its own kept
  // length: roundResult with withoutBarEnds gives 1 + 4 = 5. A further switch that changes the
  // result needs a bit of its own, or two different lengths would share a key.
  const int flags = (roundResult ? 1 : 0) | (unroundedParts ? 2 : 0) | (withoutBarEnds ? 4 : 0);
  return vlt::rebar::keptLengthOf(*this, flags, make);
}

// The text is in the style's unit, or in centimetres without a style, while the returned number
// stays as getLengthInM gives it, bar ends included.
double VLT_CBarMark::getLengthInUnit(const VLT_CRcStyle* style, CString& unitText, AcGiCommonDraw*, bool roundResult,
                                     bool unroundedParts) const {
  double length = getLengthInM(roundResult, unroundedParts, false);
  vltGetLengthInUnit(style != nullptr ? style->getUnit() : VLT_CNBEnums::kCM, length, unitText);
  // For a mark with a variable-length table the style's text either follows the length or replaces
  // it, depending on getDisplayUnit. The returned length is the same in both cases.
  if (style != nullptr && !m_StVarId.isNull() && getStVar() != nullptr) {
    if (style->getDisplayUnit() != 0)
      unitText += style->getStVariMText();
    else
      unitText = style->getStVariMText();
  }
  return length;
}

// Measures along the curve of view 0, not of the main view, up to its end parameter and then takes
// out the view's scale.
double VLT_CBarMark::get3DLength(const double* step) const {
  const VLT_CRcBMView* view = getViewNr(0);
  if (view == nullptr) return 0.0;
  double end = 0.0;
  double dist = 0.0;
  VLT_ASSERT_STATUS(view->getEndParam(end));
  VLT_ASSERT_STATUS(view->getDistAtParam(end, dist));
  const double scale = view->getNmCorrect() != 0.0 ? view->getNmCorrect() : 1.0;
  double length = dist / scale;
  if (step != nullptr) length = vlt_round1(length, *step);
  return length;
}

double VLT_CBarMark::getE3Length(const double* step, bool withoutBarEnds) const {
  // getSpiralDiameter writes the arc length just when it finds a main view for a fitting form. The
  // start value 0 holds otherwise, and the result is then the bar ends alone.
  double arc = 0.0;
  const double d = getSpiralDiameter(&arc);
  double length = arc;
  const VLT_CRcBMView* view = getViewNr(0);
  // With four vertices the length is a full circumference plus the lap instead of the measured
  // arc: diameter 1.00 and lap 0.50 give 3.14 + 0.50 = 3.64. An unset lap counts as 0.
  if (view != nullptr && view->numVerts() == 4) {
    const double lap = m_VELapLength != kUnset ? m_VELapLength : 0.0;
    length = d * kPi + lap;
  }
  if (!withoutBarEnds) length += barEndAllowance(step);
  if (step != nullptr) length = vlt_round1(length, *step);
  return length;
}

double VLT_CBarMark::getTotalSpiralLength(const double* step) const {
  if (m_pSpiralData == nullptr) return 0.0;
  double d = getSpiralDiameter(nullptr);
  // For the axis length the diameter shrinks by one bar diameter, half on each side: 0.50 with a
  // 10 mm bar becomes 0.49. The points that calcTotalSpiral takes are not used afterwards.
  if (barmarkLengthsParams(*this).getUseAxisLength() != 0) d -= getDiameter() / 1000.0;
  AcGePoint3dArray points;
  double length = m_pSpiralData->calcTotalSpiral(AcGePoint3d::kOrigin, 0.0, AcGeVector3d::kZAxis, d, points, 1.0);
  if (step != nullptr) length = vlt_round1(length, *step);
  return length;
}

// Reads the first segment of the main view as an arc, which is why other forms are turned away
// with 0 beforehand. On these early returns arcLength is not written.
double VLT_CBarMark::getSpiralDiameter(double* arcLength) const {
  const VLT_CNBEnums::ShapeForm form = getShape();
  if (form != VLT_CNBEnums::kE1 && form != VLT_CNBEnums::kE3 && form != VLT_CNBEnums::k77) return 0.0;
  const VLT_CRcBMView* main = getBMOrig();
  if (main == nullptr) return 0.0;
  AcGeCircArc3d arc;
  VLT_ASSERT_STATUS(main->getArcSegAt(0, arc));
  const double scale = main->getNmCorrect() != 0.0 ? main->getNmCorrect() : 1.0;
  if (arcLength != nullptr) *arcLength = arc.radius() * (arc.endAng() - arc.startAng());
  return 2.0 * arc.radius() / scale;
}

double VLT_CBarMark::getD3Angle() const {
  if (getShape() != VLT_CNBEnums::kD3 && getShape() != VLT_CNBEnums::kD3a) return 0.0;
  const VLT_CRcBMView* main = getBMOrig();
  if (main == nullptr) return 0.0;
  AcGePoint3d p0;
  AcGePoint3d p1;
  AcGePoint3d p2;
  VLT_ASSERT_STATUS(main->getPointAt(0, p0));
  VLT_ASSERT_STATUS(main->getPointAt(1, p1));
  VLT_ASSERT_STATUS(main->getPointAt(2, p2));
  // angleTo with a reference normal runs from 0 to a full turn, depending on the side the bend
  // lies on. Folding brings 270 degrees back to 90, so the drawing direction does not matter.
  double e = (p0 - p1).angleTo(p2 - p1, main->normal());
  if (e > kPi) e = 2.0 * kPi - e;
  // Works in radians with 135 and 90 degrees as constants: legs at 135 degrees give 90, and legs
  // at 150 give (150 - 135) * 2 + 90 = 120.
  return (e - 2.356194490192345) * 2.0 + 1.5707963267948966;
}

// Sums the running metres over the children and falls back to the stored m_VECurrentMeter when
// there are no frames or the sum is practically 0. Although const, it can show a message, so a
// mere query such as existChild4SoC may bring it up.
double VLT_CBarMark::getVE_CM(int* count, std::map<double, int>* lengths) const {
  if (count != nullptr) *count = 0;
  if (VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().empty()) return m_VECurrentMeter;
  double total = 0.0;
  for (int i = 0; i < m_ChildIdList.length(); ++i) {
    const VLT_CRcSLView* child = getChildNr(i);
    if (child == nullptr) continue;
    switch (static_cast<int>(child->getLayingType())) {
      case 0: case 1: case 3: case 4: case 5: case 7: case 12:
        total += child->getVE_CM(count, lengths);
        break;
      default:
        break;
    }
  }
  const double most = barmarkLengthsParams(*this).getMaxVeBarLength();
  // Rounds up to whole bars of the greatest length: 13 m with bars of 6 m gives 3 bars, 18 m.
  // Taking off GL_EPS first keeps an exact 12 at 2 bars despite floating-point noise.
  if (most > GL_EPS) total = std::ceil((total - GL_EPS) / most) * most;
  vlt::rebar::BarMarkDocValues& values = vlt::rebar::barMarkValues();
  // The hint concerns drawings with a known version below 807; -1 is left out. The flag veWarned
  // is set after the message, so that later calls stay quiet.
  if (total > 0.0 && values.dwgVersion != -1 && values.dwgVersion < 807 && !values.veWarned) {
    CString text;
    vlt_loadResString(text, 23494,
                      L"Die Berechnung der L\u00e4ngen von VE Eisen in Rahmen f\u00fcr laufende Meter hat sich mit "
                      L"dieser Programmversion ge\u00e4ndert, bitte Werte kontrollieren. N\u00e4heres dazu in der LOG "
                      L"Datei");
    vltBeep << text << kVltHintBox;
    values.veWarned = true;
  }
  return total > GL_EPS ? total : m_VECurrentMeter;
}

// Replaces both bar ends at once. They share one hook length but have separate types, and a type
// outside 1 to 4 gives a plain butt end.
void VLT_CBarMark::setHookValues(const VLT_CHookValues& values) {
  const auto make = [&](int type, VLT_CBarEnd::HookDir dir) -> std::unique_ptr<VLT_CBarEnd> {
    switch (type) {
      case 1:
        return std::make_unique<VLT_CStandardHookBarEnd>(dir, values.m_HookLength);
      case 2:
        return std::make_unique<VLT_CAngleHookBarEnd>(dir, values.m_HookLength);
      case 3:
        return std::make_unique<VLT_CParallelHookBarEnd>(dir, values.m_HookLength, 1u);
      case 4:
        return std::make_unique<VLT_C180HookBarEnd>(dir, values.m_HookLength);
      default:
        return std::make_unique<VLT_CButtBarEnd>();
    }
  };
  m_BarEndDef.setStart(make(values.m_StartType,
                            values.m_StartFlag == 0 ? VLT_CBarEnd::kHookClockwise : VLT_CBarEnd::kHookCounterClockwise));
  // The flag reads the other way round than at the start: 0 is clockwise there and
  // counter-clockwise here. Equal flags therefore give opposite directions at the two ends.
  m_BarEndDef.setEnd(make(values.m_EndType,
                          values.m_EndFlag != 0 ? VLT_CBarEnd::kHookClockwise : VLT_CBarEnd::kHookCounterClockwise));
}
