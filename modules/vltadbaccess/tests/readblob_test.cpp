#include "vltadbaccess/adbmanager.h"

#include "records.h"
#include "teststore.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vlt::adb;
using vlt::Blob;
using vlt::adb::testing::TestStore;
using vlt::smartassert::testing::AssertRecorder;

TEST(ReadBlob, ALongRecordIsReadAgainIntoABufferOfItsSize) {
  TestStore adb;
  std::string record(700, '\0');
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<char>(i % 251);
  adb.write(1, 2, record.data(), 700, kFirst);
  std::vector<AdbReadWriteMode> modes;
  adb.readHook = [&](int, int, AdbReadWriteMode mode) {
    modes.push_back(mode);
    return AD_ERR_NONE;
  };
  Blob blob = readBlob(adb, 1, 2, kFirst);
  ASSERT_EQ(blob.size(), 700u);
  EXPECT_EQ(std::memcmp(blob.data(), record.data(), 700), 0);
  EXPECT_EQ(modes, (std::vector<AdbReadWriteMode>{kFirst, kCurrent}));
}

TEST(ReadBlob, MinimumSizePadsShortRecordsOnly) {
  TestStore adb;
  adb.write(1, 1, "0123456789", 10, kFirst);
  struct Case {
    int kwl;
    unsigned minSize;
    unsigned size, length;
  } cases[] = {
      {1, 64, 64, 10},  // padded with zero bytes, length is the record's
      {1, 4, 10, 10},   // longer than the minimum: unchanged
      {9, 64, 0, 0},    // missing: stays empty
  };
  for (const Case& c : cases) {
    unsigned length = 12345;
    Blob blob = readBlob(adb, 1, c.kwl, kFirst, c.minSize, &length);
    EXPECT_EQ(blob.size(), c.size) << c.kwl << " " << c.minSize;
    EXPECT_EQ(length, c.length);
    if (c.size == 64) {
      EXPECT_EQ(std::memcmp(blob.data(), "0123456789", 10), 0);
      for (unsigned i = 10; i < 64; ++i) EXPECT_EQ(blob.data()[i], 0) << i;
    }
  }
  EXPECT_EQ(readBlob(adb, 1, 1, kFirst, 64, nullptr).size(), 64u);
}

TEST(ReadBlob, StatusTellsRecordsFromTheEndAndFromFailures) {
  TestStore adb;
  adb.write(1, 1, "abc", 3, kFirst);
  adb.write(1, 1, nullptr, 0, kNext);
  Blob blob("stale", 5);
  EXPECT_EQ(readBlob(adb, 1, 1, kFirst, blob), AD_ERR_NONE);
  EXPECT_EQ(blob.size(), 3u);
  EXPECT_EQ(readBlob(adb, 1, 1, kNext, blob), AD_ERR_NONE) << "an empty record is a record";
  EXPECT_TRUE(blob.empty());
  EXPECT_EQ(readBlob(adb, 1, 1, kNext, blob), AD_ERR_NOTFOUND);
  adb.readHook = [](int, int, AdbReadWriteMode) { return 7; };
  blob.assign("stale", 5);
  EXPECT_EQ(readBlob(adb, 1, 1, kFirst, blob), 7);
  EXPECT_TRUE(blob.empty());
}

TEST(ReadBlob, AFailedSecondReadGivesAnEmptyBlobAndTheFailure) {
  TestStore adb;
  std::string record(600, 'x');
  adb.write(1, 1, record.data(), 600, kFirst);
  adb.readHook = [](int, int, AdbReadWriteMode mode) { return mode == kCurrent ? 9 : AD_ERR_NONE; };
  Blob blob;
  EXPECT_EQ(readBlob(adb, 1, 1, kFirst, blob), 9);
  EXPECT_TRUE(blob.empty());
  unsigned length = 1;
  EXPECT_TRUE(readBlob(adb, 1, 1, kFirst, 16, &length).empty());
  EXPECT_EQ(length, 0u);
}

namespace {
// A store that claims a record of 4 GiB - 1 bytes and then fails to deliver it.
class LyingStore : public TestStore {
 public:
  ad_error_t read(int, int, void*, unsigned& length, AdbReadWriteMode mode) const override {
    length = 0xFFFFFFFFu;
    return mode == kCurrent ? 5 : AD_ERR_BUFFER_TOO_SMALL;
  }
};
}  // namespace

TEST(ReadBlob, AnImplausibleRecordSizeIsAFailureNotACrash) {
  LyingStore adb;
  Blob blob;
  EXPECT_NE(readBlob(adb, 1, 1, kFirst, blob), AD_ERR_NONE);
  EXPECT_TRUE(blob.empty());
}

TEST(ReadBlob, AClosedStoreIsReportedAndStillRead) {
  TestStore adb;
  adb.write(1, 1, "abc", 3, kFirst);
  adb.close();
  AssertRecorder asserts;
  adb.reads = 0;
  EXPECT_TRUE(readBlob(adb, 1, 1, kFirst).empty());
  EXPECT_EQ(asserts.count("adb.isOpen()"), 1u);
  EXPECT_EQ(adb.reads, 1);
}
