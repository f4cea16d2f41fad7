#pragma once
// vlt::elem::DescribedPlugin<P>: the base of a plug-in whose record is
// described once (vltmodulekit/plugin.h, P::describe). The plug-in frame of
// the element's persistence (IPlugin::save / load) calls the description
// for it: its archive form through the archive's item stream, its
// key/value form in the element's store, its fields as element information
// lines ("name: value").
//
//   class Plugin_Marker : public DescribedPlugin<Plugin_Marker> {
//    public:
//     static void describe(vlt::kit::PluginRecord<Plugin_Marker>& r);
//     ...
//   };
//
// A class derived from a described plug-in adds its own part by overriding
// the handlers and calling these first.
#include "vltbase/archive.h"
#include "vltdocument/elementbase.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltmodulekit/plugin.h"

namespace vlt::elem {

// An element's key/value store as the kit's key streams.
class StorageKeyWriter final : public vlt::kit::KeyWriter {
 public:
  explicit StorageKeyWriter(vlt::KeyValueStorage& storage) : m_storage(storage) {}
  void set(const std::string& key, const boost::any& value) override { m_storage.set(key, value); }

 private:
  vlt::KeyValueStorage& m_storage;
};

class StorageKeyReader final : public vlt::kit::KeyReader {
 public:
  explicit StorageKeyReader(const vlt::KeyValueStorage& storage) : m_storage(storage) {}
  boost::any get(const std::string& key) const override { return m_storage.get(key); }

 private:
  const vlt::KeyValueStorage& m_storage;
};

template <class P>
class DescribedPlugin : public ElementBase::IPlugin {
 public:
  static const vlt::kit::PluginRecord<P>& record();

 protected:
  DescribedPlugin() = default;

  // The archive form; an archive without an item stream files nothing and
  // fails.
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  void onReferences(std::vector<vlt::host::FieldReference>& out, const std::wstring& name) override;

 private:
  const P& self() const { return static_cast<const P&>(*this); }
  P& self() { return static_cast<P&>(*this); }
};

// The members are instantiated once, in the source of the plug-in class
// (`template class DescribedPlugin<P>;` there, `extern template` beside the
// class), so that every caller files through the one description and the
// report hooks of the plug-in's module.
template <class P>
const vlt::kit::PluginRecord<P>& DescribedPlugin<P>::record() {
  return vlt::kit::pluginRecordOf<P>();
}

template <class P>
bool DescribedPlugin<P>::onSave(vlt::serialization::IOutArchive& archive) const {
  vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
  if (items == nullptr) return false;
  record().save(self(), *items);
  return true;
}

template <class P>
bool DescribedPlugin<P>::onLoad(vlt::serialization::IInArchive& archive, unsigned) {
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  return items != nullptr && record().load(self(), *items);
}

template <class P>
bool DescribedPlugin<P>::onSave(vlt::KeyValueStorage& storage) const {
  StorageKeyWriter keys(storage);
  record().saveKeys(self(), keys);
  return true;
}

template <class P>
bool DescribedPlugin<P>::onLoad(const vlt::KeyValueStorage& storage) {
  StorageKeyReader keys(storage);
  record().loadKeys(self(), keys);
  return true;
}

template <class P>
void DescribedPlugin<P>::onReferences(std::vector<vlt::host::FieldReference>& out, const std::wstring& name) {
  record().referencesOf(self(), out, name);
}

template <class P>
void DescribedPlugin<P>::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  for (std::wstring& line : record().lines(self())) context.addLine(std::move(line));
}

}  // namespace vlt::elem
