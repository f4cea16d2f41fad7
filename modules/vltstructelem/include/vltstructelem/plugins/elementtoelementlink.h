#pragma once
// vlt::be::BEPlugin_ElementToElementLink ("vlt.se.element_to_element.0"):
// on a structural line that stands for a link between two elements, its
// source and its target (two points or two lines), the base of the elastic
// and constraint links. A connected-elements plug-in of hard pointers and
// no behaviour: the references are members of its connected set, and each
// referenced element keeps the link's id in its link source
// (BEPlugin_ElementLinkSource), which erases and redraws its links.
//
// Archive record, after the connected-elements part: UInt32 version (11),
// Int32 type, soft pointer source and target (from 11; null before), UInt32
// 0x5fe7ab81 (another is reported, "magic == kMagic", and the read goes
// on). A newer record is refused after the version notice. The coordinate
// system is not filed.
#include "ge/matrix3d.h"
#include "vltdocument/plugin_connectedelements.h"
#include "vltmodulekit/plugin.h"

#include <cstdint>
#include <string>

namespace vlt {
class AcadCommonDraw;
class AcadViewportDraw;
class AcadWorldDraw;
class System;
}  // namespace vlt

namespace vlt::SE {

// The kind of element a link or constraint refers to.
enum ReferenceElementType : std::uint32_t { CRET_NONE = 0, CRET_SPT = 1, CRET_SLN = 2 };

}  // namespace vlt::SE

namespace vlt::be {

class BEPlugin_ElementToElementLink : public vlt::elem::Plugin_ConnectedElements {
 public:
  static constexpr unsigned int kVersion = 11;
  static constexpr unsigned int kMagic = 0x5FE7AB81u;
  // The property id of a link's nonlinear switch.
  static constexpr unsigned int PropId_NonlinearEnabled = 1;

  // The link types.
  enum LinkType : std::int32_t { kPointToPoint = 0, kLineToLine = 1 };

  BEPlugin_ElementToElementLink();
  ~BEPlugin_ElementToElementLink() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // The reference while it is in the connected set, else the null id.
  AcDbObjectId getSourceReference() const;
  AcDbObjectId getTargetReference() const;
  // The old reference is let go (its link source forgets this link), the
  // new one joins the set and its element's link source takes this link's
  // id; one that cannot be joined (null, erased, not openable) leaves the
  // reference unset. While the host undoes or redoes no link source
  // changes and the id is taken as it is.
  void setSourceReference(const AcDbObjectId& id);
  void setTargetReference(const AcDbObjectId& id);

  LinkType getType() const;
  void setType(LinkType type);
  const AcGeMatrix3d& getCoordinateSystem() const;
  void setCoordinateSystem(const AcGeMatrix3d& cs);

  static void describe(vlt::kit::PluginRecord<BEPlugin_ElementToElementLink>& record);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onPostClone() override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  // After a reference was set; nothing here.
  virtual void onReferenceIdChanged(const AcDbObjectId& id);

  // With switch 7: "1" a text height before the start and "2" one beyond
  // the end, half a text height to the side away from the camera's up.
  void drawEndNumbers(const AcGePoint3d& start, const AcGePoint3d& end, vlt::AcadViewportDraw& draw,
                      vlt::System& system) const;
  // With switch 7: filled discs at the owner line's ends, then the numbers.
  void drawEndMarker(vlt::AcadViewportDraw& draw, vlt::System& system) const;
  // With switch 5 while the owner is highlighted (property 1011): the
  // link's axes at the owner line's start.
  void drawCoordinateSystem(vlt::AcadWorldDraw& draw, vlt::System& system) const;

  // The id of the element this plug-in belongs to (null outside a drawing).
  AcDbObjectId ownerId() const;
  // References as an older record stored them, joined to the connected set
  // when `join` (null ones left out).
  void takeStoredReferences(const AcDbObjectId& source, const AcDbObjectId& target, bool join);

 private:
  bool connectReference(const AcDbObjectId& id);
  void disconnectReference(const AcDbObjectId& id);
  void setReference(AcDbObjectId& reference, const AcDbObjectId& id);

  AcDbObjectId m_sourceReference;
  AcDbObjectId m_targetReference;
  LinkType m_type = kPointToPoint;
  AcGeMatrix3d m_cs;
};

// Keep only the link elements (structural lines with a link plug-in) of
// that type; every other id is removed.
void filterElementLinkByType(AcArray<AcDbObjectId>& ids, BEPlugin_ElementToElementLink::LinkType type);
// Keep only the link elements whose target is a structural point (kind 1)
// or, for any other kind, a structural line.
void filterElementLinkByReferenceElementType(AcArray<AcDbObjectId>& ids, vlt::SE::ReferenceElementType kind);

}  // namespace vlt::be
