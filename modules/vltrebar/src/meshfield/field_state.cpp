// What the mesh field keeps per drawing: the editor application's flags, the
// entities whose drawing was put off while a drawing loaded, the fields to
// lay out again or to correct, the changed labels, the shown labels, and
// the one erase list of all drawings.
#include "vltrebar/meshfield.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/stirrupdims.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

// Collects work per drawing while it cannot be done yet and carries it out later. The add methods
// queue ids or fields under the drawing they belong to, and the redraw, correction and take
// methods empty that queue. redrawObject2Redraw handles the entities, then the blocks that contain
// them, and sets ms_LoadComplete last. The erase list is the exception: it is shared by all
// drawings.
VLT_CDocData<int> VLT_CAcMeshField::ms_LoadComplete(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_BEditActive(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_OnlyWorldDraw(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_BlockInsert(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_checkStirrup(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_ImportMS(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_BGFM(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_DwgIsClosing(0);
VLT_CDocData<std::set<AcDbObjectId>> VLT_CAcMeshField::ms_Objects2Redraw;
VLT_CDocData<std::set<AcDbObjectId>> VLT_CAcMeshField::ms_Blocks2Redraw;
// Holds plain pointers, unlike the id sets above, so an entry is usable only as long as its field
// object exists. The same goes for ms_MeshCorrDim.
VLT_CDocData<std::set<VLT_CAcMeshField*>> VLT_CAcMeshField::ms_PolygonalsToReInit;
VLT_CDocData<VLT_CLabelPairs> VLT_CAcMeshField::ms_Labels2Change;
VLT_CDocData<std::list<VLT_CAcMeshField*>> VLT_CAcMeshField::ms_MeshCorrDim;
VLT_CDocData<std::set<CString>> VLT_CAcMeshField::ms_VisibleLabels;
VLT_CDocData<std::pair<CString, CString>> VLT_CAcMeshField::ms_Tab2Ini;
VLT_CDocData<std::vector<AcDbObjectId>> VLT_CAcMeshField::ms_SingleBars2Convert;

namespace {

// The result can still be null when there is no working drawing, which is why the redraw methods
// test it again.
AcDbDatabase* fieldStateDrawingOf(AcDbDatabase* db) {
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

// Marks the graphics of the entities of `ids` modified, each opened for
// write (erased ones left); what does not open is reported and skipped.
void markModified(VLT_DOZTransactionManager& manager, const std::set<AcDbObjectId>& ids) {
  for (const AcDbObjectId& id : ids) {
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, id, AcDb::kForWrite);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk && object != nullptr && AcDbEntity::cast(object) != nullptr) {
      // This only flags the entity; nothing is drawn inside the loop.
      VLT_ASSERT_STATUS(object->recordGraphicsModified(true));
    }
  }
}

}  // namespace

// Remembers the entity and, if it lies in a block other than model or paper space, that block too.
// The block's inserts display the entity, so they need a redraw of their own.
void VLT_CAcMeshField::addObject2Redraw(AcDbEntity* entity) {
  if (entity == nullptr) return;
  AcDbDatabase* db = fieldStateDrawingOf(entity->database());
  if (const wchar_t* name = vlt_BlockTable(entity); name != nullptr && entity->database() != nullptr) {
    const CString block(name);
    if (block != L"*Model_Space" && block != L"*Paper_Space") {
      try {
        VLT_DOZTransactionManager manager(entity->database());
        AcDbObject* owner = nullptr;
        const Acad::ErrorStatus es = manager.getObject(owner, entity->ownerId(), AcDb::kForRead);
        VLT_ASSERT_STATUS(es);
        if (es == Acad::eOk && AcDbBlockTableRecord::cast(owner) != nullptr)
          ms_Blocks2Redraw.get(db).insert(owner->objectId());
      } catch (const std::runtime_error&) {
        VLT_ASSERT(!"no transaction on the entity's drawing");
      }
    }
  }
  // Erased entities and those without an id are not queued, as they could not be opened later. The
  // set absorbs repeated calls for one entity.
  if (!entity->isErased() && !entity->objectId().isNull()) ms_Objects2Redraw.get(db).insert(entity->objectId());
}

void VLT_CAcMeshField::redrawObject2Redraw(AcDbDatabase* db) {
  db = fieldStateDrawingOf(db);
  if (db == nullptr) return;
  std::set<AcDbObjectId>& objects = ms_Objects2Redraw.get(db);
  // Entities are marked only while a layout is current (tilemode off). With the model tab current
  // the queue is dropped without marking.
  if (!db->tilemode() && !objects.empty()) {
    try {
      VLT_DOZTransactionManager manager(db);
      markModified(manager, objects);
    } catch (const std::runtime_error&) {
      VLT_ASSERT(!"no transaction on the drawing to redraw");
    }
  }
  // Cleared after a failure as well, so a drawing that gave no transaction is not tried again with
  // the same ids.
  objects.clear();
  redrawBlocks2Redraw(db);
  ms_LoadComplete.get(db) = 1;
}

// Marks the inserts of each queued block rather than the block itself.
void VLT_CAcMeshField::redrawBlocks2Redraw(AcDbDatabase* db) {
  db = fieldStateDrawingOf(db);
  if (db == nullptr) return;
  std::set<AcDbObjectId>& blocks = ms_Blocks2Redraw.get(db);
  if (!blocks.empty()) {
    try {
      VLT_DOZTransactionManager manager(db);
      for (const AcDbObjectId& id : blocks) {
        AcDbObject* object = nullptr;
        const Acad::ErrorStatus es = manager.getObject(object, id, AcDb::kForWrite, true);
        VLT_ASSERT_STATUS(es);
        const auto* block = AcDbBlockTableRecord::cast(object);
        // One block that fails to open is passed over, and the rest are still handled.
        if (es != Acad::eOk || block == nullptr) continue;
        AcDbObjectIdArray references;
        // Only direct references are asked for; an insert nested in another block is marked there,
        // and the outer block's inserts are not followed.
        VLT_ASSERT_STATUS(block->getBlockReferenceIds(references, true, false));
        markModified(manager, std::set<AcDbObjectId>(references.begin(), references.end()));
      }
    } catch (const std::runtime_error&) {
      VLT_ASSERT(!"no transaction on the drawing to redraw");
    }
  }
  blocks.clear();
}

void VLT_CAcMeshField::addPolygonalsToReInit(VLT_CAcMeshField* field) {
  if (field == nullptr || field->objectId().isNull()) return;
  ms_PolygonalsToReInit.get(field->database()).insert(field);
}

void VLT_CAcMeshField::addMeshCorrDim(VLT_CAcMeshField* field) {
  if (field == nullptr) return;
  std::list<VLT_CAcMeshField*>& fields = ms_MeshCorrDim.get(field->database());
  // Removing first keeps each field in the list once and moves it to the end: adding A to A, B
  // gives B, A.
  fields.remove(field);
  fields.push_back(field);
}

void VLT_CAcMeshField::meshCorrDim() {
  std::list<VLT_CAcMeshField*> fields;
  // The queue is emptied before the loop, so a field queued again during the correction lands in a
  // fresh list and does not disturb the iteration. Only the list that get() yields without a
  // drawing is handled.
  fields.swap(ms_MeshCorrDim.get());
  for (VLT_CAcMeshField* field : fields) {
    VLT_CExtractAdds* adds = field->getExtractAdds();
    // Without its additions a field has no shape to correct.
    if (adds == nullptr) continue;
    // The dimension values are handed over for writing, so the correction can change them in the
    // field's own additions.
    vltCorrOldDim(field, field->getNmCorrect(), adds->getShape(), adds->getVecDimValuesNc());
  }
}

// Created on the first call, so it also exists for code that runs during static initialisation.
// Callers receive the list itself and can change it.
std::set<VLT_CAcMeshField*>& VLT_CAcMeshField::getStaticEraseList() {
  static std::set<VLT_CAcMeshField*> list;
  return list;
}

// One shown label among the meshes found is enough; a field without any found gives FALSE.
int VLT_CAcMeshField::isLabelIn() const {
  std::set<const VLT_CMeshPlaced*> placed;
  findGSMarker(placed, -1);
  const std::set<CString>& shown = ms_VisibleLabels.get(database());
  for (const VLT_CMeshPlaced* mesh : placed)
    if (shown.count(mesh->getLabel()) != 0) return TRUE;
  return FALSE;
}

void VLT_CAcMeshField::addSingleBars2Convert(const AcDbObjectId& fieldId, AcDbDatabase* db) {
  if (fieldId.isNull() || db == nullptr) return;
  std::vector<AcDbObjectId>& queued = ms_SingleBars2Convert.get(db);
  // A vector with a search instead of a set, so the ids keep the order in which they were queued.
  if (std::find(queued.begin(), queued.end(), fieldId) == queued.end()) queued.push_back(fieldId);
}

// Hands the queue to the caller and leaves an empty one behind, so a second call returns nothing
// until more ids are added.
std::vector<AcDbObjectId> VLT_CAcMeshField::takeSingleBars2Convert(AcDbDatabase* db) {
  std::vector<AcDbObjectId> queued;
  queued.swap(ms_SingleBars2Convert.get(db));
  return queued;
}
