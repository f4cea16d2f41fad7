// Unpacking the steel section's record list.
#include "insertedsteelsection/steelrecords.h"

#include "vlt_assert/smartassert.h"

#include <cstring>

namespace vlt::ck::steel {
namespace {

// Copies the value out byte by byte, because entries of varying length leave a record at any
// address and a direct cast could read misaligned data. Nothing is checked here: the caller must
// have made sure that offset plus the size of V lies within the data.
template <class V>
V at(const std::uint8_t* data, std::size_t offset) {
  V v{};
  std::memcpy(&v, data + offset, sizeof v);
  return v;
}

// The bytes a record of the kind reads; 0 for a kind nothing reads.
std::size_t bytesRead(std::int32_t kind) {
  switch (kind) {
    case kCentreMark:
    case kVertex: return 24;
    case kCircle: return 28;
    case kPlate: return 36;
    default: return 0;
  }
}

}  // namespace

std::vector<Record> unpack(const vlt::Blob& list) {
  std::vector<Record> out;
  const std::size_t size = list.size();
  if (size == 0) return out;
  VLT_ASSERT(size >= sizeof(std::uint32_t))(size);
  if (size < sizeof(std::uint32_t)) return out;
  const auto* data = static_cast<const std::uint8_t*>(list.data());
  const auto count = at<std::uint32_t>(data, 0);
  std::size_t offset = sizeof(std::uint32_t);
  for (std::uint32_t i = 0; i < count; ++i) {
    // Offset never passes size, so this unsigned subtraction cannot wrap. With one 24-byte vertex
    // the list is 32 bytes: offset goes from 4 to 8 after the length and to 32 after the record.
    if (size - offset < sizeof(std::int32_t)) break;
    const auto length = at<std::int32_t>(data, offset);
    offset += sizeof(std::int32_t);
    VLT_ASSERT(length >= 0)(length)(i);
    if (length < 0) break;
    const auto n = static_cast<std::size_t>(length);
    if (n > size - offset) break;
    const std::uint8_t* record = data + offset;
    // Moving on before the record is examined lets each later continue land on the next entry.
    offset += n;
    if (n == 0) continue;
    VLT_ASSERT(n >= sizeof(std::int32_t))(n)(i);
    if (n < sizeof(std::int32_t)) continue;
    Record r;
    r.kind = at<std::int32_t>(record, 0);
    const std::size_t needed = bytesRead(r.kind);
    // A kind not read here still yields an entry, holding its kind alone: code, points and bytes
    // keep their defaults.
    if (needed == 0) {
      out.push_back(std::move(r));
      continue;
    }
    VLT_ASSERT(n >= needed)(n)(needed);
    if (n < needed) continue;
    r.code = at<std::int32_t>(record, 8);
    r.first = AcGePoint2d(at<float>(record, 16), at<float>(record, 20));
    if (r.kind == kCircle) r.radius = at<float>(record, 24);
    if (r.kind == kPlate) {
      r.second = AcGePoint2d(at<float>(record, 24), at<float>(record, 28));
      r.thickness = at<float>(record, 32);
    }
    r.bytes.assign(record, static_cast<std::uint32_t>(n));
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace vlt::ck::steel
