// Registering and deleting a module's classes in table order.
#include "vltmodulekit/classtable.h"

#include <ranges>

namespace vlt::kit {

void attachListing(AcRxClass* cls, vlt::host::FieldListing* listing) {
  if (cls != nullptr) cls->addX(vlt::host::fieldListingClass(), listing);
}

void detachListing(AcRxClass* cls) {
  AcRxClass* protocol = vlt::host::findClass(vlt::host::kFieldListingClass);
  if (cls != nullptr && protocol != nullptr) cls->delX(protocol);
}

void ClassTable::registerAll() const {
  for (const ClassEntry& entry : entries_) {
    if (entry.rxInit != nullptr) entry.rxInit();
  }
  acrxBuildClassHierarchy();
  for (const ClassEntry& entry : entries_) {
    if (entry.attach != nullptr) entry.attach();
  }
}

void ClassTable::deleteAll() const {
  for (const ClassEntry& entry : entries_ | std::views::reverse) {
    if (entry.detach != nullptr) entry.detach();
    AcRxClass* cls = entry.desc != nullptr ? entry.desc() : nullptr;
    if (cls != nullptr) deleteAcRxClass(cls);
  }
}

}  // namespace vlt::kit
