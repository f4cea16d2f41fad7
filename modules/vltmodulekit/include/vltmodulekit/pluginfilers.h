#pragma once
// The archive form of a described plug-in (or element) whose base class files a part of
// its own first (a load on its load base, a link on the connected elements):
// its two archive filers defined once, in its source,
//
//   VLT_KIT_DEFINE_PLUGIN_FILERS(FreePointLoad, FreeLoadBase);
//
// the base's filer of the same name filing the base part, then, when that
// succeeded, the class's own record (P::describe, vltmodulekit/plugin.h)
// through the archive's item stream. An archive without an item stream
// files nothing of the record and fails. The source includes the base
// module's archives (vltbase/archive.h), whose itemsOf gives the stream.
#include "vltmodulekit/plugin.h"

#include <cstdint>

namespace vlt::kit {

// The record of `plugin` through `items`; false without a stream.
template <DescribedPlugin P>
bool savePluginRecord(const P& plugin, ItemWriter* items) {
  if (items == nullptr) return false;
  pluginRecordOf<P>().save(plugin, *items);
  return true;
}

// The record of `plugin` from `items`; false without a stream or when the
// record is refused, ends early or its end word differs (PluginRecord::load).
template <DescribedPlugin P>
bool loadPluginRecord(P& plugin, ItemReader* items) {
  return items != nullptr && pluginRecordOf<P>().load(plugin, *items);
}

// The same with the base part, filed by `base`, after the record's version
// and before its fields (VLT_KIT_DEFINE_PLUGIN_FILERS_VERSION_FIRST).
template <DescribedPlugin P, class Base>
bool savePluginRecordAroundBase(const P& plugin, ItemWriter* items, Base&& base) {
  return items != nullptr && pluginRecordOf<P>().saveAroundBase(plugin, *items, base);
}
template <DescribedPlugin P, class Base>
bool loadPluginRecordAroundBase(P& plugin, ItemReader* items, Base&& base) {
  return items != nullptr && pluginRecordOf<P>().loadAroundBase(plugin, *items, base);
}

// Whether an owner of version `owner` filed a record held from `since` on.
template <class V>
bool ownerHoldsRecord(V owner, std::int64_t since) {
  return static_cast<std::int64_t>(owner) >= since;
}

}  // namespace vlt::kit

// (the base as variadic arguments, so that a template's commas pass)
#define VLT_KIT_DEFINE_PLUGIN_SAVE_(CLASS, ...)                                                          \
  bool CLASS::onSave(::vlt::serialization::IOutArchive& archive) const {                                \
    return __VA_ARGS__::onSave(archive) &&                                                               \
           ::vlt::kit::savePluginRecord(*this, ::vlt::serialization::itemsOf(archive));                  \
  }

#define VLT_KIT_DEFINE_PLUGIN_FILERS(CLASS, ...)                                                         \
  VLT_KIT_DEFINE_PLUGIN_SAVE_(CLASS, __VA_ARGS__)                                                        \
  bool CLASS::onLoad(::vlt::serialization::IInArchive& archive, unsigned version) {                      \
    return __VA_ARGS__::onLoad(archive, version) &&                                                      \
           ::vlt::kit::loadPluginRecord(*this, ::vlt::serialization::itemsOf(archive));                  \
  }                                                                                                      \
  static_assert(true, "")

// The same for a record its owner files only from version SINCE on: where
// OWNER (an expression of onLoad's `version`, the owner's archive version,
// or of what the base part read) is below SINCE the load reads no record
// and succeeds after the base part.
//
//   VLT_KIT_DEFINE_PLUGIN_FILERS_SINCE(BEBase, 5, version, vlt::elem::ElementBase);
#define VLT_KIT_DEFINE_PLUGIN_FILERS_SINCE(CLASS, SINCE, OWNER, ...)                                     \
  VLT_KIT_DEFINE_PLUGIN_SAVE_(CLASS, __VA_ARGS__)                                                        \
  bool CLASS::onLoad(::vlt::serialization::IInArchive& archive, unsigned version) {                      \
    return __VA_ARGS__::onLoad(archive, version) &&                                                      \
           (!::vlt::kit::ownerHoldsRecord((OWNER), (SINCE)) ||                                           \
            ::vlt::kit::loadPluginRecord(*this, ::vlt::serialization::itemsOf(archive)));                \
  }                                                                                                      \
  static_assert(true, "")

// The same for a record whose version stands before its base class's part:
// the version (a newer one refused before the base part is read), the base
// part, then the fields and the end word (the document module's load base).
//
//   VLT_KIT_DEFINE_PLUGIN_FILERS_VERSION_FIRST(LoadBase, ElementBase);
#define VLT_KIT_DEFINE_PLUGIN_FILERS_VERSION_FIRST(CLASS, ...)                                           \
  bool CLASS::onSave(::vlt::serialization::IOutArchive& archive) const {                                \
    return ::vlt::kit::savePluginRecordAroundBase(*this, ::vlt::serialization::itemsOf(archive),         \
                                                  [&] { return __VA_ARGS__::onSave(archive); });         \
  }                                                                                                      \
  bool CLASS::onLoad(::vlt::serialization::IInArchive& archive, unsigned version) {                      \
    return ::vlt::kit::loadPluginRecordAroundBase(*this, ::vlt::serialization::itemsOf(archive),         \
                                                  [&] { return __VA_ARGS__::onLoad(archive, version); }); \
  }                                                                                                      \
  static_assert(true, "")
