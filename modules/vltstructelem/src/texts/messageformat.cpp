/*
 * Small text helpers for messages: replacing substrings, widening, and joining number sets. Both
 * join overloads share one template, so narrow and wide texts follow the same rules.
 */
#include "vltstructelem/texts/messageformat.h"

#include "vlt_assert/smartassert.h"

#include <locale>

namespace vlt::be {
namespace {

template <class Char>
std::basic_string<Char> joined(const std::set<unsigned int>& values, const std::basic_string<Char>& separator) {
  std::basic_ostringstream<Char> out;
  // The classic locale keeps digit grouping out: 1000 never becomes "1,000".
  out.imbue(std::locale::classic());
  bool first = true;
  for (unsigned int value : values) {
    if (!first) out << separator;
    out << value;
    first = false;
  }
  return out.str();
}

}  // namespace

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
  std::string out = text;
  // An empty search text matches at every position, so the loop below would not end.
  if (search.empty()) return out;
  for (std::size_t at = out.find(search); at != std::string::npos; at = out.find(search, at)) {
    out.replace(at, search.size(), replacement);
    // Skipping the inserted text stops it from being searched again: "a" to "aa" turns "ba" into
    // "baa" and finishes.
    at += replacement.size();
  }
  return out;
}

// The assertion library widens its value texts by the same rule.
std::wstring widen(const std::string& text) { return vlt::smartassert::widen(text); }

std::string join(const std::set<unsigned int>& values, const std::string& separator) {
  return joined(values, separator);
}

std::wstring join(const std::set<unsigned int>& values, const std::wstring& separator) {
  return joined(values, separator);
}

}  // namespace vlt::be
