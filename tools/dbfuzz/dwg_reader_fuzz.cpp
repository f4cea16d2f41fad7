// Feeds arbitrary bytes to the binary drawing reader.
#include <cstddef>
#include <cstdint>
#include <span>

#include "db/dbdatabase.h"
#include "db/drawingfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcDbDatabase db(false, true);
  vlt::host::readDrawing(db, std::span<const std::uint8_t>(data, size));
  return 0;
}
