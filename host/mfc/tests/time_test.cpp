#include "mfc/time.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct FixedClock : ::testing::Test {
  void TearDown() override { vlt::mfc::setCurrentTime(std::nullopt); }
};

TEST_F(FixedClock, TheCurrentTimeIsTheFixedOneUntilReleased) {
  // 2026-03-07 12:00 UTC: the same day in every zone within twelve hours.
  vlt::mfc::setCurrentTime(1772884800);
  const CTime now = CTime::GetCurrentTime();
  EXPECT_EQ(now.GetTime(), 1772884800);
  EXPECT_EQ(now.GetMonth(), 3);
  EXPECT_EQ(now.GetDay(), 7);
  EXPECT_EQ(now.GetYear(), 2026);
  EXPECT_EQ(std::wstring(now.Format(L"%d.%m.%Y").GetString()), L"07.03.2026");
  vlt::mfc::setCurrentTime(std::nullopt);
  EXPECT_GT(CTime::GetCurrentTime().GetYear(), 2000);
}

TEST_F(FixedClock, ATimeBeyondTheCalendarGivesNoParts) {
  const CTime far(LLONG_MAX);
  struct tm tm {};
  tm.tm_mday = 99;
  EXPECT_EQ(far.GetLocalTm(&tm), nullptr);
  EXPECT_EQ(tm.tm_mday, 99);
  EXPECT_EQ(far.GetMonth(), 0);
  EXPECT_EQ(far.GetDay(), 0);
  EXPECT_TRUE(far.Format(L"%d.%m.%Y").IsEmpty());
}

}  // namespace
