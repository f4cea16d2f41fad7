#pragma once
// vlt::Plugin_AssocGraphMember ("vlt.assoc_graph_member.1"): the association
// graphs its element was linked to, each once, in the ids' order. The set
// only grows (linkAssocGraph) or is replaced by a read. Block: UInt32
// version 1, UInt32 count, a soft pointer per graph, UInt32 0xAFFE1132; a
// newer block is refused.
#include "vltdocument/describedplugin.h"

#include "db/dbid.h"

#include <boost/noncopyable.hpp>

#include <set>
#include <string>

namespace vlt {

class Plugin_AssocGraphMember : public vlt::elem::DescribedPlugin<Plugin_AssocGraphMember>,
                                private boost::noncopyable {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xAFFE1132u;

  Plugin_AssocGraphMember();
  ~Plugin_AssocGraphMember() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // Adds the graph (once); the graph itself is not opened.
  void linkAssocGraph(const AcDbObjectId& graphId);
  const std::set<AcDbObjectId>& linkedGraphs() const;

  // Only checks read access: the plug-in has no grips.
  virtual void onGetGrips(vlt::GripManager& grips) const;

  static void describe(vlt::kit::PluginRecord<Plugin_AssocGraphMember>& record);

 protected:
  void onErase(bool erasing) override;
  using vlt::elem::ElementBase::IPlugin::onGetGrips;

 private:
  struct Filing;
  std::set<AcDbObjectId> m_graphs;
};

}  // namespace vlt

extern template class vlt::elem::DescribedPlugin<vlt::Plugin_AssocGraphMember>;
