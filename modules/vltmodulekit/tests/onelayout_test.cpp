// A value format of one layout filed alone (`layoutVersion`, `layoutEnd`):
// written as its version, its fields and its end word; any stored version
// but the current one refused with 301 and reported with the word read,
// nothing after it read; another end word refused with the format's status;
// nothing written after a failed write.
#include "kitfixture.h"

#include "db/binarydwgfiler.h"
#include "vltmodulekit/fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;

// The correct end word of these tests; flipping its lowest bit gives the wrong word 0xFACE0000
// that the last refusal row files.
constexpr std::uint32_t kLayoutEnd = 0xFACE0001u;

// The defaults show how far a read got: value stays -1 until a record's own value is stored. The
// two lists are static because describe is static and its callbacks have no object at hand, so
// they carry over from one read to the next until a test clears them.
struct LayoutValue {
  Adesk::Int32 value = -1;
  bool failWrite = false;
  static inline std::vector<std::int64_t> versionsRefused;
  static inline std::vector<std::uint32_t> wordsRefused;
  static void describe(Fields<LayoutValue>& f) {
    f.layoutVersion(Item::Int32, 2, [](std::int64_t stored) { versionsRefused.push_back(stored); });
    f.field(L"value", &LayoutValue::value, Item::Int32, {90, Item::Int32});
    // A write that fails, as a format's own step may.
    Step<LayoutValue> failing;
    // The step puts no bytes in the record and just sets the filer's status, so whatever is
    // missing from the output afterwards is missing because of that status. It must stay between
    // the value and the end word for the failure to come before the end word.
    failing.dwgOut = [](const LayoutValue& v, AcDbDwgFiler& filer) {
      if (v.failWrite) filer.setFilerStatus(Acad::eKeyNotFound);
    };
    f.custom(L"failing", std::move(failing));
    f.layoutEnd(Item::UInt32, kLayoutEnd, Acad::eInvalidInput,
                [](std::uint32_t read) { wordsRefused.push_back(read); });
  }
};

// Builds the twelve bytes by hand: version, the value 12, end word. The value is there even under
// a refused version, so a reader that went on past the version would show 12 instead of -1.
std::vector<std::uint8_t> oneLayoutBytes(Adesk::Int32 version, std::uint32_t end = kLayoutEnd) {
  BinaryDwgFiler f;
  f.writeInt32(version);
  f.writeInt32(12);
  f.writeUInt32(end);
  return f.data();
}

class KitOneLayout : public ::testing::Test {
 protected:
  // Besides the hooks and their log, the static lists are emptied here, or one test's refusals
  // would count in the next.
  void SetUp() override {
    installHooks();
    HookLog::reset();
    LayoutValue::versionsRefused.clear();
    LayoutValue::wordsRefused.clear();
  }
  static Acad::ErrorStatus read(LayoutValue& v, std::vector<std::uint8_t> bytes) {
    BinaryDwgFiler in(std::move(bytes), {});
    return readPart(v, in);
  }
};

TEST_F(KitOneLayout, WritesItsVersionFieldsAndEndWord) {
  LayoutValue v;
  v.value = 12;
  BinaryDwgFiler out;
  ASSERT_EQ(writePart(v, out), Acad::eOk);
  EXPECT_EQ(out.data(), oneLayoutBytes(2));
  LayoutValue back;
  ASSERT_EQ(read(back, out.data()), Acad::eOk);
  EXPECT_EQ(back.value, 12);
  EXPECT_TRUE(LayoutValue::versionsRefused.empty());
}

// The version decides first and the end word last. With version 1 the read stops at once and value
// stays -1; with version 2 and a wrong end word the value 12 is already stored when the refusal
// comes.
TEST_F(KitOneLayout, RefusesEveryOtherVersionAndEndWord) {
  const struct {
    Adesk::Int32 version;
    std::uint32_t end;
    Acad::ErrorStatus answer;
    Adesk::Int32 value;  // as read (-1: nothing read)
  } rows[] = {
      {2, kLayoutEnd, Acad::eOk, 12},
      {1, kLayoutEnd, Acad::eMakeMeProxy, -1},
      {3, kLayoutEnd, Acad::eMakeMeProxy, -1},
      {0, kLayoutEnd, Acad::eMakeMeProxy, -1},
      {2, kLayoutEnd ^ 1u, Acad::eInvalidInput, 12},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.version);
    LayoutValue::versionsRefused.clear();
    LayoutValue::wordsRefused.clear();
    LayoutValue got;
    EXPECT_EQ(read(got, oneLayoutBytes(row.version, row.end)), row.answer);
    EXPECT_EQ(got.value, row.value);
    const bool versionRefused = row.version != 2;
    EXPECT_EQ(LayoutValue::versionsRefused, versionRefused ? std::vector<std::int64_t>{row.version}
                                                           : std::vector<std::int64_t>{});
    // A wrong end word can be reported only if the version let the read get that far.
    const bool wordRefused = !versionRefused && row.end != kLayoutEnd;
    EXPECT_EQ(LayoutValue::wordsRefused,
              wordRefused ? std::vector<std::uint32_t>{row.end} : std::vector<std::uint32_t>{});
  }
}

TEST_F(KitOneLayout, ACutRecordEndsWithTheFilersStatus) {
  const std::vector<std::uint8_t> whole = oneLayoutBytes(2);
  // Lengths 0 to 11 cut the version, the value and the end word in turn. The version is the
  // current one and the end word is never complete, so neither refusal callback has a word to
  // report.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    SCOPED_TRACE(n);
    LayoutValue got;
    EXPECT_NE(read(got, std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n))),
              Acad::eOk);
    EXPECT_TRUE(LayoutValue::versionsRefused.empty());
    EXPECT_TRUE(LayoutValue::wordsRefused.empty());
  }
}

TEST_F(KitOneLayout, WritesNoEndWordAfterAFailedWrite) {
  LayoutValue v;
  v.value = 12;
  v.failWrite = true;
  BinaryDwgFiler out;
  EXPECT_EQ(writePart(v, out), Acad::eKeyNotFound);
  // Four bytes of version and four of value; a whole record would have twelve.
  EXPECT_EQ(out.data().size(), 8u) << "the version and the value only";
}

}  // namespace
}  // namespace vlt::kit::test
