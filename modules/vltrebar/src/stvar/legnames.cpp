// The names of the legs of bending shapes, as tables and dimensions show
// them, and the table's check.
#include "vltrebar/bmstvar.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/rcparam.h"
#include "constants.h"

#include <cfloat>

namespace {

bool upperCase() { return VLT_CRcParam::instance(nullptr)->useUpperCaseForPartLength(); }

// Expects a capital letter and shifts it where the parameter asks for small ones: 'C' is 67, and
// 67 - 65 + 97 gives 99, 'c'.
CString letter(wchar_t upper) {
  const wchar_t c = upperCase() ? upper : static_cast<wchar_t>(upper - L'A' + L'a');
  return CString(c, 1);
}

bool g_legnamesCheckRunning = false;
using vlt::rebar::constants::M_2PI;

}  // namespace

CString getLegAsStr(int leg, VLT_CNBEnums::ShapeForm shape) {
  CString name;
  // These two forms number their legs from 1, so leg 0 reads "1".
  if (shape == VLT_CNBEnums::kX1 || shape == VLT_CNBEnums::k99) {
    name.Format(L"%d", leg + 1);
    return name;
  }
  // Legs 0 and 1 of this form are shown as C and D, the same letters legs 2 and 3 get.
  if (shape == VLT_CNBEnums::kE2 && leg < 2) leg += 2;
  name = letter(static_cast<wchar_t>(L'A' + leg));
  const bool iso = VLT_CRcParam::instance(nullptr)->getNorm4Shape() == 1;
  switch (shape) {
    case VLT_CNBEnums::kB1:
    case VLT_CNBEnums::kB2:
      // Only the norm setting 1 pairs the names: leg 0 reads "A/C" and every other leg "B/D". The
      // cases below apply under any norm.
      if (iso) name = leg == 0 ? letter(L'A') + L"/" + letter(L'C') : letter(L'B') + L"/" + letter(L'D');
      break;
    case VLT_CNBEnums::kE3:
      name = L"R";
      break;
    case VLT_CNBEnums::k12:
    case VLT_CNBEnums::k12a:
      if (leg == 2) name = letter(L'B');
      break;
    case VLT_CNBEnums::k15:
      // The range test keeps the index inside the literal; legs outside it keep their plain
      // letter, so leg 3 stays D.
      if (leg >= 0 && leg <= 2) name = letter(L"BFC"[leg]);
      break;
    case VLT_CNBEnums::k26:
      if (leg >= 1 && leg <= 3) name = letter(L"FDC"[leg - 1]);
      break;
    case VLT_CNBEnums::k46:
      if (leg >= 1 && leg <= 4) name = letter(L"FDCE"[leg - 1]);
      break;
    default:
      break;
  }
  return name;
}

int isACShape(VLT_CNBEnums::ShapeForm shape) {
  switch (shape) {
    case 3:
    case 4:
    case 5:
    case 27:
    case 30:
    case 35:
      return 1;
    default:
      return 0;
  }
}

void getSidesBesideDiagonal(VLT_CNBEnums::ShapeForm shape, CString& first, CString& second) {
  if (isACShape(shape) == 0) {
    first.Empty();
    second.Empty();
    return;
  }
  // The letters match getLegAsStr: for k26 leg 1 is F and leg 2 is D, for k15 leg 1 is F and leg 2
  // is C. A change to one needs the other.
  if (VLT_CRcParam::instance(nullptr)->getNorm4Shape() != 0) {
    second = letter(L'F');
    if (shape == VLT_CNBEnums::k15) first = letter(L'C');
    if (shape == VLT_CNBEnums::k26 || shape == VLT_CNBEnums::k46) first = letter(L'D');
  } else {
    first = letter(L'B');
    second = letter(L'C');
  }
}

void VLT_CRcBMStVar::check() const {
  {
    vlt::rebar::CheckScope scope(g_legnamesCheckRunning);
    if (!scope.run()) return;
    for (int flag : {m_ShowTable, m_ShortTable, m_DisplaySum, m_DisplayColumnF}) {
      VLT_ASSERT(flag == TRUE || flag == FALSE);
    }
    // The angle is kept in one turn: 0 is allowed, a full turn is not and has to be stored as 0.
    VLT_ASSERT(m_Angle >= 0. && m_Angle < M_2PI);
    VLT_ASSERT(m_nmCorrection > 0.);
  }
  // Outside the scope above, which has ended by here, but still skipped when that scope declined
  // to run.
  for (const VLT_CStVarLeg& column : m_Columns) column.check();
  for (const VLT_CStVarNum& row : m_Rows) row.check();
}
