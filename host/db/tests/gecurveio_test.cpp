// Arcs, polylines, intervals and NURBS curves through both filers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "db/binarydwgfiler.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "db/memorydxffiler.h"
#include "ge/arc2d.h"
#include "ge/arc3d.h"
#include "ge/interval.h"
#include "ge/knotvector.h"
#include "ge/nurbcurve3d.h"
#include "ge/polyline3d.h"

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

namespace {

// Sends curves and an interval through the binary DWG filer and the in-memory DXF filer and
// compares what comes back. roundTrip holds the sample values and the checks, and takes one
// callable that files them and one that makes a reader, so both filers meet the same expectations.
// Reads must follow the order of the writes. The other tests spoil a group code, a count or a
// single number and expect the read to fail.
AcGeNurbCurve3d sampleNurb() {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(1, 2, 0));
  points.append(AcGePoint3d(3, 2, 1));
  points.append(AcGePoint3d(4, 0, 0));
  // Four points of degree 2 need 4 + 2 + 1 = 7 knots; the three equal knots at each end make the
  // curve start and end on its outer points.
  const double k[] = {0, 0, 0, 0.5, 1, 1, 1};
  AcGeDoubleArray weights;
  // Unequal weights make the curve rational, and 2.0 occurs once, so a weight read into the wrong
  // place shows at index 2.
  for (double w : {1.0, 0.5, 2.0, 1.0}) weights.append(w);
  AcGeNurbCurve3d curve;
  curve.set(2, AcGeKnotVector(7, k), points, weights);
  return curve;
}

// Out files the five values and makeIn returns the function that reads them. makeIn may be called
// only after out has run, because it builds on what was written.
template <class Out, class In>
void roundTrip(Out out, In makeIn) {
  const AcGeCircArc3d arc(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 2.5, 0.25, 3.0);
  // Clockwise and with a reference vector off the x axis, so that losing either would change the
  // arc.
  const AcGeCircArc2d arc2(AcGePoint2d(1, 1), 3.0, 0.5, 2.0, AcGeVector2d(0, 1), true);
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(1, 1, 1));
  const AcGePolyline3d poly(pts);
  AcGeInterval interval;
  // Bounded below only: the reader has to restore which bounds exist as well as the value.
  interval.set(true, -2.0);
  const AcGeNurbCurve3d nurb = sampleNurb();
  ASSERT_EQ(AcGeDwgIO::outFields(nullptr, arc), Acad::eNullFilerPointer);
  out(arc, arc2, poly, interval, nurb);

  auto in = makeIn();
  AcGeCircArc3d arcB;
  AcGeCircArc2d arc2B;
  AcGePolyline3d polyB;
  AcGeInterval intervalB;
  AcGeNurbCurve3d nurbB;
  // The reader passes back the status of the last read alone; trouble with an earlier value shows
  // in the comparisons below.
  ASSERT_EQ(in(arcB, arc2B, polyB, intervalB, nurbB), Acad::eOk);
  EXPECT_TRUE(arcB.isEqualTo(arc));
  EXPECT_EQ(arcB.radius(), 2.5);
  EXPECT_EQ(arc2B.isClockWise(), true);
  EXPECT_EQ(arc2B.endAng(), 2.0);
  ASSERT_EQ(polyB.numFitPoints(), 2);
  EXPECT_EQ(polyB.fitPointAt(1), AcGePoint3d(1, 1, 1));
  EXPECT_TRUE(intervalB.isBoundedBelow());
  EXPECT_FALSE(intervalB.isBoundedAbove());
  EXPECT_EQ(intervalB.lowerBound(), -2.0);
  // These start out different from the expected 2, true and false, so an output left unset fails
  // its check.
  int degree = 0;
  bool rational = false, periodic = true;
  AcGeKnotVector knots;
  AcGePoint3dArray points;
  AcGeDoubleArray weights;
  nurbB.getDefinitionData(degree, rational, periodic, knots, points, weights);
  EXPECT_EQ(degree, 2);
  EXPECT_TRUE(rational);
  EXPECT_FALSE(periodic);
  EXPECT_EQ(knots.length(), 7);
  EXPECT_EQ(knots[3], 0.5);
  ASSERT_EQ(points.length(), 4);
  EXPECT_EQ(points[2], AcGePoint3d(3, 2, 1));
  ASSERT_EQ(weights.length(), 4);
  EXPECT_EQ(weights[2], 2.0);
}

TEST(AcGeCurveIO, CurvesRoundTripThroughTheDwgFiler) {
  BinaryDwgFiler out;
  roundTrip(
      [&](auto& a, auto& a2, auto& p, auto& i, auto& n) {
        AcGeDwgIO::outFields(&out, a);
        AcGeDwgIO::outFields(&out, a2);
        AcGeDwgIO::outFields(&out, p);
        AcGeDwgIO::outFields(&out, i);
        AcGeDwgIO::outFields(&out, n);
      },
      [&] {
        // The filer is shared into the returned function, since makeIn has ended by the time it
        // runs, and the five reads need one filer that keeps its position. The references travel
        // beside the bytes.
        return [f = std::make_shared<BinaryDwgFiler>(out.data(), out.references())](auto& a, auto& a2, auto& p, auto& i,
                                                                                    auto& n) {
          AcGeDwgIO::inFields(f.get(), a);
          AcGeDwgIO::inFields(f.get(), a2);
          AcGeDwgIO::inFields(f.get(), p);
          AcGeDwgIO::inFields(f.get(), i);
          return AcGeDwgIO::inFields(f.get(), n);
        };
      });
}

TEST(AcGeCurveIO, CurvesRoundTripThroughTheDxfFilerWithTheirGroupCodes) {
  MemoryDxfFiler out;
  roundTrip(
      [&](auto& a, auto& a2, auto& p, auto& i, auto& n) {
        AcGeDxfIO::outFields(&out, a);
        AcGeDxfIO::outFields(&out, a2);
        AcGeDxfIO::outFields(&out, p);
        AcGeDxfIO::outFields(&out, i);
        AcGeDxfIO::outFields(&out, n);
      },
      [&] {
        // One filer both writes and reads here, so it has to go back to its first item.
        out.rewindFiler();
        return [&](auto& a, auto& a2, auto& p, auto& i, auto& n) {
          AcGeDxfIO::inFields(&out, a);
          AcGeDxfIO::inFields(&out, a2);
          AcGeDxfIO::inFields(&out, p);
          AcGeDxfIO::inFields(&out, i);
          return AcGeDxfIO::inFields(&out, n);
        };
      });
  EXPECT_EQ(out.items()[0].code, 10);  // the 3D arc's centre
  // The arc's normal follows, under the group code DXF uses for extrusion directions.
  EXPECT_EQ(out.items()[1].code, 210);
}

TEST(AcGeCurveIO, AWrongGroupCodeOrAHugeCountFails) {
  MemoryDxfFiler dxf;
  // A real under 40 stands where the arc's centre, a point under 10, has to come first.
  dxf.writeDouble(40, 1.0);
  dxf.rewindFiler();
  AcGeCircArc3d arc;
  EXPECT_EQ(AcGeDxfIO::inFields(&dxf, arc), Acad::eInvalidDxfCode);
  EXPECT_NE(std::wstring(dxf.errorMessage()).find(L"expected group code 10"), std::wstring::npos);

  BinaryDwgFiler out;
  out.writeInt32(2);           // degree
  out.writeBool(false);
  out.writeBool(false);
  out.writeInt32(0x7FFFFFFF);  // knots counted far beyond the data
  // A single knot follows. At 8 bytes each, the 2147483647 counted would need about 16 GiB, so the
  // count has to be refused or the reading stopped at the end of the data.
  out.writeDouble(0.0);
  BinaryDwgFiler in(out.data(), {});
  AcGeNurbCurve3d curve;
  EXPECT_NE(AcGeDwgIO::inFields(&in, curve), Acad::eOk);
}

// A coordinate or real that is no number or infinite is refused, so that
// nothing is read that could not be written back readably: a polyline's
// vertex, a point, a NURBS curve's weight.
TEST(AcGeCurveIO, ValuesThatAreNotFiniteAreRefused) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(1, 2, 3));
  const AcGePolyline3d polyline(points);
  // NaN needs its own case: it compares false with every number, so a test against limits can let
  // it through while catching both infinities.
  for (double value : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    for (int coordinate = 0; coordinate < 3; ++coordinate) {
      SCOPED_TRACE(::testing::Message() << value << " as coordinate " << coordinate);
      MemoryDxfFiler dxf;
      ASSERT_EQ(AcGeDxfIO::outFields(&dxf, polyline), Acad::eOk);
      // Valid items with one number spoiled, so that nothing else can be the cause of the refusal.
      std::vector<vlt::host::DxfItem> items = dxf.items();
      items.back().real[coordinate] = value;  // the last vertex
      MemoryDxfFiler in;
      in.setItems(items);
      AcGePolyline3d read;
      EXPECT_NE(AcGeDxfIO::inFields(&in, read), Acad::eOk);

      MemoryDxfFiler pointIn;
      // Only the chosen coordinate is replaced: with coordinate 1 the point is (1, value, 3).
      pointIn.append(vlt::host::DxfItem::makePoint(10, coordinate == 0 ? value : 1.0, coordinate == 1 ? value : 2.0,
                                                   coordinate == 2 ? value : 3.0));
      // The 7s occur in no input, so a read that fails after storing one coordinate would show.
      AcGePoint3d point(7, 7, 7);
      EXPECT_NE(AcGeDxfIO::inFields(&pointIn, point), Acad::eOk);
      EXPECT_EQ(point, AcGePoint3d(7, 7, 7));
    }
    MemoryDxfFiler dxf;
    ASSERT_EQ(AcGeDxfIO::outFields(&dxf, sampleNurb()), Acad::eOk);
    std::vector<vlt::host::DxfItem> items = dxf.items();
    items.back().real[0] = value;  // the last weight
    MemoryDxfFiler in;
    in.setItems(items);
    AcGeNurbCurve3d read;
    EXPECT_NE(AcGeDxfIO::inFields(&in, read), Acad::eOk) << value << " as a weight";
  }
}

}  // namespace
