/*
 * Notes which objects of a drawing were moved, by class and in one set, with optional handlers by
 * id. instance() finds or makes the drawing's list, the two add() overloads fill it, and clear()
 * empties it.
 */
#include "vltdocument/movedelements.h"

#include "db/dbapserv.h"
#include "vltbase/docdata.h"
#include "vlt_assert/smartassert.h"

#include <memory>

namespace vlt {
namespace {

VLT_CDocData<std::shared_ptr<MovedElements>>& lists() {
  static VLT_CDocData<std::shared_ptr<MovedElements>> holder;
  return holder;
}

}  // namespace

MovedElements& MovedElements::instance(AcDbDatabase* db) {
  VLT_ASSERT(db != 0);
  std::shared_ptr<MovedElements>& list = lists().get(db);
  if (!list) {
    // The holder's pointer is empty until the first request, so the list is made here and
    // remembers its drawing for the check in add().
    list = std::make_shared<MovedElements>();
    list->database = db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
  }
  return *list;
}

void MovedElements::add(const AcDbObjectId& id, AcRxClass* cls) {
  // Each drawing has its list: an entity of another drawing is noted in the
  // wrong one.
  VLT_ASSERT(database == nullptr || id.database() == database);
  VLT_ASSERT(!id.isNull() && id.isValid());
  if (id.isNull() || !id.isValid()) return;
  movedByClass[cls].insert(id);
  allMoved.insert(id);
}

void MovedElements::add(const AcDbObjectId& id, boost::function<void()> handler) {
  add(id, id.objectClass());
  if (id.isNull() || !id.isValid()) return;
  handlers.emplace(id, std::move(handler));
}

void MovedElements::clear() {
  movedByClass.clear();
  allMoved.clear();
  handlers.clear();
  // The flag is reset with the contents, while database stays, so the same list can be filled
  // again.
  postCloneQueued = false;
}

}  // namespace vlt
