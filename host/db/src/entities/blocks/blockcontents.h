#pragma once
// What block references and dimensions share: the entities of a block drawn,
// exploded or transformed under a transform.
#include "db/dbentity.h"
#include "db/dbid.h"
#include "ge/matrix3d.h"

class AcGiWorldDraw;

namespace vlt::db {

// Draws the shown entities of a block as nested drawables under the
// transform; a block that (through others) holds itself is not drawn again
// inside itself.
void drawBlockEntities(AcGiWorldDraw* wd, AcDbObjectId blockId, const AcGeMatrix3d& transform);
// Copies of the block's entities under the transform, appended to the set.
Acad::ErrorStatus explodeBlockEntities(AcDbObjectId blockId, const AcGeMatrix3d& transform,
                                       AcDbVoidPtrArray& entitySet);
// Transforms the block's entities in place.
void transformBlockEntities(AcDbObjectId blockId, const AcGeMatrix3d& transform);

}  // namespace vlt::db
