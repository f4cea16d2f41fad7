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
