#pragma once
// The element properties the structural entities share: highlighted (1011,
// set while the host highlights the element), cloned (1010, on a new copy
// until it takes over its original), modification allowed (30004, absent:
// allowed) and the group number (30003).
#include "vltdocument/elementbase.h"

namespace vlt::be {

inline constexpr unsigned int kClonedProperty = 1010;
inline constexpr unsigned int kHighlightedProperty = 1011;
inline constexpr unsigned int kGroupProperty = 30003;
inline constexpr unsigned int kModifiableProperty = 30004;

inline bool isHighlightedElement(const vlt::elem::ElementBase& element) {
  return element.getProperties().getValueNotThrow<bool>(kHighlightedProperty).value_or(false);
}

inline bool isModifiableElement(const vlt::elem::ElementBase& element) {
  return element.getProperties().getValueNotThrow<bool>(kModifiableProperty).value_or(true);
}

}  // namespace vlt::be
