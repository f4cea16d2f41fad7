#pragma once
// The module's own texts (its string table, in the host's language).
#include <string>

namespace vlt::be {

inline constexpr unsigned int kStructuralPointText = 101;
// The load-case abbreviation of loads written as text.
inline constexpr unsigned int kLoadCaseText = 102;

// Text `id` of this module's table; empty when it has none.
std::wstring moduleText(unsigned int id);

}  // namespace vlt::be
