// The boundary element: its properties, its chain of nodes and the nodes'
// lists of connected elements, erasing, copying and the operations the
// editor application's extension carries out.
#include "vltfemodel/boundary.h"

#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltfemodel/fefunctions.h"

#include <algorithm>

// Registers the class under AcDbEntity and the DXF name VLT_CPLFEBOUNDARY, by which its records
// are found again.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEBoundary, AcDbEntity, 31, 7, 0, L"VLT_CPLFEBOUNDARY", L"VLT_OE_LOADER_191");

// While this is null the operations below use their own fallbacks, which differ: some answer eOk
// without doing anything, the clones go to the host, and exploding is refused.
VLT_CPLFEBoundaryPE* VLT_CPLFEBoundary::ms_pProtocolExtension = nullptr;

void VLT_CPLFEBoundary::NodeHolder::updatePoint() {
  // Refreshes the holder's stored point from its node; a failure is reported and not passed to the
  // caller.
  const Acad::ErrorStatus es = VLT_FE::getNodePoint(m_nodeId, m_point);
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
}

VLT_CPLFEBoundary::VLT_CPLFEBoundary() = default;

VLT_CPLFEBoundary::VLT_CPLFEBoundary(const VLT_CPLFEBoundary& other) : VLT_CEntity<AcDbEntity>(), VLT_CPLFEBase() {
  // The bases and members start from their defaults and the copy fills them in. During undo or
  // redo it returns at once, and the new object then keeps those defaults.
  copyPropertiesFrom(other, 0);
}

VLT_CPLFEBoundary::~VLT_CPLFEBoundary() = default;

bool VLT_CPLFEBoundary::writable() {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return false;
  assertWriteEnabled();
  return true;
}

double VLT_CPLFEBoundary::getStartBedding() const {
  assertReadEnabled();
  return m_startBedding;
}
void VLT_CPLFEBoundary::setStartBedding(double value) {
  if (writable()) m_startBedding = value;
}
double VLT_CPLFEBoundary::getEndBedding() const {
  assertReadEnabled();
  return m_endBedding;
}
void VLT_CPLFEBoundary::setEndBedding(double value) {
  if (writable()) m_endBedding = value;
}
AcGeVector3d VLT_CPLFEBoundary::getBeddingNormal() const {
  assertReadEnabled();
  return m_beddingNormal;
}
void VLT_CPLFEBoundary::setBeddingNormal(const AcGeVector3d& normal) {
  if (writable()) m_beddingNormal = normal;
}
VLT_FE::Boundary::BeddingType VLT_CPLFEBoundary::getBeddingType() const {
  assertReadEnabled();
  return static_cast<VLT_FE::Boundary::BeddingType>(m_beddingType);
}
void VLT_CPLFEBoundary::setBeddingType(VLT_FE::Boundary::BeddingType type) {
  if (writable()) m_beddingType = type;
}
VLT_FE::Boundary::DirectionOfAddition VLT_CPLFEBoundary::getDirectionOfAddition() const {
  assertReadEnabled();
  return static_cast<VLT_FE::Boundary::DirectionOfAddition>(m_directionOfAddition);
}
void VLT_CPLFEBoundary::setDirectionOfAddition(VLT_FE::Boundary::DirectionOfAddition direction) {
  if (writable()) m_directionOfAddition = direction;
}
std::wstring VLT_CPLFEBoundary::getName() const {
  assertReadEnabled();
  return m_name;
}
void VLT_CPLFEBoundary::setName(const std::wstring& name) {
  // Longer names are cut to the limit without notice; shorter ones stay whole.
  if (writable()) m_name = name.substr(0, kMaxNameLength);
}

// Does no write check of its own, so the caller has to have made it, as resetData does.
void VLT_CPLFEBoundary::resetBedding() {
  m_beddingType = VLT_FE::Boundary::kBeddingDefault;
  m_directionOfAddition = VLT_FE::Boundary::kAdditionDefault;
  m_startBedding = 0.0;
  m_endBedding = 0.0;
  m_beddingNormal = AcGeVector3d(0, 0, 1);
}

void VLT_CPLFEBoundary::resetData() {
  if (!writable()) return;
  // Must come before the clear, since it walks m_nodes to find the nodes whose lists name this
  // element.
  leaveNodes();
  m_nodes.clear();
  resetBedding();
}

void VLT_CPLFEBoundary::enterNodes() {
  // Works on the chain as it stands, so call it after the chain is filled. A node that occurs
  // twice is visited twice.
  for (const NodeHolder& h : m_nodes) addSelfToNode(h.nodeId());
}
void VLT_CPLFEBoundary::leaveNodes() {
  for (const NodeHolder& h : m_nodes) removeSelfFromNode(h.nodeId());
}

void VLT_CPLFEBoundary::getNodeIds(std::deque<AcDbObjectId>& ids) const {
  assertReadEnabled();
  ids.clear();
  for (const NodeHolder& h : m_nodes) ids.push_back(h.nodeId());
}

void VLT_CPLFEBoundary::setNodeIds(const std::deque<AcDbObjectId>& ids) {
  if (!writable()) return;
  // The old nodes are released while the chain still lists them; the new ones are entered once the
  // chain is complete.
  leaveNodes();
  m_nodes.clear();
  for (const AcDbObjectId& id : ids) {
    // The origin is just a starting value, replaced by the node's position in the next step.
    m_nodes.emplace_back(id, AcGePoint3d::kOrigin);
    m_nodes.back().updatePoint();
  }
  enterNodes();
  recordGraphicsModified(true);
}

// The second argument has no effect.
void VLT_CPLFEBoundary::appendNode(const AcDbObjectId& node, bool) {
  if (!writable()) return;
  m_nodes.emplace_back(node, AcGePoint3d::kOrigin);
  addSelfToNode(node);
  m_nodes.back().updatePoint();
  recordGraphicsModified(true);
}

void VLT_CPLFEBoundary::prependNode(const AcDbObjectId& node) {
  if (!writable()) return;
  m_nodes.emplace_front(node, AcGePoint3d::kOrigin);
  addSelfToNode(node);
  m_nodes.front().updatePoint();
  recordGraphicsModified(true);
}

void VLT_CPLFEBoundary::insertNode(const AcDbObjectId& node, unsigned index) {
  // The index must name an existing node, before which the new one goes. With three nodes, index 2
  // inserts before the last and index 3 does nothing; an empty chain takes none. An index out of
  // range returns before the write assertion.
  if (index >= m_nodes.size() || !writable()) return;
  // Keeps the returned iterator, because inserting into a deque invalidates those taken earlier.
  auto at = m_nodes.emplace(m_nodes.begin() + index, node, AcGePoint3d::kOrigin);
  addSelfToNode(node);
  at->updatePoint();
  recordGraphicsModified(true);
}

void VLT_CPLFEBoundary::setPoints(const std::deque<AcGePoint3d>& points) {
  if (!writable()) return;
  leaveNodes();
  m_nodes.clear();
  // These holders are made from bare points, so unlike setNodeIds no entering of nodes follows.
  for (const AcGePoint3d& p : points) m_nodes.emplace_back(p);
  recordGraphicsModified(true);
}

AcDbObjectId VLT_CPLFEBoundary::getStartNodeId() const {
  assertReadEnabled();
  // An empty chain is an ordinary answer here, whereas asking for its start or end point is
  // reported and gives the origin.
  return m_nodes.empty() ? AcDbObjectId::kNull : AcDbObjectId(m_nodes.front().nodeId());
}
AcDbObjectId VLT_CPLFEBoundary::getEndNodeId() const {
  assertReadEnabled();
  return m_nodes.empty() ? AcDbObjectId::kNull : AcDbObjectId(m_nodes.back().nodeId());
}
AcGePoint3d VLT_CPLFEBoundary::getStartPoint() const {
  assertReadEnabled();
  if (m_nodes.empty()) {
    VLT_REPORT("!m_nodes.empty()");
    return AcGePoint3d::kOrigin;
  }
  return m_nodes.front().point();
}
AcGePoint3d VLT_CPLFEBoundary::getEndPoint() const {
  assertReadEnabled();
  if (m_nodes.empty()) {
    VLT_REPORT("!m_nodes.empty()");
    return AcGePoint3d::kOrigin;
  }
  return m_nodes.back().point();
}

void VLT_CPLFEBoundary::_updatePointsFromNodes() {
  for (NodeHolder& h : m_nodes) h.updatePoint();
}

void VLT_CPLFEBoundary::infoEdit() {
  if (ms_pProtocolExtension != nullptr) ms_pProtocolExtension->infoEdit(this);
}

Acad::ErrorStatus VLT_CPLFEBoundary::onMoved() {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->onMoved(this) : Acad::eOk;
}

bool VLT_CPLFEBoundary::onErase() {
  // During undo or redo the nodes' lists are left alone, because the nodes are restored by the
  // same undo; removing the element here as well would interfere.
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    VLT_CPLFEBase::onErase();
    leaveNodes();
  }
  return true;
}

bool VLT_CPLFEBoundary::onUnerase() {
  const bool answer = VLT_CPLFEBase::onUnerase();
  // The counterpart of leaveNodes in onErase: the chain was kept while erased, so the element can
  // enter the same nodes again.
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) enterNodes();
  return answer;
}

void VLT_CPLFEBoundary::onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) {
  assertReadEnabled();
  std::deque<AcDbObjectId> ids;
  getNodeIds(ids);
  const auto replaced = std::count(ids.begin(), ids.end(), oldNode);
  // Without a match the chain is not rebuilt, which avoids a needless write and redraw.
  if (replaced == 0) return;
  // Replaces every occurrence: A, B, A with A replaced by C becomes C, B, C. setNodeIds then moves
  // the element from the old nodes' lists to the new ones.
  std::replace(ids.begin(), ids.end(), oldNode, newNode);
  setNodeIds(ids);
}

Acad::ErrorStatus VLT_CPLFEBoundary::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  if (!writable()) return Acad::eOk;
  VLT_CPLFEBase::copyPropertiesFrom(other, flags);
  const auto* source = dynamic_cast<const VLT_CPLFEBoundary*>(&other);
  // The shared base properties are already copied at this point, even though the answer is an
  // error.
  if (source == nullptr) return Acad::eInvalidInput;
  // Has to precede resetData, which would otherwise empty the very chain that is to be copied.
  if (source == this) return Acad::eOk;
  // Leaves the old nodes first; after the assignment of m_nodes below they could no longer be
  // found.
  resetData();
  m_beddingType = source->m_beddingType;
  m_directionOfAddition = source->m_directionOfAddition;
  m_startBedding = source->m_startBedding;
  m_endBedding = source->m_endBedding;
  m_beddingNormal = source->m_beddingNormal;
  // Takes the stored points along with the ids, so the nodes need not be asked for their
  // positions.
  m_nodes = source->m_nodes;
  enterNodes();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEBoundary::fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->fixOnMovedNode(this, node, position);
}

Acad::ErrorStatus VLT_CPLFEBoundary::audit(AcDbAuditInfo*) { return Acad::eOk; }

Acad::ErrorStatus VLT_CPLFEBoundary::subErase(Adesk::Boolean erasing) {
  // Without an extension erasing is simply allowed.
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->erase(this, erasing) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEBoundary::subGetClassID(GUID* clsid) const {
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->getClassID(clsid) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEBoundary::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                  Adesk::Boolean isPrimary) const {
  if (ms_pProtocolExtension != nullptr)
    return ms_pProtocolExtension->deepClone(this, owner, clone, idMap, isPrimary);
  // Without the editor application the host's own clone copies the
  // element (answering success with no clone dropped it).
  return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLFEBoundary::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                    Adesk::Boolean isPrimary) const {
  if (ms_pProtocolExtension != nullptr)
    return ms_pProtocolExtension->wblockClone(this, owner, clone, idMap, isPrimary);
  // Falls back to the host's clone for the same reason as the deep clone above.
  return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLFEBoundary::subTransformBy(const AcGeMatrix3d& xform) {
  // Without an extension this answers success and leaves the stored points unchanged.
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->transformBy(this, xform) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEBoundary::subExplode(AcDbVoidPtrArray& entitySet) const {
  // Unlike the other fallbacks this one is an error, so a caller does not take an untouched entity
  // set for a finished explode.
  return ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->explode(this, entitySet)
                                          : Acad::eNotApplicable;
}
