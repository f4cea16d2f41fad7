#include "vltadbaccess/blob.h"

#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <cstring>

using vlt::Blob;
using vlt::smartassert::testing::AssertRecorder;

TEST(Blob, AssignCopiesTheBytesAndCopiesAreIndependent) {
  const char text[] = "abcdef";
  Blob blob(text, 6);
  ASSERT_EQ(blob.size(), 6u);
  EXPECT_NE(static_cast<const void*>(blob.data()), static_cast<const void*>(text));
  Blob copy = blob;
  copy.data()[0] = 'X';
  EXPECT_EQ(blob.data()[0], 'a');
  Blob moved = std::move(copy);
  EXPECT_EQ(moved.size(), 6u);
  EXPECT_TRUE(copy.empty());
  EXPECT_FALSE(moved == blob);
  moved.data()[0] = 'a';
  EXPECT_TRUE(moved == blob);
}

TEST(Blob, HalfGivenDataIsReportedAndLeavesTheBlobEmpty) {
  const char text[] = "abc";
  struct Case {
    const void* data;
    unsigned size;
    std::size_t reports;
  } cases[] = {{nullptr, 0, 0}, {text, 0, 1}, {nullptr, 5, 1}};
  for (const Case& c : cases) {
    AssertRecorder asserts;
    Blob blob(text, 3);
    blob.assign(c.data, c.size);
    EXPECT_TRUE(blob.empty());
    EXPECT_EQ(blob.data(), nullptr);
    EXPECT_EQ(asserts.count("data && len"), c.reports);
  }
}

TEST(Blob, ResizeKeepsTheLeadingBytesAndZeroFills) {
  Blob blob("abcd", 4);
  blob.resize(8);
  ASSERT_EQ(blob.size(), 8u);
  EXPECT_EQ(std::memcmp(blob.data(), "abcd\0\0\0\0", 8), 0);
  blob.resize(2);
  ASSERT_EQ(blob.size(), 2u);
  EXPECT_EQ(std::memcmp(blob.data(), "ab", 2), 0);
  blob.resize(0);
  EXPECT_TRUE(blob.empty());
  Blob empty;
  empty.resize(3);
  ASSERT_EQ(empty.size(), 3u);
  EXPECT_EQ(std::memcmp(empty.data(), "\0\0\0", 3), 0);
}

// The archives' side of the one class: blobs of a size, and replacing the
// bytes by zeros.
TEST(Blob, ASizeGivesZeroBytesAndResetReplacesThem) {
  Blob zeros(4);
  ASSERT_EQ(zeros.size(), 4u);
  EXPECT_EQ(std::memcmp(zeros.data(), "\0\0\0\0", 4), 0);
  Blob blob("abc", 3);
  blob.reset(2);
  ASSERT_EQ(blob.size(), 2u);
  EXPECT_EQ(std::memcmp(blob.data(), "\0\0", 2), 0);
  blob.reset();
  EXPECT_TRUE(blob.empty());
  EXPECT_EQ(blob.data(), nullptr);
  EXPECT_TRUE(Blob(0u) == Blob());
}
