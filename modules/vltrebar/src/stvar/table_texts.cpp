// The texts of a drawn variable-length table: the caption row with the
// leg names and units, and per row the count and label, the lengths of the
// shown columns and the total length, in the bar-mark style of the bar
// mark's main view.
#include "vltrebar/bmstvar.h"

#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapes.h"
#include "vltrebar/stvartable.h"
#include "stvar/fixedtext.h"
#include "stvar/sumlengths.h"
#include "views/drawnparts.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Added to every length before it is formatted, so that halves round up.
constexpr double kRoundUp = 2.220446e-10;

// Room for a row's count, additions and "x" before its label.
constexpr std::size_t kRowPosRoom = 32;


// Tables of these shapes can have one more column than they store, numbered getNumColumns(), whose
// length is worked out for each row.
bool isDiagonalShape(VLT_CNBEnums::ShapeForm shape) {
  switch (static_cast<int>(shape)) {
    case 3: case 4: case 5: case 27: case 30: case 35: return true;
    default: return false;
  }
}

CString unitText(const VLT_CRcStyle& style) {
  switch (static_cast<int>(style.getUnit())) {
    case 0: case 4: return L"m";
    case 1: return L"mm";
    case 2: return L"in";
    default: return L"cm";
  }
}

// Takes the capital letter and lowers it unless the reinforcement parameters ask for upper case.
CString inCase(wchar_t upper) {
  const wchar_t text[2] = {upper, L'\0'};
  CString out(text);
  if (!VLT_CRcParam::instance(nullptr)->useUpperCaseForPartLength()) out.MakeLower();
  return out;
}

// A text as "%s" writes it: up to its first null.
std::wstring_view shownText(const CString& text) { return std::wstring_view(text.GetString()); }

// `format` written with `text` as its one conversion, as Format writes it:
// a format of one "%s" and no other conversion is its text around the
// argument; any other goes through Format.
CString captionCell(const CString& format, const CString& text) {
  const std::wstring_view f = shownText(format);
  const std::size_t at = f.find(L'%');
  // The shortcut needs exactly one percent sign followed by an s. A pre- or suffix that itself
  // contains a percent sign therefore goes through Format. As an example, "-%s-[cm]" with "A"
  // gives "-A-[cm]".
  if (at == std::wstring_view::npos || at + 1 >= f.size() || f[at + 1] != L's' ||
      f.find(L'%', at + 2) != std::wstring_view::npos) {
    CString cell;
    cell.Format(format.GetString(), text);
    return cell;
  }
  const std::wstring_view arg = shownText(text);
  std::wstring cell;
  cell.reserve(f.size() - 2 + arg.size());
  cell.append(f.substr(0, at)).append(arg).append(f.substr(at + 2));
  return CString(std::move(cell));
}

// The precision of the style's lengths, or of its arcs' angles.
unsigned tablePrecision(const VLT_CRcStyle* style, int arc) {
  // Without a style two decimals are used, for lengths and angles alike.
  return style == nullptr ? 2u : arc != 0 ? style->getStVarPrecisionArc() : style->getStVarPrecision();
}

// `value` as "%<width>.<precision>f" of the style's precision writes it; a
// precision past the room, or a value that is no number, goes through the
// format.
CString numberText(double value, int arc, const VLT_CRcStyle* style) {
  const unsigned precision = tablePrecision(style, arc);
  // The width is a minimum that pads on the left. Precision 2 gives a length width 5, so 1.5
  // becomes " 1.50"; an angle of precision 1 gets width 6, so 45 becomes "  45.0". Longer numbers
  // simply take more room.
  const unsigned width = precision + (arc != 0 ? 5u : 3u);
  if (precision >= vlt::rebar::kFixedTextPrecisions || !std::isfinite(value)) {
    CString format;
    // Writes the format itself first: width 5 and precision 2 give "%5.2f".
    format.Format(L"%%%u.%uf", width, precision);
    CString text;
    text.Format(format.GetString(), value);
    return text;
  }
  return vlt::rebar::fixedText(value, width, precision);
}

double tableTextsInStyleUnit(double metres, const VLT_CRcStyle* style) {
  return style != nullptr && !style->isUnitM() ? correctStyleUnit(metres, style, 0) : metres;
}

}  // namespace

// What every row of one drawing of the table takes from the bar mark, its
// main view's style and the reinforcement parameters: read once a drawing.
struct VLT_CRcBMStVar::TableRows {
  TableRows(const VLT_CRcBMStVar& table, const VLT_CRcStyle& rowStyle, const VLT_CBarMark& barMark, int d, int e,
            int diagonal, int rowMultiplier)
      : style(rowStyle),
        mark(barMark),
        uprightD(d),
        uprightE(e),
        multiplier(rowMultiplier),
        acute(VLT_CRcParam::instance(nullptr)->getDim4AcuteAngle() != 0),
        shown(table.shownColumns(barMark.getShape(), diagonal, d, e)),
        sums(table, table.m_Columns, false) {
    const VLT_CRcBMView* main = barMark.getBMOrig();
    const int legs = main != nullptr ? static_cast<int>(main->numVerts()) - 1 : 0;
    // One correction for each leg of the main view, which is one fewer than its vertices. They
    // stay zero unless the parameter for acute angles is set; without a main view the list is
    // empty.
    corrections.assign(static_cast<std::size_t>(legs > 0 ? legs : 0), 0.0);
    if (acute) correct4AcuteAngle(&barMark, 0.0, &corrections);
    // All labels are fetched in one go. The short form shows no labels and leaves the list empty.
    if (table.m_ShortTable == 0) labels = table.getLabels(static_cast<int>(table.getNumber()));
  }

  // The style, the bar mark and, inside sums, the table and its columns are held by reference. An
  // object of this type must not outlive the call that makes it, nor may the columns change while
  // it is in use.
  const VLT_CRcStyle& style;
  const VLT_CBarMark& mark;
  int uprightD;
  int uprightE;
  int multiplier;
  bool acute;
  std::vector<int> shown;
  vlt::rebar::StVarSumLengths sums;
  std::vector<double> corrections;
  std::vector<CString> labels;
};

// Gives null when there is no bar mark or no main view, so callers have to check. A held style is
// used only while it matches the style id that the view names now.
const VLT_CRcStyle* VLT_CRcBMStVar::tableStyle() const {
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcBMView* main = mark != nullptr ? mark->getBMOrig() : nullptr;
  if (main == nullptr) return nullptr;
  // During the table's drawing the style its main view gave first, while
  // the view still names it.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  if (const VLT_CRcStyle* held = vlt::rebar::heldFor(*this, drawn.style, main->getRcStyleId())) return held;
  return vlt::rebar::keptFor(*this, drawn.style, main->getRcStyle());
}

// Numbers from getNumColumns() up stand for computed columns without a stored leg. With 3 stored
// columns, shape k25 and both uprights, D is 3 and E is 4; with E alone, E is 3. getCaptionTexts
// and calcLengthRowPart read the numbers in the same way and must change together with this.
std::vector<int> VLT_CRcBMStVar::shownColumns(VLT_CNBEnums::ShapeForm shape, int diagonal, int uprightD,
                                              int uprightE) const {
  const int n = getNumColumns();
  std::vector<int> all;
  for (int i = 0; i < n; ++i) all.push_back(i);
  if (isDiagonalShape(shape)) {
    if (diagonal != 0) all.push_back(n);
  } else if (shape == VLT_CNBEnums::k25) {
    if (uprightD != 0 || uprightE != 0) all.push_back(n);
    if (uprightD != 0 && uprightE != 0) all.push_back(n + 1);
  }
  std::vector<int> shown;
  for (int i : all)
    if (getDisplayColumn(i) != 0) shown.push_back(i);
  return shown;
}

// The computed columns have no display setting of their own and share m_DisplayColumnF.
int VLT_CRcBMStVar::getDisplayColumn(int i) const {
  if (i >= 0 && i < getNumColumns()) return getColumn(i).getDisplay();
  return m_DisplayColumnF;
}

// Works out which computed columns are needed, then makes the caption, then the rows. Both caption
// and rows take their columns from shownColumns with the same arguments, which keeps the cells
// under the right captions.
void VLT_CRcBMStVar::getTableTexts(VLT_CStVarTable& table) const {
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CNBEnums::ShapeForm shape = mark != nullptr ? mark->getShape() : VLT_CNBEnums::kNoCode;
  const int diagonalShape = isDiagonalShape(shape) ? 1 : 0;
  int diagonal = 0;
  int uprightD = 0;
  int uprightE = 0;
  int firstSide = 0;
  int secondSide = 0;
  calcSpecialColumnsNeeded(diagonal, uprightD, uprightE, firstSide, secondSide, shape);
  getTableTextsCaption(table.m_Caption, uprightD, uprightE, diagonalShape, diagonal, firstSide, secondSide);
  const int count = static_cast<int>(getNumber());
  if (count <= 0) return;
  // Without the style or the bar mark the rows stay empty.
  table.m_RowTexts.resize(table.m_RowTexts.size() + static_cast<std::size_t>(count));
  // The new rows are appended after any the table already has. The pointer stays valid because the
  // list is not resized again in this method.
  VLT_CStVarTableRowText* first = &table.m_RowTexts[table.m_RowTexts.size() - static_cast<std::size_t>(count)];
  const VLT_CRcStyle* style = tableStyle();
  if (style == nullptr || mark == nullptr) return;
  // The short form's row shows no count.
  int multiplier = m_ShortTable != 0 ? 1 : getWdMulti(-1);
  if (multiplier == 0) multiplier = 1;
  // Made once for all rows, since the shown columns, the labels and the fixed parts of the totals
  // do not differ between them.
  const TableRows rows(*this, *style, *mark, uprightD, uprightE, diagonal, multiplier);
  for (int i = 0; i < count; ++i) getTableTextsRow(i, first[i], rows);
}

void VLT_CRcBMStVar::getTableTextsCaption(VLT_CStVarTableRowText& caption, int uprightD, int uprightE,
                                          int diagonalShape, int diagonal, int& firstSide, int& secondSide) const {
  const VLT_CRcStyle* style = tableStyle();
  const VLT_CBarMark* mark = getBarMark();
  if (style == nullptr || mark == nullptr) return;
  const VLT_CNBEnums::ShapeForm shape = mark->getShape();
  caption.m_Pos = style->getStVarPosText();
  const CString unit = unitText(*style);
  const CString& presuffix = style->getStVarPreSuffix();
  // These views point into presuffix and unit, so both must live as long as the views are in use.
  const std::wstring_view around = shownText(presuffix);
  const std::wstring_view unitShown = shownText(unit);
  // "%s%s%s[%s]" of the pre- and suffix, the total's name and the unit.
  std::wstring text;
  if (m_DisplaySum != 0) {
    text.append(around).append(shownText(style->getStVarLenSum())).append(around);
    text.append(1, L'[').append(unitShown).append(1, L']');
    caption.m_Sum = text.c_str();
  }
  // The cells' format: "%s%%s%s[%s]" of the pre- and suffix and the unit.
  text.clear();
  // The "%s" is written here as plain characters and is filled in later by captionCell, once for
  // each column.
  text.append(around).append(L"%s").append(around).append(1, L'[').append(unitShown).append(1, L']');
  const CString format(text.c_str());
  for (int column : shownColumns(shape, diagonal, uprightD, uprightE))
    getCaptionTexts(caption, column, diagonalShape, firstSide, secondSide, uprightD, uprightE, shape, format, unit,
                    style);
}

void VLT_CRcBMStVar::getCaptionTexts(VLT_CStVarTableRowText& caption, int column, int diagonalShape, int& firstSide,
                                     int& secondSide, int uprightD, int uprightE, VLT_CNBEnums::ShapeForm shape,
                                     const CString& format, const CString& unit, const VLT_CRcStyle* style) const {
  const int n = getNumColumns();
  CString cell;
  if (column >= n && diagonalShape != 0) {
    const wchar_t letter = shape == VLT_CNBEnums::k15 ? L'A' : (shape == VLT_CNBEnums::k26 || shape == VLT_CNBEnums::k46) ? L'B' : L'F';
    caption.m_Values.push_back(captionCell(format, inCase(letter)));
    return;
  }
  if (column >= n) {
    // D comes first when it is needed; E then takes the next number, or this one when there is no
    // D.
    if (column == n && uprightD != 0) {
      cell = captionCell(format, inCase(L'D'));
      firstSide = 0;
    } else if (uprightE != 0) {
      cell = captionCell(format, inCase(L'E'));
      secondSide = 0;
    }
    // Added even when empty, because getTableTextsRowParts also adds a cell for each computed
    // column; leaving it out would shift the captions after it.
    caption.m_Values.push_back(cell);
    return;
  }
  const VLT_CStVarLeg& leg = getColumn(column);
  if (leg.getDisplay() == 0) return;
  int number = leg.getLegsVar();
  if (number == 2 && (shape == VLT_CNBEnums::kE2 || shape == VLT_CNBEnums::k12a)) number = 1;
  CString extra;
  caption.m_Values.push_back(getCaptionPartStr(format, number, shape, extra, unit, style));
  // A column showing both its length and its radius or angle takes two caption cells, matching the
  // two value cells that getStr4Table supplies.
  if (!extra.IsEmpty()) caption.m_Values.push_back(extra);
}

CString VLT_CRcBMStVar::getCaptionPartStr(const CString& format, int leg, VLT_CNBEnums::ShapeForm shape,
                                          CString& extra, const CString& unit, const VLT_CRcStyle* style) const {
  CString cell = captionCell(format, getLegAsStr(leg, shape));
  const int index = getColumn4Sel(leg);
  if (index < 0 || style == nullptr) return cell;
  const VLT_CStVarLeg& column = getColumn(index);
  const VLT_CRcEnums::TYPE_OF_INPUT input = column.getTypeOfInput();
  const CString radiusOrAngle = input == VLT_CRcEnums::kRadius4Arc || input == VLT_CRcEnums::kLength4Line
                                    ? style->getStVarRadius() + L"[" + unit + L"]"
                                    : CString(L"[\u00b0]");
  if (column.getDisplayLength() == 0) {
    const int bracket = cell.Find(L'[');
    if (bracket >= 0) cell = cell.Left(bracket);
    if (column.getDisplayRadiusAngle() != 0) cell += radiusOrAngle;
  } else if (column.getDisplayRadiusAngle() != 0) {
    extra = radiusOrAngle;
  }
  return cell;
}

// For a single row. It gathers the data common to all rows on each call, which is why
// getTableTexts goes straight to getTableTextsRow instead.
void VLT_CRcBMStVar::getTableTextsRows(int row, VLT_CStVarTableRowText& rowText, int uprightD, int uprightE,
                                       int, int diagonal, int, int, int multiplier) const {
  const VLT_CRcStyle* style = tableStyle();
  const VLT_CBarMark* mark = getBarMark();
  if (style == nullptr || mark == nullptr) return;
  getTableTextsRow(row, rowText, TableRows(*this, *style, *mark, uprightD, uprightE, diagonal, multiplier));
}

void VLT_CRcBMStVar::getTableTextsRow(int row, VLT_CStVarTableRowText& rowText, const TableRows& rows) const {
  const VLT_CRcStyle* style = &rows.style;
  const VLT_CBarMark* mark = &rows.mark;
  if (m_ShortTable != 0) {
    rowText.m_Pos = style->getStVarDeltaStr();
  } else {
    const VLT_CStVarNum& numbers = getNumRow(row);
    // "%3d(+%d)x%-4s" of the count, the additions (when there are) and the
    // label, made in room for all of it at once.
    const std::size_t label = static_cast<std::size_t>(row);
    // Holds the label when the list has none for this row. It has to be a named variable, since
    // labelText is just a view of its characters.
    const CString own = label < rows.labels.size() ? CString() : getLabel(row);
    const std::wstring_view labelText = shownText(label < rows.labels.size() ? rows.labels[label] : own);
    std::wstring pos;
    pos.reserve(kRowPosRoom + labelText.size());
    // A count of 6 with 1 addition, multiplier 2 and label "a" gives " 12(+2)xa   ": the count is
    // padded on the left to three places and the label on the right to four. The multiplier
    // applies to the additions as well.
    const std::wstring count = std::to_wstring(rows.multiplier * numbers.getNumber());
    if (count.size() < 3) pos.append(3 - count.size(), L' ');
    pos += count;
    if (numbers.getNumAdds() > 0)
      pos.append(L"(+").append(std::to_wstring(rows.multiplier * numbers.getNumAdds())).append(1, L')');
    pos += L'x';
    pos += labelText;
    if (labelText.size() < 4) pos.append(4 - labelText.size(), L' ');
    rowText.m_Pos = CString(std::move(pos));
  }
  for (int column : rows.shown)
    getTableTextsRowParts(static_cast<unsigned>(column), rowText.m_Values, mark, row, style, rows.uprightD,
                          rows.uprightE, rows.corrections);
  // The total is converted to the style's unit first and corrected for acute angles after that. In
  // the short form the last row's total is then added behind it.
  if (m_DisplaySum != 0) {
    double sum = tableTextsInStyleUnit(rows.sums.of(row), style);
    if (rows.acute) sum = correct4AcuteAngle(mark, sum, nullptr);
    rowText.m_Sum = numberText(sum, 0, style);
    if (m_ShortTable != 0) addLastLen4ShortTable(rowText.m_Sum, style);
  }
}

int VLT_CRcBMStVar::getTableTextsRowParts(unsigned column, std::vector<CString>& cells, const VLT_CBarMark* barMark,
                                          int row, const VLT_CRcStyle* style, int uprightD, int uprightE,
                                          const std::vector<double>& corrections) const {
  const int index = static_cast<int>(column);
  double value = calcLengthRowPart(column, index, barMark, row, style, uprightD, uprightE, VLT_CRcEnums::kLength4Line);
  const VLT_CNBEnums::ShapeForm shape = barMark->getShape();
  const bool leg = index < getNumColumns();
  if (leg && (shape == VLT_CNBEnums::kX1 || shape == VLT_CNBEnums::k99)) {
    const int number = getColumn(index).getLegsVar();
    // The correction is found by the leg's number, not by the column's, because columns need not
    // follow the order of the legs. Numbers outside the list leave the length unchanged.
    if (number >= 0 && number < static_cast<int>(corrections.size())) value -= corrections[static_cast<std::size_t>(number)];
  }
  // A computed column has no stored leg to ask for a radius or angle, so it gives exactly one cell
  // and must return before getStr4Table reads the column.
  if (!leg) {
    CString cell;
    cell = numberText(value + kRoundUp, 0, style);
    cells.push_back(cell);
    return 1;
  }
  CString extra;
  cells.push_back(getStr4Table(index, column, value, extra, style));
  if (!extra.IsEmpty()) cells.push_back(extra);
  return 1;
}

// Chooses the source of a cell's value: the column's difference in the short form, the stored
// length of the row for a leg, otherwise a length computed for the diagonal or an upright. An
// upright that is not needed gives 0.
double VLT_CRcBMStVar::calcLengthRowPart(unsigned, int column, const VLT_CBarMark* barMark, int row,
                                         const VLT_CRcStyle* style, int uprightD, int uprightE,
                                         VLT_CRcEnums::TYPE_OF_INPUT) const {
  const int n = getNumColumns();
  const bool leg = column < n;
  if (m_ShortTable != 0) return leg ? tableTextsInStyleUnit(getDelta4Column(column), style) : getDelta4Column(column);
  if (leg) return tableTextsInStyleUnit(getColumn(column).getLegLength(row), style);
  if (barMark != nullptr && barMark->getShape() != VLT_CNBEnums::k25) return diagonalLength(row);
  // The first computed column is D when D is needed and otherwise E, in step with the numbering of
  // shownColumns; the first argument is 1 for D and 0 for E.
  if (column == n && (uprightD != 0 || uprightE != 0)) return uprightLength25(uprightD != 0 ? 1 : 0, row, nullptr);
  if (column == n + 1 && uprightE != 0) return uprightLength25(0, row, nullptr);
  return 0.0;
}

CString VLT_CRcBMStVar::getStr4Table(int column, unsigned, double value, CString& extra,
                                     const VLT_CRcStyle* style) const {
  CString length;
  length = numberText(value + kRoundUp, 0, style);
  const VLT_CStVarLeg& leg = getColumn(column);
  CString second;
  if (leg.getDisplayRadiusAngle() != 0) {
    const double angle = recalcLen2Angle(leg, value, 1);
    // The precision for arcs applies only when the column's input is an arc's angle; any other
    // second value is written with the precision for lengths.
    second = numberText(angle, leg.getTypeOfInput() == VLT_CRcEnums::kAngle4Arc ? 1 : 0, style);
  }
  const bool showLength = leg.getDisplayLength() != 0;
  const bool showSecond = leg.getDisplayRadiusAngle() != 0;
  // With both shown, the length is the cell and the second value goes out through extra. With
  // neither, an empty text is returned, so the column still fills its cell.
  if (showLength && showSecond) {
    extra = second;
    return length;
  }
  if (showLength) return length;
  if (showSecond) return second;
  return CString();
}

// The printf format for the same width and precision that numberText uses, so the two rules must
// stay alike. At precision 2 it is "%5.2f" for lengths and "%7.2f" for arcs.
CString VLT_CRcBMStVar::getStrPartTable(int arc) const {
  const unsigned precision = tablePrecision(tableStyle(), arc);
  const unsigned width = precision + (arc != 0 ? 5u : 3u);
  CString format;
  format.Format(L"%%%u.%uf", width, precision);
  return format;
}

CString VLT_CRcBMStVar::getStrSumTable() const { return getStrPartTable(0); }

CString VLT_CRcBMStVar::tableNumber(double value, int arc) const { return numberText(value, arc, tableStyle()); }

// Turns the short form's total into a range from the row's own total to the last row's: " 1.20"
// and a last total of " 3.40" give "1.20-3.40". The padding is cut from both, or blanks would
// stand after the dash.
void VLT_CRcBMStVar::addLastLen4ShortTable(CString& sumText, const VLT_CRcStyle* style) const {
  if (getNumber() <= 0) return;
  const double last = tableTextsInStyleUnit(getSumLength(static_cast<int>(getNumber()) - 1, nullptr, false), style);
  CString text = tableNumber(last, 0);
  text.TrimLeft();
  sumText = sumText + L"-" + text;
  sumText.TrimLeft();
}
