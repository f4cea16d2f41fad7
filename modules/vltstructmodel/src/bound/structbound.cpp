// The boundary list of areas and holes: its ids, the lines' counters, the
// nearest line, the chord refinement and its sub-record.
#include "vltstructmodel/structbound.h"

#include "db/dbcurve.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/report.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/fields.h"
#include "vltstructmodel/structedge.h"

#include <limits>

// Keeps the ordered list of line ids that bounds an area or hole. The class is one part of its
// owner's object and finds that owner by a cast across to AcDbObject, which yields null when it
// stands alone; the read checks and the choice of drawing start from there. The counters, the
// distance query and the filers walk the list by index. The binary writer and reader must agree on
// a count followed by that many ids, null ones included.
const AcDbObject* VLT_CStructBound::ownerObject() const { return dynamic_cast<const AcDbObject*>(this); }

// Falls back on the first listed id that has a database, so an owner not yet added to a drawing
// can still open its lines. On null the callers return early.
AcDbDatabase* VLT_CStructBound::ownerDrawing() const {
  const AcDbObject* owner = ownerObject();
  if (owner != nullptr && owner->database() != nullptr) return owner->database();
  for (int i = 0; i < m_edgeIdArr.length(); ++i) {
    if (m_edgeIdArr[i].database() != nullptr) return m_edgeIdArr[i].database();
  }
  return nullptr;
}

namespace {
void assertOwnerRead(const AcDbObject* owner) {
  if (owner != nullptr) owner->assertReadEnabled();
}
}  // namespace

void VLT_CStructBound::getEdgeIdArray(AcArray<AcDbObjectId>& ids) const { ids = m_edgeIdArr; }

void VLT_CStructBound::getEdgeIdArray(std::set<AcDbObjectId>& ids) const {
  ids.clear();
  for (int i = 0; i < m_edgeIdArr.length(); ++i) ids.insert(m_edgeIdArr[i]);
}

// Swaps the list alone; the lines' counters do not follow. EdgeRefsMinus and EdgeRefsPlus walk the
// list as it stands at the call, so the old lines can be counted down only before the swap.
void VLT_CStructBound::setEdgeIdArray(const AcArray<AcDbObjectId>& ids) { m_edgeIdArr = ids; }

// On a miss index keeps the caller's value, so test the result first; of duplicates the first
// position is answered.
int VLT_CStructBound::HasEdge(AcDbObjectId id, int& index) const {
  assertOwnerRead(ownerObject());
  for (int i = 0; i < m_edgeIdArr.length(); ++i) {
    if (m_edgeIdArr[i] == id) {
      index = i;
      return 1;
    }
  }
  return 0;
}

// Const because the boundary stays unchanged while its lines are opened for write. An id listed
// twice is counted twice, so plus and minus balance over the same list.
void VLT_CStructBound::countEdges(bool plus) const {
  assertOwnerRead(ownerObject());
  AcDbDatabase* db = ownerDrawing();
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db);
  for (int i = 0; i < m_edgeIdArr.length(); ++i) {
    const AcDbObjectId id = m_edgeIdArr[i];
    if (id.isNull()) continue;
    AcDbObject* object = nullptr;
    if (tm.getObject(object, id, AcDb::kForWrite, true) != Acad::eOk || object == nullptr) {
      VLT_REPORT("tm.getObject( pObj, id, AcDb::kForWrite, true ) == Acad::eOk");
      continue;
    }
    auto* line = dynamic_cast<VLT_CStructEdge*>(object);
    if (line == nullptr) continue;
    if (plus) {
      line->CountPlus();
    } else {
      line->CountMinus();
    }
  }
}

void VLT_CStructBound::EdgeRefsPlus() const { countEdges(true); }
void VLT_CStructBound::EdgeRefsMinus() const { countEdges(false); }

// Answers the largest double and leaves number untouched when no line could be measured. The
// strict comparison below keeps the first of equally near lines.
double VLT_CStructBound::Dist2NearestEdge(AcGePoint3d point, int& number) const {
  double best = std::numeric_limits<double>::max();
  AcDbDatabase* db = ownerDrawing();
  if (db == nullptr) return best;
  VLT_DOZTransactionManager tm(db);
  for (int i = 0; i < m_edgeIdArr.length(); ++i) {
    const AcDbObjectId id = m_edgeIdArr[i];
    if (id.isNull()) continue;
    AcDbObject* object = nullptr;
    if (tm.getObject(object, id, AcDb::kForRead) != Acad::eOk || object == nullptr) {
      VLT_REPORT("tm.getObject( pObj, id, AcDb::kForRead ) == Acad::eOk");
      continue;
    }
    auto* line = dynamic_cast<VLT_CStructEdge*>(object);
    if (line == nullptr) continue;
    AcGePoint3d closest;
    if (line->getClosestPointTo(point, closest, false) != Acad::eOk) {
      VLT_REPORT("pEdge->getClosestPointTo( point, closest ) == Acad::eOk");
      continue;
    }
    const double d = point.distanceTo(closest);
    if (d < best) {
      best = d;
      number = static_cast<int>(line->GetNr());
    }
  }
  return best;
}

void VLT_CStructBound::getFacetPointOnCurve(AcDbCurve* curve, AcGePoint3d& p1, AcGePoint3d& p2,
                                            double tolerance) const {
  constexpr int kMostHalvings = 64;
  // Written as a negation so that a NaN tolerance is refused as well as zero and below.
  if (curve == nullptr || !(tolerance > 0.0)) return;
  double t1 = 0.0;
  if (curve->getParamAtPoint(p1, t1) != Acad::eOk) {
    VLT_REPORT("pCurve->getParamAtPoint( p1, t1 ) == Acad::eOk");
    return;
  }
  for (int halving = 0; halving <= kMostHalvings; ++halving) {
    double t2 = 0.0;
    if (curve->getParamAtPoint(p2, t2) != Acad::eOk) {
      VLT_REPORT("pCurve->getParamAtPoint( p2, t2 ) == Acad::eOk");
      return;
    }
    // A p2 before p1 in parameter leaves no forward span to halve, so p2 stays as it is.
    if (t2 < t1) return;
    AcGePoint3d m;
    if (curve->getPointAtParam(t1 + (t2 - t1) * 0.5, m) != Acad::eOk) {
      VLT_REPORT("pCurve->getPointAtParam( t, m ) == Acad::eOk");
      return;
    }
    const AcGePoint3d c = p1 + (p2 - p1) * 0.5;
    if (m.distanceTo(c) <= tolerance || halving == kMostHalvings) return;
    p2 = m;
  }
}

void VLT_CStructBound::getPoints4Worlddraw(AcArray<AcGePoint3d>&, double) const {
  VLT_REPORT("false").debug("DISABLED CODE");
}

Acad::ErrorStatus VLT_CStructBound::dwgOutBound(AcDbDwgFiler* filer) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  assertOwnerRead(ownerObject());
  Acad::ErrorStatus es = filer->writeUInt32(static_cast<Adesk::UInt32>(m_edgeIdArr.length()));
  VLT_ASSERT_STATUS(es);
  for (int i = 0; i < m_edgeIdArr.length(); ++i) {
    es = filer->writeHardPointerId(m_edgeIdArr[i]);
    VLT_ASSERT_STATUS(es);
  }
  return es;
}

Acad::ErrorStatus VLT_CStructBound::dwgInBound(AcDbDwgFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  if (const AcDbObject* owner = ownerObject(); owner != nullptr && !owner->isWriteEnabled()) {
    VLT_REPORT("pObj->isWriteEnabled()");
  }
  // Emptied before anything is read, so a second read replaces the list instead of adding to it.
  m_edgeIdArr.setLogicalLength(0);
  Adesk::UInt32 n = 0;
  Acad::ErrorStatus es = filer->readUInt32(&n);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Each id takes at least a byte of the data.
  if (!vlt::kit::mayHold(*filer, n, 1)) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardPointerId id;
    es = filer->readHardPointerId(&id);
    VLT_ASSERT_STATUS(es);
    // Null ids use up their place in the data but are dropped, so the list may end shorter than n.
    if (es == Acad::eOk && !id.isNull()) m_edgeIdArr.append(id);
  }
  return es;
}

Acad::ErrorStatus VLT_CStructBound::dxfOutBound(AcDbDxfFiler* filer) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  assertOwnerRead(ownerObject());
  if (m_edgeIdArr.length() == 0) {
    VLT_REPORT("m_edgeIdArr.length()");
    return Acad::eOk;
  }
  Acad::ErrorStatus es = Acad::eOk;
  for (int i = 0; i < m_edgeIdArr.length(); ++i) {
    es = filer->writeObjectId(340, m_edgeIdArr[i]);
    VLT_ASSERT_STATUS(es);
  }
  return es;
}
