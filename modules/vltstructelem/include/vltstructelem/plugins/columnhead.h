#pragma once
// vlt::be::BEPlugin_ColumnHead ("vlt.se.point.column_head"): the head of a
// column at a structural point: a head part and a haunch part, each with two
// plan dimensions and a thickness, in the analysis database's record layouts
// (tagADB_GPT_COH, tagADB_GPT_HAU) and units. The head's thickness is the
// plate thickness.
//
// Archive record, after the data plug-in base's: UInt32 version (2); the
// head: Float thickness, x, y, Int32 cross-section, Float fourth dimension;
// the haunch likewise (since 2); UInt32 geometry type (since 2); UInt32
// 0x647a7efc. A newer record is reported and refused. The key/value form
// ("spt/column_head/...") holds the flag, the head thickness as height, the
// plan dimensions and the geometry type.
#include "vltmodulekit/plugin.h"
#include "vltstructelem/plugins/datapluginbase.h"

#include "ge/vector2d.h"

#include <cstdint>
#include <string>

namespace vlt::be::adb {

// A part of a column head in the analysis database's layout: kind (1 head,
// 2 haunch), cross-section number, x, y, a fourth dimension, thickness.
template <std::int32_t Kind>
struct ColumnHeadPart {
  std::int32_t kind = Kind;
  std::int32_t m_ns = 0;
  float x = 0.0f;
  float y = 0.0f;
  float d = 0.0f;
  float t = 0.0f;
};

}  // namespace vlt::be::adb

using tagADB_GPT_COH = vlt::be::adb::ColumnHeadPart<1>;
using tagADB_GPT_HAU = vlt::be::adb::ColumnHeadPart<2>;
static_assert(sizeof(tagADB_GPT_COH) == 24 && sizeof(tagADB_GPT_HAU) == 24);

namespace vlt::be {

class BEPlugin_ColumnHead final : public BEDataPlugin_Base {
 public:
  static constexpr unsigned int kVersion = 2;
  static constexpr unsigned int kMagic = 0x647A7EFCu;

  // What is drawn: the head, the haunch, or both (2 and any other value).
  enum GeometryType : std::uint32_t { kHead = 0, kHaunch = 1, kBoth = 2 };

  BEPlugin_ColumnHead();
  ~BEPlugin_ColumnHead() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  void setHeadDimensions(const AcGeVector2d& dimensions);
  AcGeVector2d getHeadDimensions() const;
  void setHaunchDimensions(const AcGeVector2d& dimensions);
  AcGeVector2d getHaunchDimensions() const;
  // Sets both thicknesses; reads the haunch's with geometry type 1, the
  // head's otherwise.
  void setPlateThickness(double thickness);
  double getPlateThickness() const;
  void setType(GeometryType type) { m_geometryType = type; }
  GeometryType getType() const { return m_geometryType; }

  tagADB_GPT_COH getHeadData() const { return m_head; }
  void setHeadData(const tagADB_GPT_COH& head) { m_head = head; }
  tagADB_GPT_HAU getHaunchData() const { return m_haunch; }
  void setHaunchData(const tagADB_GPT_HAU& haunch) { m_haunch = haunch; }

  // Obsolete (reported): the head's cross-section number.
  void setCrossSection(unsigned int number);
  unsigned int getCrossSection() const;

  static void describe(vlt::kit::PluginRecord<BEPlugin_ColumnHead>& record);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;

 private:
  friend struct ColumnHeadRecord;

  tagADB_GPT_COH m_head;
  tagADB_GPT_HAU m_haunch;
  GeometryType m_geometryType = kHead;
};

}  // namespace vlt::be
