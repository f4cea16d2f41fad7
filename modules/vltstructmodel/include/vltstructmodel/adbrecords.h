#pragma once
// The two analysis-database records a structural point carries unchanged:
// words the analysis database defines, with the initial values the point
// gives them.
#include <cstdint>

// The special constraint of a point: 4 integers, then 5 floats (36 bytes).
struct tagADB_GPT_KIN {
  std::int32_t ints[4] = {11, 0, 0, 0};
  float values[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  bool operator==(const tagADB_GPT_KIN&) const = default;
};
static_assert(sizeof(tagADB_GPT_KIN) == 36);

// The half-space piles at a point: 2 integers, then 5 floats (28 bytes).
struct tagADB_GPT_HPI {
  std::int32_t ints[2] = {6, 0};
  float values[5] = {0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
  bool operator==(const tagADB_GPT_HPI&) const = default;
};
static_assert(sizeof(tagADB_GPT_HPI) == 28);
