#pragma once
// vlt::be::ConstraintInfo: the description of one constraint: its kind,
// the coupled degrees of freedom (support-condition bits), its group (which
// also chooses its layer), the kind and id of a referenced element, and an
// optional custom direction and reference position.
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <string>

namespace vlt {
class KeyValueStorage;
}
namespace vlt::kit {
template <class T>
class Fields;
}

namespace vlt::be {

struct ConstraintInfo {
  std::uint32_t type = 0;
  std::uint32_t type2 = 0;
  std::uint32_t group = 0;
  std::uint32_t elemType = 0;
  AcDbObjectId elemId;
  boost::optional<AcGeVector3d> direction;
  boost::optional<AcGePoint3d> refPoint;

  // The entry as constraint lists file it (type2 from their version 5).
  static void describe(vlt::kit::Fields<ConstraintInfo>& f);
};

// The key/value form of a description under `prefix` (written only):
// "type", "type2" and "group" as ints, "type2/global/0" to "6" (bits 0 to
// 6 of type2) and "type2/local/0" to "13" (bits 7 to 20) as bools, and
// "direction/x", "/y", "/z" (0 without a direction).
void saveConstraintKeys(const ConstraintInfo& info, const std::string& prefix, vlt::KeyValueStorage& storage);

}  // namespace vlt::be
