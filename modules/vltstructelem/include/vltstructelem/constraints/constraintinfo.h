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

namespace vlt::be {

struct ConstraintInfo {
  std::uint32_t type = 0;
  std::uint32_t type2 = 0;
  std::uint32_t group = 0;
  std::uint32_t elemType = 0;
  AcDbObjectId elemId;
  boost::optional<AcGeVector3d> direction;
  boost::optional<AcGePoint3d> refPoint;
};

}  // namespace vlt::be
