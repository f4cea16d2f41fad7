// The result-buffer list owner keeps its own copy and releases it.
#include "acad/resbuf.h"
#include "vlt_assert/recorder.h"
#include "vltbase/presbuf.h"

#include <gtest/gtest.h>

namespace {

int length(const resbuf* list) {
  int n = 0;
  for (; list != nullptr; list = list->rbnext) ++n;
  return n;
}

TEST(PResbuf, HoldsItsOwnCopyOfTheList) {
  resbuf* source = acutBuildList(RTSHORT, 3, RTSTR, L"text", RTREAL, 2.5, RTNONE);
  ASSERT_NE(source, nullptr);
  vlt::smartassert::testing::AssertRecorder asserts;
  {
    VLT_CPResbuf owner(source);
    resbuf* held = owner.getValue();
    ASSERT_EQ(length(held), 3);
    EXPECT_NE(held, source);
    EXPECT_NE(held->rbnext->resval.rstring, source->rbnext->resval.rstring) << "texts are duplicated";
    source->resval.rint = 99;
    source->rbnext->resval.rstring[0] = L'X';
    EXPECT_EQ(held->resval.rint, 3) << "the caller's changes do not reach the copy";
    EXPECT_STREQ(held->rbnext->resval.rstring, L"text");

    VLT_CPResbuf copy(owner);
    EXPECT_NE(copy.getValue(), held) << "two owners, two lists";
    EXPECT_EQ(length(copy.getValue()), 3);
    EXPECT_EQ(copy.getValue()->rbnext->rbnext->resval.rreal, 2.5);
  }
  EXPECT_TRUE(asserts.empty());
  EXPECT_EQ(acutRelRb(source), RTNORM) << "the caller's list is still the caller's";
}

TEST(PResbuf, AnEmptyOwnerIsReported) {
  vlt::smartassert::testing::AssertRecorder asserts;
  {
    VLT_CPResbuf empty;
    EXPECT_EQ(empty.getValue(), nullptr);
    EXPECT_EQ(asserts.count("m_prb"), 1u);
    VLT_CPResbuf copy(empty);
    EXPECT_EQ(asserts.count("m_prb"), 2u) << "copying reads the other owner's list";
  }
  EXPECT_EQ(asserts.count("m_prb"), 4u) << "each destroyed empty owner reports too";
}

}  // namespace
