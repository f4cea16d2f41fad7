#pragma once
// The lists of ids an action or network holds, each owned or only named,
// in both filers: binary as a count and per id a Bool and a hard ownership
// id or soft pointer id; DXF as a count (90) and the ids, owned under 360
// and the others under 331.
#include "db/dbassocnetwork.h"
#include "acad/resbuf.h"
#include "assoc/assocaccess.h"

#include <utility>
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

// Holds `id`, an object of class T, after bind(T&) tied it to the holder:
// eAlreadyInDb for one held, eInvalidInput for another class, bind's
// failure otherwise.
template <class T, class Bind>
Acad::ErrorStatus addMember(Members& members, const AcDbObjectId& id, bool owned, Bind&& bind) {
  if (findMember(members, id) != members.end()) return Acad::eAlreadyInDb;
  const Acad::ErrorStatus es = changeObject<T>(id, std::forward<Bind>(bind));
  if (es != Acad::eOk) return es == Acad::eNotThatKindOfClass ? Acad::eInvalidInput : es;
  members.push_back({id, owned});
  return Acad::eOk;
}

// Lets `id` go after unbind(T&) untied it, erasing it with alsoEraseIt;
// eKeyNotFound for one not held.
template <class T, class Unbind>
Acad::ErrorStatus removeMember(Members& members, const AcDbObjectId& id, bool alsoEraseIt, Unbind&& unbind) {
  const auto it = findMember(members, id);
  if (it == members.end()) return Acad::eKeyNotFound;
  members.erase(it);
  changeObject<T>(id, std::forward<Unbind>(unbind));
  return alsoEraseIt ? eraseObject(id) : Acad::eOk;
}

}  // namespace vlt::db::assoc
