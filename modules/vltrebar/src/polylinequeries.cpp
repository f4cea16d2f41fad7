// Answers the module's entities give alike.
#include "vltrebar/polylinequeries.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbpl.h"
#include "gi/gidraw.h"
#include "vltbase/drawqueries.h"
#include "vltbase/drawscaler.h"
#include "vltbase/hostservices.h"
#include "vltbase/ostream.h"
#include "vltbase/setupaccess.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/resources.h"
#include "vltrebar/viewobject.h"

namespace vlt::rebar {

// Gives the module's entities shared answers to host queries: closest point, distance, proxy
// graphics, postponed redraw and drawing under the drawing's scale. The functions keep no state of
// their own; the caller holds the toldLast flag between calls.
Acad::ErrorStatus closestPointOrBreakNotice(const AcDbPolyline& entity, const AcGePoint3d& given,
                                            AcGePoint3d& closest, bool extend, bool& toldLast) {
  if (vltGetCurrentCmd() != L"BREAK") return vlt_getClosestPointTo(&entity, given, closest, extend ? 1 : 0);
  // The flag flips on each refusal, so every second one is silent: starting from false, the first
  // call warns, the second does not, the third warns again.
  toldLast = !toldLast;
  if (toldLast) {
    CString text;
    vlt_loadResString(text, 40075, L"Mit dem BRUCH Kommando k\u00f6nnen keine Bewehrungsobjekte bearbeitet werden");
    vltBeep << text << kVltWarning;
  }
  entity.AcDbPolyline::getStartPoint(closest);
  return Acad::eNotApplicable;
}

Acad::ErrorStatus distAtParamAtLeast(const AcDbPolyline& entity, double param, double& dist) {
  const Acad::ErrorStatus es = entity.AcDbPolyline::getDistAtParam(param, dist);
  // The floor applies whatever the status is, so a distance of 0.0 at the start comes back as
  // 0.00001.
  if (dist < 0.00001) dist = 0.00001;
  return es;
}

bool proxyGraphicsWanted() {
  if (vlt_getSaveProxy() == 0) return false;
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) {
    const int mode = app->getProxySaveMode();
    if (mode == 1 || mode == 5) return false;
  }
  return true;
}

bool redrawnOnceLoaded(AcDbEntity* entity) {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  // Only a paper space layout (tilemode off) that is still loading postpones the entity; true
  // means it was queued.
  if (VLT_CAcMeshField::getLoadComplete() != 0 || working == nullptr || working->tilemode()) return false;
  VLT_CAcMeshField::addObject2Redraw(entity);
  return true;
}

void drawAtDrawingScale(AcGiWorldDraw* draw, const std::function<void()>& body) {
  const VLT_CDrawScaler current(nullptr);
  draw->geometry().pushModelTransform(VLT_CDrawScaler::getScaleMatrix());
  body();
  draw->geometry().popModelTransform();
}

}  // namespace vlt::rebar
