// The bar mark's class, its drawing-wide flags and its primary view.
#include "vltrebar/barmark.h"

#include "classes/registration.h"
#include "vltbase/docdata.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/bmview.h"
#include "vltrebar/posmanager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

VLT_REBAR_DEFINE_MEMBERS(VLT_CBarMark, AcDbEntity, L"VLT_B_ZOROVO_BARMARK")
VLT_REBAR_MINIMAL_FILERS(VLT_CBarMark, AcDbEntity)
VLT_REBAR_CLASS_ID(VLT_CBarMark, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kBarMarkId)

VLT_CBarMark2ARX* VLT_CBarMark::ms_pProtExt = nullptr;

namespace {

VLT_CDocData<bool>& fadedOut() {
  static VLT_CDocData<bool> flags(false);
  return flags;
}

VLT_CDocData<VLT_CPM<VLT_CBarMark>>& positionManagers() {
  static VLT_CDocData<VLT_CPM<VLT_CBarMark>> managers;
  return managers;
}

}  // namespace

VLT_CPM<VLT_CBarMark>& vlt_RcEnginePM(AcDbDatabase* db) { return positionManagers().get(db); }

VLT_CBarMark::~VLT_CBarMark() {
  // No position manager keeps a bar mark that is gone.
  for (AcDbDatabase* db : {database(), static_cast<AcDbDatabase*>(nullptr)})
    if (VLT_CPM<VLT_CBarMark>* manager = positionManagers().find(db)) manager->remove(this);
}

bool VLT_CBarMark::getFadedOutObjtsExist(const AcDbDatabase* db) {
  return fadedOut().get(const_cast<AcDbDatabase*>(db));
}

void VLT_CBarMark::setFadedOutObjtsExist(bool value, AcDbDatabase* db) { fadedOut().get(db) = value; }

const VLT_CRcBMView* VLT_CBarMark::getBMOrig() const {
  std::vector<AcDbObjectId> ids;
  for (const AcDbObjectId& id : ViewIds)
    if (id.isValid()) ids.push_back(id);
  if (ids.empty() || database() == nullptr) return nullptr;
  std::sort(ids.begin(), ids.end());
  try {
    VLT_DOZTransactionManager manager(database());
    for (const AcDbObjectId& id : ids) {
      AcDbObject* object = nullptr;
      if (manager.getObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
      const VLT_CRcBMView* view = VLT_CRcBMView::cast(object);
      if (view != nullptr && (view->getViewType() == VLT_CViewObject::kMainView ||
                              view->getViewType() == VLT_CViewObject::kVEView))
        return view;
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: no view.
  }
  return nullptr;
}
