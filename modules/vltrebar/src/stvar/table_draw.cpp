// The drawing of a variable-length table: the texts are built, ordered and
// trimmed (or taken as kept), measured afresh, then drawn as columns in the
// plane and at the angle of the bar mark's main view.
#include "vltrebar/bmstvar.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/polylinequeries.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/stvartable.h"
#include "vltrebar/textdirs.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/viewobject2arx.h"
#include "classes/drawingchanges.h"
#include "core/recentslots.h"
#include "db/dbchanges.h"
#include "stvar/kepttexts.h"
#include "views/drawnparts.h"
#include "views/keptviewvalues.h"
#include "constants.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using vlt::rebar::constants::kPi;
// Measuring and drawing must pick the same text. commonDraw sets up the styles it measures in with
// these two values, and drawTableCaption and drawTableValues set them up again with the same ones.
// Change one side alone and the widths no longer belong to the text drawn.
const auto kCaptionText = static_cast<VLT_CRcEnums::TextName>(6);
const auto kValueText = static_cast<VLT_CRcEnums::TextName>(7);

// An empty text is 0 wide without the style being asked; the length of -1 means the whole
// null-terminated text.
double widthOf(const AcGiTextStyle& style, const CString& text) {
  return text.IsEmpty() ? 0.0 : style.extents(text.GetString(), true, -1, false, nullptr).x;
}

// A missing width counts as 0. The caption and the value widths are separate lists filled from
// different rows, so one may be shorter than the other.
double at(const std::vector<double>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0; }

// The blank space left of a cell: a cell of 4 in a column of 10 starts 3 further on. A cell as
// wide as its column or wider gets 0, so it never moves left into the column before.
double centring(double column, double cell) { return column > cell ? (column - cell) / 2.0 : 0.0; }

// The height comes from the extents of the position text even when that is empty, while its width
// is then set to 0. The list of widths is cleared first because a kept table is measured again
// when a text style changes.
void measureCaption(const AcGiTextStyle& style, VLT_CStVarTable& table) {
  const AcGePoint2d pos = style.extents(table.m_Caption.m_Pos.GetString(), true, -1, false, nullptr);
  table.m_CaptionPosWidth = table.m_Caption.m_Pos.IsEmpty() ? 0.0 : pos.x;
  table.m_CaptionHeight = pos.y;
  table.m_CaptionWidths.clear();
  for (const CString& cell : table.m_Caption.m_Values) table.m_CaptionWidths.push_back(widthOf(style, cell));
  table.m_CaptionSumWidth = widthOf(style, table.m_Caption.m_Sum);
  table.m_SpaceWidth = widthOf(style, L" ");
}

// Must run after measureCaption, whose space width and position width it reads at the end. The
// position width is the widest of all rows, but the cells and the total are measured on the first
// row alone, and drawTableRow lays out each row with those widths.
void measureValues(const AcGiTextStyle& style, VLT_CStVarTable& table) {
  table.m_PosWidth = 0.0;
  for (const VLT_CStVarTableRowText& row : table.m_RowTexts)
    table.m_PosWidth = std::max(table.m_PosWidth, widthOf(style, row.m_Pos));
  // The row height is that of a fixed letter, so it depends on the text style and not on what the
  // rows say.
  table.m_RowHeight = style.extents(L"L", false, -1, false, nullptr).y;
  table.m_ValueWidths.clear();
  table.m_SumWidth = 0.0;
  if (!table.m_RowTexts.empty()) {
    for (const CString& cell : table.m_RowTexts.front().m_Values) table.m_ValueWidths.push_back(widthOf(style, cell));
    table.m_SumWidth = widthOf(style, table.m_RowTexts.front().m_Sum);
  }
  // The wider of the two styles' blanks separates the columns in the caption and in the rows
  // alike, which keeps them in line.
  table.m_SpaceWidth = std::max(table.m_SpaceWidth, widthOf(style, L" "));
  // The position texts start one blank in, plus whatever the rows' positions are wider than the
  // caption's. With a blank of 1, rows 8 wide and a caption 5 wide, the offset is 1 + 3 = 4.
  table.m_PosOffset = table.m_SpaceWidth + std::max(0.0, table.m_PosWidth - table.m_CaptionPosWidth);
}

// Needs both measurements done before it. Each column becomes as wide as the wider of its caption
// and its value.
void measureColumns(VLT_CStVarTable& table) {
  table.m_PosColumnWidth = std::max(table.m_PosWidth, table.m_CaptionPosWidth);
  table.m_SumColumnWidth = std::max(table.m_SumWidth, table.m_CaptionSumWidth);
  table.m_ColumnWidths.clear();
  // The caption decides how many columns get a width; a caption without a value beneath it is
  // compared with 0.
  for (std::size_t i = 0; i < table.m_CaptionWidths.size(); ++i)
    table.m_ColumnWidths.push_back(std::max(at(table.m_ValueWidths, i), table.m_CaptionWidths[i]));
}

// Compares representations, not values: 0.0 and -0.0 differ, while a NaN equals a NaN of the same
// bits. With == a table holding a NaN would match no kept one and its texts would be made again at
// each drawing.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool sameReference(const VLT_CStVarFW& a, const VLT_CStVarFW& b) {
  return sameBits(a.m_Value1, b.m_Value1) && sameBits(a.m_Value2, b.m_Value2) && a.m_Id1 == b.m_Id1 &&
         a.m_Id2 == b.m_Id2 && a.m_Id3 == b.m_Id3 && a.m_Flag == b.m_Flag;
}

// Every field of a column, the numbers to the bit. A field added to the
// column needs its place here, or tables differing in it would share texts.
bool sameColumn(const VLT_CStVarLeg& a, const VLT_CStVarLeg& b) {
  // Stops the build when the size of a column changes, as a reminder to extend the comparison
  // below.
  static_assert(sizeof(VLT_CStVarLeg) == 152, "every field of a column is compared");
  const AcArray<double>& la = a.getLeg();
  const AcArray<double>& lb = b.getLeg();
  // The loop indexes both lists by the length of the first, so unequal lengths must be turned away
  // before it.
  if (la.length() != lb.length()) return false;
  for (int i = 0; i < la.length(); ++i)
    if (!sameBits(la[i], lb[i])) return false;
  return a.getLegsVar() == b.getLegsVar() && sameBits(a.getLenStart(), b.getLenStart()) &&
         sameBits(a.getLenEnd(), b.getLenEnd()) && a.getGroupedBy() == b.getGroupedBy() &&
         sameBits(a.getGroupedDist(), b.getGroupedDist()) && a.getGroupBegin() == b.getGroupBegin() &&
         a.getGroupMin() == b.getGroupMin() && a.getDisplay() == b.getDisplay() &&
         a.getDisplayLength() == b.getDisplayLength() && a.getDisplayRadiusAngle() == b.getDisplayRadiusAngle() &&
         a.getGroupMethod() == b.getGroupMethod() && a.getTypeOfInput() == b.getTypeOfInput() &&
         sameReference(a.getStVarFW(), b.getStVarFW());
}

bool sameRow(const VLT_CStVarNum& a, const VLT_CStVarNum& b) {
  // Two shorts fill the whole row, so the count and the additions are all there is to compare.
  static_assert(sizeof(VLT_CStVarNum) == 2 * sizeof(short), "every field of a row is compared");
  return a.getNumber() == b.getNumber() && a.getNumAdds() == b.getNumAdds();
}

// Every field of a text style, the numbers to the bit.
bool sameTextStyle(const AcGiTextStyle& a, const AcGiTextStyle& b) {
  const ACHAR* faceA = nullptr;
  const ACHAR* faceB = nullptr;
  Adesk::Boolean boldA = false, boldB = false, italicA = false, italicB = false;
  int charsetA = 0, charsetB = 0, pitchA = 0, pitchB = 0;
  a.font(faceA, boldA, italicA, charsetA, pitchA);
  b.font(faceB, boldB, italicB, charsetB, pitchB);
  // Compares the characters and not the pointers, which belong to two different styles. A null
  // name counts as an empty one.
  const auto same = [](const ACHAR* x, const ACHAR* y) {
    return std::wstring_view(x != nullptr ? x : L"") == std::wstring_view(y != nullptr ? y : L"");
  };
  return a.database() == b.database() && sameBits(a.textSize(), b.textSize()) && sameBits(a.xScale(), b.xScale()) &&
         sameBits(a.obliquingAngle(), b.obliquingAngle()) && sameBits(a.trackingPercent(), b.trackingPercent()) &&
         a.isBackward() == b.isBackward() && a.isUpsideDown() == b.isUpsideDown() &&
         a.isVertical() == b.isVertical() && a.isUnderlined() == b.isUnderlined() &&
         a.isOverlined() == b.isOverlined() && same(a.fileName(), b.fileName()) &&
         same(a.bigFontFileName(), b.bigFontFileName()) && same(a.styleName(), b.styleName()) &&
         same(faceA, faceB) && boldA == boldB && italicA == italicB && charsetA == charsetB && pitchA == pitchB;
}

// A drawing's table: its texts, and its widths with the text styles they
// were measured in.
struct StVarDrawn {
  // Takes a copy of the table and leaves both styles unset, which makes the first
  // measureStVarTable measure in any case.
  explicit StVarDrawn(const VLT_CStVarTable& made) : table(made) {}
  VLT_CStVarTable table;
  std::optional<AcGiTextStyle> caption;  // none: not measured yet
  std::optional<AcGiTextStyle> values;
};

// Counts the measurements really made on this thread; the reference returned lets
// measureStVarTable raise the count in place.
std::size_t& stvarMeasures() {
  thread_local std::size_t measures = 0;
  return measures;
}

// The widths of the table in the caption's and the values' text styles:
// those measured last when both styles are those it was measured in.
void measureStVarTable(const AcGiTextStyle& caption, const AcGiTextStyle& values, StVarDrawn& drawn) {
  if (drawn.caption && drawn.values && sameTextStyle(*drawn.caption, caption) &&
      sameTextStyle(*drawn.values, values) && !vlt::rebar::viewdraw::KeepNothing::active())
    return;
  // From here the order is fixed: the values need the caption's widths, and the columns need both.
  // The styles are noted last, as the mark that the widths belong to them.
  ++stvarMeasures();
  measureCaption(caption, drawn.table);
  measureValues(values, drawn.table);
  measureColumns(drawn.table);
  drawn.caption = caption;
  drawn.values = values;
}

// The ordered, trimmed texts of one table, with what they were made from:
// the objects of the bar mark's drawing and of the working drawing and the
// reinforcement parameters (all within their change counts), the bar mark
// and the style drawn, the rows' multiplier (which also the draw scale, the
// coordinate system and the list of multiplied areas give) and the table's
// own fields the texts read.
struct KeptStVarTexts {
  std::uint64_t serial = 0;  // none: nothing kept
  vlt::rebar::DrawingChanges changes;
  AcDbObjectId mark;
  AcDbObjectId style;
  int multiplier = 0;
  int shortTable = 0;
  int displaySum = 0;
  int displayColumnF = 0;
  std::vector<VLT_CStVarLeg> columns;
  std::vector<VLT_CStVarNum> rows;
  // Shared with the drawings that use it. The texts are kept before they are measured, and the
  // widths that measureStVarTable fills in later are found here by the next drawing that matches.
  std::shared_ptr<StVarDrawn> drawn;
};

std::size_t& stvarTextsMade() {
  thread_local std::size_t made = 0;
  return made;
}

// Expects a new table, since getTableTexts appends its rows and cells to what is already there.
// The counter goes up here alone, so a table taken from the kept ones leaves it unchanged.
void makeStVarTexts(const VLT_CRcBMStVar& source, const VLT_CBarMark& mark, VLT_CStVarTable& table) {
  ++stvarTextsMade();
  source.getTableTexts(table);
  const int shape = static_cast<int>(mark.getShape());
  // For these three shapes the columns are put in the order of their caption texts; for the others
  // the order from getTableTexts stays. Trimming comes last because it needs the texts of all
  // rows.
  if (shape == 27 || shape == 30 || shape == 35) table.sortColumns();
  table.trimColumns();
}

// The table of a drawing of `source` (of the bar mark, in the style) with
// its texts: the one kept when a table alike in everything they are made
// from made them since; else one from `fresh`, its texts made, kept unless
// an object was open for write meanwhile.
template <class Fresh>
std::shared_ptr<StVarDrawn> drawnStVarTexts(const VLT_CRcBMStVar& source, const VLT_CBarMark& mark,
                                            const VLT_CRcStyle& style, const Fresh& fresh) {
  AcDbDatabase* db = source.getBarMarkId().database();
  // The change counts compared below are those of this one database. A style of another database
  // could change without their showing it, so such a table is made anew each time, as it is
  // without a database.
  if (db == nullptr || style.database() != db || vlt::rebar::viewdraw::KeepNothing::active()) {
    auto texts = std::make_shared<StVarDrawn>(fresh());
    makeStVarTexts(source, mark, texts->table);
    return texts;
  }
  // The rows' multiplier as the texts take it (the layings' count kept
  // itself; none counts once, as does the short form).
  int multiplier = 0;
  // Must follow the same rule as getTableTexts, or a table could be found by a multiplier its
  // texts were not made with. Without rows the multiplier enters no text and stays 0.
  if (source.getNumber() > 0) {
    multiplier = source.shortTable() != 0 ? 1 : source.getWdMulti(-1);
    if (multiplier == 0) multiplier = 1;
  }
  const std::uint64_t serial = vlt::db::databaseSerial(db);
  // Read before the texts are made. The second look after making them is compared with this one,
  // which shows a change that happened in between.
  const vlt::rebar::DrawingChanges changes = vlt::rebar::DrawingChanges::of(db);
  const AcDbObjectId styleId = style.objectId();
  const std::vector<VLT_CStVarLeg>& columns = source.getColumns();
  const std::vector<VLT_CStVarNum>& rows = source.getNumRows();
  // One set of slots for each thread, shared by the tables it draws. Hence the key holds the bar
  // mark, the style and the table's own fields, and not the identity of the table object.
  thread_local vlt::host::RecentSlots<KeptStVarTexts, 8> kept;
  // The single values are compared before the columns and rows, so most mismatches end without
  // walking the lists.
  const auto fits = [&](const KeptStVarTexts& k) {
    return k.serial == serial && k.changes == changes && k.mark == source.getBarMarkId() && k.style == styleId &&
           k.multiplier == multiplier && k.shortTable == source.shortTable() &&
           k.displaySum == source.displaySum() && k.displayColumnF == source.displayColumnF() &&
           std::equal(k.columns.begin(), k.columns.end(), columns.begin(), columns.end(), sameColumn) &&
           std::equal(k.rows.begin(), k.rows.end(), rows.begin(), rows.end(), sameRow);
  };
  if (const KeptStVarTexts* known = kept.find(fits)) return known->drawn;
  auto texts = std::make_shared<StVarDrawn>(fresh());
  makeStVarTexts(source, mark, texts->table);
  // Made while an object was open for write (each look a change): not kept.
  if (vlt::rebar::DrawingChanges::of(db) != changes) return texts;
  // A slot is taken only once the texts are complete. If making them throws, the kept tables are
  // left as they were.
  KeptStVarTexts& made = kept.replace();
  made.serial = serial;
  made.changes = changes;
  made.mark = source.getBarMarkId();
  made.style = styleId;
  made.multiplier = multiplier;
  made.shortTable = source.shortTable();
  made.displaySum = source.displaySum();
  made.displayColumnF = source.displayColumnF();
  made.columns = columns;
  made.rows = rows;
  made.drawn = texts;
  return texts;
}

}  // namespace

// Counts for the calling thread only, because the counter behind it is thread-local; the same
// holds for the measurements below.
std::size_t vlt::rebar::stvarTextsMadeForTests() { return stvarTextsMade(); }

std::size_t vlt::rebar::stvarMeasuresForTests() { return stvarMeasures(); }

// Returning false makes AutoCAD call subViewportDraw for each viewport. The table needs that, as
// its angle and text correction are worked out from the viewport being drawn.
Adesk::Boolean VLT_CRcBMStVar::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CRcBMStVar::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (vlt::rebar::redrawnOnceLoaded(this)) return;
    // Made before commonDraw and alive until it returns, so that the whole drawing lies within its
    // lifetime.
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw);
  });
}

// Since subWorldDraw draws nothing, the table has to be drawn here with commonDraw to be part of
// the saved graphics.
void VLT_CRcBMStVar::saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) {
  vlt::kit::shieldedVoid([&] {
    if (!vlt::rebar::proxyGraphicsWanted()) return;
    vlt::rebar::drawAtDrawingScale(draw, [&] {
      AcDbEntity::saveAs(draw, type);
      commonDraw(draw);
    });
  });
}

// Settles the two corrections first, then gets the texts, sets up the text styles, measures and
// draws. Each step uses the result of those before it: set_RcText takes m_nmCorrection, and
// drawTable reads the widths.
void VLT_CRcBMStVar::commonDraw(AcGiCommonDraw* draw) {
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt(); app != nullptr && app->isDrawSuppressed()) return;
  if (VLT_CViewObject::getExportLayoutIsActive() || draw == nullptr || database() == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(database());
    // An insertion point of -DBL_MAX in all three coordinates stands for one not set yet; such a
    // table is not drawn.
    if (m_PtInsert.isEqualTo(AcGePoint3d(-DBL_MAX, -DBL_MAX, -DBL_MAX)) || m_ShowTable == 0) return;
    m_nmCorrection = vlt_getNM(m_PtInsert, static_cast<int>(m_nmCorrection), this);
    m_ViewportTBCorrection = vlt_GetViewPortTBCorrection(draw);
    const VLT_CBarMark* mark = getBarMark();
    // Opened before tableStyle() is asked and kept to the end of the drawing, because tableStyle()
    // looks for a style held for this table before it asks the main view.
    const vlt::rebar::DrawnViewScope drawn(*this, mark);
    const VLT_CRcStyle* style = mark != nullptr && mark->getBMOrig() != nullptr ? tableStyle() : nullptr;
    if (style == nullptr) return;
    // Held for the drawing: a table drawn meanwhile may take the slot it is kept in.
    const std::shared_ptr<StVarDrawn> table = drawnStVarTexts(*this, *mark, *style, [] { return VLT_CStVarTable(); });
    // Both styles are set up (and their empty texts drawn) as each drawing does.
    const AcGiTextStyle caption = style->set_RcText(draw, kCaptionText, m_nmCorrection);
    const AcGiTextStyle values = style->set_RcText(draw, kValueText, m_nmCorrection);
    // Must come before drawTable, which measures nothing itself. A kept table whose two styles are
    // unchanged passes through here without new measurements.
    measureStVarTable(caption, values, *table);
    drawTable(draw, table->table);
  } catch (const std::runtime_error&) {
    // No access to the drawing: nothing drawn.
  }
}

// Measures into the caller's table and keeps nothing. The bar mark must have a main view with a
// style, as the result of tableStyle() is used unchecked.
void VLT_CRcBMStVar::getTableWidthCaption(AcGiCommonDraw* draw, VLT_CStVarTable& table) const {
  measureCaption(tableStyle()->set_RcText(draw, kCaptionText, m_nmCorrection), table);
}

void VLT_CRcBMStVar::getTableWidthValues(AcGiCommonDraw* draw, VLT_CStVarTable& table) const {
  measureValues(tableStyle()->set_RcText(draw, kValueText, m_nmCorrection), table);
}

// The caption goes first, because measureValues reads the widths it leaves behind.
void VLT_CRcBMStVar::getTableWidth(AcGiCommonDraw* draw, VLT_CStVarTable& table) const {
  getTableWidthCaption(draw, table);
  getTableWidthValues(draw, table);
  measureColumns(table);
}

void VLT_CRcBMStVar::drawTable(AcGiCommonDraw* draw, VLT_CStVarTable& table) {
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcBMView* main = mark != nullptr ? mark->getBMOrig() : nullptr;
  const VLT_CRcStyle* style = main != nullptr ? main->getRcStyle() : nullptr;
  if (style == nullptr) return;
  AcGeVector3d normal = main->normal();
  // A normal along the Z axis but pointing down is turned up, so (0, 0, -1) becomes (0, 0, 1). A
  // normal in any other direction is left alone.
  if (normal.isParallelTo(AcGeVector3d::kZAxis) && normal.angleTo(AcGeVector3d::kZAxis) > kPi / 2) normal = -normal;
  const double x = getTwistAngle(draw) - m_Angle;
  AcGeVector3d direction;
  AcGeMatrix3d textSystem;
  // Fills direction, the way the letters run; textSystem is an output the call asks for and is not
  // read afterwards.
  vlt_setTextCoordSys(direction, textSystem, -x, normal, draw);
  // When the angle for display is more than 45 degrees away from the table's own, the texts are
  // turned round. The columns are not affected, since rowDirection works from x alone.
  if (std::fabs(-x - getDisplAngle(-x, draw)) > kPi / 4) direction = -direction;
  drawTableCaption(draw, table, *style, normal, direction, x);
  drawTableValues(draw, table, *style, normal, direction, x);
}

void VLT_CRcBMStVar::drawText(AcGiCommonDraw* draw, const AcGePoint3d& position, const AcGeVector3d& normal,
                              const AcGeVector3d& direction, const CString& text, const AcGiTextStyle& textStyle,
                              const VLT_CRcStyle& style, bool whateverSize) const {
  // Texts of practically no height are skipped unless whateverSize is set. The caption's cells set
  // it; the positions, the totals and the rows' cells do not.
  if (text.IsEmpty() || (!whateverSize && textStyle.textSize() <= 0.0001)) return;
  vlt_CommonDrawText(draw, position, normal, direction, text.GetString(), -1, 0, textStyle, style.getWipeOut4Text(),
                     0.005);
}

// The unit vector along which the columns follow each other. If the normal is +Z and its X axis is
// (1, 0, 0), an angle of -pi/2 gives (0, 1, 0).
AcGeVector3d VLT_CRcBMStVar::rowDirection(const AcGeVector3d& normal, double angle) const {
  AcGeVector3d r = vlt_GetArbitraryXAxis(normal).normal();
  r.rotateBy(-angle, normal);
  return r;
}

void VLT_CRcBMStVar::drawTableCaption(AcGiCommonDraw* draw, VLT_CStVarTable& table, const VLT_CRcStyle& style,
                                      const AcGeVector3d& normal, const AcGeVector3d& direction, double angle) {
  const AcGiTextStyle textStyle = style.set_RcText(draw, kCaptionText, m_nmCorrection);
  const AcGeVector3d r = rowDirection(normal, angle);
  drawText(draw, m_PtInsert + r * table.m_PosOffset, normal, direction, table.m_Caption.m_Pos, textStyle, style, false);
  // The cells begin after the offset, the position column and one blank: with 1, 8 and 1 that is
  // 10 from the insertion point. drawTableRow starts its cells by the same sum, and the two must
  // stay alike for values to stand under their captions.
  AcGePoint3d cursor = m_PtInsert + r * (table.m_PosOffset + table.m_PosColumnWidth + table.m_SpaceWidth);
  for (std::size_t i = 0; i < table.m_Caption.m_Values.size(); ++i) {
    const double cell = at(table.m_CaptionWidths, i);
    const double o = centring(at(table.m_ColumnWidths, i), cell);
    cursor += r * o;
    drawText(draw, cursor, normal, direction, table.m_Caption.m_Values[i], textStyle, style, true);
    // Together with the o added before, this moves on by the column's width and one blank. In a
    // column of 6 starting at 10, a cell of 4 is drawn at 11 and the next column starts at 11 + 4
    // + 1 + 1 = 17.
    cursor += r * (cell + o + table.m_SpaceWidth);
  }
  const double o = centring(table.m_SumColumnWidth, table.m_CaptionSumWidth);
  drawText(draw, cursor + r * o, normal, direction, table.m_Caption.m_Sum, textStyle, style, false);
}

void VLT_CRcBMStVar::drawTableValues(AcGiCommonDraw* draw, VLT_CStVarTable& table, const VLT_CRcStyle& style,
                                     const AcGeVector3d& normal, const AcGeVector3d& direction, double angle) {
  if (table.m_RowTexts.empty()) return;
  const AcGiTextStyle textStyle = style.set_RcText(draw, kValueText, m_nmCorrection);
  const AcGeVector3d r = rowDirection(normal, angle);
  const AcGeVector3d up = normal.crossProduct(r).normal();
  const VLT_CBarMark* mark = getBarMark();
  // The main view's own normal, not the parameter, which drawTable may have turned to +Z; the step
  // from row to row is turned about this one.
  const AcGeVector3d heldNormal = mark != nullptr && mark->getBMOrig() != nullptr ? mark->getBMOrig()->normal() : normal;
  AcGeVector3d step = direction;
  step.rotateBy(-kPi / 2, heldNormal);
  // One and a half row heights from row to row. With a direction of (1, 0, 0), a normal of +Z and
  // a row height of 2, the step is (0, -3, 0).
  step = step.normal() * (1.5 * table.m_RowHeight);
  const AcGePoint3d base = m_PtInsert - up * (table.m_CaptionHeight / 3.0);
  // In the short form getTableTexts still fills a row for each count, but just the first is drawn;
  // its total already names the last length too.
  const std::size_t rows = m_ShortTable != 0 ? 1 : table.m_RowTexts.size();
  for (std::size_t i = 0; i < rows; ++i)
    drawTableRow(draw, static_cast<int>(i), table, style, normal, direction, r, textStyle,
                 base + step * static_cast<double>(i + 1));
}

void VLT_CRcBMStVar::drawTableRow(AcGiCommonDraw* draw, int row, VLT_CStVarTable& table, const VLT_CRcStyle& style,
                                  const AcGeVector3d& normal, const AcGeVector3d& direction,
                                  const AcGeVector3d& rowDir, const AcGiTextStyle& textStyle,
                                  const AcGePoint3d& position) {
  // Throws for a row outside the texts. The caller takes its rows from the same list and has left
  // before this when that is empty.
  const VLT_CStVarTableRowText& text = table.m_RowTexts.at(static_cast<std::size_t>(row));
  drawText(draw, position + rowDir * table.m_PosOffset, normal, direction, text.m_Pos, textStyle, style, false);
  AcGePoint3d cursor = position + rowDir * (table.m_PosOffset + table.m_PosColumnWidth + table.m_SpaceWidth);
  for (std::size_t j = 0; j < text.m_Values.size(); ++j) {
    const double cell = at(table.m_ValueWidths, j);
    // The first row's width centres this column in all rows, so they share one left edge. Numbers
    // line up because numberText pads them on the left and the trimming takes a blank from all
    // rows or from none.
    const double o = centring(at(table.m_ColumnWidths, j), cell);
    cursor += rowDir * o;
    drawText(draw, cursor, normal, direction, text.m_Values[j], textStyle, style, false);
    cursor += rowDir * (cell + o + table.m_SpaceWidth);
  }
  const double o = centring(table.m_SumColumnWidth, table.m_SumWidth);
  drawText(draw, cursor + rowDir * o, normal, direction, text.m_Sum, textStyle, style, false);
}
