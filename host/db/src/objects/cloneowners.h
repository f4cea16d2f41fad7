#pragma once
// Where a wblock clone puts an object that stands in a dictionary: the copy
// of its owner, which comes along with the dictionaries above it.
#include "db/dbid.h"

class AcDbDatabase;
class AcDbIdMapping;
class AcDbObject;

namespace vlt::db {

// The object in memory behind an id (null for a null id).
AcDbObject* objectOf(AcDbObjectId id);

// The destination's object for `ownerId` in a wblock clone into `destDb`:
// the one the mapping maps it onto; else, for a dictionary of another
// database, its copy below the copy of its own owner, found the same way
// up to an object the mapping holds (the named-object dictionary maps
// onto the destination's). Where the destination's copy of the owner's
// owner already holds a dictionary of the owner's name, that dictionary
// stands for it and takes the cloned entries. The copy has its own fields
// only: its entries come along only where they are cloned themselves.
// Null where the chain of dictionaries reaches no mapped object.
AcDbObject* ownerInDestination(AcDbObjectId ownerId, AcDbIdMapping& idMap, AcDbDatabase* destDb);

}  // namespace vlt::db
