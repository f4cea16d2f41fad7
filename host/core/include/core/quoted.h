#pragma once
// A name quoted in a message. Names come from files and may be anything:
// a long one is cut, so that a message stays readable.
#include <cstddef>
#include <string>
#include <string_view>

namespace vlt::host {

inline constexpr std::size_t kQuotedNameLimit = 64;

// "name", or the first `limit` characters and "..." inside the quotes.
std::wstring quotedName(std::wstring_view name, std::size_t limit = kQuotedNameLimit);

}  // namespace vlt::host
