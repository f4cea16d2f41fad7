// The drawing side of the bar ends' additional drawing: hook-length
// dimensions, coupler texts with their leader, coupler symbols from their
// blocks, and the texts' grip points.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbhatch.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/setupaccess.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/barendadddraw.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapes.h"
#include "constants.h"
#include "vltbase/databaseof.h"

#include <memory>
#include <string>

namespace {

// Texts of this size or smaller are not drawn. The tests are written as "not greater", so a size
// that is not a number ends the drawing too.
constexpr double kTextSizeMin = 0.0001;
using vlt::rebar::constants::kTolerance;
using vlt::rebar::constants::kTwoPi;

AcGeVector3d barendadddrawDrawUnit(const AcGeVector3d& v) {
  AcGeVector3d u = v;
  u.normalize();
  return u;
}

// The text style of a hook-length dimension: the bar-mark style's text of
// the original or stage view (5) or of the others (17), else the mesh
// style's dimension text; null without either style.
const AcGiTextStyle* dimensionStyle(int viewType, AcGiCommonDraw* draw, const VLT_CRcStyle* rcStyle,
                                    const VLT_CMeshStyle* meshStyle, double scale) {
  // The bar-mark style wins when both are given. The pointer refers to the object the style hands
  // out by reference, which is why draw() copies it before use.
  if (rcStyle != nullptr) {
    const int entry = viewType == 0 || viewType == 12 ? 5 : 17;
    return &rcStyle->set_RcText(draw, static_cast<VLT_CRcEnums::TextName>(entry), scale);
  }
  if (meshStyle != nullptr) return &meshStyle->set_Textstyle(draw, 27, scale);
  return nullptr;
}

const AcGiTextStyle& couplerStyle(AcGiCommonDraw* draw, const VLT_CRcStyle& rcStyle, double scale) {
  return rcStyle.set_RcText(draw, static_cast<VLT_CRcEnums::TextName>(9), scale);
}

void setMarker(AcGiCommonDraw* draw, int marker) {
  // A negative marker leaves the one set before in force.
  if (marker >= 0) draw->subEntityTraits().setSelectionMarker(marker);
}

// The factor a symbol's block is drawn with: the drawing scale in model
// space, the paper millimetres of the viewport in a layout.
double symbolScale(AcGiCommonDraw* draw, AcDbDatabase* db) {
  // Tilemode is on while the model tab is current. Without a database the viewport's scale is
  // used: a value of 50 gives a factor of 20.
  if (db != nullptr && db->tilemode()) return vlt_getDwgScaleFromSetup(db);
  return 1000.0 / vltGetViewportScale(draw);
}

void drawSymbolEntity(AcGiCommonDraw* draw, AcDbEntity& clone, const AcDbEntity* entity, const VLT_CRcStyle& style,
                      int lineEntry) {
  // The name has to match exactly, so members of other kinds, such as texts or nested blocks, draw
  // nothing.
  const std::wstring name = clone.isA()->name();
  if (name == L"AcDbLine") {
    const auto& line = static_cast<const AcDbLine&>(clone);
    const AcGePoint3d points[2] = {line.startPoint(), line.endPoint()};
    draw->geometry().polyline(2, points);
  } else if (name == L"AcDbPolyline") {
    vlt_CommonDrawPline(draw, static_cast<const AcDbPolyline&>(clone), -1, false, 0.0);
  } else if (name == L"AcDbHatch") {
    // A hatch is drawn as a whole entity and brings its own colour and layer, so the style's
    // colour and the bar's layer are set on the copy instead of through the traits.
    clone.setColorIndex(static_cast<Adesk::UInt16>(style.getLineColorIndex(static_cast<VLT_CRcEnums::LineName>(lineEntry))));
    if (entity != nullptr) clone.setLayer(entity->layerId());
    draw->geometry().draw(&clone);
  } else if (name == L"AcDbCircle") {
    const auto& circle = static_cast<const AcDbCircle&>(clone);
    vlt_CommonDrawCircle(draw, circle.center(), circle.radius(), circle.normal());
  } else if (name == L"AcDbArc") {
    const auto& arc = static_cast<const AcDbArc&>(clone);
    AcGePoint3d start;
    VLT_ASSERT_STATUS(arc.getStartPoint(start));
    // An arc over the zero angle ends below its start angle.
    double sweep = arc.endAngle() - arc.startAngle();
    // From 6.0 to 1.0 radians the difference is -5.0, which becomes a sweep of about 1.28.
    if (sweep < 0.0) sweep += kTwoPi;
    draw->geometry().circularArc(arc.center(), arc.radius(), arc.normal(), start - arc.center(), sweep,
                                 kAcGiArcSimple);
  }
}

// A fresh curve of the member's kind with the geometry its drawing takes,
// so that a member is placed without a clone of the whole entity; null
// for a hatch, another kind, or geometry a fresh curve would not hold to
// the bit (such members are cloned).
std::unique_ptr<AcDbEntity> geometryCopy(const AcDbEntity& member) {
  // The class is compared exactly, so an object of a derived class is not reduced to its base kind
  // but goes to the clone.
  const AcRxClass* kind = member.isA();
  // The thickness and normal of a line are left out because drawSymbolEntity uses nothing but its
  // two end points.
  if (const auto* line = kind == AcDbLine::desc() ? AcDbLine::cast(&member) : nullptr)
    return std::make_unique<AcDbLine>(line->startPoint(), line->endPoint());
  if (const auto* arc = kind == AcDbArc::desc() ? AcDbArc::cast(&member) : nullptr) {
    auto copy = std::make_unique<AcDbArc>(arc->center(), arc->normal(), arc->radius(), arc->startAngle(),
                                          arc->endAngle());
    // The values are read back because the new arc may hold them in another form than the one
    // given; any difference sends the member to the clone.
    if (copy->setThickness(arc->thickness()) != Acad::eOk || !(copy->normal() == arc->normal()) ||
        copy->startAngle() != arc->startAngle() || copy->endAngle() != arc->endAngle())
      return nullptr;
    return copy;
  }
  if (const auto* circle = kind == AcDbCircle::desc() ? AcDbCircle::cast(&member) : nullptr) {
    auto copy = std::make_unique<AcDbCircle>(circle->center(), circle->normal(), circle->radius());
    if (copy->setThickness(circle->thickness()) != Acad::eOk || !(copy->normal() == circle->normal()))
      return nullptr;
    return copy;
  }
  if (const auto* polyline = kind == AcDbPolyline::desc() ? AcDbPolyline::cast(&member) : nullptr) {
    auto copy = std::make_unique<AcDbPolyline>();
    const AcGeVector3d n = polyline->normal();
    copy->setNormal(n);
    // The components are compared one by one because the vector's own comparison works within a
    // tolerance.
    const AcGeVector3d held = copy->normal();
    if (held.x != n.x || held.y != n.y || held.z != n.z) return nullptr;
    copy->setElevation(polyline->elevation());
    if (copy->setThickness(polyline->thickness()) != Acad::eOk) return nullptr;
    copy->setClosed(polyline->isClosed());
    copy->setPlinegen(polyline->isPlinegen());
    const unsigned int count = polyline->numVerts();
    copy->reserveVertices(count);
    for (unsigned int i = 0; i < count; ++i) {
      AcGePoint2d p;
      double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
      Adesk::Int32 id = 0;
      // One vertex that cannot be read or added, or that has a negative width, discards the whole
      // copy; a polyline with missing vertices is never returned.
      if (polyline->getPointAt(i, p) != Acad::eOk || polyline->getBulgeAt(i, bulge) != Acad::eOk ||
          polyline->getWidthsAt(i, startWidth, endWidth) != Acad::eOk ||
          polyline->getVertexIdentifierAt(i, id) != Acad::eOk || startWidth < 0.0 || endWidth < 0.0 ||
          copy->addVertexAt(i, p, bulge, startWidth, endWidth, id) != Acad::eOk)
        return nullptr;
    }
    if (copy->elevation() != polyline->elevation()) return nullptr;
    return copy;
  }
  return nullptr;
}

}  // namespace

void VLT_CBarEndDimData::draw(int marker, const AcDbEntity* entity, bool, AcGiCommonDraw* drawContext,
                              const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, double scale) const {
  // At least one style has to be there: dimensionStyle answers null without either, and its result
  // is dereferenced below.
  if (drawContext == nullptr || (rcStyle == nullptr && meshStyle == nullptr)) return;
  AcGeVector3d along = barendadddrawDrawUnit(m_direction);
  const AcGeVector3d side = barendadddrawDrawUnit(m_side);
  AcGeVector3d normal = barendadddrawDrawUnit(m_normal);
  bool mirror = false;
  bool turn = false;
  vlt_arrangeTextDir(normal, along, drawContext, mirror, turn);
  if (mirror) normal = -normal;
  if (turn) along = -along;

  // The rounding step comes from the parameters of the entity's drawing: a sub length of 50 gives
  // a step of 0.5.
  const double step = VLT_CRcParam::instance(vlt::base::databaseOf(entity))->getSubLen() * 0.01;
  // Rounding works on a copy, so the label keeps its exact value for the next drawing.
  double value = m_value;
  specialRound(value, true, step);
  value = vlt_round1(value, step);
  // The same preference as in dimensionStyle, so unit and text style come from the same style.
  const int unitOfStyle = rcStyle != nullptr ? static_cast<int>(rcStyle->getUnit()) : meshStyle->getUnit();
  const CString text = vltLenAsString(value, static_cast<VLT_CNBEnums::Units>(unitOfStyle), 0, 0, &step);

  const AcGiTextStyle style = *dimensionStyle(m_viewType, drawContext, rcStyle, meshStyle, scale);
  const double size = style.textSize();
  if (!(size > kTextSizeMin)) return;
  const AcGePoint2d extents = style.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
  // The text is centred along its direction and its middle lies one text size from the position.
  // With a width of 10, a height of 2 and a size of 2 the start moves back by 5 and out by 1, so
  // the text covers 1 to 3 on the side.
  AcGePoint3d position = m_position - (extents.x / 2.0) * along + (size - extents.y / 2.0) * side;
  // When the text's upward direction points against the side, it grows back towards the position.
  // Adding the height puts its base at 3 in the same example, and it again covers 1 to 3.
  if (barendadddrawDrawUnit(normal.crossProduct(along)).dotProduct(side) < 0.0) position += extents.y * side;
  setMarker(drawContext, marker);
  drawContext->geometry().text(position, normal, along, text.GetString(), -1, Adesk::kFalse, style);
}

void VLT_CBarEndDimData::addGripPoints(const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle,
                                       AcGiCommonDraw* drawContext, double scale,
                                       std::vector<AcGePoint3d>& points) const {
  const AcGiTextStyle* style = dimensionStyle(m_viewType, drawContext, rcStyle, meshStyle, scale);
  if (style == nullptr) return;
  // One text size out on the side is the middle of the drawn text, so the grip sits in its centre;
  // draw() and this method have to use the same offset.
  points.push_back(m_position + style->textSize() * barendadddrawDrawUnit(m_side));
}

void VLT_CBarEndCouplerTextData::draw(int marker, const AcDbEntity* entity, bool noLeader,
                                      AcGiCommonDraw* drawContext, const VLT_CRcStyle* rcStyle,
                                      const VLT_CMeshStyle*, double scale) const {
  // Coupler texts exist only with a bar-mark style; the mesh style is not used.
  if (drawContext == nullptr || rcStyle == nullptr) return;
  const AcGiTextStyle style = couplerStyle(drawContext, *rcStyle, scale);
  const double size = style.textSize();
  if (!(size > kTextSizeMin)) return;
  AcGeVector3d along = AcGeVector3d::kXAxis;
  // The text lies in the plane of the world's X and Y axes, turned by its own angle; the direction
  // and normal of the bar end play no part here.
  along.rotateBy(m_angle, AcGeVector3d::kZAxis);
  along.normalize();
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  const AcGeVector3d side = barendadddrawDrawUnit(m_side);
  bool mirror = false;
  bool turn = false;
  vlt_arrangeTextDir(normal, along, drawContext, mirror, turn);
  if (mirror) normal = -normal;
  if (turn) along = -along;

  const AcGePoint2d extents = style.extents(m_text.c_str(), Adesk::kFalse, -1, Adesk::kFalse);
  const double width = extents.x;
  // Half the width and half the height are taken off along the text's final axes, so its centre
  // stays one text size out on the side even when the text was turned or mirrored.
  const AcGePoint3d position = m_position + size * side - (width / 2.0) * along -
                               (extents.y / 2.0) * normal.crossProduct(along);
  setMarker(drawContext, marker);
  drawContext->geometry().text(position, normal, along, m_text.c_str(), -1, Adesk::kFalse, style);

  if (noLeader || !m_leader || !(size > kTolerance)) return;
  // With a width of 4 the corner lies 2.2 and the leader's end 2.05 from the centre. This leaves a
  // gap of 0.05 before the text and a piece of 0.15 beside it.
  const double outer = width / 2.0 + 0.2;
  const double inner = width / 2.0 + 0.05;
  const AcGePoint3d before = m_position - outer * along;
  const AcGePoint3d after = m_position + outer * along;
  // The leader leaves the text at the end nearer to the target; at equal distances it takes the
  // end before the text. The distances are measured before the points are moved out to the side.
  const bool nearerAfter = m_target.distanceTo(after) < m_target.distanceTo(before);
  const AcGePoint3d corner = (nearerAfter ? after : before) + size * side;
  const AcGePoint3d start = m_position + (nearerAfter ? inner : -inner) * along + size * side;
  // The line's settings are made only now, after the text is drawn, so that they apply to the
  // leader alone.
  rcStyle->set_RcLine(drawContext, entity, static_cast<VLT_CRcEnums::LineName>(8));
  const AcGePoint3d leader[3] = {m_target, corner, start};
  drawContext->geometry().polyline(3, leader);
}

void VLT_CBarEndCouplerTextData::addGripPoints(const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle*,
                                               AcGiCommonDraw* drawContext, double scale,
                                               std::vector<AcGePoint3d>& points) const {
  // Coupler texts have grips in view type 0 only, while dimensions give them in every view. The
  // grip list can therefore be shorter than the label list, and an index into one is not an index
  // into the other.
  if (m_viewType != 0 || rcStyle == nullptr) return;
  points.push_back(m_position + couplerStyle(drawContext, *rcStyle, scale).textSize() * barendadddrawDrawUnit(m_side));
}

void VLT_CBarEndAddDraw::drawBarEndLabels(int firstMarker, const AcDbEntity* entity, bool noLeader) {
  int marker = firstMarker;
  // Markers run on by one per label, and a label that draws nothing still uses up its number, so
  // the marker less the first one is the label's index.
  for (const auto& label : m_labels)
    label->draw(marker++, entity, noLeader, m_drawContext, m_rcStyle, m_meshStyle, m_scale);
}

std::vector<AcGePoint3d> VLT_CBarEndAddDraw::getGripPoints() const {
  std::vector<AcGePoint3d> points;
  for (const auto& label : m_labels) label->addGripPoints(m_rcStyle, m_meshStyle, m_drawContext, m_scale, points);
  return points;
}

void VLT_CBarEndAddDraw::drawSymbols(const AcDbEntity* entity) {
  if (m_drawContext == nullptr || m_rcStyle == nullptr) return;
  for (const VLT_CBarEndSymbolData& symbol : m_symbols) {
    m_rcStyle->set_RcLine(m_drawContext, entity, static_cast<VLT_CRcEnums::LineName>(symbol.m_lineEntry));
    AcDbBlockTableRecord* block = nullptr;
    // A block that cannot be opened skips its symbol, and the others are still drawn.
    if (acdbOpenObject(block, symbol.m_blockId, AcDb::kForRead) != Acad::eOk || block == nullptr) continue;
    AcGeMatrix3d scaling;
    scaling.setToScaling(symbolScale(m_drawContext, vlt::base::databaseOf(entity)), AcGePoint3d::kOrigin);
    AcDbBlockTableRecordIterator* it = nullptr;
    Acad::ErrorStatus es = block->newIterator(it, true, true);
    VLT_ASSERT_STATUS(es);
    // The caller owns the iterator newIterator returns, so it is held here to be deleted however
    // the loop ends.
    std::unique_ptr<AcDbBlockTableRecordIterator> iterator(it);
    for (; es == Acad::eOk && iterator != nullptr && !iterator->done(); iterator->step(true, true)) {
      AcDbEntity* member = nullptr;
      es = iterator->getEntity(member, AcDb::kForRead);
      VLT_ASSERT_STATUS(es);
      if (es != Acad::eOk || member == nullptr) {
        // The status is also the loop's condition; resetting it skips just this member instead of
        // ending the symbol.
        es = Acad::eOk;
        continue;
      }
      // The transformations are made on a copy because the member is open for read only and
      // belongs to the block definition shared by all its references.
      std::unique_ptr<AcRxObject> copy(geometryCopy(*member));
      if (copy == nullptr) copy.reset(member->clone());
      if (auto* clone = AcDbEntity::cast(copy.get())) {
        // The scaling about the origin has to come first: after the symbol's own transformation it
        // would also scale the distance to the insertion place.
        VLT_ASSERT_STATUS(clone->transformBy(scaling));
        VLT_ASSERT_STATUS(clone->transformBy(symbol.m_transform));
        // The symbol's members are drawn on the bar's layer, not on the layer they have in the
        // block.
        if (entity != nullptr) m_drawContext->subEntityTraits().setLayer(entity->layerId());
        drawSymbolEntity(m_drawContext, *clone, entity, *m_rcStyle, symbol.m_lineEntry);
      }
      // Only the member from the database is closed; the copy was never added to one and is
      // deleted by its pointer at the end of the pass.
      VLT_ASSERT_STATUS(member->close());
    }
    VLT_ASSERT_STATUS(block->close());
  }
}
