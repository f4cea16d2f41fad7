// The drawing of the bending mark: on every plain and stage view of its bar
// mark, the mandrel circle touching both legs of the bend at its vertex, a
// diameter with two arrowheads, and the factor as text.
#include "classes/leafcast.h"
#include "vltrebar/additions.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbunits.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/hostservices.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/polylinequeries.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/textdirs.h"
#include "vltrebar/viewobject2arx.h"
#include "constants.h"

#include <cmath>
#include <stdexcept>

namespace {

using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance7Digits;
using vlt::rebar::constants::kTwoPi;
// The parameter step beside the vertex at which the legs' directions are
// taken.
constexpr double kBeside = 0.000001;
// The bar-mark style's line and text of the bending mark; the mesh style's.
constexpr auto kBendingLine = static_cast<VLT_CRcEnums::LineName>(9);
constexpr auto kBendingText = static_cast<VLT_CRcEnums::TextName>(8);
constexpr int kMeshBendingLine = 20;
constexpr int kMeshBendingText = 28;

bool drawsBendings(const VLT_CViewObject& view) {
  return view.getViewType() == VLT_CViewObject::kOrig_BM || view.getViewType() == VLT_CViewObject::kSoC_BM;
}

// The half angle of the bend from leg direction u to leg direction w about
// the normal: positive up to a half turn, else negative.
double halfAngle(const AcGeVector3d& u, const AcGeVector3d& w, const AcGeVector3d& normal) {
  // The angle is measured in one sense about the normal and runs from 0 to a full turn. A quarter
  // turn gives +45 degrees; three quarters give -(360 - 270) / 2 = -45 degrees. Turning u by the
  // result therefore lands on the bisector of the smaller angle in both cases.
  const double t = u.angleTo(w, normal);
  return t <= kPi ? t / 2.0 : -(kTwoPi - t) / 2.0;
}

// The mandrel radius of the bar mark's bar: diameter (mm) times factor / 2,
// in drawing units.
double mandrelRadius(const VLT_CBarMark* mark, double factor) {
  // A 20 mm bar with factor 4 gives 20 / 1000 * 4 * 0.5 = 0.04. Without a bar mark the diameter
  // counts as 0, and so does the radius.
  return (mark != nullptr ? mark->getDiameter() : 0.0) / 1000.0 * factor * 0.5;
}

// The X axis of the drawing's current user coordinate system.
AcGeVector3d ucsXAxis(const AcDbDatabase* db) { return db != nullptr ? db->ucsxdir() : AcGeVector3d::kXAxis; }

}  // namespace

void VLT_CRcBending::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (vlt::rebar::redrawnOnceLoaded(this)) return;
    VLT_CDrawScaler scaler(draw);
    // The flag is up just while commonDraw runs. commonDraw catches its exceptions inside its own
    // guard, so the reset below is reached on its early returns and failures too.
    m_WorldDrawActive = 1;
    commonDraw(draw);
    m_WorldDrawActive = 0;
  });
}

void VLT_CRcBending::commonDraw(AcGiCommonDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    // Nothing is drawn while a layout is being exported, nor while the view extension suppresses
    // drawing. Both tests come before the transaction is opened.
    if (draw == nullptr || VLT_CViewObject::getExportLayoutIsActive()) return;
    VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt();
    if (app != nullptr && app->isDrawSuppressed()) return;
    try {
      VLT_DOZTransactionManager manager(database());
      vltSetSelectionMarker(draw, 1);
      // Kept in the object because cDrawText needs it later in this same draw to place the label
      // for the current viewport.
      m_ViewportTBCorrection = vlt_GetViewPortTBCorrection(draw);
      const auto* view = vlt::rebar::leafCast<VLT_CRcBMView>(getViewObj());
      if (view == nullptr) return;
      // The mark is collected for erasing only on an unsuitable view that is not a standard block,
      // with the view extension present, and outside WBLOCK and undo or redo. If one of these
      // conditions fails, drawing carries on below, where the loop still picks the suitable views.
      if (!drawsBendings(*view) && vltGetCurrentCmd() != L"WBLOCK" && app != nullptr &&
          view->kindOfBlock() != VLT_CNBEnums::kStdBlock && !VLT_DOZTransactionManager::getUndoRedoActive()) {
        // A bending mark has no place on this view: it goes when the
        // command ends.
        const AcDbObjectId id = objectId();
        // An object that is not in a database has a null id and cannot be collected; it is simply
        // not drawn.
        if (!id.isNull()) VLT_CAcMeshField::getCollected2Erase(database()).insert(id);
        return;
      }
      const VLT_CBarMark* mark = view->getBarMark();
      if (mark == nullptr) return;
      // The mark belongs to one view but appears on every suitable view of the same bar mark, so
      // line, centre, symbol and text are worked out anew for each.
      for (int i = 0; i < mark->getNrOfViews(); ++i) {
        const VLT_CRcBMView* shown = mark->getViewNr(i);
        if (shown == nullptr || !drawsBendings(*shown)) continue;
        setAdditionLine(draw, shown);
        draw->subEntityTraits().setFillType(kAcGiFillNever);
        // Starts as the mark's own normal; getPtMiddle3D replaces it with the plane of the bend,
        // and the symbol must then be drawn in that plane.
        AcGeVector3d plane = normal();
        if (shown->getScaleFactor() <= kTolerance7Digits) continue;
        AcGePoint3d vertexPoint;
        bool drawable = false;
        const AcGePoint3d centre = shown->isA3DBar() != 0
                                       ? getPtMiddle3D(draw, vertexPoint, plane, shown, &drawable)
                                       : getPtMiddle(draw, vertexPoint, shown, &drawable);
        // The centre functions always return a point, the vertex when there is no usable bend, so
        // this flag and not the point tells whether there is something to draw.
        if (!drawable) continue;
        cDrawBendingSym(draw, centre, plane, shown);
        cDrawText(draw, vertexPoint, shown);
      }
    } catch (const std::runtime_error&) {
      // No access to the drawing: nothing to draw.
    }
  });
}

void VLT_CRcBending::setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const {
  if (draw == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(database());
    const VLT_CViewObject* own = getViewObj();
    if (view == nullptr) view = own;
    if (const VLT_CRcStyle* style = view != nullptr ? view->getRcStyle() : nullptr) {
      // The shown view's reinforcement style comes first; without one, the mesh style is taken
      // from the mark's own view, not from the view being drawn.
      style->set_RcLine(draw, this, kBendingLine);
    } else if (const auto* ownView = vlt::rebar::leafCast<VLT_CRcBMView>(own)) {
      if (const VLT_CMeshStyle* mesh = ownView->getMeshStyle()) mesh->set_MeshLine(draw, this, kMeshBendingLine, 1);
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: the entity's own properties stay.
  }
}

// Finds the circle's centre on the bisector of the two legs. A circle of radius r touching both
// legs has its centre r / sin(h) from the vertex, h being half the angle between them. For a right
// angle and r = 0.04 that is 0.04 / 0.7071 = 0.0566, before the view's correction and scale. The
// vertex goes back through vertexPoint for the label.
AcGePoint3d VLT_CRcBending::getPtMiddle(AcGiCommonDraw* draw, AcGePoint3d& vertexPoint, const VLT_CViewObject* view,
                                        bool* drawable) const {
  if (drawable != nullptr) *drawable = false;
  if (view == nullptr) view = getViewObj();
  if (view == nullptr) return vertexPoint;
  const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(view);
  AcDbPolyline bar;
  VLT_ASSERT_STATUS(vlt_copyPoly(*view, bar));
  if (bmView != nullptr) {
    // The correction takes a flat and a spatial bar together; here the flat one matters and the
    // other is a placeholder. getPtMiddle3D does the reverse.
    AcGePolyline3d unused;
    bmView->correct4ScaleFactor(bar, unused);
  }
  // The last vertex and those beyond it have no outgoing leg: the last but
  // one stands in for them, for this draw.
  const int k = std::min<int>(m_Vertex, static_cast<int>(bar.numVerts()) - 2);
  // With 5 vertices, indices 1 to 3 can carry a bend and a stored 4 is drawn at 3. A bar of two
  // vertices gives k = 0 and has no bend to mark.
  if (k <= 0) return vertexPoint;
  AcGeVector3d in;
  AcGeVector3d out;
  // At the vertex itself the direction jumps from one leg to the other, so the derivatives are
  // taken a small step before and after it. The first points towards the vertex and is negated
  // above the angle computation, so that both directions lead away from the bend.
  VLT_ASSERT_STATUS(bar.getFirstDeriv(k - kBeside, in));
  VLT_ASSERT_STATUS(bar.getFirstDeriv(k + kBeside, out));
  VLT_ASSERT_STATUS(bar.getPointAtParam(k, vertexPoint));
  in = -in;
  const AcGeVector3d plane = normal();
  if (in.isZeroLength() || out.isZeroLength()) return vertexPoint;
  const double h = halfAngle(in, out, plane);
  in.normalize();

  const VLT_CBarMark* mark = view->getBarMark();
  double r = mandrelRadius(mark, m_Factor);
  bool outline = view->isToDrawOutline(draw, 0) != 0;
  // |h| below 45 degrees means an angle between the legs of less than 90 degrees. For such bends
  // the parameter setting can switch to the outline calculation for two particular shapes even
  // though the view does not draw outlines.
  if (!outline && bmView != nullptr && mark != nullptr && std::fabs(h) < kPi / 4.0) {
    const VLT_CRcParam* params = VLT_CRcParam::instance(database());
    const int shape = static_cast<int>(mark->getShape());
    outline = params != nullptr && params->getDim4AcuteAngle() != 0 && (shape == 8 || shape == 39);
  }
  // With an outline the centre moves out by the real bar diameter as well; the circle drawn later
  // keeps the plain mandrel radius.
  if (outline && mark != nullptr) r += getRealBarDiameter(mark->getDiameter()) / 1000.0;
  const double sinH = std::sin(std::fabs(h));
  // Guards the division: as the legs fold onto each other the sine goes to zero and the centre
  // runs off to infinity. Writing the factor test as a negation also rejects a NaN.
  if (sinH <= kTolerance7Digits || !(m_Factor > 0.0)) return vertexPoint;
  r = r * view->getNmCorrect() / sinH * view->getScaleFactor();
  AcGeVector3d toCentre = in;
  toCentre.rotateBy(h, plane);
  if (drawable != nullptr) *drawable = true;
  return vertexPoint + r * toCentre;
}

AcGePoint3d VLT_CRcBending::getPtMiddle3D(AcGiCommonDraw*, AcGePoint3d& vertexPoint, AcGeVector3d& plane,
                                          const VLT_CRcBMView* view, bool* drawable) const {
  if (drawable != nullptr) *drawable = false;
  if (view == nullptr) return vertexPoint;
  AcGePolyline3d bar = view->get3DBarData();
  AcDbPolyline unused;
  VLT_ASSERT_STATUS(vlt_copyPoly(*view, unused));
  view->correct4ScaleFactor(unused, bar);
  const int k = m_Vertex;
  // The first and the last point have a leg on one side only.
  if (k <= 0 || k + 1 >= bar.numControlPoints()) return vertexPoint;
  vertexPoint = bar.controlPointAt(k);
  // Both vectors run from the neighbouring points towards the vertex, the opposite of getPtMiddle,
  // which is why the offset at the end is subtracted instead of added.
  AcGeVector3d u = vertexPoint - bar.controlPointAt(k - 1);
  const AcGeVector3d w = vertexPoint - bar.controlPointAt(k + 1);
  const AcGeVector3d bendNormal = w.crossProduct(u);
  // The cross product vanishes when the legs are in line, and then neither a bend plane nor a
  // centre exists. plane is written after this test, so a failure leaves the caller's value alone.
  if (bendNormal.isZeroLength() || !(m_Factor > 0.0)) return vertexPoint;
  plane = bendNormal.normal();
  const double h = halfAngle(u, w, plane);
  u.normalize();
  const double sinH = std::sin(std::fabs(h));
  if (sinH <= kTolerance7Digits) return vertexPoint;
  const double r =
      mandrelRadius(view->getBarMark(), m_Factor) * view->getNmCorrect() / sinH * view->getScaleFactor();
  AcGeVector3d toCentre = u;
  toCentre.rotateBy(h, plane);
  if (drawable != nullptr) *drawable = true;
  return vertexPoint - r * toCentre;
}

int VLT_CRcBending::cDrawBendingSym(AcGiCommonDraw* draw, const AcGePoint3d& centre, const AcGeVector3d& plane,
                                    const VLT_CViewObject* view) const {
  if (view == nullptr) view = getViewObj();
  if (draw == nullptr || view == nullptr) return 0;
  const double s = view->getScaleFactor();
  // Repeats the caller's scale test because the view may have been replaced by the mark's own view
  // just above.
  if (s < kTolerance7Digits) return 0;
  const double radius = mandrelRadius(view->getBarMark(), m_Factor) * s * view->getNmCorrect();
  vlt_CommonDrawCircle(draw, centre, radius, plane);
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  AcGeVector3d x = ucsXAxis(db).normal() * radius;
  // The diameter lies 45 degrees off the user coordinate system's X axis, so it follows that
  // system and not the bar's direction.
  x.rotateBy(kPi / 4.0, plane);
  const AcGePoint3d p0 = centre + x;
  AcGePoint3d p1;
  vlt_pzzpRX(p0, centre, 2.0, p1);
  const AcGePoint3d diameter[2] = {p0, p1};
  draw->geometry().polyline(2, diameter, &plane, -1);
  // One head at each end: the arguments are swapped so that each starts at its own end and its
  // strokes run inwards.
  cDrawArrow(draw, p0, p1, plane);
  cDrawArrow(draw, p1, p0, plane);
  return 0;
}

int VLT_CRcBending::cDrawArrow(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b,
                               const AcGeVector3d& plane) const {
  if (draw == nullptr) return 0;
  // Each head is two strokes from a, 0.27 of the distance to b long. The vector is turned by +0.2
  // and then by -0.4 radians, which leaves it at -0.2, so the strokes lie evenly on both sides of
  // the line. With a distance of 0.08 they are 0.0216 long.
  AcGeVector3d e = 0.27 * (b - a);
  e.rotateBy(0.2, plane);
  const AcGePoint3d first[2] = {a, a + e};
  draw->geometry().polyline(2, first, nullptr, -1);
  e.rotateBy(-0.4, plane);
  const AcGePoint3d second[2] = {a, a + e};
  draw->geometry().polyline(2, second, nullptr, -1);
  return 0;
}

int VLT_CRcBending::cDrawText(AcGiCommonDraw* draw, const AcGePoint3d& vertexPoint, const VLT_CViewObject* view) {
  if (view == nullptr) view = getViewObj();
  if (draw == nullptr || view == nullptr) return 1;
  const double c = view->getNmCorrect();
  const VLT_CRcStyle* rcStyle = view->getRcStyle();
  const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(view);
  const VLT_CMeshStyle* meshStyle = rcStyle == nullptr && bmView != nullptr ? bmView->getMeshStyle() : nullptr;
  // Past this test at least one style is present, so the choices below may use meshStyle whenever
  // rcStyle is null.
  if (rcStyle == nullptr && meshStyle == nullptr) return 1;
  const AcGiTextStyle& style =
      rcStyle != nullptr ? rcStyle->set_RcText(draw, kBendingText, c) : meshStyle->set_Textstyle(draw, kMeshBendingText, c);

  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  const AcGeVector3d plane = normal();
  AcGeVector3d dir = ucsXAxis(db);
  dir.rotateBy(m_Angle, plane);
  dir = acdbWcs2Ucs(dir, db);
  // The direction is reversed when the text would otherwise stand the wrong way round for this
  // view; this follows the conversion to user coordinates.
  if (turnTextDir(m_Angle, draw) != 0) dir = -dir;

  CString label;
  // %g drops trailing zeros, so 4.0 gives 4 and 2.5 stays 2.5, followed by the style's suffix.
  label.Format(L"%g%s", m_Factor,
               (rcStyle != nullptr ? rcStyle->getBendingDiamText() : meshStyle->getBendingDiamText()).GetString());
  // Scales the label's distance from the vertex by the viewport correction. At 1 the text sits at
  // the insertion point; with the vertex at 10, the insertion point at 12 and a correction of 0.5
  // it sits at 10 + 0.5 * 2 = 11.
  const AcGePoint3d position = vertexPoint - m_ViewportTBCorrection * (vertexPoint - m_PtInsert);
  // Plots and saves show the text as it was last seen on screen.
  if (vltIsPlotOrSave(draw) == 0) m_TextDir = dir;
  // A text height of practically zero would draw nothing readable, so the call is skipped; the
  // direction stored above is kept all the same.
  if (style.textSize() > 0.0001) {
    const bool wipeOut = rcStyle != nullptr ? rcStyle->getWipeOut4Text() : meshStyle->getWipeOut4Text();
    vlt_CommonDrawText(draw, position, plane, m_TextDir, label.GetString(), -1, 0, style, wipeOut, 0.005);
  }
  return 1;
}
