#pragma once
// vlt::elem::FreePointLoad ("vlt.load.freepointload.1"): a concentrated
// load on a structural point, at its owner (free) or at the structural
// point it is bound to. Its one vertex is the load's position. A free load
// of a local type is drawn in viewports only, as a circle and a cross
// around its point with its label (colour 151, text size 4).
//
// Record (after the free-load part): UInt32 1, UInt32 0x81B5A9C1.
#include "vltdocument/genericload.h"
#include "vltmodulekit/plugin.h"

#include <string>

namespace vlt::elem {

class FreePointLoad : public FreeLoadBase {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x81B5A9C1u;

  FreePointLoad();
  ~FreePointLoad() override;

  static ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  bool onUpdateVisualisationGeometry() override;
  // Nothing to sample (the volume load's too).
  bool configureLoadInterpolation(const vlt::System& system, detail::LoadVisualizationData& data) const override;

  static void describe(vlt::kit::PluginRecord<FreePointLoad>& r);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  void onMoved() override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
};

}  // namespace vlt::elem
