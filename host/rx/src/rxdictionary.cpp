#include "rx/rxdictionary.h"

#include <algorithm>

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDictionaryIterator, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDictionary, AcRxObject)

namespace {
constexpr Adesk::UInt32 kNoId = static_cast<Adesk::UInt32>(-1);
}

bool AcRxDictionaryIterator::next() {
  if (pos_ < entries_.size()) ++pos_;
  return !done();
}

const ACHAR* AcRxDictionaryIterator::key() const {
  return done() ? nullptr : entries_[pos_].key.c_str();
}

AcRxObject* AcRxDictionaryIterator::object() const {
  return done() ? nullptr : entries_[pos_].object;
}

Adesk::UInt32 AcRxDictionaryIterator::id() const { return done() ? kNoId : entries_[pos_].id; }

AcRxDictionary::AcRxDictionary(bool deleteObjects) : deleteObjects_(deleteObjects) {}

AcRxDictionary::~AcRxDictionary() {
  if (!deleteObjects_) return;
  // Objects may look at the dictionary while they go; take them out first.
  std::vector<AcRxObject*> objects;
  for (auto& [key, slot] : byKey_) objects.push_back(slot.object);
  byKey_.clear();
  byId_.clear();
  for (AcRxObject* object : objects) delete object;
}

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
  if (key == nullptr) return nullptr;
  auto it = byKey_.find(std::wstring_view(key));
  return it == byKey_.end() ? nullptr : it->second.object;
}

AcRxObject* AcRxDictionary::at(Adesk::UInt32 id) const {
  const ACHAR* key = keyAt(id);
  return key == nullptr ? nullptr : at(key);
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object) {
  Adesk::UInt32 id = kNoId;
  return atPut(key, object, id);
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object, Adesk::UInt32& retId) {
  retId = kNoId;
  if (key == nullptr) return nullptr;
  auto it = byKey_.find(std::wstring_view(key));
  if (it != byKey_.end()) {
    AcRxObject* previous = it->second.object;
    it->second.object = object;
    retId = it->second.id;
    return previous;
  }
  const auto id = static_cast<Adesk::UInt32>(byId_.size());
  auto [pos, inserted] = byKey_.emplace(std::wstring(key), Slot{object, id});
  byId_.push_back(&pos->first);
  retId = id;
  return nullptr;
}

bool AcRxDictionary::resetKey(const ACHAR* oldKey, const ACHAR* newKey) {
  if (oldKey == nullptr || newKey == nullptr || has(newKey)) return false;
  auto it = byKey_.find(std::wstring_view(oldKey));
  if (it == byKey_.end()) return false;
  const Slot slot = it->second;
  byKey_.erase(it);
  auto [pos, inserted] = byKey_.emplace(std::wstring(newKey), slot);
  byId_[slot.id] = &pos->first;
  return true;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
  if (key == nullptr) return nullptr;
  auto it = byKey_.find(std::wstring_view(key));
  if (it == byKey_.end()) return nullptr;
  AcRxObject* object = it->second.object;
  byId_[it->second.id] = nullptr;
  byKey_.erase(it);
  return object;
}

AcRxObject* AcRxDictionary::remove(Adesk::UInt32 id) {
  const ACHAR* key = keyAt(id);
  if (key == nullptr) return nullptr;
  const std::wstring copy(key);
  return remove(copy.c_str());
}

bool AcRxDictionary::has(const ACHAR* key) const {
  return key != nullptr && byKey_.find(std::wstring_view(key)) != byKey_.end();
}

bool AcRxDictionary::has(Adesk::UInt32 id) const { return keyAt(id) != nullptr; }

Adesk::UInt32 AcRxDictionary::idAt(const ACHAR* key) const {
  if (key == nullptr) return kNoId;
  auto it = byKey_.find(std::wstring_view(key));
  return it == byKey_.end() ? kNoId : it->second.id;
}

const ACHAR* AcRxDictionary::keyAt(Adesk::UInt32 id) const {
  if (id >= byId_.size() || byId_[id] == nullptr) return nullptr;
  return byId_[id]->c_str();
}

AcRxDictionaryIterator* AcRxDictionary::newIterator(AcRx::DictIterType type) const {
  auto* it = new AcRxDictionaryIterator();
  it->entries_.reserve(byKey_.size());
  for (const auto& [key, slot] : byKey_) it->entries_.push_back({key, slot.object, slot.id});
  if (type == AcRx::kDictCollated)
    std::sort(it->entries_.begin(), it->entries_.end(),
              [](const auto& a, const auto& b) { return a.id < b.id; });
  return it;
}
