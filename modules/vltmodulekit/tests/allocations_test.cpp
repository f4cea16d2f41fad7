// What walks and record filing allocate (the program counts its
// allocations). Walk steps: a cycle and a too deep walk end, walks of other
// kinds pass through the same object, and a step takes no allocation once
// the walk's depth was reached before. A described record's numbers are
// filed without an allocation per field; a text read from the host's
// binary filer takes at most the one allocation of the member's own text
// and a binary chunk none, with the values a buffered read gives.
#include "filers.h"
#include "kitfixture.h"

#include "db/binarydwgfiler.h"
#include "db/testing/allocationcount.h"
#include "rx/rxclass.h"
#include "vltmodulekit/handitems.h"
#include "vltmodulekit/items.h"
#include "vltmodulekit/walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlt::kit {
namespace {

// A chain of nodes, each the next one's parent; the last may point back.
struct Node {
  const Node* next = nullptr;
};

// The nodes a walk down the chain enters.
int walkDown(const Node* node, const void* walk = "down") {
  if (node == nullptr) return 0;
  const WalkStep step(walk, node);
  if (!step.entered()) return 0;
  return 1 + walkDown(node->next, walk);
}

std::vector<Node> chain(std::size_t n, bool closed) {
  std::vector<Node> nodes(n);
  for (std::size_t i = 0; i + 1 < n; ++i) nodes[i].next = &nodes[i + 1];
  if (closed && n > 0) nodes.back().next = &nodes.front();
  return nodes;
}

TEST(WalkStep, ACycleIsWalkedOnceAndEveryStepEnds) {
  const auto open = chain(50, false);
  const auto closed = chain(50, true);
  EXPECT_EQ(walkDown(&open.front()), 50);
  EXPECT_EQ(walkDown(&closed.front()), 50) << "the way back to the first node is not taken";
  EXPECT_EQ(walkDown(&closed[10]), 50) << "nothing is left on the walk from the last one";
}

TEST(WalkStep, WalksOfOtherKindsPassThroughTheSameObject) {
  const auto nodes = chain(3, true);
  const WalkStep outer("up", &nodes[0]);
  ASSERT_TRUE(outer.entered());
  EXPECT_EQ(walkDown(&nodes[0], "down"), 3);
  EXPECT_EQ(walkDown(&nodes[0], "up"), 0) << "the node is on the walk up already";
  const WalkStep again("up", &nodes[0]);
  EXPECT_FALSE(again.entered());
}

TEST(WalkStep, AWalkDeeperThanAnyDrawingNestsStops) {
  const auto nodes = chain(kMaxWalkDepth + 5, false);
  EXPECT_EQ(walkDown(&nodes.front()), static_cast<int>(kMaxWalkDepth));
  EXPECT_EQ(walkDown(&nodes[kMaxWalkDepth]), 5) << "the steps of the stopped walk ended";
}

TEST(WalkStep, StepsAllocateNothingOnceTheDepthWasReached) {
  const auto nodes = chain(200, true);
  walkDown(&nodes.front());
  const long before = vlt::testing::allocationCount.load();
  for (int round = 0; round < 100; ++round) EXPECT_EQ(walkDown(&nodes[round], "down"), 200);
  EXPECT_EQ(vlt::testing::allocationCount.load() - before, 0) << "20 000 steps";
}

}  // namespace
}  // namespace vlt::kit

namespace vlt::kit::test {
namespace {

class RecordAllocations : public FilerTest {
 protected:
  void SetUp() override {
    KitObject::rxInit();
    acrxBuildClassHierarchy();
    installHooks();
    from.m_count = 7;
    from.m_length = 2.25;
    from.m_at = AcGePoint3d(1, 2, 3);
    from.m_flag = true;
    from.m_late = 42;
  }
  KitObject from;
};

TEST_F(RecordAllocations, NumbersAreReadAndWrittenWithoutAnAllocationPerField) {
  const std::vector<std::uint8_t> record = dwgOf(from);
  KitObject into;
  vlt::host::BinaryDwgFiler out;
  ASSERT_EQ(readDwg(into, record), Acad::eOk);  // what a first read sets up for good
  ASSERT_EQ(from.dwgOutFields(&out), Acad::eOk);
  HookLog::versions.reserve(HookLog::versions.size() + 10);  // the fixture's log of versions read
  long reading = 0, writing = 0;
  for (int round = 0; round < 10; ++round) {
    vlt::host::BinaryDwgFiler in(record, {});
    long before = vlt::testing::allocationCount.load();
    ASSERT_EQ(into.dwgInFields(&in), Acad::eOk);
    reading += vlt::testing::allocationCount.load() - before;
    out.seek(0, 0);
    before = vlt::testing::allocationCount.load();
    ASSERT_EQ(from.dwgOutFields(&out), Acad::eOk);
    writing += vlt::testing::allocationCount.load() - before;
  }
  EXPECT_EQ(into.m_late, 42);
  EXPECT_EQ(reading, 0) << "ten reads of a record of numbers, an empty text and an empty list";
  EXPECT_EQ(writing, 0) << "ten writes of it into a filer that holds it already";
}

}  // namespace
}  // namespace vlt::kit::test

namespace vlt::kit::test {
namespace {

// Reads through the filer's virtual calls, as any filer other than the
// host's own is read: the buffered path the direct one must agree with.
class BufferedFiler : public vlt::host::BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
};

// Texts of each member type and binary chunks, read back both ways.
struct ItemsRead {
  std::wstring wide;
  AcString ac;
  CString cs;
  std::wstring withNull;
  std::wstring null;
  std::int32_t chunked = 0;
  std::int32_t emptyChunk = 5;
  std::int64_t shortChunk = 0;
};

std::vector<std::uint8_t> itemsRecord(vlt::host::FilerEncoding encoding) {
  vlt::host::BinaryDwgFiler out;
  out.setEncoding(encoding);
  writeDwg(out, Item::String, std::wstring(L"a text longer than any small buffer"));
  writeDwg(out, Item::String, AcString(L"an AcString text past the small buffer \u0416"));
  writeDwg(out, Item::String, CString(L"a CString text past the small buffer"));
  out.writeWide(L"before\0after", 12, false);
  out.writeString(static_cast<const ACHAR*>(nullptr));
  writeDwg(out, Item::BinaryChunk, std::int32_t{0x01020304});
  out.writeBChunk(ads_binary{0, nullptr});
  const char three[] = {1, 2, 3};
  out.writeBChunk(ads_binary{3, const_cast<char*>(three)});
  return out.data();
}

void readItems(AcDbDwgFiler& in, ItemsRead& r) {
  readDwg(in, Item::String, r.wide);
  readDwg(in, Item::String, r.ac);
  readDwg(in, Item::String, r.cs);
  readDwg(in, Item::String, r.withNull);
  readDwg(in, Item::String, r.null);
  readDwg(in, Item::BinaryChunk, r.chunked);
  readDwg(in, Item::BinaryChunk, r.emptyChunk);
  readDwg(in, Item::BinaryChunk, r.shortChunk);
}

TEST(ItemAllocations, TextsAndChunksFromTheHostFilerTakeOnlyTheMembersOwnText) {
  for (const auto encoding : {vlt::host::FilerEncoding::kFixed, vlt::host::FilerEncoding::kCompact}) {
    SCOPED_TRACE(encoding == vlt::host::FilerEncoding::kFixed ? "fixed" : "compact");
    const std::vector<std::uint8_t> record = itemsRecord(encoding);
    ItemsRead buffered;
    BufferedFiler slow(record, {});
    slow.setEncoding(encoding);
    readItems(slow, buffered);
    ASSERT_EQ(slow.filerStatus(), Acad::eOk);

    ItemsRead direct;
    direct.wide.reserve(64);  // a member that holds a text already
    direct.withNull.reserve(64);
    vlt::host::BinaryDwgFiler fast(std::span<const std::uint8_t>(record), {});
    fast.setEncoding(encoding);
    const long before = vlt::testing::allocationCount.load();
    readItems(fast, direct);
    const long taken = vlt::testing::allocationCount.load() - before;
    EXPECT_EQ(fast.filerStatus(), Acad::eOk);
    EXPECT_TRUE(fast.atEnd());
    EXPECT_EQ(taken, 2) << "the AcString's and the CString's own texts, nothing per item besides";

    EXPECT_EQ(direct.wide, buffered.wide);
    EXPECT_EQ(direct.ac, buffered.ac);
    EXPECT_EQ(direct.ac, AcString(L"an AcString text past the small buffer \u0416"));
    EXPECT_EQ(direct.cs, buffered.cs);
    EXPECT_EQ(direct.withNull, L"before") << "a text ends at its first null, as through a buffer";
    EXPECT_EQ(direct.withNull, buffered.withNull);
    EXPECT_EQ(direct.null, buffered.null);
    EXPECT_EQ(direct.chunked, 0x01020304);
    EXPECT_EQ(direct.emptyChunk, 5) << "an empty chunk leaves the member";
    EXPECT_EQ(direct.emptyChunk, buffered.emptyChunk);
    EXPECT_EQ(direct.shortChunk, buffered.shortChunk);
    EXPECT_EQ(direct.shortChunk, 0x030201);
  }
}

TEST(ItemAllocations, AHandReadTextTakesOnlyTheMembersOwnText) {
  for (const auto encoding : {vlt::host::FilerEncoding::kFixed, vlt::host::FilerEncoding::kCompact}) {
    SCOPED_TRACE(encoding == vlt::host::FilerEncoding::kFixed ? "fixed" : "compact");
    vlt::host::BinaryDwgFiler out;
    out.setEncoding(encoding);
    writeDwg(out, Item::String, CString(L"a CString text past the small buffer"));
    const std::vector<std::uint8_t> record = out.data();
    vlt::host::BinaryDwgFiler in(std::span<const std::uint8_t>(record), {});
    in.setEncoding(encoding);
    hand::DwgIn reader(in);
    CString text;  // a member read for the first time, as a new object's
    const long before = vlt::testing::allocationCount.load();
    EXPECT_TRUE(reader.text(1, text));
    // The text read was copied into the member: two.
    EXPECT_EQ(vlt::testing::allocationCount.load() - before, 1);
    EXPECT_EQ(text, CString(L"a CString text past the small buffer"));
  }
}

TEST(ItemAllocations, ATruncatedTextOrChunkFailsAsABufferedReadDoes) {
  const std::vector<std::uint8_t> record = itemsRecord(vlt::host::FilerEncoding::kFixed);
  for (std::size_t cut : {std::size_t{2}, std::size_t{10}, record.size() - 2}) {
    SCOPED_TRACE(cut);
    const std::vector<std::uint8_t> part(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(cut));
    ItemsRead buffered, direct;
    BufferedFiler slow(part, {});
    readItems(slow, buffered);
    vlt::host::BinaryDwgFiler fast(part, {});
    readItems(fast, direct);
    EXPECT_EQ(fast.filerStatus(), Acad::eInvalidInput);
    EXPECT_EQ(fast.filerStatus(), slow.filerStatus());
    EXPECT_EQ(direct.wide, buffered.wide);
    EXPECT_EQ(direct.ac, buffered.ac);
    EXPECT_EQ(direct.cs, buffered.cs);
    EXPECT_EQ(direct.shortChunk, buffered.shortChunk);
  }
}

}  // namespace
}  // namespace vlt::kit::test
