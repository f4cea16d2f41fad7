// Numbers and texts: angle normalisation, rounding, formatting, trimming,
// by-layer names, linetypes and steel-list tables.
#include "acad/commandline.h"
#include "acad/rescodes.h"
#include "core/settings.h"
#include "vltbase/utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Fixes the language to English, since localised names and messages depend on it. TearDown clears
// the setting, so that other tests don't inherit it.
struct UtilitiesTest : ::testing::Test {
  void SetUp() override { vlt::host::setSetting("LANG", "en"); }
  void TearDown() override { vlt::host::setSetting("LANG", std::nullopt); }
};

TEST(NumericTest, WmodBringsAnglesIntoOneTurn) {
  struct Case {
    double in, out;
  };
  // The range is not strictly half open. A negative value very close to zero, such as -1e-10,
  // comes back unchanged and is not moved up to almost a full turn, and minus one turn gives plus
  // one turn, while plus one turn gives 0.
  for (const Case& c : {Case{7.0, 7.0 - kTwoPi}, Case{-1.0, kTwoPi - 1.0}, Case{-1e-10, -1e-10},
                        Case{-kTwoPi, kTwoPi}, Case{kTwoPi, 0.0}, Case{2.0 * kTwoPi, 0.0}, Case{0.5, 0.5}})
    EXPECT_NEAR(vlt_wmod(c.in), c.out, 1e-12) << c.in;
}

TEST(NumericTest, WmodHandlesQuotientsBeyondThirtyTwoBits) {
  // x / 2 pi far above 2^31: the result must still lie in one turn.
  for (double x : {1e12, -1e12, 3e10 * kTwoPi + 1.0}) {
    const double r = vlt_wmod(x);
    EXPECT_GE(r, 0.0) << x;
    EXPECT_LT(r, kTwoPi + 1e-3) << x;
    // The remainder is near 0 just when result and input differ by whole turns. The tolerance is
    // wide because neighbouring doubles near 1e12 lie about 0.0001 apart.
    EXPECT_NEAR(std::remainder(r - x, kTwoPi), 0.0, 1e-3) << x;
  }
}

TEST(NumericTest, RoundHalvesAwayFromZero) {
  struct Case {
    double x;
    int n;
    double out;
  };
  // A negative number of digits rounds to the left of the decimal point: -1250 with -2 gives
  // -12.5, then -13, then -1300.
  for (const Case& c : {Case{1.25, 1, 1.3}, Case{-1.25, 1, -1.3}, Case{-1.23, 1, -1.2}, Case{-1.0, 0, -1.0},
                        Case{1234.0, -2, 1200.0}, Case{-1250.0, -2, -1300.0}, Case{2.5, 0, 3.0}})
    EXPECT_DOUBLE_EQ(vlt_round(c.x, c.n), c.out) << c.x << " " << c.n;
}

TEST(NumericTest, Round1GoesToNearestMultiple) {
  struct Case {
    double x, step, out;
  };
  // Here halves go up towards plus infinity, unlike in vlt_round: -0.75 / 0.5 = -1.5 becomes -1
  // and gives -0.5, and -0.25 becomes 0. A step of 0 returns the value unchanged.
  for (const Case& c : {Case{0.25, 0.5, 0.5}, Case{-0.25, 0.5, 0.0}, Case{7.3, 0.0, 7.3}, Case{7.3, 2.5, 7.5},
                        Case{-0.75, 0.5, -0.5}})
    EXPECT_DOUBLE_EQ(vlt_round1(c.x, c.step), c.out) << c.x << " " << c.step;
  // Quotients beyond 32 bits.
  EXPECT_DOUBLE_EQ(vlt_round1(1e12 + 0.3, 1.0), 1e12);
  EXPECT_DOUBLE_EQ(vlt_round1(-1e12 - 0.3, 1.0), -1e12);
}

TEST(NumericTest, FtosStripsTrailingZeros) {
  struct Case {
    double x;
    short minimum, decimals;
    const wchar_t* out;
  };
  // The two numbers are the fewest decimals to keep and the most to write. 2.0 with 1 and 3 keeps
  // one zero, "2.0"; with 0 and 3 the point goes too. -0.04 rounds to zero at one decimal but
  // keeps its minus sign.
  for (const Case& c : {Case{1.5, 0, 3, L"1.5"}, Case{2.0, 0, 3, L"2"}, Case{2.0, 1, 3, L"2.0"},
                        Case{-0.04, 0, 1, L"-0"}, Case{12.0, 0, 0, L"12"}, Case{1.25, 0, 3, L"1.25"}}) {
    wchar_t buffer[32];
    EXPECT_EQ(vlt_ftos(c.x, c.minimum, c.decimals, buffer, 32), buffer);
    EXPECT_STREQ(buffer, c.out) << c.x;
    // The form without a size can't check the space, so the caller has to provide enough for the
    // longest result.
    wchar_t legacy[400];
    EXPECT_STREQ(vlt_ftos(c.x, c.minimum, c.decimals, legacy), c.out);
  }
}

TEST(NumericTest, BoundedFormsRefuseWhatDoesNotFit) {
  // "12345" needs six places with its terminator. The call returns null and empties the buffer, so
  // the old text can't be taken for a result.
  wchar_t small[4] = L"xyz";
  EXPECT_EQ(vlt_ftos(12345.0, 0, 2, small, 4), nullptr);
  EXPECT_STREQ(small, L"");
  // "123.00" would not fit, but "123" and its terminator fill the four places exactly: what counts
  // is the length after the zeros are stripped.
  wchar_t exact[4];
  EXPECT_EQ(vlt_ftos(123.0, 0, 2, exact, 4), exact);
  EXPECT_STREQ(exact, L"123");

  wchar_t buffer[8] = L"abc";
  EXPECT_EQ(vlt_rtos1(1e300, 2, buffer, 8), RTERROR);
  EXPECT_STREQ(buffer, L"");
  EXPECT_EQ(vlt_rtos1(3.14159, 2, buffer, 8), RTNORM);
  EXPECT_STREQ(buffer, L"3.14");
  // Both forms report a null buffer as an error and don't write to it.
  EXPECT_EQ(vlt_rtos1(1.0, 2, nullptr, 8), RTERROR);
  EXPECT_EQ(vlt_rtos1(1.0, 2, nullptr), RTERROR);
  wchar_t legacy[400];
  EXPECT_EQ(vlt_rtos1(-2.5, 0, legacy), RTNORM);
  EXPECT_STREQ(legacy, L"-2");  // printf rounding of the exact half
  EXPECT_EQ(vlt_rtos1(1e300, 1, legacy), RTNORM);
  // 1e300 has 301 digits before the point; the point and one decimal make 303.
  EXPECT_EQ(std::wstring(legacy).size(), 303u);
}

TEST(NumericTest, StrimRemovesTrailingBlanksOnly) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  // Just the space counts as a blank: a trailing tab stays, and so do leading spaces.
  for (const Case& c : {Case{L"   ", L""}, Case{L"ab  ", L"ab"}, Case{L"ab\t", L"ab\t"}, Case{L"", L""},
                        Case{L"  a b ", L"  a b"}}) {
    // The function shortens the text in place and returns the same pointer, so it needs a writable
    // copy and not the literal.
    std::wstring text = c.in;
    EXPECT_EQ(vlt_strim(text.data()), text.data());
    EXPECT_STREQ(text.c_str(), c.out);
  }
}

TEST(NumericTest, BulgeOfArcAboutCentre) {
  const double a[2] = {0, 0}, b[2] = {2, 0};
  const double left[2] = {1, 1}, right[2] = {1, -1}, middle[2] = {1, 0};
  // The bulge is the tangent of a quarter of the arc's angle, with the arc running anticlockwise
  // from the first point to the last. With the centre to the left of the chord the arc spans 90
  // degrees and tan 22.5 is 0.414. With it to the right the arc spans 270 degrees and tan 67.5 is
  // 2.414. A centre on the chord gives a half circle and 1.
  EXPECT_NEAR(vlt_gl_get_bulge(a, left, b), std::sqrt(2.0) - 1.0, 1e-12);
  EXPECT_NEAR(vlt_gl_get_bulge(a, right, b), std::sqrt(2.0) + 1.0, 1e-12);
  EXPECT_NEAR(vlt_gl_get_bulge(a, middle, b), 1.0, 1e-12);
  // A vertical chord goes through the second formula.
  const double c[2] = {0, 2}, centre[2] = {-1, 1};
  EXPECT_NEAR(vlt_gl_get_bulge(a, centre, c), std::sqrt(2.0) - 1.0, 1e-12);
}

TEST(NumericTest, PointBetweenPoints) {
  AcGePoint3d r;
  // The factor is the fraction of the way from the first point to the second: a quarter of (10,
  // 20, -4) is (2.5, 5, -1).
  vlt_pzzpRX(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, -4), 0.25, r);
  EXPECT_TRUE(r.isEqualTo(AcGePoint3d(2.5, 5, -1)));
}

TEST(NamesTest, ByLayerAndByBlockNames) {
  struct Case {
    const wchar_t* in;
    int result;
    const wchar_t* out;
  };
  // The result is 2 for by-layer, 1 for by-block and 0 for other names. German and underscored
  // forms are replaced by the lower-case English name, while a plain English one keeps its
  // spelling.
  for (const Case& c : {Case{L"VonLayer", 2, L"bylayer"}, Case{L"vonlayer", 2, L"bylayer"},
                        Case{L"_BYBLOCK", 1, L"byblock"}, Case{L"ByBlock", 1, L"ByBlock"},
                        Case{L"ByLayer", 2, L"ByLayer"}, Case{L"VONBLOCK", 1, L"byblock"},
                        Case{L"Continuous", 0, L"Continuous"}}) {
    CString name = c.in;
    EXPECT_EQ(vlt_check_By_Von(name, 0), c.result) << c.in;
    EXPECT_STREQ(name.GetString(), c.out);
  }
}

TEST(NamesTest, ConvertableToAscii) {
  EXPECT_TRUE(vlt_convertableToAscii(CString(L"Stab 12")));
  EXPECT_TRUE(vlt_convertableToAscii(CString(L"Ma\u00dfstab")));  // in the ANSI code page
  EXPECT_FALSE(vlt_convertableToAscii(CString(L"\u0416")));      // Cyrillic
  EXPECT_TRUE(vlt_convertableToAscii(CString(L"")));
}

TEST_F(UtilitiesTest, LocalizedLinetypes) {
  CString standard, localised, product = L"keep";
  vlt_getLocalizedLinetype(L"mitte", standard, localised, product);
  EXPECT_STREQ(standard.GetString(), L"CENTER");
  EXPECT_STREQ(localised.GetString(), L"CENTER");  // string 43 in English
  EXPECT_STREQ(product.GetString(), L"VLT_MITTE");

  // This linetype has no product name of its own, so that argument keeps what the caller passed
  // in.
  product = L"keep";
  vlt_getLocalizedLinetype(L"Ausgezogen", standard, localised, product);
  EXPECT_STREQ(standard.GetString(), L"CONTINUOUS");
  EXPECT_STREQ(product.GetString(), L"keep");

  // The standard name alone is the one the whole lookup gives.
  for (const wchar_t* key : {L"mitte", L"Ausgezogen", L"VONLAYER", L"_BYBLOCK", L"", L"ZICKZACK"}) {
    CString whole, ignored, ignoredToo;
    vlt_getLocalizedLinetype(key, whole, ignored, ignoredToo);
    EXPECT_STREQ(vlt_getStandardLinetype(key).GetString(), whole.GetString()) << key;
  }

  // An unknown name changes none of the three outputs. A caller that needs to notice this has to
  // set them beforehand.
  standard = L"s";
  localised = L"l";
  product = L"p";
  vlt_getLocalizedLinetype(L"ZICKZACK", standard, localised, product);
  EXPECT_STREQ(standard.GetString(), L"s");
  EXPECT_STREQ(localised.GetString(), L"l");
  EXPECT_STREQ(product.GetString(), L"p");

  vlt_getLocalizedLinetype(L"VONLAYER", standard, localised, product);
  EXPECT_STREQ(standard.GetString(), L"bylayer");
  EXPECT_STREQ(localised.GetString(), L"bylayer");
  EXPECT_STREQ(product.GetString(), L"p");

  // An empty name counts as the continuous linetype and not as an unknown one.
  vlt_getLocalizedLinetype(L"", standard, localised, product);
  EXPECT_STREQ(standard.GetString(), L"CONTINUOUS");
  EXPECT_STREQ(localised.GetString(), L"CONTINUOUS");
}

TEST_F(UtilitiesTest, LocalizedLinetypesInGerman) {
  vlt::host::setSetting("LANG", "de");
  CString standard, localised, product;
  // The standard name doesn't depend on the language; the localised one follows the LANG setting.
  vlt_getLocalizedLinetype(L"strichpunkt", standard, localised, product);
  EXPECT_STREQ(standard.GetString(), L"DASHDOT");
  EXPECT_STREQ(localised.GetString(), L"STRICHPUNKT");
  EXPECT_STREQ(product.GetString(), L"VLT_STRICHPUNKT");
}

TEST_F(UtilitiesTest, SteelListTablesMapToIniFiles) {
  struct Case {
    const wchar_t* table;
    const wchar_t* ini;
  };
  // Table names are matched without regard to case, and 43 is accepted under two spellings of its
  // prefix.
  for (const Case& c : {Case{L"VLTSTLI_49.TAB", L"din_1045.ini"}, Case{L"vltstli_49_2008.tab", L"din_1045-1.ini"},
                        Case{L"vlttli_43.tab", L"oen_4700.ini"}, Case{L"vltstli_43.tab", L"oen_4700.ini"},
                        Case{L"vltstli_386.tab", L"sist_ec.ini"}}) {
    CString ini;
    EXPECT_EQ(vltStliTab2Ini(c.table, ini, 0), 1) << c.table;
    EXPECT_STREQ(ini.GetString(), c.ini);
  }
  // For an unknown table the function returns 0. An empty result is filled with the default file
  // name, while a name already there is kept.
  CString ini;
  EXPECT_EQ(vltStliTab2Ini(L"other.tab", ini, 0), 0);
  EXPECT_STREQ(ini.GetString(), L"DIN_1045.INI");
  ini = L"mine.ini";
  EXPECT_EQ(vltStliTab2Ini(L"other.tab", ini, 0), 0);
  EXPECT_STREQ(ini.GetString(), L"mine.ini");
}

TEST_F(UtilitiesTest, SteelListSubstitutionIsReportedAsNote) {
  vlt::host::CommandLineCapture capture;
  CString ini;
  // The last argument switches the note on; it names the table that was not found and the file
  // used in its place.
  EXPECT_EQ(vltStliTab2Ini(L"unknown.tab", ini, 1), 0);
  EXPECT_EQ(capture.text(), L"\n++ HINT: unknown.tab was substituted with DIN_1045.INI");
  capture.clear();
  EXPECT_EQ(vltStliTab2Ini(L"vltstli_44.tab", ini, 0), 1);
  EXPECT_EQ(capture.text(), L"");
}

TEST(NamesTest, FinnishIniNames) {
  // Both old names are recognised in either case and lead to the same file; other names pass
  // through unchanged.
  for (const wchar_t* name : {L"fin_ec.ini", L"FIN.INI"}) {
    CString ini = name;
    vltStliMapIni(ini);
    EXPECT_STREQ(ini.GetString(), L"sfs_en1992-2004.ini");
  }
  CString other = L"din_1045.ini";
  vltStliMapIni(other);
  EXPECT_STREQ(other.GetString(), L"din_1045.ini");
}

}  // namespace

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "rx/rx.h"
#include "vltbase/gl.h"

#include <memory>

namespace {

// Functions that read the working drawing.
struct WorkingDrawingTest : ::testing::Test {
  void SetUp() override {
    // The runtime classes have to be in place before a database can create its objects.
    acrxBuildClassHierarchy();
    db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    // The host must let go of the drawing before it is destroyed, or it would keep a dangling
    // pointer.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
  }
  std::unique_ptr<AcDbDatabase> db;
};

TEST_F(WorkingDrawingTest, RtosTakesDrawingPrecisionForNegativeDecimals) {
  ASSERT_EQ(db->setLuprec(3), Acad::eOk);
  wchar_t buffer[16];
  // With -1 the number of decimals comes from the drawing's LUPREC, set to 3 above, in the form
  // with a size as well as in the one without.
  EXPECT_EQ(vlt_rtos1(2.0, -1, buffer, 16), RTNORM);
  EXPECT_STREQ(buffer, L"2.000");
  EXPECT_EQ(vlt_rtos1(2.0, -1, buffer), RTNORM);
  EXPECT_STREQ(buffer, L"2.000");
}

TEST_F(WorkingDrawingTest, NormalOfUserCoordinateSystem) {
  double n[3];
  vlt_get_nvec(n);
  EXPECT_NEAR(n[2], 1.0, 1e-12);
  // The normal is the cross product of the two axes: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). The origin
  // plays no part in it.
  ASSERT_EQ(db->setUcs(AcGePoint3d(5, 5, 5), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)), Acad::eOk);
  vlt_get_nvec(n);
  EXPECT_NEAR(n[0], 1.0, 1e-12);
  EXPECT_NEAR(n[1], 0.0, 1e-12);
  EXPECT_NEAR(n[2], 0.0, 1e-12);
}

TEST_F(WorkingDrawingTest, ArcFromBulgeInUserCoordinates) {
  // The points are user coordinates; the centre comes back in them too.
  ASSERT_EQ(db->setUcs(AcGePoint3d(100, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
  circ c{};
  const double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0}, normal[3] = {0, 0, 1};
  // A bulge of 1 is a half circle, so the centre is the middle of the chord and the radius half
  // its length, 10 / 2 = 5. In world coordinates that centre would be (100, 5, 0), so a result
  // left unconverted fails.
  ASSERT_EQ(gl_bul2cir(&c, p1, p2, 1.0, normal), 1);
  EXPECT_NEAR(c.c_centre[0], 5, 1e-9);
  EXPECT_NEAR(c.c_centre[1], 0, 1e-9);
  EXPECT_NEAR(c.c_radius, 5, 1e-9);
}

}  // namespace
