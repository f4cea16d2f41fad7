#pragma once
// A load plug-in's own record after the part its base files: described once
// (P::describe), through the archive's item stream; an archive without one
// files nothing and fails.
#include "vltbase/archive.h"
#include "vltmodulekit/plugin.h"

namespace vlt::be::loads {

template <class P>
bool saveOwnRecord(const P& plugin, vlt::serialization::IOutArchive& archive) {
  vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
  if (items == nullptr) return false;
  vlt::kit::pluginRecordOf<P>().save(plugin, *items);
  return true;
}

template <class P>
bool loadOwnRecord(P& plugin, vlt::serialization::IInArchive& archive) {
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  return items != nullptr && vlt::kit::pluginRecordOf<P>().load(plugin, *items);
}

}  // namespace vlt::be::loads
