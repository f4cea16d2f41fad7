#pragma once
// The support line's two distance distributions: one value all along, or a
// linear change from the start's value to the end's.
#include "vltloads/tendonsupportline.h"
#include "vltmodulekit/fields.h"

namespace vlt {

struct VLT_TendonSupportLine::ConstantDistanceDistribution : VLT_TendonSupportLine::IDistanceDistribution {
  static constexpr Adesk::Int32 kVersion = 1;
  static constexpr Adesk::Int32 kMagic = 12398745;

  DistanceDistributionType type() const override { return DDT_Constant; }
  void setValue1(double value) override { m_value = value; }
  void setValue2(double) override {}
  double getValue1() const override { return m_value; }
  double getValue2() const override { return m_value; }
  double getValueAt(double) const override { return m_value; }
  // The record, described once: Int32 version 1, the value, Int32 end marker.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  static void describe(vlt::kit::Fields<ConstantDistanceDistribution>& f);

  double m_value = 0.0;
};

struct VLT_TendonSupportLine::LinearDistanceDistribution : VLT_TendonSupportLine::IDistanceDistribution {
  static constexpr Adesk::Int32 kVersion = 1;
  static constexpr Adesk::Int32 kMagic = 456987;

  DistanceDistributionType type() const override { return DDT_Linear; }
  void setValue1(double value) override { m_value1 = value; }
  void setValue2(double value) override { m_value2 = value; }
  double getValue1() const override { return m_value1; }
  double getValue2() const override { return m_value2; }
  double getValueAt(double ratio) const override;
  // The record, described once: Int32 version 1, the two values, Int32 end marker.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  static void describe(vlt::kit::Fields<LinearDistanceDistribution>& f);

  double m_value1 = 0.0;
  double m_value2 = 0.0;
};

}  // namespace vlt
