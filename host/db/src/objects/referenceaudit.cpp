/*
 * Judges the references held in an object's described fields and gathers the ids an owner owns. A
 * reference is tested in a fixed order: whether it is valid, whether it is the object itself, the
 * class of its target, and whether the target names the object back. The first test that fails is
 * the one reported. Targets and owners are opened for read and closed again before the answer is
 * used, and what is gathered for an owner given by id is kept in the audit info for later calls.
 */
#include "objects/referenceaudit.h"

#include "database/dbinternal.h"
#include "db/dbdict.h"
#include "db/dbmain.h"
#include "db/fieldlisting.h"
#include "rx/rxclass.h"

#include <memory>
#include <string>

namespace vlt::db {
namespace {

std::wstring handleText(const AcDbObjectId& id) {
  ACHAR text[32] = {};
  id.handle().getIntoAsciiBuffer(text);
  return std::wstring(L"handle ") + text;
}

// The class of the object `id` names when it is known (not a proxy, which
// stands for a class that is not loaded); null when it cannot be told.
const AcRxClass* knownClassOf(const AcDbObjectId& id) {
  AcDbObject* target = nullptr;
  // Opened even when erased, so an erased target is judged by its class as well. The class
  // descriptor may be used after the close, as it belongs to the class and not to the object.
  if (acdbOpenAcDbObject(target, id, AcDb::kForRead, true) != Acad::eOk || target == nullptr) return nullptr;
  const AcRxClass* cls = target->isAProxy() ? nullptr : target->isA();
  target->close();
  return cls;
}

// Whether the object `ref` names, opened for read, names `self` back.
bool namesBack(const vlt::host::FieldReference& ref, const AcDbObjectId& self) {
  AcDbObject* target = nullptr;
  // A target that cannot be opened counts as naming back, so a failure to open is not reported as
  // a missing link.
  if (acdbOpenAcDbObject(target, ref.id, AcDb::kForRead, true) != Acad::eOk || target == nullptr) return true;
  const bool names = ref.namesBack(*target, self);
  target->close();
  return names;
}

}  // namespace

std::unordered_map<AcDbObjectId, int> auditDescribedReferences(AcDbObject* object, AcDbAuditInfo* info, bool fix) {
  std::unordered_map<AcDbObjectId, int> reported;
  for (vlt::host::FieldReference& ref : vlt::host::describedReferencesOf(*object)) {
    if (ref.id.isNull()) continue;
    std::wstring value;
    std::wstring valid;
    if (!ref.id.isValid()) {
      value = handleText(ref.id) + L" not found";
      valid = L"an object of the drawing";
    } else if (ref.id == object->objectId()) {
      if (ref.mayBeItself) continue;
      value = L"the object itself";
      valid = L"another object";
    } else if (const AcRxClass* cls = knownClassOf(ref.id);
               ref.takes != nullptr && ref.takes() != nullptr && cls != nullptr && !cls->isDerivedFrom(ref.takes())) {
      AcRxClass* takes = ref.takes();
      value = handleText(ref.id) + L", " + (cls->name() != nullptr ? cls->name() : L"?");
      valid = std::wstring(L"an object of ") + (takes->name() != nullptr ? takes->name() : L"?");
    } else if (ref.namesBack && cls != nullptr && !namesBack(ref, object->objectId())) {
      value = handleText(ref.id) + L", which does not name the object";
      valid = L"an object that names it back";
    } else {
      continue;
    }
    info->errorsFound(1);
    info->printError(ref.field.c_str(), value.c_str(), valid.c_str(), fix && ref.set ? L"nulled" : L"kept");
    if (fix && ref.set) {
      object->assertWriteEnabled();
      ref.set(AcDbObjectId::kNull);
      info->errorsFixed(1);
    } else {
      // Counts what stays in the object: an id kept in two wrong fields gives 2, while a nulled
      // one is no longer there to be met again.
      ++reported[ref.id];
    }
  }
  return reported;
}

std::optional<std::unordered_set<AcDbObjectId>> describedOwnedIds(const AcDbObject* owner) {
  if (owner == nullptr || owner->isAProxy()) return std::nullopt;
  if (const AcDbDictionary* dict = AcDbDictionary::cast(owner)) {
    std::unordered_set<AcDbObjectId> owned;
    std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
    for (; it != nullptr && !it->done(); it->next()) owned.insert(it->objectId());
    if (!owner->extensionDictionary().isNull()) owned.insert(owner->extensionDictionary());
    return owned;
  }
  Snapshot snapshot;
  if (takeSnapshot(owner, AcDb::kUndoFiler, snapshot) != Acad::eOk) return std::nullopt;
  std::unordered_set<AcDbObjectId> owned;
  for (const vlt::host::DwgReference& ref : snapshot.references) {
    // Pointer references are passed over: they name objects the owner uses but does not own.
    if (ref.kind == vlt::host::ReferenceKind::kHardOwnership || ref.kind == vlt::host::ReferenceKind::kSoftOwnership)
      owned.insert(ref.id);
  }
  if (!owner->extensionDictionary().isNull()) owned.insert(owner->extensionDictionary());
  return owned;
}

const std::unordered_set<AcDbObjectId>* describedOwnedIds(const AcDbObjectId& id, AcDbAuditInfo* info) {
  if (!id.isValid()) return nullptr;
  if (id.objectClass() == nullptr) return nullptr;
  AcDbAuditInfo::OwnedLists& lists = info->ownedLists();
  auto known = lists.find(id);
  if (known != lists.end()) return &known->second;
  AcDbObject* owner = nullptr;
  if (acdbOpenAcDbObject(owner, id, AcDb::kForRead, false) != Acad::eOk || owner == nullptr) return nullptr;
  std::optional<std::unordered_set<AcDbObjectId>> owned = describedOwnedIds(owner);
  owner->close();
  // A failure is not stored, so the next call for the same id tries again.
  if (!owned) return nullptr;
  return &lists.emplace(id, std::move(*owned)).first->second;
}

}  // namespace vlt::db
