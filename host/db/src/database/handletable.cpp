// The slots of a database by handle.
#include "database/handletable.h"

#include <algorithm>

namespace vlt::db {

namespace {
// The flat directory holds at most this many pointers per page it holds,
// and this many more, so that scattered handles cannot make it large.
constexpr std::size_t kDirectoryPerPage = 8;
constexpr std::size_t kDirectorySlack = 1024;
}  // namespace

HandleTable::Page& HandleTable::makePage(Adesk::UInt64 number) {
  if (number < dense_.size()) {
    ++densePages_;
    return *(dense_[number] = std::make_unique<Page>());
  }
  const std::size_t wanted = std::max<std::size_t>(static_cast<std::size_t>(number) + 1, dense_.size() * 2);
  if (number < kDirectoryPerPage * (densePages_ + sparse_.size() + 1) + kDirectorySlack) {
    // The directory grows over this page: the pages of the map below its
    // new end move into it.
    const std::size_t size = std::min(wanted, kDirectoryPerPage * (densePages_ + sparse_.size() + 1) + kDirectorySlack);
    dense_.resize(size);
    for (auto it = sparse_.begin(); it != sparse_.end() && it->first < size;) {
      dense_[it->first] = std::move(it->second);
      ++densePages_;
      it = sparse_.erase(it);
    }
    ++densePages_;
    return *(dense_[number] = std::make_unique<Page>());
  }
  return *(sparse_[number] = std::make_unique<Page>());
}

const HandleTable::Page* HandleTable::nextPage(Adesk::UInt64& number) const {
  for (; number < dense_.size(); ++number)
    if (dense_[number] != nullptr) return dense_[number].get();
  auto it = sparse_.lower_bound(number);
  if (it == sparse_.end()) return nullptr;
  number = it->first;
  return it->second.get();
}

bool HandleTable::insert(Adesk::UInt64 handle, AcDbStub* stub) {
  const Adesk::UInt64 number = handle >> kPageBits;
  Page* page = const_cast<Page*>(pageOf(number));
  if (page == nullptr) page = &makePage(number);
  AcDbStub*& slot = page->slots[handle & kPageMask];
  if (slot != nullptr) return false;
  slot = stub;
  ++count_;
  highest_ = std::max(highest_, handle);
  return true;
}

}  // namespace vlt::db
