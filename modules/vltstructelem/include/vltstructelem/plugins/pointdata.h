#pragma once
// vlt::be::BEPlugin_PointData ("vlt.se.point.data.1"): a structural point
// as a column node: the cross-section type of the point, a thickness, the
// columns below and above it (vlt::SPT::Column) and the spring groups used
// when the columns are modelled as springs. Its own property map holds the
// cross-section dimensions and the half-space pile (keys below).
//
// Archive record, after the data plug-in base's: UInt32 version (4), UInt16
// geometry type, Double thickness (since 2), the lower and the upper column
// (since 3), Int32 vertical and rotational group (since 4), UInt32
// 0x4b57aa23. Fields an older record lacks keep their values; a newer
// record is reported and refused. The key/value form is an export only
// (reading it leaves the plug-in as it is). Drawn: the cross-section outline
// and the symbols of the column springs, each group on its spring layer.
#include "vltmodulekit/plugin.h"
#include "vltstructelem/plugins/datapluginbase.h"

#include <cstdint>
#include <string>

namespace vlt::SPT {

enum GeometryType : std::uint32_t {
  G_ROUND = 0,
  G_RECTANGLE = 1,
  G_NONE = 2,  // and any other value: no cross-section
};

// A column's cross-section: its type, width, height and radius.
struct ColumnGeometry {
  std::uint32_t type = G_RECTANGLE;
  double w = 0.0;
  double h = 0.0;
  double r = 0.0;

  bool operator==(const ColumnGeometry&) const = default;
  static void describe(vlt::kit::Fields<ColumnGeometry>& fields);
};

// One column at a point. Filed as: geometry type, w, h, r, vertical,
// rotational, end fixity, length, material.
struct Column {
  unsigned int material = 1;
  double length = 0.0;
  double endfixity = 0.0;
  bool rotational = false;
  bool vertical = false;
  ColumnGeometry geometry;

  bool operator==(const Column&) const = default;
  static void describe(vlt::kit::Fields<Column>& fields);
};

}  // namespace vlt::SPT

namespace vlt::be {

class VLT_BEPoint;

class BEPlugin_PointData final : public BEDataPlugin_Base {
 public:
  static constexpr unsigned int kVersion = 4;
  static constexpr unsigned int kMagic = 0x4B57AA23u;

  // Keys of the plug-in's own property map.
  enum Property : unsigned int {
    kRadius = 10101,
    kWidth = 10102,
    kHeight = 10103,
    kCreateColumnMacro = 10104,
    kPileLength = 10201,
    kPileSkinFriction = 10202,
    kPileInactiveLength = 10203,
    kPileMaxSkinFriction = 10204,
    kPileMaxLoad = 10205,
    kPileCrossSection = 10206,
    kPileEnabled = 10207,
  };

  BEPlugin_PointData();
  ~BEPlugin_PointData() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  SPT::GeometryType getGeometryType() const;
  void setGeometryType(SPT::GeometryType type);
  double getThickness() const;
  void setThickness(double thickness);
  const SPT::Column& getLowerColumn() const;
  void setLowerColumn(const SPT::Column& column);
  const SPT::Column& getUpperColumn() const;
  void setUpperColumn(const SPT::Column& column);
  int getColumnVerticalGroup() const { return m_columnVerticalGroup; }
  int getColumnRotationalGroup() const { return m_columnRotationalGroup; }
  // A negative group is reported ("grp >= 0") and stored.
  void setColumnVerticalGroup(int group);
  void setColumnRotationalGroup(int group);

  static void describe(vlt::kit::PluginRecord<BEPlugin_PointData>& record);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

 private:
  friend struct PointDataRecord;

  void drawColumnSprings(vlt::AcadWorldDraw& wd, vlt::System& system, const VLT_BEPoint& elem) const;

  SPT::GeometryType m_geometryType = SPT::G_NONE;
  double m_thickness = 0.0;
  SPT::Column m_lowerColumn;
  SPT::Column m_upperColumn;
  int m_columnVerticalGroup = 0;
  int m_columnRotationalGroup = 0;
};

}  // namespace vlt::be
