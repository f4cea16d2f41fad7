#pragma once
// Record steps the road-alignment classes share beside the kit's plain
// fields: the optional normal of the DXF forms, counts, point maps keyed by
// station, the station maps, the reserved byte and the end marker.
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "dwgio.h"
#include "vltmodulekit/record.h"
#include "vltroadway/station.h"
#include "vltroadway/values.h"

#include <map>
#include <vector>
#include <memory>

namespace vlt::roadway {

// The DXF normal (210): written when the filer asks for defaults or it is
// not (0, 0, 1); a record without it has (0, 0, 1). Binary: always.
template <class T>
vlt::kit::Step<T> normalStep(AcGeVector3d T::*member) {
  vlt::kit::Step<T> step;
  step.dwgOut = [member](const T& o, AcDbDwgFiler& f) { vlt::kit::writeDwg(f, vlt::kit::Item::Vector3d, o.*member); };
  step.dwgIn = [member](T& o, AcDbDwgFiler& f, int) { vlt::kit::readDwg(f, vlt::kit::Item::Vector3d, o.*member); };
  step.dxfOut = [member](const T& o, AcDbDxfFiler& f) {
    if (f.includesDefaultValues() || !(o.*member).isEqualTo(AcGeVector3d::kZAxis)) f.writeVector3d(210, o.*member);
  };
  step.dxfIn = [member](T& o, AcDbDxfFiler& f, int) {
    o.*member = AcGeVector3d::kZAxis;
    resbuf item{};
    if (f.readResBuf(&item) != Acad::eOk) return false;
    if (item.restype != 210) {
      f.pushBackItem();
      return true;
    }
    if (vlt::kit::takeDxf(f, item, o.*member)) return true;
    vlt::kit::refuseGroup(f, 210);
    return false;
  };
  step.text = [member](const T& o) { return vlt::kit::listingTextOf(o.*member); };
  return step;
}

// A count under 90; a negative one fails the filer.
bool takeCount(AcDbDxfFiler& filer, Adesk::Int32& count);

// A count of what a later step reads (binary Int32, DXF 90): the writer
// gives the size, the reader keeps the count in `scratch` (a negative one
// fails the filer).
template <class T, class Counted>
vlt::kit::Step<T> countStep(Adesk::Int32 T::*scratch, Counted counted) {
  vlt::kit::Step<T> step;
  step.dwgOut = [counted](const T& o, AcDbDwgFiler& f) { dwg::putInt32(f, static_cast<Adesk::Int32>(counted(o))); };
  step.dwgIn = [scratch](T& o, AcDbDwgFiler& f, int) {
    o.*scratch = dwg::getInt32(f);
    if (!dwg::soundCount(f, o.*scratch)) o.*scratch = 0;
  };
  step.dxfOut = [counted](const T& o, AcDbDxfFiler& f) { f.writeInt32(90, static_cast<Adesk::Int32>(counted(o))); };
  step.dxfIn = [scratch](T& o, AcDbDxfFiler& f, int) { return takeCount(f, o.*scratch); };
  return step;
}

// A map of owned points keyed by station; `replaceLater` decides which of two
// points of one key stays (the other is deleted).
template <class P>
void insertByStation(std::map<int, P*>& map, std::unique_ptr<P> point, bool replaceLater) {
  const int key = vltv_station_real2sword(point->getStation());
  auto [at, inserted] = map.emplace(key, nullptr);
  if (inserted || replaceLater) {
    delete at->second;
    at->second = point.release();
  }
}

template <class P>
void deleteAll(std::map<int, P*>& map) {
  for (auto& [key, point] : map) delete point;
  map.clear();
}

// The station maps of a band: count, then key (90), station text (1),
// point, value (40) per entry; an entry read under a key already held
// replaces it; a negative count fails the filer.
void writeStationsDwg(const VLT_COrdinateMap& map, AcDbDwgFiler& filer);
void readStationsDwg(VLT_COrdinateMap& map, AcDbDwgFiler& filer);
void writeStationsDxf(const VLT_COrdinateMap& map, AcDbDxfFiler& filer);
bool readStationsDxf(VLT_COrdinateMap& map, AcDbDxfFiler& filer);
std::wstring stationsText(const VLT_COrdinateMap& map);

// A list of soft pointers: its count (binary Int32, DXF 90), then each id
// (DXF 330). Readers replace the list; a negative count, or one beyond the
// data, fails the filer.
void writeIdsDwg(const std::vector<AcDbObjectId>& ids, AcDbDwgFiler& filer);
void readIdsDwg(std::vector<AcDbObjectId>& ids, AcDbDwgFiler& filer);
void writeIdsDxf(const std::vector<AcDbObjectId>& ids, AcDbDxfFiler& filer);
bool readIdsDxf(std::vector<AcDbObjectId>& ids, AcDbDxfFiler& filer);

// The reserved byte as a one-byte chunk (DXF 310).
template <class T>
vlt::kit::Step<T> reservedByteStep(char T::*member) {
  vlt::kit::Step<T> step;
  step.dwgOut = [member](const T& o, AcDbDwgFiler& f) { dwg::putByte(f, o.*member); };
  step.dwgIn = [member](T& o, AcDbDwgFiler& f, int) { o.*member = dwg::getByte(f); };
  step.dxfOut = [member](const T& o, AcDbDxfFiler& f) {
    char byte = o.*member;
    ads_binary chunk{};
    chunk.clen = 1;
    chunk.buf = &byte;
    f.writeBChunk(310, chunk);
  };
  step.dxfIn = [member](T& o, AcDbDxfFiler& f, int) {
    resbuf item{};
    if (!vlt::kit::expectGroup(f, item, 310)) return false;
    o.*member = item.resval.rbinary.clen > 0 && item.resval.rbinary.buf != nullptr ? item.resval.rbinary.buf[0] : 0;
    return true;
  };
  return step;
}

}  // namespace vlt::roadway
