// Feeds arbitrary text to the DXF reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/dbdatabase.h"
#include "db/drawingfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcDbDatabase db(false, true);
  vlt::host::readDxf(db, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
