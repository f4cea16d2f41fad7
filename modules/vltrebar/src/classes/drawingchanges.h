#pragma once
// What a value kept between draws stands on besides the object it is
// kept for: the changes of that object's drawing, of the working drawing
// (which answers where a drawing is not named) and of the reinforcement
// parameters (held per drawing outside its objects). Equal stamps taken at
// two times mean that none of them changed in between.
#include "db/dbapserv.h"
#include "db/dbchanges.h"
#include "vltrebar/rcparam.h"

#include <cstdint>

namespace vlt::rebar {

struct DrawingChanges {
  std::uint64_t changes = 0;
  std::uint64_t working = 0;  // the working drawing's serial, when another
  std::uint64_t workingChanges = 0;
  std::uint64_t parameters = 0;

  static DrawingChanges of(const AcDbDatabase* db) {
    const AcDbHostApplicationServices* services = acdbHostApplicationServices();
    const AcDbDatabase* working = services != nullptr ? services->workingDatabase() : nullptr;
    DrawingChanges stamp;
    stamp.changes = vlt::db::databaseChangeCount(db);
    if (working != nullptr && working != db) {
      stamp.working = vlt::db::databaseSerial(working);
      stamp.workingChanges = vlt::db::databaseChangeCount(working);
    }
    stamp.parameters = VLT_CRcParam::changeCount();
    return stamp;
  }
  bool operator==(const DrawingChanges&) const = default;
};

}  // namespace vlt::rebar
