#pragma once
// vlt::pt::Plugin_Tendon ("pt.tendon.1"): makes its element, a structural
// line, a prestressing tendon. Its property tree holds "geom_ref_type" and
// "structure_ref_type" (ints, 0 when missing) and "data", the editor
// application's subtree, made with "_type" = "Tendon"; inside it "pt_type"
// (int, 1 when missing) and "tendon._sig.kind" (which ends get arrows).
//
// Archive record as the duct's: UInt 7, UInt 0xD7D6A5A4 (a newer version
// reported and read, another magic failing the read); no key/value form.
//
// Viewport drawing (the line's own drawing aside): an arrow of 6 pixels
// along the line at 49 % of its length and, for the kinds "le", "leri" and
// "rile", one at the start pointing in, for "ri", "leri" and "rile" one at
// the end pointing in. An arrow where the viewport gives no usable pixel
// density is left out. After its element was cloned it calls
// s_post_clone_impl, the editor application's hook.
#include "vltbase/property_tree.h"
#include "vltdocument/describedplugin.h"
#include "vltprestress/tendon/types.h"

#include "db/dbid.h"

#include <boost/function.hpp>
#include <boost/noncopyable.hpp>

#include <string>

namespace vlt::assoc::arx {
class AccessNetwork;
}

namespace vlt::pt {

inline constexpr unsigned Plugin_Tendon_kVersion = 7;
inline constexpr unsigned Plugin_Tendon_kMagic = 0xD7D6A5A4u;

class Plugin_Tendon : public vlt::elem::DescribedPlugin<Plugin_Tendon>, private boost::noncopyable {
 public:
  enum GeometryReferenceType : int { kGeometryOfDuct = 1 };
  enum StructureReferenceType : int {};

  using Data = vlt::property_tree::ptree;

  Plugin_Tendon();
  ~Plugin_Tendon() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // Set by the prestressing editor application; empty while the module is
  // loaded without it.
  static boost::function<void(Plugin_Tendon&)> s_post_clone_impl;

  // The typed values; a stored value that is not an int throws
  // boost::bad_any_cast. The element type lives inside "data".
  GeometryReferenceType geometryReferenceType() const;
  void setGeometryReferenceType(GeometryReferenceType type);
  StructureReferenceType structureReferenceType() const;
  void setStructureReferenceType(StructureReferenceType type);
  PrestressingElementType prestressingElementType() const;
  void setPrestressingElementType(PrestressingElementType type);

  // The "data" subtree (the plug-in attached); without one the property
  // tree's bad-path error ("No such node").
  const Data& value() const;
  Data& setValue();

  // The element carrying the tendon's duct: the tendon's parent as the
  // network names it, when the geometry refers to the duct and the parent
  // carries a duct plug-in; null otherwise.
  AcDbObjectId ductId(vlt::assoc::arx::AccessNetwork& network) const;

  static void describe(vlt::kit::PluginRecord<Plugin_Tendon>& record);

 private:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onPostClone() override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;
  using DescribedPlugin<Plugin_Tendon>::onSave;
  using DescribedPlugin<Plugin_Tendon>::onLoad;

  // The input of the action tagged "pt/erase_pt" that writes the tendon's
  // element; null when there is none.
  AcDbObjectId _findParentObject(vlt::assoc::arx::AccessNetwork& network) const;
};

}  // namespace vlt::pt

extern template class vlt::elem::DescribedPlugin<vlt::pt::Plugin_Tendon>;
