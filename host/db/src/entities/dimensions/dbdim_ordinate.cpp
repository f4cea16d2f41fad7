// Ordinates: the x or y distance of a point from an origin, shown at the
// end of a leader. DXF: AcDbOrdinateDimension (13 the point, 14 the
// leader's end); 10 is the origin, group 70 bit 64 tells the x axis.
#include "db/dbdim.h"

#include "entities/dbentfiling.h"
#include "entities/dimensions/dimpicture.h"
#include "objects/classregistration.h"

#include <cmath>

// Measures how far a point lies from an origin along one axis of the dimension's plane, and draws
// a leader from that point to the text. The origin is the base class's mDefPoint, while the point,
// the leader's end and the choice of axis belong to this class. The measurement depends on the
// origin and the axis but not on the leader's end; the picture depends on the leader and not on
// the origin. Moving the origin therefore changes the value but leaves the leader where it is.
ACRX_DXF_DEFINE_MEMBERS(AcDbOrdinateDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"DIMENSION", L"")

namespace {
const vlt::db::ClassRegistration registeredOrdinateDimension{AcDbOrdinateDimension::rxInit};
}  // namespace

AcDbOrdinateDimension::AcDbOrdinateDimension() = default;
// The origin is not a parameter: mDefPoint keeps the value the base class gave it until setOrigin
// is called.
AcDbOrdinateDimension::AcDbOrdinateDimension(bool useXAxis, const AcGePoint3d& definingPoint,
                                             const AcGePoint3d& leaderEndPoint, const ACHAR* dimText,
                                             AcDbObjectId dimStyle)
    : mDefining(definingPoint), mLeaderEnd(leaderEndPoint), mUseXAxis(useXAxis) {
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcDbOrdinateDimension::~AcDbOrdinateDimension() = default;

bool AcDbOrdinateDimension::isUsingXAxis() const {
  assertReadEnabled();
  return mUseXAxis;
}
// One flag answers both questions, so exactly one axis is in use at a time.
bool AcDbOrdinateDimension::isUsingYAxis() const {
  assertReadEnabled();
  return !mUseXAxis;
}
Acad::ErrorStatus AcDbOrdinateDimension::useXAxis() {
  assertWriteEnabled();
  mUseXAxis = true;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbOrdinateDimension::useYAxis() {
  assertWriteEnabled();
  mUseXAxis = false;
  return Acad::eOk;
}
AcGePoint3d AcDbOrdinateDimension::origin() const {
  assertReadEnabled();
  return mDefPoint;
}
// Distances are taken from this point, so it must be finite like the others; a refused value
// leaves the object untouched.
Acad::ErrorStatus AcDbOrdinateDimension::setOrigin(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefPoint = point;
  return Acad::eOk;
}
AcGePoint3d AcDbOrdinateDimension::definingPoint() const {
  assertReadEnabled();
  return mDefining;
}
Acad::ErrorStatus AcDbOrdinateDimension::setDefiningPoint(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefining = point;
  return Acad::eOk;
}
AcGePoint3d AcDbOrdinateDimension::leaderEndPoint() const {
  assertReadEnabled();
  return mLeaderEnd;
}
Acad::ErrorStatus AcDbOrdinateDimension::setLeaderEndPoint(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLeaderEnd = point;
  return Acad::eOk;
}

// Along the x or y axis of the plane (turned by the horizontal direction).
Acad::ErrorStatus AcDbOrdinateDimension::subMeasurement(double& value) const {
  // acos(0) is pi/2, the quarter turn from the x to the y axis. With no horizontal rotation and
  // the plane's axes along x and y, an origin of (2,1) and a point at (7,4) measure 5 in x and 3
  // in y.
  const AcGeVector3d axis = vlt::db::dim::planeDirection(normal(), horizontalRotation() + (mUseXAxis ? 0.0 : std::acos(0.0)));
  // The sign is dropped, so points on either side of the origin read alike. A point at the origin
  // measures 0, which is a valid result here and not an error.
  value = std::fabs((mDefining - mDefPoint).dotProduct(axis));
  return Acad::eOk;
}

// A leader from the point to its end, the text beyond the end.
Acad::ErrorStatus AcDbOrdinateDimension::makePicture(const Sizes& sizes, Picture& picture) const {
  const AcGeVector3d leg = mLeaderEnd - mDefining;
  // Without a length there is no direction for the leader or the text, so this returns before the
  // picture is touched.
  if (leg.isZeroLength()) return Acad::eDegenerateGeometry;
  const AcGeVector3d along = leg.normal();
  // The leader starts a little away from the point. If it is no longer than that offset, the start
  // would reach or pass the end, so no line is drawn, but the text is still placed.
  if (leg.length() > sizes.extensionOffset) picture.lines.push_back({mDefining + along * sizes.extensionOffset, mLeaderEnd});
  picture.textAngle = vlt::db::dim::readableAngle(normal(), along);
  // The text continues along the leader instead of sitting above it: with a gap of 1 and a text
  // height of 2 it is placed 3 past the end.
  picture.textPosition = isUsingDefaultTextPosition() ? mLeaderEnd + along * (sizes.gap + sizes.text) : textPosition();
  return Acad::eOk;
}

void AcDbOrdinateDimension::transformPoints(const AcGeMatrix3d& xform) {
  // Goes through definitionPoints(), so the origin moves with the rest and a point added to that
  // list is transformed as well.
  for (AcGePoint3d* p : definitionPoints()) *p = xform * *p;
}

std::vector<AcGePoint3d*> AcDbOrdinateDimension::definitionPoints() { return {&mDefPoint, &mDefining, &mLeaderEnd}; }

Acad::ErrorStatus AcDbOrdinateDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The reader takes the points in this same order. The origin is not among them, as it belongs to
  // the base class.
  filer->writePoint3d(mDefining);
  filer->writePoint3d(mLeaderEnd);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbOrdinateDimension::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Both points must be read before either member changes, so a short or failed read cannot leave
  // a new point beside an old leader end.
  AcGePoint3d defining, end;
  filer->readPoint3d(&defining);
  filer->readPoint3d(&end);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mDefining = defining;
  mLeaderEnd = end;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbOrdinateDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbOrdinateDimension");
  filer->writePoint3d(13, mDefining);
  filer->writePoint3d(14, mLeaderEnd);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbOrdinateDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d defining, end;
  es = vlt::db::readDxfSubclass(filer, L"AcDbOrdinateDimension", [&](const resbuf& rb) {
    // Groups may come in either order; if one is repeated, the last wins, and a missing one leaves
    // the point at the origin.
    if (rb.restype == 13) defining = vlt::db::dxfPoint(rb);
    if (rb.restype == 14) end = vlt::db::dxfPoint(rb);
  });
  if (es != Acad::eOk) return es;
  mDefining = vlt::db::finite(defining) ? defining : AcGePoint3d::kOrigin;
  mLeaderEnd = vlt::db::finite(end) ? end : AcGePoint3d::kOrigin;
  return filer->filerStatus();
}
