#pragma once
// vlt::elem::FreeLineLoad ("vlt.load.freelineload.1"): a load distributed
// along its owner's curve (free) or a piece of a structural line (bound):
// uniform (0), linear from vertex 0's value to vertex 1's (1), or one of
// the predefined curves scaled by vertex 0's value (2, curve 1 to 10).
//
// Record (after the free-load part): UInt32 2, Int32 distribution, Int32
// curve, UInt32 0x8265A7C1; a version-1 record reads as linear with curve
// 1. Key/value: the free-load keys, then "line_load_distribution_type" and
// "line_load_distribution_curve" under "load/line/{free,element_based}/".
#include "vltdocument/genericload.h"
#include "vltmodulekit/plugin.h"

#include <string>

namespace vlt::geom {
class VLT_SegmentedCurve;
}

namespace vlt::elem {

class FreeLineLoad : public FreeLoadBase {
 public:
  enum LineLoadDistribution : int { LLD_UNIFORM = 0, LLD_LINEAR = 1, LLD_PREDEFINED = 2 };
  using LineLoadDistributionCurve = int;

  static constexpr unsigned int kVersion = 2;
  static constexpr unsigned int kMagic = 0x8265A7C1u;

  FreeLineLoad();
  ~FreeLineLoad() override;

  static ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  LineLoadDistribution getLineLoadDistribution() const;
  void setLineLoadDistribution(LineLoadDistribution distribution);
  LineLoadDistributionCurve getPredefDistributionCurve() const;
  void setPredefDistributionCurve(LineLoadDistributionCurve curve);

  bool onUpdateVisualisationGeometry() override;
  // On a curve no longer than the load tolerance the values are constant.
  bool configureLoadInterpolation(const vlt::System& system, detail::LoadVisualizationData& data) const override;
  // An arrow sample at mid-length for the curves peaking there (3 and 7).
  void postprocessInterpolationData(detail::LoadVisualizationData& data) const override;

  static void describe(vlt::kit::PluginRecord<FreeLineLoad>& r);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  void onValuesChanged() override;
  void onElementChanged() override { updateDrawBaseCurve(); }
  void onLoadTypeChanged() override { updateDrawBaseCurve(); }

 private:
  void updateDrawBaseCurve();
  static void updateLineLoadVertexGeometry(VertexList& vertices, const vlt::geom::VLT_SegmentedCurve& curve);

  int m_lineLoadDistribution = LLD_UNIFORM;
  int m_predefCurve = 1;
};

// A line value as drawn: for types 54 to 56 first times the length in the
// analysis database's units, then scaled for display.
double scaleLineLoadValueForDisplay(double length, double value, const vlt::System& system, int type);

}  // namespace vlt::elem
