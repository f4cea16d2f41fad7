// The carpet's host operations besides drawing and filing: erasing, deep
// cloning, its automation class and the audit.
#include "db/dbaudit.h"
#include "mfc/messagebox.h"
#include "vltbase/docdata.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetautomation.h"
#include "vltcarpet/steelbar.h"
#include "vltmodulekit/guard.h"

#include <set>

Acad::ErrorStatus VLT_CROLMAT_Carpet::subErase(Adesk::Boolean erasing) {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app != nullptr) app->beforeCarpetErase();
  if (erasing) {
    if (app != nullptr) app->carpetErased(objectId());
    getPositionManagement().retractBPositions();
  } else {
    getPositionManagement().transferExistingPositionsToB();
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                   Adesk::Boolean) const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    clone = nullptr;
  });
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subGetClassID(GUID* id) const {
  if (id != nullptr) *id = vlt::carpet::kCarpetAutomationClassId;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::audit(AcDbAuditInfo* info) {
  if (info == nullptr) return Acad::eOk;
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // A frame whose z axis points down: the carpet lies mirror-inverted.
    AcGePoint3d origin;
    AcGeVector3d x;
    AcGeVector3d y;
    AcGeVector3d z;
    m_coordSystem.getCoordSystem(origin, x, y, z);
    if (z.dotProduct(AcGeVector3d::kZAxis) < 0.0) {
      info->errorsFound(1);
      if (info->fixErrors()) {
        m_coordSystem.setCoordSystem(origin, -x, y, -z);
        m_definition.mirrorXDirections();
        m_realisation.mirrorXDirections();
        info->errorsFixed(1);
        info->requestRegen();
        // Once per drawing: the carpet's own.
        static VLT_CDocData<bool> told(false);
        bool& shown = told.get(database());
        if (!shown) {
          AfxMessageBox(VLT_CROLMAT_ARX_Interface::getStringFromResource(1204).GetString(), MB_OK);
          shown = true;
        }
      }
    }
    // Each part once, the manual layer aside; the last failing status holds.
    Acad::ErrorStatus status = Acad::eOk;
    const auto keep = [&status](Acad::ErrorStatus es) {
      if (es != Acad::eOk) status = es;
    };
    keep(m_realisation.audit(info));
    keep(m_basic.audit(info));
    keep(m_definition.audit(info));
    for (VLT_CROLMAT_AdditionalReinforcement* layer : m_additionalLayers) {
      if (layer != nullptr) keep(layer->audit(info));
    }
    if (info->fixErrors()) {
      assertWriteEnabled(true, true);
      double left = m_definition.leftEdge();
      double right = m_definition.rightEdge();
      m_realisation.calculateBarEdges(left, right);
      m_definition.setEdges(left, right);
    }
    // Realised bars that lost their steel bars get bars of the manual layer.
    std::set<VLT_CROLMAT_SteelbarRealisation*> orphans;
    m_realisation.auditOrphanedBars(orphans, info);
    if (info->fixErrors()) {
      for (VLT_CROLMAT_SteelbarRealisation* orphan : orphans) {
        AcGePoint2d start;
        AcGePoint2d end;
        orphan->pointsAnchorage(start, end);
        auto* bar = new VLT_CROLMAT_Steelbar(this, start, end, false, false, orphan->diameter(), nullptr);
        m_manual.addBar(bar);
        // The layer owns it from now on: a bar of no layer is its creator's
        // to free, and none would once the realised bar and the layer let go.
        bar->owner(&m_manual);
        bar->descriptor(orphan->descriptor());
        orphan->reconnect(VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>(bar));
        info->errorsFixed(1);
        info->requestRegen();
      }
    }
    return status;
  });
}
