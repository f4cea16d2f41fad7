#pragma once
// The element framework's side of the kit's plug-in harness
// (vltmodulekit/testing/pluginroundtrip.h), for the tests of modules with
// described plug-ins:
//
//   vlt::kit::testing::PluginCase<Plugin_General, MyElement> c;   // MyElement: an entity and an ElementBase
//   ...
//   vlt::elem::testing::expectPluginRoundTrips(c);
//
// The archive form is the plug-in's framed record in a memory archive (its
// bytes and both id queues), the key/value form the element's store.
#include "vltdocument/binaryarchive.h"
#include "vltdocument/elementbase.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/pluginregistry.h"
#include "vltmodulekit/testing/pluginroundtrip.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace vlt::elem::testing {

struct ElementHost {
  struct Saved {
    std::vector<std::uint8_t> bytes;
    vlt::serialization::IdQueue soft;
    vlt::serialization::IdQueue hard;
    bool operator==(const Saved&) const = default;
  };

  template <class P>
  static Saved saveAs(const P& plugin, int version) {
    vlt::serialization::BinaryOutArchive out;
    if (version == 0) {
      EXPECT_TRUE(static_cast<const ElementBase::IPlugin&>(plugin).save(out));
    } else {
      // The frame around the record with another version word.
      vlt::kit::ItemWriter& items = *vlt::serialization::itemsOf(out);
      items.write(ElementBase::IPlugin::kVersion);
      P::record().save(plugin, items, version);
      items.write(ElementBase::IPlugin::kMagic);
    }
    return {std::vector<std::uint8_t>(out.data(), out.data() + out.marker()), out.softPointers_, out.hardPointers_};
  }
  template <class P>
  static Saved save(const P& plugin) {
    return saveAs(plugin, 0);
  }
  template <class P>
  static bool load(P& plugin, const Saved& saved) {
    vlt::serialization::BinaryInArchive in(saved.bytes.data(), static_cast<std::uint32_t>(saved.bytes.size()));
    in.softPointers_ = saved.soft;
    in.hardPointers_ = saved.hard;
    return static_cast<ElementBase::IPlugin&>(plugin).load(in, ElementBase::kVersion);
  }
  template <class P>
  static std::shared_ptr<P> create(const P& like) {
    return std::dynamic_pointer_cast<P>(ElementPluginRegistry::create(like.pluginId()));
  }

  using Storage = vlt::KeyValueStorage;
  template <class E>
  static Storage keys(const E& element) {
    Storage storage;
    EXPECT_TRUE(element.save(storage));
    return storage;
  }
  template <class E>
  static void loadKeys(E& element, const Storage& storage) {
    EXPECT_TRUE(element.load(storage));
  }
  static bool hasKey(const Storage& storage, const std::string& key) { return storage.contains(key); }

  template <class E, class P>
  static void attach(E& element, std::shared_ptr<P> plugin) {
    element.addPlugin(ElementBase::PluginPtr(std::move(plugin)));
  }
  template <class P, class E>
  static const P* find(const E& element) {
    return element.template findPlugin<P>();
  }
  template <class E>
  static std::vector<std::wstring> info(const E& element) {
    vlt::ElementInfoContext context;
    element.appendElementInfo(context);
    return context.lines();
  }
};

template <class P, class E>
void expectPluginRoundTrips(const vlt::kit::testing::PluginCase<P, E>& c) {
  vlt::kit::testing::expectPluginRoundTrips<ElementHost>(c);
}

}  // namespace vlt::elem::testing
