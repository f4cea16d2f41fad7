// The record steps the road-alignment classes share.
#include "filingsteps.h"

#include "vlt_assert/status_check.h"

namespace vlt::roadway {

// Files the station maps and the soft pointer lists, each as a count followed by its entries, in a
// binary and a DXF form. Writers walk the container in its own order, and readers clear it, check
// the count and then take entry by entry until one fails. Binary readers return nothing and leave
// a failure in the filer's status, while DXF readers also answer false. The order of items within
// an entry has to stay the same in the writer and the reader of a form.
bool takeCount(AcDbDxfFiler& filer, Adesk::Int32& count) {
  count = 0;
  if (!vlt::kit::takeGroup(filer, 90, count)) return false;
  if (count >= 0) return true;
  // Reset before refusing, so a caller that ignores the result loops zero times instead of holding
  // a negative count.
  count = 0;
  vlt::kit::refuseGroup(filer, 90);
  return false;
}

void writeStationsDwg(const VLT_COrdinateMap& map, AcDbDwgFiler& filer) {
  dwg::putInt32(filer, static_cast<Adesk::Int32>(map.size()));
  for (const auto& [key, station] : map) {
    dwg::putInt32(filer, key);
    dwg::putString(filer, station.strStation);
    VLT_ASSERT_STATUS(AcGeDwgIO::outFields(&filer, station.ptDraw));
    dwg::putDouble(filer, station.dValue);
  }
}

void readStationsDwg(VLT_COrdinateMap& map, AcDbDwgFiler& filer) {
  // Emptied before the count is read: a record with a bad count leaves an empty map, not the old
  // entries.
  map.clear();
  const Adesk::Int32 count = dwg::getInt32(filer);
  if (!dwg::soundCount(filer, count)) return;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    const Adesk::Int32 key = dwg::getInt32(filer);
    ORDINATE_VALUE station;
    station.strStation = dwg::getString(filer);
    VLT_ASSERT_STATUS(AcGeDwgIO::inFields(&filer, station.ptDraw));
    station.dValue = dwg::getDouble(filer);
    // Tested before the entry is stored, since the getters return zeros after a failure. If the
    // data ends within the third of five entries, the first two stay and the third is dropped.
    if (filer.filerStatus() != Acad::eOk) return;
    map[key] = station;
  }
}

void writeStationsDxf(const VLT_COrdinateMap& map, AcDbDxfFiler& filer) {
  filer.writeInt32(90, static_cast<Adesk::Int32>(map.size()));
  for (const auto& [key, station] : map) {
    filer.writeInt32(90, key);
    filer.writeString(1, station.strStation.GetString());
    AcGeDxfIO::outFields(&filer, station.ptDraw);
    filer.writeDouble(40, station.dValue);
  }
}

bool readStationsDxf(VLT_COrdinateMap& map, AcDbDxfFiler& filer) {
  map.clear();
  Adesk::Int32 count = 0;
  if (!takeCount(filer, count)) return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 key = 0;
    ORDINATE_VALUE station;
    if (!vlt::kit::takeGroup(filer, 90, key) || !vlt::kit::takeGroup(filer, 1, station.strStation)) return false;
    // Both the result of the point read and the filer's own status must be good before the value
    // group is taken.
    if (AcGeDxfIO::inFields(&filer, station.ptDraw) != Acad::eOk || filer.filerStatus() != Acad::eOk) return false;
    if (!vlt::kit::takeGroup(filer, 40, station.dValue)) return false;
    map[key] = station;
  }
  return true;
}

void writeIdsDwg(const std::vector<AcDbObjectId>& ids, AcDbDwgFiler& filer) {
  dwg::putInt32(filer, static_cast<Adesk::Int32>(ids.size()));
  for (const AcDbObjectId& id : ids) VLT_ASSERT_STATUS(filer.writeSoftPointerId(AcDbSoftPointerId(id)));
}

void readIdsDwg(std::vector<AcDbObjectId>& ids, AcDbDwgFiler& filer) {
  ids.clear();
  const Adesk::Int32 count = dwg::getInt32(filer);
  if (!dwg::soundCount(filer, count)) return;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    filer.readSoftPointerId(&id);
    // The list grows by one id per good read and nothing is reserved from the count, so a count
    // far beyond the data ends here at the first failed read.
    if (filer.filerStatus() != Acad::eOk) return;
    ids.push_back(id);
  }
}

void writeIdsDxf(const std::vector<AcDbObjectId>& ids, AcDbDxfFiler& filer) {
  filer.writeInt32(90, static_cast<Adesk::Int32>(ids.size()));
  for (const AcDbObjectId& id : ids) filer.writeObjectId(330, id);
}

bool readIdsDxf(std::vector<AcDbObjectId>& ids, AcDbDxfFiler& filer) {
  ids.clear();
  Adesk::Int32 count = 0;
  if (!takeCount(filer, count)) return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbObjectId id;
    // A missing or different group ends the read with false; the ids taken before it stay in the
    // list.
    if (!vlt::kit::takeGroup(filer, 330, id)) return false;
    ids.push_back(id);
  }
  return true;
}

std::wstring stationsText(const VLT_COrdinateMap& map) {
  std::wstring text;
  for (const auto& [key, station] : map) {
    if (!text.empty()) text += L", ";
    text += std::wstring(station.strStation.GetString()) + L" " + vlt::kit::listingReal(station.dValue);
  }
  // Each entry adds at least the blank between station and value, so the text is empty only for an
  // empty map.
  return text.empty() ? L"none" : text;
}

}  // namespace vlt::roadway
