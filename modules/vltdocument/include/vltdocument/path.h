#pragma once
// vlt::path: a file named by its full name and the parts of that name. The
// document layer's helpers use the full name; the parts are there for the
// applications that build on it.
#include <string>

namespace vlt {

struct path {
  std::wstring fullName;   // the full file name
  std::wstring drive;      // the drive ("" where names have none)
  std::wstring directory;  // the folder, with its closing separator
  std::wstring name;       // the file name without its extension
  std::wstring extension;  // with its dot

  path() = default;
  // The parts taken from `fullName`.
  explicit path(std::wstring fullName);
};

}  // namespace vlt
