// Result-buffer lists, debug checks and small geometry helpers.
#include "acad/commandline.h"
#include "acad/rescodes.h"
#include "vlt_assert/recorder.h"
#include "vltbase/elem.h"
#include "vltbase/rbutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

using vlt::smartassert::testing::AssertRecorder;

// Infinity and NaN fail in each numeric form tried here, and one bad coordinate is enough to fail
// a point or vector. The two float cases sit on either side of the largest float, about 3.4e38:
// 3.0e38f is still finite, while 3.5e38 no longer fits and becomes infinity in the cast.
TEST(DebugCheckTest, FiniteValuesPass) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(vltDBGChk(nan));
  EXPECT_FALSE(vltDBGChk(inf));
  EXPECT_FALSE(vltDBGChk(-inf));
  EXPECT_TRUE(vltDBGChk(1e308));
  EXPECT_TRUE(vltDBGChk(3.0e38f));
  EXPECT_FALSE(vltDBGChk(static_cast<float>(3.5e38)));
  EXPECT_FALSE(vltDBGChk(AcGePoint3d(0, inf, 0)));
  EXPECT_TRUE(vltDBGChk(AcGePoint3d(1, 2, 3)));
  EXPECT_FALSE(vltDBGChk(AcGeVector3d(0, 0, nan)));
  EXPECT_FALSE(vltDBGChk(AcGePoint2d(nan, 0)));
  EXPECT_FALSE(vltDBGChk(AcGeVector2d(0, -inf)));
  AcGeMatrix3d m;
  EXPECT_TRUE(vltDBGChk(m));
  // A single element is spoiled in an otherwise valid matrix, and in its bottom row, so a check of
  // the rotation and translation parts alone would miss it.
  m(3, 2) = nan;
  EXPECT_FALSE(vltDBGChk(m));
  AcGeMatrix2d m2;
  EXPECT_TRUE(vltDBGChk(m2));
  m2(1, 2) = inf;
  EXPECT_FALSE(vltDBGChk(m2));
}

// The context matters for points: code 10 gives RT3DPOINT in context 1 but RTPOINT in 3 and 7,
// while code 16 stays RT3DPOINT in context 3. Codes inside the range that have no type, such as 85
// or 290, give RTNONE without an assertion.
TEST(DxfTypeTest, GroupCodesMapToResultTypes) {
  struct Case {
    int code, context;
    short type;
    int extended;
  };
  for (const Case& c : {Case{10, 1, RT3DPOINT, 0}, Case{10, 7, RTPOINT, 0}, Case{10, 3, RTPOINT, 0},
                        Case{16, 3, RT3DPOINT, 0}, Case{1040, 1, RTREAL, 1}, Case{1071, 1, RTLONG, 1},
                        Case{330, 1, RTSHORT, 0}, Case{290, 1, RTNONE, 0}, Case{-4, 1, RTSTR, 0},
                        Case{-3, 1, RTSHORT, 0}, Case{-1, 1, RTENAME, 0}, Case{0, 1, RTSTR, 0},
                        Case{40, 1, RTREAL, 0}, Case{50, 1, RTANG, 0}, Case{70, 1, RTSHORT, 0},
                        Case{85, 1, RTNONE, 0}, Case{90, 1, RTLONG, 0}, Case{100, 1, RTSTR, 0},
                        Case{101, 1, RTNONE, 0}, Case{105, 1, RTSTR, 0}, Case{140, 1, RTREAL, 0},
                        Case{175, 1, RTSHORT, 0}, Case{210, 1, RT3DPOINT, 0}, Case{280, 1, RTSHORT, 0},
                        Case{300, 1, RTSTR, 0}, Case{310, 1, RTBINARY, 0}, Case{370, 1, RTNONE, 0},
                        Case{410, 1, RTSTR, 0}, Case{999, 1, RTSTR, 0}, Case{1004, 1, RTSTR, 1},  // by the table; binary data is copied by storage kind
                        Case{1010, 7, RTPOINT, 1}}) {
    AssertRecorder asserts;
    // Starts at -1, which is neither answer, so the check shows that the function writes the 0 as
    // well as the 1.
    int extended = -1;
    EXPECT_EQ(vlt_dxftype(c.code, c.context, &extended), c.type) << c.code << " " << c.context;
    EXPECT_EQ(extended, c.extended) << c.code;
    EXPECT_TRUE(asserts.empty()) << c.code;
  }
}

// One code above the range and one below it. The extended flag is still set from the code, 1 for
// 1200 and 0 for -5, although neither has a type. The count without an argument covers both calls,
// hence 2.
TEST(DxfTypeTest, CodesOutOfRangeAreReportedAndStillMapped) {
  AssertRecorder asserts;
  int extended = 0;
  EXPECT_EQ(vlt_dxftype(1200, 1, &extended), RTNONE);
  EXPECT_EQ(extended, 1);
  EXPECT_EQ(asserts.count("(ssGrpcode>=-4) && (ssGrpcode <= 1071)"), 1u);
  EXPECT_EQ(vlt_dxftype(-5, 1, &extended), RTNONE);
  EXPECT_EQ(extended, 0);
  EXPECT_EQ(asserts.count(), 2u);
}

// Owns the chain and releases it at the end of the scope, also when an ASSERT leaves the test
// early. Two Lists must not hold the same chain, or it would be released twice.
struct List {
  resbuf* head = nullptr;
  ~List() { acutRelRb(head); }
};

TEST(ResbufTest, CopyOwnsItsTextsAndChunks) {
  // The zero bytes are inside the data on purpose: a copy that treated the chunk as text would
  // stop after the first byte.
  char bytes[5] = {1, 0, 2, 0, 3};
  ads_binary chunk{5, bytes};
  List source;
  // The same chunk is stored under three codes, since each must be recognised as binary. The
  // closing 0 ends the argument list and adds no entry, which leaves six.
  source.head = acutBuildList(RTSTR, L"Stab", RTBINARY, &chunk, 310, &chunk, 1004, &chunk, 1000, L"xdata",
                              RTREAL, 2.5, 0);
  ASSERT_NE(source.head, nullptr);

  List copy;
  copy.head = vlt_rbcpy(nullptr, source.head);
  ASSERT_NE(copy.head, nullptr);
  const resbuf* s = source.head;
  const resbuf* c = copy.head;
  int entries = 0;
  // The walk stops at the end of the shorter list. Only both pointers being null afterwards,
  // together with the count of 6, proves equal length.
  for (; s && c; s = s->rbnext, c = c->rbnext, ++entries) {
    EXPECT_EQ(c->restype, s->restype);
    const auto kind = vlt::host::resbufValueKind(s->restype);
    if (kind == vlt::host::ResbufValue::String) {
      // Equal text at a different address: with a shared pointer, releasing one list would leave
      // the other pointing to freed memory.
      EXPECT_NE(c->resval.rstring, s->resval.rstring);
      EXPECT_STREQ(c->resval.rstring, s->resval.rstring);
    } else if (kind == vlt::host::ResbufValue::Binary) {
      // A binary item keeps its length and gets bytes of its own.
      EXPECT_EQ(c->resval.rbinary.clen, 5);
      EXPECT_NE(c->resval.rbinary.buf, s->resval.rbinary.buf);
      EXPECT_EQ(std::memcmp(c->resval.rbinary.buf, bytes, 5), 0);
    } else {
      EXPECT_EQ(c->resval.rreal, s->resval.rreal);
    }
  }
  EXPECT_EQ(entries, 6);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(s, nullptr);

  // The copy is released first and the source is read afterwards, which shows that nothing was
  // shared. Storing the null result keeps the List destructor from releasing the chain again.
  copy.head = vlt_relrb(copy.head);
  EXPECT_EQ(copy.head, nullptr);
  EXPECT_STREQ(source.head->resval.rstring, L"Stab");
  EXPECT_EQ(std::memcmp(source.head->rbnext->resval.rbinary.buf, bytes, 5), 0);
}

// A chunk without data must not be turned into an allocated buffer of length 0. A null list
// likewise copies to null.
TEST(ResbufTest, CopyOfEmptyChunkHasNoData) {
  List source;
  source.head = acutNewRb(RTBINARY);
  List copy;
  copy.head = vlt_rbcpy(nullptr, source.head);
  ASSERT_NE(copy.head, nullptr);
  EXPECT_EQ(copy.head->resval.rbinary.buf, nullptr);
  EXPECT_EQ(copy.head->resval.rbinary.clen, 0);
  EXPECT_EQ(vlt_rbcpy(nullptr, nullptr), nullptr);
}

// None of the three types lies in -4..1071 or has a known storage kind, so the copier can't tell
// what the value is and takes it over unchanged.
TEST(ResbufTest, EntriesOfUnknownTypesAreCopiedAsTheyStandAndReported) {
  AssertRecorder asserts;
  for (int type : {6000, -7, 5500}) {
    // The recorder outlives the loop pass, so it's emptied here. Otherwise the second type would
    // already find two reports instead of one.
    asserts.clear();
    List source;
    source.head = acutNewRb(type);
    source.head->resval.rlong = 1234;
    List copy;
    copy.head = vlt_rbcpy(nullptr, source.head);
    ASSERT_NE(copy.head, nullptr) << type;
    EXPECT_EQ(copy.head->restype, type);
    EXPECT_EQ(copy.head->resval.rlong, 1234);
    EXPECT_EQ(asserts.count("(ssGrpcode>=-4) && (ssGrpcode <= 1071)"), 1u) << type;
  }
}

// The chain becomes 1, 2, 3, 2, 3 and so on, so a plain walk to the null end would not finish. The
// list is held by a bare pointer because the loop has to be opened before it can be released.
TEST(ResbufTest, LoopingListsAreRefused) {
  resbuf* a = acutBuildList(RTSHORT, 1, RTSHORT, 2, RTSHORT, 3, 0);
  a->rbnext->rbnext->rbnext = a->rbnext;  // the last points back to the second
  {
    AssertRecorder asserts;
    EXPECT_EQ(vlt_rbcpy(nullptr, a), nullptr);
    // RTREAL isn't in the list, so the search can't stop early on a match and has to notice the
    // loop.
    EXPECT_EQ(vlt_assoc(a, RTREAL), nullptr);
    vlt::host::CommandLineCapture capture;
    vlt_printRblist(a);
    EXPECT_EQ(capture.text(), L"");
    // The host refuses to release it; that is reported.
    EXPECT_EQ(vlt_relrb(a), nullptr);
    // At least one, not exactly one: the recorder has been listening since the copy, the search
    // and the print above.
    EXPECT_GE(asserts.count("0"), 1u);
  }
  // The refused release left all three entries allocated. Restoring the null end lets acutRelRb
  // free them.
  a->rbnext->rbnext->rbnext = nullptr;
  acutRelRb(a);
}

TEST(ResbufTest, AssocFindsFirstOfType) {
  List list;
  list.head = acutBuildList(RTSHORT, 1, RTREAL, 1.5, RTSHORT, 2, RTREAL, 2.5, 0);
  const resbuf* found = vlt_assoc(list.head, RTREAL);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->resval.rreal, 1.5);
  EXPECT_EQ(vlt_assoc(list.head, RTSTR), nullptr);
  EXPECT_EQ(vlt_assoc(nullptr, RTSTR), nullptr);
  EXPECT_EQ(vlt_relrb(nullptr), nullptr);
}

// The first value comes before any group code and prints plain. From code 40 on each entry prints
// as a pair, even the RTREAL after it, which shows its own type number 5001.
TEST(ResbufTest, PrintsPlainThenDottedFromFirstGroupCode) {
  List list;
  list.head = acutBuildList(RTREAL, 1.0, 40, 2.0, RTREAL, 3.0, 0);
  vlt::host::CommandLineCapture capture;
  vlt_printRblist(list.head);
  EXPECT_EQ(capture.text(), L"1.000 (40 . 2.000) (5001 . 3.000) ");
}

// No group code occurs, so nothing is printed in dotted form. The line feed in the text is written
// as a backslash and an n, and RTT, which has no form of its own here, appears as its number 5021.
TEST(ResbufTest, PrintsResultTypesWithoutDottedForm) {
  ads_name name = {0x1234, 0};
  const double point[3] = {1, 2, 3};
  List list;
  list.head = acutBuildList(RTLB, RTSHORT, 7, RTLONG, 70000, RTSTR, L"\nzeile", RT3DPOINT, point,
                            RTENAME, name, RTNIL, RTVOID, RTDOTE, RTSTR, L"x", RTLE, RTT, 0);
  ASSERT_NE(list.head, nullptr);
  vlt::host::CommandLineCapture capture;
  vlt_printRblist(list.head);
  EXPECT_EQ(capture.text(),
            L"(7 70000 \"\\nzeile\" (1.000 2.000 3.000) <Entity name:     1234> NIL   . \"x\" ))#5021 ");
  // The list itself is not changed.
  EXPECT_STREQ(list.head->rbnext->rbnext->rbnext->resval.rstring, L"\nzeile");
}

// The parameter is a fraction of the way from start to end. The second arc covers 270 degrees
// through (-1, 0), and its own middle would lie at 135 degrees. The expected point lies at -45
// degrees, halfway along the 90 degrees between the end points on the other side.
TEST(SmallGeometryTest, PointOnArcTakesTheShorterWay) {
  const AcGeCircArc3d quarter(AcGePoint3d(1, 0, 0), AcGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0),
                              AcGePoint3d(0, 1, 0));
  EXPECT_TRUE(vlt_PointOnArc(quarter, 0.5).isEqualTo(AcGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0), AcGeTol(1e-9, 1e-9)));
  const AcGeCircArc3d threeQuarters(AcGePoint3d(1, 0, 0), AcGePoint3d(-1, 0, 0), AcGePoint3d(0, -1, 0));
  EXPECT_TRUE(
      vlt_PointOnArc(threeQuarters, 0.5).isEqualTo(AcGePoint3d(std::sqrt(0.5), -std::sqrt(0.5), 0), AcGeTol(1e-9, 1e-9)));
}

TEST(SmallGeometryTest, ElementTypeTests) {
  // A default element already counts as a straight line, as the next check shows.
  ELEM e;
  EXPECT_EQ(vlt_gl_gerade(&e), 1);
  EXPECT_EQ(vlt_gl_bogen(&e), 0);
  e.el_type = kElemArc;
  EXPECT_EQ(vlt_gl_bogen(&e), 1);
  e.el_type = kElemCircle;
  EXPECT_EQ(vlt_gl_kreis(&e), 1);
  EXPECT_EQ(vlt_gl_gerade(&e), 0);
  EXPECT_EQ(vlt_gl_kreis(nullptr), 0);
}

TEST(SmallGeometryTest, PolygonAreaPerimeterCentroid) {
  // Entries 1..4 are the vertices; entry 0 repeats the last one.
  const double square[5][3] = {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // The start values differ from the results, so a value left unwritten would show.
  double area = -1, perimeter = -1, centroid[3] = {9, 9, 9};
  EXPECT_EQ(vlt_gl_area2(square, 4, &area, &perimeter, centroid), RTNORM);
  EXPECT_NEAR(area, 1.0, 1e-12);
  EXPECT_NEAR(perimeter, 4.0, 1e-12);
  EXPECT_NEAR(centroid[0], 0.5, 1e-12);
  EXPECT_NEAR(centroid[1], 0.5, 1e-12);
  EXPECT_EQ(centroid[2], 0.0);

  // The same square walked the other way round: the area carries the direction as its sign.
  const double clockwise[5][3] = {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  EXPECT_EQ(vlt_gl_area2(clockwise, 4, &area, &perimeter, centroid), RTNORM);
  EXPECT_NEAR(area, -1.0, 1e-12);

  // The third number of a vertex is the angle of the arc to the next one. With pi, the edge from
  // (0, 0) to (2, 0) is a counter-clockwise half circle of radius 1 below the x axis. That gives
  // an area of pi/2, a perimeter of pi for the arc plus 2 for the way back, and a centroid at
  // -4/(3 pi), about -0.424.
  const double halfDisc[3][3] = {{2, 0, 0}, {0, 0, std::numbers::pi}, {2, 0, 0}};
  EXPECT_EQ(vlt_gl_area2(halfDisc, 2, &area, &perimeter, centroid), RTNORM);
  EXPECT_NEAR(area, std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(perimeter, std::numbers::pi + 2, 1e-12);
  EXPECT_NEAR(centroid[0], 1.0, 1e-12);
  EXPECT_NEAR(centroid[1], -4.0 / (3.0 * std::numbers::pi), 1e-12);

  // One vertex encloses nothing. Area and perimeter are set to 0 on this error, but the centroid
  // keeps what the caller had in it.
  centroid[0] = 7;
  EXPECT_EQ(vlt_gl_area2(square, 1, &area, &perimeter, centroid), RTERROR);
  EXPECT_EQ(area, 0.0);
  EXPECT_EQ(perimeter, 0.0);
  EXPECT_EQ(centroid[0], 7.0);
}

}  // namespace
