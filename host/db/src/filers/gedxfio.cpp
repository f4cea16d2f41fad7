// Geometry values through the DXF filer. The group codes follow DXF for
// like values: points 10, direction vectors 11, a plane's axes 11 and 12
// (as a UCS), scale factors 41 to 43, matrix entries 40 row by row.
#include "db/gedxfio.h"

#include "acad/resbuf.h"
#include "db/dxffiler.h"
#include "ge/line2d.h"
#include "ge/line3d.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

#include <cmath>

namespace {

constexpr int kPointCode = 10;
// Also carries the end point of a segment, so the code alone does not prove that the value is a
// direction.
constexpr int kVectorCode = 11;
constexpr int kSecondAxisCode = 12;
// First of a run: factor i goes under 41 + i, giving 41, 42 and 43.
constexpr int kScaleCode = 41;
// Repeated for each matrix entry, so only the order of the groups tells which entry a value
// belongs to.
constexpr int kEntryCode = 40;

// Reads the next item, which must carry `code`.
Acad::ErrorStatus next(AcDbDxfFiler* f, int code, resbuf& rb) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  const Acad::ErrorStatus es = f->readResBuf(&rb);
  if (es != Acad::eOk) return es;
  if (rb.restype != code) {
    // The unexpected item goes back before the error is raised, so a caller that handles the error
    // can still read it as something else. For example, a 40 found where a 10 was due remains the
    // next item.
    f->pushBackItem();
    return f->setError(Acad::eInvalidDxfCode, L"Error: expected group code %d, found %d", code, int(rb.restype));
  }
  return Acad::eOk;
}

// A value that is no number or infinite is refused: it could not be written
// back readably.
Acad::ErrorStatus notFinite(AcDbDxfFiler* f, int code) {
  return f->setError(Acad::eInvalidInput, L"Error: group code %d holds no value of its kind", code);
}

// Reads one item that holds a whole point or vector. All three coordinates must be finite, even
// for 2D callers that drop z. An item refused for its value stays consumed, unlike one with the
// wrong code, which next pushes back.
Acad::ErrorStatus point(AcDbDxfFiler* f, int code, double (&xyz)[3]) {
  resbuf rb{};
  const Acad::ErrorStatus es = next(f, code, rb);
  if (es != Acad::eOk) return es;
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(rb.resval.rpoint[i])) return notFinite(f, code);
  // Copied only after all three have passed the test, so xyz is untouched on failure.
  for (int i = 0; i < 3; ++i) xyz[i] = rb.resval.rpoint[i];
  return es;
}

// Reads n separate items. With sameCode each must carry firstCode, as for matrix entries; without
// it the codes count up, so 41 and n = 3 demand 41, 42, 43 in that order. A failure midway leaves
// the earlier values filled in and their items consumed, which is why callers read into a local
// array and copy it only on eOk.
Acad::ErrorStatus reals(AcDbDxfFiler* f, int firstCode, bool sameCode, double* values, int n) {
  for (int i = 0; i < n; ++i) {
    resbuf rb{};
    const int code = sameCode ? firstCode : firstCode + i;
    const Acad::ErrorStatus es = next(f, code, rb);
    if (es != Acad::eOk) return es;
    if (!std::isfinite(rb.resval.rreal)) return notFinite(f, code);
    values[i] = rb.resval.rreal;
  }
  return Acad::eOk;
}

// Mirrors reals and must follow the same code rule, since next accepts no other code in a given
// place.
Acad::ErrorStatus putReals(AcDbDxfFiler* f, int firstCode, bool sameCode, const double* values, int n) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  for (int i = 0; i < n; ++i) {
    const Acad::ErrorStatus es = f->writeDouble(sameCode ? firstCode : firstCode + i, values[i]);
    if (es != Acad::eOk) return es;
  }
  return f->filerStatus();
}

// Joins the result of a write with the status the filer holds. Callers that write several items
// pass in only the last result, and filerStatus is asked after it. The filer must not be null
// here.
Acad::ErrorStatus status(AcDbDxfFiler* f, Acad::ErrorStatus es) {
  return es != Acad::eOk ? es : f->filerStatus();
}

}  // namespace

Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGePoint2d& v) {
  // The check cannot be left to status, because the write in its argument list runs first and
  // already uses f.
  if (f == nullptr) return Acad::eNullFilerPointer;
  return status(f, f->writePoint2d(kPointCode, v));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGePoint2d& v) {
  // Three slots although the point has two coordinates, since point fills an xyz triple; the z is
  // then dropped.
  double d[3] = {};
  const Acad::ErrorStatus es = point(f, kPointCode, d);
  // The target changes only on success, unlike the DWG reader of the same type, which sets it in
  // either case.
  if (es == Acad::eOk) v.set(d[0], d[1]);
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGePoint3d& v) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  return status(f, f->writePoint3d(kPointCode, v));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGePoint3d& v) {
  double d[3] = {};
  const Acad::ErrorStatus es = point(f, kPointCode, d);
  if (es == Acad::eOk) v.set(d[0], d[1], d[2]);
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeVector2d& v) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  return status(f, f->writeVector2d(kVectorCode, v));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeVector2d& v) {
  double d[3] = {};
  const Acad::ErrorStatus es = point(f, kVectorCode, d);
  if (es == Acad::eOk) v.set(d[0], d[1]);
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeVector3d& v) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  return status(f, f->writeVector3d(kVectorCode, v));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeVector3d& v) {
  double d[3] = {};
  const Acad::ErrorStatus es = point(f, kVectorCode, d);
  if (es == Acad::eOk) v.set(d[0], d[1], d[2]);
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeScale2d& v) {
  const double d[] = {v.sx, v.sy};
  // Two separate groups, 41 for sx and 42 for sy, and not one point item.
  return putReals(f, kScaleCode, false, d, 2);
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeScale2d& v) {
  double d[2] = {1.0, 1.0};
  const Acad::ErrorStatus es = reals(f, kScaleCode, false, d, 2);
  if (es == Acad::eOk) v.set(d[0], d[1]);
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeScale3d& v) {
  const double d[] = {v.sx, v.sy, v.sz};
  return putReals(f, kScaleCode, false, d, 3);
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeScale3d& v) {
  double d[3] = {1.0, 1.0, 1.0};
  const Acad::ErrorStatus es = reals(f, kScaleCode, false, d, 3);
  if (es == Acad::eOk) v.set(d[0], d[1], d[2]);
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeMatrix2d& m) {
  // Nine groups under the one code 40, taken row after row straight from the entry array.
  return putReals(f, kEntryCode, true, &m.entry[0][0], 9);
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeMatrix2d& m) {
  double d[9] = {};
  const Acad::ErrorStatus es = reals(f, kEntryCode, true, d, 9);
  // The local array is spread over the matrix only when all nine groups were read, so a short list
  // never leaves it half changed. The fourth group, index 3, becomes entry[1][0].
  if (es == Acad::eOk)
    for (int i = 0; i < 9; ++i) m.entry[i / 3][i % 3] = d[i];
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeMatrix3d& m) {
  return putReals(f, kEntryCode, true, &m.entry[0][0], 16);
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeMatrix3d& m) {
  double d[16] = {};
  const Acad::ErrorStatus es = reals(f, kEntryCode, true, d, 16);
  // Rows of four: index 11 becomes entry[2][3].
  if (es == Acad::eOk)
    for (int i = 0; i < 16; ++i) m.entry[i / 4][i % 4] = d[i];
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGePlane& plane) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // Origin, first axis and second axis must go out in the order 10, 11, 12, as inFields asks for
  // them one by one and does not search for a code.
  f->writePoint3d(kPointCode, origin);
  f->writeVector3d(kVectorCode, u);
  return status(f, f->writeVector3d(kSecondAxisCode, v));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGePlane& plane) {
  double o[3] = {}, u[3] = {}, v[3] = {};
  // Each later read runs only if the one before it succeeded, so the first error is the one
  // returned and no further items are consumed after it.
  Acad::ErrorStatus es = point(f, kPointCode, o);
  if (es == Acad::eOk) es = point(f, kVectorCode, u);
  if (es == Acad::eOk) es = point(f, kSecondAxisCode, v);
  // Reached with three complete triples only, so the plane is replaced as a whole or not at all.
  if (es == Acad::eOk) plane.set(AcGePoint3d(o[0], o[1], o[2]), AcGeVector3d(u[0], u[1], u[2]), AcGeVector3d(v[0], v[1], v[2]));
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeLine2d& line) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  // The point has to precede the direction, because the reader expects 10 and then 11.
  f->writePoint2d(kPointCode, line.pointOnLine());
  return status(f, f->writeVector2d(kVectorCode, line.directionVector()));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeLine2d& line) {
  double p[3] = {}, v[3] = {};
  Acad::ErrorStatus es = point(f, kPointCode, p);
  if (es == Acad::eOk) es = point(f, kVectorCode, v);
  // Both triples lose their z here. The line is set only if point and direction both arrived.
  if (es == Acad::eOk) line.set(AcGePoint2d(p[0], p[1]), AcGeVector2d(v[0], v[1]));
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeLine3d& line) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  f->writePoint3d(kPointCode, line.pointOnLine());
  return status(f, f->writeVector3d(kVectorCode, line.directionVector()));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeLine3d& line) {
  double p[3] = {}, v[3] = {};
  Acad::ErrorStatus es = point(f, kPointCode, p);
  if (es == Acad::eOk) es = point(f, kVectorCode, v);
  if (es == Acad::eOk) line.set(AcGePoint3d(p[0], p[1], p[2]), AcGeVector3d(v[0], v[1], v[2]));
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeLineSeg2d& seg) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  f->writePoint2d(kPointCode, seg.startPoint());
  // The end is a position, so it is written as a point although it uses the direction's code. A
  // segment and a line thus give the same codes 10 and 11, and the reader has to know which of
  // them it expects.
  return status(f, f->writePoint2d(kVectorCode, seg.endPoint()));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeLineSeg2d& seg) {
  double s[3] = {}, e[3] = {};
  Acad::ErrorStatus es = point(f, kPointCode, s);
  if (es == Acad::eOk) es = point(f, kVectorCode, e);
  // The item under 11 is taken as an absolute end point, not as an offset from the start.
  if (es == Acad::eOk) seg.set(AcGePoint2d(s[0], s[1]), AcGePoint2d(e[0], e[1]));
  return es;
}
Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* f, const AcGeLineSeg3d& seg) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  f->writePoint3d(kPointCode, seg.startPoint());
  return status(f, f->writePoint3d(kVectorCode, seg.endPoint()));
}
Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* f, AcGeLineSeg3d& seg) {
  double s[3] = {}, e[3] = {};
  Acad::ErrorStatus es = point(f, kPointCode, s);
  if (es == Acad::eOk) es = point(f, kVectorCode, e);
  // Keeps z, unlike the 2D reader, and leaves the segment as it was if either point failed.
  if (es == Acad::eOk) seg.set(AcGePoint3d(s[0], s[1], s[2]), AcGePoint3d(e[0], e[1], e[2]));
  return es;
}
