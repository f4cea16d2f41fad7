// A dynamic_cast whose answer is kept per virtual table.
//
// What dynamic_cast answers for a polymorphic subobject depends only on the
// table its virtual pointer holds: that table names the object's dynamic type,
// the subobject's place in it and, while the object is built or torn down, the
// phase. So the cast's result, as the offset from the source subobject to the
// target one or as "none", is the same for every object whose source subobject
// holds the same table. Casts repeated many times a draw over objects of a few
// classes (an element's plug-in searches, an entity's element part) take that
// offset from a small memo of the calling thread instead of walking the class
// hierarchy each time. A table's answer never changes while the library that
// defines it stays loaded, and no live object holds a table of a library
// unloaded; the key is checked against the type the table names too.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace vlt {

namespace memocast_detail {

struct Entry {
  const void* table = nullptr;
  const std::type_info* type = nullptr;
  std::ptrdiff_t shift = 0;
  bool found = false;
};

// Eight entries a target class and thread: the searches that repeat meet
// a few source classes only; beyond them the oldest answer makes room.
template <class To>
struct Memo {
  std::array<Entry, 8> entries{};
  unsigned next = 0;
};

template <class To>
Memo<To>& memoOf() {
  thread_local Memo<To> memo;
  return memo;
}

}  // namespace memocast_detail

template <class To, class From>
To* memoCast(From* from) {
  static_assert(std::is_polymorphic_v<From>, "memoCast casts polymorphic objects");
  static_assert(std::is_class_v<To>, "memoCast casts to a class");
  using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
  if (from == nullptr) return nullptr;
  const void* table = nullptr;
  std::memcpy(&table, static_cast<const void*>(from), sizeof table);
  const std::type_info* type = &typeid(*from);
  auto& memo = memocast_detail::memoOf<std::remove_cv_t<To>>();
  for (const memocast_detail::Entry& e : memo.entries) {
    if (e.table != table || e.type != type) continue;
    if (!e.found) return nullptr;
    return reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + e.shift);
  }
  To* cast = dynamic_cast<To*>(from);
  memocast_detail::Entry& slot = memo.entries[memo.next++ % memo.entries.size()];
  slot.table = table;
  slot.type = type;
  slot.found = cast != nullptr;
  slot.shift = cast != nullptr ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from) : 0;
  return cast;
}

}  // namespace vlt
