// The variable-length table's construction and values: row lengths per
// shape, diagonals and uprights, steps, the mean length, the short form,
// arcs, counts and row labels.
#include "vltrebar/bmstvar.h"

#include "classes/registration.h"
#include "ge/arc3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltbase/gl.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltrebar/bmview.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/barmark.h"
#include "vltrebar/labels.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapes.h"
#include "vltrebar/slview.h"
#include "vltrebar/viewobject.h"
#include "views/drawnparts.h"
#include "stvar/sumlengths.h"
#include "constants.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

VLT_REBAR_DEFINE_MEMBERS(VLT_CRcBMStVar, AcDbEntity, L"VLT_B_ZOROVO_BARMARK_STVAR")
VLT_REBAR_CLASS_ID(VLT_CRcBMStVar, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kBMStVarId)

namespace {

using vlt::rebar::constants::kPi;

const VLT_CRcStyle* valuesStyleOf(const VLT_CBarMark* mark) {
  const VLT_CRcBMView* main = mark != nullptr ? mark->getBMOrig() : nullptr;
  return main != nullptr ? main->getRcStyle() : nullptr;
}

// Metres into the style's unit unless the style is in metres.
double valuesInStyleUnit(double value, const VLT_CRcStyle* style) {
  return style != nullptr && !style->isUnitM() ? correctStyleUnit(value, style, 0) : value;
}

}  // namespace

VLT_CRcBMStVar::VLT_CRcBMStVar(const VLT_CBarMark* barMark, short rows, const AcGePoint3d& insert)
    : m_PtInsert(insert) {
  setNumber(rows);
  if (barMark != nullptr) m_BarMarkId = barMark->objectId();
  m_nmCorrection = vlt_getNM(insert, 1, this);
}

const VLT_CBarMark* VLT_CRcBMStVar::getBarMark() const {
  if (m_BarMarkId.isNull()) return nullptr;
  // During a drawing the bar mark it opened, while the table still names it.
  if (const VLT_CBarMark* held = vlt::rebar::heldFor(*this, vlt::rebar::drawnViewParts.mark, m_BarMarkId))
    return held;
  try {
    VLT_DOZTransactionManager manager(m_BarMarkId.database());
    return vltGetObject<VLT_CBarMark>(manager, m_BarMarkId, AcDb::kForRead, true);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

void VLT_CRcBMStVar::setAngle(double angle) { m_Angle = vlt_wmod(angle); }
void VLT_CRcBMStVar::setAngleBars(double angle) { m_AngleBars = vlt_wmod(angle); }

int VLT_CRcBMStVar::getColumn4Sel(int leg) const {
  for (std::size_t i = 0; i < m_Columns.size(); ++i)
    if (m_Columns[i].getLegsVar() == leg) return static_cast<int>(i);
  return -1;
}

void VLT_CRcBMStVar::setNumber(long rows) { m_Rows.resize(rows < 0 ? 0 : static_cast<std::size_t>(rows)); }

int VLT_CRcBMStVar::getNumBars() const {
  int sum = 0;
  for (const VLT_CStVarNum& row : m_Rows) sum += row.getNumber();
  return sum;
}

long VLT_CRcBMStVar::getAllAddNumber() const {
  long adds = 0;
  for (const VLT_CStVarNum& row : m_Rows) adds += row.getNumAdds();
  // Without additions the layings need not be counted.
  return adds != 0 ? adds * getWdMulti(-1) : 0;
}

AcArray<double> VLT_CRcBMStVar::getRowDimArray(int row, const std::vector<VLT_CStVarLeg>& columns) const {
  AcArray<double> values;
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return values;
  mark->calcDimArray(values);
  std::size_t next = 0;
  for (int i = 0; i < values.length(); ++i) {
    if (next < columns.size() && columns[next].getLegsVar() == i) {
      values[i] = columns[next].getLegLength(row);
      ++next;
    }
  }
  return values;
}

double VLT_CRcBMStVar::getSumLength(int row, const std::vector<VLT_CStVarLeg>* columns, bool noBarEnds) const {
  return vlt::rebar::StVarSumLengths(*this, columns != nullptr ? *columns : m_Columns, noBarEnds).of(row);
}

double VLT_CRcBMStVar::getSumLengthB3(int row, const std::vector<VLT_CStVarLeg>& columns, bool noBarEnds) const {
  const AcArray<double> d = getRowDimArray(row, columns);
  if (d.length() < 4) return 0.0;
  double sum = std::sqrt(d[1] * d[1] + d[0] * d[0]) + d[2] + std::sqrt(d[3] * d[3] + d[1] * d[1]);
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcBMView* main = mark != nullptr ? mark->getBMOrig() : nullptr;
  if (!noBarEnds && main != nullptr) sum += vlt::rebar::endAllowances(main->barEndDefConst());
  return sum;
}

double VLT_CRcBMStVar::getSumLengthC(int row, const std::vector<VLT_CStVarLeg>& columns, bool noBarEnds) const {
  const AcArray<double> d = getRowDimArray(row, columns);
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CNBEnums::ShapeForm shape = mark != nullptr ? mark->getShape() : VLT_CNBEnums::kC1;
  const auto at = [&](int i) { return i < d.length() ? d[i] : 0.0; };
  const double diagonal = std::sqrt(at(1) * at(1) + at(2) * at(2));
  double sum = 0.0;
  switch (shape) {
    case 3:
    case 27:
      sum = diagonal + at(0);
      break;
    case 4:
    case 30:
      sum = diagonal + at(0) + at(3);
      break;
    default:
      sum = 2.0 * diagonal + at(0) + at(3) + at(4);
      break;
  }
  const VLT_CRcBMView* main = mark != nullptr ? mark->getBMOrig() : nullptr;
  if (!noBarEnds && main != nullptr) sum += vlt::rebar::endAllowances(main->barEndDefConst());
  return sum;
}

double VLT_CRcBMStVar::diagonalLength(int row) const {
  const VLT_CBarMark* mark = getBarMark();
  AcArray<double> dims;
  if (mark != nullptr) mark->calcDimArray(dims);
  const auto valueOf = [&](int leg) {
    const int column = getColumn4Sel(leg);
    if (column >= 0) return m_Columns[static_cast<std::size_t>(column)].getLegLength(row);
    return leg < dims.length() ? dims[leg] : 0.0;
  };
  const double b = valueOf(1);
  const double c = valueOf(2);
  return valuesInStyleUnit(std::sqrt(c * c + b * b), valuesStyleOf(mark));
}

double VLT_CRcBMStVar::uprightLength25(int which, int row, VLT_CNBEnums::Units* units) const {
  const VLT_CBarMark* mark = getBarMark();
  AcArray<double> d;
  if (mark != nullptr) mark->calcDimArray(d);
  const auto at = [&](int i) { return i < d.length() ? d[i] : 0.0; };
  double value = 0.0;
  if (which == 1) {
    if (!m_Columns.empty() && at(0) != 0.0) value = at(3) / at(0) * m_Columns.front().getLegLength(row);
  } else {
    const int column = getColumn4Sel(2);
    if (column >= 0 && at(2) != 0.0)
      value = at(4) / at(2) * m_Columns[static_cast<std::size_t>(column)].getLegLength(row);
  }
  return units == nullptr ? valuesInStyleUnit(value, valuesStyleOf(mark)) : value;
}

double VLT_CRcBMStVar::getDelta4Column(int i) const {
  if (m_Rows.size() < 2) return 0.0;
  if (i >= 0 && i < getNumColumns()) return m_Columns[static_cast<std::size_t>(i)].getDelta();
  return std::fabs(diagonalLength(1) - diagonalLength(0));
}

double VLT_CRcBMStVar::calcMidLen(const double* step) const {
  const VLT_CBarMark* mark = getBarMark();
  const bool acute = mark != nullptr && VLT_CRcParam::instance(nullptr)->getDim4AcuteAngle() != 0;
  const vlt::rebar::StVarSumLengths lengths(*this, m_Columns, false);
  double sum = 0.0;
  long long count = 0;
  for (std::size_t r = 0; r < m_Rows.size(); ++r) {
    const long long k = static_cast<long long>(m_Rows[r].getNumber()) + m_Rows[r].getNumAdds();
    double length = lengths.of(static_cast<int>(r));
    if (acute) length = correct4AcuteAngle(mark, length, nullptr);
    sum += static_cast<double>(k) * length;
    count += k;
  }
  if (count == 0) return 0.0;
  double mean = sum / static_cast<double>(count);
  if (step != nullptr) mean = vlt_round1(mean, *step);
  return mean;
}

int VLT_CRcBMStVar::isShortTableAllowed() const {
  const VLT_CRcStyle* style = valuesStyleOf(getBarMark());
  const unsigned long precision = style != nullptr ? style->getStVarPrecision() : 2;
  for (const VLT_CStVarLeg& column : m_Columns)
    if (column.isShortTableAllowed(precision) == 0) return 0;
  const VLT_CBarMark* mark = getBarMark();
  if (mark != nullptr && m_DisplayColumnF != 0) {
    int diagonal = 0, uprightD = 0, uprightE = 0, first = 0, second = 0;
    calcSpecialColumnsNeeded(diagonal, uprightD, uprightE, first, second, mark->getShape());
    if (diagonal != 0) {
      VLT_CStVarLeg derived;
      derived.setLegLength(static_cast<int>(m_Rows.size()));
      for (std::size_t r = 0; r < m_Rows.size(); ++r)
        derived.setLeg(static_cast<int>(r), diagonalLength(static_cast<int>(r)));
      if (derived.isShortTableAllowed(precision) == 0) return 0;
    }
  }
  return 1;
}

void VLT_CRcBMStVar::calcSpecialColumnsNeeded(int& diagonal, int& uprightD, int& uprightE, int& firstSide,
                                              int& secondSide, VLT_CNBEnums::ShapeForm shape) const {
  const bool withDiagonal = isACShape(shape) != 0;
  if (!withDiagonal && shape != VLT_CNBEnums::k25) return;
  CString first;
  CString second;
  getSidesBesideDiagonal(shape, first, second);
  for (const VLT_CStVarLeg& column : m_Columns) {
    const int leg = column.getLegsVar();
    const CString name = getLegAsStr(leg, shape);
    if (!first.IsEmpty() && name == first)
      firstSide = 1;
    else if (!second.IsEmpty() && name == second)
      secondSide = 1;
    if (shape == VLT_CNBEnums::k25) {
      if (leg == 0) firstSide = 1;
      if (leg == 2) secondSide = 1;
      if (firstSide != 0) uprightD = 1;
      if (secondSide != 0) uprightE = 1;
    }
  }
  if (withDiagonal) {
    if (firstSide != 0 || secondSide != 0) diagonal = 1;
  } else {
    firstSide = 0;
    secondSide = 0;
  }
}

int VLT_CRcBMStVar::isLegAnArc(int i, const VLT_CStVarLeg* column, AcGeCircArc3d* arc) const {
  if (column == nullptr) {
    const int index = i < getNumColumns() ? i : 1;
    if (index < 0 || index >= getNumColumns()) return 0;
    column = &m_Columns[static_cast<std::size_t>(index)];
  }
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return 0;
  const VLT_CNBEnums::ShapeForm shape = mark->getShape();
  if (shape != VLT_CNBEnums::kX1 && shape != VLT_CNBEnums::k67 && shape != VLT_CNBEnums::k99) return 0;
  const VLT_CRcBMView* main = mark->getBMOrig();
  const int leg = column->getLegsVar();
  if (main == nullptr || leg < 0 || static_cast<unsigned>(leg) >= main->numVerts()) return 0;
  if (main->segType(static_cast<unsigned>(leg)) != AcDbPolyline::kArc) return 0;
  if (arc != nullptr) {
    VLT_ASSERT_STATUS(main->getArcSegAt(static_cast<unsigned>(leg), *arc));
  }
  return 1;
}

double VLT_CRcBMStVar::recalcAngle2Len(VLT_CStVarLeg& column, double value, int force) const {
  const VLT_CRcEnums::TYPE_OF_INPUT type = column.getTypeOfInput();
  if (force == 0 && type != VLT_CRcEnums::kAngle4Arc && type != VLT_CRcEnums::kRadius4Arc) return value;
  AcGeCircArc3d arc;
  if (isLegAnArc(0, &column, &arc) == 0) return value;
  if (type == VLT_CRcEnums::kLength4Arc || type == VLT_CRcEnums::kAngle4Arc) return value * arc.radius() / 180.0 * kPi;
  return value * vlt_wmod(arc.endAng() - arc.startAng());
}

double VLT_CRcBMStVar::recalcLen2Angle(const VLT_CStVarLeg& column, double value, int force) const {
  const VLT_CRcEnums::TYPE_OF_INPUT type = column.getTypeOfInput();
  if (force == 0 && type != VLT_CRcEnums::kAngle4Arc && type != VLT_CRcEnums::kRadius4Arc) return value;
  AcGeCircArc3d arc;
  if (isLegAnArc(0, &column, &arc) == 0) return value;
  if (type == VLT_CRcEnums::kLength4Arc || type == VLT_CRcEnums::kAngle4Arc) {
    return arc.radius() != 0.0 ? value / arc.radius() * 180.0 / kPi : value;
  }
  const double length = arc.radius() * (arc.endAng() - arc.startAng());
  return length != 0.0 ? value * arc.radius() / length : value;
}

CString VLT_CRcBMStVar::getLabel(int row) const { return getLabels(row > 0 ? row + 1 : 1).back(); }

std::vector<CString> VLT_CRcBMStVar::getLabels(int rows) const {
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  const VLT_CBarMark* mark = getBarMark();
  const CString label = mark != nullptr ? mark->getAddLabelText() + mark->getLabel() : CString();
  // As "%s%s" writes them: each up to its first null.
  const std::wstring_view start(label.GetString());
  std::vector<CString> labels;
  labels.reserve(static_cast<std::size_t>(rows > 0 ? rows : 0));
  CString text = params->getPrefixSub() + params->getCountVarSub() + params->getSuffixSub();
  for (int i = 0; i < rows; ++i) {
    if (i > 0)
      text = vltGetNextPos(text, params->getPrefixSub(), params->getSuffixSub(), params->getCountModeSub(),
                           params->getCountVarSub());
    const std::wstring_view count(text.GetString());
    std::wstring result;
    result.reserve(start.size() + count.size());
    result.append(start).append(count);
    labels.emplace_back(std::move(result));
  }
  return labels;
}

CString VLT_CRcBMStVar::getClearLabel(int row) const {
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  CString text = params->getCountVarSub();
  for (int i = 0; i < row; ++i)
    text = vltGetNextPos(text, CString(), CString(), params->getCountModeSub(), params->getCountVarSub());
  CString result;
  result.Format(L"%s", text.GetString());
  return result;
}
