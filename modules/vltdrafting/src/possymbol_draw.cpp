// The positioning symbol's display: its sizes from the label, the eleven
// outlines, the background fill, the label, the text entries laid out and
// turned for readability, proxy graphics, intersections, and the grips,
// stretch points and explode the editor application gives.
#include "common.h"
#include "db/dbents.h"
#include "db/dbgitextstyle.h"
#include "db/dbpl.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltbase/gripappdata.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltbase/textorient.h"
#include "vltbase/viewportscale.h"
#include "vltdrafting/posarea.h"
#include "vltdrafting/posline.h"
#include "vltdrafting/possingle.h"
#include "vltdrafting/possymbol.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using vlt::drafting::kPi;

// A null id leaves the style at its defaults, so only the size is set. The height always replaces
// the size that came with the text style record.
AcGiTextStyle textStyle(const AcDbObjectId& id, double height) {
  AcGiTextStyle style;
  if (!id.isNull()) fromAcDbTextStyle(style, id);
  style.setTextSize(height);
  return style;
}

// The measure of a label: one H per character, at least three.
CString measureOf(const CString& text) {
  // Measuring H's instead of the real characters keeps symbols of equal label length the same
  // size. "7" and "123" both measure as "HHH", so both get the same outline, and an empty label
  // still has a size.
  const int n = std::max(text.GetLength(), 3);
  CString h;
  for (int i = 0; i < n; ++i) h += L'H';
  return h;
}

// The flags match those of the text calls that draw, so a string is measured under the same
// reading of its control codes as it is drawn with.
AcGePoint2d extentsOf(const AcGiTextStyle& style, const CString& text) {
  return style.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
}

// The pieces of a text line 2, split at each backslash-n.
std::vector<CString> piecesOf(const CString& text) {
  // The separator is the two characters backslash and n, not a line feed. There is at least one
  // piece even for an empty text, and a separator at the end gives an empty last piece.
  std::vector<CString> pieces;
  int from = 0;
  for (;;) {
    const int at = text.Find(L"\\n", from);
    if (at < 0) {
      pieces.push_back(text.Mid(from));
      return pieces;
    }
    pieces.push_back(text.Mid(from, at - from));
    from = at + 2;
  }
}

// Only x and y of the corners are used. Bulges may be shorter than the corners, the rest being
// straight segments. The caller owns the polyline.
AcDbPolyline* closedPolyline(const std::vector<AcGePoint3d>& corners, const std::vector<double>& bulges = {}) {
  auto* polyline = new AcDbPolyline(static_cast<unsigned int>(corners.size()));
  for (std::size_t i = 0; i < corners.size(); ++i) {
    polyline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(corners[i].x, corners[i].y),
                          i < bulges.size() ? bulges[i] : 0.0);
  }
  polyline->setClosed(true);
  return polyline;
}

}  // namespace

// Derives the sizes the outlines are built from. A label measuring 9 by 3 with an offset of 1 in x
// and a scale of 1 gives width 9 + 1 + 1 = 11, height 3 + 1 = 4 and radius 10 / 2 + 1 = 6.
void VLT_CPosSymbol::getRadWidthHeight(double& rad, double& width, double& height, double& angle) const {
  const AcGePoint2d label = extentsOf(textStyle(m_LabelTextStyleId, m_ThLabel * m_mmScale), measureOf(m_strLabel));
  const double w1 = label.x + std::fabs(m_vecLabel.x);
  const double h1 = label.y + std::fabs(m_vecLabel.y);
  rad = std::max(w1, h1) / 2.0;
  width = w1;
  height = h1;
  // The sub-label doesn't add to the label's size: the larger of the two counts in each direction,
  // so a short sub-label changes nothing.
  if (!m_strSubLabel.IsEmpty()) {
    const AcGePoint2d sub = extentsOf(textStyle(m_SubLabelTextStyleId, m_ThSubLabel * m_mmScale), measureOf(m_strSubLabel));
    const double w2 = sub.x + std::fabs(m_vecSubLabel.x);
    const double h2 = sub.y + std::fabs(m_vecSubLabel.y);
    rad = std::max(rad, std::max(w2, h2) / 2.0);
    width = std::max(w1, w2);
    height = std::max(h1, h2);
  }
  rad += m_mmScale;
  width += m_mmScale;
  height += m_mmScale;
  // The angle is counted about the normal from the arbitrary X axis, the same zero
  // getTextLinePosition turns from. Both have to keep that reference, or the texts leave the
  // symbol's axis.
  angle = vlt_GetArbitraryXAxis(m_Normal).angleTo(m_Xdir, m_Normal);
}

// Builds a new outline the caller must delete or keep. The shape handed back can differ from
// m_Shape, and rad is rewritten for triangles, pentagons and the larger polygons. These derive it
// from width, which stays as it was, so repeated calls with the same variables give the same
// result.
void VLT_CPosSymbol::getSymbEnt(const AcGePoint3d& centre, double angle, double& rad, double& width, double height,
                                AcDbEntity*& outline, VLTCPositioningStyle::Shape& shape) const {
  outline = nullptr;
  shape = m_Shape;
  // A circle would grow with the length of its label, so beyond m_TextLenToRound characters it
  // becomes a slot. Callers must go by the returned shape, because the outline is then a polyline
  // and no longer a circle.
  if (shape == VLTCPositioningStyle::kCircle && m_strLabel.GetLength() > m_TextLenToRound) shape = VLTCPositioningStyle::kSlot;
  const AcGePoint3d p(centre.x, centre.y, 0.0);
  const AcGeVector3d along(std::cos(angle), std::sin(angle), 0.0);
  const AcGeVector3d up(-along.y, along.x, 0.0);
  // Four corners in the slot's order from the half sizes.
  auto box = [&](double halfLength, double halfHeight) {
    // The corners run clockwise from the upper end in the reading direction. The slot's bulges
    // depend on this order: its first and third segments are the short ends.
    const AcGePoint3d p1 = p + along * halfLength + up * halfHeight;
    const AcGePoint3d p2 = p1 - up * (2.0 * halfHeight);
    const AcGePoint3d p3 = p2 - along * (2.0 * halfLength);
    const AcGePoint3d p4 = p1 - along * (2.0 * halfLength);
    return std::vector<AcGePoint3d>{p1, p2, p3, p4};
  };
  auto regular = [&](int n, double radius, double start) {
    std::vector<AcGePoint3d> corners;
    for (int k = 1; k <= n; ++k) {
      // k runs from 1 to n, so the last corner lies exactly at the start angle and the others are
      // spread evenly from there.
      const double a = start + k * 2.0 * kPi / n;
      corners.push_back(p + AcGeVector3d(std::cos(a), std::sin(a), 0.0) * radius);
    }
    return corners;
  };
  // This is half the root of three, about 0.866, not the root itself.
  const double root3 = std::sqrt(3.0) / 2.0;
  switch (shape) {
    case VLTCPositioningStyle::kNone:
    case VLTCPositioningStyle::kRectangle:
      // kNone gets the rectangle as well, since its size still matters for placing, but drawSymbol
      // and fillSymbol leave it out. The box is 1.1 times the width and 1.5 times the height
      // overall.
      outline = closedPolyline(box(1.1 * width / 2.0, 0.75 * height));
      break;
    case VLTCPositioningStyle::kCircle:
      outline = new AcDbCircle(p, m_Normal, rad);
      break;
    case VLTCPositioningStyle::kSlot: {
      // The straight part is shortened because the round ends add length. Width 20 and height 5
      // give a straight part of 14 and ends of radius 3.75, so 21.5 by 7.5 overall. A bulge of -1
      // is a clockwise half circle, which curves outwards only in the clockwise order of box.
      const double a = width - 1.2 * height;
      outline = closedPolyline(box(a / 2.0, 0.75 * height), {-1.0, 0.0, -1.0, 0.0});
      break;
    }
    case VLTCPositioningStyle::kSquare:
      outline = closedPolyline(box(rad, rad));
      break;
    case VLTCPositioningStyle::kTriangleUp:
    case VLTCPositioningStyle::kTriangleDown: {
      // An equilateral triangle whose centre of gravity is the symbol's centre, with x as the
      // distance to each corner. Width 10 gives x = 11: the tip lies 11 from the centre, the base
      // 5.5 on the other side, and half the base is 9.53. The sign s turns the tip down.
      const double x = 1.1 * width;
      const double s = shape == VLTCPositioningStyle::kTriangleUp ? 1.0 : -1.0;
      outline = closedPolyline({p - up * (s * x / 2.0) + along * (root3 * x), p - up * (s * x / 2.0) - along * (root3 * x),
                                p + up * (s * x)});
      rad = root3 * x;
      break;
    }
    case VLTCPositioningStyle::kDiamond: {
      // Half the diagonal is 0.707 times the width, which makes each side of the diamond as long
      // as the width.
      const double e = std::sqrt(2.0) / 2.0 * width;
      outline = closedPolyline({p + up * e, p + along * e, p - up * e, p - along * e});
      break;
    }
    case VLTCPositioningStyle::kPentagon: {
      // The factor is the tangent of 36 degrees, about 0.727, so width 10 gives a corner distance
      // of 7.27. Starting a quarter turn on from the angle puts one corner straight above the
      // centre.
      const double r = std::sqrt(5.0 - 2.0 * std::sqrt(5.0)) * width;
      outline = closedPolyline(regular(5, r, angle + kPi / 2.0));
      rad = r;
      break;
    }
    case VLTCPositioningStyle::kHexagon:
    case VLTCPositioningStyle::kOctagon:
    case VLTCPositioningStyle::kDecagon: {
      const int n = shape == VLTCPositioningStyle::kHexagon ? 6 : shape == VLTCPositioningStyle::kOctagon ? 8 : 10;
      // The corners lie at 0.6 times the width from the centre, one of them in the reading
      // direction. The radius follows them, so the texts and the distance from a line fit the
      // polygon.
      outline = closedPolyline(regular(n, 0.6 * width, angle));
      rad = 0.6 * width;
      break;
    }
    default:
      // The outline stays null for an unknown shape, so every user of getSymbEnt has to allow for
      // null.
      VLT_ASSERT(0);
      break;
  }
}

// Gives the caller an outline of its own and leaves symbEnt alone, so a const query such as an
// intersection doesn't disturb the outline kept from drawing.
std::unique_ptr<AcDbEntity> VLT_CPosSymbol::outlineAt(const AcGePoint3d& centre) const {
  double rad = 0.0;
  double width = 0.0;
  double height = 0.0;
  double angle = 0.0;
  getRadWidthHeight(rad, width, height, angle);
  AcDbEntity* outline = nullptr;
  VLTCPositioningStyle::Shape shape = m_Shape;
  getSymbEnt(centre, angle, rad, width, height, outline, shape);
  return std::unique_ptr<AcDbEntity>(outline);
}

VLTCPositioningStyle::Shape VLT_CPosSymbol::rebuildOutline(const AcGePoint3d& centre, double angle, double& rad,
                                                           double& width, double height) {
  // The symbol owns symbEnt, so the previous outline is freed before the new one takes its place.
  // A pointer to it taken earlier is invalid after each fill or draw.
  delete symbEnt;
  symbEnt = nullptr;
  VLTCPositioningStyle::Shape shape = m_Shape;
  getSymbEnt(centre, angle, rad, width, height, symbEnt, shape);
  return shape;
}

void VLT_CPosSymbol::drawSymbol(const AcGePoint3d& centre, double angle, double& rad, double& width, double height,
                                AcGiCommonDraw* draw) {
  // The shape returned here decides the branch, not m_Shape: a circle with a long label comes back
  // as a slot and is drawn as a polyline.
  const VLTCPositioningStyle::Shape shape = rebuildOutline(centre, angle, rad, width, height);
  if (symbEnt == nullptr || shape == VLTCPositioningStyle::kNone) return;
  if (shape == VLTCPositioningStyle::kCircle) {
    vlt_CommonDrawCircle(draw, centre, rad, m_Normal);
  } else if (const auto* polyline = AcDbPolyline::cast(symbEnt)) {
    draw->rawGeometry()->pline(*polyline);
  }
}

void VLT_CPosSymbol::fillSymbol(const AcGePoint3d& centre, double angle, double& rad, double& width, double height,
                                AcGiCommonDraw* draw) {
  const VLTCPositioningStyle::Shape shape = rebuildOutline(centre, angle, rad, width, height);
  if (symbEnt == nullptr || shape == VLTCPositioningStyle::kNone) return;
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  // Fill type and colour are put back at the end, since the same traits go on to draw the label
  // and the outline, which must not come out filled or in the background colour.
  const AcGiFillType fill = traits.fillType();
  const Adesk::UInt16 colour = traits.color();
  traits.setFillType(kAcGiFillAlways);
  traits.setTrueColor(getColorForWipeOut(draw, vlt::drafting::drawingOf(*this)).entityColor());
  if (shape == VLTCPositioningStyle::kCircle) {
    vlt_CommonDrawCircle(draw, centre, rad, m_Normal);
  } else if (const auto* polyline = AcDbPolyline::cast(symbEnt)) {
    std::vector<AcGePoint3d> points;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint3d v;
      VLT_DRAFTING_CHECK(polyline->getPointAt(i, v));
      points.push_back(v);
    }
    // The first point is repeated at the end to close the ring handed to the polygon call.
    if (!points.empty()) points.push_back(points.front());
    draw->rawGeometry()->polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
  traits.setFillType(fill);
  traits.setColor(colour);
}

bool VLT_CPosSymbol::getTextVector(const AcGeMatrix3d& setup, AcGeVector3d& dirX, AcGeVector3d& dirY) const {
  // The angle is judged in the setup's coordinates, that is, as the text is read, while the
  // directions returned come from the untransformed m_Xdir.
  AcGeVector3d v = m_Xdir;
  v.transformBy(setup.inverse());
  const double a = vlt_GetArbitraryXAxis(m_Normal).angleTo(v, m_Normal);
  // Only a VLT_CPosSingle turns here, between 90 degrees exclusive and 270 inclusive. The limits
  // lie slightly above the exact quarter turns, so text at exactly 90 degrees stays and at 270
  // turns. At 180 degrees dirX becomes -m_Xdir.
  const bool flip = VLT_CPosSingle::cast(this) != nullptr && a > 1.5707963270169412 && a <= 4.712388980606734 + vlt::drafting::kTol;
  dirX = flip ? -m_Xdir : m_Xdir;
  // Taking dirY from the chosen dirX reverses both together, so the text is turned by 180 degrees
  // and not mirrored.
  dirY = m_Normal.crossProduct(dirX);
  if (!dirX.isZeroLength()) dirX.normalize();
  if (!dirY.isZeroLength()) dirY.normalize();
  return flip;
}

// Turns the label, and with it the outline's angle, by half a turn when vlt_arrangeTextDir reports
// that it must be turned. Without a turn, or with m_bCorrectText at 0, point, textPoint and angle
// remain as they came.
void VLT_CPosSymbol::correctText(AcGePoint3d& point, AcGePoint3d& textPoint, AcGeVector3d& dirX, AcGeVector3d& dirY,
                                 AcGiCommonDraw* draw, double& angle) const {
  double rad = 0.0;
  double width = 0.0;
  double height = 0.0;
  double ownAngle = 0.0;
  getRadWidthHeight(rad, width, height, ownAngle);
  bool mirrored = false;
  bool turned = false;
  if (!dirX.isZeroLength()) {
    if (draw != nullptr) {
      vlt_arrangeTextDir(m_Normal, dirX, draw, mirrored, turned);
    } else {
      AcDbDatabase* db = vlt::drafting::drawingOf(*this);
      // Without a draw context a temporary one for the current viewport takes its place, because
      // vlt_arrangeTextDir needs a view to judge the direction.
      VLT_CGiViewportDraw view(VLT_CGiViewportDraw::getCurrentViewportId(db), kAcGiStandardDisplay, 1, static_cast<int>(0x80000000u));
      vlt_arrangeTextDir(m_Normal, dirX, &view, mirrored, turned);
    }
  }
  if (!turned || m_bCorrectText == 0) return;
  // A symbol bound to its line changes sides with the turn, so that it stays above the line as
  // read. dirY isn't reversed yet, so minus dirY is already the new upward direction. The point
  // moves only if it lies on the other side or on the line itself.
  if (const auto* line = VLT_CPosLine::cast(this); line != nullptr && line->get_moveSymbolFree() == 0) {
    const AcGeLine3d axis(line->get_StartPoint(), line->get_EndPoint());
    const AcGePoint3d closest = axis.closestPointTo(point);
    const AcGePoint3d other = closest - dirY * rad;
    if ((point - closest).dotProduct(other - closest) <= 0.0) point = other;
  }
  dirX = -dirX;
  dirY = -dirY;
  angle += kPi;
  // The label follows the moved symbol. The caller takes off half the label's size afterwards,
  // using the directions as turned here.
  textPoint = point;
}

// Gives the extents of the widest text line, against which FixTxtAlignment sets the others. The
// bottom text is compared piece by piece, the top text as a single line.
AcGePoint2d VLT_CPosSymbol::findLongestString(const AcGiTextStyle& style) {
  if (m_strTxtTop.IsEmpty() && m_strTxtDown.IsEmpty()) return AcGePoint2d(0.0, 0.0);
  AcGePoint2d longest(0.0, 0.0);
  bool first = true;
  for (const CString& piece : piecesOf(m_strTxtDown)) {
    const AcGePoint2d e = extentsOf(style, piece);
    if (first || e.x > longest.x) longest = e;
    first = false;
  }
  const AcGePoint2d top = extentsOf(style, m_strTxtTop);
  if (top.x > longest.x) longest = top;
  return longest;
}

// Shifts a text by the room left beside the widest line. With 10 as the longest and 4 for this
// text, centre moves it by 3 and right by 6. For a turned symbol the caller has already moved it
// back by its own width, so left moves it by -6, centre by -3 and right not at all. m_LongestText
// must be set first.
Acad::ErrorStatus VLT_CPosSymbol::FixTxtAlignment(AcGePoint3d& point, const CString& text, const AcGiTextStyle& style,
                                                  const AcGeVector3d& dirX, const AcGeVector3d&) const {
  const double w = extentsOf(style, text).x;
  const double longest = m_LongestText.x;
  if (vlt::drafting::nearlyEqual(w, longest)) return Acad::eOk;
  const bool turned = VLT_CPosSingle::cast(this) != nullptr && std::fabs(m_Xdir.angleTo(dirX) - kPi) <= vlt::drafting::kTol;
  const AcGeVector3d unit = dirX.isZeroLength() ? dirX : dirX.normal();
  switch (m_TextAlignment) {
    case AcDb::kTextLeft:
      if (turned) point -= unit * (longest - w);
      return Acad::eOk;
    case AcDb::kTextCenter:
      point += unit * ((turned ? -1.0 : 1.0) * (longest - w) / 2.0);
      return Acad::eOk;
    case AcDb::kTextRight:
      if (!turned) point += unit * (longest - w);
      return Acad::eOk;
    default:
      // The host's other modes leave the point alone. drawTexts doesn't look at the status, so
      // such a text is still drawn, without any shift.
      return Acad::eUnsupportedAlignment;
  }
}

void VLT_CPosSymbol::getTextLinePosition(const AcGePoint3d& point, double angle, double rad, const AcGeVector3d&,
                                         const AcGeVector3d& dirY, AcGePoint3d& line1, AcGePoint3d& line2,
                                         int flip) const {
  const double k = VLT_CPosArea::cast(this) != nullptr ? 2.0 : 1.2;
  // In a flipped call the angle already includes an extra half turn, and the negative distance
  // cancels it. The texts therefore stay on the same side of the symbol and only their reading
  // direction changes.
  const double distance = (flip != 0 ? -1.0 : 1.0) * k * rad;
  const AcGeVector3d ax = vlt_GetArbitraryXAxis(m_Normal);
  AcGeVector3d direction = ax;
  direction.rotateBy(angle, m_Normal);
  line1 = line2 = point + direction * distance;
  if (m_strTxtTop.IsEmpty() && m_strTxtDown.IsEmpty()) return;
  const double h = extentsOf(textStyle(m_TextLineTextStyleId, m_ThTextLine * m_mmScale), L"L").y;
  // A lone top text is centred on the symbol's axis. Otherwise the two lines lie around it: with a
  // letter height of 2.5 the first baseline is 1.25 above and the second 3 below, 4.25 apart.
  if (m_strTxtDown.IsEmpty() && !m_bTwoTextLines) {
    line1 -= dirY * (h / 2.0);
  } else {
    line1 += dirY * (h / 2.0);
    line2 -= dirY * (1.2 * h);
  }
  line1 += m_vecTxtTop;
  line2 += m_vecTxtDown;
}

void VLT_CPosSymbol::drawTexts(AcGiCommonDraw* draw, AcGePoint3d& point, AcGeVector3d& dirX, AcGeVector3d& dirY,
                               double rad, double angle, bool flip) {
  if (m_ShowText != 1 || (m_strTxtTop.IsEmpty() && m_strTxtDown.IsEmpty())) return;
  AcGePoint3d line1;
  AcGePoint3d line2;
  getTextLinePosition(point, flip ? angle + kPi : angle, rad, dirX, dirY, line1, line2, flip ? 1 : 0);
  // The step from the first to the second line also spaces the further pieces of the bottom text,
  // so a difference between the two text offsets is repeated from line to line.
  const AcGeVector3d step = line2 - line1;
  const AcGiTextStyle style = textStyle(m_TextLineTextStyleId, m_ThTextLine * m_mmScale);
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  // commonDraw leaves the marker at 1 for the outline, so the texts begin at 2 and can be told
  // from the outline and the label.
  ++m_nMarker;
  traits.setColor(static_cast<Adesk::UInt16>(m_ColTextLine));
  traits.setSelectionMarker(m_nMarker);
  const AcGeVector3d unitX = dirX.isZeroLength() ? dirX : dirX.normal();
  // This has to come before the first FixTxtAlignment, which compares each text with this width.
  m_LongestText = findLongestString(style);
  if (!m_strTxtTop.IsEmpty()) {
    AcGePoint3d q = line1;
    if (flip) q -= unitX * extentsOf(style, m_strTxtTop).x;
    FixTxtAlignment(q, m_strTxtTop, style, dirX, step);
    draw->rawGeometry()->text(q, m_Normal, unitX, m_strTxtTop.GetString(), -1, Adesk::kFalse, style);
  }
  if (!m_strTxtDown.IsEmpty()) {
    traits.setSelectionMarker(m_nMarker);
    AcGePoint3d place = line2;
    for (const CString& piece : piecesOf(m_strTxtDown)) {
      ++m_nMarker;
      traits.setColor(static_cast<Adesk::UInt16>(m_ColTextLine));
      AcGePoint3d q = place;
      if (flip) q -= unitX * extentsOf(style, piece).x;
      FixTxtAlignment(q, piece, style, dirX, step);
      draw->rawGeometry()->text(q, m_Normal, unitX, piece.GetString(), -1, Adesk::kFalse, style);
      // An empty piece advances too, so two separators in a row leave a blank line.
      place += step;
    }
  }
}

// Sets a bound symbol at a given distance from its line, on the side where it already lies. The
// line counts as infinite, so the foot may lie beyond its ends. A point 2 above the line with
// distance 5 ends 5 above the same foot; a point on the line has no side and stays on it.
void VLT_CPosSymbol::calcNewPositionPoint(AcGePoint3d& point, const double& distance) const {
  const auto* line = VLT_CPosLine::cast(this);
  if (line == nullptr || line->get_moveSymbolFree() != 0) return;
  const AcGePoint3d closest = AcGeLine3d(line->get_StartPoint(), line->get_EndPoint()).closestPointTo(point);
  const AcGeVector3d away = point - closest;
  point = away.isZeroLength() ? closest : closest + away.normal() * distance;
}

// For anything but a VLT_CPosLine the three results are left untouched, so the caller has to
// initialise them.
void VLT_CPosSymbol::getLineVector(AcGePoint3d& start, AcGePoint3d& end, AcGeVector3d& direction) const {
  const auto* line = VLT_CPosLine::cast(this);
  if (line == nullptr) return;
  start = line->get_StartPoint();
  end = line->get_EndPoint();
  direction = end - start;
}

void VLT_CPosSymbol::commonDraw(AcGiCommonDraw* draw, const AcDbObjectId& viewportId) {
  try {
    { const VLT_CDrawScaler scaler(draw); }
    if (database() != nullptr) {
      // The scale comes first, as every text height and margin below is multiplied by it. On the
      // model tab it comes from getmmScale, in a layout from the scale of the viewport being
      // drawn.
      AcDbDatabase* working = vlt::drafting::workingDatabase();
      m_mmScale = working == nullptr || working->tilemode() ? getmmScale(database(), viewportId)
                                                            : vlt_scaleFacFromMeter(1.0, working) / vltGetViewportScale(draw);
    }
    // The style is applied late, at the first drawing that can get write access. If the upgrade
    // fails, the symbol is drawn with its present values and the next drawing tries again. Only an
    // upgrade made here is taken back.
    if (m_bStyleApplied == 0 && !m_PosDictId.isNull()) {
      const bool upgraded = !isWriteEnabled() && upgradeOpen() == Acad::eOk;
      if (isWriteEnabled()) initFromStyle(m_PosDictId);
      if (upgraded) downgradeOpen();
    }
    AcGePoint3d p = m_Position;
    double rad = 0.0;
    double width = 0.0;
    double height = 0.0;
    double angle = 0.0;
    getRadWidthHeight(rad, width, height, angle);
    {
      // This outline is built only for the final rad, which some shapes rewrite, and is then
      // thrown away. Without it, calcNewPositionPoint would set those shapes at a wrong distance
      // from the line.
      AcDbEntity* sizing = nullptr;
      VLTCPositioningStyle::Shape shape = m_Shape;
      getSymbEnt(p, angle, rad, width, height, sizing, shape);
      delete sizing;
    }
    // Flat shapes keep their distance by height, since their radius follows the label's length and
    // would push them too far away. The test uses m_Shape, so a circle drawn as a slot still goes
    // by its radius.
    const bool byHeight = m_Shape == VLTCPositioningStyle::kSlot || m_Shape == VLTCPositioningStyle::kRectangle ||
                          m_Shape == VLTCPositioningStyle::kNone;
    calcNewPositionPoint(p, byHeight ? height : rad);
    const AcGiTextStyle labelStyle = textStyle(m_LabelTextStyleId, m_ThLabel * m_mmScale);
    const double labelWidth = extentsOf(labelStyle, m_strLabel).x;
    // The height of an M stands for the label's height, so letters with descenders don't shift the
    // label up or down.
    const double labelHeight = extentsOf(labelStyle, L"M").y;
    AcGeMatrix3d setup;
    getMatSetup(viewportId, m_Normal, setup, database());
    AcGeVector3d dirX;
    AcGeVector3d dirY;
    const bool flip = getTextVector(setup, dirX, dirY);
    AcGePoint3d t = p;
    correctText(p, t, dirX, dirY, draw, angle);
    m_nMarker = 0;
    // The text is inserted at its lower left corner, so half its size is taken off to centre it.
    // This must follow correctText, which may have reversed both directions.
    t -= dirX * (labelWidth / 2.0) + dirY * (labelHeight / 2.0);
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setColor(m_ColIndexLabel);
    traits.setSelectionMarker(0);
    // The fill goes before the label and the outline, or it would cover them.
    if (m_FillBackground) fillSymbol(p, angle, rad, width, height, draw);
    traits.setColor(m_ColIndexLabel);
    draw->rawGeometry()->text(t, m_Normal, dirX, m_strLabel.GetString(), -1, Adesk::kFalse, labelStyle);
    m_nMarker = 1;
    traits.setColor(static_cast<Adesk::UInt16>(m_ColSymbol));
    traits.setSelectionMarker(1);
    drawSymbol(p, angle, rad, width, height, draw);
    drawTexts(draw, p, dirX, dirY, rad, angle, flip);
  } catch (...) {
  }
}

Adesk::Boolean VLT_CPosSymbol::subWorldDraw(AcGiWorldDraw* wd) { return AcDbEntity::subWorldDraw(wd); }

void VLT_CPosSymbol::subViewportDraw(AcGiViewportDraw* vd) {
  try {
    commonDraw(vd, vd->viewportObjectId());
  } catch (...) {
  }
}

void VLT_CPosSymbol::saveAs(AcGiWorldDraw* wd, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] {
    // Proxy graphics are written only if the setting asks for them, and for no particular
    // viewport.
    if (vlt_getSaveProxy() != 0) commonDraw(wd, AcDbObjectId::kNull);
  });
}

Acad::ErrorStatus VLT_CPosSymbol::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                                   Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  if (m_Shape == VLTCPositioningStyle::kNone) return AcDbEntity::subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  // Only the outline takes part in intersections, not the label or the texts. A symbol without an
  // outline falls back to the base class.
  const std::unique_ptr<AcDbEntity> outline = outlineAt(m_Position);
  if (outline == nullptr) return AcDbEntity::subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  return outline->intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus VLT_CPosSymbol::subGetGripPoints(AcDbGripDataPtrArray& grips, const double, const int,
                                                   const AcGeVector3d&, const int) const {
  AcGePoint3dArray points;
  // Grips and stretch points come from the same method, where 0 asks for grips and 1 for stretch
  // points, so a change there affects both.
  const Acad::ErrorStatus es = getGripStretchPoints(points, 0);
  for (const AcGePoint3d& p : points) vltAddGripPoint(grips, p, 0);
  return es;
}

Acad::ErrorStatus VLT_CPosSymbol::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return getGripStretchPoints(stretchPoints, 1);
}

Acad::ErrorStatus VLT_CPosSymbol::subExplode(AcDbVoidPtrArray& entitySet) const {
  // Exploding is left to the extension the editor application sets. Where none is set, the call
  // fails with a status and adds nothing.
  return ms_pProtExt != nullptr ? ms_pProtExt->explode(this, entitySet) : Acad::eNotImplementedYet;
}
