// The constraint link, as far as it stands now: its id and constraint.
#include "vltstructelem/plugins/constraintlink.h"

namespace vlt::be {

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
