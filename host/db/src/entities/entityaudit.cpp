// An entity's audit: the object's, then the entity's owner and layer.
#include "db/dbentity.h"

#include "db/dbattr.h"
#include "db/dbaudit.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbpoly2d3d.h"
#include "db/dbseqend.h"
#include "db/dbsymtb.h"
#include "rx/rxclass.h"
#include "objects/ownedlists.h"
#include "objects/referenceaudit.h"

namespace {

// Owners that keep a list of what they own, which the audit can read.
bool keepsList(const AcDbObject* owner) {
  return AcDbBlockTableRecord::cast(owner) != nullptr || AcDbBlockReference::cast(owner) != nullptr ||
         dynamic_cast<const vlt::db::SequenceOwner*>(owner) != nullptr;
}

// What an owner lists: a block its entities, a block reference its
// attributes, a polyline or mesh its vertices and end.
std::unordered_set<AcDbObjectId> listOf(const AcDbObject* owner) {
  std::unordered_set<AcDbObjectId> out;
  if (const auto* block = AcDbBlockTableRecord::cast(owner)) {
    for (const AcDbObjectId& id : block->entityIds()) out.insert(id);
  } else if (const auto* ref = AcDbBlockReference::cast(owner)) {
    for (const AcDbObjectId& id : ref->attributeIds()) out.insert(id);
  } else if (const auto* seq = dynamic_cast<const vlt::db::SequenceOwner*>(owner)) {
    const vlt::db::EntitySequence& items = seq->entitySequence();
    for (std::size_t i = 0; i < items.size(); ++i) out.insert(items.idAt(i));
    if (!items.endId().isNull()) out.insert(items.endId());
  }
  return out;
}

enum class OwnerState { kListed, kOtherKind, kNotListed, kGone };

// Whether the entity's owner is there and lists it; an owner of a kind
// that keeps no list the host can read (a custom object without a
// described record) is its own judge.
OwnerState ownerState(const AcDbEntity* entity, AcDbAuditInfo* info) {
  const AcDbObjectId ownerId = entity->ownerId();
  AcDbAuditInfo::OwnedLists& lists = info->ownedLists();
  auto known = lists.find(ownerId);
  if (known == lists.end()) {
    // An entity that owns itself has no owner.
    if (ownerId.isNull() || !ownerId.isValid() || ownerId.isErased() || ownerId == entity->objectId())
      return OwnerState::kGone;
    AcDbObject* owner = nullptr;
    if (acdbOpenAcDbObject(owner, ownerId, AcDb::kForRead, false) != Acad::eOk || owner == nullptr)
      return OwnerState::kOtherKind;  // there, but not to be read now
    const bool listing = keepsList(owner);
    // The host's other entities own nothing; a proxy stands for a class that
    // may.
    const bool ownsNothing = !listing && AcDbEntity::cast(owner) != nullptr && !owner->isAProxy() &&
                             owner->isA() != nullptr && owner->isA()->appName() == nullptr;
    // A module's object whose record is described owns what its record
    // files as owned.
    std::optional<std::unordered_set<AcDbObjectId>> described;
    if (!listing && !ownsNothing) described = vlt::db::describedOwnedIds(owner);
    if (listing || ownsNothing) known = lists.emplace(ownerId, listOf(owner)).first;
    if (described) known = lists.emplace(ownerId, std::move(*described)).first;
    owner->close();
    if (!listing && !ownsNothing && !described) return OwnerState::kOtherKind;
  }
  return known->second.count(entity->objectId()) != 0 ? OwnerState::kListed : OwnerState::kNotListed;
}

// Vertices, attributes and sequence ends have no place of their own.
bool isSubEntity(const AcDbEntity* entity) {
  return entity->isKindOf(AcDbVertex::desc()) || entity->isKindOf(AcDbAttribute::desc()) ||
         entity->isKindOf(AcDbSequenceEnd::desc());
}

// A sequence lists only sub-entities of its kind: what else a damaged
// drawing lists there (a sequence end, a proxy, another entity) is an
// error, fixed by erasing it.
void auditSequence(vlt::db::SequenceOwner& owner, AcDbAuditInfo* info, bool fix) {
  vlt::db::EntitySequence& items = owner.entitySequence();
  for (std::size_t i = items.size(); i > 0; --i) {
    if (items.holdsKindAt(i - 1)) continue;
    const AcRxClass* cls = items.idAt(i - 1).objectClass();
    const std::wstring found = cls != nullptr && cls->name() != nullptr ? cls->name() : L"unknown";
    info->errorsFound(1);
    info->printError(L"sub-entity", found.c_str(), L"a sub-entity of the sequence's kind", fix ? L"erased" : L"kept");
    if (fix && items.remove(i - 1) == Acad::eOk) info->errorsFixed(1);
  }
}

}  // namespace

// In the first pass, after the object's audit: an entity whose owner is
// gone or does not list it is an error (fixed: a block that does not list
// it takes it, else model space; a vertex, attribute or sequence end is
// erased, having no place without its owner), and so is a layer that is
// gone (fixed: layer "0"; the object's audit leaves the layer to this one);
// a polyline or mesh lists nothing but its vertices.
Acad::ErrorStatus AcDbEntity::audit(AcDbAuditInfo* info) {
  Acad::ErrorStatus es = AcDbObject::audit(info);
  if (es != Acad::eOk || info->auditPass() != AcDbAuditInfo::PASS1) return es;
  AcDbDatabase* db = database();
  if (db == nullptr) return Acad::eOk;
  const bool fix = info->fixErrors() && isWriteEnabled();
  const OwnerState owner = ownerState(this, info);
  if (owner == OwnerState::kGone || owner == OwnerState::kNotListed) {
    const bool sub = isSubEntity(this);
    const bool toBlock = owner == OwnerState::kNotListed && ownerId().objectClass() != nullptr &&
                         ownerId().objectClass()->isDerivedFrom(AcDbBlockTableRecord::desc());
    info->errorsFound(1);
    info->printError(L"owner", owner == OwnerState::kGone ? L"not found" : L"does not list the entity",
                     L"an owner that lists it",
                     !fix ? L"kept" : sub ? L"erased" : toBlock ? L"listed by its block" : L"model space");
    if (fix) {
      Acad::ErrorStatus mended = Acad::eOk;
      if (sub) {
        mended = erase();
      } else {
        const AcDbObjectId block = toBlock ? ownerId() : db->modelSpaceId();
        AcDbObject* taker = nullptr;
        mended = acdbOpenAcDbObject(taker, block, AcDb::kForWrite, false);
        if (mended == Acad::eOk) {
          vlt::db::appendOwnedIds(taker, {objectId()});
          taker->close();
          setOwnerId(block);
          auto listed = info->ownedLists().find(block);
          if (listed != info->ownedLists().end()) listed->second.insert(objectId());
        }
      }
      if (mended == Acad::eOk) info->errorsFixed(1);
    }
  }
  if (auto* owner = dynamic_cast<vlt::db::SequenceOwner*>(this)) auditSequence(*owner, info, fix);
  if (mLayerId.isNull() || !mLayerId.isValid() || mLayerId.isErased()) {
    info->errorsFound(1);
    info->printError(L"layer", mLayerId.isNull() ? L"none" : mLayerId.isValid() ? L"erased" : L"not found", L"a layer of the drawing",
                     fix ? L"0" : L"kept");
    if (fix && !db->layerZero().isNull()) {
      assertWriteEnabled();
      mLayerId = db->layerZero();
      info->errorsFixed(1);
    }
  }
  return Acad::eOk;
}
