#pragma once
// vlt::elem::FreeVolumeLoad ("vlt.load.freevolumeload.1"): a free load
// increment acting at one point (its one vertex, on a structural point) and
// growing in one direction: the system's gravity (0), +X, -X, +Y, -Y, +Z or
// -Z (1 to 6). Drawn as a cone of six generators from the point to a circle
// ten database length units further along the direction, its axis an
// arrow. The increment value is filed and exported only.
//
// Record (after the free-load part): UInt32 1, double increment, Int32
// direction, UInt32 0x016DC7B2. Key/value: the free-load keys, then
// "increment" and "increment_direction" under "load/<distribution>/free/".
#include "vltdocument/genericload.h"
#include "vltmodulekit/plugin.h"

#include <string>

namespace vlt::elem {

struct FreeVolumeLoadData {
  enum IncrementDirection : int { ID_GRAVITY = 0, ID_PLUS_X, ID_MINUS_X, ID_PLUS_Y, ID_MINUS_Y, ID_PLUS_Z, ID_MINUS_Z };
};

// The vector of a direction code; another code is reported and gives +Z.
AcGeVector3d incrementDirectionToVector(const vlt::System& system, FreeVolumeLoadData::IncrementDirection code);

class FreeVolumeLoad : public FreeLoadBase {
 public:
  using IncrementDirection = FreeVolumeLoadData::IncrementDirection;
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x016DC7B2u;

  FreeVolumeLoad();
  ~FreeVolumeLoad() override;

  static ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  double getLoadIncrementValue() const;
  void setLoadIncrementValue(double value);
  IncrementDirection getLoadIncrementDirection() const;
  void setLoadIncrementDirection(IncrementDirection direction);
  AcGeVector3d getIncrementDirectionVector(const vlt::System& system) const;

  bool onUpdateVisualisationGeometry() override;
  bool configureLoadInterpolation(const vlt::System& system, detail::LoadVisualizationData& data) const override;

  static void describe(vlt::kit::PluginRecord<FreeVolumeLoad>& r);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  void onMoved() override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

 private:
  AcGePoint3d getFirstPoint() const;
  AcGePoint3d getSecondPoint(const vlt::System& system) const;

  double m_incrementValue = 0.0;
  int m_incrementDirection = FreeVolumeLoadData::ID_GRAVITY;
};

}  // namespace vlt::elem
