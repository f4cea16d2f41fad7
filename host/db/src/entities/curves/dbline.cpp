// Lines: parameter = distance from the start point.
#include "acad/commandline.h"
#include "database/dbinternal.h"
#include "db/dbents.h"
#include "entities/dbentfiling.h"
#include "entities/entitydraw.h"
#include "ge/line3d.h"
#include "gi/gi.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

// Implements a straight line entity stored as two points, plus a separate block for thickness and
// normal that exists when they differ from 0 and the Z axis. The setters test their value before
// announcing a write, then store it; changes to thickness or normal pass through setExtrusion,
// which decides whether the block is needed. Distance and derivative queries lean on
// getPointAtParam for the read check and the range check. Offset and split build new lines that
// are handed to the caller's array, and the DWG and DXF pairs must agree on the order or the
// defaults of what they file.
ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"LINE", L"")

namespace {
// Constructed during static initialisation, so the class's rxInit is handed over without an
// explicit call from this code.
const vlt::db::ClassRegistration registeredLine{AcDbLine::rxInit};
}  // namespace

namespace {
// Lengths below this count as zero, which guards the divisions by the line's length. It is also
// the slack allowed on parameters.
constexpr double kLineEps = 1e-10;
}

AcDbLine::AcDbLine() = default;
// mExtrusion stays empty here, which stands for thickness 0 and normal (0,0,1).
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : mStart(start), mEnd(end) {}
AcDbLine::~AcDbLine() = default;

AcGePoint3d AcDbLine::startPoint() const { assertReadEnabled(); return mStart; }
AcGePoint3d AcDbLine::endPoint() const { assertReadEnabled(); return mEnd; }
double AcDbLine::thickness() const { assertReadEnabled(); return thicknessValue(); }
AcGeVector3d AcDbLine::normal() const { assertReadEnabled(); return normalValue(); }

// Bit for bit, so that a negative zero is kept as it was set.
void AcDbLine::setExtrusion(double thickness, const AcGeVector3d& normal) {
  // The usual values are represented by having no block at all, so a plain line needs no
  // allocation. A thickness of -0.0 equals 0.0 under ==, but its sign bit differs, so it counts as
  // unusual here and gets a block that keeps it.
  const bool usual = std::bit_cast<std::uint64_t>(thickness) == 0 && std::bit_cast<std::uint64_t>(normal.x) == 0 &&
                     std::bit_cast<std::uint64_t>(normal.y) == 0 &&
                     std::bit_cast<std::uint64_t>(normal.z) == std::bit_cast<std::uint64_t>(1.0);
  if (usual) {
    mExtrusion.reset();
    return;
  }
  // An existing block is reused; both of its fields are overwritten, so nothing of the old
  // extrusion remains.
  if (!mExtrusion) mExtrusion = std::make_unique<Extrusion>();
  mExtrusion->thickness = thickness;
  mExtrusion->normal = normal;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p) {
  // Tested before assertWriteEnabled, so a refused point changes nothing and announces no write.
  if (!vlt::db::finite(p)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mStart = p;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p) {
  if (!vlt::db::finite(p)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mEnd = p;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbLine::setThickness(double t) {
  if (!vlt::db::finite(t)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // setExtrusion takes both values at once, so the present normal is passed back in to survive the
  // change of thickness.
  setExtrusion(t, normalValue());
  return Acad::eOk;
}
Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& n) {
  // A vector this short has no usable direction to normalise.
  if (n.length() < kLineEps) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The stored normal has unit length: (0,0,2) becomes (0,0,1), and with a thickness of 0 that
  // drops the block again.
  setExtrusion(thicknessValue(), n.normal());
  return Acad::eOk;
}

Adesk::Boolean AcDbLine::isClosed() const { return Adesk::kFalse; }
Adesk::Boolean AcDbLine::isPeriodic() const { return Adesk::kFalse; }
Acad::ErrorStatus AcDbLine::getStartParam(double& p) const { assertReadEnabled(); p = 0.0; return Acad::eOk; }
// The end parameter is the length, so a line from (0,0,0) to (3,4,0) ends at 5 and a line with
// equal ends has the range 0 to 0.
Acad::ErrorStatus AcDbLine::getEndParam(double& p) const { assertReadEnabled(); p = mStart.distanceTo(mEnd); return Acad::eOk; }

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  const double len = mStart.distanceTo(mEnd);
  // The slack at the far end grows with the length, as rounding does: for a length of 1000 it is
  // about 1.001e-7. A failing call leaves the point untouched.
  if (param < -kLineEps || param > len + kLineEps * (1 + len)) return Acad::eInvalidInput;
  // For the line from (0,0,0) to (3,4,0), parameter 2.5 gives the share 0.5 and the point
  // (1.5,2,0). A line too short to divide by answers with its start.
  point = len < kLineEps ? mStart : mStart + (mEnd - mStart) * (param / len);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  const double len = mStart.distanceTo(mEnd);
  // Without a direction to project on, a degenerate line knows one point, its start, at parameter
  // 0.
  if (len < kLineEps) {
    if (point.distanceTo(mStart) > 1e-9) return Acad::eInvalidInput;
    param = 0.0;
    return Acad::eOk;
  }
  const AcGeLineSeg3d seg(mStart, mEnd);
  // The segment is bounded, so a point on the line's prolongation is refused as well as one beside
  // it. The tolerance widens with the length.
  if (seg.closestPointTo(point).distanceTo(point) > 1e-9 * (1 + len)) return Acad::eInvalidInput;
  // Projects onto the unit direction: (1.5,2,0) on the line to (3,4,0) gives 1.5*0.6 + 2*0.8 =
  // 2.5. The clamp is needed because an accepted point may still project slightly before the start
  // or past the end.
  param = std::clamp((point - mStart).dotProduct((mEnd - mStart) / len), 0.0, len);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
  AcGePoint3d p;
  // Called for its checks alone; the point is thrown away. The distance is the parameter itself
  // and is left unset when the range check fails.
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es == Acad::eOk) dist = param;
  return es;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const {
  AcGePoint3d p;
  // The distance goes in as a parameter, since the two are the same number on a line.
  const Acad::ErrorStatus es = getPointAtParam(dist, p);
  if (es == Acad::eOk) param = dist;
  return es;
}

Acad::ErrorStatus AcDbLine::getFirstDeriv(double param, AcGeVector3d& d) const {
  AcGePoint3d p;
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es != Acad::eOk) return es;
  const double len = mStart.distanceTo(mEnd);
  // A unit vector, because one unit of parameter is one unit of length. A degenerate line gives
  // the zero vector instead of dividing by its length.
  d = len < kLineEps ? AcGeVector3d() : (mEnd - mStart) / len;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getSecondDeriv(double param, AcGeVector3d& d) const {
  AcGePoint3d p;
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  // The first derivative is constant along a line, so the second is zero wherever the parameter is
  // in range.
  if (es == Acad::eOk) d = AcGeVector3d();
  return es;
}

Acad::ErrorStatus AcDbLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  const AcGeVector3d dir = mEnd - mStart;
  // Without a direction there is no side to offset to.
  if (dir.length() < kLineEps) return Acad::eDegenerateGeometry;
  // Positive distances to the right of the direction seen from the normal.
  AcGeVector3d side = dir.crossProduct(normalValue());
  // A line running along its normal has a zero cross product, so another perpendicular is picked.
  // Otherwise direction (1,0,0) with normal (0,0,1) gives (0,-1,0), and an offset of 2 moves the
  // line to y = -2.
  if (side.length() < kLineEps) side = dir.perpVector();
  side = side.normal() * offsetDist;
  auto* line = new AcDbLine(mStart + side, mEnd + side);
  line->setPropertiesFrom(this);
  line->setExtrusion(thicknessValue(), normalValue());
  // The array holds plain pointers, so the new line passes to the caller.
  curves.append(line);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  const double len = mStart.distanceTo(mEnd);
  std::vector<double> cuts;
  for (int i = 0; i < params.length(); ++i) {
    // One parameter out of range refuses the whole call; this loop ends before the first piece is
    // made, so the caller's array is still unchanged.
    if (params[i] < -kLineEps || params[i] > len + kLineEps) return Acad::eInvalidInput;
    // Cuts at the ends are dropped here, as they would give pieces of no length.
    if (params[i] > kLineEps && params[i] < len - kLineEps) cuts.push_back(params[i]);
  }
  std::sort(cuts.begin(), cuts.end());
  // Merges near-equal neighbours, which works because the cuts are sorted. On a line of length 10,
  // the parameters 7, 3, 3 become 3, 7 and, with the ends added below, the pieces 0-3, 3-7 and
  // 7-10.
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::fabs(a - b) < kLineEps; }),
             cuts.end());
  cuts.insert(cuts.begin(), 0.0);
  cuts.push_back(len);
  // With no cuts inside the line this runs once and gives a full copy.
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    AcGePoint3d a, b;
    getPointAtParam(cuts[i], a);
    getPointAtParam(cuts[i + 1], b);
    auto* line = new AcDbLine(a, b);
    line->setPropertiesFrom(this);
    line->setExtrusion(thicknessValue(), normalValue());
    curves.append(line);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::extend(double newParam) {
  const double len = mStart.distanceTo(mEnd);
  if (len < kLineEps) return Acad::eDegenerateGeometry;
  const AcGeVector3d dir = (mEnd - mStart) / len;
  // A negative parameter moves the start backwards: -2 on a line from (0,0,0) to (10,0,0) puts the
  // start at (-2,0,0). Parameters count from the new start afterwards. The setters do the finite
  // test and the write check.
  if (newParam < 0.0) return setStartPoint(mStart + dir * newParam);
  if (newParam > len) return setEndPoint(mStart + dir * newParam);
  // A parameter inside the present range is refused, so this overload can lengthen the line but
  // not shorten it.
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbLine::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  const AcGeLine3d line(mStart, mEnd);
  if (mStart.distanceTo(mEnd) < kLineEps) return Acad::eDegenerateGeometry;
  // Measured against the unbounded line, so that points past the ends qualify. The tolerance grows
  // with the distance from the start.
  if (line.closestPointTo(toPoint).distanceTo(toPoint) > 1e-9 * (1 + mStart.distanceTo(toPoint)))
    return Acad::eInvalidInput;
  return extendStart ? setStartPoint(toPoint) : setEndPoint(toPoint);
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const {
  assertReadEnabled();
  area = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::reverseCurve() {
  assertWriteEnabled();
  // The extrusion stays as it is. On a line of length 10, the point that was at parameter 3 is now
  // at 7.
  std::swap(mStart, mEnd);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  assertReadEnabled();
  // Allocated for the caller, who has to delete it.
  curve = new AcGeLineSeg3d(mStart, mEnd);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setFromAcGeCurve(const AcGeCurve3d& curve, AcGeVector3d* normal, const AcGeTol&) {
  // The cast below relies on this test.
  if (curve.type() != AcGe::kLineSeg3d) return Acad::eNotThatKindOfClass;
  const auto& seg = static_cast<const AcGeLineSeg3d&>(curve);
  assertWriteEnabled();
  mStart = seg.startPoint();
  mEnd = seg.endPoint();
  // Without a usable normal the present one is kept, and the thickness is kept in both cases.
  if (normal != nullptr && normal->length() > kLineEps) setExtrusion(thicknessValue(), normal->normal());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  const AcGeVector3d dir = mEnd - mStart;
  planarity = AcDb::kLinear;
  AcGeVector3d n = normalValue();
  // This must come before the next step, which would otherwise subtract the whole normal and leave
  // nothing to normalise.
  if (dir.length() > kLineEps && n.isParallelTo(dir)) n = dir.perpVector();
  // Takes out the part of the normal along the line, so that the plane contains the line. With
  // direction (1,0,1) and normal (0,0,1) the result is (-0.707,0,0.707).
  if (dir.length() > kLineEps) n = (n - dir.normal() * n.dotProduct(dir.normal())).normal();
  plane.set(mStart, n);
  return Acad::eOk;
}

void AcDbLine::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  from point, X=%10.4f  Y=%10.4f  Z=%10.4f", mStart.x, mStart.y, mStart.z);
  acutPrintf(L"\n                    to point, X=%10.4f  Y=%10.4f  Z=%10.4f", mEnd.x, mEnd.y, mEnd.z);
  acutPrintf(L"\n                  Length = %10.4f", mStart.distanceTo(mEnd));
  acutPrintf(L"\n");
}

// Grips: start, middle (moves the line), end.
Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  points.append(mStart);
  points.append(mStart + (mEnd - mStart) * 0.5);
  points.append(mEnd);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // The flags are gathered first, so a bad index returns before anything has moved, and an end
  // named by several grips moves once: indices 0 and 1 together shift each end by one offset.
  bool moveStart = false, moveEnd = false;
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] < 0 || indices[i] > 2) return Acad::eInvalidInput;
    moveStart |= indices[i] == 0 || indices[i] == 1;
    moveEnd |= indices[i] == 2 || indices[i] == 1;
  }
  if (moveStart) mStart += offset;
  if (moveEnd) mEnd += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.append(mStart);
  points.append(mEnd);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    // Indices follow subGetStretchPoints, where the end is 1 and not 2 as among the grips.
    if (indices[i] == 0) mStart += offset;
    else if (indices[i] == 1) mEnd += offset;
    else return Acad::eInvalidInput;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                              const AcGePoint3d& last, const AcGeMatrix3d&,
                                              AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  switch (mode) {
    case AcDb::kOsModeEnd:
      snaps.append(mStart);
      snaps.append(mEnd);
      break;
    case AcDb::kOsModeMid:
      snaps.append(mStart + (mEnd - mStart) * 0.5);
      break;
    case AcDb::kOsModeNear:
      snaps.append(AcGeLineSeg3d(mStart, mEnd).closestPointTo(pick));
      break;
    case AcDb::kOsModePerp:
      // Uses the unbounded line, so the foot may lie beyond the ends. A degenerate line has no
      // direction to be perpendicular to.
      if (mStart.distanceTo(mEnd) > kLineEps) snaps.append(AcGeLine3d(mStart, mEnd).closestPointTo(last));
      break;
    default:
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mStart = xform * mStart;
  mEnd = xform * mEnd;
  AcGeVector3d n = normalValue();
  n.transformBy(xform);
  // The length the normal takes on is the scale across the line, so scaling by 2 doubles the
  // thickness. If the matrix flattens the normal to nothing, the old extrusion stays.
  if (n.length() > kLineEps) setExtrusion(thicknessValue() * n.length(), n.normal());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  extents.addPoint(mStart);
  extents.addPoint(mEnd);
  // The thickness sweeps the line along its normal, so the box must take in the displaced line
  // too.
  if (thicknessValue() != 0.0) extents.expandBy(normalValue() * thicknessValue());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(mStart);
  filer->writePoint3d(mEnd);
  // Thickness and normal are written even when they have their usual values, which keeps the
  // record's layout fixed for dwgInFields.
  filer->writeDouble(thicknessValue());
  filer->writeVector3d(normalValue());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Reads into locals in the order dwgOutFields wrote. The members are set after the filer's
  // status and the numbers have been checked, so a failed read leaves the points as they were.
  AcGePoint3d s, e;
  double t = 0.0;
  AcGeVector3d n;
  filer->readPoint3d(&s);
  filer->readPoint3d(&e);
  filer->readDouble(&t);
  filer->readVector3d(&n);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!vlt::db::finite(s) || !vlt::db::finite(e) || !vlt::db::finite(t)) return vlt::db::refusedDwgRecord(filer);
  mStart = s;
  mEnd = e;
  setExtrusion(t, vlt::db::sanitizedNormal(n));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbLine");
  // Usual values are left out of the DXF; dxfInFields starts from the same ones, 0 and the Z axis,
  // so they come back on reading.
  if (thicknessValue() != 0.0) filer->writeDouble(AcDb::kDxfThickness, thicknessValue());
  filer->writePoint3d(AcDb::kDxfXCoord, mStart);
  filer->writePoint3d(AcDb::kDxfXCoord + 1, mEnd);
  if (normalValue() != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, normalValue());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // A group missing from the file leaves its point at the origin instead of at an old position.
  mStart = mEnd = AcGePoint3d();
  double thickness = 0.0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  es = vlt::db::readDxfSubclass(filer, L"AcDbLine", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: mStart = vlt::db::dxfPoint(rb); break;
      case 11: mEnd = vlt::db::dxfPoint(rb); break;
      case 39: thickness = rb.resval.rreal; break;
      case 210: normal = vlt::db::sanitizedNormal(vlt::db::dxfVector(rb)); break;
      default: break;
    }
  });
  setExtrusion(thickness, normal);
  if (es != Acad::eOk) return es;
  if (!vlt::db::finite(mStart) || !vlt::db::finite(mEnd) || !vlt::db::finite(thickness))
    return vlt::db::refusedDxfRecord(filer, L"a LINE has a point or thickness out of range");
  return Acad::eOk;
}

// Drawing.

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  // Without a drawing context there is nothing to do, and that counts as drawn.
  if (wd == nullptr) return Adesk::kTrue;
  const AcGePoint3d points[2] = {mStart, mEnd};
  const AcGeVector3d& normal = normalValue();
  wd->geometry().polyline(2, points, &normal);
  if (thicknessValue() != 0.0) {
    const AcGeVector3d up = vlt::db::extrusion(thicknessValue(), normal);
    // The corners go round the band, along the bottom and back along the top; in another order the
    // outline would cross itself.
    const AcGePoint3d outline[4] = {mStart, mEnd, mEnd + up, mStart + up};
    wd->geometry().polygon(4, outline);
  }
  return Adesk::kTrue;
}
