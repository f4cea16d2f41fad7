// Dumps of host entities, geometry, viewports and result-buffer lists on
// the message stream.
#include "acad/resbuf.h"
#include "acad/rescodes.h"
#include "core/wformat.h"
#include "db/dbcurve.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "db/dbpl.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "ge/plane.h"
#include "ge/point2d.h"
#include "gi/giviewport.h"
#include "vlt_assert/status_check.h"
#include "vltbase/ostream.h"
#include "vltbase/polygeom.h"

#include <cstdarg>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "db/dbregion.h"
#include "db/dbspline.h"

namespace {

// Used by the curve and spline dumps; the polyline dump writes its own "JA" and "NEIN".
const wchar_t* yesNo(bool value) { return value ? L"yes" : L"no"; }

// The host status test of a dump: reported when the host has no text for it.
#define VLT_DUMP_STATUS(expr) VLT_ASSERT_STATUS(expr)

// The first 32-bit word of a name, handed to a "%lx" or "%ld" format.
long firstWord(Adesk::LongPtr value) { return static_cast<long>(value & 0xFFFFFFFF); }

}  // namespace

// Formats into the stream's own buffer and passes it on with add(), so each call overwrites the
// text of the one before. The arguments are not checked against the format, so the caller must
// cast them to the type that %d, %f or %lx expects.
void VLT_COStream::addFixed(const wchar_t* format, ...) {
  // Leaves a valid empty text in the buffer before the formatter runs.
  m_szBuf[0] = L'\0';
  va_list args;
  va_start(args, format);
  vlt::host::vformatWideTo(m_szBuf, 502, format, args);
  va_end(args);
  add();
}

VLT_COStream& VLT_COStream::operator<<(const AcDbLine& line) {
  const AcGePoint3d a = line.startPoint();
  const AcGePoint3d b = line.endPoint();
  const AcGeVector3d n = line.normal();
  addFixed(L"Line pt1 %f %f %f \n     pt2 %f %f %f \nnormal() %f %f %f ", a.x, a.y, a.z, b.x, b.y, b.z, n.x, n.y,
           n.z);
  return *this;
}

VLT_COStream& VLT_COStream::operator<<(const AcGeLineSeg3d& segment) {
  const AcGePoint3d a = segment.startPoint();
  const AcGePoint3d b = segment.endPoint();
  addFixed(L"LineSeg pt1 %f %f %f \n        pt2 %f %f %f ", a.x, a.y, a.z, b.x, b.y, b.z);
  return *this;
}

// A linear entity may be unbounded, so this prints a point and a direction; segments have their
// own overload that prints both ends.
VLT_COStream& VLT_COStream::operator<<(const AcGeLinearEnt3d& line) {
  const AcGePoint3d p = line.pointOnLine();
  const AcGeVector3d v = line.direction();
  addFixed(L"LinearEnt ptOnLine %f %f %f \n          vecDir   %f %f %f ", p.x, p.y, p.z, v.x, v.y, v.z);
  return *this;
}

VLT_COStream& VLT_COStream::operator<<(const AcGeCircArc3d& arc) {
  const AcGePoint3d s = arc.startPoint();
  const AcGePoint3d e = arc.endPoint();
  // This is the point at curve parameter 0.5, printed as pt(.5).
  const AcGePoint3d h = arc.evalPoint(0.5);
  const AcGePoint3d c = arc.center();
  const AcGeVector3d n = arc.normal();
  const AcGeVector3d r = arc.refVec();
  // The label ptMid stands for the centre, not for a point halfway along the arc. Winkel1 and
  // Winkel2 are the start and end angles in radians.
  addFixed(L"Arc ptStart %f %f %f \n    ptEnd   %f %f %f \n    pt(.5)  %f %f %f \n    ptMid   %f %f %f \n"
           L"    normal  %f %f %f \n    vecRef  %f %f %f \n    Radius  %f \n    Winkel1 %f \n    Winkel2 %f \n",
           s.x, s.y, s.z, e.x, e.y, e.z, h.x, h.y, h.z, c.x, c.y, c.z, n.x, n.y, n.z, r.x, r.y, r.z, arc.radius(),
           arc.startAng(), arc.endAng());
  return *this;
}

// Failed queries don't stop the dump: a start or end point that can't be read is reported and
// printed as 0 0 0.
VLT_COStream& VLT_COStream::operator<<(const AcDbCurve& curve) {
  AcGePoint3d a;
  AcGePoint3d b;
  Acad::ErrorStatus es = curve.getStartPoint(a);
  VLT_DUMP_STATUS(es);
  if (es != Acad::eOk) a = AcGePoint3d();
  es = curve.getEndPoint(b);
  VLT_DUMP_STATUS(es);
  if (es != Acad::eOk) b = AcGePoint3d();
  AcDbExtents extents;
  // With eInvalidExtents the dump says "no" and prints zeros for both corners.
  const bool available = curve.getGeomExtents(extents) != Acad::eInvalidExtents;
  const AcGePoint3d lo = available ? extents.minPoint() : AcGePoint3d();
  const AcGePoint3d hi = available ? extents.maxPoint() : AcGePoint3d();
  addFixed(L"Curve pt1 %f %f %f \n      pt2 %f %f %f \nExtents available: %s \nExtents %f %f %f\n        %f %f %f\n"
           L"Closed   : %s \nPeriodic : %s",
           a.x, a.y, a.z, b.x, b.y, b.z, yesNo(available), lo.x, lo.y, lo.z, hi.x, hi.y, hi.z,
           yesNo(curve.isClosed()), yesNo(curve.isPeriodic()));
  return *this;
}

VLT_COStream& VLT_COStream::operator<<(const AcDbCircle& circle) {
  double area = 0.0;
  // The area is optional here: a failure isn't reported and prints as 0.
  if (circle.getArea(area) != Acad::eOk) area = 0.0;
  *this << L"AcDbCircle \n";
  *this << L"CenterPoint : " << circle.center() << L"\n";
  *this << L"Radius : " << circle.radius() << L"\n";
  *this << L"Normal : " << circle.normal() << L"\n";
  *this << L"Area : " << area << L"\n";
  return *this;
}

// Ends without a line break, so the caller adds it, as the region dump does.
VLT_COStream& VLT_COStream::operator<<(const AcGePlanarEnt& plane) {
  *this << L"AcGePlanarEnt \n";
  *this << L"pointOnPlane : " << plane.pointOnPlane() << L"\n";
  *this << L"normal : " << plane.normal();
  return *this;
}

// Writes a header, then one block per segment with the segment's start vertex, then the last
// vertex of an open polyline. Going through addFixed piece by piece keeps each text short, however
// many vertices there are.
VLT_COStream& VLT_COStream::operator<<(const AcDbPolyline& polyline) {
  const unsigned int verts = polyline.numVerts();
  const AcGeVector3d n = polyline.normal();
  addFixed(L"Polyline:\nisClosed %s isOnlyLines %s hasPlinegen %s elevation %f thickness %f\nnormal    %f %f %f \n",
           polyline.isClosed() ? L"JA" : L"NEIN", polyline.isOnlyLines() ? L"JA" : L"NEIN",
           polyline.isPlinegen() ? L"JA" : L"NEIN", polyline.elevation(), polyline.thickness(), n.x, n.y, n.z);
  // With 4 vertices a closed polyline has 4 segments and an open one 3. The test for zero keeps
  // the unsigned subtraction from wrapping round to a huge count.
  const unsigned int segments = polyline.isClosed() ? verts : (verts > 0 ? verts - 1 : 0);
  for (unsigned int i = 0; i < segments; ++i) {
    // Stays empty for a segment type not listed below.
    const wchar_t* word = L"";
    switch (polyline.segType(i)) {
      case AcDbPolyline::kLine: word = L"Linie"; break;
      case AcDbPolyline::kArc: word = L"Bogen"; break;
      case AcDbPolyline::kCoincident: word = L"Zusammenfallend"; break;
      case AcDbPolyline::kPoint: word = L"Punkt"; break;
      case AcDbPolyline::kEmpty: word = L"Leer"; break;
      default: break;
    }
    // Declared inside the loop, so a failed read prints 0 and not the bulge of the previous
    // segment.
    double bulge = 0.0;
    Acad::ErrorStatus es = polyline.getBulgeAt(i, bulge);
    VLT_DUMP_STATUS(es);
    if (es != Acad::eOk) bulge = 0.0;
    AcGePoint3d p;
    es = polyline.getPointAt(i, p);
    VLT_DUMP_STATUS(es);
    if (es != Acad::eOk) p = AcGePoint3d();
    addFixed(L"Segment %d: %s Bulge : %f\nVertex      %f %f %f\n", static_cast<int>(i), word, bulge, p.x, p.y, p.z);
  }
  // The loop prints only the start of each segment. For an open polyline with vertices 0 to 3 it
  // stops after vertex 2, so vertex 3 follows here; a single vertex has no segment and also
  // appears here.
  if (!polyline.isClosed() && verts > 0) {
    AcGePoint3d p;
    const Acad::ErrorStatus es = polyline.getPointAt(verts - 1, p);
    VLT_DUMP_STATUS(es);
    if (es != Acad::eOk) p = AcGePoint3d();
    addFixed(L"Last Vertex %f %f %f", p.x, p.y, p.z);
  }
  return *this;
}

// Prints the basic values first, then uses the region's normal and plane to set up a frame for the
// area properties. Failures are not passed to the caller; the dump carries on with the values set
// beforehand.
VLT_COStream& VLT_COStream::operator<<(const AcDbRegion& region) {
  double perimeter = 0.0;
  double area = 0.0;
  if (region.getPerimeter(perimeter) != Acad::eOk) perimeter = 0.0;
  if (region.getArea(area) != Acad::eOk) area = 0.0;
  *this << L"AcDbRegion \n";
  *this << L"Perimeter : " << perimeter << L"\n";
  *this << L"Area : " << area << L"\n";
  // Must be read before the axes below, which are derived from it.
  AcGeVector3d normal;
  VLT_DUMP_STATUS(region.getNormal(normal));
  *this << L"vecNormal : " << normal << L"\n";
  AcGePlane plane;
  // getPlane needs this output, but the dump doesn't print it.
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  VLT_DUMP_STATUS(region.getPlane(plane, planarity));
  *this << L"regionPlane : " << plane << L"\n";
  *this << L"isNull : " << (region.isNull() ? L"TRUE" : L"FALSE") << L"\n";

  // A right-handed frame in the region's plane: x is an arbitrary axis fitting the normal and y is
  // normal cross x. The centroid, principal axes and extents printed below are 2D values in this
  // frame, not world coordinates: a centroid (2, 3) lies at origin + 2 * xAxis + 3 * yAxis.
  const AcGePoint3d origin = plane.pointOnPlane();
  const AcGeVector3d xAxis = vlt_GetArbitraryXAxis(normal);
  const AcGeVector3d yAxis = normal.crossProduct(xAxis);
  // p and a receive the perimeter and area a second time and aren't printed. The zeros here and in
  // the arrays are what the dump shows if getAreaProp fails without writing them.
  double p = 0.0, a = 0.0, prodInertia = 0.0;
  double momInertia[2] = {0.0, 0.0}, prinMoments[2] = {0.0, 0.0}, radii[2] = {0.0, 0.0};
  AcGePoint2d centroid, low, high;
  AcGeVector2d prinAxes[2];
  VLT_DUMP_STATUS(region.getAreaProp(origin, xAxis, yAxis, p, a, centroid, momInertia, prodInertia, prinMoments,
                                     prinAxes, radii, low, high));
  *this << L"Origin : " << origin << L"\n";
  *this << L"xAxis : " << xAxis << L"\n";
  *this << L"yAxis : " << yAxis << L"\n";
  *this << L"centroid : " << centroid << L"\n";
  *this << L"momInertia[0] : " << momInertia[0] << L"\n";
  *this << L"momInertia[1] : " << momInertia[1] << L"\n";
  *this << L"prodInertia : " << prodInertia << L"\n";
  *this << L"prinMoments[0] : " << prinMoments[0] << L"\n";
  *this << L"prinMoments[1] : " << prinMoments[1] << L"\n";
  *this << L"prinAxes[0] : " << prinAxes[0] << L"\n";
  *this << L"prinAxes[1] : " << prinAxes[1] << L"\n";
  *this << L"radiiGyration[0] : " << radii[0] << L"\n";
  *this << L"radiiGyration[1] : " << radii[1] << L"\n";
  *this << L"extentsLow : " << low << L"\n";
  *this << L"extentsHigh : " << high << L"\n";
  return *this;
}

// Collects the lists as text first, then prints the general values, the lists with their counts
// and the extents. Most general values come from the spline's own methods, the arrays and two of
// the tolerances from getNurbsData.
VLT_COStream& VLT_COStream::operator<<(const AcDbSpline& spline) {
  AcDbExtents extents;
  const bool available = spline.getGeomExtents(extents) != Acad::eInvalidExtents;
  int degree = 0;
  Adesk::Boolean rational = false, closed = false, periodic = false;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots, weights;
  double controlTol = 0.0, knotTol = 0.0;
  // Fills all arrays in one call. The degree and the three flags are needed only for the
  // signature; the dump doesn't print these copies.
  VLT_DUMP_STATUS(spline.getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlTol,
                                      knotTol));
  // Strings that grow with the spline, since the lists can become far longer than the fixed buffer
  // behind addFixed.
  std::wstring controlList, knotList, weightList, fitList;
  for (int i = 0; i < controlPoints.length(); ++i) {
    const AcGePoint3d& q = controlPoints[i];
    // Asks the spline for the weight instead of reading weights[i], because that array may be
    // shorter than the control points, as for a non-rational spline.
    controlList += vlt::host::formatWide(L"   ( %d) pt %f %f %f \n                     weight %f \n", i, q.x, q.y,
                                         q.z, spline.weightAt(i));
  }
  // Knots have a count of their own: a clamped cubic with 4 control points has 8.
  for (int i = 0; i < knots.length(); ++i) knotList += vlt::host::formatWide(L"  ( %d ) %f \n", i, knots[i]);
  for (int i = 0; i < weights.length(); ++i) weightList += vlt::host::formatWide(L"  ( %d ) %f \n", i, weights[i]);
  for (int i = 0; i < spline.numFitPoints(); ++i) {
    AcGePoint3d q;
    // A point that can't be read is left out but keeps its number: if point 1 of 3 fails, the list
    // shows 0 and 2 under a count of 3.
    if (spline.getFitPointAt(i, q) != Acad::eOk) continue;
    fitList += vlt::host::formatWide(L"   ( %d) pt %f %f %f \n", i, q.x, q.y, q.z);
  }
  *this << L"Spline degree " << spline.degree() << L" \n";
  *this << L"fit tolerance : ";
  // Tolerances need the extra decimals: 1e-10 would print as 0.000000 with six, but as
  // 0.000000000100 with twelve. The format is set again before each tolerance.
  vlt_setStreamFormat(*this, L"%.12f") << spline.fitTolerance();
  *this << L" \n";
  *this << L"hasFitData : " << yesNo(spline.hasFitData()) << L" \n";
  *this << L"isNull     : " << yesNo(spline.isNull()) << L" \n";
  *this << L"isRational : " << yesNo(spline.isRational()) << L" \n";
  *this << L"control point tolerance : ";
  vlt_setStreamFormat(*this, L"%.12f") << controlTol;
  *this << L" \n";
  *this << L"knot tolerance          : ";
  vlt_setStreamFormat(*this, L"%.12f") << knotTol;
  *this << L" \n";
  *this << spline.numControlPoints() << L" control points: \n" << controlList.c_str() << L" \n";
  *this << spline.numFitPoints() << L" fit points: \n" << fitList.c_str() << L" \n";
  *this << knots.length() << L" knots: \n" << knotList.c_str() << L" \n";
  *this << weights.length() << L" weights: \n" << weightList.c_str() << L" \n";
  *this << L"Extents available: " << yesNo(available) << L" \n";
  const AcGePoint3d lo = available ? extents.minPoint() : AcGePoint3d();
  const AcGePoint3d hi = available ? extents.maxPoint() : AcGePoint3d();
  *this << L"Extents " << lo.x << L" " << lo.y << L" " << lo.z << L"\n";
  *this << L"        " << hi.x << L" " << hi.y << L" " << hi.z << L"\n";
  return *this;
}

VLT_COStream& VLT_COStream::operator<<(const AcGiViewport& viewport) {
  // One matrix serves all four transforms, so each must be printed before the next getter
  // overwrites it.
  AcGeMatrix3d m;
  viewport.getModelToEyeTransform(m);
  *this << L"\nModelToEyeTransform\n" << m;
  viewport.getEyeToModelTransform(m);
  *this << L"\nEyeToModelTransform\n" << m;
  viewport.getWorldToEyeTransform(m);
  *this << L"\nWorldToEyeTransform\n" << m;
  viewport.getEyeToWorldTransform(m);
  *this << L"\nEyeToWorldTransform\n" << m;
  AcGePoint3d location, target;
  AcGeVector3d up;
  viewport.getCameraLocation(location);
  viewport.getCameraTarget(target);
  viewport.getCameraUpVector(up);
  *this << L"\nisPerspective " << static_cast<int>(viewport.isPerspective());
  *this << L"\nCameraLocation " << location;
  *this << L"\nCameraTarget " << target;
  *this << L"\nCameraUpVector " << up;
  *this << L"\nviewportId ";
  // The cast to unsigned int matches the %u set for this value.
  vlt_setStreamFormat(*this, L"%u") << static_cast<unsigned int>(viewport.viewportId());
  *this << L"\nacadWindowId " << static_cast<int>(viewport.acadWindowId());
  AcGePoint2d lowerLeft, upperRight;
  viewport.getViewportDcCorners(lowerLeft, upperRight);
  *this << L"\nViewportDcCorners:";
  *this << L"\nlower_left " << lowerLeft;
  *this << L"\nupper_right " << upperRight;
  Adesk::Boolean clipFront = false, clipBack = false;
  double front = 0.0, back = 0.0;
  // The flags and distances are printed only when the viewport reports them, so the initial values
  // above don't appear as if they were real settings.
  if (viewport.getFrontAndBackClipValues(clipFront, clipBack, front, back)) {
    *this << L"\nFrontAndBackClipValues:";
    *this << L"\nclip_front " << static_cast<int>(clipFront);
    *this << L"\nclip_back " << static_cast<int>(clipBack);
    *this << L"\nfront " << front;
    *this << L"\nback " << back;
  } else {
    *this << L"\nNo FrontAndBackClipValues";
  }
  *this << L"\nlinetypeScaleMultiplier " << viewport.linetypeScaleMultiplier();
  *this << L"\nlinetypeGenerationCriteria " << viewport.linetypeGenerationCriteria();
  *this << L"\nviewDir " << viewport.viewDir();
  *this << L"\nEnd of viewport Object";
  *this << L"\n";
  return *this;
}

// A null list prints nothing.
VLT_COStream& VLT_COStream::operator<<(const resbuf* list) {
  printrb(list);
  return *this;
}

void VLT_COStream::printrb(const resbuf* list) {
  // A list that loops back on itself ends where it meets itself again.
  std::unordered_set<const resbuf*> seen;
  // insert() reports false for an element already visited, which ends the loop: a, b, c leading
  // back to b prints a, b and c once each. The null test comes first, so no null is stored or
  // read.
  for (const resbuf* rb = list; rb != nullptr && seen.insert(rb).second; rb = rb->rbnext) {
    // Types from 5000 on are result types; smaller and negative ones are treated as DXF group
    // codes. The type decides which member of the value union may be read, so the two printers
    // must not be swapped.
    if (rb->restype < 5000) {
      printdxf(rb);
    } else {
      printresvals(rb);
    }
  }
}

// Prints one group as a pair in brackets, with no separator after it, so a list runs together as
// (0 . "LINE")(8 . "0").
void VLT_COStream::printdxf(const resbuf* element) {
  const int code = element->restype;
  // Extended data codes repeat the value kinds of the ordinary codes 1000 higher, so 1040 is
  // handled like 40, a real, and 1070 like 70, an integer. The output still shows the full code.
  const int reduced = code >= 1000 ? code - 1000 : code;
  if ((reduced >= 0 && reduced <= 9) || reduced == 100 || reduced == 410 || reduced == 999 || reduced == -3) {
    // The extended-data marker and binary chunks (1004) carry no text.
    const bool text = code != -3 && code != 1004 && element->resval.rstring != nullptr;
    addFixed(L"(%d . \"%s\")", code, text ? element->resval.rstring : L"");
  } else if ((reduced >= 10 && reduced <= 19) || (reduced >= 210 && reduced <= 239)) {
    // Points are read as three coordinates and shown with two decimals.
    const double* p = element->resval.rpoint;
    addFixed(L"(%d %0.2f %0.2f %0.2f)", code, p[0], p[1], p[2]);
  } else if (reduced >= 20 && reduced <= 59) {
    addFixed(L"(%d . %0.2f)", code, element->resval.rreal);
  } else if (reduced >= 60 && reduced <= 79) {
    addFixed(L"(%d . %d)", code, static_cast<int>(element->resval.rint));
  } else if (reduced == -1) {
    // Only the low 32 bits of the first name word are printed, so the number identifies an entity
    // for reading along but is no complete name.
    addFixed(L"(%d . <Entity name: %8lx>)", code, firstWord(element->resval.rlname[0]));
  } else {
    // Codes outside the ranges above, such as 90 or 330, show only their number. Their value isn't
    // read, because its union member isn't known here.
    addFixed(L"(%d . Unknown type)", code);
  }
}

// Prints one result value, mostly followed by a space so that the elements of a list stay apart on
// one line.
void VLT_COStream::printresvals(const resbuf* element) {
  const ads_u_val& v = element->resval;
  switch (element->restype) {
    case 5000: addFixed(L"RTNONE "); break;
    // These three types keep their value in rreal, so one format serves them all.
    case 5001:
    case 5004:
    case 5008: addFixed(L"%0.2f ", v.rreal); break;
    case 5002: addFixed(L"(%0.2f %0.2f) ", v.rpoint[0], v.rpoint[1]); break;
    case 5003: addFixed(L"%d ", static_cast<int>(v.rint)); break;
    // A null string prints as an empty pair of quotes instead of reaching %s.
    case 5005: addFixed(L"\"%s\" ", v.rstring != nullptr ? v.rstring : L""); break;
    case 5006: addFixed(L"<Entity name: 0x%08lx> ", firstWord(v.rlname[0])); break;
    case 5007: addFixed(L"<Selection set: %ld> ", firstWord(v.rlname[0])); break;
    case 5009: addFixed(L"(%0.2f %0.2f %0.2f) ", v.rpoint[0], v.rpoint[1], v.rpoint[2]); break;
    case 5010: addFixed(L"%ld ", static_cast<long>(v.rlong)); break;
    case 5014: addFixed(L"RTVOID "); break;
    // List marks are ordinary elements of the chain, so nesting needs no recursion: 5016, two 5003
    // values 1 and 2, and 5017 print as "( 1 2 ) ".
    case 5016: addFixed(L"( "); break;
    case 5017: addFixed(L") "); break;
    case 5018: addFixed(L". "); break;
    case 5019: addFixed(L"nil "); break;
    case 5020: addFixed(L"RTDXF0 "); break;
    case 5021: addFixed(L"T "); break;
    default: addFixed(L"Unknown type: %d", static_cast<int>(element->restype)); break;
  }
}
