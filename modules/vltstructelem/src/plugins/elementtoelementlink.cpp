// The link plug-ins' base and the two links, as far as they stand now.
#include "vltstructelem/plugins/constraintlink.h"
#include "vltstructelem/plugins/elasticlink.h"
#include "vltstructelem/plugins/elementtoelementlink.h"

namespace vlt::be {

BEPlugin_ElementToElementLink::BEPlugin_ElementToElementLink() : Plugin_ConnectedElements(HardPointers) {
  setBehaviour(0);
}

BEPlugin_ElementToElementLink::~BEPlugin_ElementToElementLink() = default;

const std::string& BEPlugin_ElementToElementLink::static_pluginId() {
  static const std::string id = "vlt.se.element_to_element.0";
  return id;
}

const std::string& BEPlugin_ElementToElementLink::pluginId() const { return static_pluginId(); }

int BEPlugin_ElementToElementLink::getType() const {
  assertReadEnabled();
  return m_type;
}

void BEPlugin_ElementToElementLink::setType(int type) {
  assertWriteEnabled();
  m_type = type;
}

const std::string& BEPlugin_ElasticLink::static_pluginId() {
  static const std::string id = "vlt.se.element_to_element.1";
  return id;
}

const std::string& BEPlugin_ElasticLink::pluginId() const { return static_pluginId(); }

const std::string& BEPlugin_ConstraintLink::static_pluginId() {
  static const std::string id = "vlt.se.constraint_element.1";
  return id;
}

const std::string& BEPlugin_ConstraintLink::pluginId() const { return static_pluginId(); }

const ConstraintInfo& BEPlugin_ConstraintLink::getConstraintInfo() const {
  assertReadEnabled();
  return info;
}

ConstraintInfo& BEPlugin_ConstraintLink::getConstraintInfo() {
  assertWriteEnabled();
  return info;
}

}  // namespace vlt::be
