// How a reinforcement area object shows itself: its outline, per active
// direction an arrow line across the outline through the display point
// and a text on a background box, a hatch when a direction is exclusive;
// the same pieces as entities when exploded; the display-point grips and
// the transformation.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "db/dbgitextstyle.h"
#include "db/dbmtext.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "ge/arc2d.h"
#include "ge/compositecurve2d.h"
#include "ge/curvecurveint2d.h"
#include "ge/line2d.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitextstyle.h"
#include "gi/gitraits.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/gidraw.h"
#include "vltbase/setupaccess.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/reinfareaobject.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Drawing and exploding share their geometry: prepareDrawParameters yields the outline as a 2D
// curve in its own plane, the transformation into that plane and the drawing scale, then
// calculateArrow and formatText lay out the pieces of a direction. Viewport drawing and the proxy
// graphics of a save both go through commonDraw, which asks showMe first when there is a viewport.
// Crossings are computed in plane coordinates and mapped back to world points before anything is
// output. The grips of the active directions precede those of the outline, an order that reading
// and moving grips must share.
constexpr double kBulgeZero = 2.220446049250313e-10;
// In radians, pi/6: the barbs open 30 degrees to either side of the arrow line.
constexpr double kBarbAngle = 0.5235987755982988;
// In radians, pi/4: the hatch runs at 45 degrees to the world X axis as seen in the outline's
// plane.
constexpr double kHatchAngle = 0.7853981633974483;
// More hatch lines than any real outline needs: such a hatch is left out.
constexpr double kMaxHatchLines = 100000.0;

AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }

AcGePoint2d xyOf(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The custom scale of a paper-space viewport; `scale` stays for any other id.
void takeViewportScale(AcDbObjectId id, double& scale) {
  // An invalid id or a viewport that does not open leaves the caller's default in place.
  if (!id.isValid()) return;
  AcDbViewport* viewport = nullptr;
  if (acdbOpenObject(viewport, id, AcDb::kForRead) != Acad::eOk) return;
  scale = viewport->customScale();
  VLT_ASSERT_STATUS(viewport->close());
}

// One scratch text per drawing for the texts drawn.
VLT_CDocData<std::shared_ptr<AcDbMText>>& scratchTexts() {
  // Created on first use and kept between draws, so drawing a text need not allocate a new
  // AcDbMText.
  static VLT_CDocData<std::shared_ptr<AcDbMText>> texts;
  return texts;
}

}  // namespace

// ---------------------------------------------------------------------------
// Drawing parameters.

AcGePlane VLT_CReinfAreaObject::planeFromBoundary() const {
  const AcGeVector3d n = m_border.normal();
  // The rotation applies first and the shift along the normal second; normal Z with elevation 3
  // gives origin (0,0,3) and the axes X and Y. Coordinates in this plane are therefore the
  // polyline's own 2D coordinates, which lets curveFromBoundary use its vertices unchanged.
  const AcGeMatrix3d toWorld = AcGeMatrix3d::translation(n * m_border.elevation()) * AcGeMatrix3d::planeToWorld(n);
  AcGePoint3d origin = AcGePoint3d::kOrigin;
  origin.transformBy(toWorld);
  AcGeVector3d u = AcGeVector3d::kXAxis;
  AcGeVector3d v = AcGeVector3d::kYAxis;
  u.transformBy(toWorld);
  v.transformBy(toWorld);
  return AcGePlane(origin, u, v);
}

void VLT_CReinfAreaObject::curveFromBoundary(AcGeCompositeCurve2d& outline2d) const {
  const unsigned n = m_border.numVerts();
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  for (unsigned i = 0; i < n; ++i) {
    AcGePoint2d from, to;
    double bulge = 0.0;
    m_border.getPointAt(i, from);
    // The modulo closes the outline: with four vertices the last piece runs from vertex 3 back to
    // vertex 0, whether or not the polyline is flagged as closed.
    m_border.getPointAt((i + 1) % n, to);
    m_border.getBulgeAt(i, bulge);
    // A bulge is the tangent of a quarter of the arc's angle, so near zero the radius grows
    // without bound; such a piece is taken as a straight segment.
    if (std::abs(bulge) < kBulgeZero) {
      pieces.append(new AcGeLineSeg2d(from, to));
    } else {
      pieces.append(new AcGeCircArc2d(from, to, bulge, false));
    }
    // 1 makes the composite curve the owner of the piece, which it then deletes. Both arrays need
    // one entry per piece.
    owned.append(1);
  }
  outline2d.setCurveList(pieces, owned);
}

void VLT_CReinfAreaObject::prepareDrawParameters(AcGePlane& plane, AcGeMatrix3d& toPlane,
                                                 AcGeCompositeCurve2d& outline2d, double& scale) const {
  plane = planeFromBoundary();
  // Inverted so that it leads from world to plane coordinates, where z is the height above the
  // plane.
  toPlane = AcGeMatrix3d::planeToWorld(plane).inverse();
  curveFromBoundary(outline2d);
  // An object that is not in a database yet takes the settings of the working drawing.
  AcDbDatabase* db = database() != nullptr ? database() : workingDb();
  scale = vlt_getScaleFacFromSetup(workingDb()) * VLT_CROLMAT_Properties::instance(db).scaleFactor();
}

// ---------------------------------------------------------------------------
// Which plans show the object.

bool VLT_CReinfAreaObject::showMe(AcDbObjectId viewport) const {
  using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
  const VLT_CROLMAT_PaperSpaceDefinition& plans = VLT_CROLMAT_PaperSpaceDefinition::instance();
  // No viewport (model space) reads no plan's records: the default plan,
  // without a transaction to read them in.
  const Def plan = viewport.isValid() ? [&] {
    VLT_DOZTransactionManager transactions(workingDb());
    return plans.getDefForId(viewport);
  }() : Def();
  // Only an explicit No hides the object; the other relay values let it pass. Its layer is judged
  // first, then one active direction that the plan does not refuse is enough, so an object without
  // an active direction is not shown.
  if (m_bUpperLayer ? plan.upperLayer == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No : plan.lowerLayer == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No) return false;
  return (m_dirXsi.active() && plan.xsiDirection != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No) || (m_dirEta.active() && plan.etaDirection != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No);
}

// ---------------------------------------------------------------------------
// Drawing.

Adesk::Boolean VLT_CReinfAreaObject::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CReinfAreaObject::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] { commonDraw(draw); });
}

void VLT_CReinfAreaObject::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  // This path has no viewport, so commonDraw skips showMe and keeps its default viewport scale.
  if (vlt_getSaveProxy() != 0) commonDraw(draw);
}

void VLT_CReinfAreaObject::commonDraw(AcGiCommonDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    // Stays in force for world drawing and when the viewport cannot be read.
    double viewportScale = 20.0;
    // The cast gives null for a world draw, and that decides below which base method draws the
    // outline.
    auto* viewportDraw = AcGiViewportDraw::cast(draw);
    if (viewportDraw != nullptr) {
      const AcDbObjectId viewport = viewportDraw->viewportObjectId();
      const bool visible = showMe(viewport);
      takeViewportScale(viewport, viewportScale);
      if (!visible) return;
    }
    AcDbDatabase* db = database() != nullptr ? database() : workingDb();
    // Set before the hatch and the outline, so both come out in the boundary colour.
    draw->subEntityTraits().setColor(VLT_CROLMAT_Properties::instance(db).boundaryColor().colorIndex());
    // The plane, the outline in it and the scale serve the hatch and the values.
    AcGePlane plane;
    AcGeMatrix3d toPlane;
    AcGeCompositeCurve2d outline2d;
    double scale = 0.0;
    prepareDrawParameters(plane, toPlane, outline2d, scale);
    // Drawn first, with the values last: the filled box behind each text then covers the hatch and
    // outline beneath it.
    if (m_dirXsi.exclusive() || m_dirEta.exclusive()) commonDrawHatchExclusive(draw, toPlane, outline2d, scale);
    if (viewportDraw != nullptr) {
      VLT_CAreaObject::subViewportDraw(viewportDraw);
    } else if (auto* worldDraw = AcGiWorldDraw::cast(draw)) {
      VLT_CAreaObject::subWorldDraw(worldDraw);
    }
    commonDrawValues(draw, viewportScale, plane, toPlane, outline2d, scale);
  });
}

void VLT_CReinfAreaObject::commonDrawValues(AcGiCommonDraw* draw, double viewportScale, const AcGePlane& plane,
                                            const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d,
                                            double scale) {
  // Lives for one drawing pass. The first active direction fills in the text style and the box
  // colour, and the second reuses them.
  TextShared shared;
  commonDrawValuesForDir(draw, m_dirXsi, plane, toPlane, outline2d, scale, viewportScale, shared);
  commonDrawValuesForDir(draw, m_dirEta, plane, toPlane, outline2d, scale, viewportScale, shared);
}

void VLT_CReinfAreaObject::commonDrawValuesForDir(AcGiCommonDraw* draw, const Direction& record,
                                                  const AcGePlane& plane, const AcGeMatrix3d& toPlane,
                                                  const AcGeCompositeCurve2d& outline2d, double scale,
                                                  double viewportScale, TextShared& shared) {
  if (!record.active()) return;
  AcGePoint3d point;
  AcGeVector3d vector;
  record.parameterDisplay(point, vector);
  // A zero vector, which setBarDirection stores for an unusable bar direction, cannot be
  // normalised and gives no arrow and no text.
  if (vector.isZeroLength(AcGeContext::gTol)) return;
  const AcGeVector3d v = vector.normal(AcGeContext::gTol);
  commonDrawArrows(draw, point, v, plane, toPlane, outline2d, scale);
  const auto [text, plain] = record.formatParameters();
  commonDrawText(draw, point, v, viewportScale, CString(text.c_str()), CString(plain.c_str()), shared);
}

// Cuts the line through `point` along `vector` with the outline and returns a shaft and two barb
// pairs in world coordinates, or nothing when there are fewer than two crossings. `vector` has to
// be a unit vector, since the barb length is a multiple of it.
void VLT_CReinfAreaObject::calculateArrow(const AcGePoint3d& point, const AcGeVector3d& vector, const AcGePlane& plane,
                                          const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d,
                                          double scale, std::vector<std::vector<AcGePoint3d>>& polylines) const {
  polylines.clear();
  AcGePoint3d behind = point - vector;
  AcGePoint3d ahead = point + vector;
  behind.transformBy(toPlane);
  ahead.transformBy(toPlane);
  // A vector along the plane's normal projects to a single point, which defines no line.
  if (xyOf(behind).isEqualTo(xyOf(ahead))) return;
  const AcGeLine2d line(xyOf(behind), xyOf(ahead));
  const AcGeCurveCurveInt2d crossings(outline2d, line);
  if (crossings.numIntPoints() < 2) return;
  AcGePoint3d q = point;
  q.transformBy(toPlane);
  AcGeVector3d w3 = vector;
  w3.transformBy(toPlane);
  const AcGePoint2d origin = xyOf(q);
  const AcGeVector2d w(w3.x, w3.y);
  // Distance from the display point, negative on the side the vector points away from, so the
  // crossings can be ordered along the line.
  auto signedDistance = [&](const AcGePoint2d& x) {
    const AcGeVector2d d = x - origin;
    return d.dotProduct(w) < 0 ? -d.length() : d.length();
  };
  AcGePoint2d lo = crossings.intPoint(0);
  AcGePoint2d hi = lo;
  double loDistance = signedDistance(lo);
  double hiDistance = loDistance;
  // Keeps the two outermost crossings: distances -3, -1, 2 and 5 give a shaft from -3 to 5, which
  // in a concave outline also spans the gaps in between.
  for (int i = 1; i < crossings.numIntPoints(); ++i) {
    const AcGePoint2d x = crossings.intPoint(i);
    const double d = signedDistance(x);
    if (d < loDistance) {
      lo = x;
      loDistance = d;
    }
    if (d > hiDistance) {
      hi = x;
      hiDistance = d;
    }
  }
  // evalPoint takes plane coordinates back to world points, the reverse of toPlane.
  const AcGePoint3d t1 = plane.evalPoint(lo);
  const AcGePoint3d t2 = plane.evalPoint(hi);
  const AcGeVector3d n = m_border.normal();
  const double barb = 0.3 * scale;
  // Takes the vector by value because rotateBy changes it in place.
  auto rotated = [&](AcGeVector3d v, double angle) { return v.rotateBy(angle, n); };
  polylines.reserve(3);
  polylines.push_back({t1, t2});
  // Each barb pair is one polyline with the tip in the middle. Barbs at t1 lean along the vector
  // and those at t2 against it, so both point back over the shaft.
  polylines.push_back({t1 + barb * rotated(vector, kBarbAngle), t1, t1 + barb * rotated(vector, -kBarbAngle)});
  polylines.push_back({t2 + barb * rotated(-vector, kBarbAngle), t2, t2 + barb * rotated(-vector, -kBarbAngle)});
}

void VLT_CReinfAreaObject::commonDrawArrows(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& vector,
                                            const AcGePlane& plane, const AcGeMatrix3d& toPlane,
                                            const AcGeCompositeCurve2d& outline2d, double scale) {
  std::vector<std::vector<AcGePoint3d>> polylines;
  calculateArrow(point, vector, plane, toPlane, outline2d, scale, polylines);
  for (const auto& points : polylines) {
    // Three points is the most calculateArrow puts into a polyline, so the cap cuts nothing off.
    const auto count = static_cast<Adesk::UInt32>(std::min<std::size_t>(points.size(), 3));
    draw->rawGeometry()->polyline(count, points.data());
  }
}

// Sets up the MText just above the arrow line and computes the box behind it. Drawing and
// exploding both come here, so a text keeps its place and size when exploded with the same
// viewport scale.
void VLT_CReinfAreaObject::formatText(AcDbMText* text, AcGiCommonDraw* draw, const AcGePoint3d& point,
                                      const AcGeVector3d& vector, const AcDbObjectId& layer, double viewportScale,
                                      const CString& contents, const CString& plainText, AcGePoint3d frame[5],
                                      std::optional<AcGiTextStyle>& style) const {
  AcGeVector3d n = m_border.normal();
  AcGeVector3d d = vector;
  bool mirror = false;
  bool turn = false;
  vlt_arrangeTextDir(n, d, draw, mirror, turn);
  // The flips must precede the computation of `u`, which is derived from both vectors.
  if (mirror) n = -n;
  if (turn) d = -d;
  AcDbDatabase* db = database() != nullptr ? database() : workingDb();
  const VLT_CROLMAT_Properties& settings = VLT_CROLMAT_Properties::instance(db);
  // Dividing by the viewport scale gives the text a constant size on paper: height 5 at scale 20
  // becomes 0.25 in the model.
  const double h = settings.boundaryTextHeight() / viewportScale;
  // The text's upward direction: normal Z and reading direction X give Y.
  const AcGeVector3d u = n.crossProduct(d).normal(AcGeContext::gTol);
  // (looked up by name in the style table: once for the text and its box)
  const AcDbObjectId textStyle = settings.boundaryTextStyle();
  text->setContents(contents.GetString());
  VLT_ASSERT_STATUS(text->setTextStyle(textStyle));
  VLT_ASSERT_STATUS(text->setColorIndex(settings.boundaryColor().colorIndex(), true));
  VLT_ASSERT_STATUS(text->setTextHeight(h));
  VLT_ASSERT_STATUS(text->setNormal(n));
  VLT_ASSERT_STATUS(text->setDirection(d));
  if (layer.isValid()) {
    VLT_ASSERT_STATUS(text->setLayer(layer, true));
  }
  VLT_ASSERT_STATUS(text->setAttachment(AcDbMText::kMiddleCenter));
  // The text is attached at its middle, so lifting it by h leaves half a height free between the
  // line and the text.
  VLT_ASSERT_STATUS(text->setLocation(point + h * u));
  // Loading the style happens once per `style`; the size is set again on every call.
  if (!style) {
    style.emplace(db);
    VLT_ASSERT_STATUS(fromAcDbTextStyle(*style, textStyle));
  }
  style->setTextSize(h);
  // Measures the plain text, because the MText codes would otherwise count towards the width.
  const AcGePoint2d size = style->extents(plainText.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
  // Despite its name this is the middle of the box's lower edge. With h = 0.25, size 2 by 0.25, d
  // = X, u = Y and the point at the origin, the box runs from (-1, 0.125) to (1, 0.375).
  const AcGePoint3d centre = point + (h / 2) * u;
  frame[0] = centre - (size.x / 2) * d;
  frame[1] = centre + (size.x / 2) * d;
  frame[2] = frame[1] + size.y * u;
  frame[3] = frame[0] + size.y * u;
  // The first corner again, since the box is passed on as five points.
  frame[4] = frame[0];
}

void VLT_CReinfAreaObject::commonDrawText(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& vector,
                                          double viewportScale, const CString& text, const CString& plainText,
                                          TextShared& shared) {
  // A reference into the per-drawing store, so the text created on first use stays there.
  // formatText sets contents, height, position and directions anew each time, which is why one
  // object can serve both directions.
  std::shared_ptr<AcDbMText>& scratch = scratchTexts().get(workingDb());
  if (scratch == nullptr) scratch = std::make_shared<AcDbMText>();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  AcGePoint3d frame[5];
  formatText(scratch.get(), draw, point, vector, traits.layerId(), viewportScale, text, plainText, frame, shared.style);
  // Fill and colour are remembered and put back after the box, or the text and later geometry
  // would inherit them.
  const AcGiFillType fill = traits.fillType();
  const Adesk::UInt16 color = traits.color();
  traits.setFillType(kAcGiFillAlways);
  if (!shared.wipeOut) shared.wipeOut = getColorForWipeOut(draw, database());
  traits.setTrueColor(shared.wipeOut->entityColor());
  // The box has to be output before the text, otherwise it would cover it.
  draw->rawGeometry()->polygon(5, frame);
  traits.setFillType(fill);
  traits.setColor(color);
  draw->rawGeometry()->draw(scratch.get());
}

// ---------------------------------------------------------------------------
// The hatch of an exclusive reinforcement.

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> VLT_CReinfAreaObject::hatchSegments() const {
  AcGePlane plane;
  AcGeMatrix3d toPlane;
  AcGeCompositeCurve2d outline2d;
  double scale = 0.0;
  prepareDrawParameters(plane, toPlane, outline2d, scale);
  return hatchSegments(toPlane, outline2d, scale);
}

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> VLT_CReinfAreaObject::hatchSegments(
    const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d, double scale) const {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segments;
  const AcGeMatrix3d toWorld = toPlane.inverse();
  const double spacing = scale * 0.15;
  // World X expressed in plane coordinates: the hatch angle then does not depend on how the
  // plane's own axes are turned.
  AcGeVector3d xAxis = AcGeVector3d::kXAxis;
  xAxis.transformBy(toPlane);
  const AcGeVector2d dir = AcGeVector2d(xAxis.x, xAxis.y).rotateBy(kHatchAngle);
  const AcGeVector2d step = AcGeVector2d(-dir.y, dir.x).normal();
  AcDbExtents extents;
  const Acad::ErrorStatus es = m_border.getGeomExtents(extents);
  VLT_ASSERT_STATUS(es);
  // Written as a negated comparison so that a NaN spacing is rejected too. `dir` has no length
  // when world X stands at right angles to the plane.
  if (es != Acad::eOk || !(spacing > 0.0) || dir.isZeroLength()) return segments;
  const AcGePoint3d lo = extents.minPoint();
  const AcGePoint3d hi = extents.maxPoint();
  // Extents that were never filled have their minimum above their maximum.
  if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return segments;
  // The box diagonal bounds how far the lines must travel. For a 6 by 8 box parallel to the world
  // XY plane and scale 1 it is 10, so ceil(10 / 0.15) = 67 lines; the last lies 66 * 0.15 = 9.9
  // from the start corner, as far as the opposite corner.
  const double lines = std::ceil(lo.distanceTo(hi) / spacing);
  // Checked before the conversions below, because casting an infinite or huge double to an integer
  // is undefined.
  if (!std::isfinite(lines) || lines > kMaxHatchLines) return segments;
  // One intersection and one list of crossings serve every line, their
  // room kept from one line to the next.
  AcGeCurveCurveInt2d crossings;
  std::vector<std::pair<double, AcGePoint2d>> along;
  segments.reserve(static_cast<std::size_t>(std::min(lines, 256.0)));
  for (int i = 0; i < static_cast<int>(lines); ++i) {
    // The lines start at the corner with the largest x and smallest y, and each lies one spacing
    // further along `step`.
    const AcGePoint2d through(hi.x + step.x * spacing * i, lo.y + step.y * spacing * i);
    const AcGeLine2d line(through, dir);
    crossings.set(outline2d, line);
    along.clear();
    for (int k = 0; k < crossings.numIntPoints(); ++k) {
      const AcGePoint2d x = crossings.intPoint(k);
      // The projection on the line's direction serves only as a sorting key; the crossing itself
      // is kept beside it.
      along.emplace_back((x - through).dotProduct(dir), x);
    }
    // The pairing below needs the crossings in order along the line, which need not be the order
    // in which the intersection lists them.
    std::sort(along.begin(), along.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Between crossings 0 and 1 the line is inside, between 1 and 2 outside, between 2 and 3
    // inside again. A single leftover crossing, as where the line touches a corner, yields no
    // segment.
    for (std::size_t k = 0; k + 1 < along.size(); k += 2) {
      AcGePoint3d a(along[k].second.x, along[k].second.y, 0.0);
      AcGePoint3d b(along[k + 1].second.x, along[k + 1].second.y, 0.0);
      a.transformBy(toWorld);
      b.transformBy(toWorld);
      segments.emplace_back(a, b);
    }
  }
  return segments;
}

void VLT_CReinfAreaObject::commonDrawHatchExclusive(AcGiCommonDraw* draw, const AcGeMatrix3d& toPlane,
                                                    const AcGeCompositeCurve2d& outline2d, double scale) const {
  for (const auto& [a, b] : hatchSegments(toPlane, outline2d, scale)) {
    const AcGePoint3d points[2] = {a, b};
    draw->rawGeometry()->polyline(2, points);
  }
}

// ---------------------------------------------------------------------------
// Explode.

Acad::ErrorStatus VLT_CReinfAreaObject::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    // This status is what the method returns, but the pieces of the directions are added whatever
    // it says.
    const Acad::ErrorStatus es = VLT_CAreaObject::subExplode(entitySet);
    AcGePlane plane;
    AcGeMatrix3d toPlane;
    AcGeCompositeCurve2d outline2d;
    double scale = 0.0;
    prepareDrawParameters(plane, toPlane, outline2d, scale);
    // The same default as in commonDraw, kept when there is no interface or no readable current
    // viewport.
    double viewportScale = 20.0;
    if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance())
      takeViewportScale(app->currentViewport(), viewportScale);
    for (const Direction* record : {&m_dirXsi, &m_dirEta}) {
      if (!record->active()) continue;
      AcGePoint3d point;
      AcGeVector3d vector;
      record->parameterDisplay(point, vector);
      // A zero vector is passed on as it is; explodeOneDir returns at once for it.
      const AcGeVector3d v = vector.isZeroLength(AcGeContext::gTol) ? vector : vector.normal(AcGeContext::gTol);
      explodeOneDir(entitySet, point, v, plane, toPlane, outline2d, scale, viewportScale,
                    CString(record->formatParameters().first.c_str()));
    }
    return es;
  });
}

// Turns a direction into separate lines and one MText. The new entities are appended as raw
// pointers and belong to whoever receives the array.
void VLT_CReinfAreaObject::explodeOneDir(AcDbVoidPtrArray& entities, const AcGePoint3d& point,
                                         const AcGeVector3d& vector, const AcGePlane& plane,
                                         const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d,
                                         double scale, double viewportScale, const CString& text) const {
  if (vector.isZeroLength(AcGeContext::gTol)) return;
  std::vector<std::vector<AcGePoint3d>> polylines;
  calculateArrow(point, vector, plane, toPlane, outline2d, scale, polylines);
  AcDbObjectId solid;
  if (AcDbDatabase* db = database() != nullptr ? database() : workingDb()) {
    AcDbLinetypeTable* linetypes = nullptr;
    if (db->getLinetypeTable(linetypes, AcDb::kForRead) == Acad::eOk) {
      // When the table lacks this linetype the id stays null and the lines keep their default
      // linetype.
      linetypes->getAt(L"AUSGEZOGEN", solid);
      linetypes->close();
    }
  }
  for (const auto& points : polylines) {
    // A polyline of n points becomes n - 1 lines, so a full arrow gives 1 + 2 + 2 = 5. When the
    // arrow is empty, the text is still added below.
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
      auto* line = new AcDbLine(points[j], points[j + 1]);
      line->setLayer(layerId(), true);
      line->setColorIndex(colorIndex(), true);
      if (solid.isValid()) line->setLinetype(solid, true);
      line->setLineWeight(AcDb::kLnWt000, true);
      entities.append(line);
    }
  }
  auto* mtext = new AcDbMText();
  // formatText needs a drawing context to arrange the text direction. Exploding has none, so one
  // is made for the current viewport.
  VLT_CGiViewportDraw context(VLT_CGiViewportDraw::getCurrentViewportId(workingDb()));
  AcGePoint3d frame[5];
  std::optional<AcGiTextStyle> style;
  // The formatted text also stands in for the plain one: it only affects the size of the box,
  // which is not used here.
  formatText(mtext, &context, point, vector, layerId(), viewportScale, text, text, frame, style);
  entities.append(mtext);
}

// ---------------------------------------------------------------------------
// Grips and transformation.

void VLT_CReinfAreaObject::limitToInside(AcGePoint3d& point, const AcDbExtents& extents) const {
  const AcGePoint3d lo = extents.minPoint();
  const AcGePoint3d hi = extents.maxPoint();
  point.x = std::clamp(point.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x));
  point.y = std::clamp(point.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y));
  point.z = std::clamp(point.z, std::min(lo.z, hi.z), std::max(lo.z, hi.z));
}

Acad::ErrorStatus VLT_CReinfAreaObject::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                         AcDbIntArray& geomIds) const {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return Acad::eOk;
  // xsi before eta, and both before the outline's grips: subMoveGripPointsAt derives its indices
  // from this order.
  for (const Direction* record : {&m_dirXsi, &m_dirEta}) {
    if (record->active()) app->appendPointToArray(gripPoints, record->m_ptParamDisplay);
  }
  return VLT_CAreaObject::subGetGripPoints(gripPoints, osnapModes, geomIds);
}

Acad::ErrorStatus VLT_CReinfAreaObject::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (VLT_CROLMAT_ARX_Interface::instance() == nullptr) return Acad::eNotApplicable;
  const int own = (m_dirXsi.active() ? 1 : 0) + (m_dirEta.active() ? 1 : 0);
  // With no active direction the indices already match those of the base class.
  if (own == 0) return VLT_CAreaObject::subMoveGripPointsAt(indices, offset);
  assertWriteEnabled();
  AcDbExtents extents;
  // Taken before the base class moves the outline, so display points are held to the box as it was
  // before this move.
  VLT_ASSERT_STATUS(m_border.getGeomExtents(extents));
  const int xsiIndex = m_dirXsi.active() ? 0 : -1;
  // eta has index 1 behind an active xsi and moves up to 0 when xsi is inactive; -1 matches no
  // grip.
  const int etaIndex = m_dirEta.active() ? (m_dirXsi.active() ? 1 : 0) : -1;
  AcDbIntArray outline;
  for (int i = 0; i < indices.length(); ++i) {
    const int index = indices[i];
    Direction* moved = index == xsiIndex ? &m_dirXsi : index == etaIndex ? &m_dirEta : nullptr;
    if (moved == nullptr) {
      // The base class counts its grips from 0: with both directions active, index 5 here is its
      // index 3.
      outline.append(index - own);
      continue;
    }
    AcGePoint3d point = moved->m_ptParamDisplay + offset;
    limitToInside(point, extents);
    moved->m_ptParamDisplay = point;
  }
  return VLT_CAreaObject::subMoveGripPointsAt(outline, offset);
}

Acad::ErrorStatus VLT_CReinfAreaObject::subTransformBy(const AcGeMatrix3d& xform) {
  if (VLT_CROLMAT_ARX_Interface::instance() == nullptr) return Acad::eNotApplicable;
  const Acad::ErrorStatus es = VLT_CAreaObject::subTransformBy(xform);
  // The records follow only when the outline was transformed, so a failure does not separate the
  // display points from it.
  if (es == Acad::eOk) {
    m_dirXsi.transformBy(xform);
    m_dirEta.transformBy(xform);
  }
  return es;
}
