// Feeds arbitrary bytes to the binary drawing reader. An input that starts
// like a drawing gets its body length and checksum made to match, so that
// changed bytes reach the sections and records rather than stopping at the
// checksum (the tests show that a wrong length or checksum is refused). A
// drawing that reads is written again in both formats: what the readers
// accept, the writers must handle.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "db/dbdatabase.h"
#include "db/drawingfile.h"

namespace {

constexpr char kMagic[8] = {'V', 'L', 'T', 'D', 'W', 'G', '\r', '\n'};
constexpr std::size_t kBodyLengthAt = 8 + 4 + 4 + 4;
constexpr std::size_t kPrologueSize = kBodyLengthAt + 8;

void putLittleEndian(std::uint8_t* at, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  if (bytes.size() >= kPrologueSize + 4 && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0) {
    const std::size_t body = bytes.size() - kPrologueSize - 4;
    putLittleEndian(bytes.data() + kBodyLengthAt, body, 8);
    const std::uint32_t crc = vlt::host::crc32(std::span<const std::uint8_t>(bytes).first(kPrologueSize + body));
    putLittleEndian(bytes.data() + kPrologueSize + body, crc, 4);
  }
  AcDbDatabase db(false, true);
  if (vlt::host::readDrawing(db, bytes).ok()) {
    std::vector<std::uint8_t> again;
    vlt::host::writeDrawing(db, again);
    std::string text;
    vlt::host::writeDxf(db, text);
  }
  return 0;
}
