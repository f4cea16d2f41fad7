#pragma once
// The module's entries of a drawing's named-objects dictionary.
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"

namespace vlt::carpet {

// Adds a new Entry under `key` to `db`'s named-objects dictionary when it
// has none. Failing host calls are reported and end the step.
template <class Entry>
void addEntryWhenMissing(AcDbDatabase* db, const wchar_t* key) {
  if (db == nullptr) return;
  AcDbDictionary* dict = nullptr;
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(dict, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || dict == nullptr) return;
  if (!dict->has(key)) {
    const VLT_CSimpleDocLockDBX lock(db);
    es = dict->upgradeOpen();
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) {
      auto* entry = new Entry();
      AcDbObjectId id;
      es = dict->setAt(key, entry, id);
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk) {
        VLT_ASSERT_STATUS(entry->close());
      } else {
        delete entry;
      }
    }
  }
  VLT_ASSERT_STATUS(dict->close());
}

}  // namespace vlt::carpet
