#pragma once
// vlt::be::BEPlugin_PointData ("vlt.se.point.data.1"): the column and
// point data of a structural point. For now only its presence (a point
// draws its local system with it) and the enabled flag.
#include "vltstructelem/plugins/datapluginbase.h"

#include <string>

namespace vlt::be {

class BEPlugin_PointData final : public BEDataPlugin_Base {
 public:
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;
};

}  // namespace vlt::be
