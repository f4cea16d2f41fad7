// The steel list's rows: one per position (number, count, diameter in the
// diameter unit, length, total length, weight), the belts' row and the
// rolling aids' row after the last position, and the carpet's weight
// without and with belts and rolling aids under the table.
#include "vltcarpet/steellist.h"

#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"

#include <cmath>
#include <numeric>

namespace {

// Lengths in the length unit with as many decimals as give centimetres.
struct LengthFormat {
  // The unit's factor converts metres, and its power of ten takes decimals away: factor 1 gives
  // 2.0 - 0 = 2 decimals, 100 gives 0, and 1000 gives -1, which max raises to 0. The cast cuts
  // towards zero, so 39.37 (2.0 - 1.6 = 0.4) also prints whole numbers. The factor must be above
  // zero, as log10 has no finite result at 0.
  explicit LengthFormat(const VLT_CROLMAT_Properties::InputUnit& unit) : factor(unit.factor) {
    const int decimals = std::max(0, static_cast<int>(2.0 - std::log10(factor)));
    // The doubled percent sign stays as one, so 2 decimals build "%.2f", the format that
    // operator() then uses for each length.
    format.Format(L"%%.%df", decimals);
  }
  CString operator()(double metres) const {
    CString out;
    out.Format(format.GetString(), metres * factor);
    return out;
  }
  double factor;
  CString format;
};

CString integer(long long value) {
  CString out;
  out.Format(L"%lld", value);
  return out;
}

// Three decimals show kilograms down to the gram: 12.3456 becomes 12.346.
CString weight(double kg) {
  CString out;
  out.Format(L"%.3f", kg);
  return out;
}

// A diameter (mm) in the diameter unit with one decimal, a trailing ".0" cut.
CString diameterText(double millimetres, const VLT_CROLMAT_Properties::InputUnit& unit) {
  CString out;
  // The factor counts from metres, hence the division by 1000. With a factor of 1000, 12 mm prints
  // as "12.0" and is cut to "12"; with 100 it prints as "1.2" and stays.
  out.Format(L"%.1f", millimetres / 1000.0 * unit.factor);
  if (out.GetLength() >= 2 && out.Right(2) == L".0") out = out.Left(out.GetLength() - 2);
  return out;
}

}  // namespace

// Writes the texts of one row only. The cursor is read and not moved: drawTable draws the line
// under the row and steps to the next one. The widths and scales must already have been set by
// calculateCellWidths.
void VLT_CROLMAT_SteelList::drawPosition(const VLT_CROLMAT_Carpet* carpet, const PositionIterator& position,
                                         const AcGePoint2d& cursor, const AcGeVector2d& xDir, const AcGeVector2d&,
                                         AcGiViewportDraw* draw, double textHeight, double widthFactor) const {
  const VLT_CROLMAT_PositionManagement::Position& p = position->second;
  VLT_CROLMAT_Properties& settings = carpet->getProperties();
  const LengthFormat length(settings.inputUnitForLengths());
  const auto count = static_cast<long long>(p.m_setOfBars.size());
  // The first bar of the set stands for the whole position: its weight times the count is the
  // row's total, so this relies on the bars of a position weighing the same. An empty set has no
  // first bar to look up; its row shows a count of 0 and a weight of 0.000.
  const double barWeight =
      p.m_setOfBars.empty() ? 0.0 : carpet->getRealisation().getBar(p.m_setOfBars.begin()->first).weight(true);
  // The order of the cells is that of the headers in drawTable. The fifth stays empty for a
  // position; drawInterconnects puts a text into that column.
  const CString cells[7] = {integer(p.m_nNumber),
                            integer(count),
                            diameterText(p.m_dDiameter, settings.inputUnitForDiameters()),
                            length(p.m_dLength),
                            CString(),
                            length(p.m_dLength * static_cast<double>(count)),
                            weight(barWeight * static_cast<double>(count))};
  for (int i = 0; i < 7; ++i) {
    if (cells[i].IsEmpty()) continue;
    // The text is right-aligned at the cell width, while columnX advances by 1.2 widths, so a
    // fifth of the width stays free before the next column line. With widths of 10, the third
    // column starts at 24, its text ends at 34 and the next column starts at 36.
    drawText(draw, cells[i], cursor + xDir * (columnX(i) + m_vecCellWidths[i]), textHeight, widthFactor, false);
  }
}

void VLT_CROLMAT_SteelList::drawInterconnects(const VLT_CROLMAT_Carpet* carpet, const AcGePoint2d& cursor,
                                              const AcGeVector2d& xDir, const AcGeVector2d&, AcGiViewportDraw* draw,
                                              double textHeight, double widthFactor) const {
  const VLT_CROLMAT_PositionManagement& management = carpet->getPositionManagement();
  // rbegin needs at least one position. Without any, no text is written, but drawTable still draws
  // the line and takes the step for this row.
  if (management.positions().empty()) return;
  const int last = management.positions().rbegin()->second.m_nNumber;
  const std::vector<double> belts = carpet->getDefinition().interconnectsLengths();
  const LengthFormat length(carpet->getProperties().inputUnitForLengths());
  // The belts take the number after the highest position and drawRollingAid the one after that:
  // positions up to 7 give 8 and 9. Belts can differ in length, so the length cell holds a fixed
  // mark and the total is their sum. The start value 0.0 makes accumulate add doubles; an integer
  // 0 would cut the decimals at each step.
  const CString cells[7] = {integer(last + 1),
                            integer(static_cast<long long>(belts.size())),
                            integer(20),
                            CString(L"- X -"),
                            VLT_CROLMAT_ARX_Interface::getStringFromResource(1056),
                            length(std::accumulate(belts.begin(), belts.end(), 0.0)),
                            weight(management.weightOfInterconnects())};
  for (int i = 0; i < 7; ++i)
    drawText(draw, cells[i], cursor + xDir * (columnX(i) + m_vecCellWidths[i]), textHeight, widthFactor, false);
}

// Unlike the other row methods this one moves the cursor itself, because the row is the table's
// last: the cursor ends on the lower edge, where drawTable draws the closing line. With no
// positions it returns early and the cursor stays where it was.
void VLT_CROLMAT_SteelList::drawRollingAid(const VLT_CROLMAT_Carpet* carpet, AcGePoint2d& cursor,
                                           const AcGeVector2d& xDir, const AcGeVector2d& yDir, AcGiViewportDraw* draw,
                                           double textHeight, double widthFactor) const {
  const VLT_CROLMAT_PositionManagement& management = carpet->getPositionManagement();
  if (management.positions().empty()) return;
  const int last = management.positions().rbegin()->second.m_nNumber;
  const int aids = carpet->getDefinition().numberOfInterconnects();
  const LengthFormat length(carpet->getProperties().inputUnitForLengths());
  // One rolling aid is counted for each interconnect, with a length of 1.2 m: 5 aids give a total
  // of 6.0 m.
  const CString cells[7] = {integer(last + 2),  integer(aids),
                            integer(12),        length(1.2),
                            CString(),          length(1.2 * aids),
                            weight(management.weightOfRollingAids())};
  for (int i = 0; i < 7; ++i) {
    if (cells[i].IsEmpty()) continue;
    drawText(draw, cells[i], cursor + xDir * (columnX(i) + m_vecCellWidths[i]), textHeight, widthFactor, false);
  }
  cursor -= yDir * (1.4 * m_dRowHeight + 0.25);
}

// Writes two lines, right-aligned at the list's full width, and moves the cursor down by 1.65 row
// heights after each. drawTable returns the cursor as it is left here, so the steps are part of
// the list's reported end point.
void VLT_CROLMAT_SteelList::drawCarpetWeight(const VLT_CROLMAT_Carpet* carpet, AcGePoint2d& cursor,
                                             const AcGeVector2d& xDir, const AcGeVector2d& yDir,
                                             AcGiViewportDraw* draw, double textHeight, double rowHeight,
                                             double widthFactor) const {
  const VLT_CROLMAT_PositionManagement& management = carpet->getPositionManagement();
  const double net = carpet->getRealisation().carpetWeight();
  // The net weight covers the carpet alone; belts and rolling aids are added on top: 1000 + 20 +
  // 10 gives a gross weight of 1030.
  const double gross = net + management.weightOfInterconnects() + management.weightOfRollingAids();
  CString line;
  // The resource text is itself the format string and receives the weight as finished text, so it
  // must hold one string placeholder. A number placeholder there would misread the argument. The
  // same holds for text 1058 below.
  line.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1057).GetString(), weight(net).GetString());
  drawText(draw, line, cursor + xDir * m_dWidth, textHeight, widthFactor, false);
  cursor -= yDir * (1.65 * rowHeight);
  line.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1058).GetString(), weight(gross).GetString());
  drawText(draw, line, cursor + xDir * m_dWidth, textHeight, widthFactor, false);
  cursor -= yDir * (1.65 * rowHeight);
}
