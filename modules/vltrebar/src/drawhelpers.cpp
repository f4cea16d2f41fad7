// Questions the module's drawings ask of their draw context.
#include "vltrebar/drawhelpers.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "gi/gicontext.h"
#include "gi/gidraw.h"

int vltIsPlotOrSave(AcGiCommonDraw* draw) {
  if (draw == nullptr) return 0;
  if (draw->regenType() == kAcGiSaveWorldDrawForProxy) return 1;
  AcGiContext* context = draw->context();
  if (context != nullptr && context->isPlotGeneration()) return 1;
  // A drawing being saved makes its preview image.
  const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr && db->thumbnailBitmap() != nullptr ? 1 : 0;
}

void vltSetSelectionMarker(const AcGiCommonDraw* draw, int marker) {
  if (draw == nullptr) return;
  draw->subEntityTraits().setSelectionMarker(marker);
}
