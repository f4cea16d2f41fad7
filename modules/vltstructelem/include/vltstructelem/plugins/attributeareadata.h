#pragma once
// vlt::be::BEPlugin_AttributeAreaData ("vlt.se.attribute_area.data"): makes
// a structural area an attribute area (its label follows display switch
// 123). For now only its presence.
#include "vltdocument/elementbase.h"

#include <string>

namespace vlt::be {

class BEPlugin_AttributeAreaData final : public vlt::elem::ElementBase::IPlugin {
 public:
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;
};

}  // namespace vlt::be
