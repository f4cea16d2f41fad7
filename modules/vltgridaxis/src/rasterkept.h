#pragma once
// What a raster read from a drawing file keeps of its record until it is
// first needed: the bytes after its own axis part, the record's references
// and the filer settings they were written under, and its place in its
// drawing's list of rasters that keep theirs (axisraster_filing.cpp).
#include "db/binarydwgfiler.h"
#include "vltgridaxis/axisraster.h"

#include <cstdint>
#include <vector>

struct VLT_CAxisRaster::Kept {
  std::vector<std::uint8_t> bytes;
  std::vector<vlt::host::DwgReference> references;
  vlt::host::FilerEncoding encoding = vlt::host::FilerEncoding::kFixed;
  std::uint32_t formatVersion = 0;
  AcDb::AcDbDwgVersion dwgVersion = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  AcDbDatabase* database = nullptr;
  std::size_t slot = 0;
};

namespace vlt::gridaxis {

// The rasters of each drawing that keep their records, in the order they
// were read: the first one asked for reads them all in one pass (as an
// eager read would have at the open), so that reading members does not
// alternate with drawing them. A raster that goes, or reads its record
// again, leaves its place empty.
class KeptRasters {
 public:
  // The place of a raster in no list.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // The raster's place in its drawing's list.
  static std::size_t add(AcDbDatabase* db, VLT_CAxisRaster* raster);
  static void remove(AcDbDatabase* db, std::size_t slot);
  // Every raster of the drawing that still keeps its record; the drawing's
  // list goes.
  static std::vector<VLT_CAxisRaster*> take(AcDbDatabase* db);
};

// The member axes rasters made on this thread to read them, for tests.
std::uint64_t& membersMade();

}  // namespace vlt::gridaxis
