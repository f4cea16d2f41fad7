// The point-data plug-in, as far as it stands now.
#include "vltstructelem/plugins/pointdata.h"

namespace vlt::be {

const std::string& BEPlugin_PointData::static_pluginId() {
  static const std::string id = "vlt.se.point.data.1";
  return id;
}

const std::string& BEPlugin_PointData::pluginId() const { return static_pluginId(); }

}  // namespace vlt::be
