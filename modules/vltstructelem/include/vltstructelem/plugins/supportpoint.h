#pragma once
// vlt::be::BEPlugin_SupportPoint ("vlt.se.point.support"): the support of a
// structural point. For now the enabled flag and the support-condition mask
// (texts/supportconditions.h).
#include "vltstructelem/plugins/datapluginbase.h"

#include <string>

namespace vlt::be {

class BEPlugin_SupportPoint final : public BEDataPlugin_Base {
 public:
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  unsigned int getSupports() const;
  void setSupports(unsigned int mask);

 private:
  unsigned int m_supports = 0;
};

}  // namespace vlt::be
