// What the per-viewport data template asks of the drawing: the keys of
// draw contexts, the entries that are filed, the checked items.
#include "vltrebar/vpdepdata.h"

#include "db/dbapserv.h"
#include "db/dbentity.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/meshparam.h"

namespace vlt::rebar::vpdep {

namespace {

// Without mesh parameters the answer is false, and both key functions then give the null id.
bool perViewport() {
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(nullptr);
  return param != nullptr && param->getTbPerVp();
}

}  // namespace

// The null key stands for one entry shared by all viewports. Only when the data is kept per
// viewport does a real viewport id appear as key.
AcDbObjectId drawKey(const AcGiCommonDraw* draw) {
  if (!perViewport()) return AcDbObjectId::kNull;
  // A world draw belongs to no viewport, so the current one stands in for it, the same key that
  // actualKey() gives.
  if (const auto* viewport = AcGiViewportDraw::cast(draw)) return viewport->viewportObjectId();
  return vltGetCurViewportObjectIdDBX();
}

AcDbObjectId actualKey() { return perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull; }

// The shared entry under the null id is always filed; an entry for a viewport is dropped once that
// viewport is erased.
bool isFiled(const AcDbObjectId& viewport) {
  return viewport.isNull() || (viewport.isValid() && !viewport.isErased());
}

// True only for an owner in another drawing than the working one; an owner without a drawing
// answers false.
bool writesFirstOnly(const AcDbEntity* owner) {
  return owner != nullptr && owner->database() != nullptr &&
         owner->database() != acdbHostApplicationServices()->workingDatabase();
}

// An error already set on the filer is kept, so the first cause is the one reported.
Acad::ErrorStatus malformed(AcDbDwgFiler* filer) {
  if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(Acad::eInvalidInput);
  return filer->filerStatus();
}

Acad::ErrorStatus malformed(AcDbDxfFiler* filer) {
  if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(Acad::eInvalidInput);
  return filer->filerStatus();
}

Acad::ErrorStatus writeCount(AcDbDwgFiler* filer, Adesk::Int32 count) {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, count);
  return filer->filerStatus();
}

Acad::ErrorStatus writeId(AcDbDwgFiler* filer, const AcDbObjectId& id) {
  VLT_ASSERT_STATUS(filer->writeSoftPointerId(id));
  return filer->filerStatus();
}

bool readCount(AcDbDwgFiler* filer, Adesk::Int32& count) {
  return vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, count);
}

bool readId(AcDbDwgFiler* filer, AcDbObjectId& id) {
  AcDbSoftPointerId stored;
  const Acad::ErrorStatus es = filer->readSoftPointerId(&stored);
  VLT_ASSERT_STATUS(es);
  // On failure the caller's id stays as it was; it is assigned only after a good read.
  if (es != Acad::eOk) return false;
  id = stored;
  return true;
}

Acad::ErrorStatus writeCount(AcDbDxfFiler* filer, Adesk::Int32 count) {
  // Group 90 holds a 32-bit integer in DXF, and 330 below a soft pointer, the counterpart of the
  // soft pointer written to DWG.
  VLT_ASSERT_STATUS(filer->writeInt32(90, count));
  return filer->filerStatus();
}

Acad::ErrorStatus writeId(AcDbDxfFiler* filer, const AcDbObjectId& id) {
  VLT_ASSERT_STATUS(filer->writeObjectId(330, id));
  return filer->filerStatus();
}

bool readCount(AcDbDxfFiler* filer, Adesk::Int32& count) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  return in.int32(count);
}

bool readId(AcDbDxfFiler* filer, AcDbObjectId& id) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  return in.id(id);
}

}  // namespace vlt::rebar::vpdep
