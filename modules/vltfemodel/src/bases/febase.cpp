// The FE element base: numbers, groups, the coordinate-system switch, the
// node links, the moved-element list and the display switches.
#include "vltfemodel/febase.h"

#include "vltfemodel/fefunctions.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"

// Holds what the finite elements have in common: number, group, coordinate-system flag and links
// to nodes. Renumbering and the erase notices go to one extension shared by all elements, while
// the group and the flag are written straight to the element. The list of moved elements and the
// two display switches belong to a drawing, not to an element.
VLT_CPLFEBasePE* VLT_CPLFEBase::ms_pFEBaseProtExt = nullptr;
VLT_CDocData<std::list<AcDbObjectId>> VLT_CPLFEBase::ms_movedElements;
VLT_CDocData<bool> VLT_CPLFEBase::ms_visualizeNumbers{false};
VLT_CDocData<bool> VLT_CPLFEBase::ms_visualizeGroupNumbers{false};

Acad::ErrorStatus VLT_CPLFEBase::onMoved() { return Acad::eOk; }

bool VLT_CPLFEBase::onErase() {
  VLT_CPLElementWithLoads::onErase();
  return ms_pFEBaseProtExt == nullptr || ms_pFEBaseProtExt->onErase(this);
}

bool VLT_CPLFEBase::onUnerase() {
  VLT_CPLElementWithLoads::onUnerase();
  return ms_pFEBaseProtExt == nullptr || ms_pFEBaseProtExt->onUnerase(this);
}

void VLT_CPLFEBase::onReplaceReferencesToNode(const AcDbObjectId&, const AcDbObjectId&) {}

// The field is not written here: the extension gets the element, its class and the number, and its
// status is returned. Without an extension the call is reported, the number stays as it was and
// the result is eOk.
Acad::ErrorStatus VLT_CPLFEBase::setNumber(Adesk::UInt32 number) {
  if (ms_pFEBaseProtExt == nullptr) {
    VLT_REPORT("getFEBaseProtExt()");
    return Acad::eOk;
  }
  return ms_pFEBaseProtExt->setNumber(this, acrx_isA(), number);
}

Adesk::UInt32 VLT_CPLFEBase::getNumber() const {
  acdb_assertReadEnabled();
  return m_elementNumber;
}

Adesk::Int16 VLT_CPLFEBase::getGroupNumber() const {
  acdb_assertReadEnabled();
  return m_groupNumber;
}

void VLT_CPLFEBase::setGroupNumber(Adesk::Int16 group) {
  acdb_assertWriteEnabled();
  m_groupNumber = group;
}

bool VLT_CPLFEBase::showCoordinateSystem() const {
  acdb_assertReadEnabled();
  return m_showCoordinateSystem;
}

void VLT_CPLFEBase::showCoordinateSystem(bool show) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  acdb_assertWriteEnabled();
  m_showCoordinateSystem = show;
}

// Takes over the analysis store alone, id and name together; number, group and coordinate-system
// flag stay the element's own.
Acad::ErrorStatus VLT_CPLFEBase::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32) {
  return vlt::kit::shielded(Acad::eOk, [&] {
    if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
    acdb_assertWriteEnabled();
    setNodDatabaseId(other.getNodDatabaseId(), other.getNodDatabaseName());
    return Acad::eOk;
  });
}

bool VLT_CPLFEBase::onRenumberAfterClone() {
  return ms_pFEBaseProtExt == nullptr || ms_pFEBaseProtExt->onRenumberAfterClone(this);
}

// The node is given this element's id, which is null until the element is in a database, so append
// the element before linking it.
void VLT_CPLFEBase::addSelfToNode(const AcDbHardPointerId& node) {
  if (!node.isNull()) VLT_FE::addConnectedElementToNode(node, acdb_id());
}

void VLT_CPLFEBase::removeSelfFromNode(const AcDbHardPointerId& node) {
  if (!node.isNull()) VLT_FE::removeConnectedElementFromNode(node, acdb_id());
}

// An element added twice is listed twice, as the list is not searched first.
void VLT_CPLFEBase::addMovedElement(const AcDbObjectId& id) {
  if (id.isNull() || !id.isValid()) return;
  // The list of the drawing the element lives in.
  ms_movedElements.get(id.database()).push_back(id);
}

void VLT_CPLFEBase::clearMovedElements() { ms_movedElements.get().clear(); }

// Returned by value, so the caller can walk its list while the drawing's own is cleared or
// extended.
std::list<AcDbObjectId> VLT_CPLFEBase::getMovedElementsCopy() { return ms_movedElements.get(); }

void VLT_CPLFEBase::visualizeNumbers(bool on) { ms_visualizeNumbers.set(on); }

void VLT_CPLFEBase::visualizeGroupNumbers(bool on) { ms_visualizeGroupNumbers.set(on); }

Acad::ErrorStatus VLT_CPLFEBase::writeDatabaseElement(AcDbDwgFiler& filer) const {
  return vlt::doc::DatabaseElementBase::dwgOutFields(*this, filer);
}

Acad::ErrorStatus VLT_CPLFEBase::readDatabaseElement(AcDbDwgFiler& filer) {
  return vlt::doc::DatabaseElementBase::dwgInFields(*this, filer);
}

// The extension is told of the number when it is set and the element is already a database object
// that is not new; otherwise the field is written directly. The null test matters: setNumber
// without an extension would drop a number 7 just read, while here it ends up in m_elementNumber.
void VLT_CPLFEBase::takeNumberRead(Adesk::UInt32 number) {
  const AcDbObjectId id = acdb_id();
  if (ms_pFEBaseProtExt != nullptr && !id.isNull() && !acdb_isNewObject()) {
    setNumber(number);
  } else {
    m_elementNumber = number;
  }
}
