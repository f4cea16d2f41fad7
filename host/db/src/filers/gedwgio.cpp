// Geometry values through the DWG filer.
#include "db/gedwgio.h"

#include <typeinfo>

#include "db/binarydwgfiler.h"
#include "db/dwgfiler.h"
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

namespace {

// Fills values in order, one read per slot. The general path tries each slot even after a failure
// and returns the first error, so a later good read cannot hide it: if the second of three reads
// fails, the third is still made and the second's error comes back.
Acad::ErrorStatus doubles(AcDbDwgFiler* f, double* values, int n) {
  // Must come before the typeid test, since typeid on a dereferenced null pointer throws
  // std::bad_typeid.
  if (f == nullptr) return Acad::eNullFilerPointer;
  // The host's binary filer reads them in one call; a class derived from it
  // may read a real otherwise, so only the class itself.
  if (typeid(*f) == typeid(vlt::host::BinaryDwgFiler))
    return static_cast<vlt::host::BinaryDwgFiler*>(f)->readLoneReals(values, n);
  Acad::ErrorStatus result = Acad::eOk;
  for (int i = 0; i < n; ++i) {
    const Acad::ErrorStatus es = f->readDouble(&values[i]);
    if (es != Acad::eOk && result == Acad::eOk) result = es;
  }
  return result;
}

// Counterpart of doubles, but it stops at the first failed write, so nothing is written after the
// value that failed.
Acad::ErrorStatus put(AcDbDwgFiler* f, const double* values, int n) {
  if (f == nullptr) return Acad::eNullFilerPointer;
  for (int i = 0; i < n; ++i) {
    const Acad::ErrorStatus es = f->writeDouble(values[i]);
    if (es != Acad::eOk) return es;
  }
  // Ends with the filer's own status instead of a plain eOk, so an error the filer holds is
  // reported even when each write here succeeded.
  return f->filerStatus();
}

}  // namespace

// Only the bare coordinates go out, x then y, with no count or type mark. The reader must
// therefore call the overload for the same type at the same place, or the values after it shift.
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePoint2d& v) {
  const double d[] = {v.x, v.y};
  return put(f, d, 2);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePoint2d& v) {
  double d[2] = {};
  const Acad::ErrorStatus es = doubles(f, d, 2);
  // The point is set whatever the status is. With a null filer, doubles returns before it touches
  // d, and the point becomes (0, 0).
  v.set(d[0], d[1]);
  return es;
}
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePoint3d& v) {
  const double d[] = {v.x, v.y, v.z};
  return put(f, d, 3);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePoint3d& v) {
  double d[3] = {};
  const Acad::ErrorStatus es = doubles(f, d, 3);
  v.set(d[0], d[1], d[2]);
  return es;
}
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeVector2d& v) {
  const double d[] = {v.x, v.y};
  return put(f, d, 2);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeVector2d& v) {
  double d[2] = {};
  const Acad::ErrorStatus es = doubles(f, d, 2);
  v.set(d[0], d[1]);
  return es;
}
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeVector3d& v) {
  const double d[] = {v.x, v.y, v.z};
  return put(f, d, 3);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeVector3d& v) {
  double d[3] = {};
  const Acad::ErrorStatus es = doubles(f, d, 3);
  v.set(d[0], d[1], d[2]);
  return es;
}
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeScale2d& v) {
  const double d[] = {v.sx, v.sy};
  return put(f, d, 2);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeScale2d& v) {
  double d[2] = {};
  const Acad::ErrorStatus es = doubles(f, d, 2);
  v.set(d[0], d[1]);
  return es;
}
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeScale3d& v) {
  const double d[] = {v.sx, v.sy, v.sz};
  return put(f, d, 3);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeScale3d& v) {
  double d[3] = {};
  const Acad::ErrorStatus es = doubles(f, d, 3);
  v.set(d[0], d[1], d[2]);
  return es;
}
// Passes the address of the first entry and counts on the nine doubles lying row after row, so
// entry[1][2] goes out as the sixth value.
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeMatrix2d& m) { return put(f, &m.entry[0][0], 9); }
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeMatrix2d& m) {
  double d[9] = {};
  const Acad::ErrorStatus es = doubles(f, d, 9);
  // Undoes the row order of the writer: index 5 gives row 5 / 3 = 1 and column 5 % 3 = 2.
  for (int i = 0; i < 9; ++i) m.entry[i / 3][i % 3] = d[i];
  return es;
}
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeMatrix3d& m) { return put(f, &m.entry[0][0], 16); }
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeMatrix3d& m) {
  double d[16] = {};
  const Acad::ErrorStatus es = doubles(f, d, 16);
  // Four columns to a row here, so index 7 lands in entry[1][3].
  for (int i = 0; i < 16; ++i) m.entry[i / 4][i % 4] = d[i];
  return es;
}

// A plane as its origin and its two axes, so that plane coordinates survive.
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGePlane& plane) {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // The order is a contract with inFields: origin in 0 to 2, first axis in 3 to 5, second axis in
  // 6 to 8.
  const double d[] = {origin.x, origin.y, origin.z, u.x, u.y, u.z, v.x, v.y, v.z};
  return put(f, d, 9);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGePlane& plane) {
  double d[9] = {};
  const Acad::ErrorStatus es = doubles(f, d, 9);
  // Unlike the points and vectors, the plane changes only after a full read. Zeros left by a
  // failed read would give axes that span no plane.
  if (es == Acad::eOk) plane.set(AcGePoint3d(d[0], d[1], d[2]), AcGeVector3d(d[3], d[4], d[5]), AcGeVector3d(d[6], d[7], d[8]));
  return es;
}

// A line is stored as one point on it and its direction, four doubles in all.
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeLine2d& line) {
  const AcGePoint2d p = line.pointOnLine();
  const AcGeVector2d v = line.directionVector();
  const double d[] = {p.x, p.y, v.x, v.y};
  return put(f, d, 4);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeLine2d& line) {
  double d[4] = {};
  const Acad::ErrorStatus es = doubles(f, d, 4);
  // On failure the caller's line is kept, because a zero direction left in d would describe no
  // line.
  if (es == Acad::eOk) line.set(AcGePoint2d(d[0], d[1]), AcGeVector2d(d[2], d[3]));
  return es;
}
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeLine3d& line) {
  const AcGePoint3d p = line.pointOnLine();
  const AcGeVector3d v = line.directionVector();
  const double d[] = {p.x, p.y, p.z, v.x, v.y, v.z};
  return put(f, d, 6);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeLine3d& line) {
  double d[6] = {};
  const Acad::ErrorStatus es = doubles(f, d, 6);
  if (es == Acad::eOk) line.set(AcGePoint3d(d[0], d[1], d[2]), AcGeVector3d(d[3], d[4], d[5]));
  return es;
}
// Stores both end points, so the length is kept without a separate value. The count of four
// doubles equals that of a 2D line, and the data itself does not tell the two apart.
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeLineSeg2d& seg) {
  const AcGePoint2d s = seg.startPoint(), e = seg.endPoint();
  const double d[] = {s.x, s.y, e.x, e.y};
  return put(f, d, 4);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeLineSeg2d& seg) {
  double d[4] = {};
  const Acad::ErrorStatus es = doubles(f, d, 4);
  // The second pair is an absolute position, so it is wrapped as a point and not as a vector as in
  // the line reader.
  if (es == Acad::eOk) seg.set(AcGePoint2d(d[0], d[1]), AcGePoint2d(d[2], d[3]));
  return es;
}
Acad::ErrorStatus AcGeDwgIO::outFields(AcDbDwgFiler* f, const AcGeLineSeg3d& seg) {
  const AcGePoint3d s = seg.startPoint(), e = seg.endPoint();
  const double d[] = {s.x, s.y, s.z, e.x, e.y, e.z};
  return put(f, d, 6);
}
Acad::ErrorStatus AcGeDwgIO::inFields(AcDbDwgFiler* f, AcGeLineSeg3d& seg) {
  double d[6] = {};
  const Acad::ErrorStatus es = doubles(f, d, 6);
  // Start comes from d[0] to d[2], end from d[3] to d[5]. After a failed read the segment keeps
  // its old ends.
  if (es == Acad::eOk) seg.set(AcGePoint3d(d[0], d[1], d[2]), AcGePoint3d(d[3], d[4], d[5]));
  return es;
}
