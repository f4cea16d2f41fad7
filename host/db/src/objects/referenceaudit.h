#pragma once
// The audit of the references module records describe (db/fieldlisting.h):
// each named by its field, judged before the host's own look at the
// object's pointers, which then leaves them alone.
#include "db/dbaudit.h"
#include "db/dbid.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

class AcDbObject;

namespace vlt::db {

// In the first pass: a described reference to an object that is not in
// the drawing, to the object itself (unless its field may mean that) or to
// an object of another class than its field takes is an error, nulled when
// fixing. Answers, when not fixing, how often each id was reported, so that
// the host's pass over the object's pointers counts none of them again.
std::unordered_map<AcDbObjectId, int> auditDescribedReferences(AcDbObject* object, AcDbAuditInfo* info, bool fix);

// What an owner owns, as its record files it (its ownership references),
// or a dictionary (its entries), and the owner's extension dictionary; none
// for a proxy (it stands for a class that may own anything).
std::optional<std::unordered_set<AcDbObjectId>> describedOwnedIds(const AcDbObject* owner);
// The same for the owner `id` names, gathered once per audit into the
// info's owned lists; null for another owner or one that cannot be read.
const std::unordered_set<AcDbObjectId>* describedOwnedIds(const AcDbObjectId& id, AcDbAuditInfo* info);

}  // namespace vlt::db
