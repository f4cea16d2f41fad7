#pragma once
// The drawing's global association graph: the object reactor stored under
// "VELTPLUS_DATA" -> "AssocGraphs" -> "Global1", found, made and opened
// here; and the persistent reactors of entities, where a local graph's
// reactor is replaced by the global one.
#include "vltassoc/assocgraph.h"

#include "db/dbid.h"
#include "db/dbmain.h"

#include <utility>

class AcDbDatabase;
class AcDbEntity;

namespace vlt {

// Names a global graph; every value leads to "Global1".
enum GlobalAssocGraphId : Adesk::Int32 { kGlobalAssocGraph = 0 };

// The id of the global reactor, made (with the dictionaries above it) when
// missing and createIfNotExists is set; null otherwise or on failure.
AcDbObjectId getGlobalAssocGraphObjectId(AcDbDatabase* db, GlobalAssocGraphId id, AcDb::OpenMode mode,
                                         bool createIfNotExists);
// The graph of the global reactor opened in `mode` inside the call's own
// scoped access, and the reactor's id; both null on failure.
std::pair<AssocGraph*, AcDbObjectId> openGlobalAssocGraphAndObjectId(AcDbDatabase* db, GlobalAssocGraphId id,
                                                                     AcDb::OpenMode mode, bool createIfNotExists);
AssocGraph* openGlobalAssocGraph(AcDbDatabase* db, GlobalAssocGraphId id, AcDb::OpenMode mode,
                                 bool createIfNotExists);

// Takes the global reactor off the entity (every time it is there).
void removeGlobalAssocObjectReactor(const AcDbObjectId& entity);
// Puts the global reactor in the place of the entity's first local one:
// the local graph's links are handed over to the global graph, the local
// reactor is erased. An entity without a local reactor stays as it is.
void replaceLocalAssocObjectReactorsWithGlobalObjectReactors(AcDbEntity& entity, GlobalAssocGraphId id);
void replaceLocalAssocObjectReactorsWithGlobalObjectReactors(const AcDbObjectId& entity, GlobalAssocGraphId id);

}  // namespace vlt

namespace vlt::acad {

// Adds `reactor` to the persistent reactors of `obj` (open for write) unless
// it is there; always success.
Acad::ErrorStatus addPersistentReactorIfNotExists(AcDbObject& obj, const AcDbObjectId& reactor);
// The same for an object given by id; eInvalidInput when it does not open.
Acad::ErrorStatus addPersistentReactorIfNotExists(const AcDbObjectId& obj, const AcDbObjectId& reactor);

}  // namespace vlt::acad
