#pragma once
// The total bar lengths of a variable-length table's rows. What does not
// change from row to row (the legs without a column, the bar ends, which
// column gives which leg) is worked out once; a row then adds its columns'
// lengths in the leg order, with the same terms in the same order as one
// row alone.
#include "vltrebar/bmstvar.h"

#include <vector>

class VLT_CBarEndDef;

namespace vlt::rebar {

// The additional lengths of a bar's ends, summed.
double endAllowances(const VLT_CBarEndDef& ends);

class StVarSumLengths {
 public:
  StVarSumLengths(const VLT_CRcBMStVar& table, const std::vector<VLT_CStVarLeg>& columns, bool noBarEnds);

  double of(int row) const;

 private:
  // A leg given by a column's length (column >= 0, times factor) or by the
  // bar mark (fixed, already divided by the scale).
  struct Leg {
    int column = -1;
    double factor = 0.0;
    double fixed = 0.0;
    bool arcTaken = false;  // an arc shape's straight leg: less `taken`
    double taken = 0.0;
  };
  enum class Form { kNone, kB3, kC, kRing, kLegs };

  const VLT_CRcBMStVar& m_Table;
  const std::vector<VLT_CStVarLeg>& m_Columns;
  bool m_NoBarEnds;
  Form m_Form = Form::kNone;
  std::vector<Leg> m_Legs;
  int m_RingColumn = -1;
  double m_RingExtra = 0.0;  // the bar mark's extra length of a ring
  double m_Ends = 0.0;       // the bar ends' allowances (0 without them)
};

}  // namespace vlt::rebar
