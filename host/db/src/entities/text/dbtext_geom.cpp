// Single-line texts: box, extents, transformation, grips and snaps. The
// placement follows the drawing (dbtextdraw.cpp): the box of the inked
// glyphs measured with the host's font metric, placed by the justification.
#include "db/dbents.h"
#include "db/dbtext.h"
#include "gi/gitextstyle.h"

#include <cmath>

namespace {

// Works out where a single-line text really sits in space, and answers the geometric queries and
// edits of the entity from that. Height, width factor, rotation and justification go through one
// placement step, which yields a baseline start, two in-plane axes and a box. The box corners are
// built from these and the extents from the corners. Transformation and grip edits skip the
// measuring and change the stored points and sizes directly. The grip getter and the grip mover
// must agree on the order of the points, because an index is all that passes between them.
struct Placement {
  AcGePoint3d start;
  AcGeVector3d x, y;
  AcGePoint2d min, max;  // the box from the start point
};

// Where a text's baseline starts and its box.
Placement textPlacement(const AcDbText& t) {
  Placement p;
  const AcGeVector3d normal = t.normal();
  AcGeVector3d direction = vlt::db::ecsXAxis(normal);
  direction.rotateBy(t.rotation(), normal);
  AcGiTextStyle style(t.database());
  style.setTextSize(t.height());
  style.setXScale(t.widthFactor());
  const ACHAR* text = t.textStringConst();
  style.extentsBox(text, false, -1, false, p.min, p.max);
  p.start = t.position();
  const AcDb::TextHorzMode horz = t.horizontalMode();
  const AcDb::TextVertMode vert = t.verticalMode();
  double height = t.height();
  if (!(horz == AcDb::kTextLeft && vert == AcDb::kTextBase)) {
    if (horz == AcDb::kTextAlign || horz == AcDb::kTextFit) {
      // For align and fit the two points set the direction, so the rotation is used only when the
      // points coincide or the text has no inked width.
      const AcGeVector3d span = t.alignmentPoint() - t.position();
      const double length = span.length();
      const double inked = p.max.x - p.min.x;
      if (length > 1e-12 && inked > 1e-12) {
        direction = span / length;
        if (horz == AcDb::kTextFit) style.setXScale(t.widthFactor() * length / inked);
        else style.setTextSize(height = t.height() * length / inked);
        // The box must be measured again in the new size, because the next step takes its left
        // edge from it. With 10 inked units between points 20 apart, fit doubles the width factor
        // and align doubles the height.
        style.extentsBox(text, false, -1, false, p.min, p.max);
      }
      // Glyph ink rarely begins at zero, so the start is shifted back to put the first ink on the
      // point. With min.x at 0.2 the baseline starts 0.2 before it.
      p.start = t.position() - direction * p.min.x;
    } else {
      const double width = p.max.x - p.min.x;
      double ox = 0.0, oy = 0.0;
      // For a box from 0.2 to 10.2, centring gives -(0.2 + 5) = -5.2 and right justification gives
      // -10.2.
      if (horz == AcDb::kTextCenter || horz == AcDb::kTextMid) ox = -(p.min.x + 0.5 * width);
      else if (horz == AcDb::kTextRight) ox = -p.max.x;
      // Middle and top go by the nominal text height, not by the ink, so texts with and without
      // descenders line up. Bottom goes by the lowest ink.
      if (horz == AcDb::kTextMid || vert == AcDb::kTextVertMid) oy = -0.5 * height;
      else if (vert == AcDb::kTextBottom) oy = -p.min.y;
      else if (vert == AcDb::kTextTop) oy = -height;
      const AcGeVector3d up = normal.crossProduct(direction);
      p.start = t.alignmentPoint() + direction * ox + up * oy;
    }
  }
  p.x = direction;
  p.y = normal.crossProduct(direction);
  // Placed by the inked glyphs, the box runs over the pen-up moves as the
  // display records it.
  style.extentsBox(text, true, -1, false, p.min, p.max);
  return p;
}

}  // namespace

void AcDbText::getBoundingPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  const Placement p = textPlacement(*this);
  points.setLogicalLength(0);
  // The corners run counter-clockwise from the lower left in the text's own axes.
  for (const AcGePoint2d& c : {AcGePoint2d(p.min.x, p.min.y), AcGePoint2d(p.max.x, p.min.y),
                               AcGePoint2d(p.max.x, p.max.y), AcGePoint2d(p.min.x, p.max.y)})
    points.append(p.start + p.x * c.x + p.y * c.y);
}

Acad::ErrorStatus AcDbText::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  plane.set(mPosition, mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDbText::getEcs(AcGeMatrix3d& retVal) const {
  assertReadEnabled();
  retVal = AcGeMatrix3d::planeToWorld(mNormal);
}

Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  // An empty text has no box to measure, so its extents shrink to the insertion point.
  if (mText.empty()) {
    extents.addPoint(mPosition);
    return Acad::eOk;
  }
  AcGePoint3dArray corners;
  getBoundingPoints(corners);
  for (int i = 0; i < corners.length(); ++i) {
    extents.addPoint(corners[i]);
    // Thickness extrudes the text along its normal, so the far copy of each corner has to be
    // included as well.
    if (mThickness != 0.0) extents.addPoint(corners[i] + mNormal * mThickness);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d x = vlt::db::ecsXAxis(mNormal);
  x.rotateBy(mRotation, mNormal);
  AcGeVector3d y = mNormal.crossProduct(x);
  AcGeVector3d n = mNormal;
  x.transformBy(xform);
  y.transformBy(xform);
  n.transformBy(xform);
  const double sx = x.length(), sy = y.length();
  // All the tests for collapsed axes come before write access is asked for, so a refused matrix
  // leaves the text as it was.
  if (sx < 1e-12 || sy < 1e-12 || n.length() < 1e-12) return Acad::eDegenerateGeometry;
  AcGeVector3d newNormal = x.crossProduct(y);
  if (newNormal.length() < 1e-12) return Acad::eDegenerateGeometry;
  AcGeVector3d dir = x.normal();
  AcGeVector3d oldDir = vlt::db::ecsXAxis(mNormal);
  oldDir.rotateBy(mRotation, mNormal);
  // The transformed x and y axes give a normal opposite to the transformed one exactly when the
  // matrix mirrors. Mirroring x to -x keeps n at +z but turns x cross y to -z; the direction
  // (-1,0,0) is then flipped back to (1,0,0).
  if (newNormal.dotProduct(n) < 0.0) {
    // Mirrored: the text stays readable, reading the way closest to before.
    newNormal = n;
    if (dir.dotProduct(oldDir) < 0.0) dir = -dir;
  }
  newNormal = newNormal.normal();
  // A skewing matrix can tilt the direction out of the new plane, so only its in-plane part is
  // kept.
  const AcGeVector3d inPlane = dir - newNormal * dir.dotProduct(newNormal);
  if (inPlane.length() < 1e-12) return Acad::eDegenerateGeometry;
  dir = inPlane.normal();
  assertWriteEnabled();
  mPosition = xform * mPosition;
  mAlignment = xform * mAlignment;
  mNormal = newNormal;
  // The rotation is counted from the x axis that belongs to the new normal, so the normal has to
  // be stored first.
  const AcGeVector3d ex = vlt::db::ecsXAxis(mNormal);
  const AcGeVector3d ey = mNormal.crossProduct(ex);
  mRotation = std::atan2(dir.dotProduct(ey), dir.dotProduct(ex));
  // atan2 yields values down to -pi; -90 degrees is stored as 270.
  if (mRotation < 0.0) mRotation += 2.0 * 3.14159265358979323846;
  mHeight *= sy;
  // Width on the drawing is height times factor. Scaling by 2 along and 3 across triples the
  // height and multiplies the factor by 2/3, so the width doubles.
  mWidth *= sx / sy;
  mThickness *= n.length();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  if (isDefaultAlignment()) {
    gripPoints.append(mPosition);
  } else if (mHorz == AcDb::kTextAlign || mHorz == AcDb::kTextFit) {
    // The order here fixes the indices that subMoveGripPointsAt takes: 0 is the position, 1 the
    // alignment point.
    gripPoints.append(mPosition);
    gripPoints.append(mAlignment);
  } else {
    gripPoints.append(mAlignment);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0) return Acad::eOk;
  const bool twoPoints = mHorz == AcDb::kTextAlign || mHorz == AcDb::kTextFit;
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] > (twoPoints ? 1 : 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  if (!twoPoints) {
    // With a single grip both points move together, so the start keeps its distance from the
    // alignment point.
    mPosition += offset;
    mAlignment += offset;
    return Acad::eOk;
  }
  for (int i = 0; i < indices.length(); ++i) (indices[i] == 0 ? mPosition : mAlignment) += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                              AcDbIntArray&) const {
  assertReadEnabled();
  // Both modes give the point the justification refers to; other modes add nothing and still
  // report success.
  if (mode == AcDb::kOsModeIns || mode == AcDb::kOsModeNode) snaps.append(isDefaultAlignment() ? mPosition : mAlignment);
  return Acad::eOk;
}
