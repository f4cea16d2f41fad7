// How a slab shows: its plug-ins decide whether it is drawn; then the
// border and what each plug-in draws, with the origin at the centre of the
// slab's extents. Drawn per viewport; proxy graphics only when the drawing
// keeps them.
#include "plugins.h"
#include "gi/gi.h"
#include "vltbase/setupaccess.h"
#include "vltmodulekit/guard.h"
#include "vltslabparts/slabobject.h"

bool VLT_CSlabObject::showObject(AcGiCommonDraw* draw) const {
  bool hidden = false, decided = false;
  vlt::slabparts::visitPlugins(m_mapPlugins, VLT_CSlabObjectPlugin::desc(), [&](const CString&, AcDbObject& object) {
    bool hide = false, show = false;
    static_cast<VLT_CSlabObjectPlugin&>(object).showObject(draw, hide, show);
    if (show) {
      decided = true;
      return false;
    }
    hidden = hidden || hide;
    return true;
  });
  return !hidden || decided;
}

void VLT_CSlabObject::commonDraw(AcGiCommonDraw* draw) {
  if (!showObject(draw)) return;
  if (auto* world = AcGiWorldDraw::cast(draw)) {
    VLT_CAreaObject::subWorldDraw(world);
  } else if (auto* viewport = AcGiViewportDraw::cast(draw)) {
    VLT_CAreaObject::subViewportDraw(viewport);
  }
  const vlt::slabparts::CentredOrigin origin(draw->geometry(), *this);
  vlt::slabparts::visitPlugins(m_mapPlugins, VLT_CSlabObjectPlugin::desc(), [&](const CString&, AcDbObject& object) {
    static_cast<VLT_CSlabObjectPlugin&>(object).commonDraw(draw);
    return true;
  });
}

Adesk::Boolean VLT_CSlabObject::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CSlabObject::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] { commonDraw(draw); });
}

void VLT_CSlabObject::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] {
    if (vlt_getSaveProxyFromSetup(databaseToUse())) commonDraw(draw);
  });
}
