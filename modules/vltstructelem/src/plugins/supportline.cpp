// The line-support plug-in, as far as it stands now.
#include "vltstructelem/plugins/supportline.h"

namespace vlt::be {

BEPlugin_SupportLine::BEPlugin_SupportLine() = default;
BEPlugin_SupportLine::~BEPlugin_SupportLine() = default;

const std::string& BEPlugin_SupportLine::static_pluginId() {
  static const std::string id = "vlt.se.line.support";
  return id;
}

const std::string& BEPlugin_SupportLine::pluginId() const { return static_pluginId(); }

}  // namespace vlt::be
