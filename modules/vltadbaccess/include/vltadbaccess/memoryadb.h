#pragma once
// A record store held in memory, for programs and tests that need a store
// without a file: it keeps its records while it lives, counts updates and
// keeps them across close() and open(). Each store made by the creator is a
// new, empty store; the manager shares it by name while it is open there.
//
//   vlt::adb::registerMemoryAdb();
//   auto adb = vlt::adb::AdbManager::instance().open(L"scratch", vlt::adb::kMemoryAdb,
//                                                    vlt::adb::kVirazuLocking);
#include "vltadbaccess/adbmanager.h"

#include <map>
#include <set>
#include <vector>

namespace vlt::adb {

// The store type under which registerMemoryAdb() registers the creator.
inline constexpr AdbType kMemoryAdb = static_cast<AdbType>(1);

// Failures of the memory store.
inline constexpr ad_error_t AD_ERR_NOTOPEN = 2;     // the store is closed
inline constexpr ad_error_t AD_ERR_BADARGUMENT = 4;  // negative kwh, missing data

class MemoryAdb : public IAdb {
 public:
  MemoryAdb();
  ~MemoryAdb() override;

  ad_error_t open(const std::wstring& name, AdbLockMode lockMode) override;
  bool isOpen() const override;
  ad_error_t close() override;

  ad_error_t getNextKey(int& kwh, int& kwl) const override;
  ad_error_t getKeysForKwh(int kwh, KeySet& kwls) const override;
  ad_error_t getKeysForKwhAndRange(int kwh, KeySet& kwls, int kwlFrom, int kwlTo) const override;
  bool exists(int kwh, int kwl) const override;

  ad_error_t lock(int kwh, int kwl) override;
  ad_error_t unlock(int kwh, int kwl) override;
  bool isLocked(int kwh, int kwl) const;

  ad_error_t read(int kwh, int kwl, void* buffer, unsigned& length,
                  AdbReadWriteMode mode) const override;
  ad_error_t write(int kwh, int kwl, const void* data, unsigned length,
                   AdbReadWriteMode mode) override;
  ad_error_t del(int kwh, int kwl) override;

  int getUpdateNo() const override;
  int getUpdateNo(int kwh, int kwl) const override;

  const std::wstring& name() const { return m_name; }
  // The number of records of a key (0 when it has none).
  std::size_t recordCount(int kwh, int kwl) const;

 private:
  struct Key {
    std::vector<std::vector<unsigned char>> records;
    mutable std::size_t current = 0;  // index of the current record
    int updateNo = 0;
  };

  const Key* find(int kwh, int kwl) const;
  void touch(Key& key);

  std::wstring m_name;
  bool m_open = false;
  std::map<KeyPair, Key> m_keys;  // only keys that hold records
  std::set<KeyPair> m_locks;
  int m_updateNo = 0;
};

// Makes a memory store and opens it under `name`.
AdbPtr createMemoryAdb(const std::wstring& name, AdbLockMode lockMode);

// Registers createMemoryAdb with the manager under kMemoryAdb (or another
// type); a type that already has a creator keeps it.
void registerMemoryAdb(AdbType type = kMemoryAdb);

}  // namespace vlt::adb
