// The orientation of line elements: turning one round, rotating it about
// its axis, orienting it to gravity, taking over the orientation of the
// piece it was split from, splitting it, and the class-wide operations on a
// selection of elements.
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "db/dbapserv.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/linear.h"
#include "vltmodulekit/guard.h"

#include <functional>

namespace {


// Reports a failure and swallows it, so a loop over a selection goes on with the next element.
void reportOrientationStatus(Acad::ErrorStatus es) {
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(es)").addValue(static_cast<long>(es), "es");
}

// Points closer than this to an element's mid point give it no direction.
constexpr double kSamePoint = 0.0001;

// Opens each id for write in one transaction on the working drawing and
// hands each linear element to `apply` (other objects are passed over).
Acad::ErrorStatus forEachElement(const AcArray<AcDbObjectId>& ids,
                                 const std::function<void(VLT_CPLFELinear&)>& apply) {
  // Must come first, as ids[0] is read below to find the drawing.
  if (ids.isEmpty()) return Acad::eOk;
  return vlt::kit::shielded(Acad::eOk, [&] {
    // The first id decides the drawing for the whole list; the working database steps in only when
    // that id has none.
    AcDbDatabase* db = ids[0].database();
    VLT_DOZTransactionManager tm(db != nullptr ? db : acdbHostApplicationServices()->workingDatabase());
    for (int i = 0; i < ids.length(); ++i) {
      AcDbObject* object = nullptr;
      const Acad::ErrorStatus es = tm.getObject(object, ids[i], AcDb::kForWrite, false, true);
      // An object that can't be opened is reported and passed over. The final eOk therefore
      // doesn't prove that each id was handled.
      if (es != Acad::eOk) {
        reportOrientationStatus(es);
        continue;
      }
      // A proxy stands in for an object whose class isn't loaded, so it offers none of the
      // element's methods.
      if (object->isAProxy()) continue;
      if (VLT_CPLFELinear* element = VLT_CPLFELinear::cast(object); element != nullptr) apply(*element);
    }
    return Acad::eOk;
  });
}

}  // namespace

std::pair<Acad::ErrorStatus, bool> VLT_CPLFELinear::splitAt(const AcDbObjectId& node, AcDbObjectId& newElement,
                                                           const AcDbObjectId& second, short flag) {
  // This preset is the answer when no extension is set; otherwise the extension receives it by
  // reference and can overwrite it.
  std::pair<Acad::ErrorStatus, bool> result{Acad::eInvalidInput, false};
  if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr)
    ext->splitAt(result, this, node, newElement, second, flag);
  return result;
}

Acad::ErrorStatus VLT_CPLFELinear::orientToGravity() {
  // While undo or redo runs, the element is left alone and the answer is still eOk. The same test
  // opens the other methods here that change a single element.
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  upgradeOpen();
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  return ext != nullptr ? ext->orientToGravity(this) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELinear::turnAround() {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  upgradeOpen();
  vlt::UseSystem system(this);
  if (!system) return Acad::eInvalidInput;
  // Both ids are copied before either field is written, or the first assignment would lose one of
  // them. With start A and end B, the fields become B and A, and the setters are then called with
  // B and A.
  const AcDbObjectId start = m_startNode;
  const AcDbObjectId end = m_endNode;
  // The references change places; the nodes' lists hold the element as before.
  m_startNode = end;
  m_endNode = start;
  // The fields already hold the exchanged ids when the setters run. A failing setter is reported,
  // but the turn is carried through.
  reportOrientationStatus(setStartNode(end, true));
  reportOrientationStatus(setEndNode(start, true));
  // Once the x axis is reversed, negating the normal as well keeps their cross product, the y
  // direction, where it was: (-n) x (-x) = n x x.
  if (system->get_type() == SYSTEM_1) setNormal(-normal());
  return Acad::eOk;
}

// The angle is in radians. The method turns the y direction, not the normal, and lets
// storeNormalFor derive the normal from it. With x = (1,0,0), normal (0,0,1) and a quarter turn, y
// goes from (0,1,0) to (0,0,1).
Acad::ErrorStatus VLT_CPLFELinear::rotateAboutLocalXAxis(double angle) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  upgradeOpen();
  const AcGeVector3d x = getXAxis();
  AcGeVector3d y = normal().crossProduct(x);
  y.rotateBy(angle, x);
  storeNormalFor(y.normal());
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELinear::onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d&) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  return vlt::kit::shielded(Acad::eOk, [&] {
    VLT_DOZTransactionManager tm(drawing());
    AcDbObject* object = nullptr;
    if (tm.getObject(object, otherElement, AcDb::kForRead) != Acad::eOk) return Acad::eInvalidInput;
    const auto* other = AcDbLine::cast(object);
    if (other == nullptr) return Acad::eInvalidInput;
    const AcGeVector3d n = other->normal();
    const AcGeVector3d x = getXAxis();
    // If the other piece's normal runs along this element's axis, the cross product below would be
    // zero and give no y direction, so gravity decides instead.
    if (x.isParallelTo(n)) return orientToGravity();
    storeNormalFor(n.crossProduct(x));
    return Acad::eOk;
  });
}

// ---------------------------------------------------------------- on selections

Acad::ErrorStatus VLT_CPLFELinear::rotateAboutLocalXAxis(const AcArray<AcDbObjectId>& ids, double angle) {
  return forEachElement(ids, [&](VLT_CPLFELinear& e) { reportOrientationStatus(e.rotateAboutLocalXAxis(angle)); });
}

Acad::ErrorStatus VLT_CPLFELinear::turnAround(const AcArray<AcDbObjectId>& ids) {
  return forEachElement(ids, [](VLT_CPLFELinear& e) { reportOrientationStatus(e.turnAround()); });
}

// Reversing x means exchanging the ends, so this shares the node handling of turnAround.
Acad::ErrorStatus VLT_CPLFELinear::invertX(const AcArray<AcDbObjectId>& ids) { return turnAround(ids); }

// With the axis fixed, inverting y or z is the same half turn about it.
Acad::ErrorStatus VLT_CPLFELinear::invertY(const AcArray<AcDbObjectId>& ids) {
  return forEachElement(ids, [](VLT_CPLFELinear& e) { e.setNormal(-e.normal()); });
}

Acad::ErrorStatus VLT_CPLFELinear::invertZ(const AcArray<AcDbObjectId>& ids) { return invertY(ids); }

Acad::ErrorStatus VLT_CPLFELinear::setYDirection(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& direction) {
  return forEachElement(ids, [&](VLT_CPLFELinear& e) {
    // The normal is x cross the wanted y, so only the part of the direction square to the axis
    // counts. With x = (1,0,0) and direction (1,1,0), z is (0,0,1) and y becomes (0,1,0). A
    // direction along the axis gives zero, and the element keeps its normal.
    const AcGeVector3d z = e.getXAxis().crossProduct(direction);
    if (!z.isZeroLength()) e.setNormal(z.normal());
  });
}

Acad::ErrorStatus VLT_CPLFELinear::setZDirection(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& direction) {
  if (direction.isZeroLength())
    VLT_REPORT("zDir.isZeroLength() == Adesk::kFalse")
        .addValue(direction.x, "zDir.x").addValue(direction.y, "zDir.y").addValue(direction.z, "zDir.z");
  // storeNormalFor takes a y direction, hence z cross x: direction (0,0,1) and x = (1,0,0) hand it
  // (0,1,0).
  return forEachElement(ids, [&](VLT_CPLFELinear& e) { e.storeNormalFor(direction.crossProduct(e.getXAxis())); });
}

// The direction is worked out anew from each element's own mid point, so elements in one selection
// can end up with different normals.
Acad::ErrorStatus VLT_CPLFELinear::setYDirectionTowardsPoint(const AcArray<AcDbObjectId>& ids,
                                                             const AcGePoint3d& point) {
  return forEachElement(ids, [&](VLT_CPLFELinear& e) {
    const AcGePoint3d mid = e.getPointOnLine(0.5);
    if (point.distanceTo(mid) < kSamePoint) return;
    const AcGeVector3d z = e.getXAxis().crossProduct((point - mid).normal());
    if (!z.isZeroLength()) e.setNormal(z.normal());
  });
}

Acad::ErrorStatus VLT_CPLFELinear::setZDirectionTowardsPoint(const AcArray<AcDbObjectId>& ids,
                                                             const AcGePoint3d& point) {
  return forEachElement(ids, [&](VLT_CPLFELinear& e) {
    const AcGePoint3d mid = e.getPointOnLine(0.5);
    if (point.distanceTo(mid) < kSamePoint) return;
    // This direction is the wanted z, so the y direction for storeNormalFor is again z cross x, as
    // in setZDirection.
    const AcGeVector3d d = (point - mid).normal();
    const AcGeVector3d x = e.getXAxis();
    if (d.isCodirectionalTo(x)) return;
    e.storeNormalFor(d.crossProduct(x));
  });
}

Acad::ErrorStatus VLT_CPLFELinear::orientToGravity(const AcArray<AcDbObjectId>& ids) {
  return forEachElement(ids, [](VLT_CPLFELinear& e) { reportOrientationStatus(e.orientToGravity()); });
}
