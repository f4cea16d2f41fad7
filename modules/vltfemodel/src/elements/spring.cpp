// The spring element: its node references and the nodes' lists of
// connected elements, its values, the normal and its mode, erasing,
// copying and the operations the editor application's extension carries
// out.
#include "vltfemodel/spring.h"

#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"

// Registers the class under AcDbEntity. Drawings store the DXF name and the application string to
// find the class again, so changing them cuts off springs already saved.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFESpring, AcDbEntity, 31, 7, 0, L"VLT_CPLFESPRING", L"VLT_OE_LOADER_191");

// One extension shared by all springs. It may be null, so each use below tests it first and has an
// answer of its own for that case.
VLT_CPLFESpringPE* VLT_CPLFESpring::ms_pProtocolExtension = nullptr;

VLT_CPLFESpring::VLT_CPLFESpring() { resetData(); }

// The base parts start from their defaults rather than from the source; the values arrive through
// copyPropertiesFrom, so a member missing there is missing in copies too.
VLT_CPLFESpring::VLT_CPLFESpring(const VLT_CPLFESpring& other) : VLT_CEntity<AcDbEntity>(), VLT_CPLFEBase() {
  resetData();
  copyPropertiesFrom(other, 0);
}

VLT_CPLFESpring::~VLT_CPLFESpring() = default;

// The gate in front of changes to the members. During undo or redo it answers false and the caller
// leaves the spring alone, since the host is then restoring the state itself. Otherwise
// assertWriteEnabled runs before the change, which lets the host record the old state for undo;
// calling it after the assignment would be too late.
bool VLT_CPLFESpring::writable() {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return false;
  assertWriteEnabled();
  return true;
}

// The normal is worked out by the extension; without one, m_normal keeps its present value.
void VLT_CPLFESpring::askForNormal() {
  if (!VLT_DOZTransactionManager::getUndoRedoActive() && ms_pProtocolExtension != nullptr)
    ms_pProtocolExtension->updateNormal(this);
}

void VLT_CPLFESpring::readNodePoint(const AcDbObjectId& node, AcGePoint3d& point) {
  const Acad::ErrorStatus es = VLT_FE::getNodePoint(node, point);
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
}

// Keeps the reference and the nodes' lists of connected elements in step. Going from node A to B
// removes the spring from A, stores B and adds it to B; going to null only removes. Setting A
// again removes nothing but still calls the add. The old id is copied first because the reference
// is overwritten before the add.
void VLT_CPLFESpring::relink(AcDbHardPointerId& reference, const AcDbObjectId& node) {
  const AcDbObjectId current = reference;
  if (node != current && !current.isNull()) VLT_FE::removeConnectedElementFromNode(current, objectId());
  reference = node;
  if (!node.isNull()) VLT_FE::addConnectedElementToNode(node, objectId());
}

AcDbObjectId VLT_CPLFESpring::getFirstNodeId() const {
  assertReadEnabled();
  return m_firstNode;
}
AcDbObjectId VLT_CPLFESpring::getSecondNodeId() const {
  assertReadEnabled();
  return m_secondNode;
}

void VLT_CPLFESpring::setFirstNodeId(const AcDbObjectId& node) {
  if (!writable()) return;
  relink(m_firstNode, node);
  readNodePoint(node, m_startPoint);
  // An automatic spring whose second node is still null does not ask for a normal yet;
  // setSecondNodeId asks once that node is set. In the other modes the request goes out at once.
  if (m_normalMode == VLT_FE::kAutomatic && m_secondNode.isNull()) return;
  askForNormal();
}

// Also decides the type: a node makes it a two-node spring, null a one-node spring.
void VLT_CPLFESpring::setSecondNodeId(const AcDbObjectId& node) {
  if (!writable()) return;
  relink(m_secondNode, node);
  if (!node.isNull()) {
    readNodePoint(node, m_endPoint);
    m_type = VLT_FE::Spring::kTwoNodes;
  } else {
    // Takes the start point as it is at this moment; a later setFirstNodeId does not carry the end
    // along, so the first node should be set before.
    m_endPoint = m_startPoint;
    m_type = VLT_FE::Spring::kOneNode;
  }
  askForNormal();
}

AcGePoint3d VLT_CPLFESpring::getStartPoint() const {
  assertReadEnabled();
  return m_startPoint;
}
AcGePoint3d VLT_CPLFESpring::getEndPoint() const {
  assertReadEnabled();
  return m_endPoint;
}
VLT_FE::Spring::Type VLT_CPLFESpring::getType() const {
  assertReadEnabled();
  return static_cast<VLT_FE::Spring::Type>(m_type);
}
// Changes the type alone; node references and points stay as they are.
void VLT_CPLFESpring::setType(VLT_FE::Spring::Type type) {
  if (writable()) m_type = type;
}
VLT_FE::NormalMode VLT_CPLFESpring::getNormalMode() const {
  assertReadEnabled();
  return static_cast<VLT_FE::NormalMode>(m_normalMode);
}
void VLT_CPLFESpring::setNormalMode(VLT_FE::NormalMode mode) {
  if (!writable()) return;
  m_normalMode = mode;
  // Manual mode keeps the present normal until setNormalAdbCS gives another; switching to any
  // other mode asks for a new one at once.
  if (mode != VLT_FE::kManual) _updateNormal();
}
AcGeVector3d VLT_CPLFESpring::getNormalAdbCS() const {
  assertReadEnabled();
  return m_normal;
}
// Stores a unit vector, so (0,0,5) becomes (0,0,1). The flag is cleared because the direction now
// comes from the caller; _updatePointsFromNodes sets it again. The normal mode is not changed.
void VLT_CPLFESpring::setNormalAdbCS(const AcGeVector3d& normal) {
  if (!writable()) return;
  m_normal = normal.normal();
  m_directionFromNodes = false;
  recordGraphicsModified();
}

// The plain values: read check and the member; nothing during undo or
// redo, the write check and the value.
#define VLT_SPRING_VALUE(TYPE, GET, SET, MEMBER) \
  TYPE VLT_CPLFESpring::GET() const {            \
    assertReadEnabled();                         \
    return MEMBER;                               \
  }                                              \
  void VLT_CPLFESpring::SET(TYPE value) {        \
    if (writable()) MEMBER = value;              \
  }
// These setters neither check the range of a value nor ask for a redraw. A value whose change must
// touch anything beyond its own member needs a written-out setter instead of a line here.
VLT_SPRING_VALUE(double, getStiffness, setStiffness, m_stiffness)
VLT_SPRING_VALUE(double, getTransverseStiffness, setTransverseStiffness, m_transverseStiffness)
VLT_SPRING_VALUE(double, getTorsionalStiffness, setTorsionalStiffness, m_torsionalStiffness)
VLT_SPRING_VALUE(double, getPrestress, setPrestress, m_prestress)
VLT_SPRING_VALUE(double, getReferenceArea, setReferenceArea, m_referenceArea)
VLT_SPRING_VALUE(Adesk::Int32, getMaterial, setMaterial, m_material)
VLT_SPRING_VALUE(bool, isNonlinear, setIsNonlinear, m_nonlinear)
VLT_SPRING_VALUE(double, getSlip, setSlip, m_slip)
VLT_SPRING_VALUE(double, getMaxTensionForce, setMaxTensionForce, m_maxTensionForce)
VLT_SPRING_VALUE(double, getYieldingLoad, setYieldingLoad, m_yieldingLoad)
VLT_SPRING_VALUE(double, getFrictionCross, setFrictionCross, m_frictionCross)
VLT_SPRING_VALUE(double, getCohesionCross, setCohesionCross, m_cohesionCross)
VLT_SPRING_VALUE(double, getDilatancyFactor, setDilatancyFactor, m_dilatancyFactor)
VLT_SPRING_VALUE(double, getVerticalStressFactor, setVerticalStressFactor, m_verticalStressFactor)
VLT_SPRING_VALUE(bool, getDampingEnabled, setDampingEnabled, m_dampingEnabled)
VLT_SPRING_VALUE(double, getDampingConstant, setDampingConstant, m_dampingConstant)
VLT_SPRING_VALUE(double, getDampingShear, setDampingShear, m_dampingShear)
VLT_SPRING_VALUE(double, getDampingMoment, setDampingMoment, m_dampingMoment)
VLT_SPRING_VALUE(double, getDampingExpp, setDampingExpp, m_dampingExpp)
VLT_SPRING_VALUE(double, getDampingExpq, setDampingExpq, m_dampingExpq)
VLT_SPRING_VALUE(double, getDampingExpm, setDampingExpm, m_dampingExpm)
#undef VLT_SPRING_VALUE

VLT_CPLFESpring::DataSource VLT_CPLFESpring::getDataSource() const {
  assertReadEnabled();
  return static_cast<DataSource>(m_dataSource);
}
void VLT_CPLFESpring::setDataSource(DataSource source) {
  if (writable()) m_dataSource = source;
}

// Brings the spring back to its defaults; both constructors and copyPropertiesFrom start from it.
// Not all defaults are zero: the stiffness is 1000 and the three damping exponents are 1.
void VLT_CPLFESpring::resetData() {
  if (!writable()) return;
  // The spring leaves the nodes' lists while the references still name the nodes; once they are
  // cleared, the nodes could no longer be found.
  removeSelfFromNode(m_firstNode);
  removeSelfFromNode(m_secondNode);
  m_firstNode = AcDbHardPointerId();
  m_secondNode = AcDbHardPointerId();
  m_type = VLT_FE::Spring::kTwoNodes;
  m_normalMode = VLT_FE::kAutomatic;
  m_transverseStiffness = m_torsionalStiffness = m_prestress = m_referenceArea = 0.0;
  m_material = m_reserved = 0;
  m_directionFromNodes = m_nonlinear = m_dampingEnabled = false;
  m_slip = m_maxTensionForce = m_yieldingLoad = m_frictionCross = m_cohesionCross = 0.0;
  m_dilatancyFactor = m_verticalStressFactor = 0.0;
  m_dampingConstant = m_dampingShear = m_dampingMoment = 0.0;
  m_stiffness = 1000.0;
  m_dataSource = kDefaultDataSource;
  m_normal = AcGeVector3d(0, 0, 1);
  m_dampingExpp = m_dampingExpq = m_dampingExpm = 1.0;
  m_startPoint = AcGePoint3d::kOrigin;
  // Needs the normal and the start point set just above: (0,0,0) plus (0,0,1) gives a spring of
  // length 1 rather than one without direction.
  m_endPoint = m_startPoint + m_normal;
}

// The argument has no effect; the request is the same for either value.
void VLT_CPLFESpring::_updateNormal(bool) { askForNormal(); }

// Reads the points again without touching the references or the nodes' lists. An end without a
// node keeps its point, and only a second node marks the direction as coming from the nodes. The
// normal is not asked for here.
void VLT_CPLFESpring::_updatePointsFromNodes() {
  if (!writable()) return;
  if (!m_firstNode.isNull()) readNodePoint(m_firstNode, m_startPoint);
  if (!m_secondNode.isNull()) {
    readNodePoint(m_secondNode, m_endPoint);
    m_directionFromNodes = true;
  }
  recordGraphicsModified();
}

void VLT_CPLFESpring::infoEdit() {
  if (ms_pProtocolExtension != nullptr) ms_pProtocolExtension->infoEdit(this);
}

Acad::ErrorStatus VLT_CPLFESpring::onMoved() {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->onMoved(this) : Acad::eOk;
}

// During undo or redo the nodes' lists are left alone, as the host restores the nodes too. The
// references are not reset here, because onUnerase needs them to enter the spring in the lists
// again.
bool VLT_CPLFESpring::onErase() {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    VLT_CPLFEBase::onErase();
    removeSelfFromNode(m_firstNode);
    removeSelfFromNode(m_secondNode);
  }
  return true;
}

bool VLT_CPLFESpring::onUnerase() {
  // The base part runs during undo and redo as well, and its answer is the one returned; only the
  // nodes' lists depend on the check.
  const bool answer = VLT_CPLFEBase::onUnerase();
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    addSelfToNode(m_firstNode);
    addSelfToNode(m_secondNode);
  }
  return answer;
}

void VLT_CPLFESpring::onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) {
  if (ms_pProtocolExtension == nullptr) return;
  // Two separate tests, so a spring with both ends on the old node has both replaced. The setters
  // are used so that the lists, the points and the type follow the new node.
  if (AcDbObjectId(m_firstNode) == oldNode) setFirstNodeId(newNode);
  if (AcDbObjectId(m_secondNode) == oldNode) setSecondNodeId(newNode);
}

// The mask reaches only the base part; the spring's own values are copied whatever it holds. For
// an element of another kind the base part is still copied before eInvalidInput is returned.
// During undo or redo nothing is copied and the answer is eOk.
Acad::ErrorStatus VLT_CPLFESpring::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 mask) {
  if (!writable()) return Acad::eOk;
  VLT_CPLFEBase::copyPropertiesFrom(other, mask);
  const auto* source = dynamic_cast<const VLT_CPLFESpring*>(&other);
  if (source == nullptr) return Acad::eInvalidInput;
  // Must come before resetData, which would otherwise wipe the very values about to be copied.
  if (source == this) return Acad::eOk;
  // Takes this spring out of the lists of its old nodes before the references are overwritten;
  // otherwise those nodes would go on listing it.
  resetData();
  m_type = source->m_type;
  m_startPoint = source->m_startPoint;
  m_endPoint = source->m_endPoint;
  m_directionFromNodes = source->m_directionFromNodes;
  m_firstNode = source->m_firstNode;
  m_secondNode = source->m_secondNode;
  // The references were copied directly, without relink, so the new nodes have to be told here.
  addSelfToNode(m_firstNode);
  addSelfToNode(m_secondNode);
  // Members are assigned directly because setNormalMode could ask for a new normal and replace the
  // source's. The members are listed by hand, so a new one has to be added here and in resetData.
  m_normalMode = source->m_normalMode;
  m_normal = source->m_normal;
  m_stiffness = source->m_stiffness;
  m_transverseStiffness = source->m_transverseStiffness;
  m_torsionalStiffness = source->m_torsionalStiffness;
  m_prestress = source->m_prestress;
  m_referenceArea = source->m_referenceArea;
  m_material = source->m_material;
  m_reserved = source->m_reserved;
  m_dataSource = source->m_dataSource;
  m_nonlinear = source->m_nonlinear;
  m_slip = source->m_slip;
  m_maxTensionForce = source->m_maxTensionForce;
  m_yieldingLoad = source->m_yieldingLoad;
  m_frictionCross = source->m_frictionCross;
  m_cohesionCross = source->m_cohesionCross;
  m_dilatancyFactor = source->m_dilatancyFactor;
  m_verticalStressFactor = source->m_verticalStressFactor;
  m_dampingEnabled = source->m_dampingEnabled;
  m_dampingConstant = source->m_dampingConstant;
  m_dampingShear = source->m_dampingShear;
  m_dampingMoment = source->m_dampingMoment;
  m_dampingExpp = source->m_dampingExpp;
  m_dampingExpq = source->m_dampingExpq;
  m_dampingExpm = source->m_dampingExpm;
  return Acad::eOk;
}

// Without the extension a moved node leaves the stored points as they are; _updatePointsFromNodes
// can read them again.
Acad::ErrorStatus VLT_CPLFESpring::fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->fixOnMovedNode(this, node, position);
}

Acad::ErrorStatus VLT_CPLFESpring::audit(AcDbAuditInfo* info) {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->audit(this, info) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFESpring::subErase(Adesk::Boolean erasing) {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->erase(this, erasing) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFESpring::subGetClassID(GUID* clsid) const {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->getClassID(clsid) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFESpring::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                Adesk::Boolean isPrimary) const {
  if (ms_pProtocolExtension != nullptr)
    return ms_pProtocolExtension->deepClone(this, owner, clone, idMap, isPrimary);
  // Without the editor application the host's own clone copies the spring
  // (answering success with no clone dropped it).
  return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLFESpring::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                  Adesk::Boolean isPrimary) const {
  // The extension's clone takes precedence; without it the host's own clone is used, as in
  // subDeepClone.
  if (ms_pProtocolExtension != nullptr)
    return ms_pProtocolExtension->wblockClone(this, owner, clone, idMap, isPrimary);
  return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLFESpring::subTransformBy(const AcGeMatrix3d& xform) {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->transformBy(this, xform) : Acad::eOk;
}

// Succeeds without adding anything to the set, so a spring has no parts to explode into.
Acad::ErrorStatus VLT_CPLFESpring::subExplode(AcDbVoidPtrArray&) const { return Acad::eOk; }
