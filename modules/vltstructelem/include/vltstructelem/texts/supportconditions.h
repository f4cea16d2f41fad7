#pragma once
// The support conditions of point and line supports: a set of fixed degrees
// of freedom as bits, and their short texts for element information and the
// editor application ("PX, PY, MZZ").
//
// The texts are listed in a fixed order that is not the bit order: PX, PY,
// PZ, PXX, PYY, PZZ, MX, MY, MZ, MXX, MYY, MZZ, MB. Only the bits of
// SPT_IBC_ALL count.
#include <string>

namespace vlt::be {

enum SPT_IBC : unsigned int {
  SPT_IBC_PXX = 0x0001,
  SPT_IBC_PYY = 0x0002,
  SPT_IBC_PZZ = 0x0004,
  SPT_IBC_MXX = 0x0008,
  SPT_IBC_MYY = 0x0010,
  SPT_IBC_MZZ = 0x0020,
  SPT_IBC_MB = 0x0040,
  SPT_IBC_PX = 0x0080,
  SPT_IBC_PY = 0x0100,
  SPT_IBC_PZ = 0x0200,
  SPT_IBC_MX = 0x0400,
  SPT_IBC_MY = 0x0800,
  SPT_IBC_MZ = 0x1000,
  SPT_IBC_ALL = 0x1FFF,
};

// The codes of the set bits in the listing order, separated by ", ";
// `noneText` when no bit of SPT_IBC_ALL is set.
std::wstring SPT_IBC_toString(unsigned int flags, const std::wstring& noneText);
// The same with "none" for no bit.
std::wstring SPT_IBC_toString(unsigned int flags);
// Line supports use the same bits and codes.
std::wstring SLN_IBC_toString(unsigned int flags);

// Appends ", " when `text` is not empty, then `item`.
void appendWithComma(std::wstring& text, const std::wstring& item);

}  // namespace vlt::be
