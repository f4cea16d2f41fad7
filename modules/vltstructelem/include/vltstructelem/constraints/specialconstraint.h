#pragma once
// Special constraints: which degrees of freedom a constraint between
// structural elements couples, and their conversions to the codes of the
// analysis database (SPT records of points, SLN records of lines) and to the
// support-condition bits (texts/supportconditions.h).
//
// 1 to 6 and 500 to 505 name the same six degrees of freedom (PXX, PYY,
// PZZ, MXX, MYY, MZZ). Points store both as the SPT codes 1 to 6, which read
// back as 500 to 505. On lines they differ: 1 to 6 are the SLN bits PX to
// MZ, 500 to 505 the bits PXX to MZZ. 8 to 28 are combinations that may
// carry a custom direction; they have SPT codes of their own and no SLN code.
#include <cstdint>

namespace vlt::SE {

enum SpecialConstraint : std::int32_t {
  SC_NONE = 0,
  // The six degrees of freedom, SLN codes PX to MZ.
  SC_PX = 1,
  SC_PY = 2,
  SC_PZ = 3,
  SC_MX = 4,
  SC_MY = 5,
  SC_MZ = 6,
  // With a custom direction; named by their support-condition bits.
  SC_DIR_PXX = 8,
  SC_DIR_PYY = 9,
  SC_DIR_PZZ = 10,
  SC_DIR_PX = 11,
  SC_DIR_PY_PZ = 12,
  SC_DIR_MX = 13,
  SC_DIR_MY_MZ = 14,
  SC_DIR_PXX_PYY_PZZ = 15,
  SC_DIR_PYY_PZZ = 16,
  SC_DIR_PXX_PZZ = 17,
  SC_DIR_PXX_PYY = 18,
  SC_DIR_MXX_MYY_MZZ = 19,
  SC_DIR_PXX_PYY_PZZ_MY_MZ = 20,
  SC_DIR_PXX_PYY_PZZ_MX = 21,
  SC_DIR_PXX_MXX = 22,
  SC_DIR_PYY_MYY = 23,
  SC_DIR_PZZ_MZZ = 24,
  SC_DIR_ALL = 25,
  SC_DIR_PYY_PZZ_MXX = 26,
  SC_DIR_PXX_PZZ_MYY = 27,
  SC_DIR_PXX_PYY_MZZ = 28,
  // The six degrees of freedom, SLN codes PXX to MZZ.
  SC_PXX = 500,
  SC_PYY = 501,
  SC_PZZ = 502,
  SC_MXX = 503,
  SC_MYY = 504,
  SC_MZZ = 505,
};

// 500 to 505 give 1 to 6; any other value stands.
int toADB_SPT(SpecialConstraint c);
// 1 to 6 give 500 to 505; any other code stands.
SpecialConstraint fromADB_SPT(int code);
// The SLN bit of 1 to 6 and 500 to 505, else 0 (0 itself reported as
// "unhandled type").
int toADB_SLN(SpecialConstraint c);
// The constraint of a single SLN bit; 0 for 0; any other code is reported
// ("unknown constraint") and gives 0.
SpecialConstraint fromADB_SLN(int code);
// False for 0 to 7, true for every other value.
bool isCustomDirectionAllowed(SpecialConstraint c);
// The support-condition bits the constraint fixes; a value without them is
// reported and gives 0.
unsigned int sptSpecialConstraintToStandardConstraint(SpecialConstraint c);

}  // namespace vlt::SE
