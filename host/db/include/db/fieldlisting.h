#pragma once
// How a module's class tells listings the fields of its objects: an object
// of FieldListing attached to the class as its protocol extension for the
// class named kFieldListingClass (registered on first use by whoever asks
// first). Header only: the host, vltdbx and the modules meet through the
// class dictionary, not through a library.
#include "db/dbmain.h"
#include "rx/rxclass.h"

#include <functional>
#include <string>
#include <vector>

namespace vlt::host {

struct ListedField {
  std::wstring name;
  std::wstring value;
};

// A reference one of the object's fields holds, for the audit: the field's
// name as listed, the id, the class the field takes (null: any), whether it
// owns what it names and whether it may name the object itself; `set`
// mends the field (an audit that fixes nulls it).
struct FieldReference {
  std::wstring field;
  AcDbObjectId id;
  AcRxClass* (*takes)() = nullptr;
  bool owns = false;
  bool mayBeItself = false;
  std::function<void(const AcDbObjectId&)> set;
  // For a reference whose object names this one back (a child its parent):
  // whether `target`, opened for read, names `self`; a target that does not
  // is reported and the reference nulled by fixing.
  std::function<bool(const AcDbObject& target, const AcDbObjectId& self)> namesBack;
};

class FieldListing : public AcRxObject {
 public:
  // The object's fields by name, in record order.
  virtual std::vector<ListedField> fieldsOf(const AcDbObject& object) const = 0;
};

// How a module's class tells the audit the references its record holds: an
// object of FieldReferences attached to the class as its protocol extension
// for the class named kFieldReferencesClass (a protocol of its own, so that
// a module built before it is simply without one).
class FieldReferences : public AcRxObject {
 public:
  // The references the fields of this class's own record hold (not those
  // of a base class's record, which that class's extension gives).
  virtual std::vector<FieldReference> referencesOf(AcDbObject& object) const = 0;
};

inline constexpr const ACHAR* kFieldListingClass = L"AcDbFieldListing";
inline constexpr const ACHAR* kFieldReferencesClass = L"AcDbFieldReferences";

// The protocol class named `name`, registered on first use.
inline AcRxClass* protocolClass(const ACHAR* name) {
  AcRxClass* cls = findClass(name);
  if (cls == nullptr) {
    cls = newAcRxClass(name, L"AcRxObject");
    acrxBuildClassHierarchy();
  }
  return cls;
}

// The protocol classes of field listings and of the audit's field references.
inline AcRxClass* fieldListingClass() { return protocolClass(kFieldListingClass); }
inline AcRxClass* fieldReferencesClass() { return protocolClass(kFieldReferencesClass); }

// The listing attached to the object's class or a base class; null when none.
inline const FieldListing* fieldListingOf(const AcDbObject& object) {
  AcRxClass* cls = findClass(kFieldListingClass);
  if (cls == nullptr) return nullptr;
  return static_cast<const FieldListing*>(object.queryX(cls));
}

// The references the described records of the object's class and of its
// base classes hold, the base classes' first.
inline std::vector<FieldReference> describedReferencesOf(AcDbObject& object) {
  std::vector<FieldReference> out;
  const AcRxClass* protocol = findClass(kFieldReferencesClass);
  if (protocol == nullptr) return out;
  std::vector<const FieldReferences*> levels;
  for (AcRxClass* cls = object.isA(); cls != nullptr; cls = cls->myParent()) {
    if (const auto* refs = static_cast<const FieldReferences*>(cls->getX(protocol))) levels.push_back(refs);
  }
  for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
    for (FieldReference& ref : (*it)->referencesOf(object)) out.push_back(std::move(ref));
  }
  return out;
}

}  // namespace vlt::host
