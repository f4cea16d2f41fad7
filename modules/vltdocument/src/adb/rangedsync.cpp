#include "vltdocument/adbhelpers.h"

namespace vlt::adb {
namespace {

KeySet keysInRange(const IAdb& adb, int kwh, int kwlFrom, int kwlTo) {
  KeySet all;
  adb.getKeysForKwh(kwh, all);
  KeySet inRange;
  for (int kwl : all)
    if (kwl >= kwlFrom && kwl <= kwlTo) inRange.insert(kwl);
  return inRange;
}

}  // namespace

void sync(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo, UpdateNoMap& updateNos) {
  if (kwlFrom > kwlTo) return;
  const KeySet srcKeys = keysInRange(src, kwh, kwlFrom, kwlTo);
  const KeySet dstKeys = keysInRange(dst, kwh, kwlFrom, kwlTo);
  for (int kwl : dstKeys)
    if (!srcKeys.contains(kwl)) dst.del(kwh, kwl);
  for (int kwl : srcKeys) copy(src, dst, kwh, kwl, updateNos);
}

}  // namespace vlt::adb
