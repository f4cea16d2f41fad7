// The points of the dimensions of bending shapes: where a dimension line
// stands on the drawn polyline and along what its leg is measured.
#include "db/dbpl.h"
#include "db/dbunits.h"
#include "ge/arc3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/shapedims.h"

#include "footpoint.h"

namespace {

using vlt::rebar::footOf;
using Pair = AcGePoint3d[2];

// The vertices and arcs of one polyline; a read that fails is reported and
// makes the pair fail.
class Reader {
 public:
  explicit Reader(const AcDbPolyline& polyline) : m_polyline(polyline) {}

  AcGePoint3d at(int i) {
    AcGePoint3d point(0.0, 0.0, 0.0);
    if (i < 0 || m_polyline.getPointAt(static_cast<unsigned>(i), point) != Acad::eOk) {
      VLT_ASSERT(!"a vertex of a dimension")(i);
      m_ok = false;
    }
    return point;
  }
  bool isArc(int s) const {
    return s >= 0 && static_cast<unsigned>(s) < m_polyline.numVerts() &&
           m_polyline.segType(static_cast<unsigned>(s)) == AcDbPolyline::kArc;
  }
  AcGeCircArc3d arc(int s) {
    AcGeCircArc3d result;
    const Acad::ErrorStatus es =
        s >= 0 ? m_polyline.getArcSegAt(static_cast<unsigned>(s), result) : Acad::eInvalidInput;
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) m_ok = false;
    return result;
  }
  AcGePoint3d centre(int s) { return arc(s).center(); }
  // The point at parameter 1.5: the middle of the second segment.
  AcGePoint3d middleOfSecond() {
    AcGePoint3d point(0.0, 0.0, 0.0);
    const Acad::ErrorStatus es = m_polyline.getPointAtParam(1.5, point);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) m_ok = false;
    return point;
  }
  bool ok() const { return m_ok; }

 private:
  const AcDbPolyline& m_polyline;
  bool m_ok = true;
};

void set(Pair& pair, const AcGePoint3d& first, const AcGePoint3d& second) {
  pair[0] = first;
  pair[1] = second;
}

// The pair of the shapes whose measured pair is built from the measured
// polyline as the drawn one from the drawn polyline; false for the others.
bool ownPair(int index, int leg, VLT_CNBEnums::ShapeForm form, Reader& x, Pair& pair) {
  switch (form) {
    case VLT_CNBEnums::kB3:
      if (index == 0) {
        set(pair, x.at(leg), x.at(leg + 1));
      } else if (index == 1 || index == 2) {
        const AcGePoint3d p0 = x.at(0);
        const AcGePoint3d p1 = x.at(1);
        const AcGePoint3d f = footOf(p0, p1, x.at(2));
        set(pair, index == 1 ? p0 : p1, p0 + (p1 - f));
      } else {
        const AcGePoint3d p3 = x.at(3);
        const AcGePoint3d p2 = x.at(2);
        set(pair, p3, p3 + (p2 - footOf(p3, x.at(1), p2)));
      }
      return true;
    case VLT_CNBEnums::kC1:
    case VLT_CNBEnums::k15:
    case VLT_CNBEnums::kC2:
    case VLT_CNBEnums::k26: {
      // The run and the drop of the slope: dimensions 2 and 3 of C1, one
      // later for C2 with its leg before.
      const int k = form == VLT_CNBEnums::kC2 || form == VLT_CNBEnums::k26 ? index - 1 : index;
      if (k == 2 || k == 3 || k >= 5) {
        const AcGePoint3d p2 = x.at(2);
        set(pair, k == 2 ? x.at(1) : p2, footOf(p2, x.at(0), x.at(1)));
      } else {
        set(pair, x.at(leg), x.at(leg + 1));
      }
      return true;
    }
    case VLT_CNBEnums::k25:
      if (index == 3) {
        const AcGePoint3d p0 = x.at(0);
        set(pair, p0, footOf(p0, x.at(1), x.at(2)));
      } else if (index == 4 || index >= 6) {
        const AcGePoint3d p3 = x.at(3);
        set(pair, p3, footOf(p3, x.at(1), x.at(2)));
      } else if (index == 5) {
        set(pair, x.at(3), x.at(4));
      } else {
        set(pair, x.at(leg), x.at(leg + 1));
      }
      return true;
    case VLT_CNBEnums::kC3:
    case VLT_CNBEnums::k46:
      if (index < 5 || index == 9) {
        set(pair, x.at(leg), x.at(leg + 1));
      } else if (index == 5 || index == 6) {
        const AcGePoint3d p2 = x.at(2);
        set(pair, index == 5 ? x.at(1) : p2, footOf(p2, x.at(0), x.at(1)));
      } else {
        const AcGePoint3d p3 = x.at(3);
        set(pair, index == 7 ? p3 : x.at(4), footOf(p3, x.at(5), x.at(4)));
      }
      return true;
    default:
      return false;
  }
}

}  // namespace

int getPts4Dim(int index, int leg, int, VLT_CNBEnums::ShapeForm form, AcGePoint3d (&drawnPair)[2],
               const AcDbPolyline& drawn, AcGePoint3d (&measuredPair)[2], const AcDbPolyline& measured, double,
               double, double, int, double, const std::vector<AcGePoint3d>& points3d, double, AcGeVector3d& bulge) {
  bulge.set(0.0, 0.0, 0.0);
  if (form == VLT_CNBEnums::kX3D) {
    const bool inside = leg >= 0 && static_cast<std::size_t>(leg) + 1 < points3d.size();
    VLT_ASSERT(inside)(leg);
    if (!inside) return 0;
    set(drawnPair, points3d[static_cast<std::size_t>(leg)], points3d[static_cast<std::size_t>(leg) + 1]);
    set(measuredPair, drawnPair[0], drawnPair[1]);
    return 1;
  }
  Reader a(drawn);
  Reader m(measured);
  if (ownPair(index, leg, form, a, drawnPair)) {
    ownPair(index, leg, form, m, measuredPair);
    return a.ok() && m.ok() ? 1 : 0;
  }
  if (form == VLT_CNBEnums::kE2) {
    set(drawnPair, a.at(leg), index == 2 || index == 3 ? a.centre(1) : a.at(leg + 1));
  } else if (form == VLT_CNBEnums::k12a && leg >= 0 && leg <= 2) {
    if (leg == 0) {
      const AcGePoint3d p0 = a.at(0);
      set(drawnPair, p0, footOf(p0, a.at(2), a.at(3)));
    } else if (leg == 1) {
      const bool first = a.isArc(1);
      set(drawnPair, first ? a.at(2) : a.at(3), a.centre(first ? 1 : 2));
    } else {
      const AcGePoint3d p3 = a.at(3);
      set(drawnPair, footOf(p3, a.at(1), a.at(0)), p3);
    }
  } else if (form == VLT_CNBEnums::k13 && leg >= 0 && leg <= 2) {
    const AcGePoint3d p = a.middleOfSecond();
    if (leg == 0) {
      set(drawnPair, a.at(0), footOf(p, a.at(0), a.at(1)));
    } else if (leg == 1) {
      set(drawnPair, footOf(p, a.at(1), a.at(0)), footOf(p, a.at(2), a.at(3)));
    } else {
      set(drawnPair, footOf(p, a.at(2), a.at(3)), a.at(3));
    }
  } else {
    set(drawnPair, a.at(leg), a.at(leg + 1));
    if (a.ok() && form != VLT_CNBEnums::kE3 && a.isArc(leg)) {
      const AcGeCircArc3d arc = a.arc(leg);
      const AcGePoint3d chordMiddle = drawnPair[0] + (drawnPair[1] - drawnPair[0]) / 2.0;
      bulge = arc.evalPoint((arc.startAng() + arc.endAng()) / 2.0) - chordMiddle;
      if (form == VLT_CNBEnums::kE1 || form == VLT_CNBEnums::k77) {
        AcDbDatabase* db = drawn.database();
        bulge = acdbUcs2Wcs(bulge, db);
        for (AcGePoint3d& point : drawnPair) point = chordMiddle + acdbUcs2Wcs(point - chordMiddle, db);
      }
    }
  }
  set(measuredPair, drawnPair[0], drawnPair[1]);
  return a.ok() ? 1 : 0;
}
