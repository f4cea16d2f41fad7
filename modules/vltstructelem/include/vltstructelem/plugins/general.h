#pragma once
// vlt::be::BEPlugin_General ("vlt.se.general"): the general plug-in of the
// structural point, line and area, which makes them numbered structural
// elements. It gives the element's coordinate system from the entity and
// draws the element's label: the name, the number in parentheses and, on a
// beam line, the cross-section numbers.
//
// Archive record: the general plug-in's record, then UInt 1 and UInt
// 0xc67aafe7. A general part of version 1 is followed by nothing of this
// plug-in; a newer record of this plug-in is reported and refused. The
// key/value form is the general plug-in's.
#include "vltdocument/plugin_general.h"

#include <string>

namespace vlt::be {

// Defined by the editor application; the module only keeps it.
class BEPlugin_General_PE;

class BEPlugin_General final : public vlt::elem::Plugin_General {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xC67AAFE7u;

  BEPlugin_General();
  ~BEPlugin_General() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // A point's transformation, an area's, or the line's system: origin at
  // its start, x the unit tangent at its middle, y = normal x x (not
  // normalised), z the normal.
  boost::optional<AcGeMatrix3d> getCoordinateSystem() const override;

  static BEPlugin_General_PE* getProtExt() { return s_protExt; }
  static void setProtExt(BEPlugin_General_PE* ext) { s_protExt = ext; }

  static void describe(vlt::kit::PluginRecord<BEPlugin_General>& record);

  // The label: the name, then (after a blank when there is a name) the
  // number in parentheses when it is not 0.
  std::wstring createText() const;

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;

 private:
  static BEPlugin_General_PE* s_protExt;
};

}  // namespace vlt::be
