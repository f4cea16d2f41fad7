// Block references: the block transform set from a matrix, transformation
// (with the attributes), explosion, grips and snaps.
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "entities/blocks/blockcontents.h"
#include "entities/dbcurvepieces.h"

#include <cmath>

// Takes a matrix apart into position, scale, rotation and normal, the inverse of blockTransform.
// The columns are the images of the block's axes: their lengths give the scale, and they must be
// perpendicular, as these fields cannot express a shear.
Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& xform) {
  const AcGeVector3d cx(xform.entry[0][0], xform.entry[1][0], xform.entry[2][0]);
  const AcGeVector3d cy(xform.entry[0][1], xform.entry[1][1], xform.entry[2][1]);
  const AcGeVector3d cz(xform.entry[0][2], xform.entry[1][2], xform.entry[2][2]);
  const double sx = cx.length(), sy = cy.length(), sz = cz.length();
  if (sx < 1e-12 || sy < 1e-12 || sz < 1e-12 || std::fabs(cx.dotProduct(cy)) > 1e-9 * sx * sy ||
      std::fabs(cx.dotProduct(cz)) > 1e-9 * sx * sz || std::fabs(cy.dotProduct(cz)) > 1e-9 * sy * sz)
    return Acad::eInvalidInput;
  const AcGeVector3d normal = cx.crossProduct(cy).normal();
  // The rotation is measured from the axes that blockTransform derives from the same normal; other
  // axes would turn the block.
  const AcGeVector3d ex = vlt::db::ecsXAxis(normal);
  const AcGeVector3d ey = normal.crossProduct(ex);
  const double rotation = std::atan2(cx.dotProduct(ey), cx.dotProduct(ex));
  AcGePoint3d origin = AcGePoint3d::kOrigin;
  AcDbBlockTableRecord* block = nullptr;
  if (!mBlock.isNull() && acdbOpenObject(block, mBlock, AcDb::kForRead) == Acad::eOk) {
    origin = block->origin();
    block->close();
  }
  assertWriteEnabled();
  mNormal = normal;
  mRotation = rotation < 0.0 ? rotation + 2.0 * 3.14159265358979323846 : rotation;
  // The x and y factors come out positive, and a mirroring ends up in the normal and the z factor.
  // For columns (-1,0,0), (0,1,0), (0,0,1) the normal is (0,0,-1), the rotation 0 and the scale
  // (1,1,-1).
  mScale = AcGeScale3d(sx, sy, cz.dotProduct(normal) < 0.0 ? -sz : sz);
  // The block's origin lands on the position.
  mPosition = xform * origin;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform) {
  // The new transform acts after the present one, hence on the left.
  const AcGeMatrix3d next = xform * blockTransform();
  const AcGeVector3d cx(next.entry[0][0], next.entry[1][0], next.entry[2][0]);
  const AcGeVector3d cy(next.entry[0][1], next.entry[1][1], next.entry[2][1]);
  // Stretching the world's x by 2 under a block turned by 45 degrees gives the columns (1.414,
  // 0.707) and (-1.414, 0.707). Their dot product is -1.5, so the result is sheared and refused.
  if (std::fabs(cx.dotProduct(cy)) > 1e-9 * cx.length() * cy.length()) return Acad::eNotApplicable;
  const Acad::ErrorStatus es = setBlockTransform(next);
  if (es != Acad::eOk) return Acad::eNotApplicable;
  for (const AcDbObjectId& id : mAttributes) {
    AcDbEntity* attribute = nullptr;
    if (acdbOpenObject(attribute, id, AcDb::kForWrite) != Acad::eOk) continue;
    // Attributes lie in world coordinates, so they take xform itself and not the composed matrix.
    // They move after the reference has succeeded, so a refusal leaves both in place.
    attribute->transformBy(xform);
    attribute->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // Yields copies of the block's entities; the reference's own attributes are not among them.
  return vlt::db::explodeBlockEntities(mBlock, blockTransform(), entitySet);
}

Acad::ErrorStatus AcDbBlockReference::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                       AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0) return Acad::eOk;
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] != 0) return Acad::eInvalidInput;
  // Goes through transformBy so that the attributes move along; changing mPosition alone would
  // leave them behind.
  return transformBy(AcGeMatrix3d::translation(offset));
}

// The insertion point, and the snaps of what the block shows.
Acad::ErrorStatus AcDbBlockReference::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker,
                                                        const AcGePoint3d& pick, const AcGePoint3d& last,
                                                        const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                                        AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeIns) snaps.append(mPosition);
  else vlt::db::entityOsnaps(this, mode, pick, last, snaps);
  return Acad::eOk;
}
