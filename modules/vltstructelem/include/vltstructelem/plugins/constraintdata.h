#pragma once
// vlt::be::deprecated::BEPlugin_ConstraintData ("vlt.se.constraints.1"):
// the constraints a structural point or line carried as a list before
// constraints became elements of their own; read, drawn and exported, each
// a ConstraintInfo to a point (by id or reference position) or a line.
//
// Record, after the data plug-in base record: UInt32 version (6), UInt32
// count, per entry UInt32 type, type2, group, elemType, soft pointer
// elemId, Bool direction present [Vector3d], Bool reference point present
// [Point3d]; UInt32 0x5FE7AB81 (another is reported, "magic == kMagic",
// and the read goes on). Older versions read, never written: 5 as 6; 4
// without type2 (a line's type becomes its SLN bit in type2, type 0); 3 a
// single entry: group, two unused words, Bool no custom direction, Vector3d,
// type, reference kind, soft pointer, Bool and Point3d reference point; 2
// without the reference point; 1 also without the end word. A single entry
// that holds nothing is left out; below 6 a point's entries of kinds 1 to 6
// to a point become 500 to 505. A newer version is refused after the
// report. A count beyond the ids stored with the record fails the read.
//
// Key/value form (written only), under "sln/" for a line, "spt/" for a
// point: "constraint/enabled" (the list is not empty), "constraint/size"
// and each entry's description under "constraint/i/".
//
// Drawing (switch 6, enabled, in the symbol drawing's own colour, kind 5,
// size setting 5): a point's entry to a point one symbol between them, a
// line's entry to a point a fan, to a line a ladder. A target that does not
// open stops the drawing of the list.
#include "vltstructelem/constraints/constraintinfo.h"
#include "vltstructelem/plugins/datapluginbase.h"

#include <deque>
#include <string>

namespace vlt::be::deprecated {

class BEPlugin_ConstraintData final : public BEDataPlugin_Base {
 public:
  static constexpr unsigned int kVersion = 6;
  static constexpr unsigned int kMagic = 0x5FE7AB81u;

  BEPlugin_ConstraintData();
  ~BEPlugin_ConstraintData() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  unsigned size() const;
  // An index of size() or more throws std::out_of_range ("invalid deque<T>
  // subscript").
  const ConstraintInfo& at(unsigned i) const;
  void setAt(unsigned i, const ConstraintInfo& info);
  void add(const ConstraintInfo& info);
  // The last entry takes the place of entry i.
  void removeAt(unsigned i);
  void clear();
  // The target point's position minus the owner's, for an entry naming a
  // structural point of a point; empty (reported) otherwise.
  boost::optional<AcGeVector3d> calculateDistance(unsigned i) const;

  static void describe(vlt::kit::PluginRecord<BEPlugin_ConstraintData>& record);

 protected:
  void onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) override {}
  void onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

 private:
  friend struct ConstraintListRecord;
  friend struct SingleConstraintRecord;
  friend struct LineConstraintKinds;
  friend struct PointConstraintKinds;
  void checkIndex(unsigned i) const;
  // The entry's target point: the position of its point or its reference
  // position.
  boost::optional<AcGePoint3d> targetPoint(const ConstraintInfo& info) const;

  std::deque<ConstraintInfo> m_constraints;
};

}  // namespace vlt::be::deprecated
