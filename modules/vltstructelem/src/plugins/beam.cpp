// The beam plug-in, as far as it stands now.
#include "vltstructelem/plugins/beam.h"

namespace vlt::be {

const std::string& BEPlugin_Beam::static_pluginId() {
  static const std::string id = "vlt.se.line.beam";
  return id;
}

const std::string& BEPlugin_Beam::pluginId() const { return static_pluginId(); }

int BEPlugin_Beam::getType() const {
  assertReadEnabled();
  return m_type;
}

void BEPlugin_Beam::setType(int type) {
  assertWriteEnabled();
  m_type = type;
}

int BEPlugin_Beam::getStartCrossSection() const {
  assertReadEnabled();
  return m_startCrossSection;
}

int BEPlugin_Beam::getEndCrossSection() const {
  assertReadEnabled();
  return m_endCrossSection;
}

void BEPlugin_Beam::setCrossSections(int start, int end) {
  assertWriteEnabled();
  m_startCrossSection = start;
  m_endCrossSection = end;
}

}  // namespace vlt::be
