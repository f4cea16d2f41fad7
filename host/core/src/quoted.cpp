#include "core/quoted.h"

namespace vlt::host {

std::wstring quotedName(std::wstring_view name, std::size_t limit) {
  std::wstring out = L"\"";
  if (name.size() <= limit) {
    out += name;
  } else {
    out += name.substr(0, limit);
    out += L"...";
  }
  out += L'"';
  return out;
}

}  // namespace vlt::host
