// Points.
#include "acad/commandline.h"
#include "database/dbinternal.h"
#include "db/dbents.h"
#include "entities/dbentfiling.h"
#include "entities/entitydraw.h"
#include "gi/gi.h"
#include "objects/classregistration.h"
#include <vector>

// Stores a point entity as a position, an extrusion thickness, a normal and a rotation angle in
// radians. Setters, transformations and the two file readers write these same four members;
// drawing, extents, snaps and grips are worked out from them on demand, with nothing cached. Each
// writer and its reader must stay in step: the binary pair by field order, the DXF pair by group
// code and default value. The stretch methods go through the grip methods.
ACRX_DXF_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"POINT", L"")

namespace {
const vlt::db::ClassRegistration registeredPoint{AcDbPoint::rxInit};
}  // namespace

AcDbPoint::AcDbPoint() = default;
AcDbPoint::AcDbPoint(const AcGePoint3d& position) : mPosition(position) {}
AcDbPoint::~AcDbPoint() = default;

AcGePoint3d AcDbPoint::position() const { assertReadEnabled(); return mPosition; }
double AcDbPoint::thickness() const { assertReadEnabled(); return mThickness; }
AcGeVector3d AcDbPoint::normal() const { assertReadEnabled(); return mNormal; }
double AcDbPoint::ecsRotation() const { assertReadEnabled(); return mRotation; }

// The value is tested before write access is asserted, so a refused position leaves the object
// untouched.
Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& p) {
  if (!vlt::db::finite(p)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPosition = p;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPoint::setThickness(double t) {
  if (!vlt::db::finite(t)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}
// Keeps the normal at unit length, since drawing and extents multiply it by the thickness: (0, 0,
// 5) is stored as (0, 0, 1). A vector too short to give a direction is refused.
Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& n) {
  if (n.length() < 1e-10) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = n.normal();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPoint::setEcsRotation(double a) {
  if (!vlt::db::finite(a)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRotation = a;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  plane.set(mPosition, mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDbPoint::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  at point, X=%10.4f  Y=%10.4f  Z=%10.4f\n", mPosition.x, mPosition.y, mPosition.z);
}

Acad::ErrorStatus AcDbPoint::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  points.append(mPosition);
  return Acad::eOk;
}

// The point has one grip, so any index other than 0 is refused before anything moves. An empty
// list succeeds and leaves the position as it is.
Acad::ErrorStatus AcDbPoint::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] != 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  if (indices.length() > 0) mPosition += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetStretchPoints(AcGePoint3dArray& points) const {
  // The two arrays only satisfy the grip method's signature; their contents are dropped.
  AcDbIntArray a, b;
  return subGetGripPoints(points, a, b);
}

Acad::ErrorStatus AcDbPoint::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbPoint::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  // The point is its own nearest point, so the near mode gives the same answer as the node mode.
  if (mode == AcDb::kOsModeNode || mode == AcDb::kOsModeNear) snaps.append(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mPosition = xform * mPosition;
  // The length of the transformed unit normal is the scale along the extrusion: a uniform scale of
  // 2 gives length 2, and a thickness of 1.5 becomes 3. If the normal collapses to nothing, the
  // old normal and thickness stay.
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  if (n.length() > 1e-10) {
    mThickness *= n.length();
    mNormal = n.normal();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  extents.addPoint(mPosition);
  // Sweeps the box along the extrusion, so that it also covers the line drawn for the thickness. A
  // negative thickness extends it against the normal.
  if (mThickness != 0.0) extents.expandBy(mNormal * mThickness);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The record has no version number or tags, so dwgInFields must read these four fields in this
  // order.
  filer->writePoint3d(mPosition);
  filer->writeDouble(mThickness);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mRotation);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d p;
  double t = 0.0, r = 0.0;
  AcGeVector3d n;
  filer->readPoint3d(&p);
  filer->readDouble(&t);
  filer->readVector3d(&n);
  filer->readDouble(&r);
  // Everything is read into locals first, so a failed or refused record leaves the point's own
  // members unchanged.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!vlt::db::finite(p) || !vlt::db::finite(t) || !vlt::db::finiteAngle(r)) return vlt::db::refusedDwgRecord(filer);
  mPosition = p;
  mThickness = t;
  mNormal = vlt::db::sanitizedNormal(n);
  mRotation = r;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbPoint");
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  // Values equal to the defaults are left out; dxfInFields sets those same defaults before it
  // reads.
  if (mThickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, mThickness);
  if (mNormal != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, mNormal);
  // DXF holds the angle in degrees and the member in radians: pi / 2 is written as 90.
  if (mRotation != 0.0) filer->writeDouble(AcDb::kDxfAngle, mRotation * 180.0 / 3.14159265358979323846);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Groups missing from the file must mean the default, not whatever the object held before.
  mPosition = AcGePoint3d();
  mThickness = mRotation = 0.0;
  mNormal = AcGeVector3d::kZAxis;
  es = vlt::db::readDxfSubclass(filer, L"AcDbPoint", [this](const resbuf& rb) {
    switch (rb.restype) {
      case 10: mPosition = vlt::db::dxfPoint(rb); break;
      case 39: mThickness = rb.resval.rreal; break;
      case 210: mNormal = vlt::db::sanitizedNormal(vlt::db::dxfVector(rb)); break;
      case 50: mRotation = rb.resval.rreal * 3.14159265358979323846 / 180.0; break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  if (!vlt::db::finite(mPosition) || !vlt::db::finite(mThickness) || !vlt::db::finiteAngle(mRotation))
    return vlt::db::refusedDxfRecord(filer, L"a POINT has a position, thickness or angle out of range");
  return Acad::eOk;
}

// Drawing.

Adesk::Boolean AcDbPoint::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  wd->geometry().polypoint(1, &mPosition, &mNormal);
  if (mThickness != 0.0) {
    // A thick point also shows as a line from the position to the far end of its extrusion.
    const AcGePoint3d points[2] = {mPosition, mPosition + vlt::db::extrusion(mThickness, mNormal)};
    wd->geometry().polyline(2, points, &mNormal);
  }
  return Adesk::kTrue;
}
