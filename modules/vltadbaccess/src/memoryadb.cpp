/*
 * Holds records in an ordered map from key pair to a record list, a current index and an update
 * number. read() and write() both move the index that kNext builds on, so a walk starts with
 * kFirst, and all users of a key share one position. Changes draw their numbers from one counter
 * for the whole store. close() drops the open flag and the locks but keeps the records.
 */
#include "vltadbaccess/memoryadb.h"

#include <climits>
#include <cstring>

namespace vlt::adb {

MemoryAdb::MemoryAdb() = default;
MemoryAdb::~MemoryAdb() = default;

ad_error_t MemoryAdb::open(const std::wstring& name, AdbLockMode) {
  m_name = name;
  m_open = true;
  return AD_ERR_NONE;
}

bool MemoryAdb::isOpen() const { return m_open; }

ad_error_t MemoryAdb::close() {
  if (!m_open) return AD_ERR_NOTOPEN;
  m_open = false;
  m_locks.clear();
  return AD_ERR_NONE;
}

const MemoryAdb::Key* MemoryAdb::find(int kwh, int kwl) const {
  auto it = m_keys.find({kwh, kwl});
  return it == m_keys.end() ? nullptr : &it->second;
}

// The counter is never set back, so a key that is written (1), deleted (2) and written again (3)
// does not return to a number recorded earlier.
void MemoryAdb::touch(Key& key) { key.updateNo = ++m_updateNo; }

ad_error_t MemoryAdb::getNextKey(int& kwh, int& kwl) const {
  if (!m_open) return AD_ERR_NOTOPEN;
  // Strictly after the given key: with kwl 3 and 7 in the group, a start at -1 gives 3, then 7,
  // then AD_ERR_NOTFOUND with kwl left at 7.
  auto it = m_keys.upper_bound({kwh, kwl});
  if (it == m_keys.end() || it->first.first != kwh) return AD_ERR_NOTFOUND;
  kwl = it->first.second;
  return AD_ERR_NONE;
}

ad_error_t MemoryAdb::getKeysForKwh(int kwh, KeySet& kwls) const {
  if (!m_open) return AD_ERR_NOTOPEN;
  // INT_MIN sorts before any other kwl, so the walk begins at the group's first key. Found keys
  // are added to `kwls`, which is not emptied first.
  for (auto it = m_keys.lower_bound({kwh, INT_MIN}); it != m_keys.end() && it->first.first == kwh;
       ++it)
    kwls.insert(it->first.second);
  return AD_ERR_NONE;
}

ad_error_t MemoryAdb::getKeysForKwhAndRange(int kwh, KeySet& kwls, int kwlFrom, int kwlTo) const {
  if (!m_open) return AD_ERR_NOTOPEN;
  for (auto it = m_keys.lower_bound({kwh, kwlFrom});
       it != m_keys.end() && it->first.first == kwh && it->first.second <= kwlTo; ++it)
    kwls.insert(it->first.second);
  return AD_ERR_NONE;
}

bool MemoryAdb::exists(int kwh, int kwl) const { return m_open && find(kwh, kwl) != nullptr; }

ad_error_t MemoryAdb::lock(int kwh, int kwl) {
  if (!m_open) return AD_ERR_NOTOPEN;
  // Locks are a set, not a count: locking a key twice still takes one unlock().
  m_locks.insert({kwh, kwl});
  return AD_ERR_NONE;
}

ad_error_t MemoryAdb::unlock(int kwh, int kwl) {
  if (!m_open) return AD_ERR_NOTOPEN;
  return m_locks.erase({kwh, kwl}) ? AD_ERR_NONE : AD_ERR_NOTFOUND;
}

bool MemoryAdb::isLocked(int kwh, int kwl) const { return m_locks.contains({kwh, kwl}); }

ad_error_t MemoryAdb::read(int kwh, int kwl, void* buffer, unsigned& length,
                           AdbReadWriteMode mode) const {
  if (!m_open) return AD_ERR_NOTOPEN;
  const Key* key = find(kwh, kwl);
  if (!key) return AD_ERR_NOTFOUND;
  std::size_t index = 0;
  switch (mode) {
    case kFirst: index = 0; break;
    case kNext: index = key->current + 1; break;
    case kCurrent: index = key->current; break;
    default: return AD_ERR_BADARGUMENT;
  }
  // Returning before the index is stored keeps the position, so kNext past the end goes on
  // answering AD_ERR_NOTFOUND.
  if (index >= key->records.size()) return AD_ERR_NOTFOUND;
  // The position moves even when the buffer turns out too small; readBlob() relies on this to
  // fetch the same record again with kCurrent.
  key->current = index;
  const auto& record = key->records[index];
  // A null buffer has capacity 0 and only asks for the size. A 700-byte record read into 512 bytes
  // copies 512, sets length to 700 and returns AD_ERR_BUFFER_TOO_SMALL.
  const unsigned capacity = buffer ? length : 0;
  const unsigned size = static_cast<unsigned>(record.size());
  const unsigned copied = size < capacity ? size : capacity;
  if (copied) std::memcpy(buffer, record.data(), copied);
  length = size;
  return size > capacity ? AD_ERR_BUFFER_TOO_SMALL : AD_ERR_NONE;
}

ad_error_t MemoryAdb::write(int kwh, int kwl, const void* data, unsigned length,
                            AdbReadWriteMode mode) {
  if (!m_open) return AD_ERR_NOTOPEN;
  if (kwh < 0 || (!data && length)) return AD_ERR_BADARGUMENT;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::vector<unsigned char> record(bytes, bytes + length);
  auto it = m_keys.find({kwh, kwl});
  switch (mode) {
    case kFirst: {
      Key& key = m_keys[{kwh, kwl}];
      key.records.clear();
      key.records.push_back(std::move(record));
      key.current = 0;
      touch(key);
      return AD_ERR_NONE;
    }
    case kNext: {
      Key& key = m_keys[{kwh, kwl}];
      // The record goes in right after the current one, not at the end: with records A, B and
      // current index 0, writing X gives A, X, B and index 1.
      const std::size_t at = key.records.empty() ? 0 : key.current + 1;
      key.records.insert(key.records.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
      key.current = at;
      touch(key);
      return AD_ERR_NONE;
    }
    case kCurrent: {
      if (it == m_keys.end()) return AD_ERR_NOTFOUND;
      // The index is valid here: a key in the map has at least one record, and the list shrinks
      // only in a kFirst write, which sets the index to 0.
      it->second.records[it->second.current] = std::move(record);
      touch(it->second);
      return AD_ERR_NONE;
    }
  }
  return AD_ERR_BADARGUMENT;
}

ad_error_t MemoryAdb::del(int kwh, int kwl) {
  if (!m_open) return AD_ERR_NOTOPEN;
  // A negative kwl stands for the whole group, which uses up one update number however many keys
  // go.
  if (kwl < 0) {
    bool removed = false;
    for (auto it = m_keys.lower_bound({kwh, INT_MIN}); it != m_keys.end() && it->first.first == kwh;) {
      it = m_keys.erase(it);
      removed = true;
    }
    if (!removed) return AD_ERR_NOTFOUND;
    ++m_updateNo;
    return AD_ERR_NONE;
  }
  if (!m_keys.erase({kwh, kwl})) return AD_ERR_NOTFOUND;
  ++m_updateNo;
  return AD_ERR_NONE;
}

int MemoryAdb::getUpdateNo() const { return m_updateNo; }

int MemoryAdb::getUpdateNo(int kwh, int kwl) const {
  const Key* key = find(kwh, kwl);
  // Numbers given by touch() start at 1, so 0 marks a key without records and stays distinct from
  // kUnknownUpdateNo.
  return key ? key->updateNo : 0;
}

std::size_t MemoryAdb::recordCount(int kwh, int kwl) const {
  const Key* key = find(kwh, kwl);
  return key ? key->records.size() : 0;
}

AdbPtr createMemoryAdb(const std::wstring& name, AdbLockMode lockMode) {
  auto adb = std::make_shared<MemoryAdb>();
  adb->open(name, lockMode);
  return adb;
}

void registerMemoryAdb(AdbType type) { AdbManager::instance().regCreator(type, &createMemoryAdb); }

}  // namespace vlt::adb
