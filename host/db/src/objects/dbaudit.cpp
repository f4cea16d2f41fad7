/*
 * Records audit errors as lines of text and runs an object's audit so that the base class's checks
 * happen even where the class's own audit leaves them out.
 */
#include "db/dbaudit.h"

#include "db/dbentity.h"

void AcDbAuditInfo::printError(const ACHAR* name, const ACHAR* value, const ACHAR* validation,
                               const ACHAR* defaultValue) {
  auto text = [](const ACHAR* t) { return std::wstring(t == nullptr ? L"" : t); };
  mReport.push_back(text(name) + L": " + text(value) + L" (" + text(validation) + L") -> " + text(defaultValue));
}

namespace vlt::db {

Acad::ErrorStatus auditObject(AcDbObject* object, AcDbAuditInfo* info) {
  if (object == nullptr || info == nullptr) return Acad::eInvalidInput;
  const Acad::ErrorStatus es = object->audit(info);
  if (info->baseAudited(object->objectId())) return es;
  // The class's audit kept to its own data: the host's part follows.
  AcDbEntity* entity = AcDbEntity::cast(object);
  // The qualified call bypasses virtual dispatch, so the override that already ran is not entered
  // again.
  const Acad::ErrorStatus base = entity != nullptr ? entity->AcDbEntity::audit(info) : object->AcDbObject::audit(info);
  return es != Acad::eOk ? es : base;
}

}  // namespace vlt::db
