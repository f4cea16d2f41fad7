#pragma once
// vlt::be::BEPlugin_SupportLine ("vlt.se.line.support"): a structural line
// as a supported line: the support-condition mask, the bedding values
// (SEBedding::Value) with their switch, a lower and an upper wall
// (vlt::SLN::Wall) and the groups of the wall springs. The support width is
// the owner's property 30022 and the support group the int at kGroupProp in
// the plug-in's property tree; only the key/value form reaches them.
//
// Archive record, after the data plug-in base's: UInt32 version (7), UInt32
// mask, the bedding values (from 4: UInt32 count and each value's item form
// by this record's version; versions 2 and 3 nine slots of UInt32 material
// and Double value, pruned; none before), Bool switch (from 3), the lower
// and upper wall (from 6: UInt32 material, Bool vertical, rotational, Double
// end fixity, height, thickness), Int32 vertical and rotational wall group
// (from 7), UInt32 0xd7d6a5a4. Fields an older record lacks keep their
// values; a newer record is refused after the version notice. Key/value
// form "sln/support/..." and "sln/bedding/...", both ways. Drawn while
// enabled: the hinges at the line's ends (the owner's properties 30010 and
// 30011), the support symbol of the mask and the springs of every bedding
// value and of the walls at frames along the line (its length in analysis
// units, 3 to 10), each group's springs on its spring layer.
#include "vltmodulekit/plugin.h"
#include "vltstructelem/plugins/datapluginbase.h"
#include "vltstructelem/supports/bedding.h"

#include <deque>
#include <string>

namespace vlt::SLN {

struct Wall {
  unsigned int material = 1;
  double height = 0.0;
  double thickness = 0.2;
  double endfixity = 0.0;
  bool rotational = false;
  bool vertical = false;

  bool operator==(const Wall&) const = default;
  static void describe(vlt::kit::Fields<Wall>& fields);
};

}  // namespace vlt::SLN

namespace vlt::be {

class BEPlugin_SupportLine final : public BEDataPlugin_Base {
 public:
  static constexpr unsigned int kVersion = 7;
  static constexpr unsigned int kMagic = 0xD7D6A5A4u;
  // The path of the support group in the plug-in's property tree.
  static const std::string kGroupProp;
  // The owner's property of the support width.
  static constexpr unsigned int kSupportWidthProperty = 30022;

  BEPlugin_SupportLine();
  ~BEPlugin_SupportLine() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  unsigned int getSupports() const;
  void setSupports(unsigned int mask);
  bool getBeddingValuesEnabled() const;
  void setBeddingValuesEnabled(bool on);
  const SLN::Wall& getLowerWall() const;
  void setLowerWall(const SLN::Wall& wall);
  const SLN::Wall& getUpperWall() const;
  void setUpperWall(const SLN::Wall& wall);
  int getWallVerticalGroup() const { return m_wallVerticalGroup; }
  int getWallRotationalGroup() const { return m_wallRotationalGroup; }
  // A negative group is reported ("grp >= 0") and stored.
  void setWallVerticalGroup(int group);
  void setWallRotationalGroup(int group);

  unsigned int size() const;
  // An index not below size() is reported ("idx < m_bedding.size()", "out
  // of range") and throws std::out_of_range (removeAt on an empty list
  // returns).
  const SEBedding::Value& at(unsigned int idx) const;
  void setAt(unsigned int idx, const SEBedding::Value& value);
  // Moves the last value into the slot and drops the last one.
  void removeAt(unsigned int idx);
  void add(const SEBedding::Value& value);
  void clear();

  static void describe(vlt::kit::PluginRecord<BEPlugin_SupportLine>& record);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;

 private:
  friend struct SupportLineRecord;

  void checkIndex(unsigned int idx) const;

  unsigned int m_supports = 0;
  bool m_beddingEnabled = true;
  std::deque<SEBedding::Value> m_bedding;
  SLN::Wall m_lowerWall;
  SLN::Wall m_upperWall;
  int m_wallRotationalGroup = 0;
  int m_wallVerticalGroup = 0;
};

}  // namespace vlt::be
