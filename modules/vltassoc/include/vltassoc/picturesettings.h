#pragma once
// Where Manager::show finds the layout program and how it opens the
// picture. Both are run directly with an argument vector, never through a
// shell; an empty setting skips its step.
#include <string>

namespace vlt::assoc {

struct PictureSettings {
  std::string dotProgram = "/usr/bin/dot";
  std::string viewer = "xdg-open";
};

PictureSettings& pictureSettings();

}  // namespace vlt::assoc
