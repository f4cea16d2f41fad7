#pragma once
// vlt::be::BEPlugin_ElementLinkSource ("vlt.se.elementlinksource.1"): on
// every element a link refers to, the ids of those link elements (soft
// pointers); they are erased with the element.
#include "vltdocument/plugin_connectedelements.h"

#include <string>

namespace vlt::be {

class BEPlugin_ElementLinkSource : public vlt::elem::Plugin_ConnectedElements {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x38249713u;

  BEPlugin_ElementLinkSource();
  ~BEPlugin_ElementLinkSource() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;
};

}  // namespace vlt::be
