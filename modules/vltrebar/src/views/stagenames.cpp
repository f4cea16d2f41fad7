/*
 * Translates between stage ids and stage names through the stage list in a drawing's parameters,
 * so that a stage can be found again by name where its id may differ.
 */
#include "views/stagenames.h"

#include "db/dbapserv.h"
#include "db/dbmain.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/soclist.h"

namespace vlt::rebar {

AcDbDatabase* recordDatabase(const AcDbObject& object, AcDbDatabase* filerDb) {
  if (filerDb != nullptr) return filerDb;
  if (object.database() != nullptr) return object.database();
  return acdbHostApplicationServices()->workingDatabase();
}

CString stageNameOf(AcDbDatabase* db, int id) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(db);
  if (params == nullptr || params->getSoCList() == nullptr || id < 0) return CString();
  return params->getSoCList()->getName(id);
}

int stageIdFor(AcDbDatabase* db, const CString& name) {
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(db);
  // Without parameters or a list the answer is also -1, an id that stageNameOf turns into an empty
  // name.
  if (params == nullptr || params->getSoCListNc() == nullptr) return -1;
  VLT_CSoCList& stages = *params->getSoCListNc();
  return stages.doesNameExist(name) ? stages.getId(name) : stages.add(name, 1);
}

}  // namespace vlt::rebar
