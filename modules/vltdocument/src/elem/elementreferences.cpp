// The references of the element block, for the host's audit.
#include "vltdocument/elementbase.h"

#include "db/fieldlisting.h"
#include "vltmodulekit/fields.h"

#include <string>

namespace vlt::elem {
namespace {

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The ids of a kept record, each named by its place; a mended id takes its
// place, a nulled one stays (the record's ids are counted in its data).
void keptIds(std::deque<AcDbObjectId>& ids, const std::wstring& name, std::vector<vlt::host::FieldReference>& out) {
  std::size_t i = 0;
  for (AcDbObjectId& id : ids) vlt::kit::addReference(out, name + L" " + std::to_wstring(++i), id);
}

}  // namespace

void ElementBase::references(std::vector<vlt::host::FieldReference>& out) {
  vlt::doc::DatabaseElementBase::references(*this, out, L"element store");
  for (const PluginPtr& plugin : m_plugins) {
    if (plugin) plugin->onReferences(out, L"plug-in " + wide(plugin->pluginId()));
  }
  for (auto& [id, kept] : m_proxies) {
    if (!kept) continue;
    const std::wstring name = L"kept plug-in " + kept->storedId;
    keptIds(kept->softIds, name + L" soft reference", out);
    keptIds(kept->hardIds, name + L" hard reference", out);
  }
}

}  // namespace vlt::elem
