// Round trips: a drawing that reads (binary when it starts like one, else
// DXF) is written in both formats, and both are read back. What was written
// must read back: a drawing written that does not read is a crash here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/textcodec.h"
#include "db/dbdatabase.h"
#include "db/drawingfile.h"
#include "drawing_input.h"

namespace {

[[noreturn]] void writtenButUnreadable(const char* format, const vlt::host::DrawingFileResult& result) {
  std::fprintf(stderr, "written %s does not read back: %s\n", format, vlt::host::wideToUtf8(result.message).c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes = vlt::fuzz::withMatchingChecksum(data, size);
  AcDbDatabase db(false, true);
  const bool binary = vlt::fuzz::looksLikeDrawing(bytes);
  const auto read = binary ? vlt::host::readDrawing(db, bytes)
                           : vlt::host::readDxf(db, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!read.ok()) return 0;

  std::vector<std::uint8_t> drawing;
  if (vlt::host::writeDrawing(db, drawing).ok()) {
    AcDbDatabase back(false, true);
    if (const auto result = vlt::host::readDrawing(back, drawing); !result.ok()) writtenButUnreadable("drawing", result);
  }
  std::string text;
  if (vlt::host::writeDxf(db, text).ok()) {
    AcDbDatabase back(false, true);
    if (const auto result = vlt::host::readDxf(back, text); !result.ok()) writtenButUnreadable("DXF", result);
  }
  return 0;
}
