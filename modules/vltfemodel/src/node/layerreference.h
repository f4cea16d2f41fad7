#pragma once
// The caller's value the node hands the support symbol: its layer's name
// from the tenth character on, the empty text for a shorter name (never
// past the name's end).
#include <cstddef>
#include <string>

namespace vlt::fe {

inline std::wstring layerReference(const wchar_t* layer) {
  constexpr std::size_t kFrom = 9;
  if (layer == nullptr) return {};
  std::wstring name(layer);
  if (name.size() <= kFrom) return {};
  name.erase(0, kFrom);
  return name;
}

}  // namespace vlt::fe
