#pragma once
// vlt::serialization::IdQueue: the object ids an archive files beside its
// bytes, in filing order; readers take them from the front. Most records
// hold no id at all, so an empty queue takes no memory (a vector and the
// index of its front).
#include "db/dbid.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vlt::serialization {

class IdQueue {
 public:
  using value_type = AcDbObjectId;
  using const_iterator = std::vector<AcDbObjectId>::const_iterator;
  using iterator = const_iterator;

  bool empty() const { return front_ == ids_.size(); }
  std::size_t size() const { return ids_.size() - front_; }
  const AcDbObjectId& front() const { return ids_[front_]; }
  const_iterator begin() const { return ids_.begin() + static_cast<std::ptrdiff_t>(front_); }
  const_iterator end() const { return ids_.end(); }

  void push_back(const AcDbObjectId& id) { ids_.push_back(id); }
  // The front id goes; the storage goes with the last one.
  void pop_front() {
    if (++front_ == ids_.size()) clear();
  }
  void clear() {
    ids_.clear();
    front_ = 0;
  }

  friend bool operator==(const IdQueue& a, const IdQueue& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::vector<AcDbObjectId> ids_;
  std::size_t front_ = 0;
};

}  // namespace vlt::serialization
