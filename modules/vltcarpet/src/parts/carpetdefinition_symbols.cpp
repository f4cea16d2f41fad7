// The definition's marks on the plans: the roll symbol (the drawing's block
// "ROLMATRollSymbol" on the roll arrow), the carpet name in a rounded frame
// over a background, and the start-of-carpet symbol of production plans
// (labelled arrows at the far left corner, a dot, the roll symbol with its
// text, the name texts and the note on the bar that ends the carpet), with
// the room each takes. Sizes are paper millimetres at the viewport scale.
// The block reference and the text reused from display to display belong
// to the carpet's drawing and go with it. While the name text has not been
// placed by hand, its position follows the arrow point where it is used;
// nothing is stored while drawing.
#include "db/dbblockref.h"
#include "db/dbextents.h"
#include "db/dbmtext.h"
#include "ge/line3d.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/commondraw.h"
#include "vltbase/docdata.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/properties.h"
#include "vltbase/gl.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

AcGePoint3d liftedSymbolPoint(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
// Kept apart from the point overload because a transform moves points but only turns and scales
// vectors.
AcGeVector3d liftedSymbolPoint(const AcGeVector2d& v) { return AcGeVector3d(v.x, v.y, 0.0); }

// The scratch drawables of one drawing.
VLT_CDocDataP<AcDbBlockReference*>& scratchSymbols() {
  // Built at the first call and shared by all definitions; the database given to get() picks the
  // slot.
  static VLT_CDocDataP<AcDbBlockReference*> symbols;
  return symbols;
}
VLT_CDocDataP<AcDbMText*>& symbolScratchTexts() {
  static VLT_CDocDataP<AcDbMText*> texts;
  return texts;
}

// The status goes to the assertion and nowhere else; the caller gets no result to act on.
void symbolCheck(Acad::ErrorStatus es) { VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es)); }

// The normal of texts and blocks: down where the model transform mirrors.
AcGeVector3d textNormal(AcGiViewportDraw* draw) {
  // transformBy changes its object, hence the copy of z. A turn within the plan leaves the product
  // at 1 and the normal up; a transform that takes (0, 0, 1) to (0, 0, -1) gives -1 and the normal
  // down. Shifts have no effect on a vector.
  AcGeMatrix3d m;
  draw->geometry().getModelToWorldTransform(m);
  const AcGeVector3d z = AcGeVector3d::kZAxis;
  return AcGeVector3d(z).transformBy(m).dotProduct(z) < 0.0 ? -z : z;
}

// The block transform that lays the block at `origin` with x along `x`, y
// along `y` and z along `z`.
AcGeMatrix3d symbolTransform(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y,
                             const AcGeVector3d& z) {
  // The directions are taken as they come, so they must be unit vectors at right angles; other
  // lengths would scale the block.
  return AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                     AcGeVector3d::kZAxis, origin, x, y, z);
}

// Sets an entity's colour and layer to the traits' and draws it with the
// traits' fill type kept.
void drawInTraits(AcGiViewportDraw* draw, AcDbEntity& entity) {
  // An entity is drawn with its own properties and not with the current traits, so colour and
  // layer have to be copied into it first. With a null layer id the entity keeps the layer it has.
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  symbolCheck(entity.setColorIndex(traits.color()));
  if (!traits.layerId().isNull()) symbolCheck(entity.setLayer(traits.layerId(), true, false));
  const AcGiFillType fill = traits.fillType();
  draw->geometry().draw(&entity);
  traits.setFillType(fill);
}

}  // namespace

// Turns a text height in paper millimetres into drawing units: 2.5 at a scale of 0.01 gives 2.5 /
// (1000 * 0.01) = 0.25. The start-of-carpet symbol is laid out in multiples of this unit, so it
// keeps its size on paper at each scale. The scale must not be 0.
double VLT_CROLMAT_CarpetDefinition::symbolUnit(double viewportScale) const {
  return getProperties().definitionProductionPlanTextHeight() / (1000.0 * viewportScale);
}

// The same conversion for the framed name of the other plans; the start-of-carpet symbol passes
// symbolUnit for its framed name instead.
double VLT_CROLMAT_CarpetDefinition::nameTextHeight(double viewportScale) const {
  return getProperties().definitionTextHeight() / (1000.0 * viewportScale);
}

// drawText and textGeomExt both ask here, which keeps the drawn frame and its room together. With
// the arrow point at (10, 5), definition direction (1, 0) and a height of 0.25, the name's centre
// is (9.5, 5).
AcGePoint2d VLT_CROLMAT_CarpetDefinition::shownTextPosition(double viewportScale) const {
  if (m_textPositionSet) return m_textPosition;
  return m_arrowPoint - m_definitionDirection * (2.0 * nameTextHeight(viewportScale));
}

// The result is false on each way out, so the roll symbol never breaks a plan off; a missing block
// merely leaves it undrawn.
bool VLT_CROLMAT_CarpetDefinition::drawRollSymbol(AcGiViewportDraw* draw, const AcGePoint2d& base,
                                                  double viewportScale) {
  if (!m_rollSymbolBlockId.isValid()) return false;
  const AcGePoint3d p = liftedSymbolPoint(base + m_rollDirection * m_rollSymbolPosition);
  AcDbDatabase* db = isOwned() ? getCarpet()->database() : nullptr;
  AcDbBlockReference*& symbol = scratchSymbols().get(db);
  if (symbol == nullptr) {
    symbol = new AcDbBlockReference(p, m_rollSymbolBlockId);
  } else {
    // The kept reference may last have served another carpet of the same drawing, so place and
    // block are both set anew.
    symbolCheck(symbol->setPosition(p));
    symbolCheck(symbol->setBlockTableRecord(m_rollSymbolBlockId));
  }
  symbolCheck(symbol->setBlockTransform(symbolTransform(p, liftedSymbolPoint(m_definitionDirection),
                                                        liftedSymbolPoint(m_rollDirection), textNormal(draw))));
  const double s = symbolUnit(viewportScale);
  // The scale comes after the block transform, because that call takes the scale from its matrix
  // as well and would undo this one. A unit of 0.25 gives a factor of 1.5.
  symbolCheck(symbol->setScaleFactors(AcGeScale3d(6.0 * s)));
  drawInTraits(draw, *symbol);
  return false;
}

// Draws the framed text and returns the frame's length along direction, so that a caller can set
// the next text behind it. With centred, point is the middle of the frame; otherwise it is the end
// where the frame begins.
double VLT_CROLMAT_CarpetDefinition::drawTextAtPnt(AcGiViewportDraw* draw, double twistAngle, const AcGePoint2d& point,
                                                   bool centred, const AcGeVector2d& direction, double height,
                                                   AcDbObjectId textStyle, AcDb::LineWeight lineWeight,
                                                   const CString& text, bool) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  AcGiViewportGeometry& geometry = draw->geometry();
  const AcGeVector3d n = textNormal(draw);
  const AcGeVector3d d = liftedSymbolPoint(direction).normal();
  // Upside down in the view: the text runs the other way.
  AcGeMatrix3d m;
  geometry.getModelToWorldTransform(m);
  // The angle is taken between the transformed vectors and the twist added, so it is the text's
  // angle as seen in the view and not the one in the model.
  const double theta = vlt_wmod(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(d).transformBy(m),
                                                              AcGeVector3d(n).transformBy(m)) +
                                twistAngle);
  const bool upsideDown = std::abs(theta - vlt_wmod(vlt_ang1(theta))) > GL_EPS;

  AcDbDatabase* db = isOwned() ? getCarpet()->database() : nullptr;
  AcDbMText*& kept = symbolScratchTexts().get(db);
  if (kept == nullptr) kept = new AcDbMText();
  // This object still holds what the previous call gave it, so whatever differs from text to text
  // has to be set again below.
  AcDbMText& mtext = *kept;
  mtext.setContents(text.GetString());
  if (!textStyle.isNull()) symbolCheck(mtext.setTextStyle(textStyle));
  symbolCheck(mtext.setColorIndex(traits.color()));
  symbolCheck(mtext.setTextHeight(height));
  symbolCheck(mtext.setNormal(n));
  // kLnWtByLwDefault stands for no weight given, as in the call from the start-of-carpet symbol.
  if (lineWeight != AcDb::kLnWtByLwDefault) symbolCheck(mtext.setLineWeight(lineWeight));
  // Only the lettering turns. d itself stays, so the frame and the returned length still run in
  // the direction the caller gave.
  symbolCheck(mtext.setDirection(upsideDown ? -d : d));
  if (!traits.layerId().isNull()) symbolCheck(mtext.setLayer(traits.layerId(), true, false));
  // Attached at its middle, the text can be turned about the centre without leaving the frame.
  symbolCheck(mtext.setAttachment(AcDbMText::kMiddleCenter));
  // Measured only now, since contents, style and height decide the size. h is the height the text
  // really takes, which may differ from the height asked for.
  const double w = mtext.actualWidth();
  const double h = mtext.actualHeight(nullptr);

  const AcGePoint3d at = liftedSymbolPoint(point);
  // The frame reaches 1.2 h past each end of the text. With w = 4 and h = 1 a text that is not
  // centred has its middle at 2 + 1.2 = 3.2 from point.
  const AcGePoint3d centre = centred ? at : at + d * (w / 2.0 + 1.2 * h);
  const AcGePoint3d a = centre - d * (w / 2.0);
  const AcGePoint3d b = centre + d * (w / 2.0);
  // d turned a quarter to the left, the direction across the text.
  const AcGeVector3d p(-d.y, d.x, 0.0);
  // The background, in the colour the text is seen on.
  {
    // Drawn before the frame and the lettering, which would otherwise be covered. It stands 1.3 h
    // to each side, slightly more than the frame's 1.2 h, and runs 0.6 h past the ends of the
    // text.
    const AcGiFillType fill = traits.fillType();
    const Adesk::UInt16 color = traits.color();
    traits.setFillType(kAcGiFillAlways);
    traits.setTrueColor(getColorForWipeOut(draw, db).entityColor());
    const AcGePoint3d back[5] = {a + p * (1.3 * h) - d * (0.6 * h), b + p * (1.3 * h) + d * (0.6 * h),
                                 b - p * (1.3 * h) + d * (0.6 * h), a - p * (1.3 * h) - d * (0.6 * h),
                                 a + p * (1.3 * h) - d * (0.6 * h)};
    geometry.polygon(5, back);
    traits.setFillType(fill);
    // The frame takes its colour from the traits, so the background colour has to be gone by then.
    traits.setColor(color);
  }
  // The frame: two half circles joined by two lines.
  const double r = 1.2 * h;
  // Each half circle turns counterclockwise: at a from p over -d to -p, at b from -p over d to p.
  // Swapping the start vectors would curve both into the text.
  geometry.circularArc(a, r, AcGeVector3d::kZAxis, p, std::numbers::pi);
  geometry.circularArc(b, r, AcGeVector3d::kZAxis, -p, std::numbers::pi);
  const AcGePoint3d upper[2] = {a + p * r, b + p * r};
  const AcGePoint3d lower[2] = {a - p * r, b - p * r};
  geometry.polyline(2, upper);
  geometry.polyline(2, lower);
  symbolCheck(mtext.setLocation(centre));
  geometry.draw(&mtext);
  // The text plus one radius at each end: w = 4 and h = 1 give 6.4.
  return w + 2.4 * h;
}

bool VLT_CROLMAT_CarpetDefinition::drawText(AcGiViewportDraw* draw, double twistAngle, double viewportScale) {
  // Without a name there is nothing to frame.
  if (!m_carpetName) return false;
  VLT_CROLMAT_Properties& settings = getProperties();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const Adesk::UInt16 color = traits.color();
  // The setting counts in thousands of the weight's unit: 1.5 puts the limit at 1500, and a carpet
  // of exactly 1500 is already too heavy. A definition without a carpet has no weight to ask for
  // and is never marked.
  const bool tooHeavy = isOwned() && getCarpet()->getRealisation().carpetWeight() >= 1000.0 * settings.maximalCarpetWeight();
  traits.setColor(tooHeavy ? settings.incorrectSteelbarColor().colorIndex() : settings.definitionTextColor().colorIndex());
  drawTextAtPnt(draw, twistAngle, shownTextPosition(viewportScale), true, m_rollDirection,
                nameTextHeight(viewportScale), settings.definitionTextStyle(),
                static_cast<AcDb::LineWeight>(settings.definitionTextLineweight()), getCarpetNameText(), false);
  // The name's colour does not depend on the caller's, which is therefore put back.
  traits.setColor(color);
  return false;
}

namespace {

// One text of the start-of-carpet symbol: measured, then drawn at its place.
struct SymbolText {
  AcDbMText& mtext;
  AcGiViewportDraw* draw;

  // Loads the text and tells its size without drawing, for places that depend on the width. x is
  // the width along the lettering and y the height across it, not drawing axes.
  AcGeVector2d measure(const CString& text, double height, const AcGeVector2d& direction,
                       AcDbMText::AttachmentPoint attachment) {
    mtext.setContents(text.GetString());
    symbolCheck(mtext.setTextHeight(height));
    symbolCheck(mtext.setDirection(liftedSymbolPoint(direction)));
    symbolCheck(mtext.setAttachment(attachment));
    return AcGeVector2d(mtext.actualWidth(), mtext.actualHeight(nullptr));
  }
  // Draws whatever measure loaded last, so no other text may be measured in between.
  void drawAt(const AcGePoint2d& at) {
    symbolCheck(mtext.setLocation(liftedSymbolPoint(at)));
    draw->geometry().draw(&mtext);
  }
  // For places known beforehand; the returned size serves to set the texts that follow.
  AcGeVector2d put(const CString& text, double height, const AcGeVector2d& direction,
                   AcDbMText::AttachmentPoint attachment, const AcGePoint2d& at) {
    const AcGeVector2d size = measure(text, height, direction, attachment);
    drawAt(at);
    return size;
  }
};

CString resource(int id) { return VLT_CROLMAT_ARX_Interface::getStringFromResource(id); }

}  // namespace

bool VLT_CROLMAT_CarpetDefinition::drawStartOfCarpetSymbol(AcGiViewportDraw* draw, double twistAngle,
                                                           double viewportScale) {
  const bool dragging = draw->isDragging();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  AcGiViewportGeometry& geometry = draw->geometry();
  const AcDbObjectId linetype = traits.lineTypeId();
  const AcGeVector3d n = textNormal(draw);
  const AcGeVector2d& r = m_rollDirection;
  const AcGeVector2d& d = m_definitionDirection;
  const double s = symbolUnit(viewportScale);
  // All places below are steps along r and d from three corners. With start (0, 0), d = (1, 0), r
  // = (0, 1), edges 0 and 4 and length 12, el is (0, 0), er is (4, 0) and q is (0, 12).
  const AcGePoint2d el = m_startPoint + d * m_leftEdge;
  const AcGePoint2d er = m_startPoint + d * m_rightEdge;
  const AcGePoint2d q = el + r * m_carpetLength;
  // As in polygon below, the geometry's wish to stop counts only during a drag; otherwise the
  // symbol is drawn to its end.
  const auto line = [&](std::initializer_list<AcGePoint2d> points) {
    std::vector<AcGePoint3d> lifted3;
    for (const AcGePoint2d& p : points) lifted3.push_back(liftedSymbolPoint(p));
    return geometry.polyline(static_cast<Adesk::UInt32>(lifted3.size()), lifted3.data()) && dragging;
  };
  const auto polygon = [&](std::initializer_list<AcGePoint2d> points) {
    std::vector<AcGePoint3d> lifted3;
    for (const AcGePoint2d& p : points) lifted3.push_back(liftedSymbolPoint(p));
    return geometry.polygon(static_cast<Adesk::UInt32>(lifted3.size()), lifted3.data()) && dragging;
  };

  // The two labelled arrows and the dot at the far left corner.
  if (line({q, q + r * (4 * s), q + r * (4 * s) + d * (5 * s)})) return true;
  // With q = (0, 12) and s = 0.25 this one goes to (-1, 12) and back to (-1, 10.75), while the
  // first goes to (0, 13) and on to (1.25, 13).
  if (line({q, q - d * (4 * s), q - d * (4 * s) - r * (5 * s)})) return true;
  const AcGiFillType fill = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  if (geometry.circle(liftedSymbolPoint(q), s, AcGeVector3d::kZAxis) && dragging) return true;
  // The end of the first arrow's line, reckoned again; if its steps change, this must follow. From
  // (1.25, 13) the head has its base from 12.75 to 13.25 and its tip at (1.625, 13).
  const AcGePoint2d head1 = q + r * (4 * s) + d * (5 * s);
  if (polygon({head1 + r * s, head1 - r * s, head1 + d * (1.5 * s)})) return true;
  const AcGePoint2d head2 = q - r * (5 * s) - d * (4 * s);
  if (polygon({head2 + d * s, head2 - d * s, head2 - r * (1.5 * s)})) return true;
  // Only the dot and the two heads are meant to be filled.
  traits.setFillType(fill);

  // A text of its own for this call: drawTextAtPnt below resets the kept one, while the style,
  // colour, layer and normal set here must still hold for the texts that come after it.
  AcDbMText mtext;
  symbolCheck(mtext.setTextStyle(getProperties().definitionTextStyle()));
  symbolCheck(mtext.setColorIndex(traits.color()));
  if (!traits.layerId().isNull()) symbolCheck(mtext.setLayer(traits.layerId(), true, false));
  symbolCheck(mtext.setNormal(n));
  SymbolText text{mtext, draw};
  // The arrow's line lies 4 s out and is 5 s long, so the pair sits at its middle, 2.5 s, with one
  // text half a unit beyond the line and the other half a unit before it.
  text.put(L"a", s / 1.5, d, AcDbMText::kBottomCenter, q + r * (4.5 * s) + d * (2.5 * s));
  text.put(resource(1028), s / 1.5, d, AcDbMText::kTopCenter, q + r * (3.5 * s) + d * (2.5 * s));
  text.put(L"a", s / 1.5, r, AcDbMText::kBottomCenter, q - r * (2.5 * s) - d * (4.5 * s));
  text.put(resource(1029), s / 1.5, r, AcDbMText::kTopCenter, q - r * (2.5 * s) - d * (3.5 * s));

  // The roll symbol turned over on the line along the bars, with its text.
  const AcGePoint2d r0 = q - d * (6 * s);
  // Stays 0 without a valid block or without a box; the line and its text then reach right up to
  // r0.
  double b = 0.0;
  if (m_rollSymbolBlockId.isValid()) {
    AcDbBlockReference symbol(liftedSymbolPoint(r0), m_rollSymbolBlockId);
    AcDbExtents box;
    if (symbol.getGeomExtents(box) == Acad::eOk) b = std::abs(box.maxPoint().y - box.minPoint().y);
    symbolCheck(symbol.setBlockTransform(
        symbolTransform(liftedSymbolPoint(r0), liftedSymbolPoint(d), liftedSymbolPoint(r), n)));
    // Mirroring at a line in space is a half turn about it: x stays along d, y now runs against r
    // and the normal flips. It builds on the transform just set and so has to follow it.
    symbolCheck(symbol.transformBy(AcGeMatrix3d::mirroring(AcGeLine3d(liftedSymbolPoint(r0), liftedSymbolPoint(d)))));
    symbolCheck(symbol.setScaleFactors(AcGeScale3d(6.0 * s)));
    drawInTraits(draw, symbol);
  }
  const double w5 = text.measure(resource(1030), s, r, AcDbMText::kBottomLeft).x;
  // Half the symbol is kept free between text and r0. With w5 = 2 and b = 1 the text starts 2.5
  // before r0 and ends 0.5 before it.
  const double u = w5 + b / 2.0;
  // The text stands on its line, which ends at the symbol.
  text.drawAt(r0 - r * u);
  if (line({r0, r0 - r * u})) return true;
  // A small arrow beside the text, s to the side: from c, level with the middle of the text, to a,
  // level with its start. In the example above these are 1.5 and 2.5 before r0. The open head is
  // drawn at a.
  const AcGePoint2d a = r0 - r * u + d * s;
  const AcGePoint2d c = r0 - r * ((b + w5) / 2.0) + d * s;
  if (line({c, a})) return true;
  traits.setLineType(linetype);
  if (line({a + r * (0.5 * s) - d * (0.5 * s), a, a + r * (0.5 * s) + d * (0.5 * s)})) return true;

  // The name texts beside the start of the marked bar.
  const AcGeVector2d first = text.put(resource(1031), s, r, AcDbMText::kMiddleLeft, el - d * (5.5 * s) + r * (2.5 * s));
  const double h6 = first.y;
  // The second row lies two heights of the first text nearer to the edge: with s = 0.25 and h6 =
  // 0.25 the rows are 1.375 and 0.875 away from el.
  const AcGePoint2d row = el - d * (5.5 * s - 2.0 * h6);
  const AcGeVector2d second = text.put(resource(1032), s, r, AcDbMText::kMiddleLeft, row + r * (2.5 * s));
  const double w7 = second.x;
  // The row is laid out by measured widths: a fifth of w7 is left as a gap and the frame's length
  // f carries on to the next text. With s = 0.25, w7 = 2 and f = 1.6 the frame begins at 3.025 and
  // the next text at 4.625 from row.
  const double f = drawTextAtPnt(draw, twistAngle, row + r * (2.5 * s + 1.2 * w7), false, r, s,
                                 getProperties().definitionTextStyle(), AcDb::kLnWtByLwDefault, getCarpetNameText(),
                                 false);
  const AcGeVector2d here = text.put(resource(1033), s, r, AcDbMText::kMiddleLeft, row + r * (2.5 * s + 1.2 * w7 + f));
  const double h8 = here.y;

  // The bar on the base line's line marks the end of the carpet.
  double t0 = m_leftEdge;
  // The edges hold as ends of the bar unless the area gives better ones below.
  double t1 = m_rightEdge;
  {
    AcGePoint2d o;
    AcGeVector2d v;
    std::vector<double> params;
    const AcGeVector2d along = m_baseLine.endPoint() - m_baseLine.startPoint();
    // A base line without length has no direction to build a line from, so the edges are kept.
    if (!along.isZeroLength()) m_area.getIntersectionPoints(AcGeLine2d(m_baseLine.startPoint(), along), o, v, params, false);
    // Two crossings are needed for a bar. The first and the last are taken, and those in between,
    // as an outline with a notch may give, are passed over.
    if (params.size() >= 2) {
      t0 = pointToRelPos(o + v * params.front());
      t1 = pointToRelPos(o + v * params.back());
      // The base line may run against the definition direction; after the swap t0 belongs to the
      // side of el, where the next line is drawn.
      if (t0 > t1) std::swap(t0, t1);
    }
  }
  // Ends level with the side of the text row that faces the carpet: with s, h6 and h8 all 0.25
  // that is 0.75 from el, the row's 0.875 less half a text height.
  if (line({m_startPoint + d * t0, el + r * (2 * s) - d * (2.5 * s + h8 / 2.0)})) return true;
  text.put(resource(1034), s, r, AcDbMText::kTopLeft, er + (r + d) * (2.5 * s));
  // The last line's answer is the method's own, so true can come from here too, but only during a
  // drag.
  return line({m_startPoint + d * t1, er + (r + d) * (2 * s)});
}

// Place and scale repeat those of drawRollSymbol and have to change with them. A reference is made
// for this call alone; without a valid block or a box nothing is added.
void VLT_CROLMAT_CarpetDefinition::rollSymbolGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                                     double viewportScale) const {
  if (!m_rollSymbolBlockId.isValid()) return;
  const AcGePoint3d p = liftedSymbolPoint(getArrowBasePoint() + m_rollDirection * m_rollSymbolPosition);
  AcDbBlockReference symbol(p, m_rollSymbolBlockId);
  symbolCheck(symbol.setBlockTransform(symbolTransform(p, liftedSymbolPoint(m_definitionDirection),
                                                       liftedSymbolPoint(m_rollDirection), AcGeVector3d::kZAxis)));
  symbolCheck(symbol.setScaleFactors(AcGeScale3d(6.0 * symbolUnit(viewportScale))));
  AcDbExtents box;
  if (symbol.getGeomExtents(box) != Acad::eOk) return;
  // Under a turned matrix this becomes the upright box around the turned box, so the room may be
  // larger than the symbol.
  box.transformBy(matrix);
  extents.addExt(box);
}

void VLT_CROLMAT_CarpetDefinition::textGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                               double viewportScale) const {
  AcDbMText mtext;
  const double height = nameTextHeight(viewportScale);
  mtext.setContents(getCarpetNameText().GetString());
  const AcDbObjectId style = getProperties().definitionTextStyle();
  // With a null style the new text keeps its default one.
  if (!style.isNull()) symbolCheck(mtext.setTextStyle(style));
  symbolCheck(mtext.setTextHeight(height));
  symbolCheck(mtext.setNormal(AcGeVector3d::kZAxis));
  symbolCheck(mtext.setDirection(liftedSymbolPoint(m_rollDirection)));
  symbolCheck(mtext.setAttachment(AcDbMText::kMiddleCenter));
  const double w = mtext.actualWidth();
  const double h = mtext.actualHeight(nullptr);
  const AcGePoint2d t = shownTextPosition(viewportScale);
  // Half the frame's length as drawTextAtPnt draws it: w = 4 and h = 1 give 3.2, half of the 6.4
  // returned there.
  const double e = w / 2.0 + 1.2 * h;
  const AcGeVector2d& r = m_rollDirection;
  const AcGeVector2d& d = m_definitionDirection;
  // The corners are transformed one by one before they are added, which keeps the room tight when
  // the matrix turns the text.
  for (const AcGePoint2d& p : {t - r * e + d * (1.2 * h), t + r * e + d * (1.2 * h), t - r * e - d * (1.2 * h),
                               t + r * e - d * (1.2 * h)}) {
    extents.addPoint(liftedSymbolPoint(p).transformBy(matrix));
  }
}

void VLT_CROLMAT_CarpetDefinition::startOfCarpetSymbolGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                                              double viewportScale) const {
  const double s = symbolUnit(viewportScale);
  double w = 0.0;
  // Without a valid block or box w stays 0 and only the steps in s count.
  if (m_rollSymbolBlockId.isValid()) {
    AcDbBlockReference symbol(AcGePoint3d::kOrigin, m_rollSymbolBlockId);
    symbolCheck(symbol.setScaleFactors(AcGeScale3d(6.0 * s)));
    AcDbExtents box;
    if (symbol.getGeomExtents(box) == Acad::eOk) w = box.maxPoint().x - box.minPoint().x;
  }
  const AcGeVector2d& r = m_rollDirection;
  const AcGeVector2d& d = m_definitionDirection;
  const AcGePoint2d q = m_startPoint + d * m_leftEdge + r * m_carpetLength;
  const AcGePoint2d er = m_startPoint + d * m_rightEdge;
  // The room is reckoned from fixed multiples of s and the block's width; no text is measured, so
  // new offsets in drawStartOfCarpetSymbol have to be matched here by hand. With the corners of
  // the example there, s = 0.25 and w = 1.5, the points are (-3, 12), (0, 14) and (5.375, 0.625).
  for (const AcGePoint2d& p : {q - d * (6 * s) - d * w, q + r * (8 * s), er + r * (2.5 * s) + d * (5.5 * s)}) {
    extents.addPoint(liftedSymbolPoint(p).transformBy(matrix));
  }
}
