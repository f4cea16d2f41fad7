// The record steps the module's classes share.
#include "filingsteps.h"

namespace vlt::slabparts {

// Turns polylines and plug-in tables into listing text and sets the groups of one plug-in entry. A
// closed polyline of four vertices reads "4 vertices, closed"; an empty table reads "none".
std::wstring polylineText(const AcDbPolyline& polyline) {
  return std::to_wstring(polyline.numVerts()) + L" vertices, " + (polyline.isClosed() ? L"closed" : L"open");
}

void PluginEntry::describe(vlt::kit::Fields<PluginEntry>& f) {
  f.field(L"name", &PluginEntry::name, vlt::kit::Item::String, 1);
  f.field(L"id", &PluginEntry::id, vlt::kit::Item::HardOwnership, 360);
}

std::wstring pluginsText(const PluginTable& table) {
  std::wstring text;
  for (const auto& [name, id] : table) {
    if (!text.empty()) text += L", ";
    text += std::wstring(name.GetString()) + L" " + vlt::kit::listingId(id);
  }
  return text.empty() ? L"none" : text;
}

}  // namespace vlt::slabparts
