#pragma once
// A set of object ids for the writer's sets of as many ids as a drawing has
// objects: the ids of one drawing as bits by their handles (a drawing's
// handles are mostly dense), others in one flat table (open addressing). No
// allocation per id, and the bits of a million objects stay in the cache.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "db/dbid.h"

class AcDbDatabase;

namespace vlt::host {

class IdSet {
 public:
  // Handles of `db` below `handles` go to the bits, unless they are too
  // sparse for `count` objects.
  void reserve(const AcDbDatabase* db, std::uint64_t handles, std::size_t count) {
    db_ = db;
    if (handles / 64 <= count + 1024) bits_.assign(static_cast<std::size_t>(handles / 64 + 1), 0);
    else reserveTable(count);
  }
  std::size_t count(AcDbObjectId id) const {
    if (id.isNull()) return 0;
    if (std::uint64_t bit = 0; inBits(id, bit)) return (bits_[bit / 64] >> (bit % 64)) & 1;
    if (slots_.empty()) return 0;
    for (std::size_t at = home(id);; at = next(at)) {
      if (slots_[at] == id) return 1;
      if (slots_[at].isNull()) return 0;
    }
  }
  bool empty() const { return size_ == 0; }
  // False when the id was there already (or is null).
  bool insert(AcDbObjectId id) {
    if (id.isNull()) return false;
    if (std::uint64_t bit = 0; inBits(id, bit)) {
      const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
      if ((bits_[bit / 64] & mask) != 0) return false;
      bits_[bit / 64] |= mask;
      ++size_;
      return true;
    }
    if (2 * (tableSize_ + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
    std::size_t at = home(id);
    for (; !slots_[at].isNull(); at = next(at))
      if (slots_[at] == id) return false;
    slots_[at] = id;
    ++tableSize_;
    ++size_;
    return true;
  }
  void erase(AcDbObjectId id) {
    if (id.isNull()) return;
    if (std::uint64_t bit = 0; inBits(id, bit)) {
      const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
      if ((bits_[bit / 64] & mask) != 0) --size_;
      bits_[bit / 64] &= ~mask;
      return;
    }
    if (slots_.empty()) return;
    std::size_t at = home(id);
    for (; slots_[at] != id; at = next(at))
      if (slots_[at].isNull()) return;
    slots_[at] = AcDbObjectId();
    --tableSize_;
    --size_;
    // The ids after it move back to where their search finds them: one
    // stays unless its home lies cyclically in (at, from].
    for (std::size_t from = next(at); !slots_[from].isNull(); from = next(from)) {
      const std::size_t want = home(slots_[from]);
      const bool stays = at <= from ? (at < want && want <= from) : (at < want || want <= from);
      if (stays) continue;
      slots_[at] = slots_[from];
      slots_[from] = AcDbObjectId();
      at = from;
    }
  }

 private:
  bool inBits(AcDbObjectId id, std::uint64_t& bit) const {
    if (bits_.empty() || id.database() != db_) return false;
    bit = id.handle().value();
    return bit / 64 < bits_.size();
  }
  void reserveTable(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    if (size > slots_.size()) rehash(size);
  }
  std::size_t home(AcDbObjectId id) const {
    // Stubs are aligned: the product's high bits spread them.
    const auto key = static_cast<std::uint64_t>(id.asOldId());
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  std::size_t next(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }
  void rehash(std::size_t size) {
    std::vector<AcDbObjectId> old(size);
    old.swap(slots_);
    shift_ = 64;
    for (std::size_t s = size; s > 1; s /= 2) --shift_;
    size_ -= tableSize_;
    tableSize_ = 0;
    for (AcDbObjectId id : old)
      if (!id.isNull()) insert(id);
  }

  const AcDbDatabase* db_ = nullptr;
  std::vector<std::uint64_t> bits_;
  std::vector<AcDbObjectId> slots_;
  std::size_t tableSize_ = 0;  // ids in the table
  std::size_t size_ = 0;       // ids in all
  int shift_ = 64;
};

}  // namespace vlt::host
