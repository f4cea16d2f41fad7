#pragma once
// One load point of a free load (position in drawing coordinates and the
// load value there) and the kinds of free loads.
#include "ge/point3d.h"

namespace vlt::kit {
template <class T>
class Record;
template <class T>
class Fields;
}  // namespace vlt::kit

class VLT_CLoadPnt {
 public:
  VLT_CLoadPnt() = default;
  VLT_CLoadPnt(const AcGePoint3d& position, double value) : m_ptPosition(position), m_dLoadValue(value) {}

  AcGePoint3d m_ptPosition;
  double m_dLoadValue = 0.0;

  static void describe(vlt::kit::Fields<VLT_CLoadPnt>& f);
};

// The kind of a free load as getLoadNature answers it.
enum LoadNature : int {
  kSingleLoad = 0,
  kLineLoad = 1,
  kAreaLoad = 2,
  kVolumeLoad = 3,
};
