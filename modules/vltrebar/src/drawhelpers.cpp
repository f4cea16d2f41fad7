// Questions the module's drawings ask of their draw context and viewports.
#include "vltrebar/drawhelpers.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbviewport.h"
#include "ge/matrix3d.h"
#include "gi/gicontext.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"

#include <stdexcept>

// Answers 1 for any of three signs, tested in turn: a proxy graphic being saved, a plot being
// generated, or a preview image present on the working database. A null draw gives 0.
int vltIsPlotOrSave(AcGiCommonDraw* draw) {
  if (draw == nullptr) return 0;
  if (draw->regenType() == kAcGiSaveWorldDrawForProxy) return 1;
  AcGiContext* context = draw->context();
  if (context != nullptr && context->isPlotGeneration()) return 1;
  // A drawing being saved makes its preview image.
  const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // The host's working database is asked, not the one that holds the drawn entity.
  return db != nullptr && db->thumbnailBitmap() != nullptr ? 1 : 0;
}

void vltSetSelectionMarker(const AcGiCommonDraw* draw, int marker) {
  if (draw == nullptr) return;
  draw->subEntityTraits().setSelectionMarker(marker);
}

// Writes toPaper only on success; after false it still holds what the caller put there.
bool vltViewportModelToPaper(AcDbDatabase* db, const AcDbObjectId& viewportId, AcGeMatrix3d& toPaper) {
  try {
    VLT_DOZTransactionManager manager(db);
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, viewportId, AcDb::kForRead);
    VLT_ASSERT_STATUS(es);
    // The cast gives null for an object of another class, so an id that is not a viewport's ends
    // in false like a failed open.
    const AcDbViewport* viewport = es == Acad::eOk ? AcDbViewport::cast(object) : nullptr;
    if (viewport == nullptr) return false;
    modelspace2paperspace(viewport, toPaper);
    return true;
  } catch (const std::runtime_error&) {
    // No access to the drawing.
    return false;
  }
}
