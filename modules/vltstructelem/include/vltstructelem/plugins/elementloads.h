#pragma once
// The load lists of a structural element: the ids of the load entities that
// act on it.
//
// vlt::be::BEPlugin_ElementLoads1 ("vlt.se.loads.1"), the first format: a
// plain id set. Its plug-in record holds only UInt32 1 and UInt32
// 0xbd5ca77a; the ids stood in the entity's own record (_write / _read:
// UInt32 count, the hard pointer ids). Older area records are read through
// it and handed over to the second format at once.
//
// vlt::be::BEPlugin_ElementLoads2 ("vlt.se.loads.2"), the current format: a
// connected-elements plug-in with hard pointers that erases the listed loads
// with the element and marks them modified before the element is
// transformed. Its record: the connected-elements part, UInt32 1, UInt32
// 0xbd5ca77a. When its owner reports a change (bit 0 or 1) every listed
// load rebuilds its geometry. On a structural area with display switch 115
// it stacks the text lines of the area loads bound to the area (display
// data of loads opened for read; a load whose place changed is queued for
// regeneration). Its key/value form exports the listed loads as records
// under "spt/", "sln/" or "sar/" (the kind of the first free point, line or
// area load) + "loads/size" and "loads/<i>".
#include "core/acad_status.h"
#include "db/dbid.h"
#include "vltdocument/describedplugin.h"
#include "vltdocument/plugin_connectedelements.h"

#include <set>
#include <string>

class AcDbDwgFiler;

namespace vlt::be {

class BEPlugin_ElementLoads1 : public vlt::elem::DescribedPlugin<BEPlugin_ElementLoads1> {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xBD5CA77Au;

  BEPlugin_ElementLoads1();
  ~BEPlugin_ElementLoads1() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  void add(const AcDbObjectId& id);
  void remove(const AcDbObjectId& id);
  void removeAll();
  const std::set<AcDbObjectId>& ids() const { return m_ids; }

  // Marks the graphics of every listed entity (not null, not erased)
  // modified, opened in the working drawing.
  void recordGraphicsModifiedForAll();

  // The ids in the entity's own record: a null filer is reported and
  // answers eNullPtr; the first failing filer status is answered.
  // Reading clears the set first and skips null ids.
  Acad::ErrorStatus _write(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus _read(AcDbDwgFiler* filer);

  static void describe(vlt::kit::PluginRecord<BEPlugin_ElementLoads1>& record);

 private:
  std::set<AcDbObjectId> m_ids;
};

class BEPlugin_ElementLoads2 : public vlt::elem::Plugin_ConnectedElements {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xBD5CA77Au;

  BEPlugin_ElementLoads2();
  ~BEPlugin_ElementLoads2() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // Every id of the first-format list joins the set (one already there
  // stays once; the added-element hook is not called).
  void takeFrom(const BEPlugin_ElementLoads1& first);

  static void describe(vlt::kit::PluginRecord<BEPlugin_ElementLoads2>& record);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onLoad(const vlt::KeyValueStorage&) override { return true; }
  void onOwnerChanged(vlt::elem::ElementBase& element, unsigned int flags) override;
};

// After an element's local axes or orientation changed: the element
// asserted write-enabled, then the graphics of the loads listed by each of
// its second-format load lists marked modified.
void notifyConnectedElements(vlt::elem::ElementBase& element);

}  // namespace vlt::be

extern template class vlt::elem::DescribedPlugin<vlt::be::BEPlugin_ElementLoads1>;
