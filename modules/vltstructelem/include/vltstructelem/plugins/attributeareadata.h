#pragma once
// vlt::be::BEPlugin_AttributeAreaData ("vlt.se.attribute_area.data"): makes
// a structural area an attribute area: a whole set of area data (held by
// value, sharing the attribute area's owner), a bit pattern of the
// attributes in force, a group number and two thickness flags. Its label
// follows display switch 123; it colours the area with visual colour 105
// under switch 124.
//
// Record (inside the plug-in frame): UInt32 1, Int32 bit pattern, Bool
// constant thickness, Bool orthotropic thickness, Int32 group, the area
// data in its own plug-in frame (UInt32 1, its record, UInt32 0xAFDB7DE5),
// UInt32 0xB0D542CC. A newer record is reported, the version notice given,
// and refused; another end word fails the read. Key/value form: a key per
// named attribute ("attribute_area/.../enabled"), the group and the
// constant-thickness flag, then the area data's keys; reading it back
// derives the thickness bit from the two flags and drops unnamed bits.
#include "vltdocument/describedplugin.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <string>

namespace vlt::be {

class BEPlugin_AttributeAreaData final : public vlt::elem::DescribedPlugin<BEPlugin_AttributeAreaData> {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xB0D542CCu;

  // Bits of the bit pattern.
  enum AttributeId : int {
    AA_GROUP = 0,
    AA_MATERIAL = 1,
    AA_REINFORCEMENT = 2,
    AA_STIFFNESS = 3,
    AA_ALIGNMENT = 4,
    AA_THICKNESS = 5,
    AA_VERTICAL_BEDDING = 6,
    AA_TANGENTIAL_BEDDING = 7,
    AA_DIRECTION = 10,
    AA_MESHING = 12,
    AA_SUPPORT = 30,
  };

  BEPlugin_AttributeAreaData();
  ~BEPlugin_AttributeAreaData() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // No open-state checks. An id outside 0..31 is reported and its lowest
  // five bits are used.
  void enableAttribute(int attributeId, bool on);
  bool isAttributeEnabled(int attributeId) const;
  Adesk::Int32 getBitpattern() const { return m_bitpattern; }
  void setBitpattern(Adesk::Int32 bits) { m_bitpattern = bits; }
  Adesk::Int32 getGroupId() const { return m_groupId; }
  void setGroupId(Adesk::Int32 id) { m_groupId = id; }
  bool isConstantThickness() const { return m_constantThickness; }
  void setConstantThickness(bool on) { m_constantThickness = on; }
  bool isOrthotropicThickness() const { return m_orthotropicThickness; }
  void setOrthotropicThickness(bool on) { m_orthotropicThickness = on; }

  BEPlugin_StructuralAreaData& pAreaData() { return m_areaData; }
  const BEPlugin_StructuralAreaData& pAreaData() const { return m_areaData; }

  static void describe(vlt::kit::PluginRecord<BEPlugin_AttributeAreaData>& record);

 protected:
  // The area data takes the same owner.
  void onAttached() override;
  // Visual colour 105 with switch 124, else the area's own colour.
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& draw) override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;
  using DescribedPlugin::onLoad;
  using DescribedPlugin::onSave;

 private:
  friend struct AttributeAreaDataRecord;

  bool m_constantThickness = false;
  bool m_orthotropicThickness = false;
  BEPlugin_StructuralAreaData m_areaData;
  Adesk::Int32 m_bitpattern = 0;
  Adesk::Int32 m_groupId = 0;
};

}  // namespace vlt::be
