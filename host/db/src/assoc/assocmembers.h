#pragma once
// The lists of ids an action or network holds, each owned or only named,
// in both filers: binary as a count and per id a Bool and a hard ownership
// id or soft pointer id; DXF as a count (90) and the ids, owned under 360
// and the others under 331.
#include "db/dbassocnetwork.h"
#include "acad/resbuf.h"

#include <vector>

namespace vlt::db::assoc {

using Members = std::vector<AcDbAssocAction::Member>;

Acad::ErrorStatus writeMembers(AcDbDwgFiler& filer, const Members& members);
// Replaces `members`; a failed read leaves what was read before it (the
// count is never trusted beyond the data: each id is read before it is kept).
Acad::ErrorStatus readMembers(AcDbDwgFiler& filer, Members& members);
void writeMembers(AcDbDxfFiler& filer, const Members& members);
// One DXF group of a member list: true when it was one.
bool readMember(const resbuf& item, Members& members);

Members::iterator findMember(Members& members, const AcDbObjectId& id);

}  // namespace vlt::db::assoc
