#pragma once
// A module's class table: its registration functions listed once, in the
// order the classes are registered. registerAll() runs them in that order
// and rebuilds the class hierarchy; deleteAll() deletes the classes in the
// reverse order. A class that describes its record (record.h) gets the
// listing of its fields attached when it is registered.
//
//   const vlt::kit::ClassTable kClasses{
//       vlt::kit::classEntry<VLT_CRegion>(),
//       vlt::kit::classEntry<VLT_CSecondaryScale>(),
//   };
#include "rx/rxclass.h"
#include "vltmodulekit/listing.h"

#include <initializer_list>
#include <vector>


namespace vlt::kit {

struct ClassEntry {
  void (*rxInit)() = nullptr;
  AcRxClass* (*desc)() = nullptr;
  // Attaches / detaches what the kit adds to the class (its field listing
  // and references).
  void (*attach)() = nullptr;
  void (*detach)() = nullptr;
};

template <class T>
ClassEntry classEntry() {
  ClassEntry entry;
  entry.rxInit = static_cast<void (*)()>(&T::rxInit);
  entry.desc = &T::desc;
  if constexpr (Described<T>) {
    entry.attach = [] { attachListing(T::desc(), fieldListingOf<T>(), fieldReferencesOf<T>()); };
    entry.detach = [] { detachListing(T::desc()); };
  }
  return entry;
}

// A class whose record is not described but holds references gives them
// to the host's audit through `Gather` (vlt::kit::addReference and its
// own entries): classEntry<T, &gather>().
template <class T, void (*Gather)(T&, std::vector<vlt::host::FieldReference>&)>
class GatheredReferences : public vlt::host::FieldReferences {
 public:
  std::vector<vlt::host::FieldReference> referencesOf(AcDbObject& object) const override {
    std::vector<vlt::host::FieldReference> out;
    if (T* typed = T::cast(&object)) Gather(*typed, out);
    return out;
  }
};

template <class T, void (*Gather)(T&, std::vector<vlt::host::FieldReference>&)>
ClassEntry classEntry() {
  ClassEntry entry = classEntry<T>();
  entry.attach = [] {
    static GatheredReferences<T, Gather> references;
    attachReferences(T::desc(), &references);
  };
  entry.detach = [] { detachListing(T::desc()); };
  return entry;
}

class ClassTable {
 public:
  ClassTable(std::initializer_list<ClassEntry> entries) : entries_(entries) {}

  // Registers the classes in table order, then rebuilds the hierarchy.
  void registerAll() const;
  // Deletes the classes, the last one first.
  void deleteAll() const;
  const std::vector<ClassEntry>& entries() const { return entries_; }

 private:
  std::vector<ClassEntry> entries_;
};

}  // namespace vlt::kit

