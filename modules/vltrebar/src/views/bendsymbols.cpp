// The bending symbols at the two ends of a view: a circle (open for up
// bending, filled), an X for down bending and a side stroke along the bar
// for bending to the right or left. Bar-mark views place them on the bar
// as drawn (scaled, schematic, capped); layings take their set list's.
#include "classes/leafcast.h"
#include "classes/openbyid.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "vltbase/commondraw.h"
#include "vltbase/polygeom.h"
#include "vltrebar/bmview.h"
#include "vltrebar/resources.h"
#include "vltrebar/sobview.h"
#include "views/drawsupport.h"

using namespace vlt::rebar::viewdraw;

namespace {

// The linetype of bending symbols, read once for the run.
const CString& symbolLinetype() {
  static const CString name = [] {
    CString out;
    return vlt_loadResString(out, 4, L"AUSGEZOGEN");
  }();
  return name;
}

const VLT_CRcBMView* asBarMarkView(const VLT_CViewObject& view) { return vlt::rebar::leafCast<VLT_CRcBMView>(&view); }

// A closed bar-mark view ends its symbols half way round.
bool closedBarMarkView(const VLT_CViewObject& view, const AcDbPolyline& polyline) {
  if (asBarMarkView(view) == nullptr || view.getExInFwReestablish() != 0 || polyline.numVerts() < 2) return false;
  AcGePoint3d start, end;
  return polyline.getStartPoint(start) == Acad::eOk && polyline.getEndPoint(end) == Acad::eOk && start.isEqualTo(end);
}

}  // namespace

AcGeVector3d VLT_CViewObject::getBendingSymbolNormal() const {
  if (const VLT_CRcBMView* bm = asBarMarkView(*this); bm != nullptr && !bm->getSetOfBarId().isNull())
    if (const VLT_CRcSoBView* set = bm->getRcSoBView()) return set->normal();
  return normal();
}

void VLT_CViewObject::cDrawBendingSymbols(AcGiCommonDraw* draw) {
  if (draw == nullptr) return;
  for (int end = 0; end < 2; ++end) {
    const BendingSymbol symbol = getBendingSymbol(end);
    if (symbol == kNoSymbol) continue;
    if (getRcStyle() == nullptr) continue;
    // An entry without width gives symbols of no size.
    const double size = lineSize(*this, draw, 18) * m_ViewportTBCorrection;
    draw->subEntityTraits().setLineType(vltGetLinetypeId(this, symbolLinetype()));
    // The bar as drawn.
    AcDbPolyline bar;
    vlt_copyPoly(*this, bar);
    if (const VLT_CRcBMView* bm = asBarMarkView(*this)) {
      AcGePolyline3d bar3d = get3DBarData();
      bm->correct4ScaleFactor(bar, bar3d);
      if (bm->isASideCapped() != 0) bm->makeCappedPolyline(bar);
    }
    const unsigned int n = bar.numVerts();
    if (n == 0) continue;
    AcGePoint3d point;
    if (end == 0) {
      ok(bar.getStartPoint(point));
    } else if (closedBarMarkView(*this, bar)) {
      const int vertex = static_cast<int>((n - 1) / 2) - 1;
      ok(bar.getPointAt(static_cast<unsigned int>(vertex < 0 ? 0 : vertex), point));
    } else {
      ok(bar.getEndPoint(point));
    }
    switch (symbol) {
      case kDownBending:
        cDrawBendingSymbolDown(draw, point, size);
        break;
      case kRightDown:
      case kLeftDown:
        cDrawBendingSymbolSide(draw, point, 2.0 * size, end == 0, symbol);
        break;
      case kUpBending:
      case kFilledCircle:
        cDrawBendingSymbolUp(draw, point, size, symbol);
        break;
      default:
        break;
    }
  }
}

void VLT_CViewObject::cDrawBendingSymbolUp(AcGiCommonDraw* draw, const AcGePoint3d& point, double size,
                                          BendingSymbol symbol) {
  draw->subEntityTraits().setFillType(symbol == kFilledCircle ? kAcGiFillAlways : kAcGiFillNever);
  vlt_CommonDrawCircle(draw, point, size / 2.0, getBendingSymbolNormal());
}

void VLT_CViewObject::cDrawBendingSymbolDown(AcGiCommonDraw* draw, const AcGePoint3d& point, double size) {
  const AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  AcGeVector3d v = db != nullptr ? db->ucsxdir() : AcGeVector3d::kXAxis;
  if (v.isZeroLength()) v = AcGeVector3d::kXAxis;
  const AcGeVector3d axis = getBendingSymbolNormal();
  v = v.normal() * (size / 2.0);
  v.rotateBy(kPi / 4.0, axis);
  stroke(draw, point - v, point + v);
  v.rotateBy(kPi / 2.0, axis);
  stroke(draw, point - v, point + v);
}

void VLT_CViewObject::cDrawBendingSymbolSide(AcGiCommonDraw* draw, const AcGePoint3d& point, double size, bool atStart,
                                            BendingSymbol symbol) {
  const AcGeVector3d axis = getBendingSymbolNormal();
  AcGeVector3d v(atStart ? size : -size, 0.0, 0.0);
  v.rotateBy(symbol == kLeftDown ? kPi / 4.0 : -kPi / 4.0, axis);
  double param = atStart ? 0.0 : 1.0;
  const bool bm = asBarMarkView(*this) != nullptr;
  if (!atStart && bm) {
    const int n = static_cast<int>(numVerts());
    param = closedBarMarkView(*this, *this) ? static_cast<double>((n - 1) / 2) - 1.0000000002220446 : n - 1.0;
  }
  // A derivative of no length gives no direction either.
  const auto direction = [this](double at, AcGeVector3d& d) {
    return getFirstDeriv(at, d) == Acad::eOk && !d.isZeroLength();
  };
  AcGeVector3d derivative;
  if (!direction(param, derivative) && !direction(atStart ? 0.0001 : 0.99999, derivative)) {
    // No direction: a bar-mark view drops the symbol of this end.
    if (bm) {
      if (auto* self = vlt::rebar::openForWrite<VLT_CRcBMView>(*this, objectId()))
        self->setBendingSymbol(kNoSymbol, atStart ? 0 : 1);
      else if (isWriteEnabled())
        setBendingSymbol(kNoSymbol, atStart ? 0 : 1);
    }
    return;
  }
  const AcGeVector3d x = vlt_GetArbitraryXAxis(normal());
  v.rotateBy(x.angleTo(derivative, normal()), axis);
  stroke(draw, point, point + v);
}
