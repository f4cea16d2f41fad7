#pragma once
// vlt::be::BEPlugin_Beam ("vlt.se.line.beam"): a structural line as a beam:
// its type (-1: none), material, cross-section numbers at start and end (0:
// none) and bore profile. Its own property map holds the meshing options
// (30020), the maximum edge length (30021) and whether it intersects other
// elements (30023); the owner's holds the hinge words at start and end
// (30010, 30011: hinge flags in bits 0 to 6, a working law above them) and
// hinges on each element (30012).
//
// Archive record, after the data plug-in base's: UInt32 version (5),
// material, start and end cross-section, bore profile (from 5), a dropped
// value (versions 2 and 3), type (from 3; 0 before), UInt32 0x5ae487bb, all
// UInt32. A newer record is reported and refused. The key/value form
// ("sln/beam/...") holds the fields, the three own settings and the hinges.
//
// A beam with a type and both cross-sections draws its line heavier; in
// hide, shade or render regenerations the editing application's hook draws
// its body.
#include "vltmodulekit/plugin.h"
#include "vltstructelem/plugins/datapluginbase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vlt::be {

class BEPlugin_Beam final : public BEDataPlugin_Base {
 public:
  static constexpr unsigned int kVersion = 5;
  static constexpr unsigned int kMagic = 0x5AE487BBu;
  static constexpr unsigned int HINGES_WORKING_LAW_FACTOR = 65536;

  // Given by the editing application; -1: none.
  using Type = std::int32_t;

  // Keys of the plug-in's and of the owner's property maps.
  enum Property : unsigned int {
    kStartHinges = 30010,
    kEndHinges = 30011,
    kHingesOnEachElement = 30012,
    kMeshingOptions = 30020,
    kMaxEdgeLength = 30021,
    kIntersect = 30023,
  };

  using WorldDrawFn = std::function<void(vlt::elem::ElementBase&, BEPlugin_Beam&, vlt::AcadWorldDraw&, vlt::System&)>;
  using CreateSolidFn = std::function<void(vlt::elem::ElementBase&, BEPlugin_Beam&, vlt::System&)>;
  // Empty until the editing application sets them.
  static WorldDrawFn s_fnWorldDraw;
  static CreateSolidFn s_fnCreateSolid;

  BEPlugin_Beam();
  ~BEPlugin_Beam() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  Type getType() const;
  void setType(Type type);
  unsigned int getMaterial() const;
  void setMaterial(unsigned int material);
  unsigned int getStartCrossSection() const;
  void setStartCrossSection(unsigned int number);
  unsigned int getEndCrossSection() const;
  void setEndCrossSection(unsigned int number);
  void setCrossSections(unsigned int start, unsigned int end);
  unsigned int getBoreProfile() const;
  void setBoreProfile(unsigned int number);

  // Builds the body through the editing application's hook.
  void createSolid(vlt::System& system);

  static void describe(vlt::kit::PluginRecord<BEPlugin_Beam>& record);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;

 private:
  friend struct BeamRecord;

  bool hasCrossSections() const { return m_startCrossSection != 0 && m_endCrossSection != 0; }

  Type m_type = -1;
  unsigned int m_material = 0;
  unsigned int m_startCrossSection = 0;
  unsigned int m_endCrossSection = 0;
  unsigned int m_boreProfile = 0;
};

}  // namespace vlt::be
