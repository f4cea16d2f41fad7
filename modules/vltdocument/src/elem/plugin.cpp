// The plug-in interface: ownership, open-state checks, default handlers and
// the archive and key/value frames around a plug-in's own fields.
#include "vltdocument/elementbase.h"

#include "elem/propertytrees.h"
#include "elem/shield.h"
#include "common/appname.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/versionwarning.h"

namespace vlt::elem {

using IPlugin = ElementBase::IPlugin;

IPlugin::~IPlugin() = default;

// onDetached() runs while m_owner is still the old owner, onAttached() once the new one is in
// place, so each hook sees the owner it is about. Both run on every call: a first attachment calls
// onDetached() with null.
void IPlugin::setOwner(ElementBase* newOwner) {
  onDetached(m_owner);
  m_owner = newOwner;
  onAttached();
}

// A plug-in without an owner passes this check and the write check, so it can be filled before it
// is attached.
void IPlugin::assertReadEnabled() const {
  if (m_owner != nullptr) m_owner->acdb_assertReadEnabled();
}

void IPlugin::assertWriteEnabled() {
  if (m_owner != nullptr) m_owner->acdb_assertWriteEnabled();
}

const vlt::AcadObjectProperties& IPlugin::getProperties() const {
  assertReadEnabled();
  return m_properties;
}

vlt::AcadObjectProperties& IPlugin::setProperties() {
  assertWriteEnabled();
  return m_properties;
}

const PropertyTree& IPlugin::properties() const {
  assertReadEnabled();
  return detail::treeOf(m_propertyTree);
}

// The mode only picks the check. The tree is made in either case, since a changeable reference
// must refer to a tree of this plug-in; the const overload makes none and may return a shared
// empty one.
PropertyTree& IPlugin::properties(AcDb::OpenMode mode) {
  if (mode == AcDb::kForWrite) {
    assertWriteEnabled();
  } else {
    assertReadEnabled();
  }
  return detail::madeTree(m_propertyTree);
}

// The order is version, the plug-in's own fields, end word, and load() must read it in the same
// order. If onSave() fails, the end word is not written.
bool IPlugin::save(vlt::serialization::IOutArchive& archive) const {
  archive & kVersion;
  if (!onSave(archive)) return false;
  archive & kMagic;
  return true;
}

bool IPlugin::load(vlt::serialization::IInArchive& archive, unsigned version) {
  unsigned int stored = 0;
  archive & stored;
  vlt_warnOnNewVersion(static_cast<int>(stored), static_cast<int>(kVersion), vlt::doc::kAppName);
  VLT_ASSERT(stored <= kVersion)(stored)(kVersion).debug("version mismatch");
  // onLoad() gets the caller's version; the stored one serves the warning and the check above.
  if (!onLoad(archive, version)) return false;
  unsigned int magic = 0;
  archive & magic;
  VLT_ASSERT(magic == kMagic)(magic)(kMagic).debug("filing error");
  // An onLoad() that takes one field more or less than onSave() wrote leaves the archive at the
  // wrong place, which shows here as a wrong end word and makes the load fail.
  return magic == kMagic;
}

// Values are found by key and not by position, so this form needs no end word.
bool IPlugin::save(vlt::KeyValueStorage& storage) const {
  storage.set("iplugin/version", static_cast<int>(kVersion));
  return onSave(storage);
}

bool IPlugin::load(const vlt::KeyValueStorage& storage) {
  const boost::any version = storage.get("iplugin/version");
  (void)boost::any_cast<int>(&version);
  return onLoad(storage);
}

void IPlugin::onQueryEndpointInterface(vlt::geom::EndpointInterface&) const {}
void IPlugin::onDetached(ElementBase*) {}
void IPlugin::onAttached() {}
void IPlugin::onPreMoveGrips(AcGeVector3d&) {}
void IPlugin::onGetGrips(vlt::GripManager::ScopedCreator&) const {}
void IPlugin::onPreTransform(AcGeMatrix3d&) {}
void IPlugin::onPostTransform(const AcGeMatrix3d&) {}
void IPlugin::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) {}
void IPlugin::onWorldDraw(vlt::AcadWorldDraw&, vlt::System&) {}
void IPlugin::onPreViewportDraw(const AcDbEntity&, AcGiViewportDraw&) {}
void IPlugin::onViewportDraw(vlt::AcadViewportDraw&, vlt::System&) {}
void IPlugin::onErase(bool) {}
void IPlugin::onPostClone() {}
void IPlugin::onAppendElementInfo(vlt::ElementInfoContext&) const {}
void IPlugin::onReferences(std::vector<vlt::host::FieldReference>&, const std::wstring&) {}
// Both permissions default to yes, so a plug-in overrides them only to forbid something.
bool IPlugin::canElementBeCloned(const ElementCloneContext&) const { return true; }
bool IPlugin::canElementBeTransformed() const { return true; }
void IPlugin::onMoved() {}
// True stands for success: a plug-in with no fields of its own still files its version and end
// word.
bool IPlugin::onSave(vlt::serialization::IOutArchive&) const { return true; }
bool IPlugin::onSave(vlt::KeyValueStorage&) const { return true; }
bool IPlugin::onLoad(vlt::serialization::IInArchive&, unsigned) { return true; }
bool IPlugin::onLoad(const vlt::KeyValueStorage&) { return true; }

// The element's own fields, then (key/value form) every attached plug-in;
// the key/value forms are shielded and ignore the results of the parts.
bool ElementBase::save(vlt::serialization::IOutArchive& archive) const { return onSave(archive); }

bool ElementBase::load(vlt::serialization::IInArchive& archive, unsigned version) { return onLoad(archive, version); }

bool ElementBase::save(vlt::KeyValueStorage& storage) const {
  return VLT_ELEM_SHIELDED([&] {
    acdb_assertReadEnabled();
    onSave(storage);
    for (std::size_t i = 0; i < m_plugins.size(); ++i) {
      // The copied pointer keeps the plug-in alive during its call, even if the list changes
      // meanwhile.
      const PluginPtr plugin = m_plugins[i];
      plugin->save(storage);
    }
  });
}

bool ElementBase::load(const vlt::KeyValueStorage& storage) {
  return VLT_ELEM_SHIELDED([&] {
    acdb_assertWriteEnabled();
    onLoad(storage);
    for (std::size_t i = 0; i < m_plugins.size(); ++i) {
      const PluginPtr plugin = m_plugins[i];
      plugin->load(storage);
    }
  });
}

}  // namespace vlt::elem
