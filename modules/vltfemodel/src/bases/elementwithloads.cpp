// The element with loads: the set of attached load ids, the erase notices
// and the element-load id record filed alone.
#include "vltfemodel/elementwithloads.h"

#include "db/dbentity.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"

// Keeps the ids of the loads attached to an element in a set and reaches the loads through it when
// the element changes. Attaching and detaching alter the set alone, not the load objects; the two
// loops over it open each load for writing through a transaction manager. Erase and unerase are
// answered by one extension shared by all elements. One description of the record serves both DWG
// and DXF, reading and writing.
VLT_CPLElementWithLoadsPE* VLT_CPLElementWithLoads::ms_elementWithLoadsProtExt = nullptr;

namespace {

// The record for the routines that file it alone, with the owner's DXF
// codes.
vlt::kit::Fields<VLT_CPLElementWithLoads> loadsRecord(int countCode, int idCode) {
  vlt::kit::Fields<VLT_CPLElementWithLoads> f;
  VLT_CPLElementWithLoads::describeElementLoads(f, 0, countCode, idCode);
  return f;
}

}  // namespace

Acad::ErrorStatus VLT_CPLElementWithLoads::onMoved() { return Acad::eOk; }

// The null test comes first, so without an extension the answer is true and nothing is called.
bool VLT_CPLElementWithLoads::onErase() {
  return ms_elementWithLoadsProtExt == nullptr || ms_elementWithLoadsProtExt->onErase(this);
}

bool VLT_CPLElementWithLoads::onUnerase() {
  return ms_elementWithLoadsProtExt == nullptr || ms_elementWithLoadsProtExt->onUnerase(this);
}

void VLT_CPLElementWithLoads::updateLoadGeometry() {}

// Attaching an id that is already in the set changes nothing and still gives eOk. During undo or
// redo the write check is skipped but the id is inserted, whereas removeElementLoads then returns
// without touching the set.
Acad::ErrorStatus VLT_CPLElementWithLoads::addElementLoad(const AcDbObjectId& load) {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) acdb_assertWriteEnabled();
  m_elementLoads.insert(load);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLElementWithLoads::removeElementLoad(const AcDbObjectId& load) {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) acdb_assertWriteEnabled();
  if (m_elementLoads.erase(load) == 0) return Acad::eInvalidInput;
  return Acad::eOk;
}

void VLT_CPLElementWithLoads::removeElementLoads() {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  acdb_assertWriteEnabled();
  m_elementLoads.clear();
}

void VLT_CPLElementWithLoads::assertWriteEnabledForLoads() {
  if (m_elementLoads.empty()) return;
  // The first id supplies the database for the whole loop, which is why an empty set returns
  // before this line: begin() of an empty set must not be dereferenced.
  VLT_DOZTransactionManager manager(m_elementLoads.begin()->database());
  for (const AcDbObjectId& id : m_elementLoads) {
    AcDbObject* load = nullptr;
    const Acad::ErrorStatus es = manager.getObject(load, id, AcDb::kForWrite, false, true);
    if (es != Acad::eOk || load == nullptr) {
      VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
      // A load that cannot be opened is reported and passed over, so one bad id does not keep the
      // remaining loads from being handled.
      continue;
    }
    load->assertWriteEnabled(true, true);
  }
}

void VLT_CPLElementWithLoads::recordGraphicsModifiedForLoads() {
  if (m_elementLoads.empty()) return;
  VLT_DOZTransactionManager manager(m_elementLoads.begin()->database());
  for (const AcDbObjectId& id : m_elementLoads) {
    AcDbObject* load = nullptr;
    const Acad::ErrorStatus es = manager.getObject(load, id, AcDb::kForWrite, true, true);
    if (es != Acad::eOk || load == nullptr) {
      VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
      continue;
    }
    // The cast gives null for an object that is no entity; it is opened but not marked.
    if (auto* entity = AcDbEntity::cast(load)) entity->recordGraphicsModified(true);
  }
}

Acad::ErrorStatus VLT_CPLElementWithLoads::_writeElementLoads(AcDbDwgFiler* filer) const {
  if (filer == nullptr) {
    VLT_REPORT("pFiler");
    return Acad::eNullFilerPointer;
  }
  // Built at the first call and reused, as these codes are fixed; the DXF writer builds its record
  // anew because its codes come from the caller.
  static const auto record = loadsRecord(70, 330);
  record.writeDwg(*this, *filer);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLElementWithLoads::_readElementLoads(AcDbDwgFiler* filer) {
  if (filer == nullptr) {
    VLT_REPORT("pFiler");
    return Acad::eNullFilerPointer;
  }
  static const auto record = loadsRecord(70, 330);
  vlt::kit::DwgRead in{*filer, 0, true};
  record.readDwg(*this, in);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CPLElementWithLoads::_writeElementLoads(AcDbDxfFiler* filer, Adesk::Int16 countCode,
                                                              Adesk::Int16 idCode) const {
  if (filer == nullptr) {
    VLT_REPORT("pFiler");
    return Acad::eNullFilerPointer;
  }
  // The 16-bit count cannot hold more: a wrong count would lose the ids
  // after it on reading.
  if (m_elementLoads.size() > kMaxDxfLoadIds) {
    VLT_REPORT("es==Acad::eOk").addValue(static_cast<long>(m_elementLoads.size()), "count")
        .error("filer write error: vector size");
    // Returned before anything is written, so a set over the limit leaves no partial record.
    return Acad::eInvalidInput;
  }
  loadsRecord(countCode, idCode).writeDxf(*this, *filer);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLElementWithLoads::_readElementLoads(AcDbDxfFiler* filer) {
  if (filer == nullptr) {
    VLT_REPORT("pFiler");
    return Acad::eNullFilerPointer;
  }
  static const auto record = loadsRecord(70, 330);
  vlt::kit::DxfRead in{*filer, 0, vlt::kit::DxfForm::ByPosition};
  record.readDxf(*this, in, nullptr);
  return filer->filerStatus();
}
