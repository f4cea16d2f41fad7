#pragma once
// The kind of structural system of an analysis database: the system type of
// the system record (vlt::System) and of the older parameters object
// (VLT_CCSysPar). Only 0 (a spatial system), 1 and 3 have a meaning; other
// values are carried as they stand.
#include <cstdint>

enum SYSTEM : std::int32_t {
  RAUM = 0,
  SYSTEM_1 = 1,
  SYSTEM_3 = 3,
};

// The variant of a system type, used by VLT_CCSysPar::get_iprob; carried as
// it stands otherwise.
enum ZUSTAND : std::int32_t {
  ZUSTAND_0 = 0,
  ZUSTAND_9 = 9,
};
