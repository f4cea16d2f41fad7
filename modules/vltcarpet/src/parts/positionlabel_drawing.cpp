// How a position label draws itself and how much room it takes: the
// German layout (the position number in a circle or slot, the bar text
// beside it) or the English one (one line of bar text), a masking
// background, and leaders to its bars (single leaders, a cutting line or a
// dimension line) with cut marks where they cross a bar. The text objects
// are kept per drawing of the carpet, owned, and go with that drawing.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbextents.h"
#include "db/dbmtext.h"
#include "ge/arc2d.h"
#include "ge/line2d.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/docdata.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/positionlabel.h"
#include "vltcarpet/positionmanagement.h"
#include "vltcarpet/properties.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

// How far leaders and cutting lines run past their last point, in drawing units and regardless of
// the scale.
constexpr double kOvershoot = 0.05;

// The label texts of one drawing: the position number and the bar text of
// the German layout, the one text of the English layout.
enum TextSlot { kPositionText = 0, kBarText = 1, kEnglishText = 2 };

// The labels of a drawing share these three text objects. Whatever one label sets is still there
// when the next one draws, so contents, direction, attachment and location have to be set again
// before each draw.
VLT_CDocDataP<AcDbMText*>& labelTexts(TextSlot slot) {
  static VLT_CDocDataP<AcDbMText*> texts[3];
  return texts[slot];
}

AcGePoint3d liftedLabelPoint(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
AcGeVector3d liftedLabelPoint(const AcGeVector2d& v) { return AcGeVector3d(v.x, v.y, 0.0); }
AcGeVector2d turnedLeftLabel(const AcGeVector2d& v) { return AcGeVector2d(-v.y, v.x); }
// A zero vector comes back as zero instead of being divided by its length, so callers that scale
// the result simply get no offset.
AcGeVector2d unitLabel(const AcGeVector2d& v) {
  const double length = v.length();
  return length > 0.0 ? v / length : AcGeVector2d();
}
AcGeVector2d turned(const AcGeVector2d& v, double angle) {
  AcGeVector2d t = v;
  t.rotateBy(angle);
  return t;
}

// In the formats used here %%%%c comes out as %%c, AutoCAD's code for the diameter sign: count 5
// and diameter 8 give 5%%c8.
CString formatted(const wchar_t* format, int count, double diameter) {
  CString text;
  text.Format(format, count, diameter);
  return text;
}
CString formatted(const wchar_t* format, int count, double diameter, double spacing) {
  CString text;
  text.Format(format, count, diameter, spacing);
  return text;
}

// The decimals of a spacing in a unit of `factor` per metre.
int spacingDecimals(double factor) {
  // Keeps the spacing to a millimetre: factor 1 gives 3 decimals, 100 gives 1 and 1000 gives 0.
  // Larger factors would go negative and are held at 0.
  const int places = 3 - static_cast<int>(std::ceil(std::log10(factor)) + 0.5);
  return places < 0 ? 0 : places;
}

}  // namespace

// Draws one label through one viewport draw at one scale.
class PositionLabelPainter {
 public:
  using Label = VLT_CROLMAT_PositionLabel;

  // Holds references to the label and its settings, so it must not outlive either. Drawing also
  // writes the measured text size and the text direction back into the label.
  PositionLabelPainter(Label& label, AcGiViewportDraw* draw, const AcGeVector2d& v, double scale)
      : m_label(label),
        m_draw(draw),
        m_v(v),
        m_scale(scale),
        m_settings(label.getProperties()),
        m_offset(label.carpetDefinition().visualBarOffsetVector()) {}

  // True tells worldDraw to stop before the leaders. The English layout returns false on both of
  // its paths; the German one can return true only during a drag.
  bool drawPosition(bool dragging, double twist, bool inside) {
    return m_settings.labelFormat() == VLT_CROLMAT_Properties::kLabelFormat1 ? drawPositionEnglish(dragging, twist, inside)
                                                                             : drawPositionGerman(dragging, inside);
  }

  // With fewer than two bars, or a negative spacing, there is no row to dimension and each bar
  // gets its own leader. Otherwise a linear laying gets the dimension line and the rest a cutting
  // line. An anchor point selects the bent variant, except for the dimension line, which ignores
  // it.
  bool drawLeaders(bool inside) {
    if (m_label.m_labelledBars.size() < 2 || m_label.m_distance < 0.0)
      return m_label.m_hasAnchor ? drawSingleLineAnchor() : drawSingleLine(inside);
    if (m_label.isLinearLaying(m_v)) return drawLinear();
    return m_label.m_hasAnchor ? drawCuttingLineAnchor() : drawCuttingLine();
  }

  // The German bar text, whatever the unit, with its centimetre rows.
  static CString centimetreBarText(const Label& label, double diameter) {
    const int count = static_cast<int>(label.m_labelledBars.size());
    // Spacings above 1 are written unscaled with three decimals, smaller ones times 100 with one:
    // 12 bars of diameter 10 at 0.15 give 12%%c10-15.0, at 1.25 they give 12%%c10-1.250. Zero or a
    // negative spacing leaves the suffix out.
    if (label.m_distance > 1.0) return formatted(L"%d%%%%c%.0f-%.3f", count, diameter, label.m_distance);
    if (label.m_distance > 0.0) return formatted(L"%d%%%%c%.0f-%.1f", count, diameter, label.m_distance * 100.0);
    return formatted(L"%d%%%%c%.0f", count, diameter);
  }
  // The first labelled bar stands for the whole label; other diameters in the set are not looked
  // at. An empty set gives 0.
  static double firstDiameter(const Label& label) {
    if (label.m_labelledBars.empty()) return 0.0;
    return label.carpetRealisation().getBar(label.m_labelledBars.begin()->first).diameter();
  }

 private:
  // A primitive that reports an abort stops the step only while dragging.
  bool stopped(Adesk::Boolean aborted) const { return aborted && m_dragging; }
  AcGiViewportGeometry& geometry() const { return m_draw->geometry(); }
  AcDbDatabase* database() const {
    const VLT_CROLMAT_Carpet* carpet = m_label.getCarpet();
    // A carpet that is not in a database falls back to the working database, so the text store and
    // the wipe-out colour still have a drawing to refer to.
    AcDbDatabase* db = carpet != nullptr ? carpet->database() : nullptr;
    return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
  }
  AcDbMText& text(TextSlot slot) const {
    // The reference goes into the per-drawing store itself, so the new object is kept there and
    // reused by later draws.
    AcDbMText*& kept = labelTexts(slot).get(database());
    if (kept == nullptr) kept = new AcDbMText();
    return *kept;
  }
  // Settings height over 1000 times the scale: 2.5 at scale 0.02 gives 2.5 / 20 = 0.125.
  double textHeight() const { return m_settings.labelTextHeight() / (1000.0 * m_scale); }
  // The style, colour, height, normal, direction and layer every label text takes.
  void prepare(AcDbMText& t, const AcGeVector3d& normal, const AcGeVector3d& direction, bool carpetLayerWhenErased) {
    AcGiSubEntityTraits& traits = m_draw->subEntityTraits();
    VLT_ASSERT_STATUS(t.setTextStyle(m_settings.labelTextStyle()));
    // The text takes over the colour current in the traits, which is why worldDraw sets the label
    // colour before anything is drawn.
    VLT_ASSERT_STATUS(t.setColorIndex(traits.color(), true));
    VLT_ASSERT_STATUS(t.setTextHeight(textHeight()));
    VLT_ASSERT_STATUS(t.setNormal(normal));
    VLT_ASSERT_STATUS(t.setDirection(direction));
    AcDbObjectId layer = traits.layerId();
    // An erased current layer is replaced by the carpet's own layer where the caller asks for it,
    // as the position number does. An invalid id leaves the text on the layer it had.
    if (carpetLayerWhenErased && layer.isErased() && m_label.getCarpet() != nullptr)
      layer = m_label.getCarpet()->layerId();
    if (layer.isValid()) {
      VLT_ASSERT_STATUS(t.setLayer(layer, true));
    }
  }
  // Draws filled in the wipe-out colour, the traits' fill and colour set back after.
  template <class Draw>
  void masked(Draw draw) {
    AcGiSubEntityTraits& traits = m_draw->subEntityTraits();
    const AcGiFillType fill = traits.fillType();
    const Adesk::UInt16 color = traits.color();
    traits.setFillType(kAcGiFillAlways);
    traits.setTrueColor(getColorForWipeOut(m_draw, database()).entityColor());
    // Several primitives may be drawn in one go. They have to come before the outlines and texts
    // they lie under, since they are filled solid.
    draw();
    traits.setFillType(fill);
    traits.setColor(color);
  }
  // The masking background: a closed polygon in the wipe-out colour.
  void mask(const AcGePoint3d* points) {
    masked([&] { geometry().polygon(5, points); });
  }
  // The base is the middle of the text's starting edge, d runs along the text and e across it. The
  // margin is 0.3 of the height on all sides, so the frame reaches 0.8 heights to either side of
  // the centre line. The first corner is repeated to close the polygon.
  void background(const AcGePoint3d& base, const AcGeVector3d& d, const AcGeVector3d& e, double length,
                  double height) {
    const double m = 0.3 * height;
    const AcGePoint3d frame[5] = {base - d * m - e * (height / 2 + m), base + d * (length + m) - e * (height / 2 + m),
                                  base + d * (length + m) + e * (height / 2 + m), base - d * m + e * (height / 2 + m),
                                  base - d * m - e * (height / 2 + m)};
    mask(frame);
  }

  CString germanBarText() const {
    const double diameter = firstDiameter(m_label);
    const int count = static_cast<int>(m_label.m_labelledBars.size());
    const double f = m_settings.inputUnitForWidths().factor;
    // The factor is a double, so it is compared with 100 within a tolerance. Other units scale the
    // spacing directly: 0.15 gives -150 at factor 1000 and -0.150 at factor 1.
    if (std::fabs(f - 100.0) < GL_EPS) return centimetreBarText(m_label, diameter);
    CString text = formatted(L"%d%%%%c%.0f", count, diameter);
    if (m_label.m_distance > 0.0) {
      CString spacing;
      spacing.Format(L"-%.*f", spacingDecimals(f), m_label.m_distance * f);
      text += spacing;
    }
    return text;
  }
  CString englishBarText() const {
    const int count = static_cast<int>(m_label.m_labelledBars.size());
    const double f = m_settings.inputUnitForWidths().factor;
    // A factor of 1000 leaves the stored diameter unchanged, so 10 is written as 10.
    const double diameter = firstDiameter(m_label) * m_settings.inputUnitForDiameters().factor / 1000.0;
    const CString material = m_settings.englishLabelMaterialText();
    CString text;
    if (m_label.m_distance > 0.0) {
      CString format;
      // The format is built first because the number of decimals varies: factor 100 yields %d %s
      // %.0f-%.1f. The material text goes in as an argument, so a percent sign in it is not read
      // as a format code.
      format.Format(L"%%d %%s %%.0f-%%.%df", spacingDecimals(f));
      text.Format(format.GetString(), count, material.GetString(), diameter, m_label.m_distance * f);
    } else {
      text.Format(L"%d %s %.0f", count, material.GetString(), diameter);
    }
    return text;
  }

  // Places the mark at the insertion point and the bar text beside it, along the layout direction
  // d. The text is written along w, which is d or its reverse, depending on what is readable in
  // this view. Positions are therefore computed with d and text properties with w.
  bool drawPositionGerman(bool dragging, bool inside) {
    m_dragging = m_draw->isDragging();
    const bool circular = m_label.circularLabel();
    AcGeMatrix3d toWorld;
    geometry().getModelToWorldTransform(toWorld);
    bool along = false;
    const AcGeVector2d d = m_label.textDirection(m_v, along);
    m_label.m_textDirection = d;
    m_label.m_textAlongDirection = along;
    AcGeVector3d z = AcGeVector3d::kZAxis, dir = liftedLabelPoint(d);
    // Readability is judged in world coordinates, so the normal and the direction are taken
    // through the model transform before vlt_arrangeTextDir decides on mirroring and flipping.
    z.transformBy(toWorld);
    dir.transformBy(toWorld);
    bool mirror = false, flip = false;
    vlt_arrangeTextDir(z, dir, m_draw, mirror, flip);
    const AcGeVector3d normal = mirror ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis;
    const AcGeVector3d w = flip ? -liftedLabelPoint(d) : liftedLabelPoint(d);
    // Across direction of the written text: an unmirrored text along (1, 0) gives (0, 1), the side
    // above it.
    const AcGeVector3d e = normal.crossProduct(w).normal();
    AcGeVector3d shift;
    // With r as 1.2 text heights this moves the label by 1.6 r, so a circular mark of that radius
    // clears the insertion point by 0.6 r. The leader can then start at the point itself.
    if (inside) shift = e * (m_label.m_textHeight * 1.2 * 1.6);
    // Once a width is known, a drag only refreshes the stored direction. The true returned here
    // also ends worldDraw, so neither texts nor leaders are drawn.
    if (dragging && m_label.m_textWidth >= GL_EPS) return true;

    const AcGePoint3d base = liftedLabelPoint(m_label.m_insertPoint) + shift;
    AcDbMText& number = text(kPositionText);
    number.setContents(m_label.carpetPositionManagement().formatPosition(m_label.m_position).GetString());
    prepare(number, normal, w, true);
    VLT_ASSERT_STATUS(number.setAttachment(AcDbMText::kMiddleCenter));
    // The size is read after prepare, because it depends on contents, style and height. The values
    // stay in the label: the distances below use them, and a width above the tolerance enables the
    // shortcut during a drag.
    m_label.m_textWidth = number.actualWidth();
    m_label.m_textHeight = number.actualHeight();
    VLT_ASSERT_STATUS(number.setLocation(base));

    AcDbMText& bars = text(kBarText);
    bars.setContents(germanBarText().GetString());
    prepare(bars, normal, w, false);
    // A flipped text is written against d, so its right end is attached at the start. With d =
    // (-1, 0) it is written along (1, 0) and still extends to the left, away from the mark.
    VLT_ASSERT_STATUS(bars.setAttachment(flip ? AcDbMText::kMiddleRight : AcDbMText::kMiddleLeft));
    const double h = m_label.m_textHeight, width = m_label.m_textWidth, r = 1.2 * h;
    // Distance from the centre of the mark to the bar text. With h = 0.1 and width = 0.3, r is
    // 0.12: a circle needs 0.14, a slot half the number's width more, 0.29.
    const double lead = circular ? r + 0.2 * h : width / 2 + r + 0.2 * h;
    VLT_ASSERT_STATUS(bars.setLocation(base + liftedLabelPoint(d) * lead));
    // The same distance plus the bar text's own width, so the background runs from the insertion
    // point to the end of the text.
    const double length = bars.actualWidth() + (circular ? 0.0 : width / 2) + r + 0.2 * h;
    background(base, liftedLabelPoint(d), e, length, bars.actualHeight());

    // The three results are stored before they are combined, so the number and the bar text are
    // drawn even if the mark reports a stop. Outside a drag markStopped is false, and so is the
    // return value.
    const bool markStopped = circular ? drawCircularPosition(shift) : drawEllipticPosition(shift);
    const bool numberStopped = geometry().draw(&number);
    const bool barsStopped = geometry().draw(&bars);
    return markStopped && numberStopped && barsStopped;
  }

  // Writes the single text at the insertion point, without a mark. During a drag with a known
  // width it returns before touching the stored direction, unlike the German layout, which updates
  // it first.
  bool drawPositionEnglish(bool dragging, double twist, bool inside) {
    if (dragging && m_label.m_textWidth >= GL_EPS) return false;
    bool along = false;
    const AcGeVector2d d = m_label.textDirection(m_v, along);
    m_label.m_textDirection = d;
    m_label.m_textAlongDirection = along;
    AcGeMatrix3d toWorld;
    geometry().getModelToWorldTransform(toWorld);
    AcGeVector3d z = AcGeVector3d::kZAxis, dir = liftedLabelPoint(d);
    z.transformBy(toWorld);
    dir.transformBy(toWorld);
    const AcGeVector3d normal = z.dotProduct(AcGeVector3d::kZAxis) < 0.0 ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis;
    AcGeVector3d about = normal;
    about.transformBy(toWorld);
    // Angle of the text in world coordinates, turned by the view twist, so a rotated view is
    // judged as the user sees it.
    const double a = vlt_wmod(AcGeVector3d::kXAxis.angleTo(dir, about) + twist);
    // The text is reversed when vlt_ang1 yields an angle of a different size; a change of sign
    // alone does not count.
    const bool flip = std::fabs(std::fabs(a) - std::fabs(vlt_wmod(vlt_ang1(a)))) > GL_EPS;
    const AcGeVector3d w = flip ? -liftedLabelPoint(d) : liftedLabelPoint(d);
    const AcGeVector3d e = normal.crossProduct(w).normal();

    AcDbMText& t = text(kEnglishText);
    prepare(t, normal, w, false);
    t.setContents(englishBarText().GetString());
    m_label.m_textWidth = t.actualWidth();
    m_label.m_textHeight = t.actualHeight();
    VLT_ASSERT_STATUS(t.setAttachment(flip ? AcDbMText::kMiddleRight : AcDbMText::kMiddleLeft));
    AcGePoint3d location = liftedLabelPoint(m_label.m_insertPoint);
    // Shift of 0.8 text heights. The background reaches 0.5 + 0.3 = 0.8 heights from the centre
    // line, so its edge ends up on the insertion point.
    if (inside) location += e * (m_label.m_textHeight * 0.5 * 1.6);
    VLT_ASSERT_STATUS(t.setLocation(location));
    background(location, liftedLabelPoint(d), e, t.actualWidth(), t.actualHeight());
    geometry().draw(&t);
    return false;
  }

  bool drawCircularPosition(const AcGeVector3d& offset) {
    const AcGePoint3d c = liftedLabelPoint(m_label.m_insertPoint) + offset;
    const double r = m_label.radiusLabel();
    // The filled disc is 5 percent larger than the outline and is drawn first, so it hides what
    // lies beneath without covering the circle.
    masked([&] { geometry().circle(c, 1.05 * r, AcGeVector3d::kZAxis); });
    return stopped(geometry().circle(c, r, AcGeVector3d::kZAxis));
  }

  // Draws a slot: two half circles around the control points, joined by two straight lines. The
  // mask repeats that shape 5 percent wider, as two discs and a band between them.
  bool drawEllipticPosition(const AcGeVector3d& offset) {
    AcGePoint2d q1, q2;
    m_label.controllPointsNonCircularLabel(q1, q2);
    const AcGePoint3d p1 = liftedLabelPoint(q1) + offset, p2 = liftedLabelPoint(q2) + offset;
    const AcGeVector3d e = liftedLabelPoint(turnedLeftLabel(m_label.m_textDirection));
    const double r = m_label.radiusLabel();
    const AcGePoint3d band[5] = {p1 + e * (1.05 * r), p2 + e * (1.05 * r), p2 - e * (1.05 * r), p1 - e * (1.05 * r),
                                 p1 + e * (1.05 * r)};
    masked([&] {
      geometry().circle(p1, 1.05 * r, AcGeVector3d::kZAxis);
      geometry().circle(p2, 1.05 * r, AcGeVector3d::kZAxis);
      geometry().polygon(5, band);
    });
    // The arcs run counterclockwise from e and from -e. With the text along (1, 0) the first
    // bulges to the left and the second to the right, so the outline closes properly when p2 lies
    // ahead of p1 in the text direction.
    if (stopped(geometry().circularArc(p1, r, AcGeVector3d::kZAxis, e, std::numbers::pi))) return true;
    if (stopped(geometry().circularArc(p2, r, AcGeVector3d::kZAxis, -e, std::numbers::pi))) return true;
    const AcGePoint3d upper[2] = {p1 + e * r, p2 + e * r};
    if (stopped(geometry().polyline(2, upper))) return true;
    const AcGePoint3d lower[2] = {p1 - e * r, p2 - e * r};
    return stopped(geometry().polyline(2, lower));
  }

  // --- Leaders and their marks ----------------------------------------------

  AcGeLineSeg2d pieceOf(const Label::Entry& entry) const { return m_label.piece(entry, m_offset); }
  // Half of a cut mark, turned 45 degrees clockwise from the roll direction. The mark is drawn to
  // both sides of the crossing, so its full length is the setting over the scale: 0.002 at scale
  // 0.02 gives a half of 0.05 and a mark of 0.1.
  AcGeVector2d cutMark() const {
    return unitLabel(turned(m_v, -std::numbers::pi / 4)) * (m_settings.layingCutMarks() * 0.5 / m_scale);
  }
  bool stroke(const AcGePoint2d& a, const AcGePoint2d& b) {
    const AcGePoint3d points[2] = {liftedLabelPoint(a), liftedLabelPoint(b)};
    return stopped(geometry().polyline(2, points));
  }
  bool drawCutMark(const AcGeLineSeg2d& line, const Label::Entry& entry, const AcGeVector2d& mark) {
    AcGePoint2d x;
    // A bar that the line does not reach gets no mark, and the false lets the caller carry on with
    // the next bar.
    if (!pieceOf(entry).intersectWith(line, x)) return false;
    return stroke(x - mark, x + mark);
  }
  bool drawCutMarks(const AcGePoint2d& from, const AcGePoint2d& to) {
    // Equal points give no direction to intersect with. The marks are sought on the segment
    // between the points, so the overshoot of a leader does not produce any.
    if (from.isEqualTo(to)) return false;
    const AcGeLineSeg2d line(from, to);
    const AcGeVector2d mark = cutMark();
    for (const Label::Entry& entry : m_label.m_labelledBars) {
      if (drawCutMark(line, entry, mark)) return true;
    }
    return false;
  }
  // The polyline through the points, its last point extended by 0.05.
  bool leader(std::vector<AcGePoint2d> points) {
    if (points.size() < 2) return false;
    // The points were passed by value, so the end can be moved here without changing the caller's
    // crossing point. If the last two points coincide, the direction is zero and nothing is added.
    const AcGeVector2d last = unitLabel(points.back() - points[points.size() - 2]);
    points.back() += last * kOvershoot;
    std::vector<AcGePoint3d> drawn;
    for (const AcGePoint2d& p : points) drawn.push_back(liftedLabelPoint(p));
    return stopped(geometry().polyline(static_cast<Adesk::UInt32>(drawn.size()), drawn.data()));
  }
  // The point 0.25 inside the piece from its end nearer to `from`.
  static AcGePoint2d insideNearEnd(const AcGeLineSeg2d& piece, const AcGePoint2d& from) {
    // Equal distances choose the start point. For a piece from (0, 0) to (4, 0) and a label at
    // (-1, 2) the result is (0.25, 0).
    const bool startNearer = piece.startPoint().distanceTo(from) <= piece.endPoint().distanceTo(from);
    const AcGePoint2d nearEnd = startNearer ? piece.startPoint() : piece.endPoint();
    const AcGePoint2d farEnd = startNearer ? piece.endPoint() : piece.startPoint();
    return nearEnd + unitLabel(farEnd - nearEnd) * 0.25;
  }

  // Draws one leader per bar. Where the line through the insertion point along the roll direction
  // meets the piece, the leader ends at that crossing; otherwise it runs at a slant to a point
  // near the closer end of the piece.
  bool drawSingleLine(bool inside) {
    m_dragging = m_draw->isDragging();
    const AcGePoint2d p = m_label.m_insertPoint;
    const AcGeLine2d through(p, m_v);
    for (const Label::Entry& entry : m_label.m_labelledBars) {
      const AcGeLineSeg2d piece = pieceOf(entry);
      AcGePoint2d end;
      const bool crosses = piece.intersectWith(through, end);
      if (!crosses) end = insideNearEnd(piece, p);
      AcGePoint2d start = p;
      // Inside the carpet the label has been moved off the insertion point, so the leader starts
      // there unclipped. Outside, clipLine works on a fresh copy of p for each bar, and a bar is
      // skipped when it reports false.
      if (!inside && !m_label.clipLine(start, end)) continue;
      if (leader({start, end})) return true;
      // A straight leader marks all the labelled bars it crosses on its way, a slanted one just
      // the bar it belongs to.
      if (crosses) {
        if (drawCutMarks(start, end)) return true;
      } else if (!start.isEqualTo(end) && drawCutMark(AcGeLineSeg2d(start, end), entry, cutMark())) {
        return true;
      }
    }
    return false;
  }

  // Leads from the label parallel to the bar to the corner u, then along the roll direction
  // through the anchor to the crossing x. Bars that the anchor line misses get a straight leader
  // near their closer end.
  bool drawSingleLineAnchor() {
    m_dragging = m_draw->isDragging();
    const AcGePoint2d p = m_label.m_insertPoint;
    const AcGeLine2d throughAnchor(m_label.m_anchorPoint, m_v);
    for (const Label::Entry& entry : m_label.m_labelledBars) {
      const AcGeLineSeg2d piece = pieceOf(entry);
      AcGePoint2d x;
      if (piece.intersectWith(throughAnchor, x)) {
        AcGePoint2d u;
        const AcGeLine2d alongPiece(p, piece.endPoint() - piece.startPoint());
        // A bar parallel to the roll direction gives no corner, so it is passed over.
        if (!throughAnchor.intersectWith(alongPiece, u)) continue;
        AcGePoint2d start = p;
        bool drawn = false;
        if (m_label.clipLine(start, u)) {
          if (leader({start, u, x})) return true;
          // If the part up to the corner cannot be clipped, the leader begins at the corner
          // instead. The start is set again because the failed call has already worked on it.
          drawn = true;
        } else if (start = u; m_label.clipLine(start, x)) {
          if (leader({start, x})) return true;
          drawn = true;
        }
        // Marks are looked for from the corner to the crossing; the part that runs parallel to the
        // bar gets none.
        if (drawn && drawCutMarks(u, x)) return true;
      } else {
        const AcGePoint2d end = insideNearEnd(piece, p);
        AcGePoint2d start = p;
        if (!m_label.clipLine(start, end)) continue;
        if (leader({start, end}) || drawCutMarks(start, end)) return true;
      }
    }
    return false;
  }

  // The crossings along v from the reference point, smallest and largest.
  bool crossings(const AcGePoint2d& reference, double& f1, double& f2) const {
    std::vector<double> f = m_label.getIntersectionPoints(AcGeLine2d(reference, m_v), m_v);
    if (f.empty()) return false;
    std::sort(f.begin(), f.end());
    f1 = f.front();
    f2 = f.back();
    return true;
  }

  bool drawCuttingLine() {
    m_dragging = m_draw->isDragging();
    const AcGePoint2d p = m_label.m_insertPoint;
    double f1 = 0.0, f2 = 0.0;
    if (!crossings(p, f1, f2)) return false;
    // Opposite signs mean the label sits between the bars, so one line runs through it and passes
    // both outer crossings by the overshoot. With f1 = -1.2, f2 = 0.8 and a unit vector it spans
    // -1.25 to 0.85, while the marks stop at the crossings.
    if (f1 * f2 < 0.0) {
      const AcGePoint2d e1 = p + m_v * f1, e2 = p + m_v * f2;
      const AcGePoint3d line[2] = {liftedLabelPoint(e1 - m_v * kOvershoot), liftedLabelPoint(e2 + m_v * kOvershoot)};
      if (stopped(geometry().polyline(2, line))) return true;
      return drawCutMarks(e1, e2);
    }
    // With the bars on one side, the line goes to the farthest crossing and passes the nearer
    // ones: 0.5 and 2 give 2, -2 and -0.5 give -2. A crossing exactly at the label makes the
    // product zero and also ends up here.
    const AcGePoint2d e = p + m_v * (std::fabs(f1) > std::fabs(f2) ? f1 : f2);
    AcGePoint2d start = p;
    if (!m_label.clipLine(start, e)) return false;
    return leader({start, e}) || drawCutMarks(start, e);
  }

  // The cutting line lies on the anchor instead of the label. The corner u is the foot of the
  // perpendicular from the insertion point to that line, while f1 and f2 are measured from the
  // anchor.
  bool drawCuttingLineAnchor() {
    m_dragging = m_draw->isDragging();
    const AcGePoint2d p = m_label.m_insertPoint, a = m_label.m_anchorPoint;
    double f1 = 0.0, f2 = 0.0;
    if (!crossings(a, f1, f2)) return false;
    AcGePoint2d u;
    if (!AcGeLine2d(a, m_v).intersectWith(AcGeLine2d(p, turnedLeftLabel(m_v)), u)) return false;
    AcGePoint2d start = p;
    const bool fromLabel = m_label.clipLine(start, u);
    // Draws one arm to an end point, beginning at the label if that part could be clipped and
    // otherwise at the corner. The marks are sought from the corner in both cases.
    const auto toEnd = [&](const AcGePoint2d& end) {
      if (fromLabel) return leader({start, u, end}) || drawCutMarks(u, end);
      AcGePoint2d from = u;
      if (!m_label.clipLine(from, end)) return false;
      return leader({from, end}) || drawCutMarks(u, end);
    };
    if (f1 * f2 < 0.0) {
      const AcGePoint2d e1 = a + m_v * f1, e2 = a + m_v * f2;
      if (toEnd(e1)) return true;
      // The first arm already contains the stretch from label to corner, so the second starts at
      // the corner and does not draw it twice.
      if (fromLabel) return leader({u, e2}) || drawCutMarks(u, e2);
      return toEnd(e2);
    }
    return toEnd(a + m_v * (std::fabs(f1) > std::fabs(f2) ? f1 : f2));
  }

  // Two strokes from the tip at 25 degrees to either side of u, each half the length in the
  // settings. The vector u must point from the tip back into the line.
  bool drawArrowHead(const AcGePoint2d& tip, const AcGeVector2d& u) {
    const double length = m_settings.layingArrowHeadLength() * 0.5;
    const double angle = 25.0 * std::numbers::pi / 180.0;
    return stroke(tip, tip + unitLabel(turned(u, -angle)) * length) ||
           stroke(tip, tip + unitLabel(turned(u, angle)) * length);
  }

  // Dimension line between the offsets a and b from the base along u. The heads open inwards and
  // so point outwards, and a tick of 0.3 in total crosses each end. The first primitive that
  // reports a stop ends the chain.
  bool drawBV1(const AcGePoint2d& base, const AcGeVector2d& u, double a, double b) {
    const AcGePoint2d from = base + u * a, to = base + u * b;
    if (stroke(from, to) || drawArrowHead(from, u) || drawArrowHead(to, -u)) return true;
    const AcGeVector2d tick = unitLabel(turnedLeftLabel(u)) * 0.15;
    return stroke(from - tick, from + tick) || stroke(to - tick, to + tick);
  }

  // Draws a dimension line beside the label that spans the outermost bars. Pieces are extended to
  // infinite lines here, so a bar that ends before the label's line still counts towards the span.
  bool drawLinear() {
    m_dragging = m_draw->isDragging();
    const AcGePoint2d p = m_label.m_insertPoint;
    const AcGeVector2d e = unitLabel(turnedLeftLabel(m_v));
    const double r = m_label.radiusLabel();
    const double arrow = m_settings.layingArrowHeadLength() * 0.5 * std::cos(25.0 * std::numbers::pi / 180.0);
    // The line runs 1.5 radii to the right of the roll direction unless a bar below moves it.
    AcGePoint2d q = p - e * (1.5 * r);
    const AcGeLine2d through(p, m_v);
    bool first = true;
    double lo = 0.0, hi = 0.0;
    for (const Label::Entry& entry : m_label.m_labelledBars) {
      const AcGeLineSeg2d piece = pieceOf(entry);
      AcGePoint2d x;
      if (!AcGeLine2d(piece.startPoint(), piece.endPoint() - piece.startPoint()).intersectWith(through, x)) continue;
      double dx = (x - p).length();
      // Gives the distance a sign along the roll direction, so lo and hi can lie on different
      // sides of the label.
      if ((x - p).dotProduct(m_v) <= 0.0) dx = -dx;
      lo = first ? dx : std::min(lo, dx);
      hi = first ? dx : std::max(hi, dx);
      first = false;
      // A bar that does not reach the label's line moves the dimension line to the side where that
      // bar starts, farther out by the length of an arrow head. If several bars do so, the last
      // one decides.
      if (!piece.isOn(x)) q = (piece.startPoint() - p).dotProduct(e) >= 0.0 ? p + e * (1.5 * r + arrow)
                                                                           : p - e * (1.5 * r + arrow);
    }
    // No bar line meets the label's line, so there is no span to draw.
    if (first) return false;
    return drawBV1(q, m_v, lo, hi) || drawCutMarks(q + m_v * lo, q + m_v * hi);
  }

  Label& m_label;
  AcGiViewportDraw* m_draw;
  AcGeVector2d m_v;
  double m_scale;
  VLT_CROLMAT_Properties& m_settings;
  AcGeVector2d m_offset;
  // Refreshed from the viewport draw at the start of the German layout and of the five leader
  // methods, because stopped relies on it. The English layout does without it, since it ignores
  // the abort results.
  bool m_dragging = false;
};

// The position comes before the leaders because it stores the text direction and size in the
// label. Both get the same inside flag, so the shift of the label and the unclipped start of the
// leader go together. A drag ends after the position, without leaders.
bool VLT_CROLMAT_PositionLabel::worldDraw(AcGiViewportDraw* draw, bool dragging, double twist,
                                          const VLT_CROLMAT_PaperSpaceDefinition::Def&, double scale) {
  if (draw == nullptr || !isOwned()) return false;
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const Adesk::UInt16 color = traits.color();
  traits.setColor(getProperties().labelColor().colorIndex());
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const bool inside = definition.isInsideCarpetRect(m_insertPoint);
  PositionLabelPainter painter(*this, draw, definition.rollDirection(), scale);
  if (painter.drawPosition(dragging, twist, inside)) return true;
  if (dragging) {
    traits.setColor(color);
    return false;
  }
  if (painter.drawLeaders(inside)) return true;
  traits.setColor(color);
  return false;
}

// Uses the text direction and size left by the last draw or by extents, and measures the bar text
// in a temporary object, so the shared texts of the drawing stay untouched. Of the leaders, just
// the anchor point is added.
void VLT_CROLMAT_PositionLabel::getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                               const VLT_CROLMAT_PaperSpaceDefinition::Def&, double scale) const {
  if (!isOwned()) return;
  VLT_CROLMAT_Properties& settings = getProperties();
  AcDbMText t;
  t.setContents(PositionLabelPainter::centimetreBarText(*this, PositionLabelPainter::firstDiameter(*this)).GetString());
  VLT_ASSERT_STATUS(t.setTextStyle(settings.labelTextStyle()));
  VLT_ASSERT_STATUS(t.setTextHeight(settings.labelTextHeight() / (1000.0 * scale)));
  VLT_ASSERT_STATUS(t.setNormal(AcGeVector3d::kZAxis));
  VLT_ASSERT_STATUS(t.setDirection(AcGeVector3d(m_textDirection.x, m_textDirection.y, 0.0)));
  const double textLength = t.actualWidth();
  const double h = m_textHeight, r = radiusLabel();
  const bool circular = circularLabel();
  const auto add = [&](const AcGePoint2d& p) {
    AcGePoint3d q = rewritePoint(p);
    q.transformBy(matrix);
    extents.addPoint(q);
  };
  // Far end of the bar text, built up as in the German layout: the mark's half length, a gap of
  // 0.2 text heights and the text itself.
  add(m_insertPoint + m_textDirection * (textLength + (circular ? r : m_textWidth / 2 + r) + 0.2 * h));
  if (circular) {
    for (double dx : {-r, r})
      for (double dy : {-r, r}) add(m_insertPoint + AcGeVector2d(dx, dy));
  } else {
    AcGePoint2d p1, p2;
    controllPointsNonCircularLabel(p1, p2);
    const AcGeVector2d e = AcGeVector2d(-m_textDirection.y, m_textDirection.x) * r;
    for (const AcGePoint2d& p : {p1 + e, p2 + e, p1 - e, p2 - e}) add(p);
  }
  if (m_hasAnchor) add(m_anchorPoint);
}

// Measures the label as a box for placing it, and stores the number's width and height in the
// label on the way. The result is width and height, with the bar text added along the reading
// direction.
AcGePoint2d VLT_CROLMAT_PositionLabel::extents(bool swap, double& half, double scale) {
  VLT_CROLMAT_Properties& settings = getProperties();
  const double height = settings.labelTextHeight() / (1000.0 * scale);
  const AcGeVector3d direction(m_textDirection.x, m_textDirection.y, 0.0);
  AcDbMText number;
  CString position;
  position.Format(L"%d", m_position);
  number.setContents(position.GetString());
  VLT_ASSERT_STATUS(number.setTextStyle(settings.labelTextStyle()));
  VLT_ASSERT_STATUS(number.setTextHeight(height));
  VLT_ASSERT_STATUS(number.setNormal(AcGeVector3d::kZAxis));
  VLT_ASSERT_STATUS(number.setDirection(direction));
  VLT_ASSERT_STATUS(number.setAttachment(AcDbMText::kMiddleCenter));
  m_textWidth = number.actualWidth();
  m_textHeight = number.actualHeight();

  const int count = static_cast<int>(m_labelledBars.size());
  // The bars are reached through the owner, so a label without one is measured with diameter 0.
  const double diameter = isOwned() ? PositionLabelPainter::firstDiameter(*this) : 0.0;
  CString barText;
  if (m_distance > 1.0) {
    barText.Format(L"%d%%%%c%.0f-%.2f", count, diameter, m_distance);
  } else if (m_distance > 0.0) {
    // Spacings up to 1 are rounded to whole hundredths here, so 0.15 becomes -15; larger ones keep
    // two decimals.
    barText.Format(L"%d%%%%c%.0f-%.0f", count, diameter, m_distance * 100.0);
  } else {
    barText.Format(L"%d%%%%c%.0f", count, diameter);
  }
  AcDbMText bars;
  bars.setContents(barText.GetString());
  VLT_ASSERT_STATUS(bars.setTextStyle(settings.labelTextStyle()));
  VLT_ASSERT_STATUS(bars.setTextHeight(height));
  VLT_ASSERT_STATUS(bars.setNormal(AcGeVector3d::kZAxis));
  VLT_ASSERT_STATUS(bars.setDirection(direction));
  VLT_ASSERT_STATUS(bars.setAttachment(AcDbMText::kMiddleLeft));
  const double textLength = bars.actualWidth();

  const double r = radiusLabel();
  double x = 2 * r, y = 2 * r;
  if (!circularLabel()) {
    // The slot's length is split by the text direction, with absolute values so that a reversed
    // text gives the same box. Width 0.3 and r = 0.12 along (1, 0) give x = 0.54 and y = 0.24.
    x = std::fabs(m_textWidth * m_textDirection.x) + 2 * r;
    y = std::fabs(m_textWidth * m_textDirection.y) + 2 * r;
  }
  // Taken before the swap and before the bar text is added, so it is half of the mark alone: 0.27
  // in that example. After a swap it refers to the y extent.
  half = x / 2;
  if (swap) {
    std::swap(x, y);
    // With h = 0.1 and a bar text of 0.8, the example becomes x = 0.24 and y = 0.54 + 0.02 + 0.8 =
    // 1.36.
    y += 0.2 * m_textHeight + textLength;
  } else {
    x += 0.2 * m_textHeight + textLength;
  }
  return AcGePoint2d(x, y);
}
