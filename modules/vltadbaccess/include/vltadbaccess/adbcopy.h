#pragma once
// Copy and synchronisation of records between two stores. The source is only
// read; every change goes to the destination. A key's records are copied in
// order, empty records included, and replace the destination key's records.
//
// A failed destination write throws vlt::adb::Exception ("adb::copy(): failed
// to write.\n"), a failed source read ("adb::copy(): failed to read.\n");
// what was written or deleted before stays.
#include "vltadbaccess/adb.h"

#include <map>

namespace vlt::adb {

// The update number of each key as last copied, kept by the caller between
// calls.
using UpdateNoMap = std::map<KeyPair, int>;

// The update number of a store that keeps none: such a key counts as changed
// on every pass and is always copied.
inline constexpr int kUnknownUpdateNo = -1;

// Every record of one key. A source key without records leaves the
// destination key as it was.
void copy(const IAdb& src, IAdb& dst, int kwh, int kwl);
// Every record of (kwh, kwlSrc) to (kwh, kwlDst).
void copy(const IAdb& src, IAdb& dst, int kwh, int kwlSrc, int kwlDst);
// Every key of the source's group; destination keys the source lacks stay.
void copy(const IAdb& src, IAdb& dst, int kwh);
// One key, when its update number differs from the one in `updateNos` or is
// unknown (kUnknownUpdateNo).
void copy(const IAdb& src, IAdb& dst, int kwh, int kwl, UpdateNoMap& updateNos);
// Every key of the group, each by its update number.
void copy(const IAdb& src, IAdb& dst, int kwh, UpdateNoMap& updateNos);

// The first record only; the destination key keeps that one record. A source
// key without records leaves the destination key as it was.
void copyHeader(const IAdb& src, IAdb& dst, const KeyPair& srcKey, const KeyPair& dstKey);
void copyHeader(const IAdb& src, IAdb& dst, int kwh, int kwl);

// The source's keys from kwlFrom to kwlTo inclusive.
void copyRange(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo);

// Makes the destination's group hold exactly the source's keys and records.
void sync(const IAdb& src, IAdb& dst, int kwh);
// The same, copying only keys whose update number changed.
void sync(const IAdb& src, IAdb& dst, int kwh, UpdateNoMap& updateNos);
// Like sync(), first records only.
void syncHeader(const IAdb& src, IAdb& dst, int kwh);
// Like sync() and syncHeader(), within kwlFrom..kwlTo.
void syncRange(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo);
void syncHeaderRange(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo);

// Deletes the keys of kwlFrom..kwlTo.
void delRange(IAdb& adb, int kwh, int kwlFrom, int kwlTo);

}  // namespace vlt::adb
