// The frames of object records in format 4 (see drawingrecord.h).
#include "files/drawingrecord.h"

#include <cstring>

namespace vlt::host {

void RecordFrameWriter::append(const RecordFrame& frame, const std::vector<DwgReference>& references) {
  // Laid out in room for the longest numbers, then cut to what they took.
  const std::size_t start = out_.size();
  const std::size_t most = compact::maxVarintBytes(64);
  out_.resize(start + most * (7 + 2 * references.size()) + frame.fields.size() + frame.graphics.size());
  std::uint8_t* at = out_.data() + start;
  auto number = [&at](std::uint64_t value) { at += compact::putVarint(at, value); };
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
    if (difference < kReferenceEscape) {
      number((difference << 2) | kind);
    } else {
      number((kReferenceEscape << 2) | kind);
      number(difference);
    }
  }
  number(frame.graphics.size());
  if (!frame.graphics.empty()) std::memcpy(at, frame.graphics.data(), frame.graphics.size());
  at += frame.graphics.size();
  out_.resize(static_cast<std::size_t>(at - out_.data()));
}

}  // namespace vlt::host
