// A counted list whose read fails reports the failed call once: in its
// count, or in an element (plain values and described parts alike).
#include "db/binarydwgfiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vlt::kit::test::listreports_test {
namespace {

using vlt::host::BinaryDwgFiler;

struct Pair {
  double a = 0.0;
  double b = 0.0;
  static void describe(Fields<Pair>& f) {
    f.field(L"a", &Pair::a, Item::Double, 40);
    f.field(L"b", &Pair::b, Item::Double, 41);
  }
};

struct Lists {
  std::vector<double> values;
  std::vector<Pair> pairs;
  static void describe(Fields<Lists>& f) {
    f.list(L"values", &Lists::values, {Item::UInt32, {90, Item::Int32}}, Item::Double, 40);
    f.list(L"pairs", &Lists::pairs, {Item::UInt32, {91, Item::Int32}});
  }
};

int gFailedCalls = 0;
void countFailedCall(Acad::ErrorStatus) { ++gFailedCalls; }

TEST(KitListReports, AFailedReadInAListIsReportedOnce) {
  Lists source;
  source.values = {1.0, 2.0};
  source.pairs = {{3.0, 4.0}};
  BinaryDwgFiler out;
  ASSERT_EQ(writePart(source, out), Acad::eOk);
  const std::size_t whole = out.data().size();  // 4 + 16 + 4 + 16
  ASSERT_EQ(whole, 40u);
  Hooks hooks;
  hooks.failedCall = &countFailedCall;
  const ReportsScope scope(&hooks);
  // Cut in the first count, in a value, in the second count, in a part.
  for (std::size_t length : {2u, 10u, 22u, 30u, 36u}) {
    SCOPED_TRACE(length);
    std::vector<std::uint8_t> bytes = out.data();
    bytes.resize(length);
    BinaryDwgFiler in(bytes, {});
    Lists back;
    gFailedCalls = 0;
    EXPECT_NE(readPart(back, in), Acad::eOk);
    EXPECT_EQ(gFailedCalls, 1);
  }
  BinaryDwgFiler in(out.data(), {});
  Lists back;
  gFailedCalls = 0;
  EXPECT_EQ(readPart(back, in), Acad::eOk);
  EXPECT_EQ(gFailedCalls, 0);
  EXPECT_EQ(back.pairs.size(), 1u);
}

}  // namespace
}  // namespace vlt::kit::test::listreports_test
