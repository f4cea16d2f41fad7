// Layouts: paper space drawn with the model seen through each of its
// viewports, and the model through one viewport alone.
#include "display/display.h"

#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"

#include <vector>

namespace vlt::display {

namespace {

// What a viewport shows of the model; false when it shows nothing (off,
// the layout's own view, or not a viewport).
bool viewOf(AcDbObjectId viewportId, Display::ViewportView& view) {
  AcDbViewport* vp = nullptr;
  if (acdbOpenObject(vp, viewportId, AcDb::kForRead) != Acad::eOk) return false;
  const bool shows = vp->isOn() && vp->number() != 1;
  if (shows) {
    view.viewportId = viewportId;
    view.modelToPaper = vp->modelToPaperTransform();
    AcGePoint3dArray outline;
    vp->getClipBoundary(outline);
    for (int i = 0; i < outline.length(); ++i) view.clip.push_back(outline[i]);
    AcDbObjectIdArray frozen;
    vp->getFrozenLayerList(frozen);
    for (int i = 0; i < frozen.length(); ++i) view.frozenLayers.push_back(frozen[i]);
  }
  vp->close();
  return shows;
}

}  // namespace

Acad::ErrorStatus Display::drawLayout(AcDbObjectId layoutBlockId) {
  AcDbBlockTableRecord* block = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(block, layoutBlockId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbDatabase* db = block->database();
  const std::vector<AcDbObjectId> ids = block->entityIds();
  block->close();
  es = drawBlock(layoutBlockId);
  if (es != Acad::eOk || db == nullptr || layoutBlockId == db->modelSpaceId()) return es;
  for (const AcDbObjectId& id : ids) {
    if (id.isErased() || id.objectClass() == nullptr || !id.objectClass()->isDerivedFrom(AcDbViewport::desc()))
      continue;
    ViewportView view;
    if (viewOf(id, view)) drawBlockThrough(db->modelSpaceId(), view);
  }
  return Acad::eOk;
}

Acad::ErrorStatus Display::drawViewport(AcDbObjectId viewportId) {
  AcDbViewport* vp = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(vp, viewportId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbDatabase* db = vp->database();
  vp->close();
  if (db == nullptr) return Acad::eNoDatabase;
  ViewportView view;
  if (!viewOf(viewportId, view)) return Acad::eNotApplicable;
  return drawBlockThrough(db->modelSpaceId(), view);
}

}  // namespace vlt::display
