// Editing that keeps the rectangle a rectangle: length, width, angle and
// middle point, the centre snap, nine grips, four stretch points, offsets
// and splits. A damaged rectangle (not four vertices) is edited as the
// polyline it is.
#include "common.h"
#include "db/dbunits.h"
#include "ge/line2d.h"
#include "ge/matrix2d.h"
#include "vltbase/gripappdata.h"
#include "vltdrafting/rectangle.h"
#include "vltmodulekit/guard.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using vlt::drafting::kPi;

// Edited as a polyline.
bool asPolyline(const VLT_CRectangle& r) { return r.numVerts() != 4; }

// Turns a list of picked indices into one flag per index. Duplicates collapse and numbers outside
// 0 to count - 1 are dropped, so {2, 2, 11} with a count of 9 sets flag 2 alone. The array has
// nine places, so count must not exceed 9.
std::array<bool, 9> flagged(const AcArray<int>& indices, int count) {
  std::array<bool, 9> flags{};
  for (const int i : indices)
    if (i >= 0 && i < count) flags[static_cast<std::size_t>(i)] = true;
  return flags;
}

}  // namespace

// Length is the side from corner 0 to corner 3. Both ends move by half the difference, so the
// middle point stays where it is.
int VLT_CRectangle::setLength(double length) {
  assertWriteEnabled();
  // The corners are copied before the first write, because every later target is worked out from
  // the old positions.
  const AcGePoint2d v[] = {corner(0), corner(1), corner(2), corner(3)};
  // A positive d shortens and a negative one lengthens: going from 10 to 6 gives d = 2, and each
  // end moves 2 inward; going from 10 to 14 gives d = -2, and each end moves 2 outward.
  const double d = ((v[3] - v[0]).length() - length) / 2.0;
  const AcGeVector2d u = (v[0] - v[3]).normal();
  VLT_DRAFTING_CHECK(setPointAt(0, v[0] - u * d));
  VLT_DRAFTING_CHECK(setPointAt(3, v[3] + u * d));
  VLT_DRAFTING_CHECK(setPointAt(1, v[1] - u * d));
  VLT_DRAFTING_CHECK(setPointAt(2, v[2] + u * d));
  return 1;
}

// Width is the side from corner 0 to corner 1. The scheme is that of setLength, but here corners 0
// and 3 move together against corners 1 and 2.
int VLT_CRectangle::setWidth(double width) {
  assertWriteEnabled();
  const AcGePoint2d v[] = {corner(0), corner(1), corner(2), corner(3)};
  const double d = ((v[1] - v[0]).length() - width) / 2.0;
  const AcGeVector2d u = (v[0] - v[1]).normal();
  VLT_DRAFTING_CHECK(setPointAt(0, v[0] - u * d));
  VLT_DRAFTING_CHECK(setPointAt(1, v[1] + u * d));
  VLT_DRAFTING_CHECK(setPointAt(3, v[3] - u * d));
  VLT_DRAFTING_CHECK(setPointAt(2, v[2] + u * d));
  return 1;
}

// The angle is absolute, in degrees. The corners are turned about the middle point by the
// difference from the present angle: at 30 with 45 asked for, by 15 degrees.
int VLT_CRectangle::setAngle(double degrees) {
  assertWriteEnabled();
  AcGePoint2d centre(0.0, 0.0);
  getCenterPoint2d(centre);
  // The turn and the centre are fixed before the loop, since both are read from the rectangle that
  // the loop changes.
  const double turn = degrees * kPi / 180.0 - getAngle() * kPi / 180.0;
  const AcGeMatrix2d rotation = AcGeMatrix2d::rotation(turn, centre);
  for (const unsigned int i : {0u, 3u, 1u, 2u}) VLT_DRAFTING_CHECK(setPointAt(i, corner(i).transformBy(rotation)));
  return 1;
}

int VLT_CRectangle::setMiddlePoint(AcGePoint3d point) {
  assertWriteEnabled();
  const AcGeVector3d n = normal().normal();
  // The elevation is the distance of the plane from the world origin along the unit normal. With
  // the normal on the z axis, the point (5, 5, 3) gives 3. The rest of the move then takes place
  // within the plane.
  setElevation(point.asVector().dotProduct(n));
  const AcGePoint2d target = toPlane(point);
  AcGePoint2d centre(0.0, 0.0);
  getCenterPoint2d(centre);
  const AcGeVector2d move = target - centre;
  // Each corner is read once and written once with the same vector, so size and angle stay and no
  // copy of the corners is needed.
  for (unsigned int i = 0; i < 4; ++i) VLT_DRAFTING_CHECK(setPointAt(i, corner(i) + move));
  return 1;
}

Acad::ErrorStatus VLT_CRectangle::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    if (gsSelectionMark == 0) return Acad::eOk;
    const Acad::ErrorStatus es = AcDbPolyline::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint,
                                                                 viewXform, snapPoints, geomIds);
    AcGePoint3d centre;
    // The polyline knows no centre of its own, so it is added to whatever the base class found.
    // The status returned is still that of the base class.
    if (osnapMode == AcDb::kOsModeCen && !asPolyline(*this) && getCenterPoint3d(centre) != 0) snapPoints.append(centre);
    return es;
  });
}

Acad::ErrorStatus VLT_CRectangle::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                   const int gripSize, const AcGeVector3d& curViewDir,
                                                   const int bitflags) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    if (asPolyline(*this)) {
      AcDbEntity::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
      return Acad::eOk;
    }
    // A registered protocol extension takes over the grips completely. subMoveGripPointsAt asks
    // the same pointer, so whoever supplied the grips also interprets their numbers.
    if (ms_pProtExt != nullptr) {
      ms_pProtExt->getGripPoints(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
      return Acad::eOk;
    }
    // The order of adding must match the numbers that subMoveGripPointsAt decodes: corners 0 to 3,
    // sides 4 to 7, centre 8.
    for (unsigned int i = 0; i < 4; ++i) vltAddGripPoint(grips, worldCorner(i), 0);
    AcGePoint3dArray edges;
    getEdgePoints3d(edges);
    for (const AcGePoint3d& p : edges) vltAddGripPoint(grips, p, 0);
    AcGePoint3d centre;
    if (getCenterPoint3d(centre) != 0) vltAddGripPoint(grips, centre, 0);
    return Acad::eOk;
  });
}

// Moves side k, between corners k and k + 1, parallel to itself while the opposite side stays.
// Only the part of the offset across the side counts. With corners (0,0), (10,0), (10,4), (0,4)
// and k = 0, dragging (5,0) by (1,-2) gives p = (6,-2), and corner 0 lands on (0,-2).
void VLT_CRectangle::moveSide(int k, const AcGeVector3d& offset) {
  AcGePoint3dArray edges;
  getEdgePoints3d(edges);
  const AcGePoint2d p = toPlane(edges[k] + offset);
  const unsigned int i = static_cast<unsigned int>(k);
  const AcGePoint2d a = corner(i);
  // The indices run past 3 here (k = 3 asks for corners 6 and 5), so this relies on corner()
  // counting round the rectangle.
  const AcGePoint2d b = corner(i + 3);
  const AcGePoint2d c = corner(i + 2);
  // Starts as the old corner, the value meant to stand when the two lines have no intersection.
  AcGePoint2d x = a;
  AcGeLine2d(b, a).intersectWith(AcGeLine2d(p, b - c), x);
  // Corners k + 2 and k + 3 are passed on unchanged; together with the new corner k they determine
  // the whole rectangle.
  set3pDir(c, b, x, 0, k);
}

Acad::ErrorStatus VLT_CRectangle::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                      const int bitflags) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    if (asPolyline(*this)) return AcDbEntity::subMoveGripPointsAt(gripAppData, offset, bitflags);
    AcDbIntArray indices;
    vltCopyAppData2IntArray(gripAppData, indices);
    if (ms_pProtExt != nullptr) return ms_pProtExt->moveGripPointsAt(this, indices, offset, bitflags, gripAppData);
    const std::array<bool, 9> flags = flagged(indices, 9);
    // Several grips are applied one after the other in rising order, each to the rectangle as the
    // one before left it, because corners and side points are read afresh every time.
    for (int k = 0; k < 9; ++k) {
      if (!flags[static_cast<std::size_t>(k)]) continue;
      if (k == 8) {
        transformBy(AcGeMatrix3d::translation(offset));
      } else if (k >= 4) {
        moveSide(k - 4, offset);
      } else {
        const unsigned int i = static_cast<unsigned int>(k);
        // The offset is a world vector, so it is added to the world corner and the sum is brought
        // back into the plane. The diagonally opposite corner i + 2 is the fixed point of the
        // drag.
        set3pDir(corner(i + 2), corner(i + 3), toPlane(worldCorner(i) + offset), 0, k);
      }
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRectangle::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    if (asPolyline(*this)) return AcDbPolyline::subGetStretchPoints(stretchPoints);
    // The side points alone are stretch points, so index k here is side k in
    // subMoveStretchPointsAt, without the shift by 4 that the grips need.
    getEdgePoints3d(stretchPoints);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRectangle::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    if (asPolyline(*this)) {
      AcDbPolyline::subMoveStretchPointsAt(indices, offset);
      return Acad::eOk;
    }
    const std::array<bool, 9> flags = flagged(indices, 4);
    for (int k = 0; k < 4; ++k)
      if (flags[static_cast<std::size_t>(k)]) moveSide(k, offset);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRectangle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    if (asPolyline(*this)) return AcDbPolyline::getOffsetCurves(offsetDist, offsetCurves);
    const AcGePoint2d v[] = {corner(0), corner(1), corner(2), corner(3)};
    const AcGeVector2d a = (v[3] - v[0]).normal();
    const AcGeVector2d b = (v[1] - v[0]).normal();
    // The cross product tells which way the corners run, and with it which sign points inward. For
    // (0,0), (0,4), (10,4), (10,0) it is 1, so an offset of 1 gives t = 1 and the inner rectangle
    // (1,1), (1,3), (9,3), (9,1). With the corners the other way round, the same offset leads
    // outward.
    const double t = a.x * b.y - a.y * b.x >= 0.0 ? offsetDist : -offsetDist;
    // The sides move inward for t > 0: refused when they would meet.
    if (t > 0.0 && ((v[3] - v[0]).length() <= 2.0 * t || (v[1] - v[0]).length() <= 2.0 * t)) return Acad::eInvalidInput;
    auto* offset = new VLT_CRectangle(v[0] + (a + b) * t, v[1] + (a - b) * t, v[2] - (a + b) * t, v[3] - (a - b) * t, 0);
    // The constructor is given plane coordinates only; without normal and elevation the copy would
    // not lie in the plane of this rectangle.
    offset->setNormal(normal());
    offset->setElevation(elevation());
    VLT_DRAFTING_CHECK(offset->setPropertiesFrom(this, true));
    offsetCurves.append(offset);
    return Acad::eOk;
  });
}

// Cuts the closed outline into open polylines, one per parameter. The parameters must rise, since
// corners are collected between one cut and the next. With corners at distances 0, 4, 14 and 18
// and cuts at 2 and 9, the pieces are cut 2, w1, cut 9 and then cut 9, w2, w3, w0, cut 2.
Acad::ErrorStatus VLT_CRectangle::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    if (asPolyline(*this)) return AcDbPolyline::getSplitCurves(params, curveSegments);
    const AcGePoint3d w[] = {worldCorner(0), worldCorner(1), worldCorner(2), worldCorner(3)};
    const double l1 = w[0].distanceTo(w[1]);
    const double l2 = l1 + w[1].distanceTo(w[2]);
    const double l3 = l2 + w[2].distanceTo(w[3]);
    const double running[] = {0.0, l1, l2, l3};
    std::vector<AcGePoint3d> piece{w[0]};
    std::vector<AcGePoint3d> first;
    double previous = 0.0;
    const int n = params.length();
    for (int k = 0; k <= n; ++k) {
      // The pass after the last cut has no end of its own; this large distance lets it collect the
      // corners that remain.
      double distance = 1e9;
      AcGePoint3d cut;
      if (k < n) {
        Acad::ErrorStatus es = getDistAtParam(params[k], distance);
        if (es == Acad::eOk) es = getPointAtParam(params[k], cut);
        if (es != Acad::eOk) return es;
      }
      for (int i = 1; i <= 3; ++i)
        if (previous <= running[i] && running[i] <= distance) piece.push_back(w[i]);
      if (k < n) {
        piece.push_back(cut);
      } else {
        // The stretch from corner 0 to the first cut closes the last piece, so corner 0 does not
        // become an extra cut.
        piece.insert(piece.end(), first.begin(), first.end());
      }
      if (k == 0) {
        // The first pass only sets its piece aside. Without parameters it is also the last pass,
        // and no curve is produced.
        first = piece;
      } else {
        auto* open = new AcDbPolyline(static_cast<unsigned int>(piece.size()));
        // The plane must be that of this rectangle, because toPlane below gives coordinates within
        // it.
        open->setNormal(normal());
        open->setElevation(elevation());
        for (std::size_t i = 0; i < piece.size(); ++i) {
          open->addVertexAt(static_cast<unsigned int>(i), toPlane(piece[i]), 0.0, -1.0, -1.0, 0);
        }
        VLT_DRAFTING_CHECK(open->setPropertiesFrom(this, true));
        curveSegments.append(open);
      }
      piece.assign(1, cut);
      previous = distance;
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRectangle::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    if (asPolyline(*this)) return AcDbPolyline::getSplitCurves(points, curveSegments);
    AcGeDoubleArray params;
    // The parameters keep the order of the points, so the points must already follow the outline
    // from corner 0 onward.
    for (const AcGePoint3d& p : points) {
      double param = 0.0;
      AcDbPolyline::getParamAtPoint(p, param);
      params.append(param);
    }
    return getSplitCurves(params, curveSegments);
  });
}
