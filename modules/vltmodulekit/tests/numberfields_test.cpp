// A part's single values read from binary, strict and lenient, whole and cut
// at every byte, through the host's filer and one derived from it: each
// member ends as the item's own reader leaves it one read at a time (a
// failed lenient read keeps the member), with the same status, position and
// failures told; the fields described on members, through accessors, and
// with an option wrapping their reader.
#include "filers.h"
#include "kitfixture.h"
#include "db/binarydwgfiler.h"
#include "vltmodulekit/fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace vlt::kit::test {
namespace {

enum FiledTint : Adesk::UInt8 { kTintPale = 1, kTintDeep = 200 };
enum FiledShape : Adesk::Int32 { kShapeRound = 3, kShapeSquare = -40000 };

// One member for each number item, some wider or of another kind than the
// item, and the texts and the chunk that the other readers take.
struct EveryValue {
  bool flag = false;
  int flagAsInt = 0;
  bool word = false;
  Adesk::Int8 tiny = 0;
  FiledTint tint = kTintPale;
  Adesk::Int16 small = 0;
  int smallUnsigned = 0;
  FiledShape shape = kShapeRound;
  Adesk::UInt32 count = 0;
  Adesk::Int64 big = 0;
  double length = 0.0;
  int rounded = 0;
  double whole = 0.0;
  CString name;
  std::wstring note;
  std::string tag;
  Adesk::Int32 packed = 0;

  auto tied() const {
    return std::tie(flag, flagAsInt, word, tiny, tint, small, smallUnsigned, shape, count, big, length, rounded,
                    whole, name, note, tag, packed);
  }
  bool operator==(const EveryValue& o) const { return tied() == o.tied(); }

  static void describe(Fields<EveryValue>& f) {
    describeEvery(f, [](auto member) { return member; }, [](auto&&) {});
  }

  // Each member's field through `ref(member)` (the member itself, or an
  // accessor of it), and `options` applied to each field.
  template <class E, class Ref, class Options>
  static void describeEvery(Fields<E>& f, Ref ref, Options options) {
    using V = EveryValue;
    options(f.field(L"flag", ref(&V::flag), Item::Bool, {290, Item::Bool}));
    options(f.field(L"flag as int", ref(&V::flagAsInt), Item::Bool, {291, Item::Bool}));
    options(f.field(L"word", ref(&V::word), Item::Boolean, {292, Item::Boolean}));
    options(f.field(L"tiny", ref(&V::tiny), Item::Int8, {280, Item::Int8}));
    options(f.field(L"tint", ref(&V::tint), Item::UInt8, {281, Item::UInt8}));
    options(f.field(L"small", ref(&V::small), Item::Int16, {70, Item::Int16}));
    options(f.field(L"small unsigned", ref(&V::smallUnsigned), Item::UInt16, {71, Item::UInt16}));
    options(f.field(L"shape", ref(&V::shape), Item::Int32, {90, Item::Int32}));
    options(f.field(L"count", ref(&V::count), Item::UInt32, {91, Item::UInt32}));
    options(f.field(L"big", ref(&V::big), Item::Int64, {160, Item::Int64}));
    options(f.field(L"length", ref(&V::length), Item::Double, {40, Item::Double}));
    options(f.field(L"rounded", ref(&V::rounded), Item::Double, {41, Item::Double}));
    options(f.field(L"whole", ref(&V::whole), Item::Int32, {92, Item::Int32}));
    options(f.field(L"name", ref(&V::name), Item::String, {1, Item::String}));
    options(f.field(L"note", ref(&V::note), Item::String, {2, Item::String}));
    options(f.field(L"tag", ref(&V::tag), Item::Utf8String, {3, Item::Utf8String}));
    options(f.field(L"packed", ref(&V::packed), Item::BinaryChunk, {310, Item::BinaryChunk}));
  }
};

// The same members described through accessors, and with an option that
// wraps each field's reader.
struct EveryValueReached : EveryValue {
  static void describe(Fields<EveryValueReached>& f) {
    describeEvery(
        f, [](auto member) { return [member](EveryValueReached& o) -> auto& { return o.*member; }; },
        [](auto&&) {});
  }
};
struct EveryValueWrapped : EveryValue {
  static void describe(Fields<EveryValueWrapped>& f) {
    // Records of every version read here hold the fields as they are: the
    // older reader never runs.
    describeEvery(
        f, [](auto member) { return [member](EveryValueWrapped& o) -> auto& { return o.*member; }; },
        [](auto&& options) { options.olderDwg(-1000, [](EveryValueWrapped&, AcDbDwgFiler&, int) {}); });
  }
};

// The same fields read one at a time by the item's reader, as a lenient
// read or a strict one leaves each member; counts the fields whose read
// left the filer failing.
int readValuesOneByOne(EveryValue& o, AcDbDwgFiler& filer, bool lenient) {
  int failed = 0;
  auto one = [&](Item item, auto& member) {
    if (!lenient) {
      readDwg(filer, item, member);
    } else {
      auto read = member;
      readDwg(filer, item, read);
      if (filer.filerStatus() == Acad::eOk) member = read;
    }
    failed += filer.filerStatus() == Acad::eOk ? 0 : 1;
  };
  one(Item::Bool, o.flag);
  one(Item::Bool, o.flagAsInt);
  one(Item::Boolean, o.word);
  one(Item::Int8, o.tiny);
  one(Item::UInt8, o.tint);
  one(Item::Int16, o.small);
  one(Item::UInt16, o.smallUnsigned);
  one(Item::Int32, o.shape);
  one(Item::UInt32, o.count);
  one(Item::Int64, o.big);
  one(Item::Double, o.length);
  one(Item::Double, o.rounded);
  one(Item::Int32, o.whole);
  one(Item::String, o.name);
  one(Item::String, o.note);
  one(Item::Utf8String, o.tag);
  one(Item::BinaryChunk, o.packed);
  return failed;
}

// A filer of a class derived from the host's: the kit reads texts and
// chunks through its virtual readers, not from its bytes.
class ValueDerivedFiler : public vlt::host::BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
};

class NumberFields : public FilerTest {
 protected:
  void SetUp() override {
    installHooks();
    HookLog::reset();
  }
  // What a read starts from: every member other than what is filed.
  static EveryValue kept() {
    EveryValue k;
    k.flag = true;
    k.flagAsInt = 9;
    k.word = true;
    k.tiny = -5;
    k.tint = kTintDeep;
    k.small = 77;
    k.smallUnsigned = -2;
    k.shape = kShapeSquare;
    k.count = 123456u;
    k.big = -9;
    k.length = -0.125;
    k.rounded = 17;
    k.whole = 0.5;
    k.name = L"kept name";
    k.note = L"a kept note, long enough to be held outside the string";
    k.tag = "kept";
    k.packed = 0x01020304;
    return k;
  }
  // Reads the part described as E against the readers one by one.
  template <class E>
  void readsAsOneByOne() {
    EveryValue from;
    from.flag = true;
    from.flagAsInt = 1;
    from.word = true;
    from.tiny = -100;
    from.tint = kTintDeep;
    from.small = -31000;
    from.smallUnsigned = 65000;
    from.shape = kShapeSquare;
    from.count = 4000000000u;
    from.big = -(Adesk::Int64{1} << 50);
    from.length = 3.75;
    from.rounded = 12;
    from.whole = -70000.0;
    from.name = L"Plan \u00e4";
    from.note = L"a note";
    from.tag = "\xc3\xa4 tag";
    from.packed = 0x7A6B5C4D;

    for (const bool compact : {false, true}) {
      vlt::host::BinaryDwgFiler out;
      if (compact) out.setEncoding(vlt::host::FilerEncoding::kCompact);
      partOf<E>().writeDwg(E{from}, out);
      ASSERT_EQ(out.filerStatus(), Acad::eOk);
      const std::vector<std::uint8_t> all = out.data();
      for (const bool lenient : {false, true}) {
        for (const bool derived : {false, true}) {
          for (const bool failingBefore : {false, true}) {
            for (std::size_t size = 0; size <= all.size(); ++size) {
              const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size));
              SCOPED_TRACE(::testing::Message() << "compact " << compact << ", lenient " << lenient << ", derived "
                                              << derived << ", failing before " << failingBefore << ", " << size
                                              << " of " << all.size() << " bytes");
              auto make = [&]() -> std::unique_ptr<vlt::host::BinaryDwgFiler> {
                auto f = derived ? std::make_unique<ValueDerivedFiler>(bytes, out.references())
                                 : std::make_unique<vlt::host::BinaryDwgFiler>(bytes, out.references());
                if (compact) f->setEncoding(vlt::host::FilerEncoding::kCompact);
                if (failingBefore) f->setFilerStatus(Acad::eInvalidInput);
                return f;
              };
              const auto expectedIn = make();
              EveryValue expected = kept();
              const int failed = readValuesOneByOne(expected, *expectedIn, lenient);

              const auto in = make();
              E back;
              static_cast<EveryValue&>(back) = kept();
              HookLog::reset();
              DwgRead read{*in, 0, lenient};
              partOf<E>().readDwg(back, read);
              EXPECT_TRUE(static_cast<const EveryValue&>(back) == expected);
              EXPECT_EQ(in->filerStatus(), expectedIn->filerStatus());
              EXPECT_EQ(in->bytesLeft(), expectedIn->bytesLeft());
              // Lenient, every failing field is told; else only a failure
              // that the part's read itself met, and once.
              const int told = lenient ? failed : (failed > 0 && !failingBefore ? 1 : 0);
              EXPECT_EQ(HookLog::failedCalls, told);
              if (size == all.size() && !failingBefore) {
                EXPECT_TRUE(static_cast<const EveryValue&>(back) == from);
              }
            }
          }
        }
      }
    }
  }
};

TEST_F(NumberFields, EachValueReadsAsItsItemsReaderLeavesItWholeCutOrFailing) {
  {
    SCOPED_TRACE("members");
    readsAsOneByOne<EveryValue>();
  }
  {
    SCOPED_TRACE("accessors");
    readsAsOneByOne<EveryValueReached>();
  }
  {
    SCOPED_TRACE("a reader wrapped by an option");
    readsAsOneByOne<EveryValueWrapped>();
  }
}

}  // namespace
}  // namespace vlt::kit::test
