/*
 * Erases the objects its write dependencies point to, opening them for writing in a transaction on
 * the object's own database.
 */
#include "vltassoc/stockactions.h"

#include "stock/opening.h"

namespace vlt::assoc::arx {

const std::string& EraseDependentObject::desc() {
  static const std::string name = "EraseDependentObject";
  return name;
}

Action* EraseDependentObject::create() { return new EraseDependentObject(); }

void EraseDependentObject::evaluateBody(EvalContext&) {
  for (const DependencyPtr& dep : m_writeDependencies) {
    if (!dep) continue;
    const AcDbObjectId id = boost::any_cast<AcDbObjectId>(dep->m_dependentOn);
    // A null id has no database to open a transaction on.
    if (!id.isNull()) {
      VLT_DOZTransactionManager tm(id.database(), false);
      if (AcDbObject* object = openAs<AcDbObject>(tm, id, AcDb::kForWrite)) object->erase(true);
    }
    erase(true);
  }
}

}  // namespace vlt::assoc::arx
