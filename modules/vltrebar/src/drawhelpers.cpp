// Questions the module's drawings ask of their draw context.
#include "vltrebar/drawhelpers.h"

#include "gi/gicontext.h"
#include "gi/gidraw.h"

int vltIsPlotOrSave(AcGiCommonDraw* draw) {
  if (draw == nullptr) return 0;
  if (draw->regenType() == kAcGiSaveWorldDrawForProxy) return 1;
  AcGiContext* context = draw->context();
  return context != nullptr && context->isPlotGeneration() ? 1 : 0;
}
