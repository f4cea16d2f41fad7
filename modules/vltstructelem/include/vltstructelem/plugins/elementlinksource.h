#pragma once
// vlt::be::BEPlugin_ElementLinkSource ("vlt.se.elementlinksource.1"): on
// every element a link refers to, the ids of those link elements (soft
// pointers); they are erased with the element outside undo and redo, and
// redrawn when it changes. A copied element keeps only the links that name
// the copy.
//
// Archive record, after the connected-elements part: UInt32 version (1),
// UInt32 0x38249713 (another is reported and the read goes on); a newer
// record is refused after the version notice.
#include "vltdocument/plugin_connectedelements.h"
#include "vltmodulekit/plugin.h"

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

  static void describe(vlt::kit::PluginRecord<BEPlugin_ElementLinkSource>& record);

 protected:
  void onPostClone() override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  void onOwnerChanged(vlt::elem::ElementBase& element, unsigned int value) override;
};

}  // namespace vlt::be
