#pragma once
// What a region multiplier lookup reads besides the objects of its drawing:
// the drawing itself (told by its serial and change count), its coordinate
// system, the draw scale and the drawing's list of multiplied areas. A value
// made of such lookups is kept with these and found again only while each
// of them stands, to the bit.
#include "db/dbchanges.h"
#include "db/dbidar.h"
#include "ge/matrix3d.h"
#include "vltbase/drawscaler.h"
#include "vltbase/secscale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vlt::rebar {

// The inputs as they stand now (the scale and the list as references: the
// look for a kept value copies nothing).
struct RegionInputsNow {
  std::uint64_t serial = 0;
  std::uint64_t changes = 0;
  AcGeMatrix3d ucs;
  const AcGeMatrix3d& scale;
  const AcDbObjectIdArray& areas;
};

// db's inputs now, with the coordinate system the caller read of it.
inline RegionInputsNow regionInputsNow(AcDbDatabase* db, const AcGeMatrix3d& ucs) {
  return {vlt::db::databaseSerial(db), vlt::db::databaseChangeCount(db), ucs, VLT_CDrawScaler::getScaleMatrix(),
          get_MultiplList(db)};
}

// The inputs a value was made under.
struct KeptRegionInputs {
  std::uint64_t serial = 0;  // none: kept for no drawing
  std::uint64_t changes = 0;
  AcGeMatrix3d ucs;
  AcGeMatrix3d scale;
  std::vector<AcDbObjectId> areas;

  bool fits(const RegionInputsNow& now) const {
    return serial == now.serial && changes == now.changes && std::memcmp(&ucs, &now.ucs, sizeof ucs) == 0 &&
           std::memcmp(&scale, &now.scale, sizeof scale) == 0 &&
           areas.size() == static_cast<std::size_t>(now.areas.length()) &&
           std::equal(areas.begin(), areas.end(), now.areas.asArrayPtr());
  }
  void keep(const RegionInputsNow& now) {
    serial = now.serial;
    changes = now.changes;
    ucs = now.ucs;
    scale = now.scale;
    areas.assign(now.areas.asArrayPtr(), now.areas.asArrayPtr() + now.areas.length());
  }
};

}  // namespace vlt::rebar
