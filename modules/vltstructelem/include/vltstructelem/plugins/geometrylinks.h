#pragma once
// Geometry links: parts of an element's geometry tied to a structural
// point, following it when it changes.
//
// The linking element carries one link per tie, each a
// vlt::be::GeometryLinkTargetBase: GeometryLink_SLN_on_SPT
// ("vlt.geometry_link.sln_on_spt.1") ties the start (type 0) or the end
// (type 1) of a structural line to a point, GeometryLink_SPT_on_SPT
// ("vlt.geometry_link.spt_on_spt.1") keeps a structural point at a fixed
// offset from another (type 0). A link keeps the followed point's id under
// its property 14010 and a fixed link the offset (owner minus followed
// position) under 14030; the element files them with the plug-in. While
// attached, a link filters its owner's grips: a line offers no grip within
// the system's point size of its tied end.
//
// The followed point carries vlt::be::Plugin_GeometryLinks
// ("vlt.geometry_links.1"), a connected-elements plug-in (hard pointers,
// no behaviour) listing the linking elements. Told that its point changed
// (triggerOwnerChanged with bit 2 in the flags), it opens each listed
// element in the point's drawing and hands the point to its links. A link
// follows only the point named under its 14010; an erased link takes its
// element's id out of the followed point's connected-elements plug-ins.
//
// Records, all UInt32: the container: the connected-elements part, 1,
// 0xBD5CA77A; each link: 1, 0xBD5CA77A (another word there is reported and
// read on), then 1, the link type, 0xBD5CA77A (another word fails the
// read). A newer version anywhere is reported and refused. No key/value
// form.
#include "vltdocument/describedplugin.h"
#include "vltdocument/plugin_connectedelements.h"

#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <memory>
#include <string>

namespace vlt::be {
class GeometryLinkTargetBase;
}

extern template class vlt::elem::DescribedPlugin<vlt::be::GeometryLinkTargetBase>;

namespace vlt::be {

class GeometryLinkTargetBase : public vlt::elem::DescribedPlugin<GeometryLinkTargetBase> {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xBD5CA77Au;
  // The followed point's id and the fixed link's offset among the
  // plug-in's properties.
  static constexpr unsigned int kLinkedElementProp = 14010;
  static constexpr unsigned int kOffsetProp = 14030;

  ~GeometryLinkTargetBase() override;

  // The followed point changed; `linked` is that point.
  virtual void onLinkedObjectHasChanged(vlt::elem::ElementBase& linked) = 0;

  static void describe(vlt::kit::PluginRecord<GeometryLinkTargetBase>& record);

 protected:
  GeometryLinkTargetBase() = default;

  void onErase(bool erasing) override;
  void onAttached() override;
  void onDetached(vlt::elem::ElementBase* previousOwner) override;
  void onAppendElementInfo(vlt::ElementInfoContext&) const override {}

  // The id under property 14010; empty when there is none.
  boost::optional<AcDbObjectId> linkedId() const;
  // Whether the owner offers a grip at `point`.
  virtual bool filterGrip(const AcGePoint3d& point) const = 0;

 private:
  // The grip filter's way back to the plug-in, cut when it detaches or goes.
  std::shared_ptr<const GeometryLinkTargetBase*> m_gripGate;
};

class GeometryLink_SLN_on_SPT final : public GeometryLinkTargetBase {
 public:
  enum LinkType : Adesk::UInt32 { LT_START = 0, LT_END = 1 };

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // Ties the start (LT_START) or end of `line` to `point`; nothing when the
  // line already has a link of that type to that point.
  static void addTo(vlt::elem::ElementBase& line, LinkType type, const AcDbObjectId& point);

  LinkType linkType() const;
  void setLinkType(LinkType type);

  void onLinkedObjectHasChanged(vlt::elem::ElementBase& linked) override;

  static void describe(vlt::kit::PluginRecord<GeometryLink_SLN_on_SPT>& record);

 protected:
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

 private:
  bool filterGrip(const AcGePoint3d& point) const override;

  Adesk::UInt32 m_linkType = LT_START;
};

class GeometryLink_SPT_on_SPT final : public GeometryLinkTargetBase {
 public:
  enum LinkType : Adesk::UInt32 { LT_FIXED = 0 };

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // Keeps `pointElem` at `offset` from `point`; nothing (the first offset
  // kept) when it already follows that point.
  static void addFixedLinkTo(vlt::elem::ElementBase& pointElem, const AcDbObjectId& point, const AcGeVector3d& offset);

  LinkType linkType() const;
  void setLinkType(LinkType type);

  void onLinkedObjectHasChanged(vlt::elem::ElementBase& linked) override;

  static void describe(vlt::kit::PluginRecord<GeometryLink_SPT_on_SPT>& record);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

 private:
  bool filterGrip(const AcGePoint3d&) const override { return true; }

  Adesk::UInt32 m_linkType = LT_FIXED;
};

class Plugin_GeometryLinks final : public vlt::elem::Plugin_ConnectedElements {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xBD5CA77Au;

  Plugin_GeometryLinks();
  ~Plugin_GeometryLinks() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  static void describe(vlt::kit::PluginRecord<Plugin_GeometryLinks>& record);

 protected:
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  void onOwnerChanged(vlt::elem::ElementBase& owner, unsigned int flags) override;
};

}  // namespace vlt::be
