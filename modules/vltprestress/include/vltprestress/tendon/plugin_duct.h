#pragma once
// vlt::pt::Plugin_Duct ("pt.duct.1"): makes its element a prestressing duct.
// Everything it holds lives in the plug-in's property tree, filed with the
// element: "pt_type" (int, the element type, 0 when missing), "axis_id"
// (soft pointer, the axis; else the network names it) and "data" (the
// editor application's subtree, made empty here).
//
// Archive record (inside the plug-in frame), described once: UInt 7 (the
// version), UInt 0xD7D6A5A4. A newer version is reported ("version
// mismatch") and read; another magic is reported ("filing error") and fails
// the read. No key/value form: both directions answer false. The audit gets
// "axis_id", an entity.
#include "vltdocument/describedplugin.h"
#include "vltprestress/tendon/types.h"

#include "db/dbid.h"

#include <boost/noncopyable.hpp>

#include <set>
#include <string>

namespace vlt::assoc::arx {
class AccessNetwork;
}

namespace vlt::pt {

inline constexpr unsigned Plugin_Duct_kVersion = 7;
inline constexpr unsigned Plugin_Duct_kMagic = 0xD7D6A5A4u;

class Plugin_Duct : public vlt::elem::DescribedPlugin<Plugin_Duct>, private boost::noncopyable {
 public:
  Plugin_Duct();
  ~Plugin_Duct() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // "pt_type"; a value that is not an int throws boost::bad_any_cast.
  PrestressingElementType prestressingElementType() const;
  void setPrestressingElementType(PrestressingElementType type);

  // "axis_id" when there is one (a null one too), else the first input of
  // the action tagged "pt/erase_duct" that writes the duct's element; null
  // when neither names one.
  AcDbObjectId axisId(vlt::assoc::arx::AccessNetwork& network) const;
  // The outputs of the Action_TendonRelativeToDuct actions that read the
  // duct's element, each once.
  std::set<AcDbObjectId> findTendons(vlt::assoc::arx::AccessNetwork& network) const;

  static void describe(vlt::kit::PluginRecord<Plugin_Duct>& record);

 private:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;
  using DescribedPlugin<Plugin_Duct>::onSave;
  using DescribedPlugin<Plugin_Duct>::onLoad;
};

}  // namespace vlt::pt

extern template class vlt::elem::DescribedPlugin<vlt::pt::Plugin_Duct>;
