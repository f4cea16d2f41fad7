// The drawings' position managers of bar marks, mesh bars, laying views and
// associated bars.
#include "vltrebar/posmanager.h"

#include "vltbase/docdata.h"
#include "vltrebar/assvbars.h"
#include "vltrebar/barmark.h"
#include "vltrebar/labels.h"
#include "vltrebar/meshbarbase.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/slview.h"

namespace {

// Keeps one position manager per drawing for each kind of object, in function-local maps keyed by
// the database. Accessors that return a reference go through managerOf, which creates a missing
// manager, while those that return a pointer go through findManager, which allocates none. The
// vlt_forgetEverywhere overloads take an object out of the managers of all drawings, and the label
// methods supply the order and the succession of marks.
template <class T>
VLT_CDocDataP<VLT_CPM<T>*>& managers() {
  static VLT_CDocDataP<VLT_CPM<T>*> all;
  return all;
}

template <class T>
VLT_CPM<T>& managerOf(const AcDbDatabase* db) {
  // The slot is a reference into the map, so storing the new manager through it is what registers
  // it for the next call.
  VLT_CPM<T>*& slot = managers<T>().get(const_cast<AcDbDatabase*>(db));
  if (slot == nullptr) slot = new VLT_CPM<T>();
  return *slot;
}

template <class T>
VLT_CPM<T>* findManager(const AcDbDatabase* db) {
  // A null database is replaced by the working one before the lookup, whereas managerOf hands null
  // on to get().
  AcDbDatabase* key = db != nullptr ? const_cast<AcDbDatabase*>(db) : vlt::base::detail::workingDatabase();
  return managers<T>().find(key);
}

}  // namespace

VLT_CPM<VLT_CBarMark>& vlt_RcEnginePM(const AcDbDatabase* db) { return managerOf<VLT_CBarMark>(db); }
VLT_CPM<VLT_CBarMark>* vlt_findRcEnginePM(const AcDbDatabase* db) { return findManager<VLT_CBarMark>(db); }
VLT_CPM<VLT_CMeshBarBase>& vlt_getPM(const AcDbDatabase* db) { return managerOf<VLT_CMeshBarBase>(db); }
VLT_CPM<VLT_CMeshBarBase>* vlt_findPM(const AcDbDatabase* db) { return findManager<VLT_CMeshBarBase>(db); }
VLT_CPM<VLT_CRcSLView>& vlt_getNSPM(const AcDbDatabase* db) { return managerOf<VLT_CRcSLView>(db); }
VLT_CPM<VLT_CAssvBars>& getASSVPM() { return managerOf<VLT_CAssvBars>(nullptr); }

void vlt_forgetEverywhere(const VLT_CBarMark* object) {
  // The drawing is not asked for, so every manager is visited. A bar mark is also taken out of the
  // mesh managers, unlike the other kinds, which leave only their own.
  managers<VLT_CBarMark>().forEach([&](VLT_CPM<VLT_CBarMark>& manager) { manager.forget(object); });
  managers<VLT_CMeshBarBase>().forEach([&](VLT_CPM<VLT_CMeshBarBase>& manager) { manager.forget(object); });
}

void vlt_forgetEverywhere(const VLT_CMeshBarBase* object) {
  managers<VLT_CMeshBarBase>().forEach([&](VLT_CPM<VLT_CMeshBarBase>& manager) { manager.forget(object); });
}

void vlt_forgetEverywhere(const VLT_CAssvBars* object) {
  managers<VLT_CAssvBars>().forEach([&](VLT_CPM<VLT_CAssvBars>& manager) { manager.forget(object); });
}

void vlt_forgetEverywhere(const VLT_CRcSLView* object) {
  managers<VLT_CRcSLView>().forEach([&](VLT_CPM<VLT_CRcSLView>& manager) { manager.forget(object); });
}

void VLT_CRcSLView::destroyPM() {
  // Guarantees a filled slot before destroy() runs, even when the drawing had no manager yet.
  managerOf<VLT_CRcSLView>(nullptr);
  managers<VLT_CRcSLView>().destroy(nullptr);
}

void VLT_CBarMark::destroyPM() {
  managerOf<VLT_CBarMark>(nullptr);
  managers<VLT_CBarMark>().destroy(nullptr);
}

bool VLT_CBarMark::posSort(const CString& a, const CString& b) { return vlt::rebar::barMarkLabelLess(a, b); }
CString VLT_CBarMark::nextPos(const CString& label) { return vlt::rebar::nextBarMarkPos(label); }
CString VLT_CBarMark::firstPos() { return vlt::rebar::firstBarMarkPos(); }

void VLT_CMeshBarBase::destroyPM() {
  managerOf<VLT_CMeshBarBase>(nullptr);
  managers<VLT_CMeshBarBase>().destroy(nullptr);
}

bool VLT_CMeshBarBase::posSort(const CString& a, const CString& b) { return vlt::rebar::meshLabelLess(a, b); }
bool VLT_CMeshPlaced::posSort(const CString& a, const CString& b) { return vlt::rebar::meshLabelLess(a, b); }

CString VLT_CMeshBarBase::firstPos() {
  const VLT_CMeshParam* mesh = VLT_CMeshParam::instance(nullptr);
  // With prefix "M", counter "1" and an empty suffix the first label is "M1".
  return mesh->getPrefix() + mesh->getCountVar() + mesh->getSuffix();
}

CString VLT_CMeshBarBase::nextPos(const CString& label) {
  const VLT_CMeshParam* mesh = VLT_CMeshParam::instance(nullptr);
  // Uses the same prefix, suffix and counter as firstPos, so both must be read from the same
  // parameters.
  return vltGetNextPos(label, mesh->getPrefix(), mesh->getSuffix(), mesh->getCountMode(), mesh->getCountVar());
}
