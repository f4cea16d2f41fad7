// Linear dimensions: aligned with their extension-line points, or rotated
// to a direction of their own. DXF: AcDbAlignedDimension (13, 14, 50 the
// rotation, 52 the obliquing angle), then AcDbRotatedDimension (empty).
#include "db/dbdim.h"

#include "entities/dbentfiling.h"
#include "entities/dimensions/dimpicture.h"
#include "objects/classregistration.h"

#include <cmath>
#include <numbers>

// Measures and draws the distance between two points along a direction in the dimension's plane.
// The aligned class does the measuring, drawing and filing, and asks direction() for the unit
// vector to work along; the rotated class redefines that to use a stored angle instead of the two
// points. The dimension line's position comes from mDefPoint, held by the base class. Both classes
// keep their data in the same fields, with angles in radians in memory and in degrees in DXF.
ACRX_DXF_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"DIMENSION", L"")
ACRX_DXF_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbAlignedDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"DIMENSION", L"")

namespace {
// The parent is listed ahead of the class derived from it.
const vlt::db::ClassRegistration registeredAlignedDimension{AcDbAlignedDimension::rxInit, AcDbRotatedDimension::rxInit};
// Radians in one degree: reading multiplies by it, writing divides, so 90 in a file becomes pi/2
// in memory.
constexpr double kDegree = std::numbers::pi / 180.0;
}  // namespace

using vlt::db::dim::planeDirection;

AcDbAlignedDimension::AcDbAlignedDimension() = default;
AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText, AcDbObjectId dimStyle)
    : mXLine1(xLine1Point), mXLine2(xLine2Point) {
  mDefPoint = dimLinePoint;
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcDbAlignedDimension::~AcDbAlignedDimension() = default;

AcGePoint3d AcDbAlignedDimension::xLine1Point() const {
  assertReadEnabled();
  return mXLine1;
}
// The check comes before assertWriteEnabled, so a refused point leaves the object neither changed
// nor marked as modified. The other setters here keep the same order.
Acad::ErrorStatus AcDbAlignedDimension::setXLine1Point(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mXLine1 = point;
  return Acad::eOk;
}
AcGePoint3d AcDbAlignedDimension::xLine2Point() const {
  assertReadEnabled();
  return mXLine2;
}
Acad::ErrorStatus AcDbAlignedDimension::setXLine2Point(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mXLine2 = point;
  return Acad::eOk;
}
AcGePoint3d AcDbAlignedDimension::dimLinePoint() const {
  assertReadEnabled();
  return mDefPoint;
}
Acad::ErrorStatus AcDbAlignedDimension::setDimLinePoint(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefPoint = point;
  return Acad::eOk;
}
double AcDbAlignedDimension::oblique() const {
  assertReadEnabled();
  return mOblique;
}
Acad::ErrorStatus AcDbAlignedDimension::setOblique(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mOblique = angle;
  return Acad::eOk;
}

// The direction from the first to the second point, in the plane.
AcGeVector3d AcDbAlignedDimension::direction() const {
  // Taking out the part along the normal keeps a height difference from counting. With normal
  // (0,0,1) and points (0,0,0) and (3,4,5), d drops from (3,4,5) to (3,4,0) and the result is
  // (0.6,0.8,0). Points that coincide, or differ along the normal alone, give a zero vector, which
  // callers must test for.
  const AcGeVector3d n = normal();
  AcGeVector3d d = mXLine2 - mXLine1;
  d -= n * d.dotProduct(n);
  return d.isZeroLength() ? AcGeVector3d() : d.normal();
}

Acad::ErrorStatus AcDbAlignedDimension::subMeasurement(double& value) const {
  const AcGeVector3d u = direction();
  if (u.isZeroLength()) return Acad::eDegenerateGeometry;
  // Projects the span on u: (3,4,0) gives 5 along (0.6,0.8,0) but 3 along (1,0,0). The absolute
  // value is needed because a rotated direction may run against the order of the points.
  value = std::fabs((mXLine2 - mXLine1).dotProduct(u));
  return Acad::eOk;
}

// Extension lines from the points to the dimension line through the
// dimension-line point, arrows at its ends, the text above its middle.
Acad::ErrorStatus AcDbAlignedDimension::makePicture(const Sizes& sizes, Picture& picture) const {
  const AcGeVector3d n = normal();
  const AcGeVector3d u = direction();
  if (u.isZeroLength()) return Acad::eDegenerateGeometry;
  const AcGeVector3d perp = n.crossProduct(u);
  // Each point slides along perp until it is level with mDefPoint. With u = (1,0,0) and normal
  // (0,0,1), perp is (0,1,0); points (0,0,0) and (10,2,0) with mDefPoint (4,5,0) give a1 = (0,5,0)
  // and a2 = (10,5,0).
  const AcGePoint3d a1 = mXLine1 + perp * (mDefPoint - mXLine1).dotProduct(perp);
  const AcGePoint3d a2 = mXLine2 + perp * (mDefPoint - mXLine2).dotProduct(perp);
  picture.lines.push_back({a1, a2});
  for (const auto& [from, to] : {std::pair{mXLine1, a1}, std::pair{mXLine2, a2}}) {
    AcGeVector3d out = to - from;
    // A point already on the dimension line has no way out to normalise, so perp stands in.
    // Otherwise, with the point at height 0, the dimension line at 5, an offset of 1 and 2 beyond,
    // the extension line runs from 1 to 7.
    out = out.isZeroLength() ? perp : out.normal();
    picture.lines.push_back({from + out * sizes.extensionOffset, to + out * sizes.extensionBeyond});
  }
  // The ends meet when a rotated direction is square to the line between the points; there is then
  // nothing to normalise, and the arrows are left out. The direction is taken from a1 to a2 rather
  // than from u, which may point the other way. Unflipped arrows point outwards.
  if (a1.distanceTo(a2) > 1e-12) {
    const AcGeVector3d along = (a2 - a1).normal();
    picture.arrows.push_back({a1, arrowFirstIsFlipped() ? along : -along});
    picture.arrows.push_back({a2, arrowSecondIsFlipped() ? -along : along});
  }
  picture.textAngle = vlt::db::dim::readableAngle(n, u);
  // Half the text height is added because the offset is taken to the middle of the text: a gap of
  // 1 and a height of 2 lift it by 2. A position set by the user is taken as it is.
  picture.textPosition = isUsingDefaultTextPosition()
                             ? a1 + (a2 - a1) / 2.0 + vlt::db::dim::above(n, u) * (sizes.gap + sizes.text / 2.0)
                             : textPosition();
  return Acad::eOk;
}

// An aligned dimension needs no more than this, since its direction is worked out anew from the
// moved points.
void AcDbAlignedDimension::transformPoints(const AcGeMatrix3d& xform) {
  mXLine1 = xform * mXLine1;
  mXLine2 = xform * mXLine2;
  mDefPoint = xform * mDefPoint;
}

// The pointers lead straight into this object, so writing through them moves the dimension, and
// they must not outlive it.
std::vector<AcGePoint3d*> AcDbAlignedDimension::definitionPoints() { return {&mXLine1, &mXLine2, &mDefPoint}; }

// The order here must match dwgInFields. The rotation is written for aligned dimensions too, so
// both classes have the same record and the rotated one needs no DWG functions of its own.
Acad::ErrorStatus AcDbAlignedDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(mXLine1);
  filer->writePoint3d(mXLine2);
  filer->writeDouble(mOblique);
  filer->writeDouble(mRotation);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAlignedDimension::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Values go to locals first, so a failed read leaves this class's members as they were, though
  // the base class has already read its own.
  AcGePoint3d p1, p2;
  double oblique = 0.0, rotation = 0.0;
  filer->readPoint3d(&p1);
  filer->readPoint3d(&p2);
  filer->readDouble(&oblique);
  filer->readDouble(&rotation);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mXLine1 = p1;
  mXLine2 = p2;
  mOblique = oblique;
  mRotation = rotation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAlignedDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbAlignedDimension");
  filer->writePoint3d(13, mXLine1);
  filer->writePoint3d(14, mXLine2);
  // Aligned dimensions give the angle of their points too, which readers
  // measure along.
  const AcGeVector3d along = direction();
  // A rotated dimension writes its stored angle; an aligned one derives it from its points, or
  // writes 0 when they give no direction.
  const double angle = dimensionType() == kRotated ? mRotation
                       : along.isZeroLength()      ? 0.0
                                                   : vlt::db::dim::planeAngle(normal(), along);
  filer->writeDouble(50, angle / kDegree);
  if (mOblique != 0.0) filer->writeDouble(52, mOblique / kDegree);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAlignedDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d p1, p2;
  double rotation = 0.0, oblique = mOblique;
  es = vlt::db::readDxfSubclass(filer, L"AcDbAlignedDimension", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 13: p1 = vlt::db::dxfPoint(rb); break;
      case 14: p2 = vlt::db::dxfPoint(rb); break;
      case 50: rotation = rb.resval.rreal * kDegree; break;
      case 52: oblique = rb.resval.rreal * kDegree; break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  // Unlike the setters, reading replaces a value that is not finite, with the origin or 0, and
  // carries on.
  mXLine1 = vlt::db::finite(p1) ? p1 : AcGePoint3d::kOrigin;
  mXLine2 = vlt::db::finite(p2) ? p2 : AcGePoint3d::kOrigin;
  mRotation = std::isfinite(rotation) ? rotation : 0.0;
  mOblique = std::isfinite(oblique) ? oblique : 0.0;
  return filer->filerStatus();
}

AcDbRotatedDimension::AcDbRotatedDimension() = default;
AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                                           const ACHAR* dimText, AcDbObjectId dimStyle)
    : AcDbAlignedDimension(xLine1Point, xLine2Point, dimLinePoint, dimText, dimStyle) {
  // A constructor has no status to return, so a bad angle becomes 0 here where setRotation would
  // refuse it.
  mRotation = std::isfinite(rotation) ? rotation : 0.0;
}
AcDbRotatedDimension::~AcDbRotatedDimension() = default;

double AcDbRotatedDimension::rotation() const {
  assertReadEnabled();
  return mRotation;
}

Acad::ErrorStatus AcDbRotatedDimension::setRotation(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRotation = angle;
  return Acad::eOk;
}

// The points play no part, so there is a direction even when they coincide.
AcGeVector3d AcDbRotatedDimension::direction() const { return planeDirection(normal(), mRotation); }

// The direction turns with the points.
void AcDbRotatedDimension::transformPoints(const AcGeMatrix3d& xform) {
  // Must be taken from the old normal and angle, before anything is updated.
  const AcGeVector3d before = planeDirection(normal(), mRotation);
  AcDbAlignedDimension::transformPoints(xform);
  AcGeVector3d n = xform * normal();
  // A mirroring matrix has a negative determinant, and the normal is turned round to match.
  // Mirroring x, for example, leaves (0,0,1) as it is, and this makes it (0,0,-1).
  if (xform.det() < 0) n = -n;
  const AcGeVector3d after = xform * before;
  // Turning by 30 degrees about the normal adds 30 degrees to the angle. If the matrix flattens
  // either vector to nothing, the old angle stays.
  if (!after.isZeroLength() && !n.isZeroLength()) mRotation = vlt::db::dim::planeAngle(n.normal(), after);
}

Acad::ErrorStatus AcDbRotatedDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbAlignedDimension::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // Just the marker: the rotation has already gone out as group 50 in the parent's part.
  filer->writeString(AcDb::kDxfSubclass, L"AcDbRotatedDimension");
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRotatedDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbAlignedDimension::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Steps past the marker, which has no fields to read; the filer's status decides the result.
  filer->atSubclassData(L"AcDbRotatedDimension");
  return filer->filerStatus();
}
