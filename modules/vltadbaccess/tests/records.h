#pragma once
// Writing and reading a key's records as texts, for readable expectations.
#include "vltadbaccess/adb.h"
#include "vltadbaccess/adbmanager.h"

#include <string>
#include <vector>

namespace vlt::adb::testing {

using Records = std::vector<std::string>;

inline void put(IAdb& adb, int kwh, int kwl, const Records& records) {
  AdbReadWriteMode mode = kFirst;
  for (const std::string& r : records) {
    if (adb.write(kwh, kwl, r.data(), static_cast<unsigned>(r.size()), mode) != AD_ERR_NONE)
      throw std::runtime_error("test write failed");
    mode = kNext;
  }
}

inline Records get(const IAdb& adb, int kwh, int kwl) {
  Records out;
  Blob blob;
  for (AdbReadWriteMode mode = kFirst; readBlob(adb, kwh, kwl, mode, blob) == AD_ERR_NONE;
       mode = kNext)
    out.push_back(blob.empty() ? std::string()
                               : std::string(reinterpret_cast<const char*>(blob.data()), blob.size()));
  return out;
}

inline KeySet keys(const IAdb& adb, int kwh) {
  KeySet k;
  adb.getKeysForKwh(kwh, k);
  return k;
}

}  // namespace vlt::adb::testing
