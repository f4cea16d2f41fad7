// The conversion of legacy set lists, sets of bars and single bars into
// the current tree of laying views. A view, parent or child that does not
// open is skipped and reported.
#include "vltrebar/legacyobjects.h"

#include "db/dbapserv.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barmark.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/viewobject.h"

#include <stdexcept>

namespace {

// Moves the data of legacy objects onto the first view of each, then erases the legacy object. The
// three connect2Format15_2 methods share one pattern: open the view under a transaction, set its
// values, replace links between legacy objects by links between their views, and call eraseOld.
// Parents and children are opened with the erased flag set, because their own conversion may
// already have erased them. An object without views yields a null id here, which openOld reports
// and skips.
AcDbObjectId firstView(const VLT_CRcBase& object) {
  return object.getViewIds().isEmpty() ? AcDbObjectId::kNull : object.getViewIds()[0];
}

// A null id and a failed open are treated alike: both are reported under the name in what and give
// null, so callers must test the result.
template <class T>
T* openOld(VLT_DOZTransactionManager& manager, const AcDbObjectId& id, AcDb::OpenMode mode, bool erased,
           const char* what) {
  T* object = id.isNull() ? nullptr : vltGetObject<T>(manager, id, mode, erased);
  VLT_ASSERT(object != nullptr)(what).warning("an object of an old laying does not open: skipped");
  return object;
}

// Leaves alone an object that is in no drawing or is already erased.
void eraseOld(VLT_CRcBase& object) {
  if (object.database() == nullptr || object.isErased()) return;
  VLT_ASSERT_STATUS(object.erase());
}

// True only when all four counts of displayed bars are zero.
bool showsNoBars(const VLT_CRcSoBView& view) {
  for (int i = 0; i < 4; ++i)
    if (view.getNrBarsDispl(i) != 0) return false;
  return true;
}

// Runs the conversion under a transaction on the object's drawing.
template <class Body>
void inTransaction(VLT_CRcBase& object, Body&& body) {
  // An object outside a drawing is neither converted nor erased.
  if (object.database() == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(object.database());
    body(manager);
  } catch (const std::runtime_error&) {
    VLT_ASSERT(!"no transaction on the drawing of an old laying");
  }
}

}  // namespace

void VLT_CSetList::connect2Format15_2(double diameter, int multiplier, CString& material, CString& label,
                                      CString& text, VLT_CRcEnums::LayingType layingType, int drawTextBlock) {
  inTransaction(*this, [&](VLT_DOZTransactionManager& manager) {
    auto* view = openOld<VLT_CRcSLView>(manager, firstView(*this), AcDb::kForWrite, true, "set-list view");
    if (view != nullptr) {
      VLT_CRcEnums::LayingType mapped = layingType;
      // Laying types 4, 6 and 8 are replaced and the others pass unchanged. Type 6, for example,
      // becomes kLT_S1, and the view is also noted through addConvertS2ToS1. The mapped type, not
      // the old one, goes into the view.
      switch (static_cast<int>(layingType)) {
        case 4:
          mapped = VLT_CRcEnums::kLT_BV1;
          view->setDoubleShearNowDefined();
          break;
        case 6:
          mapped = VLT_CRcEnums::kLT_S1;
          VLT_CRcSLView::addConvertS2ToS1(view);
          break;
        case 8:
          mapped = VLT_CRcEnums::kLT_S1S;
          VLT_CRcSLView::addConvertS2ToS1(view);
          break;
        default:
          break;
      }
      // initNonGeoSL takes addresses, and that of the int parameter would not fit a pointer to
      // long.
      const long layings = multiplier;
      view->initNonGeoSL(&diameter, &layings, &material, &text, &mapped, &drawTextBlock);
      // Without a reference to a bar mark the label has to find it. A view outside any block joins
      // the mark with that label; if there is none, it is added to vlt_getNSPM, but only in the
      // working drawing.
      if (m_LegacyRefId.isNull()) {
        view->setLabel(label);
        const VLT_CPM<VLT_CBarMark>& marks = vlt_RcEnginePM();
        VLT_CBarMark* mark = marks.first(label);
        if (view->calcKindOfBlock() == VLT_CNBEnums::kNoBlock) {
          if (mark != nullptr) {
            mark->addChildDBX(view);
          } else if (view->database() == acdbHostApplicationServices()->workingDatabase()) {
            vlt_getNSPM().add(view);
          }
        }
      } else if (auto* mark = openOld<VLT_CBarMark>(manager, m_LegacyRefId, AcDb::kForWrite, true, "bar mark")) {
        AcArray<AcDbObjectId>& children = mark->getChildIdsNc();
        // The view takes over the place of this set list, so [a, list, b] becomes [a, view, b]. It
        // is appended only if the list was not among the children.
        const int at = children.find(objectId());
        if (at >= 0) {
          children[at] = view->objectId();
        } else {
          children.append(view->objectId());
        }
        view->setParentIdDBX(mark->objectId());
      }
      // The sets are only read here; the view receives the ids of their views in the same order.
      for (const AcDbObjectId& id : m_ChildIdList)
        if (const auto* set = openOld<VLT_CSetOfBars>(manager, id, AcDb::kForRead, true, "set of bars"))
          view->getChildIdsNc().append(firstView(*set));
      // Old records number this laying 3.
      if (static_cast<int>(mapped) == 3) VLT_CRcSLView::addCalcDistTo1stBar(view);
    }
    // Runs even when the view did not open, so the legacy object goes in either case.
    eraseOld(*this);
  });
}

void VLT_CSetOfBars::connect2Format15_2(double length, double maxDistOfBars) {
  inTransaction(*this, [&](VLT_DOZTransactionManager& manager) {
    if (auto* view = openOld<VLT_CRcSoBView>(manager, firstView(*this), AcDb::kForWrite, true, "set-of-bars view")) {
      view->initGeoSoB(&length);
      view->setMaxDistOfBars(maxDistOfBars);
      if (const auto* list = openOld<VLT_CSetList>(manager, m_LegacyRefId, AcDb::kForWrite, true, "set list"))
        view->setParentIdDBX(firstView(*list));
      // Taken once before the loop, as it decides for all children.
      const bool none = showsNoBars(*view);
      for (const AcDbObjectId& id : m_ChildIdList) {
        // A null entry keeps its place: [a, null, b] becomes [view of a, null, view of b]. If the
        // view displays no bars, each entry becomes null and no bar is opened.
        if (id.isNull() || none) {
          view->getChildIdsNc().append(AcDbObjectId::kNull);
        } else if (const auto* bar = openOld<VLT_CSingleBar>(manager, id, AcDb::kForRead, true, "single bar")) {
          view->getChildIdsNc().append(firstView(*bar));
        }
      }
      if (static_cast<int>(view->getLayingType()) == 3) view->setTBConnection(VLT_CRcEnums::kEnd);
    }
    eraseOld(*this);
  });
}

void VLT_CSingleBar::connect2Format15_2(short nrBarBundles) {
  inTransaction(*this, [&](VLT_DOZTransactionManager& manager) {
    if (auto* view = openOld<VLT_CRcSBView>(manager, firstView(*this), AcDb::kForWrite, true, "single-bar view")) {
      view->setNr4BarBundles(nrBarBundles);
      if (const auto* set = openOld<VLT_CSetOfBars>(manager, m_LegacyRefId, AcDb::kForWrite, true, "set of bars")) {
        const AcDbObjectId setView = firstView(*set);
        view->setParentIdDBX(setView);
        // Opened without the erased flag, unlike the other objects here: an erased set-of-bars
        // view does not count for the test below.
        const auto* laying = openOld<VLT_CRcSoBView>(manager, setView, AcDb::kForWrite, false, "set-of-bars view");
        if (laying != nullptr && VLT_CViewObject::getProtExt() != nullptr && showsNoBars(*laying)) {
          // Counterpart of the null children in VLT_CSetOfBars: when the set displays no bars, its
          // view does not refer to this one, so it is erased.
          VLT_ASSERT_STATUS(view->erase());
        }
      }
    }
    eraseOld(*this);
  });
}
