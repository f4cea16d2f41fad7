/*
 * Holds one kwh/kwl key of a database locked for the lifetime of a scope object; the database must
 * outlive it.
 */
#include "vltdocument/adbhelpers.h"

#include "vlt_assert/smartassert.h"
#include "vltdocument/exceptions.h"

#include <string>

namespace vlt::adb {

Lock::Lock(IAdb& adb, int kwh, int kwl) : m_adb(adb) {
  m_keys.insert({kwh, kwl});
  for (const KeyPair& key : m_keys) {
    const ad_error_t err = m_adb.lock(key.first, key.second);
    VLT_ASSERT(err == AD_ERR_NONE)(err)(key.first)(key.second);
    // Throwing here skips the destructor, so a key that was not acquired is not unlocked either.
    if (err != AD_ERR_NONE)
      throw vlt::Exception("adb::Lock: failed to acquire lock for " + std::to_string(key.first) + "/" +
                           std::to_string(key.second) + ".");
  }
}

Lock::~Lock() {
  for (const KeyPair& key : m_keys) {
    const ad_error_t err = m_adb.unlock(key.first, key.second);
    VLT_ASSERT(err == AD_ERR_NONE)(err)(key.first)(key.second);
  }
}

}  // namespace vlt::adb
