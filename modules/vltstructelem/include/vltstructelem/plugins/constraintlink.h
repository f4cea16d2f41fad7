#pragma once
// vlt::be::BEPlugin_ConstraintLink ("vlt.se.constraint_element.1"): a
// structural line standing for a constraint between two points (link type
// 0) or from a line to a point or a line (other types), with the
// description of the constraint. Setting the target reference sets the
// description's element kind (1 a point, 2 a line, 0 anything else,
// reported "Constraint reference must be a SLN or SPT.").
//
// Record, after the element-to-element link's: UInt32 version (1), UInt32
// type, type2, group, elemType, Bool direction present [Vector3d], UInt32
// 0x7FA7FF01 (another is reported, "magic == kMagic", and the read goes
// on). A newer version is refused after the report. Key/value form (written
// only): the description under "spt/constraint/" (type 0) or
// "sln/constraint/".
//
// Drawing (switch 6), on the constraint layer of the group, in colour 108
// (switch 126) or the element's own: a point-to-point constraint draws one
// chain symbol along its line and its axes, its end discs and numbers per
// viewport; a line's constraint to a point a fan of chains from stations
// half an analysis unit apart, to a line a ladder between the lines, and
// the end numbers at the lines' starts.
#include "vltstructelem/constraints/constraintinfo.h"
#include "vltstructelem/plugins/elementtoelementlink.h"

#include <string>

struct tagFeder;

namespace vlt::be {

class BEPlugin_ConstraintLink final : public BEPlugin_ElementToElementLink {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x7FA7FF01u;

  BEPlugin_ConstraintLink();
  ~BEPlugin_ConstraintLink() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  const ConstraintInfo& getConstraintInfo() const;
  ConstraintInfo& getConstraintInfo();

  static void describe(vlt::kit::PluginRecord<BEPlugin_ConstraintLink>& record);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext&) const override {}
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  void onReferenceIdChanged(const AcDbObjectId& id) override;

 private:
  friend struct ConstraintLinkRecord;
  void setConstraintLayer(vlt::System& system, vlt::AcadCommonDraw& draw) const;
  void drawFromLine(vlt::AcadWorldDraw& wd, vlt::System& system, tagFeder& symbol) const;

  ConstraintInfo info;
};

}  // namespace vlt::be
