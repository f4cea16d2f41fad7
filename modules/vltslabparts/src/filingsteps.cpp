// The record steps the module's classes share.
#include "filingsteps.h"

#include "db/gedwgio.h"
#include "db/gedxfio.h"


namespace vlt::slabparts {

namespace {

// A status the callee answered without leaving it in the filer.
template <class Filer>
void keepFailure(Filer& filer, Acad::ErrorStatus es) {
  if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
}

}  // namespace

void writeVector(const AcGeVector2d& vector, AcDbDwgFiler& filer) {
  keepFailure(filer, AcGeDwgIO::outFields(&filer, vector));
}

void readVector(AcGeVector2d& vector, AcDbDwgFiler& filer) { keepFailure(filer, AcGeDwgIO::inFields(&filer, vector)); }

void writeVector(const AcGeVector2d& vector, AcDbDxfFiler& filer) {
  keepFailure(filer, AcGeDxfIO::outFields(&filer, vector));
}

bool readVector(AcGeVector2d& vector, AcDbDxfFiler& filer) {
  keepFailure(filer, AcGeDxfIO::inFields(&filer, vector));
  return filer.filerStatus() == Acad::eOk;
}

std::wstring polylineText(const AcDbPolyline& polyline) {
  return std::to_wstring(polyline.numVerts()) + L" vertices, " + (polyline.isClosed() ? L"closed" : L"open");
}

void writePlugins(const PluginTable& table, AcDbDwgFiler& filer) {
  filer.writeInt32(static_cast<Adesk::Int32>(table.size()));
  for (const auto& [name, id] : table) {
    filer.writeString(name.GetString());
    filer.writeHardOwnershipId(AcDbHardOwnershipId(id));
  }
}

void readPlugins(PluginTable& table, AcDbDwgFiler& filer) {
  table.clear();
  Adesk::Int32 count = 0;
  filer.readInt32(&count);
  if (filer.filerStatus() != Acad::eOk) return;
  if (count < 0) {
    filer.setFilerStatus(Acad::eDwgReadFailed);
    return;
  }
  // Entries are taken while the data lasts: a count beyond it fails at the
  // first missing entry.
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString name;
    AcDbObjectId id;
    vlt::kit::readDwg(filer, vlt::kit::Item::String, name);
    vlt::kit::readDwg(filer, vlt::kit::Item::HardOwnership, id);
    if (filer.filerStatus() != Acad::eOk) return;
    table[name] = id;
  }
}

void writePlugins(const PluginTable& table, AcDbDxfFiler& filer) {
  filer.writeInt32(90, static_cast<Adesk::Int32>(table.size()));
  for (const auto& [name, id] : table) {
    filer.writeString(1, name.GetString());
    filer.writeObjectId(360, id);
  }
}

bool readPlugins(PluginTable& table, AcDbDxfFiler& filer) {
  table.clear();
  Adesk::Int32 count = 0;
  if (!vlt::kit::takeGroup(filer, 90, count)) return false;
  if (count < 0) {
    vlt::kit::refuseGroup(filer, 90);
    return false;
  }
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString name;
    AcDbObjectId id;
    if (!vlt::kit::takeGroup(filer, 1, name) || !vlt::kit::takeGroup(filer, 360, id)) return false;
    table[name] = id;
  }
  return true;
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
