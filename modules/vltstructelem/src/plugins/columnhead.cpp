// The column-head plug-in, as far as it stands now.
#include "vltstructelem/plugins/columnhead.h"

namespace vlt::be {

const std::string& BEPlugin_ColumnHead::static_pluginId() {
  static const std::string id = "vlt.se.point.column_head";
  return id;
}

const std::string& BEPlugin_ColumnHead::pluginId() const { return static_pluginId(); }

double BEPlugin_ColumnHead::getHeadWidth() const {
  assertReadEnabled();
  return m_width;
}

double BEPlugin_ColumnHead::getHeadHeight() const {
  assertReadEnabled();
  return m_height;
}

double BEPlugin_ColumnHead::getPlateThickness() const {
  assertReadEnabled();
  return m_plateThickness;
}

void BEPlugin_ColumnHead::setHead(double width, double height, double plateThickness) {
  assertWriteEnabled();
  m_width = width;
  m_height = height;
  m_plateThickness = plateThickness;
}

}  // namespace vlt::be
