#pragma once
// What the module's records share beside the kit's fields: the head of
// every record, the listing of embedded polylines, 2d vectors and the
// plug-in tables (kit steps: a geometry value and a collection).
// DXF readers take a group only under the code its writer uses (the kit's
// rule).
#include "db/dbpl.h"
#include "ge/vector2d.h"
#include "vltmodulekit/fields/collection.h"
#include "vltmodulekit/geometryvalue.h"
#include "vltmodulekit/record.h"

#include <map>
#include <string>
#include <vector>

namespace vlt::slabparts {

using PluginTable = std::map<CString, AcDbObjectId>;

// An embedded polyline in listings: its vertex count and closure.
std::wstring polylineText(const AcDbPolyline& polyline);

// A 2d vector through the host's geometry filing (two reals, DXF 11); a
// failed binary read leaves the reader's zeros.
template <class T>
vlt::kit::GeometryValue<T, AcGeVector2d> vectorValue(AcGeVector2d T::*member) {
  auto step = vlt::kit::geometryValue<T, AcGeVector2d>(member, [](const AcGeVector2d& v) {
    return vlt::kit::listingTextOf(v);
  });
  step.takesFailedRead = true;
  return step;
}

// The plug-in table: a 32-bit count (DXF 90), then name (1) and hard
// ownership id (360) per entry in name order. Readers empty the table first;
// a later entry of a name replaces an earlier one; a negative count fails
// the read, entries are taken while the data lasts.
struct PluginEntry {
  CString name;
  AcDbObjectId id;
  static void describe(vlt::kit::Fields<PluginEntry>& f);
};
std::wstring pluginsText(const PluginTable& table);

template <class T>
vlt::kit::Collection<T, PluginEntry> pluginTable(PluginTable T::*member) {
  vlt::kit::Collection<T, PluginEntry> c;
  c.entries = [member](const T& o) {
    std::vector<PluginEntry> all;
    for (const auto& [name, id] : o.*member) all.push_back({name, id});
    return all;
  };
  c.clear = [member](T& o) { (o.*member).clear(); };
  c.add = [member](T& o, PluginEntry&& e) { (o.*member)[e.name] = e.id; };
  c.listing = [member](const T& o) { return pluginsText(o.*member); };
  return c;
}

// The head of every record of the module: the subclass marker, the 32-bit
// version (DXF 90), the notice under the editor application's name, 52 for
// a DXF record without the marker.
template <class T>
vlt::kit::Record<T>& componentRecord(vlt::kit::Record<T>& r, const wchar_t* subclass) {
  using vlt::kit::Item;
  return r.subclass(subclass)
      .version(Item::Int32, T::mc_VERSION, {90, Item::Int32})
      .warnAs(L"VLT_ConstrComp.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
}

}  // namespace vlt::slabparts
