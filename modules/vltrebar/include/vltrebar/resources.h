#pragma once
// The module's texts and the small lookups its styles use.
#include "db/dbid.h"
#include "mfc/cstring.h"

#include <cstddef>

class AcDbEntity;

// Loads text `id` of the module's string table in the user-interface
// language into `out` and returns it. A missing text is told in a framed
// notice on the message stream and `fallback` is taken.
CString& vlt_loadResString(CString& out, int id, const CString& fallback);

// The linetype of a name: "_bylayer" the linetype of the entity's layer,
// "_byblock" the entity's own, any other name the linetype of that name; a
// name that gives no valid id falls back to the current linetype of the
// entity's drawing (the working drawing for an entity outside one).
AcDbObjectId vltGetLinetypeId(const AcDbEntity* entity, const CString& name);
// How often this thread searched a linetype table for a name (the record a
// name gives is kept per drawing while none of its objects changes).
std::size_t vltLinetypeTableLookups();

// 1 for the name of a stirrup mesh type ("*-B" or "*-BT"), else 0.
int vlt_bmbuma(const CString& name);

namespace vlt::rebar {
// The module's own instance handle (its string table).
HINSTANCE moduleInstance();
}  // namespace vlt::rebar
