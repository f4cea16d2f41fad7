// The structural line: construction, accessors, the beam and property
// values, the point references and the queries on its data.
#include "vltstructmodel/structedge.h"

#include "com/guid.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltstructmodel/structpoint.h"

#include <cmath>

// Holds the structural line's own data on top of an AcDbPolyline: its end points by id, numbers,
// bedding, couplings and references. Plain accessors assert the open mode, then read or assign;
// guardedSet and defineBeam also do nothing while undo or redo runs. PointRefsPlus and
// PointRefsMinus go through countPoints to the counters of both end points, and SetConstrEdgeId
// copies the number of the referenced line or point into m_coupled, which hasConstrEdgeId accepts
// as well as the id. Changing an end's id leaves the counters alone, so count down before the
// change and up after it.
ACRX_DXF_DEFINE_MEMBERS(VLT_CStructEdge, AcDbPolyline, 21, 126, 0, L"VLT_STRUCT_EDGE", L"VLT_OE_LOADER_191");

// One extension shared by the whole class; while it is null, updateLoadGeometry does nothing.
VLT_CStructEdgeRx* VLT_CStructEdge::ms_pProtExt = nullptr;

namespace {
// Sizes up to this count as zero for bedding values and for a bulge: 1e-10 does, 1e-9 does not.
constexpr double kSmall = 2.220446049250313e-10;
}  // namespace

VLT_CStructEdge::VLT_CStructEdge() {
  m_version = kVersion;
  initializeCloneOptions(this);
  m_name.fill(L'\0');
  setNormal(GetNormal());
  setClosed(false);
}

VLT_CStructEdge::~VLT_CStructEdge() = default;

// The undo check comes before the write assertion, so a call during undo or redo returns without
// touching the object. Member and value share one type M, which is why SetCheckParent builds an
// Int32 explicitly.
template <class M>
void VLT_CStructEdge::guardedSet(M& member, const M& value) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  member = value;
}

void VLT_CStructEdge::GetIpaIpe(long& start, long& end) const {
  assertReadEnabled();
  start = m_startNr;
  end = m_endNr;
}
void VLT_CStructEdge::SetIpaIpe(long start, long end) {
  assertWriteEnabled();
  m_startNr = static_cast<Adesk::Int32>(start);
  m_endNr = static_cast<Adesk::Int32>(end);
}
AcDbObjectId VLT_CStructEdge::GetIdPt0() const {
  assertReadEnabled();
  return m_idPt0;
}
AcDbObjectId VLT_CStructEdge::GetIdPt1() const {
  assertReadEnabled();
  return m_idPt1;
}
void VLT_CStructEdge::SetIdPt0(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_idPt0 = id;
}
void VLT_CStructEdge::SetIdPt1(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_idPt1 = id;
}
long VLT_CStructEdge::GetNOG() const {
  assertReadEnabled();
  return m_nog;
}
long VLT_CStructEdge::GetNOS() const {
  assertReadEnabled();
  return m_nos;
}
void VLT_CStructEdge::SetNOS(long nos) {
  assertWriteEnabled();
  m_nos = static_cast<Adesk::Int32>(nos);
}
long VLT_CStructEdge::GetNOSEnd() const {
  assertReadEnabled();
  return m_nosEnd;
}
void VLT_CStructEdge::SetNOSEnd(long nos) {
  assertWriteEnabled();
  m_nosEnd = static_cast<Adesk::Int32>(nos);
}

void VLT_CStructEdge::defineBeam(int nos, int nosEnd, int beamType) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_nos = nos;
  m_nosEnd = nosEnd;
  m_beamType = beamType;
}

void VLT_CStructEdge::SetParentEntityNr(int number) { guardedSet(m_record.value().parentEntityNr, number); }
void VLT_CStructEdge::setLineRecord(const VLT_StructEdgeRecord& record) {
  assertWriteEnabled();
  m_record.value() = record;
}
void VLT_CStructEdge::SetCheckParent(bool on) { guardedSet(m_checkParent, Adesk::Int32{on ? 1 : 0}); }
void VLT_CStructEdge::SetDivisible(bool on) {
  assertWriteEnabled();
  m_divisible = on ? 1 : 0;
}
Adesk::UInt32 VLT_CStructEdge::getSpecialConstraint() const {
  assertReadEnabled();
  return m_specialConstraint;
}
void VLT_CStructEdge::setSpecialConstraint(Adesk::UInt32 code) {
  assertWriteEnabled();
  m_specialConstraint = code;
}
void VLT_CStructEdge::setIdPolyline(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_idPolyline = id;
}
// Replaces the whole list by this one id, even a null one; it does not append.
void VLT_CStructEdge::setIdInnerNode(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_innerNodes.assign(1, id);
}
void VLT_CStructEdge::setIdInnerNodes(const AcArray<AcDbObjectId>& ids) {
  assertWriteEnabled();
  m_innerNodes.clear();
  for (int i = 0; i < ids.length(); ++i) m_innerNodes.push_back(ids[i]);
}
AcArray<AcDbObjectId> VLT_CStructEdge::innerNodes() const {
  assertReadEnabled();
  AcArray<AcDbObjectId> out;
  for (const AcDbObjectId& id : m_innerNodes) out.append(id);
  return out;
}
void VLT_CStructEdge::setExtras(Adesk::Int32 a, Adesk::Int32 b, double real, bool flag) {
  assertWriteEnabled();
  m_extraIntA = a;
  m_extraIntB = b;
  m_extraReal = real;
  m_extraFlag = flag ? 1 : 0;
}
void VLT_CStructEdge::setText(const std::wstring& text) {
  assertWriteEnabled();
  m_text = text;
}
void VLT_CStructEdge::setCouplingConditions(Adesk::Int32 bits) {
  assertWriteEnabled();
  m_couplingConditions = bits;
}
void VLT_CStructEdge::setLineBedding(const T_BEDDING& bedding) {
  assertWriteEnabled();
  m_lineBedding = bedding;
}
void VLT_CStructEdge::setElementBedding(const T_BEDDING& bedding) {
  assertWriteEnabled();
  m_bedding = bedding;
}
void VLT_CStructEdge::setConstraintInteger(Adesk::Int32 v) {
  assertWriteEnabled();
  m_constrInt = v;
}
void VLT_CStructEdge::setIntegerWord(Adesk::Int32 v) {
  assertWriteEnabled();
  m_lastInt = v;
}
void VLT_CStructEdge::setConstraintId(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_constrId = id;
}
void VLT_CStructEdge::setOben(const VLT_CColumnSup& support) {
  assertWriteEnabled();
  m_oben = support;
}
void VLT_CStructEdge::setUnten(const VLT_CColumnSup& support) {
  assertWriteEnabled();
  m_unten = support;
}

// The bedding slots do not follow the argument order: cn goes to 0, spring to 1 and
// torsionalSpring to 2, and GetPropW reads them back the same way.
void VLT_CStructEdge::SetPropW(long ibc, long nog, long nos, double lineValue, double spring, double torsionalSpring,
                               double cn, double bulge) {
  assertWriteEnabled();
  m_fix = static_cast<Adesk::Int32>(ibc);
  m_nog = static_cast<Adesk::Int32>(nog);
  m_nos = static_cast<Adesk::Int32>(nos);
  m_lineValue = lineValue;
  m_bedding.values[1] = spring;
  m_bedding.values[2] = torsionalSpring;
  m_bedding.values[0] = cn;
  // A bulge of about zero is not written, so passing 0 keeps the bulge vertex 0 already has.
  // Without a vertex there is nothing to set it on.
  if (std::fabs(bulge) > kSmall && numVerts() > 0) setBulgeAt(0, bulge);
  setStyle();
}

void VLT_CStructEdge::GetPropW(long& ibc, long& nog, long& nos, double& lineValue, double& spring,
                               double& torsionalSpring, double& cn, double* bulge) const {
  assertReadEnabled();
  ibc = m_fix;
  nog = m_nog;
  nos = m_nos;
  lineValue = m_lineValue;
  spring = m_bedding.values[1];
  torsionalSpring = m_bedding.values[2];
  cn = m_bedding.values[0];
  // Without bulges the caller's value stays as it was, so initialise it before the call.
  if (bulge != nullptr && hasBulges()) getBulgeAt(0, *bulge);
}

// The start is tested first, so a line with the same point at both ends sets which to 0. A null id
// matches an end that has no id; a miss sets which to -1.
int VLT_CStructEdge::HasPoint(AcDbObjectId id, int& which) const {
  assertReadEnabled();
  if (id == m_idPt0) {
    which = 0;
    return 1;
  }
  if (id == m_idPt1) {
    which = 1;
    return 1;
  }
  which = -1;
  return 0;
}

// Opens the points for write although the line itself needs read access alone and stays unchanged.
// A point at both ends is counted twice, by plus and minus alike.
void VLT_CStructEdge::countPoints(bool plus) const {
  assertReadEnabled();
  // A line outside any drawing borrows that of its end points.
  AcDbDatabase* db = database() != nullptr ? database() : m_idPt0.database();
  if (db == nullptr) db = m_idPt1.database();
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db);
  for (const AcDbObjectId& id : {m_idPt0, m_idPt1}) {
    if (id.isNull()) continue;
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = tm.getObject(object, id, AcDb::kForWrite, true);
    if (es != Acad::eOk || object == nullptr) {
      // A point that does not open is reported when counting up; when counting down it is passed
      // over in silence.
      if (plus) VLT_REPORT("tm.getObject( pObj, id, AcDb::kForWrite, true ) == Acad::eOk");
      continue;
    }
    auto* point = dynamic_cast<VLT_CStructPoint*>(object);
    if (point == nullptr) continue;
    if (plus) {
      point->CountPlus();
    } else {
      point->CountMinus();
    }
  }
}

void VLT_CStructEdge::PointRefsPlus() const { countPoints(true); }
void VLT_CStructEdge::PointRefsMinus() const { countPoints(false); }

bool VLT_CStructEdge::hasBeddingInZ() const {
  assertReadEnabled();
  for (const T_BEDDING* b : {&m_lineBedding, &m_bedding}) {
    if (std::fabs(b->values[5]) > kSmall || std::fabs(b->values[8]) > kSmall) return true;
  }
  // The bits add up to 4644, and one shared bit in either word is enough: a word of 36 matches
  // through 32 and 4, a word of 3 does not match.
  constexpr Adesk::Int32 kZBits = 4 | 32 | 512 | 4096;
  return (m_fix & kZBits) != 0 || (m_couplingConditions & kZBits) != 0;
}

bool VLT_CStructEdge::hasConstrEdgeId() const {
  assertReadEnabled();
  return !m_constrId.isNull() || m_coupled > 0;
}

// Leaves m_coupled as it was when the id is null, erased, does not open or names neither a line
// nor a point.
void VLT_CStructEdge::SetConstrEdgeId() {
  if (m_constrId.isNull() || m_constrId.database() == nullptr) return;
  VLT_DOZTransactionManager tm(m_constrId.database());
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = tm.getObject(object, m_constrId, AcDb::kForRead);
  // An erased target ends the call without the report that other failures get.
  if (es == Acad::eWasErased || es != Acad::eOk || object == nullptr) {
    if (es != Acad::eWasErased) VLT_REPORT("tm.getObject( pObj, m_constrId, AcDb::kForRead ) == Acad::eOk");
    return;
  }
  long number = 0;
  if (auto* line = dynamic_cast<VLT_CStructEdge*>(object)) {
    number = line->GetNr();
  } else if (auto* point = dynamic_cast<VLT_CStructPoint*>(object)) {
    number = point->GetNr();
  } else {
    return;
  }
  // Asserted only here, so the early returns above do not need the line open for write.
  assertWriteEnabled();
  m_coupled = static_cast<Adesk::Int32>(number);
}

void VLT_CStructEdge::updateLoadGeometry() {
  if (ms_pProtExt != nullptr) ms_pProtExt->updateLoadGeometry(this);
}

// A null clsid is accepted and still answers eOk.
Acad::ErrorStatus VLT_CStructEdge::subGetClassID(GUID* clsid) const {
  static const GUID kClassId = {0x43CF44D1, 0x7D01, 0x11D5, {0x8F, 0xBF, 0x00, 0xD0, 0xB7, 0x92, 0x39, 0xED}};
  if (clsid != nullptr) *clsid = kClassId;
  return Acad::eOk;
}
