#pragma once
// vlt::be::BEPlugin_StructuralAreaData ("vlt.se.area.data"): what a
// structural area is for the analysis: thickness, alignment, stiffness
// parts, an orthotropic description, materials, support bits, two beddings
// and the regular-mesh switch. The owner's properties 20100, 20101 and
// 20110 (mesh densities, x-axis reference) travel with its key/value form.
//
// Record (inside the plug-in frame): UInt32 6, Double thickness (records
// below 5 then hold a UInt32 that is dropped), UInt8 alignment, UInt8
// stiffness flags, Bool orthotropic, Double tx, txy, ty, td, UInt32 x and y
// cross sections, UInt32 area and reinforcement material, UInt32 support
// bits, Bool regular mesh, from version 6 UInt32 bedding count and per
// bedding UInt32 mode and Double value (vertical, tangential; further ones
// reported and dropped), UInt32 0x1273FBA2. A newer record is reported,
// the version notice given, and refused; another end word fails the read.
#include "vltdocument/describedplugin.h"

#include <array>
#include <string>

namespace vlt {

// A bedding: mode 0 a factor, mode 1 a value; the value kept non-negative.
struct BeddingValue {
  Adesk::Int32 mode = 1;
  double value = 0.0;
};

}  // namespace vlt

namespace vlt::be {

class BEPlugin_StructuralAreaData : public vlt::elem::DescribedPlugin<BEPlugin_StructuralAreaData> {
 public:
  static constexpr unsigned int kVersion = 6;
  static constexpr unsigned int kMagic = 0x1273FBA2u;

  // 1: on the side opposite to the normal, 2: on the normal's side, any
  // other value centred.
  enum Excentricity : Adesk::Int32 { EXC_CENTRED = 0, EXC_OPPOSITE_NORMAL = 1, EXC_ALONG_NORMAL = 2 };
  enum MaterialId : unsigned int { MATID_AREA = 0, MATID_REINFORCEMENT = 1, MATID_LAST = 2 };

  struct OrthotropicElement {
    bool enabled = false;
    double tx = 0.0;
    double txy = 0.0;
    double ty = 0.0;
    double td = 0.0;
    Adesk::UInt32 txCrossSection = 0;
    Adesk::UInt32 tyCrossSection = 0;
    static void describe(vlt::kit::Fields<OrthotropicElement>& fields);
  };

  BEPlugin_StructuralAreaData();
  ~BEPlugin_StructuralAreaData() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  double getThickness() const;
  void setThickness(double thickness);
  Excentricity getExcentricity() const;
  void setExcentricity(Excentricity excentricity);
  unsigned char getStiffnessFlags() const;
  void setStiffnessFlags(unsigned char flags);
  bool isPlateElement() const;
  bool isFrameElement() const;
  bool isRotationalElement() const;
  void setPlateElement(bool on);
  void setFrameElement(bool on);
  void setRotationalElement(bool on);
  const OrthotropicElement& getOrthotropicElement() const;
  void setOrthotropicElement(const OrthotropicElement& element);
  // An id above 1 is reported; the setter then changes nothing, the getter
  // gives 0.
  unsigned int getMaterial(MaterialId id) const;
  void setMaterial(MaterialId id, unsigned int number);
  Adesk::UInt32 getBoundaryConditions() const;
  void setBoundaryConditions(Adesk::UInt32 bits);
  // A negative value is reported and kept as its absolute value.
  const vlt::BeddingValue& getVerticalBedding() const;
  void setVerticalBedding(const vlt::BeddingValue& bedding);
  const vlt::BeddingValue& getTangentialBedding() const;
  void setTangentialBedding(const vlt::BeddingValue& bedding);
  bool isRegularMeshEnabled() const;
  void setRegularMeshEnabled(bool on);

  static void describe(vlt::kit::PluginRecord<BEPlugin_StructuralAreaData>& record);

 protected:
  // Without an owner reported ("owner") and false.
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;
  using DescribedPlugin::onLoad;
  using DescribedPlugin::onSave;
  // Colours the area: visual colour 103 with switch 118, else its own.
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& draw) override;

 private:
  friend struct StructuralAreaDataRecord;

  double m_thickness = 0.2;
  Adesk::Int32 m_excentricity = EXC_CENTRED;
  unsigned char m_stiffness = 0;
  OrthotropicElement m_ortho;
  Adesk::UInt32 m_areaMaterial = 0;
  Adesk::UInt32 m_reinforcementMaterial = 0;
  Adesk::UInt32 m_boundaryConditions = 0;
  vlt::BeddingValue m_vertical;
  vlt::BeddingValue m_tangential;
  bool m_regularMesh = false;
};

// The support bits as text: "none" without any of 0x1FFF, else the texts
// of the set bits joined by ", " (local forces, global forces, local
// moments, global moments); the short form names the direction only.
std::wstring SAR_IBC_toString(Adesk::UInt32 flags, bool shortForm);

}  // namespace vlt::be
