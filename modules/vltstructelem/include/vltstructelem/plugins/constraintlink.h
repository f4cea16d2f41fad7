#pragma once
// vlt::be::BEPlugin_ConstraintLink ("vlt.se.constraint_element.1"): a
// constraint link between two elements. For now only its link type (the
// base's).
#include "vltstructelem/plugins/elementtoelementlink.h"

#include <string>

namespace vlt::be {

class BEPlugin_ConstraintLink final : public BEPlugin_ElementToElementLink {
 public:
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;
};

}  // namespace vlt::be
