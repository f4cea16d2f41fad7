#pragma once
// The slots of a database by handle: pages of 64 slot pointers, found by
// the handle's page number. Handles are mostly dense (they come from the
// handle seed), so the pages of low handles sit in a flat directory; a page
// far above the others (a file with scattered handles) goes to an ordered
// map instead, so that no directory grows beyond a few pointers per page.
#include "core/adesk.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class AcDbStub;

namespace vlt::db {

class HandleTable {
 public:
  // The slot of a handle; null when there is none.
  AcDbStub* find(Adesk::UInt64 handle) const {
    const Page* page = pageOf(handle >> kPageBits);
    return page == nullptr ? nullptr : page->slots[handle & kPageMask];
  }
  // Enters a slot for a handle that has none (false when it has one).
  bool insert(Adesk::UInt64 handle, AcDbStub* stub);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The largest handle entered (0 when none is).
  Adesk::UInt64 highest() const { return highest_; }

  // Every slot, in handle order. The visit may enter new slots: those above
  // the one being visited may or may not be visited, none twice.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (Adesk::UInt64 number = 0;; ++number) {
      const Page* page = nextPage(number);
      if (page == nullptr) return;
      for (std::size_t i = 0; i < kPageSize; ++i)
        if (AcDbStub* stub = page->slots[i]) visit(stub);
    }
  }
  // The same, `ahead(stub, near)` told first of the slot a few on in the
  // page (near false) and of one nearer (near true), each once, so that
  // what a visit will need can be asked for from memory in time.
  template <class Visit, class Ahead>
  void forEach(Visit&& visit, Ahead&& ahead) const {
    constexpr std::size_t kFar = 8, kNear = 4;
    for (Adesk::UInt64 number = 0;; ++number) {
      const Page* page = nextPage(number);
      if (page == nullptr) return;
      for (std::size_t i = 0; i < kPageSize; ++i) {
        if (i + kFar < kPageSize)
          if (const AcDbStub* far = page->slots[i + kFar]) ahead(far, false);
        if (i + kNear < kPageSize)
          if (const AcDbStub* near = page->slots[i + kNear]) ahead(near, true);
        if (AcDbStub* stub = page->slots[i]) visit(stub);
      }
    }
  }

 private:
  static constexpr unsigned kPageBits = 6;
  static constexpr Adesk::UInt64 kPageSize = Adesk::UInt64{1} << kPageBits;
  static constexpr Adesk::UInt64 kPageMask = kPageSize - 1;
  struct Page {
    std::array<AcDbStub*, kPageSize> slots{};
  };

  // The first page from `number` on, and its number in `number`.
  const Page* nextPage(Adesk::UInt64& number) const;
  const Page* pageOf(Adesk::UInt64 number) const {
    if (number < dense_.size()) return dense_[number].get();
    if (sparse_.empty()) return nullptr;
    auto it = sparse_.find(number);
    return it == sparse_.end() ? nullptr : it->second.get();
  }
  Page& makePage(Adesk::UInt64 number);

  // Pages below dense_.size() are in dense_, the others in sparse_.
  std::vector<std::unique_ptr<Page>> dense_;
  std::map<Adesk::UInt64, std::unique_ptr<Page>> sparse_;
  std::size_t densePages_ = 0;
  std::size_t count_ = 0;
  Adesk::UInt64 highest_ = 0;
};

}  // namespace vlt::db
