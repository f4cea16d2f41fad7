/*
 * Turns object ids and plug-ins into the elements behind them for the link plug-ins. An id is
 * tested before the caller's transaction manager is asked for the object, and a failed test, open
 * or cast gives null, so the pointers must be tested before use. The link source alone comes as a
 * reference, because it is created on demand.
 */
#include "plugins/linkaccess.h"

#include "vltbase/transactionmanager.h"
#include "vltstructelem/bebase.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/plugins/elementlinksource.h"

#include <memory>

namespace vlt::be::links {

vlt::elem::ElementBase* openElement(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcDb::OpenMode mode) {
  if (id.isNull() || id.isErased() || !id.isValid()) return nullptr;
  AcDbObject* object = nullptr;
  if (tm.getObject(object, id, mode, false, false) != Acad::eOk || object == nullptr) return nullptr;
  return dynamic_cast<BEBase*>(object);
}

bool usable(const AcDbObjectId& id) { return !id.isNull() && !id.isErased() && id.isValid(); }

const AcDbObject* openForRead(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  if (!usable(id)) return nullptr;
  AcDbObject* object = nullptr;
  return tm.getObject(object, id, AcDb::kForRead, false, false) == Acad::eOk ? object : nullptr;
}

BEPlugin_ElementLinkSource& linkSourceOf(vlt::elem::ElementBase& element) {
  if (BEPlugin_ElementLinkSource* source = element.findPlugin<BEPlugin_ElementLinkSource>()) return *source;
  auto made = std::make_shared<BEPlugin_ElementLinkSource>();
  // The element must share ownership here: the local pointer ends at return and the reference
  // relies on the element's share.
  element.addPlugin(made);
  return *made;
}

const VLT_BECurve* ownerLine(const vlt::elem::ElementBase::IPlugin& plugin) {
  return plugin.owner() != nullptr ? VLT_BECurve::cast(&plugin.owner()->owner()) : nullptr;
}

}  // namespace vlt::be::links
