/*
 * Gives the frame and laying drawings their common preliminaries: whether to draw at all, which
 * viewport id to file a label position under, and how to turn a style entry into something
 * drawable. The free functions hold no state and report failure through their result or by leaving
 * the argument alone.
 */
#include "detailframes/drawing.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawscaler.h"
#include "vltbase/textorient.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/styleentries.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/viewobject2arx.h"

namespace vlt::rebar::frames {

bool drawingSuppressed() {
  VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt();
  return (app != nullptr && app->isDrawSuppressed()) || VLT_CViewObject::getExportLayoutIsActive();
}

bool waitsForLoading(AcDbEntity* entity) {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  // An entity is put off only while loading is incomplete and the working drawing shows a layout;
  // with tilemode on it is drawn at once.
  if (VLT_CAcMeshField::getLoadComplete() != 0 || working == nullptr || working->tilemode()) return false;
  VLT_CAcMeshField::addObject2Redraw(entity);
  return true;
}

AcDbObjectId viewportKey(AcGiCommonDraw* draw) {
  if (vlt_IsAcGiViewportDrawImp(draw) != 0) {
    if (auto* viewportDraw = AcGiViewportDraw::cast(draw)) return viewportDraw->viewportObjectId();
  }
  return vltGetCurViewportObjectIdDBX();
}

void loadTextStyle(AcGiTextStyle& style, const VLT_CStyleText& entry, AcDbDatabase* db) {
  try {
    fromAcDbTextStyle(style, entry.m_TextStyle.GetString(), db);
    style.loadStyleRec(nullptr);
  } catch (...) {
    // A text style that cannot be loaded leaves the default style.
  }
}

AcDbObjectId linetypeNamed(AcDbDatabase* db, const CString& name) {
  AcDbLinetypeTable* table = nullptr;
  if (db == nullptr || db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr)
    return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (table->getAt(name.GetString(), id) != Acad::eOk) id = AcDbObjectId::kNull;
  // The table is closed on both outcomes of the lookup; the id stays valid after that.
  VLT_ASSERT_STATUS(table->close());
  return id;
}

ScaledModelTransform::ScaledModelTransform(AcGiWorldDraw* draw) : m_draw(draw) {
  // Push and pop test the same pointer, so a null context does neither and the transform stack
  // stays balanced.
  if (m_draw != nullptr) m_draw->geometry().pushModelTransform(VLT_CDrawScaler::getScaleMatrix());
}

ScaledModelTransform::~ScaledModelTransform() {
  if (m_draw != nullptr) m_draw->geometry().popModelTransform();
}

}  // namespace vlt::rebar::frames
