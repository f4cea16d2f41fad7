// The link source: the link elements that refer to its element.
#include "vltstructelem/plugins/elementlinksource.h"

namespace vlt::be {

BEPlugin_ElementLinkSource::BEPlugin_ElementLinkSource() : Plugin_ConnectedElements(SoftPointers) {
  setBehaviour(kEraseWithOwner);
}

BEPlugin_ElementLinkSource::~BEPlugin_ElementLinkSource() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ElementLinkSource::createPlugin() {
  return std::make_shared<BEPlugin_ElementLinkSource>();
}

const std::string& BEPlugin_ElementLinkSource::static_pluginId() {
  static const std::string id = "vlt.se.elementlinksource.1";
  return id;
}

const std::string& BEPlugin_ElementLinkSource::pluginId() const { return static_pluginId(); }

}  // namespace vlt::be
