#pragma once
// Inserted steel sections for the tests: record lists made by hand and a
// profile of a type holding one.
#include "vltsection/insertedsteelsection.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vlt::ck::test::profiles {

using S = VLT_CKinsertedSteelSection;

inline const wchar_t* const kThick = L"StahlprofilDick";
inline const wchar_t* const kThin = L"StahlprofilD\u00fcnn";

// A record list: each record `size` bytes, kind at 0, code at 8, floats from 16.
class Records {
 public:
  Records& add(std::int32_t kind, std::int32_t code, std::vector<float> values, std::int32_t size = 36) {
    std::vector<std::uint8_t> r(static_cast<std::size_t>(std::max(size, 0)));
    put(r, 0, kind);
    put(r, 8, code);
    for (std::size_t i = 0; i < values.size(); ++i) put(r, 16 + 4 * i, values[i]);
    return entry(size, r);
  }
  Records& vertex(float x, float y, bool ends = false) { return add(101, ends ? 0x80 : 0, {x, y}); }
  // An entry of `length` whose bytes are `bytes` (fewer for a list that ends early).
  Records& entry(std::int32_t length, const std::vector<std::uint8_t>& bytes) {
    ++count_;
    const std::size_t at = body_.size();
    body_.resize(at + 4);
    std::memcpy(body_.data() + at, &length, 4);
    body_.insert(body_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  vlt::Blob blob() const {
    std::vector<std::uint8_t> all(4);
    std::memcpy(all.data(), &count_, 4);
    all.insert(all.end(), body_.begin(), body_.end());
    return vlt::Blob(all.data(), static_cast<std::uint32_t>(all.size()));
  }

 private:
  template <class V>
  static void put(std::vector<std::uint8_t>& r, std::size_t at, V v) {
    if (at + sizeof v <= r.size()) std::memcpy(r.data() + at, &v, sizeof v);
  }
  std::uint32_t count_ = 0;
  std::vector<std::uint8_t> body_;
};

inline Records unitSquare() {
  Records r;
  r.vertex(0, 0).vertex(1, 0).vertex(1, 1).vertex(0, 1).vertex(0, 0);
  return r;
}

inline S* profile(const wchar_t* type, const Records& records) {
  AcGePoint2dArray vertices;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1)})
    vertices.append(p);
  AcGePoint3dArray bulges;
  auto* s = new S(vertices, bulges, 2, 5, 7);
  s->setSteelSectionType(type);
  s->setSteelSectionTitle(L"HEB 200");
  vlt::Blob blob = records.blob();
  s->setBlob(blob);
  return s;
}

}  // namespace vlt::ck::test::profiles
