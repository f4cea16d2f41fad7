#pragma once
// A memory store whose failures and contract breaches a test can arrange, and
// which logs its deletions.
#include "vltadbaccess/memoryadb.h"

#include <functional>
#include <vector>

namespace vlt::adb::testing {

class TestStore : public MemoryAdb {
 public:
  TestStore() { open(L"test", kVirazuLocking); }

  // Called before each read/write; a status other than AD_ERR_NONE is
  // returned instead of doing the operation.
  std::function<ad_error_t(int kwh, int kwl, AdbReadWriteMode mode)> readHook;
  std::function<ad_error_t(int kwh, int kwl, AdbReadWriteMode mode)> writeHook;
  // Keys added to every range answer, whether inside the range or not.
  KeySet extraRangeKeys;
  // Whether the store counts updates (a store that does not answers -1).
  bool countsUpdates = true;

  std::vector<KeyPair> deletions;
  int reads = 0;

  ad_error_t read(int kwh, int kwl, void* buffer, unsigned& length,
                  AdbReadWriteMode mode) const override {
    ++const_cast<TestStore*>(this)->reads;
    if (readHook) {
      if (ad_error_t status = readHook(kwh, kwl, mode); status != AD_ERR_NONE) return status;
    }
    return MemoryAdb::read(kwh, kwl, buffer, length, mode);
  }
  ad_error_t write(int kwh, int kwl, const void* data, unsigned length,
                   AdbReadWriteMode mode) override {
    if (writeHook) {
      if (ad_error_t status = writeHook(kwh, kwl, mode); status != AD_ERR_NONE) return status;
    }
    return MemoryAdb::write(kwh, kwl, data, length, mode);
  }
  ad_error_t del(int kwh, int kwl) override {
    deletions.emplace_back(kwh, kwl);
    return MemoryAdb::del(kwh, kwl);
  }
  ad_error_t getKeysForKwhAndRange(int kwh, KeySet& kwls, int kwlFrom, int kwlTo) const override {
    ad_error_t status = MemoryAdb::getKeysForKwhAndRange(kwh, kwls, kwlFrom, kwlTo);
    kwls.insert(extraRangeKeys.begin(), extraRangeKeys.end());
    return status;
  }
  int getUpdateNo(int kwh, int kwl) const override {
    return countsUpdates ? MemoryAdb::getUpdateNo(kwh, kwl) : IAdb::getUpdateNo(kwh, kwl);
  }
};

}  // namespace vlt::adb::testing
