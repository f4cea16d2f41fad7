#pragma once
// vlt::be::BEPlugin_InterfaceElement ("vlt.se.interface_element"): the
// elastic contact layers along a structural line, each an InterfaceElement:
// its side of the line, bedding type, material and axial and lateral
// bedding values, distance, support width, group and kinematic constraint.
// Each enabled kind is drawn as a dashed copy of the line offset to its
// side.
//
// InterfaceElement's item form: Int32 group, side, bedding type, UInt32
// constraint, Int32 material, Double axial, lateral value, distance,
// support width. Its key/value form: "group", "side", "bedding_type",
// "constraint", "material_no" (int) and "axial_bedding_value",
// "lateral_bedding_value", "distance", "support_width" (double) under a
// prefix; reading sets every field (an absent or mistyped key gives 0, 7 for
// the side and 2 for the bedding type).
//
// Archive record, after the data plug-in base's: UInt32 version (1), UInt32
// count and the elements' item forms, UInt32 0xb9c6a4a4. A reader replaces
// the list; a count beyond the data fails the read; a newer record is
// reported and refused. Key/value form: "sln/interface_element/size" and
// each element under "sln/interface_element/<i>/"; it is written only
// (reading it asserts write access and leaves the plug-in as it is).
#include "vltmodulekit/plugin.h"
#include "vltstructelem/plugins/datapluginbase.h"

#include "ge/vector3d.h"

#include <cstdint>
#include <deque>
#include <string>

namespace vlt {
class AcadWorldDraw;
class System;
class KeyValueStorage;
}  // namespace vlt

namespace vlt::be {

class VLT_BECurve;

class InterfaceElement {
 public:
  enum InterfaceSide : std::int32_t { kPositive = 5, kNegative = 6, kBoth = 7 };
  enum BeddingType : std::int32_t {};
  static constexpr int kMaterialFromSAR = 0;

  int getGroupNumber() const { return m_groupNumber; }
  InterfaceSide getInterfaceSide() const { return m_side; }
  BeddingType getBeddingType() const { return m_beddingType; }
  unsigned int getKinematicConstraint() const { return m_constraint; }
  int getBedingMaterialNumber() const { return m_material; }
  double getAxialBeddingValue() const { return m_axial; }
  double getLateralBeddingValue() const { return m_lateral; }
  double getDistance() const { return m_distance; }
  double getSupportWidth() const { return m_supportWidth; }

  void setInterfaceSide(InterfaceSide side) { m_side = side; }
  void setBeddingType(BeddingType type) { m_beddingType = type; }
  void setKinematicConstraint(unsigned int code) { m_constraint = code; }
  // Reported outside 0 to 999 and stored limited to it.
  void setGroupNumber(int nr);
  // The setters below report a value out of range and store it.
  void setBeddingMaterialNumber(int nr);
  void setAxialBeddingValue(double val);
  void setLateralBeddingValue(double val);
  void setDistance(double distance);
  void setSupportWidth(double width);

  // The integers equal, the doubles within the geometric tolerance.
  bool operator==(const InterfaceElement& other) const;

  bool onSave(vlt::KeyValueStorage& storage, const std::string& prefix) const;
  bool onLoad(const vlt::KeyValueStorage& storage, const std::string& prefix);

  // The dashed edges on the interface's sides of the line.
  void onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system, const VLT_BECurve& line) const;

  static void describe(vlt::kit::Fields<InterfaceElement>& fields);

 private:
  std::int32_t m_groupNumber = 0;
  InterfaceSide m_side = kBoth;
  BeddingType m_beddingType = static_cast<BeddingType>(2);
  std::uint32_t m_constraint = 0;
  std::int32_t m_material = 0;
  double m_axial = 10000.0;
  double m_lateral = 0.0;
  double m_distance = 0.0;
  double m_supportWidth = 1.0;
};

class BEPlugin_InterfaceElement final : public BEDataPlugin_Base {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xB9C6A4A4u;

  BEPlugin_InterfaceElement();
  ~BEPlugin_InterfaceElement() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  unsigned int size() const;
  // An index not below size() is reported ("ok", "out of range"); at then
  // throws std::out_of_range, setAt and removeAt change nothing.
  const InterfaceElement& at(unsigned int idx) const;
  void setAt(unsigned int idx, const InterfaceElement& element);
  // Moves the last element into the slot and drops the last one.
  void removeAt(unsigned int idx);
  void add(const InterfaceElement& element);
  void clear();

  static void describe(vlt::kit::PluginRecord<BEPlugin_InterfaceElement>& record);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;

 private:

  bool checkIndex(unsigned int idx) const;

  std::deque<InterfaceElement> m_interfaceElements;
};

}  // namespace vlt::be
