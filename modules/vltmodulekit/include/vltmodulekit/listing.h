#pragma once
// The listing of a described class's fields by name, attached to its
// run-time class as the host's field-listing extension (db/fieldlisting.h),
// through which vltdbx lists them, and the references its record holds as
// the host's field-references extension, which the host's audit judges.
#include "db/fieldlisting.h"
#include "vltmodulekit/record.h"


namespace vlt::kit {

template <class T>
class RecordListing : public vlt::host::FieldListing {
 public:
  std::vector<vlt::host::ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<vlt::host::ListedField> out;
    const T* typed = T::cast(&object);
    if (typed == nullptr) return out;
    for (auto& f : recordOf<T>().list(*typed)) out.push_back({f.name, f.value});
    return out;
  }
};

// The listing of T (one per class and module, never freed).
template <class T>
vlt::host::FieldListing* fieldListingOf() {
  static RecordListing<T> listing;
  return &listing;
}

// The references T's own record holds, for the host's audit.
template <class T>
class RecordReferences : public vlt::host::FieldReferences {
 public:
  std::vector<vlt::host::FieldReference> referencesOf(AcDbObject& object) const override {
    std::vector<vlt::host::FieldReference> out;
    if (T* typed = T::cast(&object)) recordOf<T>().referencesOf(*typed, out);
    return out;
  }
};

template <class T>
vlt::host::FieldReferences* fieldReferencesOf() {
  static RecordReferences<T> references;
  return &references;
}

// Attach both to the class (detach takes both back).
void attachListing(AcRxClass* cls, vlt::host::FieldListing* listing,
                   vlt::host::FieldReferences* references = nullptr);
void detachListing(AcRxClass* cls);
// Attaches the references alone (a class without a described record).
void attachReferences(AcRxClass* cls, vlt::host::FieldReferences* references);

}  // namespace vlt::kit

