#pragma once
// An object's filed state, kept to make copies of it later without filing
// the object out again each time.
#include "db/binarydwgfiler.h"

#include <cstdint>
#include <optional>
#include <vector>

class AcDbObject;
class AcRxClass;

namespace vlt::db {

// Each copy made is what the object's clone() gave when the state was kept:
// a new object of its class, outside any database, filled through a copy
// filer. Kept beside a ChangeStamp of the object (db/dbchanges.h) it stands
// for clone() of the object as long as the stamp holds.
class KeptCopy {
 public:
  // The object's state; none where clone() gives no copy.
  static std::optional<KeptCopy> of(const AcDbObject& source);

  // A new copy the caller owns; null where clone() gives none.
  AcDbObject* make() const;

  // How many states were kept in this process (for tests that count work).
  static std::uint64_t taken();

 private:
  AcRxClass* mClass = nullptr;
  std::vector<std::uint8_t> mData;
  std::vector<vlt::host::DwgReference> mReferences;
};

}  // namespace vlt::db
