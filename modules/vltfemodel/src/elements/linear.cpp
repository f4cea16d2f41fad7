// The line element base: node references and the nodes' lists of connected
// elements, the local coordinate system, and the host operations the editor
// application's extension carries out (with their fallbacks without it).
#include "vltfemodel/linear.h"

#include "acad/commandline.h"
#include "db/dbapserv.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/fefunctions.h"
#include "vltfemodel/node.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"

// Gives line-shaped elements their link to a start and an end node, a local coordinate system
// built from the line's direction and normal, and the host's entity and curve protocol. Setting a
// node updates the reference, the node's list of connected elements and, on request, the end
// point, after which the normal is squared to the new axis. Editing, drawing and many curve
// queries go to a protocol extension when there is one; otherwise they fall back on the host's
// line or entity, or return a fixed status. Handlers that change nodes or geometry hold back
// during undo and redo.
ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CPLFELinear, AcDbLine);

// Shared by all line elements, so the hint about the missing module appears once and not for each
// element.
bool VLT_CPLFELinear::ms_displayLoadArxWarning = true;

namespace {


// Records a failure without stopping the caller, which carries on with its own handling.
void reportStatus(Acad::ErrorStatus es) {
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(es)").addValue(static_cast<long>(es), "es");
}

constexpr unsigned kRefSysSize = 6;
constexpr unsigned kTextSize = 4;

}  // namespace

VLT_CPLFELinear::VLT_CPLFELinear() = default;
VLT_CPLFELinear::~VLT_CPLFELinear() = default;

// An element not yet added to a drawing has no database of its own, so the host's working database
// stands in.
AcDbDatabase* VLT_CPLFELinear::drawing() const {
  if (AcDbDatabase* db = database(); db != nullptr) return db;
  return acdbHostApplicationServices()->workingDatabase();
}

void VLT_CPLFELinear::warnMissingEditor() {
  if (!ms_displayLoadArxWarning) return;
  // Cleared before printing, so further calls return at the test above.
  ms_displayLoadArxWarning = false;
  const CString text = VLT_FE::vlt_plfeDbx_str(101, L"Load VeltPLFE.arx module to modify line elements.");
  acutPrintf(L"\n%s\n", text.GetString());
}

// ---------------------------------------------------------------- settings

double VLT_CPLFELinear::getVis_RefSys_size() const {
  vlt::UseSystem system(this);
  // Without a system there are no settings to read, and 1.0 serves as a neutral size.
  if (!system) return 1.0;
  return system->visSettings().getSize(kRefSysSize);
}

double VLT_CPLFELinear::getVis_text_size() const {
  vlt::UseSystem system(this);
  if (!system) return 1.0;
  return system->visSettings().getSize(kTextSize);
}

// ---------------------------------------------------------------- geometry

AcGePoint3d VLT_CPLFELinear::getStartPoint() const {
  assertReadEnabled();
  return startPoint();
}

AcGePoint3d VLT_CPLFELinear::getEndPoint() const {
  assertReadEnabled();
  return endPoint();
}

AcDbObjectId VLT_CPLFELinear::getStartNodeId() const {
  assertReadEnabled();
  return m_startNode;
}

AcDbObjectId VLT_CPLFELinear::getEndNodeId() const {
  assertReadEnabled();
  return m_endNode;
}

double VLT_CPLFELinear::length() const { return startPoint().distanceTo(endPoint()); }

// Interpolates from start to end without clamping. On a line from (0,0,0) to (8,0,0), 0.25 gives
// (2,0,0) and 1.5 gives (12,0,0), beyond the end. A negative ratio is reported but still
// evaluated: -0.5 gives (-4,0,0).
AcGePoint3d VLT_CPLFELinear::getPointOnLine(double ratio) const {
  if (!isReadEnabled() && !isWriteEnabled()) VLT_REPORT("isReadEnabled() || isWriteEnabled()");
  if (ratio < 0.0) VLT_REPORT("ratio >= 0.0").addValue(ratio, "ratio");
  const AcGePoint3d start = startPoint();
  return start + ratio * (endPoint() - start);
}

// Builds the axes from the line: x runs from start to end, z is the normal and y is z cross x. For
// x = (1,0,0) and normal (0,0,1), y is (0,1,0). A normal that leans along the axis is returned
// leaning, so x and z are perpendicular only if the stored normal is; updateLocalCoordinateSystem
// sees to that.
void VLT_CPLFELinear::getLocalCoordinateSystem(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y,
                                               AcGeVector3d& z) const {
  origin = startPoint();
  x = (endPoint() - origin).normalize();
  z = normal().normalize();
  // A normal along the axis would make the cross product below zero and leave y without a
  // direction, so some perpendicular is taken instead.
  if (z.isParallelTo(x)) z = x.perpVector();
  y = z.crossProduct(x).normalize();
}

AcGeVector3d VLT_CPLFELinear::getXAxis() const { return (endPoint() - startPoint()).normalize(); }

// Uses the stored normal directly, and so agrees with getLocalCoordinateSystem as long as the
// normal does not run along the axis.
AcGeVector3d VLT_CPLFELinear::getYAxis() const { return normal().crossProduct(getXAxis()).normalize(); }

// Turns a wanted y direction into the normal the host line stores. Only the part of y across the
// axis counts: with the axis (1,0,0), both (0,2,0) and (3,1,0) lead to the normal (0,0,1).
void VLT_CPLFELinear::storeNormalFor(const AcGeVector3d& y) {
  const AcGeVector3d z = getXAxis().crossProduct(y);
  // A direction along the axis leaves the normal as it is.
  if (z.isZeroLength()) return;
  setNormal(z.normal());
}

// Makes the stored normal perpendicular to the axis again after an end has moved. It needs two
// distinct end points and both nodes, so an element still being connected is skipped until its
// second node is set.
void VLT_CPLFELinear::updateLocalCoordinateSystem() {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  if (startPoint().isEqualTo(endPoint()) || m_startNode.isNull() || m_endNode.isNull()) return;
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  getLocalCoordinateSystem(origin, x, y, z);
  if (!x.isParallelTo(z)) y = z.crossProduct(x);
  // Crossing x with y drops the part of z along the axis. With x = (1,0,0) and normal (0.6,0,0.8),
  // y is (0,0.8,0) and z becomes (0,0,1).
  z = x.crossProduct(y).normalize();
  setNormal(z);
  y = z.crossProduct(x);
  // A check only: the normal has already been stored, and a failure is reported with all nine
  // components.
  const bool valid = x.isPerpendicularTo(y) && y.isPerpendicularTo(z) && x.isPerpendicularTo(z) &&
                     !x.isZeroLength() && !y.isZeroLength() && !z.isZeroLength();
  if (!valid) {
    VLT_REPORT("isValidCoordinateSystem(x,y,z)")
        .addValue(x.x, "x.x").addValue(x.y, "x.y").addValue(x.z, "x.z")
        .addValue(y.x, "y.x").addValue(y.y, "y.y").addValue(y.z, "y.z")
        .addValue(z.x, "z.x").addValue(z.y, "z.y").addValue(z.z, "z.z");
  }
  // Tells the host that the display is stale, since the local axes may have turned.
  recordGraphicsModified();
}

// Compares position only, in either direction: an element from (0,0,0) to (5,0,0) matches one from
// (5,0,0) to (0,0,0). The tolerance applies to the end points, while the direction test before it
// uses the library's default.
bool VLT_CPLFELinear::isGeometricallyIdenticalTo(const VLT_CPLFELinear& other, double tolerance) const {
  return vlt::kit::shielded(false, [&] {
    if (!getXAxis().isParallelTo(other.getXAxis())) return false;
    AcGeTol tol;
    tol.setEqualPoint(tolerance);
    const AcGePoint3d s = startPoint(), e = endPoint(), os = other.startPoint(), oe = other.endPoint();
    return (s.isEqualTo(os, tol) && e.isEqualTo(oe, tol)) || (s.isEqualTo(oe, tol) && e.isEqualTo(os, tol));
  });
}

// ---------------------------------------------------------------- nodes

Acad::ErrorStatus VLT_CPLFELinear::setStartNode(const AcDbObjectId& node, bool updateGeometry) {
  return setNode(m_startNode, node, updateGeometry, true);
}

Acad::ErrorStatus VLT_CPLFELinear::setEndNode(const AcDbObjectId& node, bool updateGeometry) {
  return setNode(m_endNode, node, updateGeometry, false);
}

// Common path for both ends. A changed node must be a readable node object, otherwise
// eInvalidInput comes back and nothing is altered. A null id therefore cannot clear an existing
// reference, while null on an empty reference is a successful no-op.
Acad::ErrorStatus VLT_CPLFELinear::setNode(AcDbHardPointerId& reference, const AcDbObjectId& node,
                                           bool updateGeometry, bool atStart) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    VLT_DOZTransactionManager tm(drawing());
    AcGePoint3d point;
    bool isNode = false;
    if (!node.isNull()) {
      AcDbObject* object = nullptr;
      const Acad::ErrorStatus es = tm.getObject(object, node, AcDb::kForRead, true, true);
      if (es != Acad::eOk) reportStatus(es);
      // A proxy stands in for an object whose class is not loaded, so it cannot supply a position
      // and is not accepted as a node.
      if (const VLT_CPLNode* n = es == Acad::eOk && !object->isAProxy() ? VLT_CPLNode::cast(object) : nullptr) {
        isNode = true;
        point = n->getKnotPoint();
      }
    }
    // Moves the chosen end, then corrects the normal, because the axis has changed with it. The
    // status returned is that of setting the point.
    auto copyPoint = [&] {
      const Acad::ErrorStatus es = atStart ? setStartPoint(point) : setEndPoint(point);
      updateLocalCoordinateSystem();
      return es;
    };
    if (node != AcDbObjectId(reference)) {
      if (!isNode) return Acad::eInvalidInput;
      // Write access is demanded only in the branches that change something, so a call with
      // nothing to do also works on an element opened for reading.
      assertWriteEnabled();
      // The old node is released while the reference still holds its id; the new node is told only
      // after the reference has been replaced.
      if (!reference.isNull()) VLT_FE::removeConnectedElementFromNode(reference, objectId());
      reference = node;
      VLT_FE::addConnectedElementToNode(node, objectId());
      return updateGeometry ? copyPoint() : Acad::eOk;
    }
    // Same node as before: the list already has this element, so only the end point is brought
    // back to the node's position.
    if (updateGeometry && isNode) {
      assertWriteEnabled();
      return copyPoint();
    }
    return Acad::eOk;
  });
}

void VLT_CPLFELinear::onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  if (AcDbObjectId(m_startNode) == oldNode) {
    // Passing true moves the end to the new node's position along with the reference.
    setStartNode(newNode, true);
  } else if (AcDbObjectId(m_endNode) == oldNode) {
    setEndNode(newNode, true);
  }
}

// ---------------------------------------------------------------- element base

void VLT_CPLFELinear::infoEdit() {
  if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) ext->infoEdit(this);
}

Acad::ErrorStatus VLT_CPLFELinear::onMoved() {
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  // A missing extension is an error here, whereas fixOnMovedNode below answers eOk in the same
  // case.
  return ext != nullptr ? ext->onMoved(this) : Acad::eNoProtocolExtension;
}

// During undo and redo this agrees to the erase without running the base class's handling.
bool VLT_CPLFELinear::onErase() {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return true;
  return VLT_CPLFEBase::onErase();
}

Acad::ErrorStatus VLT_CPLFELinear::fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  return ext != nullptr ? ext->fixOnMovedNode(this, node, position) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELinear::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  return vlt::kit::shielded(Acad::eOk, [&] {
    VLT_DOZTransactionManager tm(drawing());
    // A failure in the base copy is reported but not returned; the caller receives eOk.
    reportStatus(VLT_CPLFEBase::copyPropertiesFrom(other, flags));
    return Acad::eOk;
  });
}

// ---------------------------------------------------------------- host operations

Acad::ErrorStatus VLT_CPLFELinear::subTransformBy(const AcGeMatrix3d& xform) {
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  // Without the extension, or during undo and redo, the line stays in place and the host is told
  // eOk.
  if (ext == nullptr || VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  return ext->transformBy(this, xform);
}

Acad::ErrorStatus VLT_CPLFELinear::subGetGripPoints(AcDbGripDataPtrArray& grips, const double viewUnitSize,
                                                    const int gripSize, const AcGeVector3d& viewDir,
                                                    const int bitflags) const {
  if (getProtocolExtension() == nullptr) return Acad::eNotImplementedYet;
  // Goes to the general entity and passes over AcDbLine, so the line's own grips are not added
  // here.
  return AcDbEntity::subGetGripPoints(grips, viewUnitSize, gripSize, viewDir, bitflags);
}

Acad::ErrorStatus VLT_CPLFELinear::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& modes,
                                                    AcDbIntArray& geomIds) const {
  if (getProtocolExtension() == nullptr) return Acad::eNotImplementedYet;
  return AcDbEntity::subGetGripPoints(points, modes, geomIds);
}

Acad::ErrorStatus VLT_CPLFELinear::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  return ext != nullptr ? ext->moveGripPointsAt(this, indices, offset) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELinear::subMoveGripPointsAt(const AcDbVoidPtrArray& grips, const AcGeVector3d& offset,
                                                       const int bitflags) {
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  return ext != nullptr ? ext->moveGripPointsAt(this, grips, offset, bitflags) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELinear::subGetStretchPoints(AcGePoint3dArray& points) const {
  return AcDbEntity::subGetStretchPoints(points);
}

Acad::ErrorStatus VLT_CPLFELinear::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  // Stretching uses the same extension call as moving grips by index, so a change to that call
  // affects both.
  return ext != nullptr ? ext->moveGripPointsAt(this, indices, offset) : Acad::eOk;
}

Adesk::Boolean VLT_CPLFELinear::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) return ext->worldDraw(this, draw);
    // The editor application draws line elements; nothing of the line here.
    return AcDbEntity::subWorldDraw(draw);
  });
}

void VLT_CPLFELinear::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) {
      ext->viewportDraw(this, draw);
    } else {
      AcDbEntity::subViewportDraw(draw);
    }
  });
}

Acad::ErrorStatus VLT_CPLFELinear::subErase(Adesk::Boolean erasing) {
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  // Unlike the grip and transform handlers, this has a working fallback: the host line erases the
  // element itself.
  return ext != nullptr ? ext->erase(this, erasing) : AcDbLine::subErase(erasing);
}

Acad::ErrorStatus VLT_CPLFELinear::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                Adesk::Boolean isPrimary) const {
  if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr)
    return ext->deepClone(owner, clone, idMap, isPrimary, this);
  // Without the editor application the host's own clone copies the element
  // (answering success with no clone dropped it).
  return AcDbLine::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLFELinear::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                  Adesk::Boolean isPrimary) const {
  if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr)
    return ext->wblockClone(owner, clone, idMap, isPrimary, this);
  return AcDbLine::subWblockClone(owner, clone, idMap, isPrimary);
}

// Without the extension the element cannot be checked, so the audit warns and answers with an
// error instead of reporting success.
Acad::ErrorStatus VLT_CPLFELinear::audit(AcDbAuditInfo* info) {
  if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) return ext->audit(this, info);
  warnMissingEditor();
  return Acad::eUnrecoverableErrors;
}

Acad::ErrorStatus VLT_CPLFELinear::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // The result is a plain line with the same ends and no node references. It belongs to no
  // database yet, and the caller takes ownership of it.
  entitySet.append(new AcDbLine(startPoint(), endPoint()));
  return Acad::eOk;
}

// ---------------------------------------------------------------- curve queries

Acad::ErrorStatus VLT_CPLFELinear::extend(double newParam) {
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  // Tested before the undo state, so a missing extension gives the warning and eNotImplementedYet
  // even during undo or redo.
  if (ext == nullptr) {
    warnMissingEditor();
    return Acad::eNotImplementedYet;
  }
  return VLT_DOZTransactionManager::getUndoRedoActive() ? Acad::eOk : ext->extend(this, newParam);
}

Acad::ErrorStatus VLT_CPLFELinear::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  VLT_CPLFELinearARX* ext = getProtocolExtension();
  if (ext == nullptr) {
    warnMissingEditor();
    return Acad::eNotImplementedYet;
  }
  return VLT_DOZTransactionManager::getUndoRedoActive() ? Acad::eOk : ext->extend(this, extendStart, toPoint);
}

// Without the editor application the curve queries answer what the host
// line answers (after the warning), not success with no result.
#define VLT_FE_LINEAR_QUERY(CALL, FALLBACK)                                   \
  if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) {     \
    return ext->CALL;                                                         \
  }                                                                           \
  warnMissingEditor();                                                        \
  return FALLBACK

// The pattern for the queries that follow: the extension's answer is returned if there is one;
// otherwise the warning is due and the host line calculates the result. The macro holds the return
// statements, so code placed after it would not run.
Acad::ErrorStatus VLT_CPLFELinear::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                                     Adesk::Boolean extend) const {
  VLT_FE_LINEAR_QUERY(getClosestPointTo(this, given, onCurve, extend),
                      AcDbLine::getClosestPointTo(given, onCurve, extend));
}

Acad::ErrorStatus VLT_CPLFELinear::getClosestPointTo(const AcGePoint3d& given, const AcGeVector3d& direction,
                                                     AcGePoint3d& onCurve, Adesk::Boolean extend) const {
  VLT_FE_LINEAR_QUERY(getClosestPointTo(this, given, direction, onCurve, extend),
                      AcDbLine::getClosestPointTo(given, direction, onCurve, extend));
}

Acad::ErrorStatus VLT_CPLFELinear::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& segments) const {
  VLT_FE_LINEAR_QUERY(getSplitCurves(this, params, segments), AcDbLine::getSplitCurves(params, segments));
}

Acad::ErrorStatus VLT_CPLFELinear::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& segments) const {
  // The points as the line's parameters, then the split at parameters.
  return AcDbLine::getSplitCurves(points, segments);
}

// Separate from the overload without arguments, which reads the end directly and never consults
// the extension.
Acad::ErrorStatus VLT_CPLFELinear::getEndPoint(AcGePoint3d& point) const {
  VLT_FE_LINEAR_QUERY(getEndPoint(this, point), AcDbLine::getEndPoint(point));
}

Adesk::Boolean VLT_CPLFELinear::isPlanar() const { VLT_FE_LINEAR_QUERY(isPlanar(this), AcDbLine::isPlanar()); }

Acad::ErrorStatus VLT_CPLFELinear::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  VLT_FE_LINEAR_QUERY(getPlane(this, plane, planarity), AcDbLine::getPlane(plane, planarity));
}

Acad::ErrorStatus VLT_CPLFELinear::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& derivative) const {
  VLT_FE_LINEAR_QUERY(getFirstDeriv(this, point, derivative), AcDbLine::getFirstDeriv(point, derivative));
}

Acad::ErrorStatus VLT_CPLFELinear::getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const {
  VLT_FE_LINEAR_QUERY(getOffsetCurves(this, distance, curves), AcDbLine::getOffsetCurves(distance, curves));
}

#undef VLT_FE_LINEAR_QUERY

// The parts of the protocol the editor application does not answer: the
// host line's.
Acad::ErrorStatus VLT_CPLFELinear::getStartParam(double& param) const { return AcDbLine::getStartParam(param); }
// A host line is parameterized by distance from its start, so the parameter runs from 0 to the
// length: for (0,0,0) to (3,4,0) the end parameter is 5.
Acad::ErrorStatus VLT_CPLFELinear::getEndParam(double& param) const { return AcDbLine::getEndParam(param); }
Acad::ErrorStatus VLT_CPLFELinear::getStartPoint(AcGePoint3d& point) const { return AcDbLine::getStartPoint(point); }
Acad::ErrorStatus VLT_CPLFELinear::getPointAtParam(double param, AcGePoint3d& point) const {
  return AcDbLine::getPointAtParam(param, point);
}
Acad::ErrorStatus VLT_CPLFELinear::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  return AcDbLine::getParamAtPoint(point, param);
}
// Parameter and distance coincide on a straight line, so this and getParamAtDist are each other's
// inverse.
Acad::ErrorStatus VLT_CPLFELinear::getDistAtParam(double param, double& dist) const {
  return AcDbLine::getDistAtParam(param, dist);
}
Acad::ErrorStatus VLT_CPLFELinear::getParamAtDist(double dist, double& param) const {
  return AcDbLine::getParamAtDist(dist, param);
}
Acad::ErrorStatus VLT_CPLFELinear::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  return AcDbLine::getDistAtPoint(point, dist);
}
Acad::ErrorStatus VLT_CPLFELinear::getPointAtDist(double dist, AcGePoint3d& point) const {
  return AcDbLine::getPointAtDist(dist, point);
}
// The overload taking a point asks the extension first, while this one goes straight to the host
// line. Both must describe the same line if the extension is to fit in.
Acad::ErrorStatus VLT_CPLFELinear::getFirstDeriv(double param, AcGeVector3d& derivative) const {
  return AcDbLine::getFirstDeriv(param, derivative);
}
// A straight line has no curvature, so its second derivative is the zero vector.
Acad::ErrorStatus VLT_CPLFELinear::getSecondDeriv(double param, AcGeVector3d& derivative) const {
  return AcDbLine::getSecondDeriv(param, derivative);
}
Acad::ErrorStatus VLT_CPLFELinear::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& derivative) const {
  return AcDbLine::getSecondDeriv(point, derivative);
}
