// Dumps of host objects on the message stream.
#include "acad/rescodes.h"
#include "acad/resbuf.h"
#include "db/dbpl.h"
#include "draw_fixture.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "ge/plane.h"
#include "vltbase/gidraw.h"
#include "vltbase/ostream.h"

#include <string>

namespace vlt::base::test {
namespace {

// Fixture of the dump tests. One stream serves a whole test, so the steps alternate: write one
// object with <<, then call take(), which hands back the text and empties the stream. Leaving out
// a take() would put the previous dump in front of the next one and break the exact and prefix
// comparisons.
class DumpTest : public DrawTest {
 protected:
  // The text is copied before del(), so the result does not depend on the stream's buffer. A null
  // getStr() becomes an empty string, because building a std::wstring from a null pointer is
  // undefined.
  std::wstring take(VLT_COStream& s) {
    std::wstring text = s.getStr() != nullptr ? s.getStr() : L"";
    s.del();
    return text;
  }
  VLT_COStream stream;
};

TEST_F(DumpTest, LinesAndArcs) {
  AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  // The pending "%.1f" does not reach the coordinates: the expected text still shows six decimals.
  vlt_setStreamFormat(stream, L"%.1f") << line;
  EXPECT_EQ(take(stream),
            L"Line pt1 1.000000 2.000000 3.000000 \n     pt2 4.000000 5.000000 6.000000 \nnormal() 0.000000 "
            L"0.000000 1.000000 ");
  stream << AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(take(stream), L"LineSeg pt1 0.000000 0.000000 0.000000 \n        pt2 1.000000 0.000000 0.000000 ");
  const AcGeCircArc3d arc(AcGePoint3d(), AcGeVector3d::kZAxis, 2.0);
  stream << arc;
  const std::wstring text = take(stream);
  // rfind(prefix, 0) can match only at position 0, so a result of 0 means "starts with". The arc
  // has its centre at the origin and radius 2, and its start point lies on the X axis at (2, 0,
  // 0).
  EXPECT_EQ(text.rfind(L"Arc ptStart 2.000000 0.000000 0.000000 \n", 0), 0u);
  EXPECT_NE(text.find(L"    Radius  2.000000 \n"), std::wstring::npos);
}

TEST_F(DumpTest, CompositeDumpsTakeAPendingFormatForTheirLabel) {
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 1.0);
  vlt_setStreamFormat(stream, L"<%s>") << circle;
  const std::wstring text = take(stream);
  // The format wraps the first label alone. That label ends in a line break, so the closing ">"
  // lands on the next line, directly before CenterPoint.
  EXPECT_EQ(text.rfind(L"<AcDbCircle \n>CenterPoint : ", 0), 0u);
  EXPECT_NE(text.find(L"Radius : 1.000000\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"Area : 3.141593\n"), std::wstring::npos);
  // No format is set again here, and the label comes out bare: the earlier one was used up by the
  // circle's label.
  stream << AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis);
  EXPECT_EQ(take(stream).rfind(L"AcGePlanarEnt \npointOnPlane : ", 0), 0u);
}

TEST_F(DumpTest, PolylinesOpenClosedAndEmpty) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  // A bulge belongs to the segment that starts at its vertex, so 0.5 at vertex 1 turns segment 1
  // into an arc ("Bogen") while segment 0 stays a line ("Linie").
  pl.addVertexAt(1, AcGePoint2d(1, 0), 0.5);
  pl.addVertexAt(2, AcGePoint2d(1, 1));
  stream << pl;
  std::wstring open = take(stream);
  EXPECT_EQ(open.rfind(L"Polyline:\nisClosed NEIN isOnlyLines NEIN hasPlinegen NEIN", 0), 0u);
  EXPECT_NE(open.find(L"Segment 0: Linie Bulge : 0.000000\n"), std::wstring::npos);
  EXPECT_NE(open.find(L"Segment 1: Bogen Bulge : 0.500000\n"), std::wstring::npos);
  // Three vertices of an open polyline make two segments. The third vertex starts none and is
  // reported as "Last Vertex" instead.
  EXPECT_EQ(open.find(L"Segment 2"), std::wstring::npos);
  EXPECT_NE(open.find(L"Last Vertex 1.000000 1.000000 0.000000"), std::wstring::npos);
  pl.setClosed(true);
  stream << pl;
  std::wstring closed = take(stream);
  // Closing adds segment 2, from vertex 2 back to vertex 0. It is straight because vertex 2 has no
  // bulge, and no vertex is left over.
  EXPECT_NE(closed.find(L"Segment 2: Linie"), std::wstring::npos);
  EXPECT_EQ(closed.find(L"Last Vertex"), std::wstring::npos);
  AcDbPolyline empty;
  stream << empty;
  EXPECT_EQ(take(stream).find(L"Segment"), std::wstring::npos);
}

TEST_F(DumpTest, CurveWithoutExtents) {
  AcDbLine line(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
  // The cast selects the dump for AcDbCurve; overloads are chosen by static type. A bounded line
  // has extents, so this is the "yes" branch; the ray in CurveWhoseExtentsAreInvalid takes the
  // "no" branch.
  stream << static_cast<const AcDbCurve&>(line);
  const std::wstring text = take(stream);
  EXPECT_NE(text.find(L"Extents available: yes \n"), std::wstring::npos);
  EXPECT_NE(text.find(L"Closed   : no \nPeriodic : no"), std::wstring::npos);
}

TEST_F(DumpTest, ResultBufferLists) {
  const double zero[3] = {0, 0, 0};
  // The arguments are pairs of type code and value, ended by 0. A point is passed as an array of
  // three doubles.
  resbuf* list = acutBuildList(1, L"abc", 1010, zero, 70, 5, 90, 7, 0);
  ASSERT_NE(list, nullptr);
  stream << list;
  // Single values print as dotted pairs, a point prints without the dot and with two decimals, and
  // group 90 keeps its code but shows no value.
  EXPECT_EQ(take(stream), L"(1 . \"abc\")(1010 0.00 0.00 0.00)(70 . 5)(90 . Unknown type)");
  acutRelRb(list);

  // RTLB, RTLE and RTT carry no value, so 1.5 is the only one given. The list has four nodes.
  resbuf* values = acutBuildList(RTLB, RTREAL, 1.5, RTLE, RTT, 0);
  ASSERT_NE(values, nullptr);
  stream << values;
  EXPECT_EQ(take(stream), L"( 1.50 ) T ");
  // A list that loops back ends where it meets itself.
  values->rbnext->rbnext->rbnext->rbnext = values;
  // The fourth node now points back to the first, yet each node is printed once and the text
  // equals that of the open list.
  stream << values;
  EXPECT_EQ(take(stream), L"( 1.50 ) T ");
  // The loop must be cut before the release, since acutRelRb follows rbnext and would come back to
  // nodes it has already freed.
  values->rbnext->rbnext->rbnext->rbnext = nullptr;
  acutRelRb(values);
  // A zeroed buffer on the stack has a null rbnext, so it is a list of one. It must not be passed
  // to acutRelRb.
  resbuf odd{};
  odd.restype = 5555;
  stream << &odd;
  EXPECT_EQ(take(stream), L"Unknown type: 5555");
}

TEST_F(DumpTest, RecordingViewport) {
  VLT_CGiViewport viewport(AcDbObjectId::kNull);
  stream << static_cast<const AcGiViewport&>(viewport);
  const std::wstring text = take(stream);
  EXPECT_EQ(text.rfind(L"\nModelToEyeTransform\n", 0), 0u);
  EXPECT_NE(text.find(L"\nviewportId 0"), std::wstring::npos);
  EXPECT_NE(text.find(L"\nNo FrontAndBackClipValues"), std::wstring::npos);
  EXPECT_NE(text.find(L"\nEnd of viewport Object\n"), std::wstring::npos);
}

}  // namespace
}  // namespace vlt::base::test

#include "db/dbregion.h"
#include "db/dbspline.h"

namespace vlt::base::test {
namespace {

TEST_F(DumpTest, SplineListsAreCutTo500Characters) {
  AcGePoint3dArray points;
  AcGeDoubleArray knots, weights;
  for (int i = 0; i < 20; ++i) points.append(AcGePoint3d(i, i % 2, 0));
  // Clamped knots: four times 0, then 1 to 16 for i = 4 to 19, then four times 17. That makes 24,
  // the 20 control points plus degree 3 plus 1.
  for (int i = 0; i < 24; ++i) knots.append(i < 4 ? 0.0 : (i >= 20 ? 17.0 : i - 3.0));
  AcDbSpline spline(3, false, false, false, points, knots, weights);
  stream << spline;
  const std::wstring text = take(stream);
  EXPECT_EQ(text.rfind(L"Spline degree 3 \nfit tolerance : 0.000000000000 \n", 0), 0u);
  const std::size_t list = text.find(L"20 control points: \n");
  ASSERT_NE(list, std::wstring::npos);
  const std::size_t next = text.find(L" \n0 fit points: \n", list);
  ASSERT_NE(next, std::wstring::npos);
  // Measured from the end of the heading to the start of the next section. The headings after it
  // are still complete, so the cut applies to the list and not to the whole dump.
  EXPECT_EQ(next - (list + std::wcslen(L"20 control points: \n")), 500u);
  EXPECT_NE(text.find(L"24 knots: \n"), std::wstring::npos);
}

TEST_F(DumpTest, RegionDump) {
  AcDbCircle circle(AcGePoint3d(), AcGeVector3d::kZAxis, 1.0);
  AcDbVoidPtrArray curves;
  curves.append(&circle);
  AcDbVoidPtrArray regions;
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
  ASSERT_EQ(regions.length(), 1);
  // The caller owns the regions that createFromCurves returns, and this one is never added to a
  // database, so it has to be deleted here.
  std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(regions[0]));
  stream << *region;
  const std::wstring text = take(stream);
  EXPECT_EQ(text.rfind(L"AcDbRegion \nPerimeter : 6.283185\nArea : 3.141593\n", 0), 0u);
  EXPECT_NE(text.find(L"isNull : FALSE\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"extentsHigh : "), std::wstring::npos);
}

}  // namespace
}  // namespace vlt::base::test

#include "db/dbelipse.h"

namespace vlt::base::test {
namespace {

TEST_F(DumpTest, CurveWhoseExtentsAreInvalid) {
  // A ray has no end, so it has no valid extents. The dump then says "no" and prints zeros for
  // both corners.
  AcDbRay ray;
  ray.setBasePoint(AcGePoint3d(1, 2, 3));
  ray.setUnitDir(AcGeVector3d::kXAxis);
  stream << static_cast<const AcDbCurve&>(ray);
  const std::wstring text = take(stream);
  EXPECT_EQ(text.rfind(L"Curve pt1 1.000000 2.000000 3.000000 \n", 0), 0u) << text;
  EXPECT_NE(text.find(L"\nExtents available: no \nExtents 0.000000 0.000000 0.000000\n"
                      L"        0.000000 0.000000 0.000000\nClosed   : no \nPeriodic : no"),
            std::wstring::npos)
      << text;
}

TEST_F(DumpTest, NamesAndIntegersOfResultBuffers) {
  // 0x1234 and 4660 are the same number. Names print in hexadecimal, padded to eight places with
  // blanks for -1 and with zeros for RTENAME; a selection set prints in decimal.
  struct Case {
    short type;
    Adesk::LongPtr word;
    const wchar_t* expected;
  } cases[] = {
      {-1, 0x1234, L"(-1 . <Entity name:     1234>)"},
      {RTENAME, 0x1234, L"<Entity name: 0x00001234> "},
      {RTPICKS, 4660, L"<Selection set: 4660> "},
      {RTLONG, -5, L"-5 "},
      {RTSHORT, -7, L"-7 "},
  };
  for (const Case& c : cases) {
    resbuf rb{};
    rb.restype = c.type;
    // resval is a union, so the value must go into the member that belongs to the type code.
    if (c.type == RTLONG) {
      rb.resval.rlong = static_cast<std::int32_t>(c.word);
    } else if (c.type == RTSHORT) {
      rb.resval.rint = static_cast<short>(c.word);
    } else {
      rb.resval.rlname[0] = c.word;
    }
    stream << &rb;
    EXPECT_EQ(take(stream), c.expected) << c.type;
  }
}

}  // namespace
}  // namespace vlt::base::test

namespace vlt::base::test {
namespace {

TEST_F(DumpTest, TextGroupsWithoutText) {
  wchar_t sub[] = L"sub";
  // The two bytes do not appear in the expected text: a binary chunk prints as an empty string,
  // just as a null text pointer does.
  unsigned char bytes[2] = {1, 2};
  struct Case {
    short type;
    bool binary;
    wchar_t* text;
    const wchar_t* expected;
  } cases[] = {
      {4, false, sub, L"(4 . \"sub\")"},
      {1004, true, nullptr, L"(1004 . \"\")"},
      {-3, false, nullptr, L"(-3 . \"\")"},
      {1, false, nullptr, L"(1 . \"\")"},
  };
  for (const Case& c : cases) {
    resbuf rb{};
    rb.restype = c.type;
    if (c.binary) {
      rb.resval.rbinary.clen = 2;
      rb.resval.rbinary.buf = reinterpret_cast<char*>(bytes);
    } else {
      // rstring is not const, which is why the table keeps wchar_t pointers and "sub" is a
      // writable array. The buffer only borrows it.
      rb.resval.rstring = c.text;
    }
    stream << &rb;
    EXPECT_EQ(take(stream), c.expected) << c.type;
  }
}

}  // namespace
}  // namespace vlt::base::test
