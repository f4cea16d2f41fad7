/*
 * Draws the manager's top-level network: the graph goes to a DOT file in the working directory,
 * the configured DOT program turns it into an SVG, and the configured viewer opens that; an empty
 * setting skips its step.
 */
#include "vltassoc/manager.h"

#include "picture/networkdot.h"
#include "picture/runprogram.h"
#include "vltassoc/picturesettings.h"

#include <fstream>

namespace vlt::assoc {

PictureSettings& pictureSettings() {
  static PictureSettings settings;
  return settings;
}

void Manager::show() {
  DependencyGraph graph;
  graph.build(topLevelNetwork, false);
  const std::string graphFile = "assocnetwork1.dg";
  const std::string picture = std::string("assocnetwork1") + "-snapshot" + ".svg";
  {
    // The block closes the stream, so the text is written out before the DOT program reads the
    // file.
    std::ofstream out(graphFile, std::ios::out | std::ios::trunc);
    writeNetworkDot(out, graph);
  }
  const PictureSettings& settings = pictureSettings();
  if (!settings.dotProgram.empty()) runProgram({settings.dotProgram, "-Tsvg", "-o", picture, graphFile});
  if (!settings.viewer.empty()) runProgram({settings.viewer, picture});
}

}  // namespace vlt::assoc
