#include "core/acad_status.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct StatusText {
  int value;
  const wchar_t* text;
};

constexpr StatusText kTexts[] = {
#define VLT_ACAD_STATUS_TEXT(name, value) {value, L## #name},
    VLT_ACAD_STATUS_LIST(VLT_ACAD_STATUS_TEXT)
#undef VLT_ACAD_STATUS_TEXT
};

constexpr bool sortedAndDistinct() {
  for (std::size_t i = 1; i < std::size(kTexts); ++i)
    if (kTexts[i - 1].value >= kTexts[i].value) return false;
  return true;
}
static_assert(sortedAndDistinct(), "status values must be distinct and in ascending order");

}  // namespace

const wchar_t* acadErrorStatusText(Acad::ErrorStatus status) {
  const int value = static_cast<int>(status);
  const auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), value,
                                   [](const StatusText& s, int v) { return s.value < v; });
  return it != std::end(kTexts) && it->value == value ? it->text : nullptr;
}
