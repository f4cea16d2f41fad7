/*
 * Supplies the work that old-style polylines and meshes have in common: sampling a spline from
 * frame points, drawing a light-weight polyline, appending vertices, and filing vertices that are
 * just a position and a type. The writers and readers come in pairs, binary and DXF, and each pair
 * must agree on field order and flag bits. Readers gather values into locals and touch the
 * caller's type and position only once every check has passed.
 */
#include "entities/polylines/dbpoly2d3d_internal.h"

#include "db/dwgfiler.h"
#include "entities/dbentfiling.h"
#include "ge/nurbcurve3d.h"

#include <algorithm>
#include <cmath>

namespace vlt::db::poly {

std::vector<AcGePoint3d> splineFitPoints(const std::vector<AcGePoint3d>& frame, int degree, int segs, bool closed) {
  std::vector<AcGePoint3d> out;
  const int n = static_cast<int>(frame.size());
  if (n < 2) return frame;
  segs = std::max(segs, 1);
  // At most n - 1, because a B-spline of degree d needs d + 1 control points: three frame points
  // asked for degree 3 give degree 2.
  degree = std::clamp(degree, 1, n - 1);
  AcGePoint3dArray ctrl;
  for (const AcGePoint3d& p : frame) ctrl.append(p);
  AcGeDoubleArray knots;
  if (closed) {
    // Periodic: the first degree points again, uniform knots.
    for (int i = 0; i < degree; ++i) ctrl.append(frame[i]);
    // With 4 frame points and degree 3 there are 7 control points and knots 0 to 10. The curve is
    // then evaluated from knot 3 to knot 7, one unit span per frame point.
    for (int i = 0; i < ctrl.length() + degree + 1; ++i) knots.append(i);
  } else {
    const AcGeKnotVector kv = AcGeKnotVector::uniformClamped(degree, n);
    knots = kv.getArray();
  }
  AcGeNurbCurve3d curve(degree, AcGeKnotVector(knots), ctrl);
  const double s = knots[degree], e = knots[ctrl.length()];
  // An open frame of 4 points at degree 3 has one span, so segs = 8 gives 9 points, both ends
  // included; closed, it has 4 spans and gives 32.
  const int spans = closed ? n : n - degree;
  const int count = spans * segs;
  for (int i = 0; i <= count; ++i) {
    if (closed && i == count) break;
    out.push_back(curve.evalPoint(s + (e - s) * i / count));
  }
  return out;
}

void drawShape(const AcDbPolyline& shape, AcGiCommonDraw* draw) {
  AcGiGeometry& g = draw->geometry();
  const unsigned n = shape.numVerts();
  if (n == 1) {
    AcGePoint3d p;
    shape.getPointAt(0, p);
    // A lone vertex has no segment, so it is drawn as a polyline of zero length.
    const AcGePoint3d pts[2] = {p, p};
    g.polyline(2, pts);
    return;
  }
  const unsigned segs = n < 2 ? 0 : shape.isClosed() ? n : n - 1;
  for (unsigned i = 0; i < segs; ++i) {
    draw->subEntityTraits().setSelectionMarker(static_cast<Adesk::LongPtr>(i) + 1);
    // Segments that are neither line nor arc draw nothing but still use up their marker, so
    // markers keep matching segment indices.
    const AcDbPolyline::SegType t = shape.segType(i);
    double sw = 0.0, ew = 0.0;
    shape.getWidthsAt(i, sw, ew);
    if (t == AcDbPolyline::kLine) {
      AcGeLineSeg3d s;
      shape.getLineSegAt(i, s);
      if (sw > 0.0 || ew > 0.0) {
        // Unit vector across the segment in the polyline's plane. Half of each end's width is laid
        // off on both sides, so widths 2 and 4 put the corners 1 and 2 away from the centre line.
        const AcGeVector3d side = (s.endPoint() - s.startPoint()).crossProduct(shape.normal()).normal();
        const AcGePoint3d outline[4] = {s.startPoint() + side * (sw / 2), s.endPoint() + side * (ew / 2),
                                        s.endPoint() - side * (ew / 2), s.startPoint() - side * (sw / 2)};
        // The caller's fill type is put back after the polygon, so the forced fill does not reach
        // later geometry.
        const AcGiFillType fill = draw->subEntityTraits().fillType();
        draw->subEntityTraits().setFillType(kAcGiFillAlways);
        g.polygon(4, outline);
        draw->subEntityTraits().setFillType(fill);
      } else {
        const AcGePoint3d pts[2] = {s.startPoint(), s.endPoint()};
        g.polyline(2, pts);
      }
    } else if (t == AcDbPolyline::kArc) {
      AcGeCircArc3d a;
      shape.getArcSegAt(i, a);
      // The arc is passed as three points, the middle one at the mean angle: from 0 to 90 degrees
      // it is the point at 45.
      g.circularArc(a.startPoint(), a.evalPoint((a.startAng() + a.endAng()) / 2), a.endPoint());
    }
  }
  draw->subEntityTraits().setSelectionMarker(0);
}

}  // namespace vlt::db::poly

namespace vlt::db::poly {

Acad::ErrorStatus appendNewVertex(AcDbEntity* owner, EntitySequence& vertices, AcDbEntity* vertex) {
  AcDbObjectId id;
  const Acad::ErrorStatus es = vertices.insert(owner, vertices.size(), vertex, id);
  // The vertex belongs to this function until the insert succeeds, so callers must not use the
  // pointer after an error.
  if (es != Acad::eOk) delete vertex;
  return es;
}

namespace {
constexpr Adesk::Int16 kPointVertexVersion = 1;
constexpr int kSplineFitFlag = 8;
constexpr int kSplineFrameFlag = 16;
}  // namespace

Acad::ErrorStatus dwgOutPointVertex(AcDbDwgFiler* filer, AcDb::Vertex3dType type, const AcGePoint3d& position) {
  filer->writeInt16(kPointVertexVersion);
  filer->writeInt16(static_cast<Adesk::Int16>(type));
  filer->writePoint3d(position);
  return filer->filerStatus();
}

Acad::ErrorStatus dwgInPointVertex(AcDbDwgFiler* filer, AcDb::Vertex3dType& type, AcGePoint3d& position) {
  Adesk::Int16 version = 0, t = 0;
  AcGePoint3d p;
  filer->readInt16(&version);
  filer->readInt16(&t);
  filer->readPoint3d(&p);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Range check before the cast below, so that only 0 to 2 ever becomes a Vertex3dType.
  if (version != kPointVertexVersion || t < 0 || t > 2 || !vlt::db::finite(p)) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  type = static_cast<AcDb::Vertex3dType>(t);
  position = p;
  return Acad::eOk;
}

Acad::ErrorStatus dxfOutPointVertex(AcDbDxfFiler* filer, const PointVertexForm& form, AcDb::Vertex3dType type,
                                    const AcGePoint3d& position) {
  filer->writeString(AcDb::kDxfSubclass, form.subclass);
  filer->writePoint3d(10, position);
  // A control vertex of a 3D polyline is written as 32 | 16 = 48, a simple one as 32.
  int flags = form.kindFlag;
  if (type == AcDb::k3dFitVertex) flags |= kSplineFitFlag;
  if (type == AcDb::k3dControlVertex) flags |= kSplineFrameFlag;
  filer->writeInt16(70, static_cast<Adesk::Int16>(flags));
  return filer->filerStatus();
}

Acad::ErrorStatus dxfInPointVertex(AcDbDxfFiler* filer, const PointVertexForm& form, AcDb::Vertex3dType& type,
                                   AcGePoint3d& position) {
  AcGePoint3d p;
  int flags = 0;
  const Acad::ErrorStatus es = vlt::db::readDxfSubclass(filer, form.subclass, [&](const resbuf& rb) {
    if (rb.restype == 10) p = vlt::db::dxfPoint(rb);
    else if (rb.restype == 70) flags = rb.resval.rint;
  });
  if (es != Acad::eOk) return es;
  if (!vlt::db::finite(p)) {
    filer->setError(Acad::eDxfReadFailed, form.outOfRange);
    return Acad::eDxfReadFailed;
  }
  position = p;
  // The frame bit wins when both are set, and the owner's kind bit is not looked at. Without a
  // group 70 the vertex is simple.
  type = (flags & kSplineFrameFlag) ? AcDb::k3dControlVertex
         : (flags & kSplineFitFlag) ? AcDb::k3dFitVertex
                                    : AcDb::k3dSimpleVertex;
  return Acad::eOk;
}

}  // namespace vlt::db::poly
