#pragma once
// Object ids: references to the objects of a database, and the four kinds
// of reference the filers and cloning tell apart.
#include "core/adesk.h"
#include "db/dbhandle.h"

#include <compare>
#include <cstddef>
#include <functional>

class AcDbDatabase;
class AcDbObject;
class AcRxClass;
class AcDbStub;

class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  AcDbObjectId(const AcDbStub* stub) : mStub(const_cast<AcDbStub*>(stub)) {}  // NOLINT

  static const AcDbObjectId kNull;

  bool isNull() const { return mStub == nullptr; }
  void setNull() { mStub = nullptr; }

  // Non-null and known to a live database (erased objects stay valid).
  bool isValid() const;
  bool isErased() const;
  // Erased, or owned (directly or further up) by an erased object.
  bool isEffectivelyErased() const;
  bool isResident() const;
  bool objectLeftOnDisk() const { return false; }

  AcDbDatabase* database() const;
  AcDbDatabase* originalDatabase() const { return database(); }
  AcDbHandle handle() const;
  AcDbHandle nonForwardedHandle() const { return handle(); }
  // The class of the object the id refers to; null when there is none.
  AcRxClass* objectClass() const;

  // The id as a number and back. setFromOldId accepts only numbers that
  // asOldId gave for an id of a live database; anything else gives null.
  Adesk::IntDbId asOldId() const { return Adesk::IntDbId(reinterpret_cast<Adesk::IntPtr>(mStub)); }
  AcDbObjectId& setFromOldId(Adesk::IntDbId oldId);

  operator AcDbStub*() const { return mStub; }  // NOLINT

  // Equality is identity; the order is the database's address, then the
  // handle (the null id first), so that ids of one drawing sort by handle.
  friend bool operator==(const AcDbObjectId& a, const AcDbObjectId& b) { return a.mStub == b.mStub; }
  friend std::strong_ordering operator<=>(const AcDbObjectId& a, const AcDbObjectId& b);
  friend bool operator==(const AcDbObjectId& a, const AcDbStub* b) { return a.mStub == b; }

 private:
  AcDbStub* mStub = nullptr;
};

// The reference kinds. Ownership ids make the owner responsible for the
// referred object (cloned, erased and filed with it); hard ids keep the
// object from being purged; soft pointers are plain references.
class AcDbHardOwnershipId : public AcDbObjectId {
 public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
  AcDbHardOwnershipId(const AcDbStub* stub) : AcDbObjectId(stub) {}  // NOLINT
};

class AcDbSoftOwnershipId : public AcDbObjectId {
 public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
  AcDbSoftOwnershipId(const AcDbStub* stub) : AcDbObjectId(stub) {}  // NOLINT
};

class AcDbHardPointerId : public AcDbObjectId {
 public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
  AcDbHardPointerId(const AcDbStub* stub) : AcDbObjectId(stub) {}  // NOLINT
};

class AcDbSoftPointerId : public AcDbObjectId {
 public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
  AcDbSoftPointerId(const AcDbStub* stub) : AcDbObjectId(stub) {}  // NOLINT
};

template <>
struct std::hash<AcDbObjectId> {
  std::size_t operator()(const AcDbObjectId& id) const noexcept {
    return std::hash<const void*>()(static_cast<const AcDbStub*>(id));
  }
};
