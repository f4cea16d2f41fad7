/*
 * Translates support constraints between the program's own values, the SPT and SLN codes of the
 * analysis database, and a mask of support-condition bits. SPT codes are converted by arithmetic,
 * since the two ranges differ by a fixed offset. SLN codes and masks come from one constant table,
 * searched by constraint or by SLN code. Codes without a counterpart pass through unchanged for
 * SPT, while the table lookups answer them with zero or SC_NONE.
 */
#include "vltstructelem/constraints/specialconstraint.h"

#include "vlt_assert/smartassert.h"
#include "vltstructelem/texts/supportconditions.h"

#include <array>

namespace vlt::SE {
namespace {

using namespace vlt::be;

// A constraint with its support-condition bits and its SLN code.
struct Row {
  // An sln of 0 marks a constraint that has no SLN code.
  SpecialConstraint value;
  unsigned int mask;
  int sln;
};

constexpr unsigned int kTranslations = SPT_IBC_PXX | SPT_IBC_PYY | SPT_IBC_PZZ;  // that of 15
constexpr unsigned int kRotations = SPT_IBC_MXX | SPT_IBC_MYY | SPT_IBC_MZZ;

// The size must match the number of rows, as a shorter list would still compile and end in zeroed
// rows. SC_PX and SC_PXX share a mask and differ only in their SLN code, so a mask does not lead
// back to one constraint.
constexpr std::array<Row, 33> kRows{{
    {SC_PX, SPT_IBC_PXX, SPT_IBC_PX},
    {SC_PY, SPT_IBC_PYY, SPT_IBC_PY},
    {SC_PZ, SPT_IBC_PZZ, SPT_IBC_PZ},
    {SC_MX, SPT_IBC_MXX, SPT_IBC_MX},
    {SC_MY, SPT_IBC_MYY, SPT_IBC_MY},
    {SC_MZ, SPT_IBC_MZZ, SPT_IBC_MZ},
    {SC_DIR_PXX, SPT_IBC_PXX, 0},
    {SC_DIR_PYY, SPT_IBC_PYY, 0},
    {SC_DIR_PZZ, SPT_IBC_PZZ, 0},
    {SC_DIR_PX, SPT_IBC_PX, 0},
    {SC_DIR_PY_PZ, SPT_IBC_PY | SPT_IBC_PZ, 0},
    {SC_DIR_MX, SPT_IBC_MX, 0},
    {SC_DIR_MY_MZ, SPT_IBC_MY | SPT_IBC_MZ, 0},
    {SC_DIR_PXX_PYY_PZZ, kTranslations, 0},
    {SC_DIR_PYY_PZZ, SPT_IBC_PYY | SPT_IBC_PZZ, 0},
    {SC_DIR_PXX_PZZ, SPT_IBC_PXX | SPT_IBC_PZZ, 0},
    {SC_DIR_PXX_PYY, SPT_IBC_PXX | SPT_IBC_PYY, 0},
    {SC_DIR_MXX_MYY_MZZ, kRotations, 0},
    {SC_DIR_PXX_PYY_PZZ_MY_MZ, kTranslations | SPT_IBC_MY | SPT_IBC_MZ, 0},
    {SC_DIR_PXX_PYY_PZZ_MX, kTranslations | SPT_IBC_MX, 0},
    {SC_DIR_PXX_MXX, SPT_IBC_PXX | SPT_IBC_MXX, 0},
    {SC_DIR_PYY_MYY, SPT_IBC_PYY | SPT_IBC_MYY, 0},
    {SC_DIR_PZZ_MZZ, SPT_IBC_PZZ | SPT_IBC_MZZ, 0},
    {SC_DIR_ALL, kTranslations | kRotations, 0},
    {SC_DIR_PYY_PZZ_MXX, SPT_IBC_PYY | SPT_IBC_PZZ | SPT_IBC_MXX, 0},
    {SC_DIR_PXX_PZZ_MYY, SPT_IBC_PXX | SPT_IBC_PZZ | SPT_IBC_MYY, 0},
    {SC_DIR_PXX_PYY_MZZ, SPT_IBC_PXX | SPT_IBC_PYY | SPT_IBC_MZZ, 0},
    {SC_PXX, SPT_IBC_PXX, SPT_IBC_PXX},
    {SC_PYY, SPT_IBC_PYY, SPT_IBC_PYY},
    {SC_PZZ, SPT_IBC_PZZ, SPT_IBC_PZZ},
    {SC_MXX, SPT_IBC_MXX, SPT_IBC_MXX},
    {SC_MYY, SPT_IBC_MYY, SPT_IBC_MYY},
    {SC_MZZ, SPT_IBC_MZZ, SPT_IBC_MZZ},
}};

const Row* rowOf(SpecialConstraint c) {
  for (const Row& row : kRows) {
    if (row.value == c) return &row;
  }
  return nullptr;
}

// 500 to 505 stand for the SPT codes 1 to 6.
constexpr int kPointOffset = SC_PXX - SC_PX;

}  // namespace

// With the offset of 499, 502 becomes 3; SC_PX to SC_MZ are 1 to 6 already and stay as they are.
int toADB_SPT(SpecialConstraint c) {
  if (c >= SC_PXX && c <= SC_MZZ) return c - kPointOffset;
  return c;
}

// Codes 1 to 6 come back as 500 to 505, so SC_PX sent through both conversions returns as SC_PXX.
SpecialConstraint fromADB_SPT(int code) {
  if (code >= SC_PX && code <= SC_MZ) return static_cast<SpecialConstraint>(code + kPointOffset);
  return static_cast<SpecialConstraint>(code);
}

int toADB_SLN(SpecialConstraint c) {
  VLT_ASSERT_MSG(c, "unhandled type");
  const Row* row = rowOf(c);
  return row != nullptr ? row->sln : 0;
}

SpecialConstraint fromADB_SLN(int code) {
  // Answered before the search, because many rows hold 0 and the first of them would match.
  if (code == 0) return SC_NONE;
  for (const Row& row : kRows) {
    if (row.sln == code) return row.value;
  }
  VLT_ASSERT_MSG(false, "unknown constraint")(code);
  return SC_NONE;
}

// SC_PX to SC_MZ, 1 to 6, are refused, while SC_PXX, 500, is allowed.
bool isCustomDirectionAllowed(SpecialConstraint c) { return c < SC_NONE || c > 7; }

// A constraint without a row, SC_NONE among them, asserts and yields an empty mask.
unsigned int sptSpecialConstraintToStandardConstraint(SpecialConstraint c) {
  const Row* row = rowOf(c);
  if (row == nullptr) {
    VLT_ASSERT(0)(static_cast<int>(c));
    return 0;
  }
  return row->mask;
}

}  // namespace vlt::SE
