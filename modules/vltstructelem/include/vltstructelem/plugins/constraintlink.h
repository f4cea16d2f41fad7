#pragma once
// vlt::be::BEPlugin_ConstraintLink ("vlt.se.constraint_element.1"): a
// constraint link between two elements: its link type (the base's) and the
// description of the constraint. For now neither is filed.
#include "vltstructelem/constraints/constraintinfo.h"
#include "vltstructelem/plugins/elementtoelementlink.h"

#include <string>

namespace vlt::be {

class BEPlugin_ConstraintLink final : public BEPlugin_ElementToElementLink {
 public:
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  const ConstraintInfo& getConstraintInfo() const;
  ConstraintInfo& getConstraintInfo();

 private:
  ConstraintInfo info;
};

}  // namespace vlt::be
