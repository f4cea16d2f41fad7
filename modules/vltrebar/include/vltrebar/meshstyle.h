#pragma once
// The named display style of mesh fields.
#include "db/dbmain.h"
#include "vltrebar/minimalrecord.h"

class VLT_CMeshStyle : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CMeshStyle);
  VLT_CMeshStyle() = default;
  ~VLT_CMeshStyle() override = default;
  VLT_REBAR_DECLARE_FILERS();

  // The length unit of the style's texts (VLT_CNBEnums::Units).
  int getUnit() const { return m_Unit; }
  void setUnit(int unit) { m_Unit = unit; }

 private:
  int m_Unit = 0;
};
