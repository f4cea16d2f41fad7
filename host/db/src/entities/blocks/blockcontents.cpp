// The entities of a block under a transform: drawn, exploded, transformed.
#include "entities/blocks/blockcontents.h"

#include "db/dbattr.h"
#include "db/dbsymtb.h"
#include "gi/gi.h"

#include <algorithm>
#include <vector>

namespace vlt::db {

namespace {

// The blocks being drawn right now.
std::vector<AcDbObjectId>& blocksBeingDrawn() {
  // One stack for each thread, so drawings on different threads do not take each other's blocks
  // for a cycle.
  thread_local std::vector<AcDbObjectId> stack;
  return stack;
}

// Returns a copy of the ids and closes the block before any entity is opened. A null or unopenable
// block gives an empty list, the same as a block without entities.
std::vector<AcDbObjectId> entitiesOf(AcDbObjectId blockId) {
  AcDbBlockTableRecord* block = nullptr;
  if (blockId.isNull() || acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return {};
  std::vector<AcDbObjectId> ids = block->entityIds();
  block->close();
  return ids;
}

}  // namespace

void drawBlockEntities(AcGiWorldDraw* wd, AcDbObjectId blockId, const AcGeMatrix3d& transform) {
  std::vector<AcDbObjectId>& drawing = blocksBeingDrawn();
  if (wd == nullptr || std::find(drawing.begin(), drawing.end(), blockId) != drawing.end()) return;
  const std::vector<AcDbObjectId> ids = entitiesOf(blockId);
  // From here every way out must reach the pop below, or this block would stay undrawable on the
  // thread. That is why an abort breaks out of the loop instead of returning. If A holds B and B
  // holds A, the inner A finds itself on the stack and draws nothing.
  drawing.push_back(blockId);
  wd->geometry().pushModelTransform(transform);
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    // Attribute definitions show through their attributes, constant ones
    // as they stand.
    const auto* definition = AcDbAttributeDefinition::cast(entity);
    const bool shown = definition == nullptr || (definition->isConstant() && !definition->isInvisible());
    if (shown && entity->visibility() == AcDb::kVisible) wd->geometry().draw(entity);
    entity->close();
    if (wd->regenAbort()) break;
  }
  wd->geometry().popModelTransform();
  drawing.pop_back();
}

Acad::ErrorStatus explodeBlockEntities(AcDbObjectId blockId, const AcGeMatrix3d& transform,
                                       AcDbVoidPtrArray& entitySet) {
  AcDbBlockTableRecord* block = nullptr;
  // The block is opened just to tell a bad id from an empty block, which entitiesOf cannot do.
  if (blockId.isNull() || acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return Acad::eInvalidInput;
  block->close();
  for (const AcDbObjectId& id : entitiesOf(blockId)) {
    if (id.isErased()) continue;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbEntity* copy = nullptr;
    // Entities that cannot be copied are left out and the result stays eOk. Unlike drawing, this
    // does not filter by visibility or by attribute definition.
    if (entity->getTransformedCopy(transform, copy) == Acad::eOk && copy != nullptr) entitySet.append(copy);
    entity->close();
  }
  return Acad::eOk;
}

void transformBlockEntities(AcDbObjectId blockId, const AcGeMatrix3d& transform) {
  for (const AcDbObjectId& id : entitiesOf(blockId)) {
    AcDbEntity* entity = nullptr;
    // Erased or unopenable entities are passed over, and the result of each transformation is not
    // reported.
    if (id.isErased() || acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    entity->transformBy(transform);
    entity->close();
  }
}

}  // namespace vlt::db
