#pragma once
// Entities that own a sequence of sub-entities (the old-style polylines
// and meshes with their vertices): the sequence end that closes the
// sequence ("SEQEND"), the object iterator over the sequence, and the
// sequence itself as the owners keep it.
//
// A sub-entity added to an owner that is in a database joins the database
// at once (owned by the owner). An owner outside any database keeps its
// sub-entities in memory; they (and a new sequence end) join the database
// when the owner, added to one, is closed. DXF files write the
// sub-entities right after their owner, then the sequence end.
#include "db/dbentity.h"

#include <functional>
#include <memory>
#include <vector>

class AcDbSequenceEnd : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSequenceEnd);
  AcDbSequenceEnd();
  ~AcDbSequenceEnd() override;
};

// Walks the entities of a sequence, forwards or backwards. The ids are
// null for entities of an owner outside any database; entity() gives
// those (owned by the owner) and null for database-resident ones, which
// are opened by id.
class AcDbObjectIterator : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObjectIterator);
  AcDbObjectIterator() = default;
  ~AcDbObjectIterator() override = default;

  Adesk::Boolean done() const;
  void start(Adesk::Boolean atEnd = false);
  void step(Adesk::Boolean backwards = false, Adesk::Boolean skipDeleted = true);
  AcDbObjectId objectId() const;
  AcDbEntity* entity();
  // Moves to the entity of that id or pointer (done() when not found).
  void setPosition(AcDbObjectId id);
  void setPosition(AcDbEntity* entity);

  struct Entry {
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
  };
  // The host makes iterators over a snapshot of the sequence.
  explicit AcDbObjectIterator(std::vector<Entry> entries) : mEntries(std::move(entries)) {}

 private:
  bool skip(std::size_t i) const;
  std::vector<Entry> mEntries;
  std::size_t mPos = 0;  // == size(): done
  bool mSkipDeleted = true;
};

namespace vlt::db {

class EntitySequence;

// The owners of a sequence (for the drawing files).
class SequenceOwner {
 public:
  virtual ~SequenceOwner() = default;
  virtual EntitySequence& entitySequence() = 0;
  virtual const EntitySequence& entitySequence() const = 0;
};

// The sub-entities of an owner, in order, and the sequence end.
class EntitySequence {
 public:
  // Makes an empty sub-entity of the owner's kind (for reading in memory
  // copies).
  using Factory = std::function<AcDbEntity*()>;
  // kind: the class every sub-entity is of; what a damaged drawing lists
  // besides (a sequence end, a proxy, another entity) is never visited.
  EntitySequence(const AcRxClass* kind, Factory make);
  ~EntitySequence();
  EntitySequence(const EntitySequence&) = delete;
  EntitySequence& operator=(const EntitySequence&) = delete;

  std::size_t size() const { return mItems.size(); }
  bool empty() const { return mItems.empty(); }
  AcDbObjectId idAt(std::size_t i) const { return mItems[i].id; }
  AcDbObjectId endId() const { return mEnd; }

  // Inserts before index (size(): appends); the sequence takes the entity.
  // id receives the new entity's id (null outside a database).
  Acad::ErrorStatus insert(AcDbEntity* owner, std::size_t index, AcDbEntity* entity, AcDbObjectId& id);
  // Removes the entity at index: erased in a database, deleted in memory.
  Acad::ErrorStatus remove(std::size_t index);
  // Removes every entity (and the sequence end).
  void clear();
  // Erases (or unerases) the entities with their owner.
  void setErased(bool erasing);
  // Brings entities kept in memory into the owner's database (called when
  // the owner closes).
  void settle(AcDbEntity* owner);
  // The entities as the DXF reader found them after their owner: the
  // sequence end among them becomes the end.
  void join(const std::vector<AcDbObjectId>& ids);

  // Runs visit on each entity of the sequence's kind in order, open for read
  // or write (entities open elsewhere are reached directly); stops when
  // visit answers false.
  void forEach(AcDb::OpenMode mode, const std::function<bool(AcDbEntity*, std::size_t)>& visit) const;
  // One entity, opened as forEach does (false when it is not of the kind).
  bool with(std::size_t index, AcDb::OpenMode mode, const std::function<void(AcDbEntity*)>& visit) const;
  AcDbObjectIterator* newIterator() const;
  // The entity kept in memory at index (null for a database-resident one).
  AcDbEntity* pendingAt(std::size_t i) const { return mItems[i].pending.get(); }
  // Whether the entity at index is of the sequence's kind (an erased or
  // unreachable one counts as such: there is nothing of it to judge).
  bool holdsKindAt(std::size_t index) const;
  // Index of an id or entity (size() when not in the sequence).
  std::size_t indexOf(AcDbObjectId id) const;
  std::size_t indexOf(const AcDbEntity* entity) const;

  // Filing: ids of database-resident entities (hard ownership), or the
  // entities' own fields for copies and owners outside a database.
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);

 private:
  struct Item {
    AcDbObjectId id;
    std::unique_ptr<AcDbEntity> pending;
  };
  const AcRxClass* mKind;
  Factory mMake;
  std::vector<Item> mItems;
  AcDbObjectId mEnd;
};

}  // namespace vlt::db
