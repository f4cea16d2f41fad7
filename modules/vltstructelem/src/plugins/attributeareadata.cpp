// The attribute-area plug-in, as far as it stands now.
#include "vltstructelem/plugins/attributeareadata.h"

namespace vlt::be {

const std::string& BEPlugin_AttributeAreaData::static_pluginId() {
  static const std::string id = "vlt.se.attribute_area.data";
  return id;
}

const std::string& BEPlugin_AttributeAreaData::pluginId() const { return static_pluginId(); }

}  // namespace vlt::be
