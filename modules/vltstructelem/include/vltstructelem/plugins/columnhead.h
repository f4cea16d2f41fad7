#pragma once
// vlt::be::BEPlugin_ColumnHead ("vlt.se.point.column_head"): the column
// head on a structural point. For now the enabled flag, the head's width
// and height and the plate thickness.
#include "vltstructelem/plugins/datapluginbase.h"

#include <string>

namespace vlt::be {

class BEPlugin_ColumnHead final : public BEDataPlugin_Base {
 public:
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  double getHeadWidth() const;
  double getHeadHeight() const;
  double getPlateThickness() const;
  void setHead(double width, double height, double plateThickness);

 private:
  double m_width = 0.0;
  double m_height = 0.0;
  double m_plateThickness = 0.0;
};

}  // namespace vlt::be
