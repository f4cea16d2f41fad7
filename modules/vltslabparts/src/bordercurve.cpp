// The shared part of area and linear objects: the border, its properties,
// the curve queries handed to it, its changes, projections and splits.
#include "vltslabparts/bordercurve.h"

#include "acad/commandline.h"
#include "gi/gi.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltmodulekit/guard.h"
#include "vltslabparts/componentinterface.h"

#include <memory>

namespace vlt::slabparts {

// Keeps one polyline, m_border, as the geometry of a component and answers the host's curve and
// entity calls from it. The property setters write the entity first and then the border. Changes
// through setPolyline, grips, stretching or transforms end in borderChanged, where derived classes
// refresh what they compute from the border. Projections and splits turn the host's polylines into
// objects of the caller's class through newOfOwnClass. Object lists come from a cache per drawing,
// which the registered application fills when a list is first asked for.
BorderCurve::BorderCurve() = default;

// borderChanged is not called here: during base construction a virtual call would not reach the
// derived override, so a derived constructor has to build its own derived data. The border gets
// the properties the entity has at this moment; later defaults need setPropertiesToSubobjects.
BorderCurve::BorderCurve(const AcDbPolyline& polyline) {
  vlt_copyPoly(polyline, m_border);
  m_border.setPropertiesFrom(this, true);
}

BorderCurve::~BorderCurve() = default;

void BorderCurve::setPolyline(const AcDbPolyline& polyline) {
  // Comes before the change because it also records the state for undo. borderChanged comes last,
  // since overrides read the new border.
  assertWriteEnabled();
  vlt_copyPoly(polyline, m_border);
  m_border.setPropertiesFrom(this, true);
  borderChanged();
}

// Needed after calls that change the entity without passing through the setters below, such as
// setDatabaseDefaults.
void BorderCurve::setPropertiesToSubobjects() { m_border.setPropertiesFrom(this, true); }

// With the names {A} and m_excludeNamed set, A gets false and B gets true; without the flag it is
// the reverse. An empty set therefore means visible for every client with the flag and for none
// without it.
bool BorderCurve::isVisibleFor(const CString& clientName) const {
  const bool named = m_clientNames.count(clientName) != 0;
  return m_excludeNamed ? !named : named;
}

void BorderCurve::borderChanged() {}

template <class Setter>
Acad::ErrorStatus BorderCurve::setOnBoth(Adesk::Boolean doSubents, Setter&& set) {
  // The entity's status decides: when it refuses a value, the border keeps its old one and the two
  // stay alike. The status of the border's own call is not passed on.
  const Acad::ErrorStatus es = set(static_cast<AcDbEntity&>(*this));
  if (es == Acad::eOk && doSubents) set(static_cast<AcDbEntity&>(m_border));
  return es;
}

Acad::ErrorStatus BorderCurve::setColor(const AcCmColor& color, Adesk::Boolean doSubents) {
  // The qualified call bypasses virtual dispatch. A plain e.setColor on this object would enter
  // this override again and recurse without end; the same holds for the other setters.
  return setOnBoth(doSubents, [&](AcDbEntity& e) { return e.AcDbEntity::setColor(color, doSubents); });
}

Acad::ErrorStatus BorderCurve::setColorIndex(Adesk::UInt16 color, Adesk::Boolean doSubents) {
  return setOnBoth(doSubents, [&](AcDbEntity& e) { return e.AcDbEntity::setColorIndex(color, doSubents); });
}

Acad::ErrorStatus BorderCurve::setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents) {
  return setOnBoth(doSubents, [&](AcDbEntity& e) { return e.AcDbEntity::setLinetype(linetypeId, doSubents); });
}

// The name forms look the record up in the object's drawing; the border,
// in no drawing, takes the record found.
Acad::ErrorStatus BorderCurve::setLinetype(const ACHAR* name, Adesk::Boolean doSubents) {
  const Acad::ErrorStatus es = AcDbEntity::setLinetype(name, doSubents);
  if (es == Acad::eOk && doSubents) m_border.AcDbEntity::setLinetype(linetypeId(), doSubents);
  return es;
}

Acad::ErrorStatus BorderCurve::setLinetypeScale(double scale, Adesk::Boolean doSubents) {
  return setOnBoth(doSubents, [&](AcDbEntity& e) { return e.AcDbEntity::setLinetypeScale(scale, doSubents); });
}

Acad::ErrorStatus BorderCurve::setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents) {
  return setOnBoth(doSubents, [&](AcDbEntity& e) { return e.AcDbEntity::setLineWeight(weight, doSubents); });
}

Acad::ErrorStatus BorderCurve::setLayer(const ACHAR* layerName, Adesk::Boolean doSubents) {
  // The last argument refuses hidden layers, here and in the form that takes an id.
  const Acad::ErrorStatus es = AcDbEntity::setLayer(layerName, doSubents, false);
  if (es == Acad::eOk && doSubents) m_border.AcDbEntity::setLayer(layerId(), doSubents, false);
  return es;
}

Acad::ErrorStatus BorderCurve::setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents) {
  return setOnBoth(doSubents, [&](AcDbEntity& e) { return e.AcDbEntity::setLayer(layerId, doSubents, false); });
}

// ---- the curve protocol of the border ----

Adesk::Boolean BorderCurve::isClosed() const { return m_border.isClosed(); }
Adesk::Boolean BorderCurve::isPeriodic() const { return m_border.isPeriodic(); }
Acad::ErrorStatus BorderCurve::getStartParam(double& param) const { return m_border.getStartParam(param); }
// Parameters are those of the polyline, whole numbers at the vertices: with four vertices the end
// is 3 for an open border and 4 for a closed one, and 1.5 is halfway along the second segment.
Acad::ErrorStatus BorderCurve::getEndParam(double& param) const { return m_border.getEndParam(param); }
Acad::ErrorStatus BorderCurve::getStartPoint(AcGePoint3d& point) const { return m_border.getStartPoint(point); }
Acad::ErrorStatus BorderCurve::getEndPoint(AcGePoint3d& point) const { return m_border.getEndPoint(point); }
Acad::ErrorStatus BorderCurve::getPointAtParam(double param, AcGePoint3d& point) const {
  return m_border.getPointAtParam(param, point);
}
Acad::ErrorStatus BorderCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  return m_border.getParamAtPoint(point, param);
}
Acad::ErrorStatus BorderCurve::getDistAtParam(double param, double& dist) const {
  return m_border.getDistAtParam(param, dist);
}
Acad::ErrorStatus BorderCurve::getParamAtDist(double dist, double& param) const {
  return m_border.getParamAtDist(dist, param);
}
Acad::ErrorStatus BorderCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  return m_border.getDistAtPoint(point, dist);
}
Acad::ErrorStatus BorderCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
  return m_border.getPointAtDist(dist, point);
}
Acad::ErrorStatus BorderCurve::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  return m_border.getFirstDeriv(param, firstDeriv);
}
Acad::ErrorStatus BorderCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  return m_border.getFirstDeriv(point, firstDeriv);
}
Acad::ErrorStatus BorderCurve::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  return m_border.getSecondDeriv(param, secDeriv);
}
Acad::ErrorStatus BorderCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  return m_border.getSecondDeriv(point, secDeriv);
}
Acad::ErrorStatus BorderCurve::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                 Adesk::Boolean extend) const {
  return m_border.getClosestPointTo(givenPoint, pointOnCurve, extend);
}
Acad::ErrorStatus BorderCurve::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                                 AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  return m_border.getClosestPointTo(givenPoint, direction, pointOnCurve, extend);
}

// ---- the entity protocol of the border ----

Acad::ErrorStatus BorderCurve::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                 const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                 AcDbIntArray& geomIds) const {
  return m_border.getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

// The grips are the border's in the border's order, which is why subMoveGripPointsAt can hand the
// host's indices back to it unchanged. An override that adds grips must sort out its own indices
// before calling on. Stretch points follow the same rule.
Acad::ErrorStatus BorderCurve::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                AcDbIntArray& geomIds) const {
  return m_border.getGripPoints(gripPoints, osnapModes, geomIds);
}

Acad::ErrorStatus BorderCurve::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return m_border.getStretchPoints(stretchPoints);
}

Acad::ErrorStatus BorderCurve::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                Adesk::GsMarker otherGsMarker) const {
  return m_border.intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus BorderCurve::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return m_border.intersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus BorderCurve::subExplode(AcDbVoidPtrArray& entitySet) const { return m_border.explode(entitySet); }

// Edge modifiers and slabs place their plug-ins' drawing at the centre of the extents, so a change
// of what counts here also moves those drawings.
Acad::ErrorStatus BorderCurve::subGetGeomExtents(AcDbExtents& extents) const {
  return m_border.getGeomExtents(extents);
}

template <class Change>
Acad::ErrorStatus BorderCurve::changeBorder(Change&& change, const vlt::kit::SourceLocation where) {
  return vlt::kit::shielded(
      vlt::kit::kCaughtException,
      [&] {
        // Must precede the change, because it saves the undo state; called afterwards it would
        // record the border already altered.
        assertWriteEnabled();
        const Acad::ErrorStatus es = change();
        VLT_ASSERT_STATUS(es);
        // After a failed change the hook is skipped, so data derived from the border is not
        // recomputed.
        if (es == Acad::eOk) borderChanged();
        return es;
      },
      where);
}

Acad::ErrorStatus BorderCurve::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return changeBorder([&] { return m_border.moveGripPointsAt(indices, offset); });
}

Acad::ErrorStatus BorderCurve::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return changeBorder([&] { return m_border.moveStretchPointsAt(indices, offset); });
}

Acad::ErrorStatus BorderCurve::subTransformBy(const AcGeMatrix3d& xform) {
  return changeBorder([&] { return m_border.transformBy(xform); });
}

Adesk::Boolean BorderCurve::subWorldDraw(AcGiWorldDraw* draw) {
  vlt::kit::shieldedVoid([&] { draw->geometry().draw(&m_border); });
  // True tells the host that no viewport draw is needed. A class drawn per viewport, like the
  // slab, has to override this and answer false.
  return Adesk::kTrue;
}

void BorderCurve::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  m_border.list();
  const AcGeVector3d n = m_border.normal();
  acutPrintf(L"Normal = (%.3f, %.3f, %.3f)\n", n.x, n.y, n.z);
}

// ---- new objects of the caller's class ----

Acad::ErrorStatus BorderCurve::ownClassFromProjection(Acad::ErrorStatus es, AcDbCurve* projected,
                                                      AcDbCurve*& out) const {
  // Owns the projection from the start, so it is deleted on each path out. `out` is written only
  // when a polyline came back; otherwise it keeps the caller's value.
  std::unique_ptr<AcDbCurve> owned(projected);
  if (es != Acad::eOk || projected == nullptr) return es;
  // Only a polyline makes an object of the class; anything else gives nothing.
  if (const AcDbPolyline* pl = AcDbPolyline::cast(projected)) {
    out = newOfOwnClass(*pl);
    return Acad::eOk;
  }
  // Reached when the projection succeeded but gave another kind of curve, from which no border can
  // be copied.
  return Acad::eNotApplicable;
}

Acad::ErrorStatus BorderCurve::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  AcDbCurve* projected = nullptr;
  const Acad::ErrorStatus es = m_border.getOrthoProjectedCurve(plane, projected);
  return ownClassFromProjection(es, projected, projCurve);
}

Acad::ErrorStatus BorderCurve::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                                 AcDbCurve*& projCurve) const {
  AcDbCurve* projected = nullptr;
  const Acad::ErrorStatus es = m_border.getProjectedCurve(plane, projDir, projected);
  return ownClassFromProjection(es, projected, projCurve);
}

namespace {

// Each piece, in the host's order, as an object of the caller's class; the
// pieces are deleted. Pieces that are no polylines make nothing.
template <class Make>
void ownClassFromPieces(AcDbVoidPtrArray& pieces, AcDbVoidPtrArray& out, Make&& make) {
  for (int i = 0; i < pieces.length(); ++i) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pieces[i]));
    // `make` must copy what it needs, as the piece is deleted at the end of this pass. `out` can
    // end up with fewer entries than `pieces`.
    if (auto* pl = AcDbPolyline::cast(piece.get())) out.append(make(*pl));
  }
}

}  // namespace

Acad::ErrorStatus BorderCurve::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  AcDbVoidPtrArray pieces;
  // The parameters must run in order along the curve: an open border from 0 to 3 split at 1.5
  // gives the pieces 0 to 1.5 and 1.5 to 3. Pieces are converted whatever the status, which is
  // returned as the host gave it.
  const Acad::ErrorStatus es = m_border.getSplitCurves(params, pieces);
  ownClassFromPieces(pieces, curveSegments, [&](AcDbPolyline& piece) {
    // The bulge of the last vertex has no effect while a piece is open, but shapes the segment
    // back to the first vertex once it is closed. For a piece of three vertices it is the bulge at
    // index 2 that is cleared. Linear objects answer false here and keep their pieces open.
    if (closesSplitPieces()) {
      // The closing segment of each piece is straight.
      if (piece.numVerts() > 0) piece.setBulgeAt(piece.numVerts() - 1, 0.0);
      piece.setClosed(true);
    }
    return newOfOwnClass(piece);
  });
  return es;
}

Acad::ErrorStatus BorderCurve::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = m_border.getSplitCurves(points, pieces);
  ownClassFromPieces(pieces, curveSegments, [&](AcDbPolyline& piece) {
    if (closesSplitPieces()) piece.setClosed(true);
    return newOfOwnClass(piece);
  });
  return es;
}

// ---- the object lists ----

std::vector<AcDbObjectId> BorderCurve::getObjects(AcRxClass* cls, const CString& listName,
                                                  VLT_CConstrCompObjectCache& cache, Adesk::UInt32& sequenceNumber,
                                                  AcDbDatabase* db) {
  // A stored list is handed out as it is, without a new search of the drawing, until the cache
  // drops or replaces it.
  if (cache.hasList(listName)) {
    sequenceNumber = cache.sequenceNumber();
    return cache.listOfObjects(listName);
  }
  if (VLT_CSE_ARX_Interface* application = VLT_CSE_ARX_Interface::instance()) {
    std::vector<AcDbObjectId> ids = application->collectObjects(cls, listName, db);
    // Stored before the number is read, because storing raises it: from 4 to 5, and the caller
    // takes away 5.
    cache.setListOfObject(listName, ids);
    sequenceNumber = cache.sequenceNumber();
    return ids;
  }
  // Without an application nothing is stored, so a request made after one is registered still
  // collects the list.
  sequenceNumber = cache.sequenceNumber();
  return {};
}

bool BorderCurve::listOf(AcRxClass* cls, VLT_CDocData<VLT_CConstrCompObjectCache>& caches, const CString& listName,
                         std::vector<AcDbObjectId>& ids, Adesk::UInt32& sequenceNumber, AcDbDatabase* db) {
  // Resolved before its first use, so that the cache and the search refer to the same drawing.
  if (db == nullptr) db = vlt::base::detail::workingDatabase();
  // getObjects overwrites sequenceNumber through the reference; without this copy the cache's
  // number would be compared with itself.
  const Adesk::UInt32 known = sequenceNumber;
  VLT_CConstrCompObjectCache& cache = caches.get(db);
  ids = getObjects(cls, listName, cache, sequenceNumber, db);
  // The number belongs to the whole cache, not to one list. A caller holding 5 for one name gets
  // true after another name's list raised it to 6, even if its own ids are the same.
  return cache.hasChanged(known);
}

}  // namespace vlt::slabparts
