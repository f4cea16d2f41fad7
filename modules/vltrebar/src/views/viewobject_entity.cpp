// The platform behaviour every view shares: the entry into drawing, proxy
// graphics, cloning, snapping, intersections, extents and the check.
#include "classes/leafcast.h"
#include "vltrebar/viewobject.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbextents.h"
#include "ge/line3d.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltbase/hostservices.h"
#include "vltbase/ostream.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/additions.h"
#include "vltrebar/bmview.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/polylinequeries.h"
#include "vltrebar/resources.h"
#include "vltrebar/sbview.h"
#include "vltrebar/sobview.h"
#include "constants.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace {

using vlt::kit::kCaughtException;
// A full turn plus about 2.2e-10, so that an angle rounded up to exactly 2*pi still passes the
// strict "less than" in check().
constexpr double kTwoPiEps = 6.283185307401631;
using vlt::rebar::constants::kTolerance7Digits;

// One flag for all views, not one per object: check() hands it to its CheckScope and does nothing
// when run() answers false.
bool g_viewCheckRunning = false;
// Every second BREAK query tells the user, the first one included.
bool g_viewobjectEntityBreakToldLast = false;

// The four corners of a box at its minimum Z.
void corners(const AcDbExtents& box, AcGePoint3d out[4]) {
  // The corners go round the rectangle, so out[i] and out[(i + 1) % 4] bound one side, which
  // isInExtents() relies on; another order would give it diagonals. A box from (0,0) to (4,2)
  // yields (0,0), (4,0), (4,2), (0,2).
  const AcGePoint3d lo = box.minPoint();
  const AcGePoint3d hi = box.maxPoint();
  out[0] = lo;
  out[1] = AcGePoint3d(hi.x, lo.y, lo.z);
  out[2] = AcGePoint3d(hi.x, hi.y, lo.z);
  out[3] = AcGePoint3d(lo.x, hi.y, lo.z);
}

// The intersection is spatial: segments that cross in plan but lie at different Z do not meet.
// Callers that want a test in plan have to bring both to one height first.
bool segmentsCross(const AcGePoint3d& a0, const AcGePoint3d& a1, const AcGePoint3d& b0, const AcGePoint3d& b1) {
  const AcGeLineSeg3d a(a0, a1);
  const AcGeLineSeg3d b(b0, b1);
  AcGePoint3d at;
  return a.intersectWith(b, at);
}

// Whether the point lies within the box (its X and Y).
bool within(const AcDbExtents& box, const AcGePoint3d& p) {
  const AcGePoint3d lo = box.minPoint();
  const AcGePoint3d hi = box.maxPoint();
  // The box is widened by the tolerance on each side, so a corner lying on the edge counts as
  // inside.
  return p.x >= lo.x - kTolerance7Digits && p.x <= hi.x + kTolerance7Digits && p.y >= lo.y - kTolerance7Digits &&
         p.y <= hi.y + kTolerance7Digits;
}

}  // namespace

// Prepares one drawing pass. 1 means go on; 0 means draw nothing, and then the marker and both
// corrections keep the values of the pass before.
int VLT_CViewObject::commonDrawBase(AcGiCommonDraw* draw) {
  if (getExportLayoutIsActive()) return 0;
  if (isErased()) return 0;
  // Each pass starts again at 1, so the parts drawn after calls of nextSelectionMarker() get 2, 3
  // and so on, and a marker depends on the order of drawing.
  m_SelectionMarker = 1;
  if (draw != nullptr) draw->subEntityTraits().setSelectionMarker(m_SelectionMarker);
  // Only a view without an object id, one not yet in a drawing, has this correction worked out
  // anew from its insertion point; a view in a drawing keeps the value it has.
  if (objectId().isNull()) m_nmCorrection = vlt_getNM(m_ptInsert, static_cast<int>(m_nmCorrection), this);
  m_ViewportTBCorrection = vlt_GetViewPortTBCorrection(draw);
  return 1;
}

// The marker advances even without a draw context, so the numbering does not depend on whether
// there is one.
int VLT_CViewObject::nextSelectionMarker(AcGiCommonDraw* draw) {
  ++m_SelectionMarker;
  if (draw != nullptr) draw->subEntityTraits().setSelectionMarker(m_SelectionMarker);
  return m_SelectionMarker;
}

// The answer steers the platform: kTrue ends the drawing with this pass, kFalse makes it go on to
// viewportDraw() for the viewports. Deferred views and the world-only mode answer kTrue, the usual
// case kFalse.
Adesk::Boolean VLT_CViewObject::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    const CString command = vltGetCurrentCmd();
    if (command == L"WBLOCK") VLT_CAcMeshField::setLoadComplete(1);
    if (vlt::rebar::redrawnOnceLoaded(this)) {
      // Nothing is drawn now, and kTrue keeps the viewport pass from drawing either. The mark
      // stays until a world-only pass below has drawn the view.
      m_DrawDeferred = 1;
      return Adesk::kTrue;
    }
    if (VLT_CAcMeshField::getOnlyWorldDraw() != 0) {
      // The scaler has to exist before commonDraw() and lives to the end of this block, so it
      // covers the whole drawing. m_WorldDrawActive is set only around that one call.
      VLT_CDrawScaler scaler(draw);
      m_WorldDrawActive = 1;
      commonDraw(draw);
      m_WorldDrawActive = 0;
      m_DrawDeferred = 0;
      return Adesk::kTrue;
    }
    // An existing set of bars that is redrawn by one of these commands is noted for another redraw
    // afterwards. Drag images and other kinds of regeneration are left out, so the request comes
    // from the regular display alone.
    if (vlt::rebar::leafCast<VLT_CRcSoBView>(this) != nullptr && !isNewObject() && draw != nullptr && !draw->isDragging() &&
        draw->regenType() == kAcGiStandardDisplay &&
        (command == L"MOVE" || command == L"ROTATE" || command == L"COPY" || command == L"DROPGEOM"))
      addRedrawAfterCommand(this);
    return Adesk::kFalse;
  });
}

void VLT_CViewObject::saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) {
  vlt::kit::shieldedVoid([&] {
    if (!vlt::rebar::proxyGraphicsWanted()) return;
    // The drawing's scale counts also for a drawing made and written by a
    // program.
    vlt::rebar::drawAtDrawingScale(draw, [&] {
      // The base polyline writes first and commonDraw() adds the view's own graphics to the same
      // draw object; both run inside the scale set by the enclosing call.
      AcDbPolyline::saveAs(draw, type);
      commonDraw(draw);
    });
  });
}

Acad::ErrorStatus VLT_CViewObject::decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                                    AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // The protocol extension decides on a replacement. Without one the answer is eOk and the
    // output arguments stay as the caller set them.
    if (VLT_CViewObject2ARX* app = getProtExt())
      return app->decomposeViewForSave(this, version, replaceObj, replaceId, exchangeXData);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CViewObject::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Without the protocol extension a view is not copied: the clone is null and the status still
    // eOk, so the caller has to test the pointer and not the status alone.
    if (getProtExt() != nullptr) return AcDbPolyline::subDeepClone(owner, clone, idMap, isPrimary);
    clone = nullptr;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CViewObject::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                  Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // The same rule as in subDeepClone(): no extension, no clone, no error.
    if (getProtExt() != nullptr) return AcDbPolyline::subWblockClone(owner, clone, idMap, isPrimary);
    clone = nullptr;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CViewObject::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // The manager and the lock must outlive the query. They are destroyed in reverse order, so the
    // lock goes first and the manager after it.
    VLT_DOZTransactionManager manager(database(), false);
    VLT_CSimpleDocLockDBX lock;
    return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                              snapPoints, geomIds);
  });
}

// Without a projection plane the module's own vlt_intersectWith() does the work; the overload with
// a plane turns to the platform instead.
Acad::ErrorStatus VLT_CViewObject::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                    AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                    Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_DOZTransactionManager manager(database(), false);
    VLT_CSimpleDocLockDBX lock;
    return vlt_intersectWith(this, ent, intType, points, static_cast<int>(thisGsMarker),
                             static_cast<int>(otherGsMarker));
  });
}

Acad::ErrorStatus VLT_CViewObject::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                    const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                    Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // TRIM is the only command that restricts this. During it a VLT_CRcSBView still gets the
    // platform's answer, as does a VLT_CRcBMView whose getExInFwReestablish() is 0; a set of bars,
    // for example, answers eNotApplicable. Outside TRIM every view is let through.
    const bool platform = vlt::rebar::leafCast<VLT_CRcSBView>(this) != nullptr || vltGetCurrentCmd() != L"TRIM" ||
                          (vlt::rebar::leafCast<VLT_CRcBMView>(this) != nullptr && getExInFwReestablish() == 0);
    if (!platform) return Acad::eNotApplicable;
    // The qualified name goes straight to AcDbEntity and passes over the polyline's own version.
    return AcDbEntity::subIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
  });
}

// Intersections of the bare polyline. The qualified call avoids the overrides above, and nothing
// is shielded here, so an exception reaches the caller.
Acad::ErrorStatus VLT_CViewObject::polyIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                     Adesk::GsMarker otherGsMarker) const {
  return AcDbPolyline::subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}

// Transforms the polyline part only: the qualified call does not dispatch to a view's own
// subTransformBy().
Acad::ErrorStatus VLT_CViewObject::transformByAsPolyline(const AcGeMatrix3d& xform) {
  return AcDbPolyline::subTransformBy(xform);
}

AcDbEntity* VLT_CViewObject::subSubentPtr(const AcDbFullSubentPath& path) const {
  return vlt::kit::shielded(static_cast<AcDbEntity*>(nullptr), [&] { return vltsubentPtr(this, path); });
}

Acad::ErrorStatus VLT_CViewObject::getDistAtParam(double param, double& dist) const {
  return vlt::kit::shielded(kCaughtException, [&] { return vlt::rebar::distAtParamAtLeast(*this, param, dist); });
}

Acad::ErrorStatus VLT_CViewObject::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                     Adesk::Boolean extend) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // The flag is shared by the whole file, so telling and keeping quiet alternate across all
    // views and not for each view separately.
    return vlt::rebar::closestPointOrBreakNotice(*this, givenPoint, pointOnCurve, extend != 0,
                                                 g_viewobjectEntityBreakToldLast);
  });
}

Acad::ErrorStatus VLT_CViewObject::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Without the extension no curve is added and the status is still eOk; a caller has to look at
    // the array to learn whether there are curves.
    if (VLT_CViewObject2ARX* app = getProtExt()) return app->getOffsetCurvesView(this, offsetDist, offsetCurves);
    return Acad::eOk;
  });
}

// Both forms of extend() accept the request and leave the view as it is.
Acad::ErrorStatus VLT_CViewObject::extend(double) { return Acad::eOk; }
Acad::ErrorStatus VLT_CViewObject::extend(Adesk::Boolean, const AcGePoint3d&) { return Acad::eOk; }

void VLT_CViewObject::dwgOutFieldsPurge(AcDbDwgFiler* filer) const {
  vlt::kit::shieldedVoid([&] {
    if (VLT_CViewObject2ARX* app = getProtExt()) app->dwgOutPurgeRefs(this, filer);
  });
}

// Extents.

Acad::ErrorStatus VLT_CViewObject::subGetGeomExtents(AcDbExtents& extents) const {
  // Angle 0 and flag 0 select the direct way in getGeomExtents(), which never sets the base point,
  // so the local one is only a placeholder.
  AcGePoint3d base;
  return getGeomExtents(extents, 0.0, base, 0);
}

// Measures the view along axes turned by the angle, relative to a base point. The view draws
// itself into a recorder, the recorded points are taken, and the base is set to the first of them.
// Points are added to the extents passed in, which are not reset.
Acad::ErrorStatus VLT_CViewObject::getGeomExtents(AcDbExtents& extents, double angle, AcGePoint3d& base,
                                                  int flag) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // The extents stay untouched here although the status is eOk. A caller that began with default
    // extents recognises this by a minimum above the maximum, as isInExtents() does.
    if (vltGetCurrentCmd() == L"3DORBIT") return Acad::eOk;
    // A view of another drawing than the working one is drawn in its own
    // drawing, without a viewport.
    const bool foreign = database() != nullptr && database() != acdbHostApplicationServices()->workingDatabase();
    VLT_CSimpleDocLockDBX lock;
    // A flag other than 0 forces the recording even at angle 0, which is the way to obtain the
    // base point.
    if (std::fabs(angle) <= kTolerance7Digits && flag == 0) return vlt_getGeomExtents(this, extents);
    VLT_CGiWorldDraw recorder(kVltRegenExtents);
    std::vector<AcGePoint3d> recorded;
    const auto take = [&](const std::vector<AcGeLineSeg3d>& lines, const std::vector<AcGeCircArc3d>& arcs) {
      for (const AcGeLineSeg3d& line : lines) {
        recorded.push_back(line.startPoint());
        recorded.push_back(line.endPoint());
      }
      for (const AcGeCircArc3d& arc : arcs) {
        recorded.push_back(arc.startPoint());
        recorded.push_back(arc.endPoint());
      }
    };
    // Drawing is not const: even this query can change members such as m_DrawDeferred.
    auto* self = const_cast<VLT_CViewObject*>(this);
    // As for the platform, a true answer means the world pass was the whole drawing; only on false
    // is the viewport pass recorded as well.
    if (self->worldDraw(&recorder)) {
      take(recorder.myGeometry().getLineSegs(), recorder.myGeometry().getCircArcs());
    } else if (!foreign) {
      VLT_CGiViewportDraw viewport(vltGetCurViewportObjectIdDBX(), static_cast<AcGiRegenType>(kVltRegenExtents));
      self->viewportDraw(&viewport);
      take(viewport.myGeometry().getLineSegs(), viewport.myGeometry().getCircArcs());
    } else {
      VLT_CGiViewportDraw viewport(AcDbObjectId::kNull, static_cast<AcGiRegenType>(kVltRegenExtents));
      self->viewportDraw(&viewport);
      take(viewport.myGeometry().getLineSegs(), viewport.myGeometry().getCircArcs());
    }
    // A view that deferred its drawing or drew no lines or arcs ends here, with extents and base
    // unchanged.
    if (recorded.empty()) return Acad::eOk;
    base = recorded.front();
    AcGeMatrix3d turn;
    // Turning back by the angle lays the view's direction on the X axis. With normal +Z, base
    // (10,10) and a quarter turn, the point (10,14) becomes the offset (0,4) and then (4,0).
    turn.setToRotation(-angle, normal(), AcGePoint3d::kOrigin);
    for (std::size_t i = 0; i < recorded.size(); i += 2)
      extents.addPoint(AcGePoint3d::kOrigin + (recorded[i] - base).transformBy(turn));
    return Acad::eOk;
  });
}

// Answers 1 when the view's box and the given one overlap in plan: first by crossing sides, then
// by a corner of one lying in the other, which catches a box wholly inside.
int VLT_CViewObject::isInExtents(const AcDbExtents& given) const {
  return vlt::kit::shielded(0, [&] {
    const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(this);
    if (bmView != nullptr) bmView->nextWdOutLine();
    AcDbExtents own;
    const Acad::ErrorStatus es = subGetGeomExtents(own);
    // Reset before the status is looked at, so that a failed query does not leave the outline
    // request standing.
    if (bmView != nullptr) bmView->nextWdReset();
    if (es != Acad::eOk) return 0;
    own.transformBy(VLT_CDrawScaler::getScaleMatrixInverse());
    AcGePoint3d lo = own.minPoint();
    AcGePoint3d hi = own.maxPoint();
    // Extents that never received a point have their minimum above their maximum; such a view is
    // nowhere.
    if (lo.x > hi.x) return 0;
    const double givenLow = given.minPoint().z;
    const double givenHigh = given.maxPoint().z;
    // Sides meet only at equal Z, so a view with depth whose Z range overlaps the window's is
    // flattened onto the window's lower Z. A view from 0 to 5 and a window from 2 to 3 are then
    // both compared at 2 instead of at 0 and 2.
    if (hi.z - lo.z > kTolerance7Digits && lo.z <= givenHigh && hi.z >= givenLow) {
      lo.z = givenLow;
      hi.z = givenLow;
      own = AcDbExtents(lo, hi);
    }
    AcGePoint3d a[4];
    AcGePoint3d b[4];
    corners(own, a);
    corners(given, b);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        if (segmentsCross(a[i], a[(i + 1) % 4], b[j], b[(j + 1) % 4])) return 1;
    // A corner of either box within the other: a view inside the window, or
    // a window inside the view's box.
    for (int i = 0; i < 4; ++i)
      if (within(given, a[i]) || within(own, b[i])) return 1;
    return 0;
  });
}

// Check.

void VLT_CViewObject::check() const {
  vlt::rebar::CheckScope scope(g_viewCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_nmCorrection > 0);
  VLT_ASSERT(m_KindOfBlock == VLT_CNBEnums::kNoBlock || m_KindOfBlock == VLT_CNBEnums::kStdBlock);
  // Angles have to be stored reduced to one positive turn: -0.1 fails and must be kept as 2*pi -
  // 0.1.
  VLT_ASSERT(m_Angle >= 0 && m_Angle < kTwoPiEps);
  VLT_ASSERT(m_AnglePoly >= 0 && m_AnglePoly < kTwoPiEps);
  VLT_ASSERT(m_TransformYourself == TRUE || m_TransformYourself == FALSE);
  m_EndMarker.check();
  if (numVerts() > 2) {
    AcGePoint3d p;
    if (AcDbPolyline::getStartPoint(p) == Acad::eOk) {
      // Besides huge values this also catches infinity and NaN, since a comparison with NaN is
      // false.
      VLT_ASSERT(std::fabs(p.x) <= FLT_MAX && std::fabs(p.y) <= FLT_MAX);
    }
    if (AcDbPolyline::getEndPoint(p) == Acad::eOk) {
      VLT_ASSERT(std::fabs(p.x) <= FLT_MAX && std::fabs(p.y) <= FLT_MAX);
    }
  }
  VLT_ASSERT(m_AdditionsIdList.length() >= 0);
  // Ids can be opened only through a drawing, so for a view outside one the check ends with its
  // own members.
  if (database() == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(database());
    for (const AcDbObjectId& id : m_AdditionsIdList) {
      AcDbObject* object = nullptr;
      // An id that is null or cannot be opened is passed over without an assertion, and so is an
      // object of another class below.
      if (id.isNull() || manager.getObject(object, id, AcDb::kForRead, false) != Acad::eOk || object == nullptr)
        continue;
      if (const auto* addition = dynamic_cast<const VLT_CAdditions*>(object)) addition->check();
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: the members alone are checked.
  }
}
