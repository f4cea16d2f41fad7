#include "vltadbaccess/adbcopy.h"

#include "vltadbaccess/adbmanager.h"
#include "vlt_assert/smartassert.h"

#include <vector>

namespace vlt::adb {

namespace {

constexpr const char* kWriteFailed = "adb::copy(): failed to write.\n";
constexpr const char* kReadFailed = "adb::copy(): failed to read.\n";

// Reads the record the mode selects. True for a record (possibly of 0 bytes),
// false when there is none; a failing store throws.
bool readRecord(const IAdb& src, int kwh, int kwl, AdbReadWriteMode mode, Blob& blob) {
  const ad_error_t status = readBlob(src, kwh, kwl, mode, blob);
  if (status == AD_ERR_NONE) return true;
  if (status == AD_ERR_NOTFOUND) return false;
  throw Exception(kReadFailed);
}

void writeRecord(IAdb& dst, int kwh, int kwl, const Blob& blob, AdbReadWriteMode mode) {
  if (dst.write(kwh, kwl, blob.data(), blob.size(), mode) != AD_ERR_NONE)
    throw Exception(kWriteFailed);
}

// Copies every record of (kwh, kwlSrc) in order, empty ones included; the
// first write discards the destination key's old records.
void copyKey(const IAdb& src, IAdb& dst, int kwh, int kwlSrc, int kwlDst) {
  // A key copied onto itself already holds its records; the first write
  // would discard them before they are read.
  if (&src == &dst && kwlSrc == kwlDst) return;
  Blob blob;
  AdbReadWriteMode mode = kFirst;
  while (readRecord(src, kwh, kwlSrc, mode == kFirst ? kFirst : kNext, blob)) {
    writeRecord(dst, kwh, kwlDst, blob, mode);
    mode = kNext;
  }
}

void copyHeaderKey(const IAdb& src, IAdb& dst, const KeyPair& srcKey, const KeyPair& dstKey) {
  Blob blob;
  if (readRecord(src, srcKey.first, srcKey.second, kFirst, blob))
    writeRecord(dst, dstKey.first, dstKey.second, blob, kFirst);
}

// A key is copied when its update number differs from the one recorded at
// its last copy. A store that keeps no update numbers answers -1 for every
// key: the number tells nothing then, and the key is always copied.
void copyIfChanged(const IAdb& src, IAdb& dst, int kwh, int kwl, UpdateNoMap& updateNos) {
  const int updateNo = src.getUpdateNo(kwh, kwl);
  const KeyPair key{kwh, kwl};
  auto it = updateNos.find(key);
  if (updateNo == kUnknownUpdateNo || it == updateNos.end() || it->second != updateNo)
    copyKey(src, dst, kwh, kwl, kwl);
  updateNos[key] = updateNo;
}

KeySet keysOf(const IAdb& adb, int kwh) {
  KeySet keys;
  adb.getKeysForKwh(kwh, keys);
  return keys;
}

KeySet keysOf(const IAdb& adb, int kwh, int kwlFrom, int kwlTo) {
  KeySet keys;
  adb.getKeysForKwhAndRange(kwh, keys, kwlFrom, kwlTo);
  return keys;
}

// A key that a store returned for a range must lie in it; one that does not
// is reported and left alone.
bool inRange(KeySet::const_iterator it, int kwlFrom, int kwlTo) {
  VLT_ASSERT(*it >= kwlFrom && *it <= kwlTo)(*it)(kwlFrom)(kwlTo);
  return *it >= kwlFrom && *it <= kwlTo;
}

void checkRange(int kwlFrom, int kwlTo) { VLT_ASSERT(kwlFrom <= kwlTo)(kwlFrom)(kwlTo); }

// Deletes the destination keys of a group that the source lacks: the whole
// group at once when none of them remains.
void deleteObsolete(IAdb& dst, int kwh, const KeySet& srcKeys, const KeySet& dstKeys) {
  std::vector<int> obsolete;
  for (int kwl : dstKeys)
    if (!srcKeys.contains(kwl)) obsolete.push_back(kwl);
  if (obsolete.empty()) return;
  if (obsolete.size() == dstKeys.size()) {
    dst.del(kwh, -1);
    return;
  }
  for (int kwl : obsolete) dst.del(kwh, kwl);
}

template <class CopyOne>
void syncGroup(const IAdb& src, IAdb& dst, int kwh, CopyOne copyOne) {
  const KeySet srcKeys = keysOf(src, kwh);
  const KeySet dstKeys = keysOf(dst, kwh);
  deleteObsolete(dst, kwh, srcKeys, dstKeys);
  for (int kwl : srcKeys) copyOne(kwl);
}

template <class CopyOne>
void syncGroupRange(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo, CopyOne copyOne) {
  checkRange(kwlFrom, kwlTo);
  const KeySet srcKeys = keysOf(src, kwh, kwlFrom, kwlTo);
  const KeySet dstKeys = keysOf(dst, kwh, kwlFrom, kwlTo);
  for (auto it = dstKeys.begin(); it != dstKeys.end(); ++it)
    if (!srcKeys.contains(*it) && inRange(it, kwlFrom, kwlTo)) dst.del(kwh, *it);
  for (auto it = srcKeys.begin(); it != srcKeys.end(); ++it)
    if (inRange(it, kwlFrom, kwlTo)) copyOne(*it);
}

}  // namespace

void copy(const IAdb& src, IAdb& dst, int kwh, int kwl) { copyKey(src, dst, kwh, kwl, kwl); }

void copy(const IAdb& src, IAdb& dst, int kwh, int kwlSrc, int kwlDst) {
  copyKey(src, dst, kwh, kwlSrc, kwlDst);
}

void copy(const IAdb& src, IAdb& dst, int kwh) {
  for (int kwl : keysOf(src, kwh)) copyKey(src, dst, kwh, kwl, kwl);
}

void copy(const IAdb& src, IAdb& dst, int kwh, int kwl, UpdateNoMap& updateNos) {
  copyIfChanged(src, dst, kwh, kwl, updateNos);
}

void copy(const IAdb& src, IAdb& dst, int kwh, UpdateNoMap& updateNos) {
  for (int kwl : keysOf(src, kwh)) copyIfChanged(src, dst, kwh, kwl, updateNos);
}

void copyHeader(const IAdb& src, IAdb& dst, const KeyPair& srcKey, const KeyPair& dstKey) {
  copyHeaderKey(src, dst, srcKey, dstKey);
}

void copyHeader(const IAdb& src, IAdb& dst, int kwh, int kwl) {
  copyHeaderKey(src, dst, {kwh, kwl}, {kwh, kwl});
}

void copyRange(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo) {
  checkRange(kwlFrom, kwlTo);
  const KeySet keys = keysOf(src, kwh, kwlFrom, kwlTo);
  for (auto it = keys.begin(); it != keys.end(); ++it)
    if (inRange(it, kwlFrom, kwlTo)) copyKey(src, dst, kwh, *it, *it);
}

void sync(const IAdb& src, IAdb& dst, int kwh) {
  syncGroup(src, dst, kwh, [&](int kwl) { copyKey(src, dst, kwh, kwl, kwl); });
}

void sync(const IAdb& src, IAdb& dst, int kwh, UpdateNoMap& updateNos) {
  syncGroup(src, dst, kwh, [&](int kwl) { copyIfChanged(src, dst, kwh, kwl, updateNos); });
}

void syncHeader(const IAdb& src, IAdb& dst, int kwh) {
  syncGroup(src, dst, kwh, [&](int kwl) { copyHeaderKey(src, dst, {kwh, kwl}, {kwh, kwl}); });
}

void syncRange(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo) {
  syncGroupRange(src, dst, kwh, kwlFrom, kwlTo,
                 [&](int kwl) { copyKey(src, dst, kwh, kwl, kwl); });
}

void syncHeaderRange(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo) {
  syncGroupRange(src, dst, kwh, kwlFrom, kwlTo,
                 [&](int kwl) { copyHeaderKey(src, dst, {kwh, kwl}, {kwh, kwl}); });
}

void delRange(IAdb& adb, int kwh, int kwlFrom, int kwlTo) {
  checkRange(kwlFrom, kwlTo);
  const KeySet keys = keysOf(adb, kwh, kwlFrom, kwlTo);
  for (auto it = keys.begin(); it != keys.end(); ++it) {
    const bool inside = *it >= kwlFrom && *it <= kwlTo;
    VLT_ASSERT(*it >= kwlFrom && *it <= kwlTo)(*it)(kwlFrom)(kwlTo).debug("out of range");
    if (inside) adb.del(kwh, *it);
  }
}

}  // namespace vlt::adb
