#pragma once
// The analysis database's section-point record: 100 bytes of which the road
// alignment reads the point number and the two coordinates.
#include <cstddef>
#include <cstdint>

struct tagADB_SECT_PPT {
  std::uint8_t reservedHead[8]{};
  std::int32_t lNumber = 0;
  std::uint8_t reservedNumber[4]{};
  float fX = 0.0F;
  float fY = 0.0F;
  std::uint8_t reservedTail[76]{};
};

static_assert(sizeof(tagADB_SECT_PPT) == 100);
static_assert(offsetof(tagADB_SECT_PPT, lNumber) == 8);
static_assert(offsetof(tagADB_SECT_PPT, fX) == 16);
static_assert(offsetof(tagADB_SECT_PPT, fY) == 20);
