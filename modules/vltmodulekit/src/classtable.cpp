// Registering and deleting a module's classes in table order.
#include "vltmodulekit/classtable.h"


namespace vlt::kit {

void attachListing(AcRxClass* cls, vlt::host::FieldListing* listing, vlt::host::FieldReferences* references) {
  if (cls == nullptr) return;
  cls->addX(vlt::host::fieldListingClass(), listing);
  if (references != nullptr) cls->addX(vlt::host::fieldReferencesClass(), references);
}

void attachReferences(AcRxClass* cls, vlt::host::FieldReferences* references) {
  if (cls != nullptr && references != nullptr) cls->addX(vlt::host::fieldReferencesClass(), references);
}

void detachListing(AcRxClass* cls) {
  if (cls == nullptr) return;
  for (const ACHAR* name : {vlt::host::kFieldListingClass, vlt::host::kFieldReferencesClass}) {
    if (AcRxClass* protocol = vlt::host::findClass(name)) cls->delX(protocol);
  }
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
  // In reverse order (by iterators: the fuzz build's clang 14 cannot use the
  // standard library's range views).
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const ClassEntry& entry = *it;
    if (entry.detach != nullptr) entry.detach();
    AcRxClass* cls = entry.desc != nullptr ? entry.desc() : nullptr;
    if (cls != nullptr) deleteAcRxClass(cls);
  }
}

}  // namespace vlt::kit
