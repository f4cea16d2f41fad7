// The point-support plug-in, as far as it stands now.
#include "vltstructelem/plugins/supportpoint.h"

namespace vlt::be {

const std::string& BEPlugin_SupportPoint::static_pluginId() {
  static const std::string id = "vlt.se.point.support";
  return id;
}

const std::string& BEPlugin_SupportPoint::pluginId() const { return static_pluginId(); }

unsigned int BEPlugin_SupportPoint::getSupports() const {
  assertReadEnabled();
  return m_supports;
}

void BEPlugin_SupportPoint::setSupports(unsigned int mask) {
  assertWriteEnabled();
  m_supports = mask;
}

}  // namespace vlt::be
