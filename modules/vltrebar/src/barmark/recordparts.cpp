// What the bar-mark readers and writers share.
#include "barmark/recordparts.h"

#include "vltbase/docdata.h"
#include "vltbase/ostream.h"
#include "vltrebar/barmark.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/resources.h"
#include "vltrebar/soclist.h"

namespace vlt::rebar {

// Finds the drawing a bar-mark record belongs to and moves the bar mark's stage between its id and
// its name. Writing turns the id into a name through the drawing's stage list, and reading looks
// the name up again in the list of the drawing passed in. Without parameters or a stage list, the
// name is empty and the bar mark's stage stays untouched.
AcDbDatabase* recordDatabase(const VLT_CBarMark& mark, AcDbDatabase* filerDb) {
  if (mark.database() != nullptr) return mark.database();
  if (filerDb != nullptr) return filerDb;
  return vlt::base::detail::workingDatabase();
}

CString stageName(const VLT_CBarMark& mark, AcDbDatabase* filerDb) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(recordDatabase(mark, filerDb));
  if (params == nullptr || params->getSoCList() == nullptr) return CString();
  return params->getSoCList()->getName(mark.getSoCId());
}

void takeStage(VLT_CBarMark& mark, AcDbDatabase* db, const CString& name, bool addUnknown) {
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(db);
  if (params == nullptr || params->getSoCListNc() == nullptr) return;
  VLT_CSoCList& stages = *params->getSoCListNc();
  // The lookup comes first, so a name already listed reuses its id and is not added twice.
  if (stages.doesNameExist(name)) {
    mark.setSoCId(stages.getId(name));
  } else if (addUnknown) {
    mark.setSoCId(stages.add(name, 1));
  }
}

void tellE2Change() {
  CString text;
  vlt_loadResString(text, 23493,
                    L"Wegen einer Programm\u00e4nderung bei E2-Biegformen, m\u00fcssen Sie die STVAR-Tabellen dieser "
                    L"Biegform neu erzeugen!");
  vltBeep << text << kVltHintBox;
}

}  // namespace vlt::rebar
