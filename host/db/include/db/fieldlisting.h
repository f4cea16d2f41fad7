#pragma once
// How a module's class tells listings the fields of its objects: an object
// of FieldListing attached to the class as its protocol extension for the
// class named kFieldListingClass (registered on first use by whoever asks
// first). Header only: the host, vltdbx and the modules meet through the
// class dictionary, not through a library.
#include "db/dbmain.h"
#include "rx/rxclass.h"

#include <string>
#include <vector>

namespace vlt::host {

struct ListedField {
  std::wstring name;
  std::wstring value;
};

class FieldListing : public AcRxObject {
 public:
  // The object's fields by name, in record order.
  virtual std::vector<ListedField> fieldsOf(const AcDbObject& object) const = 0;
};

inline constexpr const ACHAR* kFieldListingClass = L"AcDbFieldListing";

// The protocol class of field listings.
inline AcRxClass* fieldListingClass() {
  AcRxClass* cls = findClass(kFieldListingClass);
  if (cls == nullptr) {
    cls = newAcRxClass(kFieldListingClass, L"AcRxObject");
    acrxBuildClassHierarchy();
  }
  return cls;
}

// The listing attached to the object's class or a base class; null when none.
inline const FieldListing* fieldListingOf(const AcDbObject& object) {
  AcRxClass* cls = findClass(kFieldListingClass);
  if (cls == nullptr) return nullptr;
  return static_cast<const FieldListing*>(object.queryX(cls));
}

}  // namespace vlt::host
