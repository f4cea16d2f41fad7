// The binary filer's readers of compact reals against a plain decoder of
// the encoding: reals filed one by one (readDouble, readLoneReals and the
// geometry values of AcGeDwgIO) and a point's three under one byte of
// forms, whole and cut short at every byte.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "db/binarydwgfiler.h"
#include "db/gedwgio.h"
#include "filers/compactvalues.h"
#include "ge/point3d.h"

using vlt::host::BinaryDwgFiler;
using Bytes = std::vector<std::uint8_t>;

namespace {

std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

// One value of `form` at `at`, a byte at a time; false for malformed data.
bool plainValue(const Bytes& b, std::size_t& at, unsigned form, double& v) {
  switch (form) {
    case 0: v = 0.0; return true;
    case 1: {
      std::uint64_t word = 0;
      for (std::size_t i = 0;; ++i) {
        if (i == vlt::host::compact::maxVarintBytes(57) || at + i >= b.size()) return false;
        word |= std::uint64_t{b[at + i] & 0x7Fu} << (7 * i);
        if (b[at + i] < 0x80) {
          if ((word >> 57) != 0) return false;
          at += i + 1;
          break;
        }
      }
      v = static_cast<double>(static_cast<std::int64_t>(vlt::host::compact::unzigzag(word >> 3))) /
          vlt::host::compact::kPowersOfTen[word & 7];
      return true;
    }
    case 2: {
      if (b.size() - at < 4) return false;
      float f = 0;
      std::memcpy(&f, b.data() + at, 4);
      at += 4;
      v = f;
      return true;
    }
    default:
      if (b.size() - at < 8) return false;
      std::memcpy(&v, b.data() + at, 8);
      at += 8;
      return true;
  }
}

// `count` values under one byte of forms.
bool plainGroup(const Bytes& b, std::size_t& at, int count, double* v) {
  if (at >= b.size()) return false;
  const unsigned forms = b[at++];
  if ((forms >> (2 * count)) != 0) return false;
  for (int i = 0; i < count; ++i) {
    if (!plainValue(b, at, (forms >> (2 * i)) & 3, v[i])) return false;
  }
  return true;
}

// What a reader of `count` values leaves: the values, its answer, where it
// stands. A failure zeroes the value it stopped at and those after it and
// ends the data.
struct Read {
  double v[3] = {};
  Acad::ErrorStatus es = Acad::eOk;
  std::size_t at = 0;
};

Read plainLone(const Bytes& b) {
  Read r;
  for (int i = 0; i < 3; ++i) {
    if (!plainGroup(b, r.at, 1, &r.v[i])) {
      for (int k = i; k < 3; ++k) r.v[k] = 0.0;
      r.es = Acad::eInvalidInput;
      r.at = b.size();
      break;
    }
  }
  return r;
}

Read plainPoint(const Bytes& b) {
  Read r;
  if (!plainGroup(b, r.at, 3, r.v)) {
    r = Read{};
    r.es = Acad::eInvalidInput;
    r.at = b.size();
  }
  return r;
}

// The values a record holds: each form, decimals of every length up to one
// too long or too large, and forms no writer makes.
std::vector<Bytes> loneValues() {
  std::vector<Bytes> values = {{0x00}, {0x02, 0x00, 0x00, 0xC0, 0x3F}, {0x03, 1, 2, 3, 4, 5, 6, 0xF0, 0x3F},
                               {0x04}, {0x07, 1}};
  for (std::size_t length = 1; length <= 10; ++length) {
    for (const std::uint8_t last : {0x01, 0x2A, 0x7F}) {
      Bytes v{0x01};
      for (std::size_t i = 1; i < length; ++i) v.push_back(static_cast<std::uint8_t>(0x80 | (i * 37)));
      v.push_back(last);
      values.push_back(v);
    }
  }
  return values;
}

Bytes joined(std::initializer_list<const Bytes*> parts) {
  Bytes out;
  for (const Bytes* p : parts) out.insert(out.end(), p->begin(), p->end());
  return out;
}

void expectSame(const Read& got, const Read& want, const std::string& where) {
  EXPECT_EQ(got.es, want.es) << where;
  EXPECT_EQ(got.at, want.at) << where;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bitsOf(got.v[i]), bitsOf(want.v[i])) << where << ", value " << i;
}

// Three reals filed one by one: a value read alone, three in one call and a
// point through the geometry library's filer all read what the plain
// decoder reads, cut anywhere.
TEST(BinaryDwgFilerReals, LoneRealsReadAsThePlainDecoderReads) {
  const std::vector<Bytes> values = loneValues();
  int row = 0;
  for (std::size_t a = 0; a < values.size(); ++a) {
    const Bytes& first = values[a];
    const Bytes& second = values[(a + 7) % values.size()];
    const Bytes& third = values[(a + 3) % values.size()];
    const Bytes whole = joined({&first, &second, &third});
    for (std::size_t cut = 0; cut <= whole.size(); ++cut, ++row) {
      const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
      const Read want = plainLone(bytes);
      const std::string where = "row " + std::to_string(row);

      BinaryDwgFiler one(bytes, {});
      one.setEncoding(vlt::host::FilerEncoding::kCompact);
      Read byOne;
      for (double& v : byOne.v) {
        const Acad::ErrorStatus es = one.readDouble(&v);
        if (byOne.es == Acad::eOk) byOne.es = es;
      }
      byOne.at = static_cast<std::size_t>(one.tell());
      expectSame(byOne, want, where + " (readDouble)");

      BinaryDwgFiler all(bytes, {});
      all.setEncoding(vlt::host::FilerEncoding::kCompact);
      Read together;
      together.es = all.readLoneReals(together.v, 3);
      together.at = static_cast<std::size_t>(all.tell());
      expectSame(together, want, where + " (readLoneReals)");
      EXPECT_EQ(all.filerStatus(), want.es) << where;

      BinaryDwgFiler geometry(bytes, {});
      geometry.setEncoding(vlt::host::FilerEncoding::kCompact);
      AcGePoint3d p(7, 7, 7);
      Read point;
      point.es = AcGeDwgIO::inFields(&geometry, p);
      point.v[0] = p.x;
      point.v[1] = p.y;
      point.v[2] = p.z;
      point.at = static_cast<std::size_t>(geometry.tell());
      expectSame(point, want, where + " (AcGeDwgIO)");
    }
  }
}

// A point's three reals under one byte of forms, each of the values above.
TEST(BinaryDwgFilerReals, APointsRealsReadAsThePlainDecoderReads) {
  const std::vector<Bytes> values = loneValues();
  int row = 0;
  for (std::size_t a = 0; a < values.size(); ++a) {
    const Bytes* parts[3] = {&values[a], &values[(a + 5) % values.size()], &values[(a + 11) % values.size()]};
    Bytes whole{0};
    for (int i = 0; i < 3; ++i) {
      whole[0] = static_cast<std::uint8_t>(whole[0] | (((*parts[i])[0] & 3) << (2 * i)));
      whole.insert(whole.end(), parts[i]->begin() + 1, parts[i]->end());
    }
    // A form beyond the three values': the bits above them set.
    if (values[a][0] > 3) whole[0] = static_cast<std::uint8_t>(whole[0] | 0x40);
    for (std::size_t cut = 0; cut <= whole.size(); ++cut, ++row) {
      const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
      const Read want = plainPoint(bytes);
      BinaryDwgFiler in(bytes, {});
      in.setEncoding(vlt::host::FilerEncoding::kCompact);
      AcGePoint3d p(7, 7, 7);
      Read got;
      got.es = in.readPoint3d(&p);
      got.v[0] = p.x;
      got.v[1] = p.y;
      got.v[2] = p.z;
      got.at = static_cast<std::size_t>(in.tell());
      expectSame(got, want, "row " + std::to_string(row));
    }
  }
}

// A filer of a class derived from the binary one reads its reals its own
// way: the geometry values go through its readDouble.
TEST(BinaryDwgFilerReals, ADerivedFilersOwnDoubleReaderReadsGeometry) {
  struct Counting : BinaryDwgFiler {
    using BinaryDwgFiler::BinaryDwgFiler;
    int reads = 0;
    Acad::ErrorStatus readDouble(double* v) override {
      ++reads;
      *v = 2.5;
      return Acad::eOk;
    }
  };
  Counting in(Bytes{}, {});
  AcGePoint3d p;
  EXPECT_EQ(AcGeDwgIO::inFields(&in, p), Acad::eOk);
  EXPECT_EQ(in.reads, 3);
  EXPECT_EQ(p.x, 2.5);
  EXPECT_EQ(p.z, 2.5);
}

}  // namespace
