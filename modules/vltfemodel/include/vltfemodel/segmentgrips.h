#pragma once
// The grips of host lines along an element's segments (a chain's links, an
// area's edges), as the boundary and the quad offer them. The lines number
// their grips alike, so each grip is keyed by itself and remembers its
// segment and the data its line gave it; a grip move hands that data back
// to a line along the segment.
#include "core/acad_status.h"
#include "db/dbgrip.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <cstddef>
#include <map>

namespace vlt::fe {

class SegmentGrips {
 public:
  struct Grip {
    std::size_t segment = 0;
    void* lineData = nullptr;
  };

  void clear() { grips_.clear(); }
  bool empty() const { return grips_.empty(); }
  // Appends the grips of the line from `from` to `to` as those of
  // `segment` (a failing status of the line is reported); false when the
  // line gave none.
  bool append(std::size_t segment, const AcGePoint3d& from, const AcGePoint3d& to, AcDbGripDataPtrArray& grips,
              double viewUnitSize, int gripSize, const AcGeVector3d& viewDir, int bitflags);
  // The grip of the last query with this data, or null.
  const Grip* find(void* appData) const;
  // Lets a line from `from` to `to` move the grip and gives its points
  // back in them; the line's status (a failing one reported, the points
  // then as they were).
  static Acad::ErrorStatus move(const Grip& grip, AcGePoint3d& from, AcGePoint3d& to, const AcGeVector3d& offset,
                                int bitflags);

 private:
  std::map<void*, Grip> grips_;
};

}  // namespace vlt::fe
