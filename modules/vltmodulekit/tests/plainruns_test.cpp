// Plain number fields (the member form, gated by versions or not) read as
// the same fields each read through a reader an option wraps (one that never
// reads another form), the way a straight-line read of such fields must keep
// reading them: runs of them broken by a text, by a field held only where a
// value read before selects it and by a field whose reader an option wraps;
// fields of other versions inside a run and at its end; a field that reports
// itself. In a part read in its owner and in a record; records of every
// version, whole and cut at every byte, strict and lenient, both encodings,
// the filer failing before or not. And a description changed after its first
// read reads as changed, a copy of it as it was copied.
#include "db/binarydwgfiler.h"
#include "forms_fixture.h"
#include "kitfixture.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vlt::kit::test::plainruns_test {
namespace {

using vlt::host::BinaryDwgFiler;

enum class Shape : Adesk::Int16 { Round = 1, Square = 2 };

// What the reads told: each failed call's status, and each value reported
// beyond its limit (as 1000000 + the value).
struct Told {
  static inline std::vector<std::int64_t> log;
  static void install() {
    Hooks hooks;
    hooks.failedCall = [](Acad::ErrorStatus es) { log.push_back(static_cast<std::int64_t>(es)); };
    hooks.recordCheck = [](const char*, const char*, std::int64_t found, std::int64_t) { log.push_back(1000000 + found); };
    setModuleHooks(hooks);
  }
};

constexpr int kCurrent = 3;

// The values, as members of each class that files them.
#define PLAIN_RUNS_MEMBERS           \
  Adesk::UInt32 count = 0;           \
  double length = 0.0;               \
  Adesk::Int32 old = 0;              \
  bool flag = false;                 \
  Shape shape = Shape::Round;        \
  CString name;                      \
  Adesk::UInt8 small = 0;            \
  double chosen = 0.0;               \
  Adesk::Int16 limited = 0;          \
  Adesk::Int64 wide = 0;             \
  double tail = 0.0;                 \
  auto tied() const {                \
    return std::make_tuple(count, length, old, flag, shape, std::wstring(name.GetString()), small, chosen, \
                           limited, wide, tail);                                                           \
  }

// The fields of O; `wrapped`: each number's reader wrapped.
template <class O, class D>
void describeValues(D& f, bool wrapped) {
  const auto plain = [wrapped](auto&& options) {
    if (wrapped) options.olderDwg(INT_MIN, [](O&, AcDbDwgFiler&, int) {});
  };
  plain(f.field(L"count", &O::count, Item::UInt32, 90));
  plain(f.field(L"length", &O::length, Item::Double, 40).since(2, 0.5));
  plain(f.field(L"old", &O::old, Item::Int32, 91).before(3).olderSets([](O& o) { o.old = -1; }));
  plain(f.field(L"flag", &O::flag, Item::Boolean, 290));
  plain(f.field(L"shape", &O::shape, Item::Int16, 70));
  f.field(L"name", &O::name, Item::String, 1);
  plain(f.field(L"small", &O::small, Item::UInt8, 280));
  plain(f.field(L"chosen", &O::chosen, Item::Double, 41).heldWhen([](const O& o, int) { return o.count % 2 == 1; }));
  plain(f.field(L"limited", &O::limited, Item::Int16, 71).reportsFrom(100, Report{"limited", nullptr}));
  plain(f.field(L"wide", &O::wide, Item::Int64, 160).reportsItself());
  plain(f.field(L"tail", &O::tail, Item::Double, 42).since(3));
}

template <class O>
void fillValues(O& o, Adesk::UInt32 count) {
  o.count = count;
  o.length = 12.5;
  o.old = 77;
  o.flag = true;
  o.shape = Shape::Square;
  o.name = L"plain \u00e4";
  o.small = 200;
  o.chosen = -3.75;
  o.limited = 150;
  o.wide = -5000000000LL;
  o.tail = 1e-3;
}
template <class O>
void keptValues(O& o) {
  o.count = 8;
  o.length = -1.0;
  o.old = 5;
  o.flag = false;
  o.shape = Shape::Round;
  o.name = L"kept";
  o.small = 3;
  o.chosen = 99.0;
  o.limited = 4;
  o.wide = 6;
  o.tail = 2.0;
}

// A part with a version of its own, and its owner.
template <bool kWrapped>
struct Values {
  Adesk::UInt16 version = kCurrent;
  PLAIN_RUNS_MEMBERS
  static void describe(Fields<Values>& f) {
    f.versionOf(&Values::version, Item::UInt16, kCurrent);
    describeValues<Values>(f, kWrapped);
  }
};
template <bool kWrapped>
struct Holder {
  Adesk::Int32 before = 0;
  Values<kWrapped> values;
  Adesk::Int32 after = 0;
  auto tied() const { return std::make_tuple(before, values.version, values.tied(), after); }
  static void describe(Fields<Holder>& f) {
    f.field(L"before", &Holder::before, Item::Int32, 92);
    f.part(L"values", &Holder::values);
    f.field(L"after", &Holder::after, Item::Int32, 93);
  }
};

// The same values as records, lenient or strict.
#define PLAIN_RUNS_RECORD(CLASS, NAME, LENIENT, WRAPPED)                      \
  class CLASS : public AcDbObject {                                           \
   public:                                                                    \
    KIT_TEST_DECLARE_FILERS(CLASS);                                           \
    PLAIN_RUNS_MEMBERS                                                        \
  };                                                                          \
  ACRX_DXF_DEFINE_MEMBERS(CLASS, AcDbObject, 31, 7, 0, NAME, L"KIT_TEST_APP") \
  KIT_TEST_FILERS(CLASS)                                                      \
  void CLASS::describe(Record<CLASS>& r) {                                    \
    r.subclass(NAME).version(Item::UInt16, kCurrent);                   \
    if (LENIENT) r.lenient();                                                 \
    describeValues<CLASS>(r, WRAPPED);                                        \
  }
PLAIN_RUNS_RECORD(PlainRunsStrict, L"KIT_PLAIN_RUNS_STRICT", false, false)
PLAIN_RUNS_RECORD(PlainRunsStrictWrapped, L"KIT_PLAIN_RUNS_STRICT_W", false, true)
PLAIN_RUNS_RECORD(PlainRunsLenient, L"KIT_PLAIN_RUNS_LENIENT", true, false)
PLAIN_RUNS_RECORD(PlainRunsLenientWrapped, L"KIT_PLAIN_RUNS_LENIENT_W", true, true)

// What a read left: the object (a record's as its values), its answer, the
// filer's status and position, and what it told.
template <class Object>
struct Outcome {
  Object object;
  Acad::ErrorStatus answer = Acad::eOk;  // a record's
  bool go = true;                        // a part's
  Acad::ErrorStatus status = Acad::eOk;
  std::uint64_t left = 0;
  std::vector<std::int64_t> told;
};

void prepare(BinaryDwgFiler& in, bool compact, bool failingBefore) {
  if (compact) in.setEncoding(vlt::host::FilerEncoding::kCompact);
  if (failingBefore) in.setFilerStatus(Acad::eInvalidInput);
}

template <class Object>
void finish(Outcome<Object>& r, const BinaryDwgFiler& in) {
  r.status = in.filerStatus();
  r.left = in.bytesLeft();
  r.told = Told::log;
}

template <class O>
Outcome<O> readPart(const std::vector<std::uint8_t>& bytes, bool compact, bool lenient, bool failingBefore) {
  BinaryDwgFiler in(bytes, {});
  prepare(in, compact, failingBefore);
  Outcome<O> r;
  r.object.before = 1;
  keptValues(r.object.values);
  r.object.after = 2;
  Told::log.clear();
  DwgRead at{in, 0, lenient};
  r.go = partOf<O>().readDwg(r.object, at);
  finish(r, in);
  return r;
}

template <class O>
auto readRecord(const std::vector<std::uint8_t>& bytes, bool compact, bool failingBefore) {
  BinaryDwgFiler in(bytes, {});
  prepare(in, compact, failingBefore);
  O object;
  keptValues(object);
  Told::log.clear();
  Outcome<decltype(object.tied())> r;
  r.answer = object.dwgInFields(&in);
  r.object = object.tied();
  finish(r, in);
  return r;
}

template <class X>
auto tiedOf(const X& x) {
  if constexpr (requires { x.tied(); }) {
    return x.tied();
  } else {
    return x;
  }
}

template <class A, class B>
void expectSame(const Outcome<A>& plain, const Outcome<B>& general) {
  EXPECT_EQ(plain.answer, general.answer);
  EXPECT_EQ(plain.go, general.go);
  EXPECT_EQ(plain.status, general.status);
  EXPECT_EQ(plain.left, general.left);
  EXPECT_EQ(plain.told, general.told);
  EXPECT_TRUE(tiedOf(plain.object) == tiedOf(general.object));
}

class PlainRuns : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const bool registered = [] {
      PlainRunsStrict::rxInit();
      PlainRunsStrictWrapped::rxInit();
      PlainRunsLenient::rxInit();
      PlainRunsLenientWrapped::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    ASSERT_TRUE(registered);
  }
  void SetUp() override { Told::install(); }
  void TearDown() override { installHooks(); }

  // The record of `version`, `count` odd or even: the owner around the part,
  // and the record (the object's base part, its version and the fields).
  static std::vector<std::uint8_t> partRecord(int version, Adesk::UInt32 count, bool compact) {
    Holder<false> h;
    h.before = -4;
    h.values.version = static_cast<Adesk::UInt16>(version);
    fillValues(h.values, count);
    h.after = 44;
    BinaryDwgFiler out;
    if (compact) out.setEncoding(vlt::host::FilerEncoding::kCompact);
    partOf<Holder<false>>().writeDwg(h, out);
    EXPECT_EQ(out.filerStatus(), Acad::eOk);
    return out.data();
  }
  static std::vector<std::uint8_t> record(int version, Adesk::UInt32 count, bool compact) {
    Values<false> v;
    v.version = static_cast<Adesk::UInt16>(version);
    fillValues(v, count);
    AcDbObject base;
    BinaryDwgFiler out;
    if (compact) out.setEncoding(vlt::host::FilerEncoding::kCompact);
    base.AcDbObject::dwgOutFields(&out);
    partOf<Values<false>>().writeDwg(v, out);
    EXPECT_EQ(out.filerStatus(), Acad::eOk);
    return out.data();
  }

  // Every version, count odd and even, each encoding, every cut.
  template <class Check>
  static void everyRecord(std::vector<std::uint8_t> (*make)(int, Adesk::UInt32, bool), Check check) {
    for (const int version : {1, 2, 3}) {
      for (const Adesk::UInt32 count : {6u, 7u}) {
        for (const bool compact : {false, true}) {
          const std::vector<std::uint8_t> all = make(version, count, compact);
          for (const bool failingBefore : {false, true}) {
            for (std::size_t size = 0; size <= all.size(); ++size) {
              SCOPED_TRACE(::testing::Message() << "version " << version << ", count " << count << ", compact "
                                                << compact << ", failing before " << failingBefore << ", " << size
                                                << " of " << all.size() << " bytes");
              check(std::vector<std::uint8_t>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size)),
                    compact, failingBefore, size == all.size() && !failingBefore);
            }
          }
        }
      }
    }
  }
};

TEST_F(PlainRuns, ReadAsEachFieldAloneInAPart) {
  everyRecord(&partRecord, [](const std::vector<std::uint8_t>& bytes, bool compact, bool failingBefore, bool whole) {
    for (const bool lenient : {false, true}) {
      SCOPED_TRACE(lenient ? "lenient" : "strict");
      const auto plain = readPart<Holder<false>>(bytes, compact, lenient, failingBefore);
      const auto general = readPart<Holder<true>>(bytes, compact, lenient, failingBefore);
      expectSame(plain, general);
      if (whole) {
        EXPECT_EQ(plain.status, Acad::eOk);
        EXPECT_EQ(plain.left, 0u);
        EXPECT_EQ(plain.object.after, 44);
        // The version gates inside and at the end of the first and last run.
        const int version = plain.object.values.version;
        EXPECT_EQ(plain.object.values.length, version >= 2 ? 12.5 : 0.5);
        EXPECT_EQ(plain.object.values.old, version < 3 ? 77 : -1);
        EXPECT_EQ(plain.object.values.tail, version >= 3 ? 1e-3 : 2.0);
        EXPECT_EQ(plain.object.values.wide, -5000000000LL);
      }
    }
  });
}

TEST_F(PlainRuns, ReadAsEachFieldAloneInARecord) {
  everyRecord(&record, [](const std::vector<std::uint8_t>& bytes, bool compact, bool failingBefore, bool whole) {
    {
      SCOPED_TRACE("strict");
      const auto plain = readRecord<PlainRunsStrict>(bytes, compact, failingBefore);
      expectSame(plain, readRecord<PlainRunsStrictWrapped>(bytes, compact, failingBefore));
      if (whole) {
        EXPECT_EQ(plain.answer, Acad::eOk);
      }
    }
    {
      SCOPED_TRACE("lenient");
      const auto plain = readRecord<PlainRunsLenient>(bytes, compact, failingBefore);
      expectSame(plain, readRecord<PlainRunsLenientWrapped>(bytes, compact, failingBefore));
      if (whole) {
        EXPECT_EQ(plain.answer, Acad::eOk);
        EXPECT_EQ(plain.left, 0u);
      }
    }
  });
}

// Three numbers, a fourth added later.
struct Numbers {
  Adesk::Int32 a = -1;
  Adesk::Int32 b = -1;
  Adesk::Int32 c = -1;
  Adesk::Int32 d = -1;
  auto tied() const { return std::make_tuple(a, b, c, d); }
};

std::vector<std::int32_t> readNumbers(const Fields<Numbers>& f, int version, Numbers& back) {
  BinaryDwgFiler out;
  for (const Adesk::Int32 n : {1, 2, 3, 4}) out.writeInt32(n);
  BinaryDwgFiler in(out.data(), {});
  back = Numbers{};
  DwgRead at{in, version, true};
  f.readDwg(back, at);
  return {back.a, back.b, back.c, back.d};
}

// A description read once and then changed reads as changed, by each way of
// changing its fields (an option on a field, a field added), and its copies
// as they were copied: what a read keeps from the fields between reads must
// go with each change.
TEST_F(PlainRuns, ReadsFollowEveryChangeOfTheFieldsAfterAFirstRead) {
  struct Change {
    const char* what;
    void (*change)(Fields<Numbers>& f, FieldOptions<Numbers, Adesk::Int32>& b);
    std::vector<std::int32_t> read;  // read at version 1 after the change
  };
  const std::vector<Change> changes = {
      {"held from a later version", [](Fields<Numbers>&, FieldOptions<Numbers, Adesk::Int32>& b) { b.since(2, 42); },
       {1, 42, 2, -1}},
      {"an older form of its own",
       [](Fields<Numbers>&, FieldOptions<Numbers, Adesk::Int32>& b) {
         b.olderDwg(2, [](Numbers& n, AcDbDwgFiler&, int) { n.b = 7; });
       },
       {1, 7, 2, -1}},
      {"held where a value read before selects it",
       [](Fields<Numbers>&, FieldOptions<Numbers, Adesk::Int32>& b) {
         b.heldWhen([](const Numbers& n, int) { return n.a != 1; });
       },
       {1, -1, 2, -1}},
      {"read in DXF only", [](Fields<Numbers>&, FieldOptions<Numbers, Adesk::Int32>& b) { b.dxfOnly(); },
       {1, -1, 2, -1}},
      {"a field added", [](Fields<Numbers>& f, FieldOptions<Numbers, Adesk::Int32>&) {
         f.field(L"d", &Numbers::d, Item::Int32, 93);
       },
       {1, 2, 3, 4}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Fields<Numbers> f;
    f.field(L"a", &Numbers::a, Item::Int32, 90);
    auto b = f.field(L"b", &Numbers::b, Item::Int32, 91);
    f.field(L"c", &Numbers::c, Item::Int32, 92);
    Numbers back;
    ASSERT_EQ(readNumbers(f, 1, back), (std::vector<std::int32_t>{1, 2, 3, -1}));
    // A copy made now and one assigned, each read before and after the change.
    Fields<Numbers> copy = f;
    Fields<Numbers> assigned;
    assigned = f;
    EXPECT_EQ(readNumbers(copy, 1, back), (std::vector<std::int32_t>{1, 2, 3, -1}));
    c.change(f, b);
    EXPECT_EQ(readNumbers(f, 1, back), c.read);
    EXPECT_EQ(readNumbers(copy, 1, back), (std::vector<std::int32_t>{1, 2, 3, -1}));
    EXPECT_EQ(readNumbers(assigned, 1, back), (std::vector<std::int32_t>{1, 2, 3, -1}));
    Fields<Numbers> later = f;
    EXPECT_EQ(readNumbers(later, 1, back), c.read);
  }
}

#undef PLAIN_RUNS_RECORD
#undef PLAIN_RUNS_MEMBERS

}  // namespace
}  // namespace vlt::kit::test::plainruns_test
