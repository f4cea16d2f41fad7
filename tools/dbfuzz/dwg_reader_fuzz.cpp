// Feeds arbitrary bytes to the binary drawing reader (see drawing_input.h
// for the checksum). A drawing that reads is written again in both formats:
// what the readers accept, the writers must handle.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "db/dbdatabase.h"
#include "db/drawingfile.h"
#include "drawing_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes = vlt::fuzz::withMatchingChecksum(data, size);
  AcDbDatabase db(false, true);
  if (vlt::host::readDrawing(db, bytes).ok()) {
    std::vector<std::uint8_t> again;
    vlt::host::writeDrawing(db, again);
    std::string text;
    vlt::host::writeDxf(db, text);
  }
  return 0;
}
