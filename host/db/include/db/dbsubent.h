/*
 * Pairs a sub-entity id with the list of object ids leading to it, as plain values compared member
 * by member. The path's equality builds on the id's, and both default to a null value that shared
 * constants expose for comparison. Neither type opens or checks the objects it names.
 */
#pragma once
// Sub-entity names: a kind and an index within an entity, and the full path
// through nested block references down to it.
#include "core/adesk.h"
#include "db/dbentityenums.h"
#include "db/dbidar.h"

class AcRxClass;

// A kind, an index and, for class sub-entities (kClassSubentType), the
// class whose sub-entity it names (null for the others).
class AcDbSubentId {
 public:
  AcDbSubentId() = default;
  AcDbSubentId(AcDb::SubentType type, Adesk::GsMarker index) : mType(type), mIndex(index) {}
  AcDbSubentId(AcRxClass* typeClass, Adesk::GsMarker index)
      : mType(AcDb::kClassSubentType), mIndex(index), mClass(typeClass) {}
  AcDb::SubentType type() const { return mType; }
  // Leaves the index and class as they were, and both still count in comparisons.
  void setType(AcDb::SubentType type) { mType = type; }
  Adesk::GsMarker index() const { return mIndex; }
  void setIndex(Adesk::GsMarker index) { mIndex = index; }
  AcRxClass* typeClass() const { return mClass; }
  void setTypeClass(AcRxClass* typeClass) { mClass = typeClass; }
  bool operator==(const AcDbSubentId& o) const {
    return mType == o.mType && mIndex == o.mIndex && mClass == o.mClass;
  }
  bool operator!=(const AcDbSubentId& o) const { return !(*this == o); }

 private:
  AcDb::SubentType mType = AcDb::kNullSubentType;
  Adesk::GsMarker mIndex = 0;
  // Not owned: never deleted here, and compared by address.
  AcRxClass* mClass = nullptr;
};

inline const AcDbSubentId kNullSubent{};

class AcDbFullSubentPath {
 public:
  AcDbFullSubentPath() = default;
  AcDbFullSubentPath(AcDb::SubentType type, Adesk::GsMarker index) : mSubent(type, index) {}
  // The entity is appended even when its id is null, so the path then has length 1 and differs
  // from kNullSubentPath, whose list is empty.
  AcDbFullSubentPath(AcDbObjectId entity, AcDb::SubentType type, Adesk::GsMarker index) : mSubent(type, index) {
    mIds.append(entity);
  }
  AcDbFullSubentPath(AcDbObjectId entity, AcDbSubentId subent) : mSubent(subent) { mIds.append(entity); }
  AcDbFullSubentPath(const AcDbObjectIdArray& ids, AcDbSubentId subent) : mIds(ids), mSubent(subent) {}

  // Replaces whatever the caller's array held; the overloads below return the path's own list
  // instead.
  void objectIds(AcDbObjectIdArray& ids) const { ids = mIds; }
  AcDbObjectIdArray& objectIds() { return mIds; }
  const AcDbObjectIdArray& objectIds() const { return mIds; }
  const AcDbSubentId& subentId() const { return mSubent; }
  AcDbSubentId& subentId() { return mSubent; }
  bool operator==(const AcDbFullSubentPath& o) const {
    // Equal lengths must be settled first, as the loop indexes both lists by this one's length.
    // Order counts: ids (A, B) differ from (B, A).
    if (mSubent != o.mSubent || mIds.length() != o.mIds.length()) return false;
    for (int i = 0; i < mIds.length(); ++i)
      if (mIds[i] != o.mIds[i]) return false;
    return true;
  }
  bool operator!=(const AcDbFullSubentPath& o) const { return !(*this == o); }

 private:
  AcDbObjectIdArray mIds;
  AcDbSubentId mSubent;
};

inline const AcDbFullSubentPath kNullSubentPath{};

using AcDbFullSubentPathArray = AcArray<AcDbFullSubentPath>;
