#pragma once
// Two marks without data of their own on a structural area:
// vlt::be::BEPlugin_StructuralOpeningData ("vlt.se.opening.data") makes the
// area an opening and colours it (visual colour 104 with switch 119, else
// its own); its record (inside the plug-in frame) is UInt32 1 and UInt32
// 0xFB45AEA2, a newer one reported, the version notice given, and refused.
// vlt::be::BEPlugin_MakePlanar ("vlt.se.area.make_planar") marks the area
// as planar; it files only the plug-in frame, and reports ("area") grips
// moved on an element that is not a structural area.
#include "vltdocument/describedplugin.h"

#include <string>

namespace vlt::be {

class BEPlugin_StructuralOpeningData : public vlt::elem::DescribedPlugin<BEPlugin_StructuralOpeningData> {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xFB45AEA2u;

  BEPlugin_StructuralOpeningData();
  ~BEPlugin_StructuralOpeningData() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  static void describe(vlt::kit::PluginRecord<BEPlugin_StructuralOpeningData>& record);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& draw) override;
};

class BEPlugin_MakePlanar : public vlt::elem::ElementBase::IPlugin {
 public:
  BEPlugin_MakePlanar();
  ~BEPlugin_MakePlanar() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

 protected:
  void onPreMoveGrips(AcGeVector3d& offset) override;
  void onPreTransform(AcGeMatrix3d& xform) override;
};

}  // namespace vlt::be
