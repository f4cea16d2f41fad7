#pragma once
// What the module's records share beside the kit's fields: the head of
// every record, the listing of embedded polylines, 2d vectors and the
// plug-in tables (each one step object with its four directions).
// DXF readers take a group only under the code its writer uses (the kit's
// rule).
#include "db/dbpl.h"
#include "ge/vector2d.h"
#include "vltmodulekit/record.h"

#include <map>
#include <string>

namespace vlt::slabparts {

using PluginTable = std::map<CString, AcDbObjectId>;

// An embedded polyline in listings: its vertex count and closure.
std::wstring polylineText(const AcDbPolyline& polyline);

// A 2d vector through the host's geometry filing (two reals, DXF 11).
void writeVector(const AcGeVector2d& vector, AcDbDwgFiler& filer);
void readVector(AcGeVector2d& vector, AcDbDwgFiler& filer);
void writeVector(const AcGeVector2d& vector, AcDbDxfFiler& filer);
bool readVector(AcGeVector2d& vector, AcDbDxfFiler& filer);
template <class T>
struct VectorRecord {
  AcGeVector2d T::*member;
  void dwgOut(const T& o, AcDbDwgFiler& f) const { writeVector(o.*member, f); }
  void dwgIn(T& o, AcDbDwgFiler& f, int) const { readVector(o.*member, f); }
  void dxfOut(const T& o, AcDbDxfFiler& f) const { writeVector(o.*member, f); }
  bool dxfIn(T& o, AcDbDxfFiler& f, int) const { return readVector(o.*member, f); }
  std::wstring text(const T& o) const { return vlt::kit::listingTextOf(o.*member); }
};

// The plug-in table: a 32-bit count (DXF 90), then name (1) and hard
// ownership id (360) per entry in name order. Readers empty the table first;
// a later entry of a name replaces an earlier one; a negative count or one
// beyond the data fails the read.
void writePlugins(const PluginTable& table, AcDbDwgFiler& filer);
void readPlugins(PluginTable& table, AcDbDwgFiler& filer);
void writePlugins(const PluginTable& table, AcDbDxfFiler& filer);
bool readPlugins(PluginTable& table, AcDbDxfFiler& filer);
std::wstring pluginsText(const PluginTable& table);

template <class T>
struct PluginRecord {
  PluginTable T::*member;
  void dwgOut(const T& o, AcDbDwgFiler& f) const { writePlugins(o.*member, f); }
  void dwgIn(T& o, AcDbDwgFiler& f, int) const { readPlugins(o.*member, f); }
  void dxfOut(const T& o, AcDbDxfFiler& f) const { writePlugins(o.*member, f); }
  bool dxfIn(T& o, AcDbDxfFiler& f, int) const { return readPlugins(o.*member, f); }
  std::wstring text(const T& o) const { return pluginsText(o.*member); }
};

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
