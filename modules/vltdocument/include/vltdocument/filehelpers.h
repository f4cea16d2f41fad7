#pragma once
// vlt::filesystem::file: three operations on the file a vlt::path names by
// its full name.
#include "vltdocument/path.h"

#include <string>

namespace vlt::filesystem {

class file {
 public:
  // Whether a file or a folder of that name is there; false for an empty name.
  static bool exists(const vlt::path& p);
  // Deletes the file; false for an empty name, nothing under it, or a
  // deletion the system refuses (a folder among them).
  static bool remove(const vlt::path& p);
  // The file's lines, each read up to its line break (bytes widened one by
  // one). With bit 0 of `flags` the lines are joined without anything
  // between them; without it they are joined by "\n", the last line gets
  // none and empty lines at the start leave no trace. Empty for an empty
  // name, nothing under it or a file that does not open.
  static std::wstring get_contents_as_text(const vlt::path& p, unsigned flags);
};

}  // namespace vlt::filesystem
