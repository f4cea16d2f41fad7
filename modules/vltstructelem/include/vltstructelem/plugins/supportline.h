#pragma once
// vlt::be::BEPlugin_SupportLine ("vlt.se.line.support"): the support data
// of a structural line. For now an empty plug-in with its id, which the
// structural lines over an area's edges carry.
#include "vltstructelem/plugins/datapluginbase.h"

#include <string>

namespace vlt::be {

class BEPlugin_SupportLine final : public BEDataPlugin_Base {
 public:
  BEPlugin_SupportLine();
  ~BEPlugin_SupportLine() override;

  static const std::string& static_pluginId();
  const std::string& pluginId() const override;
};

}  // namespace vlt::be
