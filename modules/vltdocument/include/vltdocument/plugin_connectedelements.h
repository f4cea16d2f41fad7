#pragma once
// vlt::elem::Plugin_ConnectedElements ("vlt.se.connectedelements.1"): the
// ids of drawing objects connected to its element (its loads, geometry
// links, elements that use it as a source). Filed as hard or soft pointers
// by its ownership; by its behaviour it erases them with the element (1) and
// marks their graphics modified before the element is transformed (2).
//
// The record is described once (describe): archive record (inside the
// plug-in frame), version 4, all UInt32: the version, the behaviour, the
// ownership, the count, the ids, 0xbd5ca77a. Version 1 holds no behaviour
// (3), versions 1 to 3 no ownership (hard), versions 1 and 2 no ids (the set
// is kept); a newer record is reported and read as version 4. No key/value
// form. Element information: behaviour, ownership and the connected ids.
#include "vltdocument/describedplugin.h"
#include "vltdocument/elementbase.h"

#include <set>

namespace vlt::elem {

class Plugin_ConnectedElements : public DescribedPlugin<Plugin_ConnectedElements> {
 public:
  enum Ownership : Adesk::UInt32 { HardPointers = 0, SoftPointers = 1 };
  enum Behaviour : unsigned int { kEraseWithOwner = 1, kMarkGraphicsOnTransform = 2 };
  using const_iterator = std::set<AcDbObjectId>::const_iterator;

  explicit Plugin_ConnectedElements(Ownership ownership);
  ~Plugin_ConnectedElements() override;

  // A new plug-in with hard pointers.
  static ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  Ownership ownership() const;
  void setBehaviour(unsigned int behaviour);
  AcDbObjectId add(const AcDbObjectId& id);
  void remove(const AcDbObjectId& id);
  void removeAll();
  bool contains(const AcDbObjectId& id) const;
  // The id when it is in the set, else the null id (no open-state check).
  AcDbObjectId getReference(const AcDbObjectId& id) const;
  unsigned int size() const;
  const_iterator begin() const;
  const_iterator end() const;

  // Marks the graphics of every connected entity modified; a connected
  // element whose load belongs to the owner is asked to rebuild that load.
  void recordGraphicsModifiedForAll();
  // onOwnerChanged on every connected-elements plug-in of the element.
  static void triggerOwnerChanged(ElementBase& element, unsigned int value);
  // The connected ids as older element records stored them: a count and
  // hard pointers (null ones skipped). A null filer reads nothing.
  Acad::ErrorStatus _read(AcDbDwgFiler* filer);

  static void describe(vlt::kit::PluginRecord<Plugin_ConnectedElements>& record);

 protected:
  void onPreTransform(AcGeMatrix3d& xform) override;
  void onErase(bool erasing) override;

  virtual void onConnectedElementAdded(const AcDbObjectId&) {}
  virtual void onConnectedElementRemoved(const AcDbObjectId&) {}
  virtual void onOwnerChanged(ElementBase&, unsigned int) {}

 private:
  static constexpr unsigned int kVersion = 4;
  static constexpr unsigned int kMagic = 0xbd5ca77au;

  Ownership m_ownership;
  unsigned int m_behaviour = 0;
  std::set<AcDbObjectId> m_ids;
};

extern template class DescribedPlugin<Plugin_ConnectedElements>;

}  // namespace vlt::elem
