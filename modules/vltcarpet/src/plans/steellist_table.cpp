// The steel list's table: seven columns measured from their headers and
// numbers and scaled to the list's width, the row height from the texts
// and the largest height, one part or (for small texts) two side by side,
// the frame, the header and the position rows, then the weight lines.
// Texts go through one single-line text per drawing of the list, freed
// with that drawing.
#include "vltcarpet/steellist.h"

#include "db/dbgitextstyle.h"
#include "db/dbtext.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitextstyle.h"
#include "gi/gitraits.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/docdata.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <memory>

namespace {

void tableCheck(Acad::ErrorStatus status) { VLT_ASSERT(status == Acad::eOk)(static_cast<int>(status)); }

CString tableText(int id) { return VLT_CROLMAT_ARX_Interface::getStringFromResource(id); }

CString withUnit(int id, const CString& unit) { return tableText(id) + L"[" + unit + L"]"; }

// The slot for a database is filled at the first request and reused afterwards, so the lists of
// one drawing share a single text object. Its properties keep the values of the previous use,
// which is why drawText sets them again before each drawing.
AcDbText& sharedText(AcDbDatabase* db) {
  static VLT_CDocData<std::shared_ptr<AcDbText>> texts;
  std::shared_ptr<AcDbText>& slot = texts.get(db);
  if (!slot) slot = std::make_shared<AcDbText>();
  return *slot;
}

AcGePoint3d lifted(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

}  // namespace

// Fills the layout caches that columnX, drawText and the row methods read, so it must run before
// them. The first five columns share the widest header's width, the last two the widest sample
// number's. Widths are then scaled to fill m_dWidth, and the height is limited to m_dMaxHeight.
// The second argument is ignored.
void VLT_CROLMAT_SteelList::calculateCellWidths(const VLT_CROLMAT_Carpet* carpet, double) const {
  m_vecCellWidths.clear();
  VLT_CROLMAT_Properties& settings = carpet->getProperties();
  const CString diameterUnit = settings.inputUnitForDiameters().unit;
  const CString lengthUnit = settings.inputUnitForLengths().unit;
  AcGiTextStyle style(database());
  if (m_idTextStyle.isValid()) tableCheck(fromAcDbTextStyle(style, m_idTextStyle));
  // Set after the style has been loaded, so that the list's own text height counts and not a size
  // brought along by the style.
  style.setTextSize(m_dTextHeight);
  double header = 0.0;
  double number = 0.0;
  double rowHeight = 0.0;
  // Each measured text can widen its own group of columns, but the row height is shared: it ends
  // as the tallest of the headers and the sample numbers.
  const auto measure = [&](const CString& t, double& widest) {
    const AcGePoint2d size = style.extents(t.GetString(), Adesk::kTrue, -1, Adesk::kFalse);
    widest = std::max(widest, size.x);
    rowHeight = std::max(rowHeight, size.y);
  };
  for (const CString& t : {tableText(1048), tableText(1049), withUnit(1050, diameterUnit), CString(L"- X -"),
                           withUnit(1051, lengthUnit), tableText(1059), tableText(1060)}) {
    measure(t, header);
  }
  // An M is wider than a digit in most fonts, so these samples leave room for weights such as
  // 12345.678.
  for (const CString& t : {CString(L"MMMM.MMM"), CString(L"MMMMM.MMM")}) measure(t, number);
  m_dRowHeight = rowHeight;
  m_vecCellWidths = {header, header, header, header, header, number, number};
  // A column takes 1.2 times its cell width. With header 20 and number 30 the natural width is
  // (100 + 60) * 1.2 = 192; a list 96 wide gets the scale 0.5, cells of 10 and 15, and columns of
  // 5 * 12 + 2 * 18 = 96. If nothing could be measured the scale is 1, which avoids dividing by
  // zero.
  const double natural = (5.0 * header + 2.0 * number) * 1.2;
  m_dHorizontalScale = natural > 0.0 ? m_dWidth / natural : 1.0;
  for (double& w : m_vecCellWidths) w *= m_dHorizontalScale;
  const double n = static_cast<double>(carpet->getPositionManagement().positions().size());
  // Two rows are counted beyond the positions, for belts and rolling aids. A row height of 3 and 8
  // positions give 49.5 + 1.5 + 7.95 = 58.95. If the largest height is 40, the vertical scale
  // becomes 40 / 58.95, about 0.68, and the row height about 2.04. A list that fits is not
  // stretched.
  const double estimate = rowHeight * (n + 2.0) * 1.65 + rowHeight * 0.5 + rowHeight * 2.65;
  if (estimate > m_dMaxHeight) {
    m_dVerticalScale = m_dMaxHeight / estimate;
    m_dRowHeight = rowHeight * m_dVerticalScale;
    m_dHeight = m_dMaxHeight;
  } else {
    m_dVerticalScale = 1.0;
    m_dHeight = estimate;
  }
}

// Gives the left edge of column i, or the table's right edge for i = 7. Cells of 10 put column 2
// at 24. The sum stops at the end of the vector, so before calculateCellWidths has filled it the
// result is 0.
double VLT_CROLMAT_SteelList::columnX(int i) const {
  double x = 0.0;
  for (int k = 0; k < i && k < static_cast<int>(m_vecCellWidths.size()); ++k) x += 1.2 * m_vecCellWidths[k];
  return x;
}

void VLT_CROLMAT_SteelList::drawLine(AcGiViewportDraw* draw, const AcGePoint2d& from, const AcGePoint2d& to) {
  // drawTable also runs with a null draw: the cursor then moves as usual and the end point is
  // found without any output.
  if (draw == nullptr) return;
  const AcGePoint3d points[2] = {lifted(from), lifted(to)};
  draw->geometry().polyline(2, points);
}

void VLT_CROLMAT_SteelList::drawText(AcGiViewportDraw* draw, const CString& contents, const AcGePoint2d& at,
                                     double textHeight, double widthFactor, bool centred) const {
  if (draw == nullptr) return;
  AcDbText& t = sharedText(database());
  tableCheck(t.setTextString(contents.GetString()));
  if (m_idTextStyle.isValid()) tableCheck(t.setTextStyle(m_idTextStyle));
  // Colour and layer are copied from the current traits, because the shared text carries its own.
  // This is how the list colour set in drawTable reaches the texts.
  tableCheck(t.setColorIndex(draw->subEntityTraits().color()));
  tableCheck(t.setLayer(draw->subEntityTraits().layerId()));
  tableCheck(t.setNormal(AcGeVector3d::kZAxis));
  // Callers pass unscaled heights; the vertical scale is applied here and must not be multiplied
  // in beforehand. Height 3 at scale 0.5 is drawn as 1.5.
  tableCheck(t.setHeight(m_dVerticalScale * textHeight));
  // Only a narrowed table squeezes the letters: scale 0.5 turns a width factor of 0.8 into 0.4,
  // while scale 1.5 leaves it at 0.8.
  tableCheck(t.setWidthFactor(m_dHorizontalScale < 1.0 ? m_dHorizontalScale * widthFactor : widthFactor));
  tableCheck(t.setOblique(m_dObliqueAngle));
  tableCheck(t.setHorizontalMode(centred ? AcDb::kTextCenter : AcDb::kTextRight));
  tableCheck(t.setVerticalMode(AcDb::kTextTop));
  tableCheck(t.setAlignmentPoint(lifted(at)));
  // Works out the text's position from the alignment point, the two modes, the style and the size,
  // so it has to follow the setters above. Without it the text would be drawn where its last use
  // left it.
  tableCheck(t.adjustAlignment(database()));
  draw->geometry().draw(&t);
}

AcGePoint2d VLT_CROLMAT_SteelList::drawTable(const VLT_CROLMAT_Carpet* carpet, AcGiViewportDraw* draw,
                                             double unused) const {
  // Needed at each call, also because the two-part branch below narrows the cached widths in
  // place; measuring again restores them.
  calculateCellWidths(carpet, unused);
  AcGiSubEntityTraits* traits = draw != nullptr ? &draw->subEntityTraits() : nullptr;
  const Adesk::UInt16 colour = traits != nullptr ? traits->color() : 0;
  if (traits != nullptr) traits->setColor(carpet->getProperties().steelListColor().colorIndex());
  const AcGeVector2d xDir(1.0, 0.0);
  const AcGeVector2d yDir(0.0, 1.0);
  AcGePoint2d cursor(0.0, 0.0);
  const int n = static_cast<int>(carpet->getPositionManagement().positions().size());
  const double h = m_dVerticalScale * m_dTextHeight;
  // The text height after vertical scaling decides: 3.5 at scale 0.8 gives 2.8 and one part, at
  // scale 0.5 it gives 1.75 and two parts. There s is 2.5 / 1.75, about 1.43, while a height of 1
  // gets the limit of 2.
  if (h >= 2.5) {
    drawTable(carpet, draw, unused, cursor, xDir, yDir, m_dWidth, m_dTextHeight, m_dRowHeight, m_dWidthFactor, 0, n,
              true);
    drawCarpetWeight(carpet, cursor, xDir, yDir, draw, m_dTextHeight, m_dRowHeight, m_dWidthFactor);
  } else {
    // Two parts side by side, the texts enlarged to 2.5, at most doubled.
    const double s = h > 0.0 && h / 2.5 > 0.5 ? 2.5 / h : 2.0;
    // Halves the columns and takes 1.2 * 1.6667 = 2 off their sum, so the column lines end where
    // the horizontal lines of the part do. For a list 180 wide both come to 88.
    for (double& w : m_vecCellWidths) w = 0.5 * w - 1.6666666666666667 / static_cast<double>(m_vecCellWidths.size());
    const double width = 0.5 * m_dWidth - 2.0;
    // The second part also holds the belts and the rolling aids, so the first takes half of n + 2:
    // 10 positions split into 6 and 4, which makes six rows on each side.
    const int firstRows = (n + 2) / 2;
    AcGePoint2d first(0.0, 0.0);
    drawTable(carpet, draw, unused, first, xDir, yDir, width, s * m_dTextHeight, s * m_dRowHeight,
              0.5 * m_dWidthFactor, 0, firstRows, false);
    // Leaves a gap of 4 between the parts: with a width of 180 the first runs from 0 to 88 and the
    // second from 92 to 180.
    AcGePoint2d second(0.5 * m_dWidth + 2.0, 0.0);
    drawTable(carpet, draw, unused, second, xDir, yDir, width, s * m_dTextHeight, s * m_dRowHeight,
              0.5 * m_dWidthFactor, firstRows, n, true);
    // The table grows towards negative y, so the smaller value is the lower end and the weight
    // lines clear both parts.
    cursor = AcGePoint2d(0.0, std::min(first.y, second.y));
    drawCarpetWeight(carpet, cursor, xDir, yDir, draw, s * m_dTextHeight, s * m_dRowHeight, m_dWidthFactor);
  }
  // Gives the caller's colour back, so that the list colour does not carry over to what is drawn
  // next.
  if (traits != nullptr) traits->setColor(colour);
  return cursor;
}

// Draws one part downwards from the cursor and leaves the cursor below it. Each row's line lies
// 1.4 row heights under the top of its text and the next text starts at 1.65, a gap of 0.25.
// rowCount limits how many positions are drawn; it is not an end index.
void VLT_CROLMAT_SteelList::drawTable(const VLT_CROLMAT_Carpet* carpet, AcGiViewportDraw* draw, double,
                                      AcGePoint2d& cursor, const AcGeVector2d& xDir, const AcGeVector2d& yDir,
                                      double width, double textHeight, double rowHeight, double widthFactor,
                                      int firstRow, int rowCount, bool lastPart) const {
  const AcGePoint2d top = cursor;
  const double c = rowHeight;
  drawLine(draw, top, top + xDir * width);
  // The headers, centred in their cells, aligned at their top.
  VLT_CROLMAT_Properties& settings = carpet->getProperties();
  const CString lengthUnit = settings.inputUnitForLengths().unit;
  const CString headers[7] = {tableText(1048),
                              tableText(1049),
                              withUnit(1050, settings.inputUnitForDiameters().unit),
                              withUnit(1051, lengthUnit),
                              tableText(1052),
                              withUnit(1054, lengthUnit),
                              tableText(1055)};
  const AcGePoint2d anchor = top - yDir * (0.35 * m_dVerticalScale * textHeight);
  for (int i = 0; i < 7; ++i) {
    // The column is 1.2 cell widths wide, so its middle is at 0.6: a cell of 10 has a column of 12
    // and its header centred at 6.
    drawText(draw, headers[i], anchor + xDir * (columnX(i) + 0.6 * m_vecCellWidths[i]), textHeight, widthFactor,
             true);
  }
  const AcGePoint2d headerLine = top - yDir * (1.4 * c);
  drawLine(draw, headerLine, headerLine + xDir * width);
  AcGePoint2d row = top - yDir * (1.65 * c);
  // The positions in ascending number, from `firstRow` on.
  const VLT_CROLMAT_PositionManagement::PositionMap& positions = carpet->getPositionManagement().positions();
  int index = 0;
  int drawn = 0;
  // index counts the positions passed, drawn only those written. With firstRow 6 and 10 positions,
  // indexes 0 to 5 are skipped and 6 to 9 drawn; the map's end stops the loop before rowCount
  // does.
  for (auto it = positions.begin(); it != positions.end() && drawn < rowCount; ++it, ++index) {
    if (index < firstRow) continue;
    drawPosition(carpet, it, row, xDir, yDir, draw, textHeight, widthFactor);
    const AcGePoint2d under = row - yDir * (1.4 * c);
    drawLine(draw, under, under + xDir * width);
    row -= yDir * (1.65 * c);
    ++drawn;
  }
  if (!lastPart) {
    // Takes back the gap left for a next row, so that the part ends exactly on the last line
    // drawn: 1.65 - 0.25 = 1.4.
    row += yDir * (0.25 * c);
  } else {
    drawInterconnects(carpet, row, xDir, yDir, draw, textHeight, widthFactor);
    const AcGePoint2d under = row - yDir * (1.4 * c);
    drawLine(draw, under, under + xDir * width);
    row -= yDir * (1.65 * c);
    drawRollingAid(carpet, row, xDir, yDir, draw, textHeight, widthFactor);
    drawLine(draw, row, row + xDir * width);
  }
  // The vertical lines come last because their length is known only once the rows have moved to
  // the lower edge.
  drawLine(draw, top, row);
  for (int i = 0; i < 7; ++i) {
    const double x = columnX(i + 1);
    drawLine(draw, top + xDir * x, row + xDir * x);
  }
  cursor = row - yDir * (0.5 * m_dRowHeight);
}
