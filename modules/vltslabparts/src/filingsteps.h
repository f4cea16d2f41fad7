#pragma once
// The record steps the module's classes share beside the kit's plain
// fields: the binary end marker, embedded polylines, 2d vectors and the
// plug-in tables. DXF readers take a group only under the code its writer
// uses (the kit's rule).
#include "db/dbpl.h"
#include "ge/vector2d.h"
#include "vltmodulekit/record.h"

#include <map>
#include <string>

namespace vlt::slabparts {

using PluginTable = std::map<CString, AcDbObjectId>;

// A polyline's record inside another record, its entity part included.
void writePolylineDwg(const AcDbPolyline& polyline, AcDbDwgFiler& filer);
void readPolylineDwg(AcDbPolyline& polyline, AcDbDwgFiler& filer);
void writePolylineDxf(const AcDbPolyline& polyline, AcDbDxfFiler& filer);
bool readPolylineDxf(AcDbPolyline& polyline, AcDbDxfFiler& filer);
std::wstring polylineText(const AcDbPolyline& polyline);

// The 2d vector through the host's geometry filing.
void writeVectorDwg(const AcGeVector2d& vector, AcDbDwgFiler& filer);
void readVectorDwg(AcGeVector2d& vector, AcDbDwgFiler& filer);
void writeVectorDxf(const AcGeVector2d& vector, AcDbDxfFiler& filer);
bool readVectorDxf(AcGeVector2d& vector, AcDbDxfFiler& filer);

// The plug-in table: a 32-bit count (DXF 90), then name (1) and hard
// ownership id (360) per entry in name order. Readers empty the table first;
// a later entry of a name replaces an earlier one; a negative count or one
// beyond the data fails the read.
void writePluginsDwg(const PluginTable& table, AcDbDwgFiler& filer);
void readPluginsDwg(PluginTable& table, AcDbDwgFiler& filer);
void writePluginsDxf(const PluginTable& table, AcDbDxfFiler& filer);
bool readPluginsDxf(PluginTable& table, AcDbDxfFiler& filer);
std::wstring pluginsText(const PluginTable& table);

// The next group, which must have `code` and hold a value of the member's
// kind; otherwise the filer fails (the kit's statuses) and false.
template <class M>
bool takeGroup(AcDbDxfFiler& filer, int code, M& member) {
  resbuf item{};
  if (!vlt::kit::expectGroup(filer, item, code)) return false;
  if (vlt::kit::takeDxf(filer, item, member)) return true;
  vlt::kit::refuseGroup(filer, code);
  return false;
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

// An embedded polyline member.
template <class T, class Owner>
vlt::kit::Step<T> polylineStep(AcDbPolyline Owner::*member) {
  vlt::kit::Step<T> step;
  step.dwgOut = [member](const T& object, AcDbDwgFiler& filer) { writePolylineDwg(object.*member, filer); };
  step.dwgIn = [member](T& object, AcDbDwgFiler& filer, int) { readPolylineDwg(object.*member, filer); };
  step.dxfOut = [member](const T& object, AcDbDxfFiler& filer) { writePolylineDxf(object.*member, filer); };
  step.dxfIn = [member](T& object, AcDbDxfFiler& filer, int) { return readPolylineDxf(object.*member, filer); };
  step.text = [member](const T& object) { return polylineText(object.*member); };
  return step;
}

template <class T>
vlt::kit::Step<T> vectorStep(AcGeVector2d T::*member) {
  vlt::kit::Step<T> step;
  step.dwgOut = [member](const T& object, AcDbDwgFiler& filer) { writeVectorDwg(object.*member, filer); };
  step.dwgIn = [member](T& object, AcDbDwgFiler& filer, int) { readVectorDwg(object.*member, filer); };
  step.dxfOut = [member](const T& object, AcDbDxfFiler& filer) { writeVectorDxf(object.*member, filer); };
  step.dxfIn = [member](T& object, AcDbDxfFiler& filer, int) { return readVectorDxf(object.*member, filer); };
  step.text = [member](const T& object) {
    const AcGeVector2d& v = object.*member;
    const double xy[2] = {v.x, v.y};
    return vlt::kit::listingPoint(xy, 2);
  };
  return step;
}

template <class T>
vlt::kit::Step<T> pluginStep(PluginTable T::*member) {
  vlt::kit::Step<T> step;
  step.dwgOut = [member](const T& object, AcDbDwgFiler& filer) { writePluginsDwg(object.*member, filer); };
  step.dwgIn = [member](T& object, AcDbDwgFiler& filer, int) { readPluginsDwg(object.*member, filer); };
  step.dxfOut = [member](const T& object, AcDbDxfFiler& filer) { writePluginsDxf(object.*member, filer); };
  step.dxfIn = [member](T& object, AcDbDxfFiler& filer, int) { return readPluginsDxf(object.*member, filer); };
  step.text = [member](const T& object) { return pluginsText(object.*member); };
  return step;
}

}  // namespace vlt::slabparts
