#pragma once
// vlt::be::BEPlugin_AreaEdgeProperties ("vlt.se.area.edgeprops.1"): the
// structural lines lying on a structural area's edges, as the
// connected-elements plug-in keeps them (hard pointers).
// A change of the area reported with bit 0 or 1 of the change flags has
// every connected structural line take its geometry anew from the area.
// The lines open in the scoped access of the area's drawing and read the
// area there, so the caller opens the area through that access too (an area
// opened directly for write cannot be read by its lines, which then keep
// their geometry and report "area").
//
// Record (inside the plug-in frame): UInt32 1, the connected-elements
// record, UInt32 0xBD5CA77A. A newer record is reported ("version <=
// kVersion", "version mismatch"), the version notice given, and refused; an
// end word other than 0xBD5CA77A is reported and fails the read.
#include "vltdocument/plugin_connectedelements.h"
#include "vltmodulekit/plugin.h"

#include <string>

namespace vlt::be {

class BEPlugin_AreaEdgeProperties : public vlt::elem::Plugin_ConnectedElements {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xBD5CA77Au;

  BEPlugin_AreaEdgeProperties();
  ~BEPlugin_AreaEdgeProperties() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  static void describe(vlt::kit::PluginRecord<BEPlugin_AreaEdgeProperties>& r);

 protected:
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned filingVersion) override;
  void onOwnerChanged(vlt::elem::ElementBase& owner, unsigned int changeFlags) override;
};

}  // namespace vlt::be
