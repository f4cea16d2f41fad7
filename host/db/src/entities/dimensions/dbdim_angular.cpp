// Angles between two lines or at a vertex between two points, and arc
// lengths. DXF: AcDb2LineAngularDimension (13, 14 the first line, 15 and
// 10 the second, 16 the arc point), AcDb3PointAngularDimension (13, 14 the
// points, 15 the vertex, 10 the arc point), and ARC_DIMENSION with
// AcDbArcDimension (13, 14, 15 the centre, 40/41 the arc's parameters, 70
// partial, 71 leader, 16/17 leader points; 10 the arc point).
#include "db/dbdim.h"

#include "entities/dbentfiling.h"
#include "entities/dimensions/dimpicture.h"
#include "objects/classregistration.h"

#include <cmath>

// Implements three dimensions that share an arc: the angle between two lines, the angle at a
// vertex, and the length of an arc. The points are reduced to a centre and a start and end angle,
// by twoLineArc for the lines and by sector for the others; subMeasurement and makePicture start
// from the same reduction, so the value and the drawn arc agree. arcPicture then builds the arc,
// extension lines and text for the three alike. The inherited mDefPoint is the second line's end
// in the first class and the arc point in the other two, and the base class files it. Angles are
// in radians, counted in the plane of the dimension's normal.
ACRX_DXF_DEFINE_MEMBERS(AcDb2LineAngularDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"DIMENSION", L"")
ACRX_DXF_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"DIMENSION", L"")
ACRX_DXF_DEFINE_MEMBERS(AcDbArcDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"ARC_DIMENSION", L"")

namespace {

// Registers the three classes together; their base class has a registration of its own in its own
// source.
const vlt::db::ClassRegistration registered2LineAngularDimension{
    AcDb2LineAngularDimension::rxInit, AcDb3PointAngularDimension::rxInit, AcDbArcDimension::rxInit};

using vlt::db::dim::planeDirection;

// A setter of one point.
Acad::ErrorStatus setPoint(AcDbDimension& dim, AcGePoint3d& member, const AcGePoint3d& point) {
  // The member is a field of dim, passed by reference so that one function serves the setters of
  // the three classes, mDefPoint included. A point that is not finite is refused before the object
  // is opened to changes.
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  dim.assertWriteEnabled();
  member = point;
  return Acad::eOk;
}

// The points go out without tags in the order of the list. The matching readPoints call has to
// name the same members in the same order.
void writePoints(AcDbDwgFiler* filer, std::initializer_list<const AcGePoint3d*> points) {
  for (const AcGePoint3d* p : points) filer->writePoint3d(*p);
}

Acad::ErrorStatus readPoints(AcDbDwgFiler* filer, std::initializer_list<AcGePoint3d*> points) {
  // Everything is read into a temporary first, so a filer that runs dry leaves the targets
  // unchanged and never half assigned.
  std::vector<AcGePoint3d> read(points.size());
  for (AcGePoint3d& p : read) filer->readPoint3d(&p);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  std::size_t i = 0;
  for (AcGePoint3d* p : points) *p = read[i++];
  return Acad::eOk;
}

// The points of a subclass by their groups.
struct DxfPoint {
  // Ties a group code to the member it fills. The pointer is borrowed for the length of the call.
  int code;
  AcGePoint3d* point;
};

Acad::ErrorStatus readPointsDxf(AcDbDxfFiler* filer, const ACHAR* subclass, std::initializer_list<DxfPoint> points,
                                const std::function<void(const resbuf&)>& other = nullptr) {
  // One slot for each entry of the list, starting at the origin. A group absent from the file
  // therefore sets its member to the origin and does not keep the old value.
  std::vector<AcGePoint3d> read(points.size());
  const Acad::ErrorStatus es = vlt::db::readDxfSubclass(filer, subclass, [&](const resbuf& rb) {
    std::size_t i = 0;
    for (const DxfPoint& p : points) {
      if (p.code == rb.restype) {
        // Returning here keeps a group that is in the list away from the other callback.
        read[i] = vlt::db::dxfPoint(rb);
        return;
      }
      ++i;
    }
    // Groups that are not points end up here, such as 40 and 70 of the arc dimension. The callers
    // without such groups pass nothing, hence the test.
    if (other) other(rb);
  });
  // Nothing has been stored yet, so a failed read leaves the caller's points alone.
  if (es != Acad::eOk) return es;
  std::size_t i = 0;
  for (const DxfPoint& p : points) {
    *p.point = vlt::db::finite(read[i]) ? read[i] : AcGePoint3d::kOrigin;
    ++i;
  }
  return Acad::eOk;
}

// Where two lines of the plane meet; false when they are parallel.
bool meet(const AcGeVector3d& normal, const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1,
          const AcGePoint3d& b2, AcGePoint3d& at) {
  // Works on x and y in the plane of the normal, so lines at different heights still meet. The
  // result takes the height of the first line.
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);
  const AcGePoint3d p = toPlane * a1, q = toPlane * a2, r = toPlane * b1, s = toPlane * b2;
  const double dx1 = q.x - p.x, dy1 = q.y - p.y, dx2 = s.x - r.x, dy2 = s.y - r.y;
  // The cross product of the two directions, which is the product of their lengths and the sine of
  // the angle between them. Dividing out the lengths, as the test below does in effect, makes the
  // limit for parallel lines independent of how long they are.
  const double den = dx1 * dy2 - dy1 * dx2;
  const double scale = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
  // A line of no length makes the scale 0, and NaN coordinates fail the comparison too, so neither
  // reaches the division.
  if (!(scale > 0.0) || std::fabs(den) <= 1e-12 * scale) return false;
  // The position along the first line, where 0 is a1 and 1 is a2. It isn't limited to that range,
  // so lines that cross only when extended still meet. For (0,0)-(2,0) and (3,1)-(3,2), den is 2
  // and t is (3*1 - 1*0)/2 = 1.5, which gives the point (3, 0).
  const double t = ((r.x - p.x) * dy2 - (r.y - p.y) * dx2) / den;
  at = AcGeMatrix3d::planeToWorld(normal) * AcGePoint3d(p.x + t * dx1, p.y + t * dy1, p.z);
  return true;
}

// The arc of two lines: where they meet, and of the four angles between
// them the one of the arc point (less than half a turn).
bool twoLineArc(const AcGeVector3d& n, const AcGePoint3d& s1, const AcGePoint3d& e1, const AcGePoint3d& s2,
                const AcGePoint3d& e2, const AcGePoint3d& arcPoint, AcGePoint3d& vertex, double& start, double& end) {
  if (!meet(n, s1, e1, s2, e2, vertex)) return false;
  const AcGeVector3d d1 = (e1 - s1).normal(), d2 = (e2 - s2).normal();
  const AcGeVector3d p = arcPoint - vertex;
  // An arc point on the vertex has no direction, so it can't choose one of the four angles.
  if (p.isZeroLength()) return false;
  bool found = false;
  // Tries each line in both directions, since the order of its end points says nothing about the
  // side being measured. With lines along X and Y and an arc point at (-1, 1), the pair -X and Y
  // gives the quarter from 90 to 180 degrees. The other three pairs reach that point only by going
  // 270 degrees round and are dropped.
  for (const AcGeVector3d& a : {d1, -d1})
    for (const AcGeVector3d& b : {d2, -d2}) {
      double from = 0.0, to = 0.0;
      vlt::db::dim::arcThrough(n, a, b, p, from, to);
      // The small allowance keeps rounding from rejecting a half turn. Of the arcs that pass, the
      // narrowest wins. start and end are compared only once found is set, because before that
      // they hold whatever the caller put in.
      if (to - from < std::acos(-1.0) + 1e-9 && (!found || to - from < end - start)) {
        start = from;
        end = to;
        found = true;
      }
    }
  return found;
}

// The angle at the vertex between the points, on the side of the arc point.
bool sector(const AcGeVector3d& normal, const AcGePoint3d& center, const AcGePoint3d& p1, const AcGePoint3d& p2,
            const AcGePoint3d& arcPoint, double& start, double& end) {
  // A point on the centre gives no ray, so no angle can be formed.
  if (center.distanceTo(p1) <= 0.0 || center.distanceTo(p2) <= 0.0 || center.distanceTo(arcPoint) <= 0.0) return false;
  // No limit of half a turn applies here. With the centre at the origin and points at (1, 0) and
  // (0, 1), an arc point at (1, 1) gives pi/2, and one at (-1, 0) gives 3*pi/2, the way round
  // through it.
  vlt::db::dim::arcThrough(normal, p1 - center, p2 - center, arcPoint - center, start, end);
  return true;
}

// An arc through the arc point between the rays to the points, extension
// lines out to it, the text beyond its middle.
void arcPicture(const AcDbDimension& dim, const AcDbDimension::Sizes& sizes, const AcGePoint3d& center,
                const AcGePoint3d& p1, const AcGePoint3d& p2, double radius, double start, double end,
                AcDbDimension::Picture& picture) {
  // p1 and p2 decide where the extension lines begin. radius is where the arc is drawn, which need
  // not be the distance of either point.
  const AcGeVector3d n = dim.normal();
  vlt::db::dim::addArc(picture, n, center, radius, start, end);
  for (const AcGePoint3d& p : {p1, p2}) {
    const AcGeVector3d ray = (p - center).normal();
    vlt::db::dim::addRadialExtension(picture, sizes, center, p, ray, radius);
  }
  vlt::db::dim::placeArcText(picture, n, sizes, center, radius, start, end);
  // Has to follow placeArcText, which supplies the default place. When that default is in use,
  // recomputeDimensionBlock copies the picture's position back into the dimension.
  if (!dim.isUsingDefaultTextPosition()) picture.textPosition = dim.textPosition();
}

}  // namespace

// Two lines.

AcDb2LineAngularDimension::AcDb2LineAngularDimension() = default;
// The points are taken as given, without the finite check of the setters; degenerate ones show up
// as an error when the dimension is measured or drawn.
AcDb2LineAngularDimension::AcDb2LineAngularDimension(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                                                     const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End,
                                                     const AcGePoint3d& arcPoint, const ACHAR* dimText,
                                                     AcDbObjectId dimStyle)
    : mXLine1Start(xLine1Start), mXLine1End(xLine1End), mXLine2Start(xLine2Start), mArcPoint(arcPoint) {
  // The end of the second line lives in the base class, so it is set in the body and not in the
  // initialiser list.
  mDefPoint = xLine2End;
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcDb2LineAngularDimension::~AcDb2LineAngularDimension() = default;

AcGePoint3d AcDb2LineAngularDimension::xLine1Start() const { assertReadEnabled(); return mXLine1Start; }
AcGePoint3d AcDb2LineAngularDimension::xLine1End() const { assertReadEnabled(); return mXLine1End; }
AcGePoint3d AcDb2LineAngularDimension::xLine2Start() const { assertReadEnabled(); return mXLine2Start; }
AcGePoint3d AcDb2LineAngularDimension::xLine2End() const { assertReadEnabled(); return mDefPoint; }
AcGePoint3d AcDb2LineAngularDimension::arcPoint() const { assertReadEnabled(); return mArcPoint; }
Acad::ErrorStatus AcDb2LineAngularDimension::setXLine1Start(const AcGePoint3d& p) { return setPoint(*this, mXLine1Start, p); }
Acad::ErrorStatus AcDb2LineAngularDimension::setXLine1End(const AcGePoint3d& p) { return setPoint(*this, mXLine1End, p); }
Acad::ErrorStatus AcDb2LineAngularDimension::setXLine2Start(const AcGePoint3d& p) { return setPoint(*this, mXLine2Start, p); }
// Writes mDefPoint, the field that xLine2End reads and that the base class files as group 10.
Acad::ErrorStatus AcDb2LineAngularDimension::setXLine2End(const AcGePoint3d& p) { return setPoint(*this, mDefPoint, p); }
Acad::ErrorStatus AcDb2LineAngularDimension::setArcPoint(const AcGePoint3d& p) { return setPoint(*this, mArcPoint, p); }

Acad::ErrorStatus AcDb2LineAngularDimension::subMeasurement(double& value) const {
  AcGePoint3d vertex;
  double start = 0.0, end = 0.0;
  // Fails for parallel lines, for a line without length and for an arc point on the vertex, and
  // leaves value untouched. formattedText in the base class then shows an empty measurement.
  if (!twoLineArc(normal(), mXLine1Start, mXLine1End, mXLine2Start, mDefPoint, mArcPoint, vertex, start, end))
    return Acad::eDegenerateGeometry;
  // At most half a turn, because twoLineArc accepts nothing wider. Perpendicular lines give pi/2,
  // about 1.5708.
  value = end - start;
  return Acad::eOk;
}

std::wstring AcDb2LineAngularDimension::measurementText(double value) const {
  // The value arrives in radians; the style's settings decide how the angle is written.
  return vlt::db::dim::formatAngle(value, vlt::db::dim::StyleValues::of(*this));
}

Acad::ErrorStatus AcDb2LineAngularDimension::makePicture(const Sizes& sizes, Picture& picture) const {
  AcGePoint3d vertex;
  double start = 0.0, end = 0.0;
  const AcGeVector3d n = normal();
  if (!twoLineArc(n, mXLine1Start, mXLine1End, mXLine2Start, mDefPoint, mArcPoint, vertex, start, end))
    return Acad::eDegenerateGeometry;
  // Of each line the end further out along the arc's end ray starts its
  // extension line.
  AcGePoint3d ends[2];
  // Pass 0 finds the point for the arc's start and pass 1 the one for its end, in the order
  // arcPicture is given them.
  for (int i = 0; i < 2; ++i) {
    const AcGeVector3d ray = planeDirection(n, i == 0 ? start : end);
    // The start ray need not belong to the first line, since the arc's ends follow the angle and
    // not the order of the lines. The line is found by the cross product of its direction with the
    // ray, whose length is the sine of the angle between them. For a ray along X, a first line
    // along Y gives 1 and a second along X gives 0, so the second is taken. Lines running either
    // way along the ray both give 0, so their direction doesn't matter.
    const AcGePoint3d* line[2][2] = {{&mXLine1Start, &mXLine1End}, {&mXLine2Start, &mDefPoint}};
    // The line the ray runs along.
    const int k = std::fabs(((*line[0][1] - *line[0][0]).normal()).crossProduct(ray).length()) <
                          std::fabs(((*line[1][1] - *line[1][0]).normal()).crossProduct(ray).length())
                      ? 0
                      : 1;
    const AcGePoint3d& a = *line[k][0];
    const AcGePoint3d& b = *line[k][1];
    // The dot product is the signed distance from the vertex along the ray, so an end behind the
    // vertex loses to one in front. With the ray along X and ends 2 and 5 out, the end at 5 is
    // used, and the extension line doesn't run over the measured line.
    ends[i] = (a - vertex).dotProduct(ray) > (b - vertex).dotProduct(ray) ? a : b;
  }
  // The arc passes through the arc point, so dragging that point changes the radius and, across a
  // line, which angle is measured.
  arcPicture(*this, sizes, vertex, ends[0], ends[1], mArcPoint.distanceTo(vertex), start, end, picture);
  return Acad::eOk;
}

void AcDb2LineAngularDimension::transformPoints(const AcGeMatrix3d& xform) {
  // Includes mDefPoint, which the base class leaves to the derived one. The text position and the
  // normal are moved by subTransformBy itself.
  for (AcGePoint3d* p : definitionPoints()) *p = xform * *p;
}

std::vector<AcGePoint3d*> AcDb2LineAngularDimension::definitionPoints() {
  // The order sets the grip numbers: 0 to 4 are these points and 5 is the text. The pointers lead
  // into this object and are valid as long as it lives.
  return {&mXLine1Start, &mXLine1End, &mXLine2Start, &mDefPoint, &mArcPoint};
}

Acad::ErrorStatus AcDb2LineAngularDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Four points, not five: the second line's end has already been written by the base class as
  // mDefPoint.
  writePoints(filer, {&mXLine1Start, &mXLine1End, &mXLine2Start, &mArcPoint});
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2LineAngularDimension::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer);
  // The base part has to be read first, as it was written first. If it fails, the points are not
  // read.
  return es != Acad::eOk ? es : readPoints(filer, {&mXLine1Start, &mXLine1End, &mXLine2Start, &mArcPoint});
}

Acad::ErrorStatus AcDb2LineAngularDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The subclass marker opens a new section, so the groups after it are read by this class's
  // dxfInFields and not by the base class.
  filer->writeString(AcDb::kDxfSubclass, L"AcDb2LineAngularDimension");
  filer->writePoint3d(13, mXLine1Start);
  filer->writePoint3d(14, mXLine1End);
  filer->writePoint3d(15, mXLine2Start);
  filer->writePoint3d(16, mArcPoint);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2LineAngularDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Group 10, the end of the second line, was taken by the base class from its own section.
  return readPointsDxf(filer, L"AcDb2LineAngularDimension",
                       {{13, &mXLine1Start}, {14, &mXLine1End}, {15, &mXLine2Start}, {16, &mArcPoint}});
}

// Three points.

AcDb3PointAngularDimension::AcDb3PointAngularDimension() = default;
AcDb3PointAngularDimension::AcDb3PointAngularDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                                                       const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                                                       const ACHAR* dimText, AcDbObjectId dimStyle)
    : mCenter(centerPoint), mXLine1(xLine1Point), mXLine2(xLine2Point) {
  // Here the inherited point is the arc point, unlike in the two-line class, where it ends the
  // second line.
  mDefPoint = arcPoint;
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcDb3PointAngularDimension::~AcDb3PointAngularDimension() = default;

AcGePoint3d AcDb3PointAngularDimension::centerPoint() const { assertReadEnabled(); return mCenter; }
AcGePoint3d AcDb3PointAngularDimension::xLine1Point() const { assertReadEnabled(); return mXLine1; }
AcGePoint3d AcDb3PointAngularDimension::xLine2Point() const { assertReadEnabled(); return mXLine2; }
AcGePoint3d AcDb3PointAngularDimension::arcPoint() const { assertReadEnabled(); return mDefPoint; }
Acad::ErrorStatus AcDb3PointAngularDimension::setCenterPoint(const AcGePoint3d& p) { return setPoint(*this, mCenter, p); }
Acad::ErrorStatus AcDb3PointAngularDimension::setXLine1Point(const AcGePoint3d& p) { return setPoint(*this, mXLine1, p); }
Acad::ErrorStatus AcDb3PointAngularDimension::setXLine2Point(const AcGePoint3d& p) { return setPoint(*this, mXLine2, p); }
Acad::ErrorStatus AcDb3PointAngularDimension::setArcPoint(const AcGePoint3d& p) { return setPoint(*this, mDefPoint, p); }

Acad::ErrorStatus AcDb3PointAngularDimension::subMeasurement(double& value) const {
  double start = 0.0, end = 0.0;
  // The same call as in makePicture, so the number always belongs to the arc that is drawn. The
  // angle can exceed half a turn when the arc point lies on the wide side.
  if (!sector(normal(), mCenter, mXLine1, mXLine2, mDefPoint, start, end)) return Acad::eDegenerateGeometry;
  value = end - start;
  return Acad::eOk;
}

std::wstring AcDb3PointAngularDimension::measurementText(double value) const {
  return vlt::db::dim::formatAngle(value, vlt::db::dim::StyleValues::of(*this));
}

Acad::ErrorStatus AcDb3PointAngularDimension::makePicture(const Sizes& sizes, Picture& picture) const {
  double start = 0.0, end = 0.0;
  if (!sector(normal(), mCenter, mXLine1, mXLine2, mDefPoint, start, end)) return Acad::eDegenerateGeometry;
  // The rays run from the vertex through the two points, and the arc is drawn at the arc point's
  // distance. Points at different distances from the vertex therefore each get an extension line
  // of their own length.
  arcPicture(*this, sizes, mCenter, mXLine1, mXLine2, mCenter.distanceTo(mDefPoint), start, end, picture);
  return Acad::eOk;
}

void AcDb3PointAngularDimension::transformPoints(const AcGeMatrix3d& xform) {
  for (AcGePoint3d* p : definitionPoints()) *p = xform * *p;
}

std::vector<AcGePoint3d*> AcDb3PointAngularDimension::definitionPoints() {
  // Grips 0 to 3 in this order, with the text as grip 4.
  return {&mCenter, &mXLine1, &mXLine2, &mDefPoint};
}

Acad::ErrorStatus AcDb3PointAngularDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The arc point is missing on purpose, since it is mDefPoint and already filed.
  writePoints(filer, {&mCenter, &mXLine1, &mXLine2});
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3PointAngularDimension::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer);
  return es != Acad::eOk ? es : readPoints(filer, {&mCenter, &mXLine1, &mXLine2});
}

Acad::ErrorStatus AcDb3PointAngularDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDb3PointAngularDimension");
  filer->writePoint3d(13, mXLine1);
  filer->writePoint3d(14, mXLine2);
  // The vertex is group 15 in DXF although it comes first in the DWG order; the two formats are
  // independent of each other.
  filer->writePoint3d(15, mCenter);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3PointAngularDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // A missing vertex group puts the vertex at the origin. If a point then coincides with it,
  // measuring reports degenerate geometry.
  return readPointsDxf(filer, L"AcDb3PointAngularDimension", {{13, &mXLine1}, {14, &mXLine2}, {15, &mCenter}});
}

// Arc lengths.

AcDbArcDimension::AcDbArcDimension() = default;
// Sets the points, the text and the style. The arc's parameters, the partial flag and the leader
// keep their initial values until their setters are called.
AcDbArcDimension::AcDbArcDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                                   const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint, const ACHAR* dimText,
                                   AcDbObjectId dimStyle)
    : mCenter(centerPoint), mXLine1(xLine1Point), mXLine2(xLine2Point) {
  mDefPoint = arcPoint;
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcDbArcDimension::~AcDbArcDimension() = default;

AcGePoint3d AcDbArcDimension::centerPoint() const { assertReadEnabled(); return mCenter; }
AcGePoint3d AcDbArcDimension::xLine1Point() const { assertReadEnabled(); return mXLine1; }
AcGePoint3d AcDbArcDimension::xLine2Point() const { assertReadEnabled(); return mXLine2; }
AcGePoint3d AcDbArcDimension::arcPoint() const { assertReadEnabled(); return mDefPoint; }
AcGePoint3d AcDbArcDimension::leader1Point() const { assertReadEnabled(); return mLeader1; }
AcGePoint3d AcDbArcDimension::leader2Point() const { assertReadEnabled(); return mLeader2; }
Acad::ErrorStatus AcDbArcDimension::setCenterPoint(const AcGePoint3d& p) { return setPoint(*this, mCenter, p); }
Acad::ErrorStatus AcDbArcDimension::setXLine1Point(const AcGePoint3d& p) { return setPoint(*this, mXLine1, p); }
Acad::ErrorStatus AcDbArcDimension::setXLine2Point(const AcGePoint3d& p) { return setPoint(*this, mXLine2, p); }
Acad::ErrorStatus AcDbArcDimension::setArcPoint(const AcGePoint3d& p) { return setPoint(*this, mDefPoint, p); }
Acad::ErrorStatus AcDbArcDimension::setLeader1Point(const AcGePoint3d& p) { return setPoint(*this, mLeader1, p); }
Acad::ErrorStatus AcDbArcDimension::setLeader2Point(const AcGePoint3d& p) { return setPoint(*this, mLeader2, p); }

double AcDbArcDimension::arcStartParam() const { assertReadEnabled(); return mStartParam; }
double AcDbArcDimension::arcEndParam() const { assertReadEnabled(); return mEndParam; }
bool AcDbArcDimension::isPartial() const { assertReadEnabled(); return mPartial; }
bool AcDbArcDimension::hasLeader() const { assertReadEnabled(); return mLeader; }

Acad::ErrorStatus AcDbArcDimension::setArcStartParam(double param) {
  // NaN and infinity are refused; any finite number is taken as it is, with no reduction to one
  // turn and no comparison with the end parameter.
  if (!std::isfinite(param)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mStartParam = param;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArcDimension::setArcEndParam(double param) {
  if (!std::isfinite(param)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mEndParam = param;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArcDimension::setIsPartial(bool partial) {
  assertWriteEnabled();
  mPartial = partial;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArcDimension::setHasLeader(bool leader) {
  assertWriteEnabled();
  mLeader = leader;
  return Acad::eOk;
}

// The length of the arc of the points' radius between them, on the side
// of the arc point.
Acad::ErrorStatus AcDbArcDimension::subMeasurement(double& value) const {
  double start = 0.0, end = 0.0;
  if (!sector(normal(), mCenter, mXLine1, mXLine2, mDefPoint, start, end)) return Acad::eDegenerateGeometry;
  // Uses the radius of the measured arc, given by the first point, and not the radius at which the
  // dimension is drawn. With the centre at the origin, points (2, 0) and (0, 2) and an arc point
  // at (3, 3), the value is 2 * pi/2 = 3.1416, while the dimension's arc has a radius of about
  // 4.243.
  value = mCenter.distanceTo(mXLine1) * (end - start);
  return Acad::eOk;
}

std::wstring AcDbArcDimension::measurementText(double value) const {
  // Puts the arc sign before the length as the base class formats it. As part of the measured text
  // it also appears where an override has "<>", but not in an override without that marker.
  return L"\u2312" + AcDbDimension::measurementText(value);
}

Acad::ErrorStatus AcDbArcDimension::makePicture(const Sizes& sizes, Picture& picture) const {
  double start = 0.0, end = 0.0;
  if (!sector(normal(), mCenter, mXLine1, mXLine2, mDefPoint, start, end)) return Acad::eDegenerateGeometry;
  arcPicture(*this, sizes, mCenter, mXLine1, mXLine2, mCenter.distanceTo(mDefPoint), start, end, picture);
  // The leader is a plain line between its two points, added after the common picture, and nothing
  // checks that the points differ.
  if (mLeader) picture.lines.push_back({mLeader1, mLeader2});
  return Acad::eOk;
}

void AcDbArcDimension::transformPoints(const AcGeMatrix3d& xform) {
  for (AcGePoint3d* p : definitionPoints()) *p = xform * *p;
  // The leader points are not among the definition points, so they have no grips and have to be
  // moved here by hand. Without these two lines a moved dimension would leave its leader behind.
  mLeader1 = xform * mLeader1;
  mLeader2 = xform * mLeader2;
}

// The text is grip 4, as in the three-point class.
std::vector<AcGePoint3d*> AcDbArcDimension::definitionPoints() { return {&mCenter, &mXLine1, &mXLine2, &mDefPoint}; }

Acad::ErrorStatus AcDbArcDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Leader points are filed even when there is no leader, which keeps the record's layout fixed
  // for the reader.
  writePoints(filer, {&mCenter, &mXLine1, &mXLine2, &mLeader1, &mLeader2});
  filer->writeDouble(mStartParam);
  filer->writeDouble(mEndParam);
  filer->writeBool(mPartial);
  filer->writeBool(mLeader);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArcDimension::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Locals hold the points until the parameters and flags have been read as well, so a record cut
  // off after the points changes none of this class's fields.
  AcGePoint3d c, p1, p2, l1, l2;
  double start = 0.0, end = 0.0;
  bool partial = false, leader = false;
  if ((es = readPoints(filer, {&c, &p1, &p2, &l1, &l2})) != Acad::eOk) return es;
  filer->readDouble(&start);
  filer->readDouble(&end);
  filer->readBool(&partial);
  filer->readBool(&leader);
  // One test after the four reads is enough, since an error stays in the filer's status.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mCenter = c, mXLine1 = p1, mXLine2 = p2, mLeader1 = l1, mLeader2 = l2;
  mStartParam = start, mEndParam = end;
  mPartial = partial, mLeader = leader;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArcDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbArcDimension");
  filer->writePoint3d(13, mXLine1);
  filer->writePoint3d(14, mXLine2);
  filer->writePoint3d(15, mCenter);
  // Groups 41, 70 and 71 also occur in the base class's section, with other meanings: line spacing
  // factor, kind with flags, and text attachment. The subclass marker above is what keeps them
  // apart.
  filer->writeDouble(40, mStartParam);
  filer->writeDouble(41, mEndParam);
  filer->writeInt16(70, mPartial ? 1 : 0);
  filer->writeInt16(71, mLeader ? 1 : 0);
  filer->writePoint3d(16, mLeader1);
  filer->writePoint3d(17, mLeader2);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArcDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  double start = 0.0, end = 0.0;
  bool partial = false, leader = false;
  // The points are stored by readPointsDxf on success, while the parameters and flags wait in
  // locals for the lines below. A group that is absent leaves its parameter at 0 or its flag off.
  es = readPointsDxf(filer, L"AcDbArcDimension",
                     {{13, &mXLine1}, {14, &mXLine2}, {15, &mCenter}, {16, &mLeader1}, {17, &mLeader2}},
                     [&](const resbuf& rb) {
                       if (rb.restype == 40) start = rb.resval.rreal;
                       if (rb.restype == 41) end = rb.resval.rreal;
                       if (rb.restype == 70) partial = rb.resval.rint != 0;
                       if (rb.restype == 71) leader = rb.resval.rint != 0;
                     });
  if (es != Acad::eOk) return es;
  // A parameter that is not finite becomes 0, so the file can't bring in a value that
  // setArcStartParam would refuse.
  mStartParam = std::isfinite(start) ? start : 0.0;
  mEndParam = std::isfinite(end) ? end : 0.0;
  mPartial = partial;
  mLeader = leader;
  return filer->filerStatus();
}
