// The continuous beam: its members, the element factory, the reference
// curve, copying, erasing and the node links, layers, the listing and the
// element information, the editor application's clones and notices.
#include "vltfemodel/continuousbeam.h"

#include "acad/commandline.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/fefunctions.h"
#include "vltfemodel/truss.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/guard.h"

#include <sstream>

// Keeps a chain of vertices, each a node with its point, and the line elements between them,
// together with an optional reference curve, a segmentator and fixed subdivisions. Element i runs
// from vertex i to vertex i + 1. The elements are objects held by the beam itself, so layer
// changes and copying are passed on to them here. The nodes in turn know the beam: erasing,
// unerasing and replacing a node must keep those links in step with the vertices. Moves and, when
// it is there, cloning go to the protocol extension.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEContinuousBeam, AcDbCurve, 31, 7, 0, L"VLT_CPLFECONTINUOUSBEAM", L"VLT_OE_LOADER_191");

// One pointer serves all beams. It may be null, and each use tests it first: cloning then falls
// back to the host, a move notice does nothing, and fixOnMovedNode reports and fails.
VLT_CPLFEContinuousBeamPE* VLT_CPLFEContinuousBeam::ms_pProtocolExtension = nullptr;

namespace {
// Doubles as the guard and the report: a true answer means the call has already been reported and
// the caller should leave without changing anything.
bool undoOrRedo() {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) return false;
  VLT_REPORT("!VLT_DOZTransactionManager::getUndoRedoActive()");
  return true;
}
void reportStatus(Acad::ErrorStatus es, const char* expression) {
  if (es != Acad::eOk) VLT_REPORT(expression).addValue(static_cast<long>(es), "es");
}
// The text goes in as an argument and not as the format, so a percent sign in it is printed and
// not interpreted.
void printLine(const std::wstring& line) { acutPrintf(L"%ls", line.c_str()); }
std::wstring pointText(const AcGePoint3d& p) {
  std::wostringstream out;
  // The stream keeps its default of six significant digits, so a coordinate of 1234567.5 is listed
  // as 1.23457e+06. The text is for reading, not for getting the point back.
  out << L"Point3d(" << p.x << L", " << p.y << L", " << p.z << L")";
  return out.str();
}
}  // namespace

VLT_CPLFEContinuousBeam::VLT_CPLFEContinuousBeam() = default;
VLT_CPLFEContinuousBeam::~VLT_CPLFEContinuousBeam() = default;

// ---- vertex ----

void VLT_CPLFEContinuousBeam::Vertex::updatePoint() {
  // The position is read into a local first, so a failed lookup leaves the vertex with its last
  // known point.
  AcGePoint3d position;
  const Acad::ErrorStatus es = VLT_FE::getNodePoint(node, position);
  if (es != Acad::eOk) {
    VLT_REPORT("acadErrorStatusText(es)").addValue(static_cast<long>(es), "es");
    return;
  }
  point = position;
}

// ---- segmentators ----

Acad::ErrorStatus VLT_CPLFEContinuousBeam::ISegmentator::dwgOutFields(AcDbDwgFiler* filer) const {
  // A null filer is only reported here and the answer is still eOk; the derived segmentator has to
  // make its own test before it writes or reads.
  if (filer == nullptr) VLT_REPORT("filer");
  return Acad::eOk;
}
Acad::ErrorStatus VLT_CPLFEContinuousBeam::ISegmentator::dwgInFields(AcDbDwgFiler* filer) {
  if (filer == nullptr) VLT_REPORT("filer");
  return Acad::eOk;
}

std::shared_ptr<VLT_CPLFEContinuousBeam::ISegmentator>
VLT_CPLFEContinuousBeam::EqualDistributionSegmentator::makeClone() const {
  // The segment count is the whole state of this segmentator, so a new one with the same count is
  // a full copy, independent of the first.
  return create(m_numSegments);
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::EqualDistributionSegmentator::dwgOutFields(AcDbDwgFiler* filer) const {
  ISegmentator::dwgOutFields(filer);
  // Failures leave this method as a thrown Acad::ErrorStatus and not as a return value, so a
  // caller that checks only the result would miss them. The reading counterpart does the same.
  if (filer == nullptr) throw Acad::eNullFilerPointer;
  filer->writeUInt32(m_numSegments);
  if (const Acad::ErrorStatus es = filer->filerStatus(); es != Acad::eOk) {
    reportStatus(es, "filer->filerStatus() == Acad::eOk");
    throw es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::EqualDistributionSegmentator::dwgInFields(AcDbDwgFiler* filer) {
  ISegmentator::dwgInFields(filer);
  if (filer == nullptr) throw Acad::eNullFilerPointer;
  // Reads the single 32-bit count that dwgOutFields writes; the two must change together or
  // whatever follows in the record is read out of place.
  filer->readUInt32(&m_numSegments);
  if (const Acad::ErrorStatus es = filer->filerStatus(); es != Acad::eOk) {
    reportStatus(es, "filer->filerStatus() == Acad::eOk");
    throw es;
  }
  return Acad::eOk;
}

std::shared_ptr<VLT_CPLFEContinuousBeam::EqualDistributionSegmentator>
VLT_CPLFEContinuousBeam::EqualDistributionSegmentator::create(Adesk::UInt32 n) {
  return std::make_shared<EqualDistributionSegmentator>(n);
}

std::shared_ptr<VLT_CPLFEContinuousBeam::EqualDistributionSegmentator>
VLT_CPLFEContinuousBeam::EqualDistributionSegmentator::create(AcDbDwgFiler* filer) {
  // The zero is a placeholder until the count is read. If reading throws, the shared pointer frees
  // the new object and the caller receives none.
  auto segmentator = create(Adesk::UInt32{0});
  segmentator->dwgInFields(filer);
  return segmentator;
}

// ---- queries and simple setters ----

VLT_CPLFEContinuousBeam::ElementType VLT_CPLFEContinuousBeam::getElementType() const {
  assertReadEnabled();
  return static_cast<ElementType>(m_elementType);
}
void VLT_CPLFEContinuousBeam::setElementType(ElementType type) {
  if (undoOrRedo()) return;
  assertWriteEnabled();
  m_elementType = type;
}
VLT_CPLFEContinuousBeam::ISegmentator* VLT_CPLFEContinuousBeam::getSegmentator() const {
  assertReadEnabled();
  // The beam keeps ownership. The pointer must not be deleted, nor held across a call that
  // replaces the segmentator, such as copyPropertiesFrom.
  return m_segmentator.get();
}
VLT_CPLFEContinuousBeam::SegmentatorType VLT_CPLFEContinuousBeam::getSegmentatorType() const {
  assertReadEnabled();
  return m_segmentator != nullptr ? m_segmentator->type() : ST_NONE;
}
bool VLT_CPLFEContinuousBeam::hasReferenceGeometry() const {
  assertReadEnabled();
  return m_refGeometry != nullptr;
}
const vlt::geom::VLT_SegmentedCurve* VLT_CPLFEContinuousBeam::getReferenceGeometry() const {
  assertReadEnabled();
  return m_refGeometry.get();
}
VLT_CPLFEContinuousBeam::SegmentAccess VLT_CPLFEContinuousBeam::segments() const {
  assertReadEnabled();
  return m_segmentAccess;
}
const VLT_CPLFEContinuousBeam::Vertices& VLT_CPLFEContinuousBeam::vertices() const {
  assertReadEnabled();
  return m_nodes;
}
const VLT_CPLFEContinuousBeam::FixedSubdivisions& VLT_CPLFEContinuousBeam::getFixedSubdivisionParameters() const {
  assertReadEnabled();
  return m_fixedSubdivisions;
}

bool VLT_CPLFEContinuousBeam::setReferenceGeometry(
    const std::vector<std::shared_ptr<vlt::geom::VLT_GeomCurve>>& curves) {
  assertWriteEnabled();
  if (curves.empty()) {
    VLT_REPORT("!curves.empty()").error("cannot instantiate segmentator without geometry");
    return false;
  }
  // The curve is built aside and put in place only once each piece has been accepted, so a failure
  // leaves the present reference geometry untouched.
  auto curve = std::make_shared<vlt::geom::VLT_SegmentedCurve>();
  std::size_t accepted = 0;
  for (const auto& segment : curves) {
    // A null piece, or one that cannot be joined at either end, is not counted. With three curves
    // of which one is null, accepted is 2, less than 3, and the call answers false.
    if (segment != nullptr && curve->appendAtStartOrEnd(segment, 3)) ++accepted;
  }
  if (accepted < curves.size()) return false;
  m_refGeometry = std::move(curve);
  return true;
}

void VLT_CPLFEContinuousBeam::clearReferenceGeometry() {
  if (undoOrRedo()) return;
  assertWriteEnabled();
  m_refGeometry.reset();
}

// ---- elements ----

AcRxClass* VLT_CPLFEContinuousBeam::getRxClass(ElementType type) {
  // There is no default branch, so a value outside the three types falls through to nullptr, which
  // createElem reports.
  switch (type) {
    case ET_BEAM: return VLT_CBeam::desc();
    case ET_TRUSS: return VLT_CPLFETruss::desc();
    case ET_CABLE: return VLT_CPLFECable::desc();
  }
  return nullptr;
}

namespace {
// An element of the class whose factory is the plain default one, made with
// its shared pointer's count in one block (a beam holds many elements);
// empty for a class with a factory of its own.
template <class Element>
std::shared_ptr<VLT_CPLFELinear> madeInOneBlock(const AcRxClass& rxc) {
  // If the class has been given another constructor, making the element directly would bypass it.
  // The empty answer sends createElem on to rxc->create().
  if (rxc.constructor() != &vlt::host::pseudoConstructorOf<Element>) return nullptr;
  return std::make_shared<Element>();
}

std::shared_ptr<VLT_CPLFELinear> madeInOneBlock(VLT_CPLFEContinuousBeam::ElementType type, const AcRxClass& rxc) {
  // Turns the run-time type into the template argument. A type added to getRxClass but not here
  // still works, only through the class's own factory.
  switch (type) {
    case VLT_CPLFEContinuousBeam::ET_BEAM: return madeInOneBlock<VLT_CBeam>(rxc);
    case VLT_CPLFEContinuousBeam::ET_TRUSS: return madeInOneBlock<VLT_CPLFETruss>(rxc);
    case VLT_CPLFEContinuousBeam::ET_CABLE: return madeInOneBlock<VLT_CPLFECable>(rxc);
  }
  return nullptr;
}
}  // namespace

std::shared_ptr<VLT_CPLFELinear> VLT_CPLFEContinuousBeam::createElem(ElementType type) {
  AcRxClass* rxc = getRxClass(type);
  if (rxc == nullptr) {
    VLT_REPORT("rxc").addValue(static_cast<long>(type), "type");
    return nullptr;
  }
  // The one-block way is tried first; an empty result is no error and leads on to the class's
  // factory.
  if (std::shared_ptr<VLT_CPLFELinear> element = madeInOneBlock(type, *rxc)) return element;
  AcRxObject* o = rxc->create();
  if (o == nullptr) {
    VLT_REPORT("o != 0");
    return nullptr;
  }
  // The factory returns a plain AcRxObject that this method owns. If it is not a line element it
  // is deleted here; otherwise the shared pointer returned below takes it over.
  auto* elem = dynamic_cast<VLT_CPLFELinear*>(o);
  if (elem == nullptr) {
    VLT_REPORT("elem != 0");
    delete o;
    return nullptr;
  }
  return std::shared_ptr<VLT_CPLFELinear>(elem);
}

double VLT_CPLFEContinuousBeam::getLengthOfBeams() const {
  double sum = 0.0;
  // Adds up the elements themselves and not the reference curve, so a beam without elements has
  // length 0. Null entries are not expected in m_beams.
  for (const auto& e : m_beams) sum += e->length();
  return sum;
}

namespace {
// The mark compared exactly: at its size the next doubles lie far outside
// any point tolerance, so this is the tolerant comparison without the
// distance worked out for every element read.
bool isNoGeometryMark(const AcGePoint3d& p, const AcGePoint3d& mark) {
  return p.x == mark.x && p.y == mark.y && p.z == mark.z;
}
}  // namespace

void VLT_CPLFEContinuousBeam::fitElementsWithoutGeometry() {
  for (std::size_t i = 0; i < m_beams.size(); ++i) {
    VLT_CPLFELinear& e = *m_beams[i];
    // An element is left alone only if both its ends are set. One marked end is enough to have
    // both replaced.
    if (!isNoGeometryMark(e.startPoint(), kNoGeometry) && !isNoGeometryMark(e.endPoint(), kNoGeometry)) continue;
    // Written as i + 1 < size so that an empty node list does not wrap round. With three nodes,
    // elements 0 and 1 get their neighbours' points, while element 2 would need node 3 and is put
    // at the origin with both ends.
    const bool between = i + 1 < m_nodes.size();
    e.setStartPoint(between ? m_nodes[i].point : AcGePoint3d::kOrigin);
    e.setEndPoint(between ? m_nodes[i + 1].point : AcGePoint3d::kOrigin);
  }
}

AcDbDatabase* VLT_CPLFEContinuousBeam::drawing() const {
  // A beam that is not yet in a database is taken to belong to the working one.
  return database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
}

// ---- copying ----

Acad::ErrorStatus VLT_CPLFEContinuousBeam::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  if (undoOrRedo()) return Acad::eOk;
  assertWriteEnabled();
  VLT_DOZTransactionManager tm(acdbHostApplicationServices()->workingDatabase());
  reportStatus(VLT_CPLFEBase::copyPropertiesFrom(other, flags), "VLT_CPLFEBase::copyPropertiesFrom( otherBase, flags )");
  const auto* beam = dynamic_cast<const VLT_CPLFEContinuousBeam*>(&other);
  // This test comes after the base copy, so a source of another kind has already given its common
  // properties when eInvalidInput is returned.
  if (beam == nullptr) return Acad::eInvalidInput;
  // The type must be set before the elements are copied, since createElem below makes them from
  // m_elementType.
  m_elementType = beam->m_elementType;
  // The segmentator is cloned and not shared, so that a later change to one beam's segmentator
  // does not reach the other.
  m_segmentator = beam->m_segmentator != nullptr ? beam->m_segmentator->makeClone() : nullptr;
  m_refGeometry.reset();
  if (beam->m_refGeometry != nullptr) {
    m_refGeometry = std::make_shared<vlt::geom::VLT_SegmentedCurve>();
    AcDbEntity* copy = nullptr;
    // The identity matrix makes this a plain copy. The copy belongs to this method until
    // m_refGeometry takes it; one of an unexpected type is deleted below.
    const Acad::ErrorStatus es = beam->m_refGeometry->getTransformedCopy(AcGeMatrix3d::kIdentity, copy);
    reportStatus(es, "es");
    if (auto* curve = dynamic_cast<vlt::geom::VLT_SegmentedCurve*>(copy); curve != nullptr) {
      m_refGeometry.reset(curve);
    } else {
      if (copy != nullptr) VLT_REPORT("crv");
      delete copy;
    }
  }
  m_nodes.insert(m_nodes.end(), beam->m_nodes.begin(), beam->m_nodes.end());
  m_fixedSubdivisions.insert(beam->m_fixedSubdivisions.begin(), beam->m_fixedSubdivisions.end());
  for (const auto& source : beam->m_beams) {
    if (source == nullptr) {
      VLT_REPORT("seg");
      continue;
    }
    std::shared_ptr<VLT_CPLFELinear> element = createElem(static_cast<ElementType>(m_elementType));
    if (element == nullptr) {
      VLT_REPORT("clone");
      continue;
    }
    // The piece's geometry with its properties.
    element->setStartPoint(source->startPoint());
    element->setEndPoint(source->endPoint());
    element->setNormal(source->normal());
    const Acad::ErrorStatus es = element->copyPropertiesFrom(*source, flags);
    if (es != Acad::eOk) {
      reportStatus(es, "es");
      // The element is dropped, and the shared pointer frees it. The others are still copied and
      // the call still ends with eOk, so the report is the only sign.
      continue;
    }
    m_beams.push_back(std::move(element));
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                        Adesk::Boolean isPrimary) const {
  if (ms_pProtocolExtension != nullptr) return ms_pProtocolExtension->deepClone(this, owner, clone, idMap, isPrimary);
  // Without the editor application the host's own clone copies the beam
  // (answering with no clone dropped it).
  return AcDbCurve::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::subWblockClone(AcRxObject* owner, AcDbObject*& clone,
                                                          AcDbIdMapping& idMap, Adesk::Boolean isPrimary) const {
  if (ms_pProtocolExtension != nullptr)
    return ms_pProtocolExtension->wblockClone(this, owner, clone, idMap, isPrimary);
  return AcDbCurve::subWblockClone(owner, clone, idMap, isPrimary);
}

// ---- erasing, moving and the nodes ----

Acad::ErrorStatus VLT_CPLFEContinuousBeam::subErase(Adesk::Boolean erasing) {
  assertWriteEnabled();
  // The flag chooses between leaving the nodes and entering them again. The answer of either is
  // discarded, so the caller is told eOk whatever happened.
  vlt::kit::shielded(true, [&] { return erasing ? onErase() : onUnerase(); });
  return Acad::eOk;
}

bool VLT_CPLFEContinuousBeam::onErase() {
  assertWriteEnabled();
  VLT_DOZTransactionManager tm(acdbHostApplicationServices()->workingDatabase());
  VLT_CPLFEBase::onErase();
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    // Only the nodes' links to the beam are removed; m_nodes keeps its entries, and onUnerase
    // needs them to find the nodes again. During undo or redo the links are left alone.
    for (const Vertex& v : m_nodes) removeSelfFromNode(v.node);
  }
  return true;
}

bool VLT_CPLFEContinuousBeam::onUnerase() {
  const bool answer = VLT_CPLFEBase::onUnerase();
  // Unerasing enters the beam at its nodes again, as erasing took it out.
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    VLT_DOZTransactionManager tm(acdbHostApplicationServices()->workingDatabase());
    for (const Vertex& v : m_nodes) addSelfToNode(v.node);
  }
  return answer;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::onMoved() {
  assertWriteEnabled();
  // Without the extension there is nothing to do, and that is not an error here, unlike in
  // fixOnMovedNode.
  if (ms_pProtocolExtension != nullptr) ms_pProtocolExtension->onMoved(this);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) {
  if (ms_pProtocolExtension == nullptr) {
    VLT_REPORT("getProtExt() != 0");
    return Acad::eInvalidInput;
  }
  return ms_pProtocolExtension->fixOnMovedNode(this, node, position);
}

void VLT_CPLFEContinuousBeam::onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) {
  assertWriteEnabled();
  // The loop does not stop at the first match, so a node that occurs twice in the chain is
  // replaced in both places.
  for (Vertex& v : m_nodes) {
    if (!(v == oldNode)) continue;
    // The beam is taken out of the old node while v.node still refers to it; after the assignment
    // below the old id would be gone from the vertex.
    removeSelfFromNode(v.node);
    const AcDbHardPointerId replacement(newNode);
    addSelfToNode(replacement);
    v.node = replacement;
    // Runs after the new id is stored, because the point is looked up through it. If that fails,
    // the vertex keeps the old node's point.
    v.updatePoint();
  }
}

// ---- layers ----

Acad::ErrorStatus VLT_CPLFEContinuousBeam::setLayer(const ACHAR* newVal, Adesk::Boolean doSubents,
                                                    bool allowHiddenLayer) {
  const Acad::ErrorStatus es = AcDbCurve::setLayer(newVal, doSubents, allowHiddenLayer);
  // The elements follow the beam's layer even if setting it on the beam failed. Their own results
  // are not looked at; the status returned is the beam's alone.
  for (const auto& e : m_beams) e->setLayer(newVal, doSubents, allowHiddenLayer);
  return es;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::setLayer(AcDbObjectId newVal, Adesk::Boolean doSubents,
                                                    bool allowHiddenLayer) {
  const Acad::ErrorStatus es = AcDbCurve::setLayer(newVal, doSubents, allowHiddenLayer);
  for (const auto& e : m_beams) e->setLayer(newVal, doSubents, allowHiddenLayer);
  return es;
}

// ---- listing ----

void VLT_CPLFEContinuousBeam::subList() const {
  assertReadEnabled();
  vlt::kit::shieldedVoid([&] {
    AcDbCurve::subList();
    int k = 0;
    for (const Vertex& v : m_nodes) {
      std::wostringstream line;
      // The node by its handle, the same in every session.
      line << L"  Node " << k++ << L": " << pointText(v.point) << L" id=" << std::hex << L"0x"
           << AcDbObjectId(v.node).handle().value() << L" flags=" << v.flags << L"\n";
      printLine(line.str());
    }
    k = 0;
    for (const auto& e : m_beams) {
      std::wostringstream line;
      line << L"  Seg " << k++ << L": " << pointText(e->startPoint()) << L" -> " << pointText(e->endPoint()) << L"\n";
      printLine(line.str());
    }
    k = 0;
    for (const auto& p : m_fixedSubdivisions) {
      std::wostringstream line;
      line << L"  FixSubdiv " << k++ << L" @ " << p.s << L" ("
           << (p.mode == vlt::ParameterOnCurve::M_ABSOLUTE ? L"abs" : L"rel") << L")\n";
      printLine(line.str());
    }
  });
}

void VLT_CPLFEContinuousBeam::appendElementInfo(vlt::ElementInfoContext& context) const {
  assertReadEnabled();
  context.addLine(L"FE Continuous Beam " + std::to_wstring(getNumber()));
  // With only the title wanted, this return saves looking up each node's number.
  if (context.titleOnly()) return;
  std::wstring nodes = L"  Nodes: ";
  if (m_nodes.empty()) nodes += L"none";
  bool first = true;
  for (const Vertex& v : m_nodes) {
    if (!first) nodes += L", ";
    first = false;
    // A vertex without a node is shown as a question mark so that the positions still count: nodes
    // 12, none and 14 give "Nodes: 12, ?, 14".
    nodes += v.node.isNull() ? std::wstring(L"?") : std::to_wstring(VLT_FE::getNodeNumber(v.node));
  }
  context.addLine(nodes);
  context.addLine(L"  Segments: " + std::to_wstring(m_beams.size()));
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::audit(AcDbAuditInfo*) { return Acad::eOk; }
