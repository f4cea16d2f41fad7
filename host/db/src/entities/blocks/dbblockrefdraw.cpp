// How block references draw and list themselves: the entities of the block
// drawn as nested drawables under the block transform.
#include "acad/commandline.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "entities/blocks/blockcontents.h"
#include "gi/gi.h"

#include <algorithm>
#include <numbers>
#include <vector>

// Read from the right: the block's origin goes to zero, then scale, rotation about z, the axes of
// the normal, and the position. With origin (1,0,0), scale 2, rotation 90 degrees and position
// (10,0,0), the block point (2,0,0) goes to (1,0,0), (2,0,0), (0,2,0) and (10,2,0).
// setBlockTransform must stay its inverse.
AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  assertReadEnabled();
  AcGePoint3d origin = AcGePoint3d::kOrigin;
  AcDbBlockTableRecord* block = nullptr;
  // The base point is read from the block each time, so changing it there shifts every reference.
  // Without a readable block it is the world origin.
  if (!mBlock.isNull() && acdbOpenObject(block, mBlock, AcDb::kForRead) == Acad::eOk) {
    origin = block->origin();
    block->close();
  }
  const AcGeVector3d normal = mNormal.isZeroLength() ? AcGeVector3d::kZAxis : mNormal.normal();
  const AcGeVector3d x = vlt::db::ecsXAxis(normal);
  const AcGeVector3d y = normal.crossProduct(x);
  AcGeMatrix3d ecs;
  ecs.setCoordSystem(AcGePoint3d::kOrigin, x, y, normal);
  AcGeMatrix3d scale;
  scale.setToIdentity();
  scale.entry[0][0] = mScale.sx;
  scale.entry[1][1] = mScale.sy;
  scale.entry[2][2] = mScale.sz;
  return AcGeMatrix3d::translation(mPosition - AcGePoint3d::kOrigin) * ecs *
         AcGeMatrix3d::rotation(mRotation, AcGeVector3d::kZAxis) * scale *
         AcGeMatrix3d::translation(AcGePoint3d::kOrigin - origin);
}

Adesk::Boolean AcDbBlockReference::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr || mBlock.isNull()) return Adesk::kTrue;
  // The block transform is pushed and popped inside this call, so it no longer applies when the
  // attributes below are drawn.
  vlt::db::drawBlockEntities(wd, mBlock, blockTransform());
  // The reference's own attributes, in world coordinates.
  for (const AcDbObjectId& id : mAttributes) {
    AcDbAttribute* attribute = nullptr;
    if (id.isErased() || acdbOpenObject(attribute, id, AcDb::kForRead) != Acad::eOk) continue;
    if (!attribute->isInvisible() && attribute->visibility() == AcDb::kVisible) wd->geometry().draw(attribute);
    attribute->close();
  }
  return Adesk::kTrue;
}

void AcDbBlockReference::subList() const {
  AcDbEntity::subList();
  const ACHAR* name = L"";
  AcDbBlockTableRecord* block = nullptr;
  if (!mBlock.isNull() && acdbOpenObject(block, mBlock, AcDb::kForRead) == Acad::eOk) {
    // The name is printed before the record is closed, as the pointer comes from the record.
    block->getName(name);
    acutPrintf(L"\n                  Block Name: \"%s\"", name);
    block->close();
  } else {
    acutPrintf(L"\n                  Block Name: \"\"");
  }
  acutPrintf(L"\n                  at point, X=%10.4f  Y=%10.4f  Z=%10.4f", mPosition.x, mPosition.y, mPosition.z);
  acutPrintf(L"\n                  X scale factor: %10.4f", mScale.sx);
  acutPrintf(L"\n                  Y scale factor: %10.4f", mScale.sy);
  acutPrintf(L"\n                  rotation angle: %10.4f", mRotation * 180.0 / std::numbers::pi);
  acutPrintf(L"\n                  Z scale factor: %10.4f", mScale.sz);
  acutPrintf(L"\n");
}
