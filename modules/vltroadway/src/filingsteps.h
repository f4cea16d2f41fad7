#pragma once
// Record steps the road-alignment classes share beside the kit's plain
// fields: the optional normal of the DXF forms, counts, point maps keyed by
// station, the station maps and lists of soft pointers.
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "dwgio.h"
#include "vltmodulekit/record.h"
#include "vltroadway/station.h"
#include "vltroadway/values.h"

#include <map>
#include <vector>
#include <memory>
#include <string>
#include <utility>

namespace vlt::roadway {

// The DXF normal (210): written when the filer asks for defaults or it is
// not (0, 0, 1); a record without it has (0, 0, 1). Binary: always.
template <class T>
struct NormalStep {
  AcGeVector3d T::*member;

  void dwgOut(const T& o, AcDbDwgFiler& f) const { vlt::kit::writeDwg(f, vlt::kit::Item::Vector3d, o.*member); }
  void dwgIn(T& o, AcDbDwgFiler& f, int) const { vlt::kit::readDwg(f, vlt::kit::Item::Vector3d, o.*member); }
  void dxfOut(const T& o, AcDbDxfFiler& f) const {
    if (f.includesDefaultValues() || !(o.*member).isEqualTo(AcGeVector3d::kZAxis)) f.writeVector3d(210, o.*member);
  }
  bool dxfIn(T& o, AcDbDxfFiler& f, int) const {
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
  }
  std::wstring text(const T& o) const { return vlt::kit::listingTextOf(o.*member); }
};

// A count under 90; a negative one fails the filer.
bool takeCount(AcDbDxfFiler& filer, Adesk::Int32& count);

// A count of what a later step reads (binary Int32, DXF 90): the writer
// gives the size `counted` answers, the reader keeps the count in `scratch`
// (a negative one fails the filer).
template <class T, class Counted>
struct CountStep {
  Adesk::Int32 T::*scratch;
  Counted counted;

  void dwgOut(const T& o, AcDbDwgFiler& f) const { dwg::putInt32(f, static_cast<Adesk::Int32>(counted(o))); }
  void dwgIn(T& o, AcDbDwgFiler& f, int) const {
    o.*scratch = dwg::getInt32(f);
    if (!dwg::soundCount(f, o.*scratch)) o.*scratch = 0;
  }
  void dxfOut(const T& o, AcDbDxfFiler& f) const { f.writeInt32(90, static_cast<Adesk::Int32>(counted(o))); }
  bool dxfIn(T& o, AcDbDxfFiler& f, int) const { return takeCount(f, o.*scratch); }
};
template <class T, class Counted>
CountStep<T, Counted> countStep(Adesk::Int32 T::*scratch, Counted counted) {
  return {scratch, std::move(counted)};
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

}  // namespace vlt::roadway
