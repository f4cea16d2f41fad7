#include "vltdocument/path.h"

#include <filesystem>

namespace vlt {

path::path(std::wstring full) : fullName(std::move(full)) {
  const std::filesystem::path p(fullName);
  if (p.has_parent_path()) {
    directory = p.parent_path().wstring();
    if (directory.back() != L'/') directory += L'/';
  }
  name = p.stem().wstring();
  extension = p.extension().wstring();
}

}  // namespace vlt
