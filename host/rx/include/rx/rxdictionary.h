#pragma once
// Dictionaries of the runtime: named entries with ids, and their iterators.
#include "rx/rxclass.h"

#include <map>
#include <string>
#include <vector>

class AcRxDictionaryIterator : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxDictionaryIterator);
  bool done() const { return pos_ >= entries_.size(); }
  bool next();
  const ACHAR* key() const;
  AcRxObject* object() const;
  Adesk::UInt32 id() const;

 private:
  friend class AcRxDictionary;
  struct Entry {
    std::wstring key;
    AcRxObject* object;
    Adesk::UInt32 id;
  };
  // A snapshot: entries added or removed meanwhile do not disturb the walk.
  std::vector<Entry> entries_;
  std::size_t pos_ = 0;
};

// Keys are case-sensitive. Ids are given in order of insertion and stay with
// their key until it is removed. A dictionary made with deleteObjects deletes
// the objects it holds when it is destroyed.
class AcRxDictionary : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxDictionary);
  explicit AcRxDictionary(bool deleteObjects = false);
  ~AcRxDictionary() override;
  AcRxDictionary(const AcRxDictionary&) = delete;
  AcRxDictionary& operator=(const AcRxDictionary&) = delete;

  // Null when there is no such entry.
  AcRxObject* at(const ACHAR* key) const;
  AcRxObject* at(Adesk::UInt32 id) const;
  // Stores the object under key; returns the object it replaces (null when new).
  AcRxObject* atPut(const ACHAR* key, AcRxObject* object);
  AcRxObject* atPut(const ACHAR* key, AcRxObject* object, Adesk::UInt32& retId);
  bool resetKey(const ACHAR* oldKey, const ACHAR* newKey);
  // Removes the entry and returns its object (not deleted); null when none.
  AcRxObject* remove(const ACHAR* key);
  AcRxObject* remove(Adesk::UInt32 id);
  bool has(const ACHAR* key) const;
  bool has(Adesk::UInt32 id) const;
  // The id of the key; (Adesk::UInt32)-1 when absent.
  Adesk::UInt32 idAt(const ACHAR* key) const;
  // Null when the id is not in use.
  const ACHAR* keyAt(Adesk::UInt32 id) const;
  Adesk::UInt32 numEntries() const { return static_cast<Adesk::UInt32>(byKey_.size()); }
  // kDictSorted walks in key order, kDictCollated in id order. The caller
  // deletes the iterator.
  AcRxDictionaryIterator* newIterator(AcRx::DictIterType type = AcRx::kDictSorted) const;
  bool deletesObjects() const { return deleteObjects_; }
  bool isCaseSensitive() const { return true; }
  bool isSorted() const { return true; }

 private:
  struct Slot {
    AcRxObject* object;
    Adesk::UInt32 id;
  };
  std::map<std::wstring, Slot, std::less<>> byKey_;
  std::vector<const std::wstring*> byId_;  // key of each id, null when removed
  bool deleteObjects_;
};
