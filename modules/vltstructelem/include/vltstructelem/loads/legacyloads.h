#pragma once
// The element-bound loads of older drawings: the line load on a structural
// line (its own load data), the point and area loads as plug-ins on the
// legacy load entity (vlt::elem::legacy::VLT_Load, whose data they use),
// and what they share, the record frame and the direction of a load type.
//
// vlt::be::legacy::SELineLoad ("vlt.load.se_line_load.1"): its two
// vertices placed on the line by their parameters, its own curve the
// line's piece between them (clamped to the line); in viewports an arrow
// head at each end against the load direction (two for a moment) and the
// two texts. vlt::be::legacy::SEPointLoad ("vlt.load.se_point_load.1"): the
// owner's vertex at the structural point, a shaft along the direction as
// long as the scaled value (dashed for load class 3), in viewports its
// head and the start text. A missing vertex ends a drawing or the
// information with std::out_of_range; an owner that is no legacy load is
// reported and nothing is done.
//
// Record of each (inside the plug-in frame): the element-load part, UInt32
// 1, UInt32 0x81A7A7C1. A newer record is reported, the version notice
// given, and refused; another end word fails the read.
//
// vlt::be::legacy::SEAreaLoad ("vlt.load.se_area_load.1"): the load on a
// structural area. Its vertices are the corners of the area's boundary in
// order (the first again at the end), all with the first vertex's value; its
// own curve a copy of the boundary. In viewports it draws an arrow head at
// the start of each boundary segment (of the projected curve for projected
// types) against the load direction, and the load's start text (after its
// property 30001 and a colon when set) beside it; nothing with display
// switch 115.
#include "vltdocument/genericload.h"
#include "vltmodulekit/plugin.h"

#include <string>

class AcDbEntity;

namespace vlt {
class System;
}

namespace vlt::be::legacy {

// The direction of a load type on an element: the element's own axes for
// the local types (a point's local axes; a line's tangent at mid-length, its
// normal and their cross product; an area's local x, y and normal; zero for
// any other element), the analysis system's otherwise; type 10 along the
// system's gravity orientation; zero for types that act along no axis.
AcGeVector3d loadDirection(const vlt::System& system, int type, const AcDbEntity* element);

// What the legacy element loads share: their record frame.
class LegacyElementLoad : public vlt::elem::ElementLoad {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x81A7A7C1u;

  ~LegacyElementLoad() override;

  static void describe(vlt::kit::PluginRecord<LegacyElementLoad>& r);

 protected:
  LegacyElementLoad();
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
};

class SELineLoad final : public LegacyElementLoad {
 public:
  SELineLoad();
  ~SELineLoad() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  bool onUpdateVisualisationGeometry() override;
  bool configureLoadInterpolation(const vlt::System&, vlt::elem::detail::LoadVisualizationData&) const override {
    return true;
  }

 protected:
  void onWorldDraw(vlt::AcadWorldDraw&, vlt::System&) override {}
  void onViewportDraw(vlt::AcadViewportDraw& draw, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
};

class SEPointLoad final : public LegacyElementLoad {
 public:
  SEPointLoad();
  ~SEPointLoad() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  bool onUpdateVisualisationGeometry() override;
  bool configureLoadInterpolation(const vlt::System&, vlt::elem::detail::LoadVisualizationData&) const override {
    return true;
  }

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& draw, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
};

class SEAreaLoad final : public LegacyElementLoad {
 public:
  SEAreaLoad();
  ~SEAreaLoad() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // The vertices and the own curve from the area's boundary; false without
  // a legacy load owner, an area or boundary segments.
  bool onUpdateVisualisationGeometry() override;
  // Changes nothing.
  bool configureLoadInterpolation(const vlt::System& system,
                                  vlt::elem::detail::LoadVisualizationData& data) const override;

 protected:
  void onAttached() override {}
  void onWorldDraw(vlt::AcadWorldDraw&, vlt::System&) override {}
  void onViewportDraw(vlt::AcadViewportDraw& draw, vlt::System& system) override;
};

}  // namespace vlt::be::legacy
