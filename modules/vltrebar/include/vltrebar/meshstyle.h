#pragma once
// The named display style of mesh fields.
#include "db/dbmain.h"
#include "gi/gitextstyle.h"
#include "vltrebar/minimalrecord.h"

class AcDbEntity;
class AcGiCommonDraw;

class VLT_CMeshStyle : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CMeshStyle);
  VLT_CMeshStyle() = default;
  ~VLT_CMeshStyle() override = default;
  VLT_REBAR_DECLARE_FILERS();

  // The length unit of the style's texts (VLT_CNBEnums::Units).
  int getUnit() const { return m_Unit; }
  void setUnit(int unit) { m_Unit = unit; }
  // The cap values of side-capped views: the supernatant and the gap.
  double getCappedSupernatant() const { return m_CappedSupernatant; }
  double getCappedGap() const { return m_CappedGap; }
  void setCappedValues(double supernatant, double gap) {
    m_CappedSupernatant = supernatant;
    m_CappedGap = gap;
  }

  // Applies the style's text entry to the draw context and answers its text
  // style.
  virtual const AcGiTextStyle& set_Textstyle(AcGiCommonDraw* draw, int textEntry, double scale) const;
  // Applies the style's line entry to the draw context and answers its width
  // for the drawing.
  virtual double set_MeshLine(AcGiCommonDraw* draw, const AcDbEntity* entity, int lineEntry, int flag) const;

 private:
  int m_Unit = 0;
  mutable AcGiTextStyle m_WorkTextStyle;
  double m_CappedSupernatant = 0.0;
  double m_CappedGap = 0.0;
};
