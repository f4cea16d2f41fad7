// The drawing of a single bar: lengthwise as its polyline or as a band of
// the bar's width, in section as a circle with its section marker, for
// bundles of up to three bars, with the double-shear mark, the up-bending
// symbols and the pointer line to the arrow line of its laying.
#include "classes/openbyid.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "views/drawscope.h"
#include "vltbase/commondraw.h"
#include "vltbase/doclock.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/bendingshapes.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "views/drawsupport.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <stdexcept>

using namespace vlt::rebar::viewdraw;

namespace {

// cDrawSBRect turns its squares only for these types; kLT_BV3, kLT_Spiral and kLT_VE are not among
// them.
bool isLinear(VLT_CRcEnums::LayingType type) {
  return type == VLT_CRcEnums::kLT_BV1 || type == VLT_CRcEnums::kLT_BV2 || type == VLT_CRcEnums::kLT_Harp ||
         type == VLT_CRcEnums::kCutLin;
}

// Always filled while the set of bars shows its bars filled, never while
// dragged.
AcGiFillType fillOf(const VLT_CRcSoBView* parent, const AcGiCommonDraw* draw) {
  return parent != nullptr && parent->getDrawFilled() != 0 && !draw->isDragging() ? kAcGiFillAlways : kAcGiFillNever;
}

}  // namespace

void VLT_CRcSBView::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw);
  });
}

// Answers 0 when a test stops the drawing and 1 once all are passed, even for a laying type the
// switch has no case for, because the end markers are still looked at. The tests run from the
// cheap ones to those that open the parents.
int VLT_CRcSBView::commonDraw(AcGiCommonDraw* draw) {
  if (draw == nullptr || vlt::rebar::viewdraw::drawSuppressed()) return 0;
  // Held until the function returns, so it spans the opening of the set of bars and the set list
  // as well as the drawing done with them.
  const auto transaction = vlt::rebar::viewdraw::scopedTransaction(database());
  if (isErased()) return 0;
  // Runs before anything is drawn, and only for a bar that is in a database and on a standard
  // display regeneration, because it may write to the bar.
  if (!objectId().isNull() && draw->regenType() == kAcGiStandardDisplay) checkStartPoint();
  if (commonDrawBase(draw) == 0) return 0;
  const VLT_CRcSoBView* parent = getParentSoB();
  if (parent == nullptr) return 0;
  const VLT_CRcSLView* setList = getRcSLView();
  if (setList == nullptr || setList->isErased()) {
    // The bar has lost its set list: it goes when the command ends.
    if (VLT_DOZTransactionManager::getTransactionsAllowed() && !objectId().isNull())
      VLT_CAcMeshField::getCollected2Erase(database()).insert(objectId());
    return 0;
  }
  // With this setting only a viewport draw gets past; a world draw ends here.
  if (setList->getNoRealWD() != 0 && VLT_CGiViewportDraw::cast(draw) == nullptr) return 0;
  const VLT_CRcEnums::LayingType type = getLayingType();
  if (isVisibleInVP(draw, type) == 0) return 0;
  switch (type) {
    case VLT_CRcEnums::kLT_BV1:
    case VLT_CRcEnums::kLT_BV2:
    case VLT_CRcEnums::kLT_BV3:
    case VLT_CRcEnums::kLT_Harp:
    case VLT_CRcEnums::kLT_Spiral:
    case VLT_CRcEnums::kLT_VE:
    case VLT_CRcEnums::kCutLin:
      commonDrawBar(draw);
      break;
    case VLT_CRcEnums::kLT_S1:
    case VLT_CRcEnums::kLT_S1S:
      // getDrawNoBars outweighs getDrawAllBars. Bars in section are not filtered one by one with
      // drawBarNr as commonDrawBar does for the other types.
      if (parent->getDrawAllBars() != 0 && parent->getDrawNoBars() == 0) {
        VLT_CSimpleDocLockDBX lock(database());
        cDrawS1CutDisplay(draw);
      }
      break;
    default:
      break;
  }
  for (int end = 0; end < 2; ++end)
    if (m_EndMarker.getEntry(end) != 0) cDrawEndMarker(draw, end, *this);
  return 1;
}

// Brings a bar whose polyline has no length back to its insertion point. With start and end at
// (0,0) and the insertion point at (5,2) the polyline moves by (5,2), and the next call finds
// nothing to do. A bar with length is left alone.
void VLT_CRcSBView::checkStartPoint() {
  if (numVerts() == 0) return;
  AcGePoint3d start, end;
  if (!ok(getStartPoint(start)) || !ok(getEndPoint(end))) return;
  if (!start.isEqualTo(end) || start.isEqualTo(m_ptInsert)) return;
  // The view is drawn open for read: the move goes through a write open in
  // its own drawing.
  VLT_CRcSBView* self = vlt::rebar::openForWrite<VLT_CRcSBView>(*this, objectId());
  // Without a write open the move goes ahead only if this object is itself already open for write.
  if (self == nullptr) {
    if (!isWriteEnabled()) return;
    self = this;
  }
  ok(self->transformByAsPolyline(AcGeMatrix3d::translation(m_ptInsert - start)));
}

// Answers 1 when the bar is to be shown in section. The setting of the set of bars comes first,
// then the vertices: fewer than two, or two that coincide, make a section. Points (0,0) and (2,0)
// give 0, and so do three or more vertices, even if the first and last coincide.
int VLT_CRcSBView::cutDisplay() const {
  if (const VLT_CRcSoBView* parent = getParentSoB(); parent != nullptr && parent->getDrawCutDisplay() != 0) return 1;
  const unsigned int n = numVerts();
  if (n < 2) return 1;
  if (n > 2) return 0;
  AcGePoint3d a, b;
  ok(AcDbPolyline::getPointAt(0, a));
  ok(AcDbPolyline::getPointAt(1, b));
  return a.isEqualTo(b) ? 1 : 0;
}

int VLT_CRcSBView::commonDrawBar(AcGiCommonDraw* draw) {
  const VLT_CRcSoBView* parent = getParentSoB();
  if (parent == nullptr) return 1;
  const int index = getChildIndex();
  // An index of -1 means the set does not count this bar among its children; such a bar, like one
  // being dragged, is drawn without asking drawBarNr.
  if (!draw->isDragging() && index != -1 && parent->drawBarNr(index) == 0) return 1;
  const VLT_CRcStyle* style = getRcStyle();
  vlt_SetLine4ViewType(style, nullptr, draw, this, kOrig_SB);
  const VLT_CRcEnums::LayingType type = getLayingType();
  if (cutDisplay() != 0) {
    cDrawCutDisplay(draw, m_ptInsert);
  } else {
    // The band is built from the start and end points alone, so the three types named here are
    // drawn as polylines with all their vertices. Without a style there is no band either.
    const bool band = style != nullptr && style->getLayingDisplay() != 1 && parent->offset2Inside(draw, true) != 0 &&
                      type != VLT_CRcEnums::kLT_BV3 && type != VLT_CRcEnums::kLT_Spiral &&
                      type != VLT_CRcEnums::kLT_VE;
    if (band)
      cDrawAsSquare(draw);
    else
      vlt_CommonDrawPline(draw, *this, 1, false, 0.0);
    cDrawBendingSymbols(draw);
  }
  // m_InExtentsCheck is set while barsInExtents measures the bar: the pointer line may reach far
  // from the bar and must not count as part of it.
  if (type == VLT_CRcEnums::kCutLin && m_DrawS1Line != 0 && m_InExtentsCheck == 0) cDrawArrow4S1(draw);
  return 1;
}

// The style's smallest diameter is a size on paper in millimetres. With a diameter of 1 and a
// viewport scale of 0.01 the radius is 0.5 / 0.01 = 50; with a drawing scale of 50 in model space
// it is 0.5 * 50 / 1000 = 0.025. Without a style the answer is 0, which sets no lower limit.
double VLT_CRcSBView::getMinRadius(AcGiCommonDraw* draw) const {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return 0.0;
  double radius = style->getMinDiameter() * 0.5;
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  const double viewportScale = db != nullptr && !db->tilemode() ? vltGetViewportScale(draw) : 0.0;
  // Model space, or a viewport without a usable scale: the drawing scale.
  if (viewportScale > 0.0)
    radius /= viewportScale;
  else
    radius *= (db != nullptr ? vlt_getDwgScaleFromSetup(db) : 1.0) / 1000.0;
  return radius;
}

double VLT_CRcSBView::getSectionRadius(AcGiCommonDraw* draw) const {
  // The diameter is in millimetres, so dividing by 2000 gives the radius in metres. A 16 mm bar
  // with a correction of 1 has 0.008; against a smallest radius of 0.025 it is drawn with 0.025.
  return std::max(getRealDiameter() / 2000.0 * m_nmCorrection, getMinRadius(draw));
}

int VLT_CRcSBView::cDrawCutDisplay(AcGiCommonDraw* draw, const AcGePoint3d& centre) {
  const VLT_CRcSoBView* parent = getParentSoB();
  const VLT_CRcSLView* setList = getRcSLView();
  const VLT_CRcStyle* style = getRcStyle();
  if (parent == nullptr || setList == nullptr || style == nullptr) return 1;
  const double r = getSectionRadius(draw);
  lineSize(*this, draw, 14);
  draw->subEntityTraits().setFillType(fillOf(parent, draw));
  // Draw style 3 has no circle; its square comes from cDrawCutMarker.
  if (style->getDrawStyle() != 3) vlt_CommonDrawCircle(draw, centre, r, normal());
  cDrawCutMarker(draw, centre, r);
  if (setList->isDoubleShear() != 0) cDrawDoubleShear(draw, r);
  if (getLayingType() == VLT_CRcEnums::kLT_S1 && m_DrawS1Line != 0 && m_InExtentsCheck == 0) cDrawArrow4S1(draw);
  if (m_Sym4UpBending[0].length() > kTol) cDrawSym4UpBending(draw, 0);
  return 1;
}

int VLT_CRcSBView::cDrawS1CutDisplay(AcGiCommonDraw* draw) {
  // Places the bars of a bundle around the insertion point, starting in the Y direction of the
  // user coordinate system and turned by the bar's angle. A single bar sits on the insertion point
  // itself.
  const int n = m_Nr4BarBundles;
  if (n <= 1) return cDrawCutDisplay(draw, m_ptInsert);
  const double d = std::max(getDiameter() / 2000.0 * m_nmCorrection, getMinRadius(draw));
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  AcGeVector3d v = db != nullptr ? db->ucsydir() : AcGeVector3d::kYAxis;
  if (v.isZeroLength()) v = AcGeVector3d::kYAxis;
  v = v.normal() * d;
  // Three touching circles have their centres 2 / sqrt(3), about 1.155, radii from the middle. For
  // v along Y and d = 10 that is 11.55, which puts neighbouring centres 11.55 * sqrt(3), about 20,
  // apart.
  if (n >= 3) v.y *= 1.155;
  const AcGeVector3d axis = normal();
  // rotateBy changes v itself, so each turn below goes on from the position of the bar drawn last.
  v.rotateBy(m_Angle, axis);
  cDrawCutDisplay(draw, m_ptInsert + v);
  if (n == 2) {
    v.rotateBy(kPi, axis);
    return cDrawCutDisplay(draw, m_ptInsert + v);
  }
  for (int i = 0; i < 2; ++i) {
    // A third of a full turn, in radians.
    v.rotateBy(2.0943951023931953, axis);
    cDrawCutDisplay(draw, m_ptInsert + v);
  }
  return 1;
}

int VLT_CRcSBView::cDrawCutMarker(AcGiCommonDraw* draw, const AcGePoint3d& c, double r) {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return 1;
  const int s = style->getDrawStyle();
  // For style 3, h is half the side of the square. Otherwise the corners lie 3r from the centre,
  // so the strokes stick out of the circle: r = 10 gives h = 21.2 and a corner distance of 30.
  const double h = s == 3 ? r : r * 1.5 * std::sqrt(2.0);
  AcGePoint3d pts[5] = {AcGePoint3d(c.x - h, c.y - h, c.z), AcGePoint3d(c.x + h, c.y - h, c.z),
                        AcGePoint3d(c.x + h, c.y + h, c.z), AcGePoint3d(c.x - h, c.y + h, c.z),
                        AcGePoint3d(c.x - h, c.y - h, c.z)};
  // Style 1 draws both diagonals, style 2 only one, style 3 the square; any other style leaves the
  // plain circle.
  switch (s) {
    case 1:
      stroke(draw, pts[1], pts[3]);
      stroke(draw, pts[0], pts[2]);
      break;
    case 2:
      stroke(draw, pts[0], pts[2]);
      break;
    case 3:
      cDrawSBRect(draw, c, pts);
      break;
    default:
      break;
  }
  return 1;
}

int VLT_CRcSBView::cDrawSBRect(AcGiCommonDraw* draw, const AcGePoint3d& c, AcGePoint3d* pts) {
  // Squares of linear layings follow the laying's angle; those of other
  // layings stay as they are.
  double a = 0.0;
  const VLT_CRcSoBView* parent = getParentSoB();
  if (parent != nullptr && isLinear(getLayingType())) a = parent->getAngle4Object();
  // An angle within the tolerance counts as none. Otherwise the caller's points are turned in
  // place about the centre, the repeated first point included, so the outline stays closed.
  if (std::fabs(a) > kTol) {
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(a, normal(), c);
    for (int i = 0; i < 5; ++i) pts[i].transformBy(turn);
  }
  vlt_CommonDrawPolygon(draw, 5, pts, false);
  return 1;
}

int VLT_CRcSBView::cDrawDoubleShear(AcGiCommonDraw* draw, double r) {
  AcGePoint3d end;
  if (numVerts() > 0) ok(getEndPoint(end));
  // The second section gets a selection marker of its own, so it can be picked apart from the one
  // at the insertion point. It takes over the radius and the fill type cDrawCutDisplay has set.
  nextSelectionMarker(draw);
  const VLT_CRcStyle* style = getRcStyle();
  if (style != nullptr && style->getDrawStyle() != 3) vlt_CommonDrawCircle(draw, end, r, normal());
  cDrawCutMarker(draw, end, r);
  if (m_Sym4UpBending[1].length() > kTol) cDrawSym4UpBending(draw, 1);
  return 1;
}

int VLT_CRcSBView::cDrawSym4UpBending(AcGiCommonDraw* draw, int index) {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return 1;
  double L = lineSize(*this, draw, 18) * m_ViewportTBCorrection;
  if (style->getAdjSize() != 0) L *= m_nmCorrection;
  AcGePoint3d p0 = m_ptInsert;
  // Symbol 0 starts at the insertion point, the other one at the end of the polyline, where
  // cDrawDoubleShear draws the second section.
  if (index != 0 && numVerts() > 0) ok(getEndPoint(p0));
  const AcGePoint3d p1 = p0 + getSym4UpBending(index);
  nextSelectionMarker(draw);
  stroke(draw, p0, p1);
  double b = std::atan2(p1.y - p0.y, p1.x - p0.x);
  const AcGeVector3d axis = normal();
  // A turn about an axis that points down runs the other way round as seen from above, so the
  // angle changes its sign to match the direction measured in plan.
  if (zAxisDown(axis) != 0) b = -b;
  // This is pi / 16, or 11.25 degrees, to either side of the shaft. With L = 10 the strokes start
  // as (-9.81, 1.95) and (-9.81, -1.95); for a shaft from (0,0) to (0,50) the first is turned to
  // (-1.95, -9.81) and runs from (-1.95, 40.19) to the tip.
  constexpr double kHead = 0.196349541;
  for (double side : {1.0, -1.0}) {
    AcGeVector3d stroke2(-L * std::cos(kHead), side * L * std::sin(kHead), 0.0);
    stroke2.rotateBy(b, axis);
    nextSelectionMarker(draw);
    stroke(draw, p1 + stroke2, p1);
  }
  return 1;
}

int VLT_CRcSBView::cDrawAsSquare(AcGiCommonDraw* draw) {
  nextSelectionMarker(draw);
  // The band shows the real width; the style's smallest diameter has no say here, unlike in
  // getSectionRadius.
  const double r = getRealDiameter() / 2000.0 * m_nmCorrection;
  AcGePoint3d s, e;
  if (numVerts() > 0) {
    ok(getStartPoint(s));
    ok(getEndPoint(e));
  }
  AcGeVector3d v = e - s;
  // A zero vector has no direction to normalise and no side to offset to.
  if (v.isZeroLength()) return 1;
  v.rotateBy(kPi / 2.0, normal());
  // v now points across the bar with the length of half its width. For s = (0,0), e = (4,0) and r
  // = 0.1, under a +Z normal, it is (0, 0.1), and the band reaches from y = -0.1 to y = 0.1.
  v = v.normal() * r;
  const AcGiFillType fill = fillOf(getParentSoB(), draw);
  draw->subEntityTraits().setFillType(fill);
  // A filled band has to be one closed polygon, as separate strokes enclose nothing to fill; an
  // unfilled one is drawn as its four sides.
  if (fill == kAcGiFillAlways) {
    const AcGePoint3d pts[5] = {s + v, e + v, e - v, s - v, s + v};
    vlt_CommonDrawPolygon(draw, 5, pts, false);
  } else {
    stroke(draw, s + v, e + v);
    stroke(draw, s - v, e - v);
    stroke(draw, s - v, s + v);
    stroke(draw, e - v, e + v);
  }
  return 1;
}

int VLT_CRcSBView::cDrawArrow4S1(AcGiCommonDraw* draw) {
  const VLT_CRcSoBView* parent = getParentSoB();
  if (parent == nullptr) return 1;
  if (draw->isDragging()) {
    if (VLT_CViewObject2ARX* app = getProtExt()) {
      AcGePoint3d pts[2] = {parent->getPtInsert(), m_ptInsert};
      // A result other than 0 means the extension has drawn the line; otherwise the ordinary way
      // below is taken.
      if (app->drawArrow4S1(parent, draw, pts) != 0) return 1;
    }
  }
  nextSelectionMarker(draw);
  const VLT_CRcStyle* style = getRcStyle();
  const double adj = style != nullptr && style->getAdjSize() != 0 ? m_nmCorrection : 1.0;
  AcGePoint3d pts[2] = {parent->getPtInsert(), m_ptInsert};
  double size = DBL_MAX;
  const bool arrows = parent->getNrOfArrows() > 0;
  const AcGeVector3d first = arrows ? parent->getVecArrowNr(0) : AcGeVector3d();
  // A first arrow vector this short gives no usable line to look for the nearest point on.
  if (arrows && first.length() > 0.0011920929) {
    const AcGePoint3d q = parent->getPtInsert();
    // The pointer starts at the point of the arrow line closest to the bar, never beyond its ends.
    // For a line from (0,0) to (10,0), a bar at (4,3) gets (4,0) and a bar at (12,3) gets (10,0).
    pts[0] = AcGeLineSeg3d(q, q + first).closestPointTo(m_ptInsert);
    // An entry without width leaves the line its whole length.
    if (const double s = lineSize(*this, draw, 20); s > 0.0) size = s * m_ViewportTBCorrection * adj;
  } else {
    // Without a usable arrow line the pointer of a kCutLin laying starts at the first corner of
    // its text block, that of other layings at the insertion point of the set of bars.
    if (parent->getLayingType() == VLT_CRcEnums::kCutLin) {
      AcGePoint3d corners[6];
      parent->getTextBlockPts(draw, corners, 1);
      pts[0] = corners[0];
    }
    lineSize(*this, draw, 24);
  }
  cDrawArrows(draw, pts, parent->getLabelFrame(draw), arrows ? 1 : 0, size);
  return 1;
}

int VLT_CRcSBView::isVisibleInVP(AcGiCommonDraw*, VLT_CRcEnums::LayingType) const {
  // A single bar is drawn in every viewport that asks; its set of bars
  // decides for the laying.
  return 1;
}
