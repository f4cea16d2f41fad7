// The frames of object records in format 5 (see drawingrecord.h).
#include "files/drawingrecord.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>

namespace vlt::host {

// Writes object records as format 5 frames at the end of a caller's buffer, and packs or unpacks
// the graphics they carry. Handles and owners go out as differences from the frame before, so one
// writer has to serve a section from its first record on, in the order it is read back. Graphics
// not yet packed pass through packGraphics, whose empty answer means they are stored raw.
// unpackGraphics undoes this by the frame's graphicsSize, where 0 marks raw bytes.
void RecordFrameWriter::append(const RecordFrame& frame, const std::vector<DwgReference>& references) {
  // Laid out in room for the longest numbers, then cut to what they took.
  const std::size_t start = out_.size();
  const std::size_t most = compact::maxVarintBytes(64);
  // (seven numbers, the unpacked size of packed graphics, two a reference)
  out_.resize(start + most * (8 + 2 * references.size()) + frame.fields.size() + frame.graphics.size());
  // A raw pointer into the buffer: nothing may grow `out_` before the final cut, or `at` would
  // dangle.
  std::uint8_t* at = out_.data() + start;
  auto number = [&at](std::uint64_t value) { at += compact::putVarint(at, value); };
  // The unsigned subtraction wraps and zigzag keeps small steps back short: handle 0x2F after 0x30
  // differs by -1, stored as 1.
  number(compact::zigzag<64>(frame.handle - handle_));
  handle_ = frame.handle;
  number((std::uint64_t{frame.classIndex} << 1) | (frame.encoding == FilerEncoding::kFixed ? 1 : 0));
  number(compact::zigzag<64>(frame.owner - owner_));
  owner_ = frame.owner;
  number(frame.baseOffset);
  number(frame.fields.size());
  if (!frame.fields.empty()) std::memcpy(at, frame.fields.data(), frame.fields.size());
  at += frame.fields.size();
  number(references.size());
  std::uint64_t previous = frame.owner;
  for (const DwgReference& ref : references) {
    const std::uint64_t target = ref.id.isNull() || ref.id.isErased() ? 0 : ref.id.handle().value();
    const std::uint64_t difference = compact::zigzag<64>(target - previous);
    previous = target;
    const auto kind = static_cast<std::uint64_t>(ref.kind) & 3;
    // Shifting by two leaves 62 bits, and the all-ones value is the mark itself, so differences
    // from there up go in a number of their own. A target 2 above the previous one with kind 1
    // gives 4 << 2 | 1 = 17.
    if (difference < kReferenceEscape) {
      number((difference << 2) | kind);
    } else {
      number((kReferenceEscape << 2) | kind);
      number(difference);
    }
  }
  // Graphics a frame holds packed already go as they are.
  const std::vector<std::uint8_t> packing = frame.graphicsSize != 0 ? std::vector<std::uint8_t>() : packGraphics(frame.graphics);
  const std::span<const std::uint8_t> packed = frame.graphicsSize != 0 ? frame.graphics : std::span<const std::uint8_t>(packing);
  const std::uint64_t unpackedSize = frame.graphicsSize != 0 ? frame.graphicsSize : frame.graphics.size();
  if (packed.empty()) {
    number(std::uint64_t{frame.graphics.size()} << 1);
    if (!frame.graphics.empty()) std::memcpy(at, frame.graphics.data(), frame.graphics.size());
    at += frame.graphics.size();
  } else {
    // The length ahead of the block counts this size too, so it is encoded aside first: 2 bytes of
    // it and a 300 byte stream give 302 << 1 | 1 = 605.
    std::uint8_t size[16];
    const std::size_t sizeBytes = compact::putVarint(size, unpackedSize);
    number((std::uint64_t{sizeBytes + packed.size()} << 1) | 1);
    std::memcpy(at, size, sizeBytes);
    at += sizeBytes;
    std::memcpy(at, packed.data(), packed.size());
    at += packed.size();
  }
  out_.resize(static_cast<std::size_t>(at - out_.data()));
}

namespace {

// Graphics this small gain nothing worth a stream's framing.
constexpr std::size_t kSmallestPacked = 64;

struct CompressorFree {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
struct DecompressorFree {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

std::vector<std::uint8_t> packGraphics(std::span<const std::uint8_t> graphics) {
  if (graphics.size() < kSmallestPacked) return {};
  // A fast level: the graphics of custom entities are made at every save.
  thread_local std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(libdeflate_alloc_compressor(1));
  if (!compressor) return {};
  std::vector<std::uint8_t> packed(graphics.size());
  // The output has no more room than the input, and libdeflate answers 0 when the stream does not
  // fit.
  const std::size_t size =
      libdeflate_deflate_compress(compressor.get(), graphics.data(), graphics.size(), packed.data(), packed.size());
  // Packed only where that saves more than the size it has to give.
  if (size == 0 || size + compact::maxVarintBytes(64) >= graphics.size()) return {};
  packed.resize(size);
  return packed;
}

bool unpackGraphics(const RecordFrame& frame, std::vector<std::uint8_t>& graphics) {
  if (frame.graphicsSize == 0) {
    graphics.assign(frame.graphics.begin(), frame.graphics.end());
    return true;
  }
  thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(libdeflate_alloc_decompressor());
  graphics.resize(static_cast<std::size_t>(frame.graphicsSize));
  // Given a place for the size, libdeflate also accepts a stream that ends early, so the size is
  // compared as well.
  std::size_t size = 0;
  const bool unpacked = decompressor &&
                        libdeflate_deflate_decompress(decompressor.get(), frame.graphics.data(), frame.graphics.size(),
                                                      graphics.data(), graphics.size(), &size) == LIBDEFLATE_SUCCESS &&
                        size == graphics.size();
  if (!unpacked) graphics.clear();
  return unpacked;
}

}  // namespace vlt::host
