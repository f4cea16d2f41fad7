#pragma once
// The listing of a described class's fields by name, attached to its
// run-time class as the host's field-listing extension (db/fieldlisting.h),
// through which vltdbx lists them.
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

void attachListing(AcRxClass* cls, vlt::host::FieldListing* listing);
void detachListing(AcRxClass* cls);

}  // namespace vlt::kit

