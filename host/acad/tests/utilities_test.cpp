/*
 * Checks the wildcard matcher and the small point helpers with tables of inputs and expected
 * results. The matcher answers RTNORM for a match and RTERROR for a mismatch or a null argument,
 * so those two failures look alike to a caller.
 */
#include "acad/utilities.h"

#include <gtest/gtest.h>

#include <numbers>

// Commas separate alternatives, a leading ~ negates, and a backquote makes the next character
// literal. An unclosed bracket stands for itself. The last row has many stars and no possible
// match, which would make a matcher that retries every split take exponential time.
TEST(WcMatch, Patterns) {
  struct Case {
    const wchar_t* text;
    const wchar_t* pattern;
    bool match;
  } cases[] = {
      {L"BAR-B", L"*-B,*-BT", true},      {L"BAR-BT", L"*-B,*-BT", true},
      {L"BAR-BX", L"*-B,*-BT", false},    {L"bar-b", L"*-B,*-BT", false},  // case-sensitive
      {L"X___ABCD_", L"X___????_", true}, {L"X___ABC_", L"X___????_", false},
      {L"", L"", true},                   {L"a", L"", false},
      {L"", L"*", true},                  {L"abc", L"a*c", true},
      {L"abcbc", L"*bc", true},           {L"abcbd", L"*bc", false},
      {L"A1", L"@#", true},               {L"AB", L"@#", false},
      {L"a-b", L"a.b", true},             {L"a1b", L"a.b", false},
      {L"cat", L"[bc]at", true},          {L"rat", L"[bc]at", false},
      {L"rat", L"[~bc]at", true},         {L"m5", L"m[0-9]", true},
      {L"LAYER", L"~LAY*", false},        {L"WALL", L"~LAY*", true},
      {L"a*b", L"a`*b", true},            {L"axb", L"a`*b", false},
      {L"a,b", L"a`,b", true},            {L"[x", L"[x", true},
      {L"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", L"*a*a*a*a*a*a*a*c", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acutWcMatch(c.text, c.pattern), c.match ? RTNORM : RTERROR)
        << '"' << testing::PrintToString(std::wstring(c.text)) << "\" vs "
        << testing::PrintToString(std::wstring(c.pattern));
  EXPECT_EQ(acutWcMatch(nullptr, L"*"), RTERROR);
  EXPECT_EQ(acutWcMatch(L"a", nullptr), RTERROR);
}

TEST(PointUtilities, AngleDistancePolar) {
  const double pi = std::numbers::pi;
  // The angle ignores z: (0, 1, 5) gives pi/2, and a point straight above the origin gives 0.
  struct Case {
    ads_point to;
    double angle;
  } cases[] = {{{1, 0, 0}, 0},        {{0, 1, 5}, pi / 2}, {{-1, 0, 0}, pi},
               {{0, -1, 0}, 1.5 * pi}, {{1, -1e-300, 0}, 0}, {{0, 0, 3}, 0}};
  const ads_point origin = {0, 0, 0};
  for (const auto& c : cases) {
    const double a = acutAngle(origin, c.to);
    EXPECT_NEAR(a, c.angle, 1e-12);
    EXPECT_GE(a, 0.0);
    // The upper bound is strict. For y = -1e-300 the raw angle is a tiny negative number, and
    // adding 2 pi to it rounds to exactly 2 pi, which has to come out as 0.
    EXPECT_LT(a, 2 * pi);
  }
  const ads_point a = {1, 2, 3}, b = {4, 6, 3};
  // The differences are 3, 4 and 0, so the distance is 5.
  EXPECT_DOUBLE_EQ(acutDistance(a, b), 5.0);
  ads_point r;
  acutPolar(a, pi / 2, 2.0, r);
  EXPECT_NEAR(r[0], 1.0, 1e-12);
  EXPECT_NEAR(r[1], 4.0, 1e-12);
  // The polar step moves in the xy plane and takes z over unchanged, hence the exact comparison.
  EXPECT_EQ(r[2], 3.0);

  ACHAR* s = acutNewString(L"x");
  acutDelString(s);
  EXPECT_EQ(s, nullptr);
}
