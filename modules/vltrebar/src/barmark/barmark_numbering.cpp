// The bar mark in its position manager: registering, erasing and
// unerasing during undo, the text of an empty manager; its audit and
// cloning.
#include "vltrebar/barmark.h"

#include "barmark/docvalues.h"
#include "classes/takeback.h"
#include "core/dialogs.h"
#include "vltbase/hostservices.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/assvbars.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/resources.h"
#include "vltrebar/slview.h"
#include "vltrebar/viewobject.h"

// Asks for deletion of a mark that has lost its last view; one already erased answers 0.
int VLT_CBarMark::isToDelete() const { return m_ViewIdList.isEmpty() && !isErased() ? 1 : 0; }

Acad::ErrorStatus VLT_CBarMark::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // A mark held by TakeBack reports success without being erased. Unerasing is not stopped here.
    if (erasing && vlt::rebar::TakeBack::holds(objectId())) return Acad::eOk;
    // The position managers are brought in line here just while undo or redo runs, and only for a
    // labelled mark of the working database that is not part of a block. Stirrups belong to one
    // manager and the other bars to another, so each path has to ask isAStirrup.
    if (!m_Label.IsEmpty() && database() != nullptr && database() == vlt::base::detail::workingDatabase() &&
        calcKindOfBlock() == VLT_CNBEnums::kNoBlock && VLT_DOZTransactionManager::getUndoRedoActive()) {
      if (erasing) {
        if (isAStirrup()) {
          if (vlt_getPM().contains(this)) vlt_getPM().remove(this);
        } else if (vlt_RcEnginePM().contains(this)) {
          vlt_RcEnginePM().remove(this);
        }
      } else if (isAStirrup()) {
        // Unerasing puts the mark back into its manager. A bar that is not a stirrup is entered
        // only if it has views.
        vlt_getPM().add(this);
      } else if (!m_ViewIdList.isEmpty()) {
        vlt_RcEnginePM().add(this);
      }
    }
    // Without the protocol extension the erase is refused with eCannotBeErasedByCaller.
    // getAllViewsFrom checks for exactly this status.
    return ms_pProtExt != nullptr ? ms_pProtExt->subErase(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

// Enters the mark in its position manager if it is not there yet. The result 0 means that its
// views went to another mark and this one was given up, so a caller must not go on with it; every
// other way out returns 1, also when there was nothing to do.
int VLT_CBarMark::correctPM(int findPosition) {
  if (m_Label.IsEmpty() || isErased()) return 1;
  if (isAStirrup() ? vlt_getPM().contains(this) != 0 : vlt_RcEnginePM(database()).contains(this) != 0) return 1;
  if (calcKindOfBlock() != VLT_CNBEnums::kNoBlock) return 1;
  if (!isAStirrup()) {
    VLT_CPM<VLT_CBarMark>& manager = vlt_RcEnginePM(database());
    const VLT_CBarMark* first = manager.first(m_Label);
    // An extract already registered under the label leads to a message but does not stop the new
    // mark from being added.
    if (first != nullptr && first->isExtract() && !first->isAStirrup()) {
      CString format;
      CString hint;
      vlt_loadResString(format, 41275, L"F\u00fcr Position %s existieren mehrere Ausz\u00fcge.");
      vlt_loadResString(hint, 41274, L"Bitte Position \u00fcber Stabstahl-Bl\u00e4ttern kontrollieren.");
      CString text;
      text.Format(format.GetString(), m_Label.GetString());
      text += L"\n";
      text += hint;
      vlt_messageBox(text.GetString(), MB_OK, 0);
    }
    manager.add(this);
  } else {
    VLT_CPM<VLT_CMeshBarBase>& manager = vlt_getPM();
    if (findPosition != 0) {
      const CString wanted = m_Label;
      const CString label = manager.findPosition(this, &wanted);
      VLT_CMeshBarBase* head = manager.first(label);
      // The manager holds mesh bars of other classes too. If the first one under the label is not
      // a bar mark, the cast gives null and this mark is added in the normal way.
      auto* other = dynamic_cast<VLT_CBarMark*>(head);
      if (other != nullptr && other != this) {
        // The other mark takes over the views and erases this one, hence the return before add:
        // adding it now would register a mark that has just been emptied.
        other->getAllViewsFrom(this, 1);
        return 0;
      }
    }
    manager.add(this);
  }
  VLT_CAssvBars::extractsChanged(m_Label);
  return 1;
}

// The noun depends on the other manager: a greatest position of "-" gives the word for bar
// objects, anything else the word for bar extracts. It is loaded first because the sentence has a
// %s for it.
CString VLT_CBarMark::msg4Empty() {
  CString noun;
  if (vlt_getNSPM().greatestPos() != L"-")
    vlt_loadResString(noun, 10637, L"Stabstahlausz\u00fcge");
  else
    vlt_loadResString(noun, 10635, L"Stabstahlobjekte");
  CString format;
  vlt_loadResString(format, 10634, L"Keine %s im Positionsmanagement gefunden");
  CString text;
  text.Format(format.GetString(), noun.GetString());
  return text;
}

// Without the protocol extension there is nothing to check and the audit reports eOk.
Acad::ErrorStatus VLT_CBarMark::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return ms_pProtExt != nullptr ? ms_pProtExt->audit(this, info) : Acad::eOk; });
}

// Without the view objects' protocol extension no copy is made: the clone is null and the status
// is still eOk. A caller has to test the pointer and not just the status.
Acad::ErrorStatus VLT_CBarMark::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                             Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (VLT_CViewObject::getProtExt() != nullptr) return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}

// Follows the same rule as subDeepClone, so that a wblock without the extension leaves the mark
// out and does not fail.
Acad::ErrorStatus VLT_CBarMark::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (VLT_CViewObject::getProtExt() != nullptr) return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}
