// The kinematic constraint: its node references and the nodes' lists of
// connected elements, the normal and its mode, erasing, copying and the
// operations the editor application's extension carries out.
#include "vltfemodel/kinematicconstraint.h"

#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"

// Keeps a constraint on one or two nodes in step with those nodes, which in turn list the elements
// connected to them. Setters and copying pass through writable(), which turns them away during
// undo and redo, and then change the references, the nodes' lists and the cached points together.
// Work such as computing the normal, moving, erasing, cloning and auditing goes to a protocol
// extension shared by all constraints; without one, each operation has its own fallback. The
// normal is set by the caller or left to the extension, and a flag marks it as outdated once the
// points have been reloaded.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEKinematicConstraint, AcDbEntity, 31, 7, 0, L"VLT_CPLFEKINEMATICCONSTRAINT",
                        L"VLT_OE_LOADER_191");

// Starts null, so each operation tests it before use.
VLT_CPLFEKinematicConstraintPE* VLT_CPLFEKinematicConstraint::ms_pProtocolExtension = nullptr;

// Reloads the cached position from the node. A null id keeps the old point, and a failed lookup is
// reported but not returned to the caller.
void VLT_CPLFEKinematicConstraint::ReferenceNode::updatePoint() {
  if (m_nodeId.isNull()) return;
  const Acad::ErrorStatus es = VLT_FE::getNodePoint(m_nodeId, m_point);
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
}

VLT_CPLFEKinematicConstraint::VLT_CPLFEKinematicConstraint() = default;

// The bases are default-constructed; the data comes in through copyPropertiesFrom, which also
// enters the copy in the nodes' lists.
VLT_CPLFEKinematicConstraint::VLT_CPLFEKinematicConstraint(const VLT_CPLFEKinematicConstraint& other)
    : VLT_CEntity<AcDbEntity>(), VLT_CPLFEBase() {
  resetData();
  copyPropertiesFrom(other, 0);
}

VLT_CPLFEKinematicConstraint::~VLT_CPLFEKinematicConstraint() = default;

// The gate for changes: false during undo or redo, when callers must leave the data alone.
// Otherwise it asserts write access, which also starts the host's undo recording and so has to
// come before the first change.
bool VLT_CPLFEKinematicConstraint::writable() {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return false;
  assertWriteEnabled();
  return true;
}

AcDbObjectId VLT_CPLFEKinematicConstraint::getNode() const {
  assertReadEnabled();
  return m_node;
}
AcDbObjectId VLT_CPLFEKinematicConstraint::getReferenceNode2() const {
  assertReadEnabled();
  return m_node2;
}

// Swaps one reference and keeps both nodes' lists matched to it. Setting the same node again skips
// the removal but still registers the element and reloads the point. A null node only detaches:
// the cached point keeps its last value.
void VLT_CPLFEKinematicConstraint::setReference(ReferenceNode& reference, const AcDbObjectId& node) {
  if (!writable()) return;
  // The old id is needed for the removal, so it is read before m_nodeId is overwritten.
  const AcDbObjectId current = reference;
  if (node != current && !current.isNull()) VLT_FE::removeConnectedElementFromNode(current, objectId());
  reference.m_nodeId = node;
  if (!node.isNull()) {
    VLT_FE::addConnectedElementToNode(node, objectId());
    reference.updatePoint();
  }
  _updateNormal();
}

void VLT_CPLFEKinematicConstraint::setNode(const AcDbObjectId& node) { setReference(m_node, node); }
void VLT_CPLFEKinematicConstraint::setReferenceNode2(const AcDbObjectId& node) { setReference(m_node2, node); }

bool VLT_CPLFEKinematicConstraint::isReferencingTwoNodes() const {
  return !m_node.m_nodeId.isNull() && !m_node2.m_nodeId.isNull();
}
// Decided by the second reference alone; a constraint with neither node set also answers kOneNode.
VLT_FE::KinematicConstraint::Type VLT_CPLFEKinematicConstraint::getType() const {
  return m_node2.m_nodeId.isNull() ? VLT_FE::KinematicConstraint::kOneNode : VLT_FE::KinematicConstraint::kTwoNodes;
}
AcGePoint3d VLT_CPLFEKinematicConstraint::getStartPoint() const {
  assertReadEnabled();
  return m_node.m_point;
}
AcGePoint3d VLT_CPLFEKinematicConstraint::getEndPoint() const {
  assertReadEnabled();
  return m_node2.m_point;
}
VLT_FE::KinematicConstraint::ConstraintType VLT_CPLFEKinematicConstraint::getConstraintType() const {
  assertReadEnabled();
  return static_cast<VLT_FE::KinematicConstraint::ConstraintType>(m_constraintType);
}
void VLT_CPLFEKinematicConstraint::setConstraintType(VLT_FE::KinematicConstraint::ConstraintType type) {
  if (writable()) m_constraintType = type;
}
VLT_FE::NormalMode VLT_CPLFEKinematicConstraint::getNormalMode() const {
  assertReadEnabled();
  return static_cast<VLT_FE::NormalMode>(m_normalMode);
}
void VLT_CPLFEKinematicConstraint::setNormalMode(VLT_FE::NormalMode mode) {
  if (!writable()) return;
  // The mode is stored before the update, so an extension reading it sees the new value. Switching
  // to kManual leaves the present normal untouched.
  m_normalMode = mode;
  if (mode != VLT_FE::kManual) _updateNormal();
}
AcGeVector3d VLT_CPLFEKinematicConstraint::getNormalAdbCS() const {
  assertReadEnabled();
  return m_normal;
}
// Takes the vector as given, without normalizing it, and leaves the normal mode unchanged.
void VLT_CPLFEKinematicConstraint::setNormalAdbCS(const AcGeVector3d& normal) {
  if (!writable()) return;
  m_normal = normal;
  m_normalOutdated = false;
}
double VLT_CPLFEKinematicConstraint::getInterpolationFactor() const {
  assertReadEnabled();
  return m_interpolationFactor;
}
void VLT_CPLFEKinematicConstraint::setInterpolationFactor(double factor) {
  if (writable()) m_interpolationFactor = factor;
}
double VLT_CPLFEKinematicConstraint::getMultiplicationFactor() const {
  assertReadEnabled();
  return m_multiplicationFactor;
}
void VLT_CPLFEKinematicConstraint::setMultiplicationFactor(double factor) {
  if (writable()) m_multiplicationFactor = factor;
}
bool VLT_CPLFEKinematicConstraint::isNormalOutdated() const {
  assertReadEnabled();
  return m_normalOutdated;
}

// Leaves the nodes' lists before the references are cleared, since the ids are needed to find the
// nodes. The constraint type, the normal mode and the outdated flag are not reset here.
void VLT_CPLFEKinematicConstraint::resetData() {
  if (!writable()) return;
  removeSelfFromNode(m_node.m_nodeId);
  removeSelfFromNode(m_node2.m_nodeId);
  m_node.reset();
  m_node2.reset();
  m_normal = AcGeVector3d(0, 0, 1);
  m_interpolationFactor = 1.0;
  m_multiplicationFactor = 1.0;
}

void VLT_CPLFEKinematicConstraint::_updateNormal(bool) {
  if (!writable()) return;
  if (ms_pProtocolExtension != nullptr) ms_pProtocolExtension->updateNormal(this);
  m_normalOutdated = false;
}

// Reloads both points but does not recompute the normal; it raises the flag instead, which
// _updateNormal or setNormalAdbCS later clears.
void VLT_CPLFEKinematicConstraint::_updatePointsFromNodes() {
  if (!writable()) return;
  m_node.updatePoint();
  m_node2.updatePoint();
  m_normalOutdated = true;
}

void VLT_CPLFEKinematicConstraint::infoEdit() {
  if (ms_pProtocolExtension != nullptr) ms_pProtocolExtension->infoEdit(this);
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::onMoved() {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->onMoved(this) : Acad::eOk;
}

// Takes the element out of both nodes' lists but keeps its own ids, because onUnerase needs them
// to register it again. During undo and redo the lists are not touched.
bool VLT_CPLFEKinematicConstraint::onErase() {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    VLT_CPLFEBase::onErase();
    removeSelfFromNode(m_node.m_nodeId);
    removeSelfFromNode(m_node2.m_nodeId);
  }
  return true;
}

bool VLT_CPLFEKinematicConstraint::onUnerase() {
  const bool answer = VLT_CPLFEBase::onUnerase();
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    addSelfToNode(m_node.m_nodeId);
    addSelfToNode(m_node2.m_nodeId);
  }
  return answer;
}

void VLT_CPLFEKinematicConstraint::onReplaceReferencesToNode(const AcDbObjectId& oldNode,
                                                             const AcDbObjectId& newNode) {
  if (ms_pProtocolExtension == nullptr) return;
  // Both ends are tested separately, so a constraint holding the old node twice gets the new one
  // in both places.
  if (AcDbObjectId(m_node) == oldNode) setNode(newNode);
  if (AcDbObjectId(m_node2) == oldNode) setReferenceNode2(newNode);
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  if (!writable()) return Acad::eOk;
  // The base part is copied before the type is checked, so a source of another class has already
  // passed on its base properties when eInvalidInput is returned.
  VLT_CPLFEBase::copyPropertiesFrom(other, flags);
  const auto* source = dynamic_cast<const VLT_CPLFEKinematicConstraint*>(&other);
  if (source == nullptr) {
    VLT_REPORT("false").error("cast failed");
    return Acad::eInvalidInput;
  }
  // Has to come before resetData, which would otherwise wipe the very data about to be copied.
  if (source == this) return Acad::eOk;
  resetData();
  m_normalOutdated = source->m_normalOutdated;
  m_normal = source->m_normal;
  m_normalMode = source->m_normalMode;
  // Copies id and cached point together, without asking the node for its position. The element
  // enters the lists only afterwards, when the new ids are in place.
  m_node = source->m_node;
  m_node2 = source->m_node2;
  addSelfToNode(m_node.m_nodeId);
  addSelfToNode(m_node2.m_nodeId);
  m_constraintType = source->m_constraintType;
  m_multiplicationFactor = source->m_multiplicationFactor;
  m_interpolationFactor = source->m_interpolationFactor;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->fixOnMovedNode(this, node, position);
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::audit(AcDbAuditInfo* info) {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->audit(this, info) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subErase(Adesk::Boolean erasing) {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->erase(this, erasing) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subGetClassID(GUID* clsid) const {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->getClassID(clsid) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subDeepClone(AcDbObject* owner, AcDbObject*& clone,
                                                             AcDbIdMapping& idMap, Adesk::Boolean isPrimary) const {
  if (ms_pProtocolExtension != nullptr)
    return ms_pProtocolExtension->deepClone(this, owner, clone, idMap, isPrimary);
  // Without the editor application the host's own clone copies the
  // constraint (answering success with no clone dropped it).
  return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subWblockClone(AcRxObject* owner, AcDbObject*& clone,
                                                               AcDbIdMapping& idMap, Adesk::Boolean isPrimary) const {
  if (ms_pProtocolExtension != nullptr)
    return ms_pProtocolExtension->wblockClone(this, owner, clone, idMap, isPrimary);
  return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
}

// Without the extension the transformation is accepted but the cached points stay where they are.
Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subTransformBy(const AcGeMatrix3d& xform) {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->transformBy(this, xform) : Acad::eOk;
}

// Reports success and adds no entities to the array.
Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subExplode(AcDbVoidPtrArray&) const { return Acad::eOk; }
