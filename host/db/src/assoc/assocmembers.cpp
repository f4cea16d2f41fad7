#include "assoc/assocmembers.h"

#include "assoc/assocaccess.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

#include <algorithm>

namespace vlt::db::assoc {

Acad::ErrorStatus eraseObject(const AcDbObjectId& id, bool erasing) {
  return changeObject<AcDbObject>(
      id, [&](AcDbObject& obj) { return obj.isErased() == erasing ? Acad::eOk : obj.erase(erasing); }, true);
}

Acad::ErrorStatus writeMembers(AcDbDwgFiler& filer, const Members& members) {
  filer.writeUInt32(static_cast<Adesk::UInt32>(members.size()));
  for (const AcDbAssocAction::Member& m : members) {
    filer.writeBool(m.owned);
    if (m.owned) {
      filer.writeHardOwnershipId(AcDbHardOwnershipId(m.id));
    } else {
      filer.writeSoftPointerId(AcDbSoftPointerId(m.id));
    }
  }
  return filer.filerStatus();
}

Acad::ErrorStatus readMembers(AcDbDwgFiler& filer, Members& members) {
  members.clear();
  Adesk::UInt32 n = 0;
  filer.readUInt32(&n);
  for (Adesk::UInt32 i = 0; i < n && filer.filerStatus() == Acad::eOk; ++i) {
    AcDbAssocAction::Member m;
    filer.readBool(&m.owned);
    if (m.owned) {
      AcDbHardOwnershipId id;
      filer.readHardOwnershipId(&id);
      m.id = id;
    } else {
      AcDbSoftPointerId id;
      filer.readSoftPointerId(&id);
      m.id = id;
    }
    // An id whose object did not come along (a clone left it out) is dropped.
    if (filer.filerStatus() == Acad::eOk && !m.id.isNull()) members.push_back(m);
  }
  return filer.filerStatus();
}

void writeMembers(AcDbDxfFiler& filer, const Members& members) {
  Adesk::Int32 n = 0;
  for (const AcDbAssocAction::Member& m : members) n += m.id.isErased() ? 0 : 1;
  filer.writeInt32(90, n);
  for (const AcDbAssocAction::Member& m : members) {
    if (!m.id.isErased()) filer.writeObjectId(m.owned ? 360 : 331, m.id);
  }
}

bool readMember(const resbuf& item, Members& members) {
  if (item.restype != 360 && item.restype != 331) return item.restype == 90;
  AcDbObjectId id;
  acdbGetObjectId(id, item.resval.rlname);
  if (!id.isNull()) members.push_back({id, item.restype == 360});
  return true;
}

Members::iterator findMember(Members& members, const AcDbObjectId& id) {
  return std::find_if(members.begin(), members.end(), [&](const AcDbAssocAction::Member& m) { return m.id == id; });
}

}  // namespace vlt::db::assoc
