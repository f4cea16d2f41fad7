// Intervals, arcs, polylines and NURBS curves through the DWG and DXF
// filers, with one description of each type's fields (docs/geometry.md).
#include "acad/resbuf.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "ge/arc2d.h"
#include "ge/arc3d.h"
#include "ge/interval.h"
#include "ge/knotvector.h"
#include "ge/nurbcurve3d.h"
#include "ge/nurbsurface.h"
#include "ge/polyline3d.h"

#include <cmath>
#include <cstdint>

namespace {

// Writes fields through a DWG filer (codes unused) or a DXF filer.
struct DwgOut {
  // Borrowed, and not tested here: VLT_GE_IO turns a null filer away before a writer is made. The
  // pointer is the whole state, so copies of a writer passed by value all write to the same filer.
  AcDbDwgFiler* f;
  void real(int, double v) { f->writeDouble(v); }
  void integer(int, Adesk::Int32 v) { f->writeInt32(v); }
  void flag(int, bool v) { f->writeBool(v); }
  void point(int, const AcGePoint2d& p) { f->writePoint2d(p); }
  void point(int, const AcGePoint3d& p) { f->writePoint3d(p); }
  void vector(int, const AcGeVector2d& v) { f->writeVector2d(v); }
  void vector(int, const AcGeVector3d& v) { f->writeVector3d(v); }
  Acad::ErrorStatus status() const { return f->filerStatus(); }
};

// Has the same member names and parameters as DwgOut, which is all the out templates rely on, so
// the two must change together. Here the code goes out with the value.
struct DxfOut {
  AcDbDxfFiler* f;
  void real(int code, double v) { f->writeDouble(code, v); }
  void integer(int code, Adesk::Int32 v) { f->writeInt32(code, v); }
  void flag(int code, bool v) { f->writeBool(code, v); }
  void point(int code, const AcGePoint2d& p) { f->writePoint2d(code, p); }
  void point(int code, const AcGePoint3d& p) { f->writePoint3d(code, p); }
  void vector(int code, const AcGeVector2d& v) { f->writeVector2d(code, v); }
  void vector(int code, const AcGeVector3d& v) { f->writeVector3d(code, v); }
  Acad::ErrorStatus status() const { return f->filerStatus(); }
};

// Reads fields; after the first failure every read fails and gives zero.
struct DwgIn {
  AcDbDwgFiler* f;
  // Each read starts with "ok &&", so once this is false the filer is not called again.
  bool ok = true;
  double real(int) {
    double v = 0;
    ok = ok && f->readDouble(&v) == Acad::eOk;
    return ok ? v : 0.0;
  }
  Adesk::Int32 integer(int) {
    Adesk::Int32 v = 0;
    ok = ok && f->readInt32(&v) == Acad::eOk;
    return ok ? v : 0;
  }
  bool flag(int) {
    bool v = false;
    ok = ok && f->readBool(&v) == Acad::eOk;
    return ok && v;
  }
  AcGePoint2d point2(int) {
    AcGePoint2d p;
    ok = ok && f->readPoint2d(&p) == Acad::eOk;
    return ok ? p : AcGePoint2d();
  }
  AcGePoint3d point3(int) {
    AcGePoint3d p;
    ok = ok && f->readPoint3d(&p) == Acad::eOk;
    return ok ? p : AcGePoint3d();
  }
  AcGeVector2d vector2(int) {
    AcGeVector2d v;
    ok = ok && f->readVector2d(&v) == Acad::eOk;
    return ok ? v : AcGeVector2d();
  }
  AcGeVector3d vector3(int) {
    AcGeVector3d v;
    ok = ok && f->readVector3d(&v) == Acad::eOk;
    return ok ? v : AcGeVector3d();
  }
  Acad::ErrorStatus status() const {
    const Acad::ErrorStatus es = f->filerStatus();
    // The filer's own error wins. The fallback covers a read that returned an error while the
    // filer's status stayed eOk, so a failed read cannot end as success.
    return es != Acad::eOk ? es : (ok ? Acad::eOk : Acad::eInvalidInput);
  }
};

// Reads the next item, which must carry the code asked for.
struct DxfIn {
  AcDbDxfFiler* f;
  bool ok = true;
  // Holds just the latest item: each read overwrites it, so values are copied out before the next
  // one.
  resbuf rb{};
  bool next(int code) {
    if (!ok) return false;
    if (f->readResBuf(&rb) != Acad::eOk) return ok = false;
    if (rb.restype != code) {
      // The item goes back so that it is not lost to whoever reads next. With 40 expected and 10
      // found, the error names both codes and the 10 can still be read.
      f->pushBackItem();
      f->setError(Acad::eInvalidDxfCode, L"Error: expected group code %d, found %d", code, int(rb.restype));
      return ok = false;
    }
    return true;
  }
  // The next item's reals (n of them), refused unless all are finite: a
  // value that is no number or infinite could not be written back readably.
  bool finite(int code, const double* values, int n) {
    if (!next(code)) return false;
    // Only the reals in use are looked at, 1 for a real and 2 or 3 for a point or vector, so a 2d
    // item is not refused for its third coordinate.
    for (int i = 0; i < n; ++i)
      if (!std::isfinite(values[i])) {
        f->setError(Acad::eInvalidInput, L"Error: group code %d holds no value of its kind", code);
        return ok = false;
      }
    return true;
  }
  // The address is taken before next() fills rb. This works because rb is a member refilled in
  // place, so the pointer sees the new value.
  bool realItem(int code) { return finite(code, &rb.resval.rreal, 1); }
  bool pointItem(int code, int n) { return finite(code, rb.resval.rpoint, n); }
  double real(int code) { return realItem(code) ? rb.resval.rreal : 0.0; }
  Adesk::Int32 integer(int code) { return next(code) ? rb.resval.rlong : 0; }
  // Any nonzero integer counts as true; the && keeps an older item in rb from being used when
  // next() fails.
  bool flag(int code) { return next(code) && rb.resval.rint != 0; }
  AcGePoint2d point2(int code) { return pointItem(code, 2) ? AcGePoint2d(rb.resval.rpoint[0], rb.resval.rpoint[1]) : AcGePoint2d(); }
  AcGePoint3d point3(int code) {
    return pointItem(code, 3) ? AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]) : AcGePoint3d();
  }
  AcGeVector2d vector2(int code) {
    return pointItem(code, 2) ? AcGeVector2d(rb.resval.rpoint[0], rb.resval.rpoint[1]) : AcGeVector2d();
  }
  AcGeVector3d vector3(int code) {
    return pointItem(code, 3) ? AcGeVector3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2])
                              : AcGeVector3d();
  }
  Acad::ErrorStatus status() const {
    const Acad::ErrorStatus es = f->filerStatus();
    return es != Acad::eOk ? es : (ok ? Acad::eOk : Acad::eInvalidDxfCode);
  }
};

template <class Out>
Acad::ErrorStatus outInterval(Out out, const AcGeInterval& i) {
  // All five fields go out even for an open side, so the layout does not depend on the flags. The
  // order is a contract with inInterval: the DWG side passes no codes to tell fields apart, and
  // DxfIn refuses an item out of turn.
  out.flag(290, i.isBoundedBelow());
  out.flag(291, i.isBoundedAbove());
  out.real(40, i.lowerBound());
  out.real(41, i.upperBound());
  out.real(42, i.tolerance());
  return out.status();
}
template <class In>
Acad::ErrorStatus inInterval(In in, AcGeInterval& i) {
  // Declarators of one declaration are evaluated left to right, so 290 is read before 291. The
  // same reads as arguments of one function call would have no fixed order.
  const bool below = in.flag(290), above = in.flag(291);
  const double lower = in.real(40), upper = in.real(41), tol = in.real(42);
  if (in.status() != Acad::eOk) return in.status();
  // Starts from an interval without bounds, which is the result when both flags are false. The
  // bound of an open side was read to keep the position and is dropped: with only below true and
  // lower 2, set(true, 2) runs.
  i.set();
  if (below && above) i.set(lower, upper);
  else if (below) i.set(true, lower);
  else if (above) i.set(false, upper);
  i.setTolerance(tol);
  return Acad::eOk;
}

template <class Out>
Acad::ErrorStatus outArc2d(Out out, const AcGeCircArc2d& a) {
  out.point(10, a.center());
  out.real(40, a.radius());
  out.real(50, a.startAng());
  out.real(51, a.endAng());
  out.vector(11, a.refVec());
  out.flag(290, a.isClockWise());
  return out.status();
}
template <class In>
Acad::ErrorStatus inArc2d(In in, AcGeCircArc2d& a) {
  const AcGePoint2d c = in.point2(10);
  const double r = in.real(40), s = in.real(50), e = in.real(51);
  const AcGeVector2d ref = in.vector2(11);
  const bool cw = in.flag(290);
  // Set only once every field has been read, so a failure leaves the caller's arc as it was and
  // not filled with zeros.
  if (in.status() == Acad::eOk) a.set(c, r, s, e, ref, cw);
  return in.status();
}

template <class Out>
Acad::ErrorStatus outArc3d(Out out, const AcGeCircArc3d& a) {
  out.point(10, a.center());
  out.vector(210, a.normal());
  out.vector(11, a.refVec());
  out.real(40, a.radius());
  out.real(50, a.startAng());
  out.real(51, a.endAng());
  return out.status();
}
template <class In>
Acad::ErrorStatus inArc3d(In in, AcGeCircArc3d& a) {
  const AcGePoint3d c = in.point3(10);
  const AcGeVector3d n = in.vector3(210), ref = in.vector3(11);
  const double r = in.real(40), s = in.real(50), e = in.real(51);
  if (in.status() == Acad::eOk) a.set(c, n, ref, r, s, e);
  return in.status();
}

template <class Out, class Poly>
Acad::ErrorStatus outPolyline(Out out, const Poly& p) {
  // One template serves both polylines because point() is overloaded on the point type; reading
  // needs two functions, as point2 and point3 differ in name.
  out.integer(90, p.numFitPoints());
  for (int i = 0; i < p.numFitPoints(); ++i) out.point(10, p.fitPointAt(i));
  return out.status();
}

template <class Out>
Acad::ErrorStatus outKnots(Out out, const AcGeKnotVector& k) {
  // The count goes first because nothing marks the end of the list: three knots give one 90, three
  // 40s, then the tolerance under 42.
  out.integer(90, k.length());
  for (int i = 0; i < k.length(); ++i) out.real(40, k[i]);
  out.real(42, k.tolerance());
  return out.status();
}
// Counts come from the data: reading stops at the first failed item, so a
// count larger than the data allocates nothing beyond what was read.
template <class In>
Acad::ErrorStatus inKnots(In& in, AcGeKnotVector& k) {
  // The reader comes in by reference, unlike in the functions that read a whole curve: inNurb and
  // inNurbSurface go on reading afterwards, and a failure here has to reach their ok.
  const Adesk::Int32 n = in.integer(90);
  AcGeDoubleArray knots;
  for (Adesk::Int32 i = 0; i < n && in.ok; ++i) {
    const double v = in.real(40);
    if (in.ok) knots.append(v);
  }
  const double tol = in.real(42);
  // A negative count fails here even though every read succeeded and in.status() is still eOk, so
  // callers must test this result too.
  if (in.status() != Acad::eOk || n < 0) return n < 0 ? Acad::eInvalidInput : in.status();
  k = AcGeKnotVector(knots, tol);
  return Acad::eOk;
}

template <class Out>
Acad::ErrorStatus outNurb(Out out, const AcGeNurbCurve3d& c) {
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector knots;
  AcGePoint3dArray points;
  AcGeDoubleArray weights;
  c.getDefinitionData(degree, rational, periodic, knots, points, weights);
  out.integer(70, degree);
  out.flag(290, rational);
  out.flag(291, periodic);
  outKnots(out, knots);
  out.integer(91, points.length());
  for (int i = 0; i < points.length(); ++i) out.point(10, points[i]);
  // A non-rational curve writes a count of 0 and no 41 items, whatever the weights array holds.
  const int nw = rational ? weights.length() : 0;
  out.integer(92, nw);
  for (int i = 0; i < nw; ++i) out.real(41, weights[i]);
  return out.status();
}
// Reads `n` values with `read`, stopping at the first failure (a count
// beyond the data allocates nothing beyond what was read).
template <class In, class Array, class Read>
Array readValues(In& in, Adesk::Int32 n, Read read) {
  Array values;
  // With a count of 1000000 and 3 items present, the fourth read fails and ends the loop with 3
  // values kept. A negative count gives an empty array without a failure, so callers check the
  // sign.
  for (Adesk::Int32 i = 0; i < n && in.ok; ++i) {
    const auto v = read();
    if (in.ok) values.append(v);
  }
  return values;
}

template <class In>
Acad::ErrorStatus inNurb(In in, AcGeNurbCurve3d& c) {
  const Adesk::Int32 degree = in.integer(70);
  // The value is dropped, but the call must stay to move past the rational flag; the weight count
  // under 92 tells whether there are weights.
  in.flag(290);
  const bool periodic = in.flag(291);
  AcGeKnotVector knots;
  // For a negative knot count in.status() is still eOk, and returning it alone would report
  // success with the curve not set.
  if (inKnots(in, knots) != Acad::eOk) return in.status() != Acad::eOk ? in.status() : Acad::eInvalidInput;
  const Adesk::Int32 np = in.integer(91);
  const AcGePoint3dArray points = readValues<In, AcGePoint3dArray>(in, np, [&] { return in.point3(10); });
  const Adesk::Int32 nw = in.integer(92);
  const AcGeDoubleArray weights = readValues<In, AcGeDoubleArray>(in, nw, [&] { return in.real(41); });
  if (in.status() != Acad::eOk) return in.status();
  // Comes after the status test, because a failed read gives a degree of 0 and would hide the real
  // error behind eInvalidInput.
  if (degree < 1 || np < 0 || nw < 0) return Acad::eInvalidInput;
  c.set(degree, knots, points, weights, periodic);
  return Acad::eOk;
}

// A surface: degrees, properties and control point counts in u and v, the
// knots in u and v, the control points (u-major) and the weights (none when
// non-rational). Counts that do not match the control points fail.
template <class Out>
Acad::ErrorStatus outNurbSurface(Out out, const AcGeNurbSurface& s) {
  out.integer(71, s.degreeInU());
  out.integer(72, s.degreeInV());
  out.integer(73, s.propertiesInU());
  out.integer(74, s.propertiesInV());
  out.integer(75, s.numControlPointsInU());
  out.integer(76, s.numControlPointsInV());
  AcGeKnotVector knots;
  s.getUKnots(knots);
  // Both knot vectors use codes 90, 40 and 42; only the order, u then v, tells them apart.
  outKnots(out, knots);
  s.getVKnots(knots);
  outKnots(out, knots);
  AcGePoint3dArray points;
  s.getControlPoints(points);
  out.integer(91, points.length());
  for (int i = 0; i < points.length(); ++i) out.point(10, points[i]);
  AcGeDoubleArray weights;
  s.getWeights(weights);
  out.integer(92, weights.length());
  for (int i = 0; i < weights.length(); ++i) out.real(41, weights[i]);
  return out.status();
}
template <class In>
Acad::ErrorStatus inNurbSurface(In in, AcGeNurbSurface& s) {
  const Adesk::Int32 degreeU = in.integer(71), degreeV = in.integer(72);
  const Adesk::Int32 propsU = in.integer(73), propsV = in.integer(74);
  const Adesk::Int32 numU = in.integer(75), numV = in.integer(76);
  AcGeKnotVector uKnots, vKnots;
  if (inKnots(in, uKnots) != Acad::eOk || inKnots(in, vKnots) != Acad::eOk)
    return in.status() != Acad::eOk ? in.status() : Acad::eInvalidInput;
  const Adesk::Int32 np = in.integer(91);
  const AcGePoint3dArray points = readValues<In, AcGePoint3dArray>(in, np, [&] { return in.point3(10); });
  const Adesk::Int32 nw = in.integer(92);
  const AcGeDoubleArray weights = readValues<In, AcGeDoubleArray>(in, nw, [&] { return in.real(41); });
  if (in.status() != Acad::eOk) return in.status();
  // The sign tests are needed beside the product, since -2 by -3 would match 6 points. The product
  // is taken in 64 bits because 65536 by 65536 does not fit in 32. For 2 by 3, np must be 6 and nw
  // 0 or 6.
  if (degreeU < 1 || degreeV < 1 || numU < 0 || numV < 0 || np < 0 || nw < 0 ||
      static_cast<std::int64_t>(numU) * numV != np || (nw != 0 && nw != np))
    return Acad::eInvalidInput;
  s.set(degreeU, degreeV, propsU, propsV, numU, numV, points, weights, uKnots, vKnots);
  return Acad::eOk;
}

template <class In>
Acad::ErrorStatus inPolyline3d(In in, AcGePolyline3d& p) {
  const Adesk::Int32 n = in.integer(90);
  AcGePoint3dArray points;
  for (Adesk::Int32 i = 0; i < n && in.ok; ++i) {
    const AcGePoint3d q = in.point3(10);
    if (in.ok) points.append(q);
  }
  if (in.status() != Acad::eOk) return in.status();
  // A negative count skips the loop without a failed read, so it is caught here; 0 is accepted and
  // gives a polyline made from an empty array.
  if (n < 0) return Acad::eInvalidInput;
  p = AcGePolyline3d(points);
  return Acad::eOk;
}
template <class In>
Acad::ErrorStatus inPolyline2d(In in, AcGePolyline2d& p) {
  const Adesk::Int32 n = in.integer(90);
  AcGePoint2dArray points;
  for (Adesk::Int32 i = 0; i < n && in.ok; ++i) {
    const AcGePoint2d q = in.point2(10);
    if (in.ok) points.append(q);
  }
  if (in.status() != Acad::eOk) return in.status();
  if (n < 0) return Acad::eInvalidInput;
  p = AcGePolyline2d(points);
  return Acad::eOk;
}

}  // namespace

// Defines four members for a type, out and in for DWG and for DXF, each refusing a null filer
// first. The reader is a named variable and not a temporary because inKnots takes it by non-const
// reference.
#define VLT_GE_IO(TYPE, OUT, IN)                                                                    \
  Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const TYPE& v) {                          \
    return f == nullptr ? Acad::eNullFilerPointer : OUT(DwgOut{f}, v);                              \
  }                                                                                                 \
  Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, TYPE& v) {                                 \
    if (f == nullptr) return Acad::eNullFilerPointer;                                               \
    DwgIn in{f};                                                                                    \
    return IN(in, v);                                                                               \
  }                                                                                                 \
  Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const TYPE& v) {                          \
    return f == nullptr ? Acad::eNullFilerPointer : OUT(DxfOut{f}, v);                              \
  }                                                                                                 \
  Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, TYPE& v) {                                 \
    if (f == nullptr) return Acad::eNullFilerPointer;                                               \
    DxfIn in{f};                                                                                    \
    return IN(in, v);                                                                               \
  }

// Each type needs an out and an in function that agree on the field order, and the four members
// must be declared in AcGeDwgIO and AcGeDxfIO.
VLT_GE_IO(AcGeInterval, outInterval, inInterval)
VLT_GE_IO(AcGeCircArc2d, outArc2d, inArc2d)
VLT_GE_IO(AcGeCircArc3d, outArc3d, inArc3d)
VLT_GE_IO(AcGePolyline2d, outPolyline, inPolyline2d)
VLT_GE_IO(AcGePolyline3d, outPolyline, inPolyline3d)
VLT_GE_IO(AcGeKnotVector, outKnots, inKnots)
VLT_GE_IO(AcGeNurbCurve3d, outNurb, inNurb)
VLT_GE_IO(AcGeNurbSurface, outNurbSurface, inNurbSurface)
#undef VLT_GE_IO
