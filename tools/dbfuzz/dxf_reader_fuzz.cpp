// Feeds arbitrary text to the DXF reader. A drawing that reads is written
// again in both formats: what the reader accepts, the writers must handle.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/dbdatabase.h"
#include "db/drawingfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcDbDatabase db(false, true);
  if (vlt::host::readDxf(db, std::string_view(reinterpret_cast<const char*>(data), size)).ok()) {
    std::vector<std::uint8_t> bytes;
    vlt::host::writeDrawing(db, bytes);
    std::string text;
    vlt::host::writeDxf(db, text);
  }
  return 0;
}
