// The total bar lengths of a variable-length table's rows, with what stays
// from row to row worked out once.
#include "stvar/sumlengths.h"

#include "vltrebar/barend.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/shapes.h"
#include "constants.h"

namespace vlt::rebar {

namespace {

// The sum factor of a leg: legs that count twice or not at all.
double legSumFactor(VLT_CNBEnums::ShapeForm shape, int leg) {
  // A leg counted twice stands in for one counted 0, so the factors add up to the number of legs.
  // For form 0 with legs a, b, a, b that is 2a + 2b + 0 + 0.
  switch (shape) {
    case 0:
    case 1:
    case 36:
      return leg <= 1 ? 2.0 : (leg <= 3 ? 0.0 : 1.0);
    case 14:
      return leg == 0 ? 2.0 : (leg == 2 ? 0.0 : 1.0);
    case 11:
      return leg == 1 || leg == 2 ? 2.0 : (leg == 3 || leg == 4 ? 0.0 : 1.0);
    case 15:
    case 16:
      return leg <= 1 ? 2.0 : (leg == 3 || leg == 4 ? 0.0 : 1.0);
    default:
      return 1.0;
  }
}

}  // namespace

double endAllowances(const VLT_CBarEndDef& ends) {
  double sum = 0.0;
  for (double length : ends.additionalBarLength()) sum += length;
  return sum;
}

StVarSumLengths::StVarSumLengths(const VLT_CRcBMStVar& table, const std::vector<VLT_CStVarLeg>& columns,
                                 bool noBarEnds)
    : m_Table(table), m_Columns(columns), m_NoBarEnds(noBarEnds) {
  using vlt::rebar::constants::kPi;
  const VLT_CBarMark* mark = table.getBarMark();
  if (mark == nullptr) return;
  const VLT_CNBEnums::ShapeForm shape = mark->getShape();
  if (shape == VLT_CNBEnums::kB3) {
    // These two forms have their own sums in the table, which of() calls for each row; nothing is
    // prepared for them here.
    m_Form = Form::kB3;
    return;
  }
  if (isACShape(shape) != 0) {
    m_Form = Form::kC;
    return;
  }
  m_Form = Form::kLegs;
  if (!noBarEnds) m_Ends = endAllowances(mark->barEndDef());
  const int legs = mark->getNumVerts() - 1;
  const VLT_CRcBMView* main = mark->getBMOrig();
  // Fixed leg lengths are divided by the main view's correction. A missing view or a correction of
  // 0 counts as 1, which avoids a division by zero.
  const double s = main != nullptr && main->getNmCorrect() != 0.0 ? main->getNmCorrect() : 1.0;
  // The next column not yet matched to a leg. It only moves forward, so the columns must be in
  // rising leg order: with four legs and columns for legs 1 and 3, legs 0 and 2 become fixed and
  // the others take columns 0 and 1.
  std::size_t p = shape == VLT_CNBEnums::kE3 && columns.size() > 1 ? 1 : 0;
  for (int i = 0; i < legs; ++i) {
    const double f = legSumFactor(shape, i);
    int k = i;
    // For this form legs 0 and 2 swap the lengths they read from the bar mark, while the factor
    // still goes by the leg's own number.
    if (shape == VLT_CNBEnums::kD2 && i == 0) k = 2;
    if (shape == VLT_CNBEnums::kD2 && i == 2) k = 0;
    Leg leg;
    if (p < columns.size() && columns[p].getLegsVar() == i) {
      if (shape == VLT_CNBEnums::kE3) {
        // A ring: its first column's length makes the whole bar.
        m_Form = Form::kRing;
        m_RingColumn = static_cast<int>(p);
        m_RingExtra = mark->getVE_LL() != VLT_CBarMark::kUnset ? mark->getVE_LL() : 0.0;
        // Legs gathered so far are dropped, since of() works from the ring's column alone.
        m_Legs.clear();
        return;
      }
      leg.column = static_cast<int>(p);
      leg.factor = f;
      if (shape == VLT_CNBEnums::k12a && i != 1) {
        leg.arcTaken = true;
        // Twice the length of leg 1 over pi: for 314.16 about 200, the diameter of a half circle
        // with that arc length.
        leg.taken = 2.0 * mark->getLegLength(1, 1, nullptr) / kPi;
      }
      if (shape == VLT_CNBEnums::k13 && i != 1) {
        leg.arcTaken = true;
        leg.taken = mark->getLegLength(1, 1, nullptr) * f / (s * kPi);
      }
      ++p;
    } else {
      // The same for every row, so it is worked out once: a length of 500 with factor 2 and
      // correction 10 gives 100.
      leg.fixed = mark->getLegLength(k, 1, nullptr) * f / s;
    }
    m_Legs.push_back(leg);
  }
}

double StVarSumLengths::of(int row) const {
  using vlt::rebar::constants::kPi;
  switch (m_Form) {
    case Form::kNone:
      return 0.0;
    case Form::kB3:
      return m_Table.getSumLengthB3(row, m_Columns, m_NoBarEnds);
    case Form::kC:
      return m_Table.getSumLengthC(row, m_Columns, m_NoBarEnds);
    case Form::kRing: {
      const double length = m_Columns[static_cast<std::size_t>(m_RingColumn)].getLegLength(row);
      // The column's length is used as a radius: 100 gives about 628.3 before the extra and the
      // end allowances.
      double ring = 2.0 * kPi * length + m_RingExtra;
      if (!m_NoBarEnds) ring += m_Ends;
      return ring;
    }
    case Form::kLegs:
      break;
  }
  double sum = 0.0;
  for (const Leg& leg : m_Legs) {
    // A negative column marks a leg without one, whose value is already complete. For the others
    // only the column's length is asked per row, and the arc's share is taken off after the factor
    // has been applied.
    if (leg.column < 0) {
      sum += leg.fixed;
      continue;
    }
    sum += leg.factor * m_Columns[static_cast<std::size_t>(leg.column)].getLegLength(row);
    if (leg.arcTaken) sum -= leg.taken;
  }
  if (!m_NoBarEnds) sum += m_Ends;
  return sum;
}

}  // namespace vlt::rebar
