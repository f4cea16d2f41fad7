#pragma once
// vlt::elem::ElementBase: the second base of every structural element class
// (the first is its host object class). It keeps the element's plug-ins,
// hands the element's host events to them (each fan-out shielded: the first
// exception ends the walk and is printed on the command line), asks them to
// vote on cloning and transforming, and keeps the element's typed
// properties, property tree, log, grip filters and analysis-database link.
//
// The element record (dwgOutFields / dwgInFields, version 6), written by the
// element class after its own fields:
//   Int32 version, UInt32 plug-in count, per plug-in: id (string), UInt32
//   size and the archive bytes, UInt32 count and the soft pointer ids,
//   UInt32 count and the hard pointer ids, the property map, the property
//   tree; [version 1: Bool]; the database (hard pointer) and its name
//   (string); UInt32 size and the element's own archive bytes; the property
//   map; the property tree; Bool has log [log: Int32 1, UInt32 count,
//   entries (UInt32 level, id, flags, value count, typed values),
//   Int32 0x6be6a717]; Int32 0x736456af.
// Plug-ins without a registered creator are kept as read and written back
// after the attached ones. Counts and sizes beyond the data left answer 301.
//
// The DXF form (dxfOutFields / dxfInFields, after the element class's own
// groups): subclass marker "VLT_ElementBase", the same record's bytes as
// a count (90) and 310 chunks, then the count (91) of its references and
// each as a 330/340/350/360 group by its kind. A record without the marker
// reads as an empty element.
#include "core/acad_status.h"
#include "db/dbenums.h"
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/vector3d.h"
#include "vltbase/archive.h"
#include "vltbase/memocast.h"
#include "vltdocument/databaseelementbase.h"
#include "vltdocument/elementlog.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/properties.h"
#include "vltgeometry/gripmanager.h"

#include <boost/any.hpp>
#include <boost/function.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbEntity;
class AcDbIdMapping;
class AcDbObject;
class AcGiViewportDraw;
class AcGiWorldDraw;
class AcRxClass;

namespace vlt {
class AcadViewportDraw;
class AcadWorldDraw;
class System;
namespace geom {
class EndpointInterface;
}
}  // namespace vlt

namespace vlt::elem {

// Defined by the editor application; the element base only keeps it.
class ElementBasePE;

struct ElementCloneContext {
  // The host's id mapping of the clone in progress; null for a plain copy.
  AcDbIdMapping* idMap = nullptr;
};

// A read-only cursor over a container: its begin, its end and a current
// position that starts at the begin.
template <class Container>
class ConstVectorIterator {
 public:
  using const_iterator = typename Container::const_iterator;
  explicit ConstVectorIterator(const Container& c) : m_begin(c.begin()), m_end(c.end()), m_current(c.begin()) {}

  bool done() const { return m_current == m_end; }
  void step() { ++m_current; }
  void start() { m_current = m_begin; }
  const typename Container::value_type& item() const { return *m_current; }
  const_iterator begin() const { return m_begin; }
  const_iterator end() const { return m_end; }

 private:
  const_iterator m_begin;
  const_iterator m_end;
  const_iterator m_current;
};

using PropertyTree = boost::property_tree::basic_ptree<std::string, boost::any>;

class ElementBase : public vlt::doc::DatabaseElementBase {
 public:
  class IPlugin;
  class ProxyPlugin;
  using PluginPtr = std::shared_ptr<IPlugin>;
  using PluginList = std::vector<PluginPtr>;
  using ProxyList = std::vector<std::pair<std::string, std::shared_ptr<ProxyPlugin>>>;
  using GripFilter = boost::function<bool(const AcGePoint3d&)>;

  static constexpr Adesk::Int32 kVersion = 6;
  static constexpr Adesk::Int32 kMagic = 0x736456af;

  ~ElementBase() override;
  ElementBase(const ElementBase&) = delete;
  ElementBase& operator=(const ElementBase&) = delete;

  void setNodDatabaseId(const AcDbObjectId& id, const std::wstring& name) override;
  AcDbObjectId getNodDatabaseId() const override;
  const std::wstring& getNodDatabaseName() const override;
  void appendElementInfo(vlt::ElementInfoContext& context) const override;

  // The element's host object access (forwarded by the element class to its
  // own host object).
  virtual void acdb_assertWriteEnabled() = 0;
  virtual void acdb_assertReadEnabled() const = 0;
  virtual AcRxClass* acdb_isA() const = 0;
  virtual Adesk::Boolean acdb_isNewObject() const = 0;
  virtual AcDbObjectId acdb_id() const = 0;

  // The DWG filer of the element's filing in progress; null otherwise.
  AcDbDwgFiler* activeFiler() const { return m_activeFiler; }
  AcDbObject& owner() const { return *m_owner; }

  // Attaching hands the plug-in to this element (onDetached with its
  // previous owner, then onAttached); a null plug-in is reported.
  void addPlugin(PluginPtr plugin);
  void addPlugin(IPlugin* plugin);
  // Takes the plug-in out of the list and hands the element's reference
  // back; empty when it is not attached here. The plug-in is not told.
  PluginPtr detachPlugin(IPlugin* plugin);
  // The first plug-in of that id (case matters); null when none.
  IPlugin* getFirstPlugin(const std::string& id);
  const IPlugin* getFirstPlugin(const std::string& id) const;
  // The first plug-in of class T or derived; null when none.
  template <class T>
  T* findPlugin() const;
  ConstVectorIterator<PluginList> getConstPluginIterator() const;
  // The records of plug-ins whose creator was not registered when read.
  const ProxyList& keptPlugins() const { return m_proxies; }

  // Fan-out of the host events to the plug-ins, in attach order.
  void triggerOnGetGrips(vlt::GripManager::ScopedCreator& creator) const;
  void triggerOnPreMoveGrips(AcGeVector3d& offset);
  void triggerOnPreTransform(AcGeMatrix3d& xform);
  void triggerOnPostTransform(const AcGeMatrix3d& xform);
  void triggerOnPreWorldDraw(AcGiWorldDraw& wd);
  void triggerOnWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system);
  void triggerOnPreViewportDraw(AcGiViewportDraw& vd);
  void triggerOnViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system);
  // The proxy graphics of the element's entity (its saveAs): its world
  // drawing and, unless that answers it is done, what it and its plug-ins
  // draw per viewport, seen from above, so that a drawing shown without the
  // module keeps the texts and symbols drawn per viewport. Other save kinds
  // take the world drawing alone.
  void saveWithViewportDraw(AcGiWorldDraw* mode);
  void triggerOnErase(bool erasing);
  void triggerOnPostClone();
  void triggerOnMoved();

  // Grip filters: no grip is made at a point a filter refuses. An empty
  // function is ignored.
  void addGripFilter(const GripFilter& filter);
  bool filterGrip(const AcGePoint3d& point) const;

  // Copies nothing: a copy carries its element state through its record.
  void copyFromBase(const ElementBase* source);

  const vlt::AcadObjectProperties& getProperties() const;
  vlt::AcadObjectProperties& setProperties();
  const PropertyTree& properties() const;
  // Write check for kForWrite, read check for any other mode.
  PropertyTree& properties(AcDb::OpenMode mode);

  static void setProtExt(ElementBasePE* ext) { s_protExt = ext; }
  static ElementBasePE* getProtExt() { return s_protExt; }

  // The element's own fields and every plug-in, in the archive form and the
  // key/value form (the latter shielded; false after an exception).
  bool save(vlt::serialization::IOutArchive& archive) const;
  bool load(vlt::serialization::IInArchive& archive, unsigned version);
  bool save(vlt::KeyValueStorage& storage) const;
  bool load(const vlt::KeyValueStorage& storage);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);

  // The references the element block holds, for the host's audit: the
  // element's store, each plug-in's ("plug-in ID ...") and the ids of the
  // records kept for plug-ins without a creator.
  void references(std::vector<vlt::host::FieldReference>& out);

 protected:
  explicit ElementBase(AcDbObject& owner);

  virtual void onPostClone() {}
  virtual bool canElementBeCloned(const ElementCloneContext& context) const;
  virtual bool canBeTransformed() const;
  virtual bool onSave(vlt::serialization::IOutArchive&) const { return true; }
  virtual bool onSave(vlt::KeyValueStorage&) const { return true; }
  virtual bool onLoad(vlt::serialization::IInArchive&, unsigned) { return true; }
  virtual bool onLoad(const vlt::KeyValueStorage&) { return true; }
  virtual void onMoved() {}

  // The log, made on first use (write check).
  vlt::ElementLog& assertLog();
  // Read check; without a log it reports and throws std::runtime_error.
  const vlt::ElementLog& getLog() const;
  bool isLogEmpty() const;

 private:
  friend class IPlugin;
  template <class Step>
  void fanOut(bool write, Step&& step) const;
  template <class Vote>
  bool vote(Vote&& ask) const;
  // Hands a plug-in read from a record to this element, as addPlugin does.
  void attachRead(const PluginPtr& plugin);
  // The plug-ins and kept records go; their owner is cleared where it names
  // this element (no notification).
  void dropPlugins();
  Acad::ErrorStatus readRecord(AcDbDwgFiler& filer);
  Acad::ErrorStatus writeRecord(AcDbDwgFiler& filer) const;
  // What a record without DXF form reads as.
  void becomeEmpty();

  mutable AcDbDwgFiler* m_activeFiler = nullptr;
  AcDbObjectId m_nodDatabaseId;
  std::wstring m_nodDatabaseName;
  PluginList m_plugins;
  vlt::AcadObjectProperties m_properties;
  std::unique_ptr<PropertyTree> m_propertyTree;  // made on first use
  std::shared_ptr<vlt::ElementLog> m_log;
  ProxyList m_proxies;
  AcDbObject* m_owner;
  std::vector<GripFilter> m_gripFilters;

  static ElementBasePE* s_protExt;
};

// The plug-in interface: data and behaviour attached to an element without
// subclassing it. Handlers are called in the element's list order after the
// element's open-state check.
class ElementBase::IPlugin {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xafdb7de5u;

  virtual ~IPlugin();
  IPlugin(const IPlugin&) = delete;
  IPlugin& operator=(const IPlugin&) = delete;

  virtual const std::string& pluginId() const = 0;

  // The element the plug-in was last attached to (null before the first
  // attach, or after that element went).
  ElementBase* owner() const { return m_owner; }
  // onDetached(current owner), the new owner, then onAttached().
  void setOwner(ElementBase* newOwner);

  const vlt::AcadObjectProperties& getProperties() const;
  vlt::AcadObjectProperties& setProperties();
  const PropertyTree& properties() const;
  PropertyTree& properties(AcDb::OpenMode mode);

  // The archive frame (version 1, the plug-in's fields, the end word when
  // they were written) and the key/value frame ("iplugin/version").
  bool save(vlt::serialization::IOutArchive& archive) const;
  bool load(vlt::serialization::IInArchive& archive, unsigned version);
  bool save(vlt::KeyValueStorage& storage) const;
  bool load(const vlt::KeyValueStorage& storage);

  virtual void onQueryEndpointInterface(vlt::geom::EndpointInterface& endpoints) const;

 protected:
  IPlugin() = default;

  // The owner's open-state checks; nothing without an owner.
  void assertReadEnabled() const;
  void assertWriteEnabled();

  virtual void onDetached(ElementBase* previousOwner);
  virtual void onAttached();
  virtual void onPreMoveGrips(AcGeVector3d& offset);
  virtual void onGetGrips(vlt::GripManager::ScopedCreator& creator) const;
  virtual void onPreTransform(AcGeMatrix3d& xform);
  virtual void onPostTransform(const AcGeMatrix3d& xform);
  virtual void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd);
  virtual void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system);
  virtual void onPreViewportDraw(const AcDbEntity& entity, AcGiViewportDraw& vd);
  virtual void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system);
  virtual void onErase(bool erasing);
  virtual void onPostClone();
  virtual void onAppendElementInfo(vlt::ElementInfoContext& context) const;
  virtual bool canElementBeCloned(const ElementCloneContext& context) const;
  virtual bool canElementBeTransformed() const;
  virtual void onMoved();
  virtual bool onSave(vlt::serialization::IOutArchive& archive) const;
  virtual bool onSave(vlt::KeyValueStorage& storage) const;
  virtual bool onLoad(vlt::serialization::IInArchive& archive, unsigned version);
  virtual bool onLoad(const vlt::KeyValueStorage& storage);
  // The references the plug-in's record holds, each named after `name`;
  // none unless the plug-in gives them.
  virtual void onReferences(std::vector<vlt::host::FieldReference>& out, const std::wstring& name);

 private:
  friend class ElementBase;

  ElementBase* m_owner = nullptr;
  vlt::AcadObjectProperties m_properties;
  std::unique_ptr<PropertyTree> m_propertyTree;  // made on first use
};

// The record of a plug-in whose creator was not registered when it was
// read: kept as it came and written back unchanged.
class ElementBase::ProxyPlugin {
 public:
  // The id as stored (also one without a narrow form).
  std::wstring storedId;
  std::shared_ptr<std::vector<std::uint8_t>> m_data = std::make_shared<std::vector<std::uint8_t>>();
  vlt::AcadObjectProperties properties;
  PropertyTree propertyTree;
  std::deque<AcDbObjectId> softIds;
  std::deque<AcDbObjectId> hardIds;
};

template <class T>
T* ElementBase::findPlugin() const {
  acdb_assertReadEnabled();
  for (const PluginPtr& plugin : m_plugins)
    if (auto* found = vlt::memoCast<T>(plugin.get())) return found;
  return nullptr;
}

}  // namespace vlt::elem
