#pragma once
// A set of object ids in one flat table (open addressing): no allocation
// per id, for the writer's sets of as many ids as a drawing has objects.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "db/dbid.h"

namespace vlt::host {

class IdSet {
 public:
  // Room for `count` ids without growing.
  void reserve(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    if (size > slots_.size()) rehash(size);
  }
  std::size_t count(AcDbObjectId id) const {
    if (id.isNull() || slots_.empty()) return 0;
    for (std::size_t at = home(id);; at = next(at)) {
      if (slots_[at] == id) return 1;
      if (slots_[at].isNull()) return 0;
    }
  }
  bool empty() const { return size_ == 0; }
  // False when the id was there already (or is null).
  bool insert(AcDbObjectId id) {
    if (id.isNull()) return false;
    if (2 * (size_ + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
    std::size_t at = home(id);
    for (; !slots_[at].isNull(); at = next(at))
      if (slots_[at] == id) return false;
    slots_[at] = id;
    ++size_;
    return true;
  }
  // Ids after the one taken out move back to where their search finds them.
  void erase(AcDbObjectId id) {
    if (id.isNull() || slots_.empty()) return;
    std::size_t at = home(id);
    for (; slots_[at] != id; at = next(at))
      if (slots_[at].isNull()) return;
    slots_[at] = AcDbObjectId();
    --size_;
    for (std::size_t from = next(at); !slots_[from].isNull(); from = next(from)) {
      const std::size_t want = home(slots_[from]);
      // It stays unless its home lies cyclically in (at, from].
      const bool stays = at <= from ? (at < want && want <= from) : (at < want || want <= from);
      if (stays) continue;
      slots_[at] = slots_[from];
      slots_[from] = AcDbObjectId();
      at = from;
    }
  }

 private:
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
    size_ = 0;
    for (AcDbObjectId id : old)
      if (!id.isNull()) insert(id);
  }

  std::vector<AcDbObjectId> slots_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

}  // namespace vlt::host
