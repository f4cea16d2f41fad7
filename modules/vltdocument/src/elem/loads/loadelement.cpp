/*
 * Looks up the coordinate system of an element by its id, inside a short transaction on the
 * drawing that owns it.
 */
#include "elem/loads/loadelement.h"

#include "vltbase/transactionmanager.h"
#include "vltdocument/elementbase.h"
#include "vltdocument/plugin_general.h"

#include "db/dbmain.h"

namespace vlt::elem::loads {

boost::optional<AcGeMatrix3d> coordinateSystemOfElement(const AcDbObjectId& id) {
  if (id.isNull()) return boost::none;
  // The null test has to come first because the transaction needs id.database(). The matrix is
  // returned by value, so it outlives the transaction.
  VLT_DOZTransactionManager tm(id.database(), false);
  AcDbObject* object = nullptr;
  if (tm->getObject(object, id, AcDb::kForRead, false, true) != Acad::eOk || object == nullptr || object->isAProxy())
    return boost::none;
  auto* element = dynamic_cast<ElementBase*>(object);
  if (element == nullptr) return boost::none;
  if (const Plugin_General* general = element->findPlugin<Plugin_General>()) return general->getCoordinateSystem();
  return boost::none;
}

}  // namespace vlt::elem::loads
