// A part's values read through the value fields, each taking its filer
// status from its own reader, held to the same part described through
// getters and setters, whose reader asks the filer after each value: the
// values alone, nested in an owner as a part and as a list of parts, beside
// an ordered set; whole and cut at every byte, strict and lenient, both
// encodings, the filer failing before or not. And the ordered sets a list
// reads, each element placed where inserting them one by one would.
#include "filers.h"
#include "kitfixture.h"
#include "db/binarydwgfiler.h"
#include "vltmodulekit/fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vlt::kit::test {
namespace {

using Pair = std::pair<Adesk::UInt32, Adesk::UInt32>;

// A row: a number, a real and a text; `kByProperty` describes them through
// getters and setters.
template <bool kByProperty>
struct Row {
  Adesk::UInt32 mark = 0;
  double span = 0.0;
  CString name;

  auto tied() const { return std::make_tuple(mark, span, std::wstring(name.GetString())); }

  static void describe(Fields<Row>& f) {
    if constexpr (kByProperty) {
      f.template property<Adesk::UInt32>(
          L"mark", [](const Row& r) { return r.mark; }, [](Row& r, const Adesk::UInt32& v) { r.mark = v; },
          Item::UInt32, 90);
      f.template property<double>(
          L"span", [](const Row& r) { return r.span; }, [](Row& r, const double& v) { r.span = v; }, Item::Double,
          40);
      f.template property<CString>(
          L"name", [](const Row& r) { return r.name; }, [](Row& r, const CString& v) { r.name = v; }, Item::String,
          1);
    } else {
      f.field(L"mark", &Row::mark, Item::UInt32, 90);
      f.field(L"span", &Row::span, Item::Double, 40);
      f.field(L"name", &Row::name, Item::String, 1);
    }
  }
};

// Pairs as a set's elements.
template <bool kByProperty>
void describePair(Fields<Pair>& f) {
  if constexpr (kByProperty) {
    f.template property<Adesk::UInt32>(
        L"first", [](const Pair& p) { return p.first; }, [](Pair& p, const Adesk::UInt32& v) { p.first = v; },
        Item::UInt32, 91);
    f.template property<Adesk::UInt32>(
        L"second", [](const Pair& p) { return p.second; }, [](Pair& p, const Adesk::UInt32& v) { p.second = v; },
        Item::UInt32, 92);
  } else {
    f.field(L"first", &Pair::first, Item::UInt32, 91);
    f.field(L"second", &Pair::second, Item::UInt32, 92);
  }
}

// An owner: values around a row as a part, a list of rows and a set.
template <bool kByProperty>
struct Owner {
  Adesk::Int16 kind = 0;
  Row<kByProperty> head;
  std::vector<Row<kByProperty>> rows;
  std::set<Pair> pairs;
  double tail = 0.0;

  auto tied() const {
    std::vector<decltype(head.tied())> rowsTied;
    for (const auto& r : rows) rowsTied.push_back(r.tied());
    return std::make_tuple(kind, head.tied(), rowsTied, pairs, tail);
  }

  static void describe(Fields<Owner>& f) {
    if constexpr (kByProperty) {
      f.template property<Adesk::Int16>(
          L"kind", [](const Owner& o) { return o.kind; }, [](Owner& o, const Adesk::Int16& v) { o.kind = v; },
          Item::Int16, 70);
    } else {
      f.field(L"kind", &Owner::kind, Item::Int16, 70);
    }
    f.part(L"head", &Owner::head);
    f.list(L"rows", &Owner::rows, Count{Item::Int32, {93, Item::Int32}});
    f.grownList(L"pairs", &Owner::pairs, Count{Item::UInt32, {94, Item::UInt32}}, describePair<kByProperty>);
    if constexpr (kByProperty) {
      f.template property<double>(
          L"tail", [](const Owner& o) { return o.tail; }, [](Owner& o, const double& v) { o.tail = v; },
          Item::Double, 41);
    } else {
      f.field(L"tail", &Owner::tail, Item::Double, 41);
    }
  }
};

template <bool kByProperty>
void fill(Row<kByProperty>& r, Adesk::UInt32 mark, double span, const wchar_t* name) {
  r.mark = mark;
  r.span = span;
  r.name = name;
}

template <bool kByProperty>
Owner<kByProperty> written() {
  Owner<kByProperty> o;
  o.kind = -12;
  fill(o.head, 4000000000u, 2.5, L"head \u00e4");
  o.rows.resize(2);
  fill(o.rows[0], 7u, -1.25, L"first row");
  fill(o.rows[1], 8u, 1e10, L"");
  o.pairs = {{1u, 2u}, {3u, 1u}, {3u, 4u}};
  o.tail = 0.125;
  return o;
}

// What a read starts from: every value other than what is filed.
template <bool kByProperty>
Owner<kByProperty> kept() {
  Owner<kByProperty> o;
  o.kind = 5;
  fill(o.head, 11u, 9.0, L"kept head");
  o.rows.resize(1);
  fill(o.rows[0], 12u, 3.0, L"kept row");
  o.pairs = {{9u, 9u}};
  o.tail = -7.0;
  return o;
}

// What a read of `bytes` left: the object, the filer's status and position,
// and the failures told.
template <class O>
struct Outcome {
  O object;
  Acad::ErrorStatus status = Acad::eOk;
  std::uint64_t left = 0;
  int told = 0;
  bool go = false;
};

class ValueReads : public FilerTest {
 protected:
  void SetUp() override {
    installHooks();
    HookLog::reset();
  }

  template <class O>
  static Outcome<O> read(const std::vector<std::uint8_t>& bytes, const vlt::host::BinaryDwgFiler& out, bool compact,
                         bool lenient, bool failingBefore, O start) {
    vlt::host::BinaryDwgFiler in(bytes, out.references());
    if (compact) in.setEncoding(vlt::host::FilerEncoding::kCompact);
    if (failingBefore) in.setFilerStatus(Acad::eInvalidInput);
    Outcome<O> r{std::move(start)};
    HookLog::reset();
    DwgRead at{in, 0, lenient};
    r.go = partOf<O>().readDwg(r.object, at);
    r.status = in.filerStatus();
    r.left = in.bytesLeft();
    r.told = HookLog::failedCalls;
    return r;
  }

  // Reads the bytes of E<false>'s writer as E<false> and as E<true>.
  template <template <bool> class E>
  void readsAsTheGeneralPath(const E<false>& from, const E<false>& start) {
    E<true> fromByProperty;
    E<true> startByProperty;
    copyInto(from, fromByProperty);
    copyInto(start, startByProperty);
    for (const bool compact : {false, true}) {
      vlt::host::BinaryDwgFiler out;
      vlt::host::BinaryDwgFiler outByProperty;
      if (compact) out.setEncoding(vlt::host::FilerEncoding::kCompact);
      if (compact) outByProperty.setEncoding(vlt::host::FilerEncoding::kCompact);
      partOf<E<false>>().writeDwg(from, out);
      partOf<E<true>>().writeDwg(fromByProperty, outByProperty);
      ASSERT_EQ(out.filerStatus(), Acad::eOk);
      const std::vector<std::uint8_t> all = out.data();
      ASSERT_EQ(all, outByProperty.data());
      for (const bool lenient : {false, true}) {
        for (const bool failingBefore : {false, true}) {
          for (std::size_t size = 0; size <= all.size(); ++size) {
            SCOPED_TRACE(::testing::Message() << "compact " << compact << ", lenient " << lenient
                                              << ", failing before " << failingBefore << ", " << size << " of "
                                              << all.size() << " bytes");
            const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size));
            const auto general = read(bytes, out, compact, lenient, failingBefore, startByProperty);
            const auto fast = read(bytes, out, compact, lenient, failingBefore, start);
            EXPECT_EQ(fast.status, general.status);
            EXPECT_EQ(fast.left, general.left);
            EXPECT_EQ(fast.told, general.told);
            EXPECT_EQ(fast.go, general.go);
            // A strict read may leave a failing value as its reader left it,
            // where a setter keeps the member; a lenient one keeps it either
            // way.
            if (lenient || general.status == Acad::eOk) {
              EXPECT_TRUE(fast.object.tied() == general.object.tied());
            }
            if (size == all.size() && !failingBefore) {
              EXPECT_EQ(fast.status, Acad::eOk);
              EXPECT_TRUE(fast.object.tied() == from.tied());
            }
          }
        }
      }
    }
  }

  static void copyInto(const Row<false>& from, Row<true>& to) { fill(to, from.mark, from.span, from.name); }
  static void copyInto(const Owner<false>& from, Owner<true>& to) {
    to.kind = from.kind;
    copyInto(from.head, to.head);
    to.rows.resize(from.rows.size());
    for (std::size_t i = 0; i < from.rows.size(); ++i) copyInto(from.rows[i], to.rows[i]);
    to.pairs = from.pairs;
    to.tail = from.tail;
  }
};

TEST_F(ValueReads, ReadLikeTheGeneralPathWholeCutOrFailing) {
  {
    SCOPED_TRACE("the values alone");
    Row<false> from;
    fill(from, 4000000000u, -0.5, L"row \u00e4");
    Row<false> start;
    fill(start, 3u, 7.0, L"kept");
    readsAsTheGeneralPath<Row>(from, start);
  }
  {
    SCOPED_TRACE("in an owner, as a part and as a list of parts");
    readsAsTheGeneralPath<Owner>(written<false>(), kept<false>());
  }
}

// Compares the first element only: pairs of one first are equivalent, and
// a multiset keeps them in the order they were inserted.
struct ByFirst {
  bool operator()(const Pair& a, const Pair& b) const { return a.first < b.first; }
};
struct Sets {
  std::set<Pair> unique;
  std::multiset<Pair, ByFirst> equivalent;

  static void describe(Fields<Sets>& f) {
    f.grownList(L"unique", &Sets::unique, Count{Item::UInt32, {90, Item::UInt32}}, describePair<false>);
    f.grownList(L"equivalent", &Sets::equivalent, Count{Item::UInt32, {91, Item::UInt32}}, describePair<false>);
  }
};

TEST_F(ValueReads, OrderedSetsHoldWhatInsertingOneByOneGives) {
  // Out of order, repeated, and equivalent pairs before and after others.
  const std::vector<std::vector<Pair>> cases = {
      {},
      {{5u, 1u}},
      {{1u, 1u}, {2u, 2u}, {3u, 3u}},
      {{3u, 3u}, {2u, 2u}, {1u, 1u}},
      {{5u, 1u}, {2u, 7u}, {5u, 2u}, {9u, 0u}, {2u, 7u}, {1u, 3u}, {5u, 3u}, {9u, 1u}, {0u, 0u}},
  };
  for (const auto& elements : cases) {
    SCOPED_TRACE(::testing::Message() << elements.size() << " elements");
    vlt::host::BinaryDwgFiler out;
    for (int list = 0; list < 2; ++list) {
      out.writeUInt32(static_cast<Adesk::UInt32>(elements.size()));
      for (const Pair& p : elements) {
        out.writeUInt32(p.first);
        out.writeUInt32(p.second);
      }
    }
    Sets expected;
    for (const Pair& p : elements) {
      expected.unique.insert(p);
      expected.equivalent.insert(p);
    }
    for (const bool lenient : {false, true}) {
      vlt::host::BinaryDwgFiler in(out.data(), out.references());
      Sets back;
      back.unique = {{100u, 100u}};
      DwgRead at{in, 0, lenient};
      EXPECT_TRUE(partOf<Sets>().readDwg(back, at));
      EXPECT_EQ(in.filerStatus(), Acad::eOk);
      EXPECT_EQ(in.bytesLeft(), 0u);
      EXPECT_EQ(std::vector<Pair>(back.unique.begin(), back.unique.end()),
                std::vector<Pair>(expected.unique.begin(), expected.unique.end()));
      EXPECT_EQ(std::vector<Pair>(back.equivalent.begin(), back.equivalent.end()),
                std::vector<Pair>(expected.equivalent.begin(), expected.equivalent.end()));
    }
  }
}

}  // namespace
}  // namespace vlt::kit::test
