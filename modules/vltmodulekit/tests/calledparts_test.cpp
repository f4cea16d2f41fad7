// Parts filed call by call: each call judged by its own status and reported
// in its own text, the reader reading on past failures.
#include "db/binarydwgfiler.h"
#include "vltmodulekit/fields/calledparts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit::test::calledparts_test {
namespace {

using vlt::host::BinaryDwgFiler;

struct Tag {
  Adesk::Int32 number = 0;
  std::wstring label;
};

struct CallLog {
  static inline std::vector<std::pair<std::string, int>> calls;  // text, status
  static inline std::vector<std::uint32_t> endWords;
  static inline std::vector<std::pair<int, int>> versions;
  static void reset() {
    calls.clear();
    endWords.clear();
    versions.clear();
  }
};

constexpr std::uint32_t kTagEnd = 0x1234abcdu;

const CalledPart<Tag>& tagPart() {
  static const CalledPart<Tag> part =
      CalledPart<Tag>{}
          .reportsCalls([](Acad::ErrorStatus es, const char* call, SourceLocation where) {
            EXPECT_GT(where.line(), 0u);
            CallLog::calls.emplace_back(call, static_cast<int>(es));
          })
          .version(Item::UInt16, 2, L"TAGS", "write version", "read version")
          .field(&Tag::number, Item::Int32, "write number", "read number")
          .field(&Tag::label, Item::String, "write label", "read label")
          .endWord(kTagEnd, "write end", "read end", [](std::uint32_t found) { CallLog::endWords.push_back(found); });
  return part;
}

// A filer that refuses texts without setting its own status.
class TextRefusing : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::writeString;
  Acad::ErrorStatus writeString(const AcString&) override { return Acad::eWriteFailed; }
};

class KitCalledParts : public ::testing::Test {
 protected:
  void SetUp() override { CallLog::reset(); }
  static Hooks hooks() {
    Hooks h;
    h.versionRead = [](int stored, int current, const wchar_t*) { CallLog::versions.emplace_back(stored, current); };
    return h;
  }
  const Hooks scoped_ = hooks();
  const ReportsScope scope_{&scoped_};
};

std::vector<std::uint8_t> tagBytes(Adesk::UInt16 version, std::uint32_t end) {
  BinaryDwgFiler out;
  out.writeUInt16(version);
  out.writeInt32(17);
  out.writeString(AcString(L"T\u00e9"));
  out.writeUInt32(end);
  return out.data();
}

TEST_F(KitCalledParts, WritesEachCallInOrderAndReadsTheValuesBack) {
  BinaryDwgFiler out;
  ASSERT_EQ(tagPart().write(Tag{17, L"T\u00e9"}, out), Acad::eOk);
  EXPECT_EQ(out.data(), tagBytes(2, kTagEnd));

  BinaryDwgFiler in(out.data(), {});
  Tag back;
  ASSERT_EQ(tagPart().read(back, in), Acad::eOk);
  EXPECT_EQ(back.number, 17);
  EXPECT_EQ(back.label, L"T\u00e9");
  EXPECT_TRUE(in.atEnd());
  EXPECT_TRUE(CallLog::calls.empty());
  EXPECT_TRUE(CallLog::endWords.empty());
  EXPECT_EQ(CallLog::versions, (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(KitCalledParts, AWriteRefusedByItsStatusAloneIsReportedAndAnswered) {
  TextRefusing out;
  EXPECT_EQ(tagPart().write(Tag{1, L"x"}, out), Acad::eWriteFailed);
  ASSERT_EQ(CallLog::calls.size(), 1u);
  EXPECT_EQ(CallLog::calls[0].first, "write label");
  // The calls after it were still written.
  BinaryDwgFiler in(out.data(), {});
  Adesk::UInt16 version = 0;
  Adesk::Int32 number = 0;
  Adesk::UInt32 end = 0;
  in.readUInt16(&version);
  in.readInt32(&number);
  in.readUInt32(&end);
  EXPECT_EQ(end, kTagEnd);
}

// Cut records: every call that fails is reported, in order, the end word's
// check after its read; the reader answers eOk.
TEST_F(KitCalledParts, ACutPartReportsEveryFailingCallAndReadsOn) {
  const std::vector<std::uint8_t> whole = tagBytes(1, kTagEnd);
  struct Row {
    std::size_t length;
    std::vector<std::string> failed;
  };
  const Row rows[] = {
      {0, {"read version", "read number", "read label", "read end"}},
      {2, {"read number", "read label", "read end"}},
      {6, {"read label", "read end"}},
      {whole.size() - 1, {"read end"}},
  };
  for (const Row& row : rows) {
    CallLog::reset();
    const auto end = whole.begin() + static_cast<std::ptrdiff_t>(row.length);
    BinaryDwgFiler in(std::vector<std::uint8_t>(whole.begin(), end), {});
    Tag back{5, L"old"};
    EXPECT_EQ(tagPart().read(back, in), Acad::eOk) << row.length;
    std::vector<std::string> failed;
    for (const auto& [text, status] : CallLog::calls) failed.push_back(text);
    EXPECT_EQ(failed, row.failed) << row.length;
    EXPECT_EQ(CallLog::endWords, std::vector<std::uint32_t>{0u}) << row.length;
    EXPECT_EQ(CallLog::versions.size(), 1u) << row.length;
  }
}

TEST_F(KitCalledParts, ANewerPartIsRefusedRightAfterItsVersion) {
  BinaryDwgFiler in(tagBytes(3, kTagEnd), {});
  Tag back{5, L"old"};
  EXPECT_EQ(tagPart().read(back, in), kNewerRecord);
  EXPECT_EQ(in.tell(), 2);
  EXPECT_EQ(back.number, 5);
  EXPECT_TRUE(CallLog::versions.empty());
}

TEST_F(KitCalledParts, AnotherEndWordIsReportedAndThePartTaken) {
  BinaryDwgFiler in(tagBytes(2, 7), {});
  Tag back;
  EXPECT_EQ(tagPart().read(back, in), Acad::eOk);
  EXPECT_EQ(back.number, 17);
  EXPECT_EQ(CallLog::endWords, std::vector<std::uint32_t>{7u});
  EXPECT_TRUE(CallLog::calls.empty());
}

// A record head that stops at its first failing call, its version compared
// as an unsigned word.
struct NoValues {};

const CalledPart<NoValues>& stoppingHead() {
  static const CalledPart<NoValues> head =
      CalledPart<NoValues>{}
          .reportsCalls([](Acad::ErrorStatus es, const char* call, SourceLocation) {
            CallLog::calls.emplace_back(call, static_cast<int>(es));
          })
          .stopsAtFailure()
          .unsignedVersion()
          .version(Item::Int32, 3, L"TAGS", "write head", "read head")
          .endWord(kTagEnd, "write head end", "read head end", nullptr);
  return head;
}

TEST_F(KitCalledParts, AStoppingHeadEndsAtItsFirstFailingCall) {
  struct Row {
    std::vector<std::uint8_t> bytes;
    Acad::ErrorStatus answer;
    std::vector<std::string> failed;
  };
  auto words = [](std::initializer_list<Adesk::Int32> values) {
    BinaryDwgFiler out;
    for (Adesk::Int32 v : values) out.writeInt32(v);
    return out.data();
  };
  const Row rows[] = {
      {words({3, static_cast<Adesk::Int32>(kTagEnd)}), Acad::eOk, {}},
      {words({}), Acad::eInvalidInput, {"read head"}},
      {words({2}), Acad::eInvalidInput, {"read head end"}},
      {words({4, 0}), kNewerRecord, {}},
      {words({-1, 0}), kNewerRecord, {}},  // unsigned: newer
  };
  for (const Row& row : rows) {
    CallLog::reset();
    BinaryDwgFiler in(row.bytes, {});
    NoValues none;
    EXPECT_EQ(stoppingHead().read(none, in), row.answer) << row.bytes.size();
    std::vector<std::string> failed;
    for (const auto& [text, status] : CallLog::calls) failed.push_back(text);
    EXPECT_EQ(failed, row.failed) << row.bytes.size();
  }
  // The version read goes to the caller, a refused one too.
  BinaryDwgFiler negative(words({-1, 0}), {});
  NoValues none;
  std::int64_t stored = 0;
  EXPECT_EQ(stoppingHead().read(none, negative, &stored), kNewerRecord);
  EXPECT_EQ(stored, 0xffffffffLL);
  CallLog::reset();
  TextRefusing refusing;
  EXPECT_EQ(stoppingHead().write(NoValues{}, refusing), Acad::eOk);
  EXPECT_EQ(refusing.data(), words({3, static_cast<Adesk::Int32>(kTagEnd)}));
}

}  // namespace
}  // namespace vlt::kit::test::calledparts_test
