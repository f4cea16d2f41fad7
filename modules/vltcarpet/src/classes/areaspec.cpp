// The area display entity: construction, the plans it is shown in, and an
// entity protocol that offers nothing to pick, move or explode.
#include "classes/registration.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltcarpet/areaspec.h"
#include "vltmodulekit/guard.h"

VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_AreaSpec, AcDbEntity, 0, L"VLT_ROLMAT_AREA_SPEC")

VLT_CROLMAT_AreaSpec::VLT_CROLMAT_AreaSpec(const CString& concreteMaterial, bool oldAreas)
    : VLT_CROLMAT_AreaSpec(AcGeMatrix3d::kIdentity, concreteMaterial, oldAreas) {}

// The shorter constructor ends here too, with the identity matrix, so its area is drawn in the
// coordinates it is stored in. The embedded area starts with a null object id.
VLT_CROLMAT_AreaSpec::VLT_CROLMAT_AreaSpec(const AcGeMatrix3d& transform, const CString& concreteMaterial,
                                           bool oldAreas)
    : m_matTransform(transform), m_area(concreteMaterial, AcDbObjectId::kNull), m_bOldAreas(oldAreas) {}

VLT_CROLMAT_AreaSpec::~VLT_CROLMAT_AreaSpec() = default;

// Only the four flags change; showMe weighs them against the viewport's plan record at the next
// draw.
void VLT_CROLMAT_AreaSpec::show(bool lowerXsi, bool lowerEta, bool upperXsi, bool upperEta) {
  m_bShowLowerXsi = lowerXsi;
  m_bShowLowerEta = lowerEta;
  m_bShowUpperXsi = upperXsi;
  m_bShowUpperEta = upperEta;
}

void VLT_CROLMAT_AreaSpec::shown(bool& lowerXsi, bool& lowerEta, bool& upperXsi, bool& upperEta) const {
  lowerXsi = m_bShowLowerXsi;
  lowerEta = m_bShowLowerEta;
  upperXsi = m_bShowUpperXsi;
  upperEta = m_bShowUpperEta;
}

// Nothing is examined or repaired, and the audit record is not written to.
Acad::ErrorStatus VLT_CROLMAT_AreaSpec::audit(AcDbAuditInfo*) { return Acad::eOk; }

bool VLT_CROLMAT_AreaSpec::deleteArea(int marker) {
  // Write access is asserted before the embedded area changes, so that the database can record the
  // entity's earlier state for undo. The other deletions keep the same order.
  assertWriteEnabled();
  return m_area.deleteArea(marker);
}

void VLT_CROLMAT_AreaSpec::deleteArea(const VLT_CROLMAT_Area::ReinforcementArea& area) {
  assertWriteEnabled();
  m_area.deleteArea(area);
}

void VLT_CROLMAT_AreaSpec::deleteHole(int marker) {
  assertWriteEnabled();
  m_area.deleteHole(marker);
}

// Fills `record` for the viewport even when the answer is false. Each value but No counts as
// wanted, so an undecided setting does not hide anything. Layer and direction must both be wanted
// together with the flag of just that pair: a record for the lower layer in xsi alone depends on
// m_bShowLowerXsi, and the three other flags have no say.
bool VLT_CROLMAT_AreaSpec::showMe(AcDbObjectId viewportId, VLT_CROLMAT_PaperSpaceDefinition::Def& record) const {
  VLT_DOZTransactionManager transactions(acdbHostApplicationServices()->workingDatabase());
  record = VLT_CROLMAT_PaperSpaceDefinition::instance().getDefForId(viewportId);
  const bool lower = record.lowerLayer != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  const bool upper = record.upperLayer != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  const bool xsi = record.xsiDirection != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  const bool eta = record.etaDirection != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  return (lower && xsi && m_bShowLowerXsi) || (lower && eta && m_bShowLowerEta) || (upper && xsi && m_bShowUpperXsi) ||
         (upper && eta && m_bShowUpperEta);
}

// The false return makes the host call subViewportDraw for each viewport, which is needed because
// the plan shown differs from one to the next.
Adesk::Boolean VLT_CROLMAT_AreaSpec::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CROLMAT_AreaSpec::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    draw->subEntityTraits().setSelectionMarker(1);
    draw->subEntityTraits().setLayer(layerId());
    VLT_CROLMAT_PaperSpaceDefinition::Def record;
    const AcDbObjectId viewport = draw->viewportObjectId();
    // A viewport whose plan excludes the area gets no geometry at all.
    if (!showMe(viewport, record)) return;
    drawEmbeddedArea(draw, viewport, record);
  });
}

// Draws the picture that is stored for programs without this class, and only while the proxy
// setting is on. There is no viewport at a save, so the plan record is the one found for the null
// id, and drawEmbeddedArea keeps its twist of 0 and scale of 0.02.
void VLT_CROLMAT_AreaSpec::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  if (vlt_getSaveProxy() == 0) return;
  vlt::kit::shieldedVoid([&] {
    draw->subEntityTraits().setSelectionMarker(1);
    draw->subEntityTraits().setLayer(layerId());
    VLT_CROLMAT_PaperSpaceDefinition::Def record;
    if (!showMe(AcDbObjectId::kNull, record)) return;
    drawEmbeddedArea(draw, AcDbObjectId::kNull, record);
  });
}

// The record comes by value, so switching checkPlan on here does not reach the caller's copy.
void VLT_CROLMAT_AreaSpec::drawEmbeddedArea(AcGiCommonDraw* draw, const AcDbObjectId& viewportId,
                                            VLT_CROLMAT_PaperSpaceDefinition::Def record) {
  // Outside the plans the model-space switch shows the area as on a check plan.
  if (m_bShowInModelSpace && record.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && record.layingPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && record.checkPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No)
    record.checkPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
  double twist = 0.0;
  double scale = 0.02;
  AcDbViewport* viewport = nullptr;
  // A viewport that is missing or does not open leaves twist and scale at their defaults.
  // Otherwise the custom scale is divided by 1000: 20 gives 0.02, the same as the default. The
  // viewport is closed before the drawing starts, so it is not held open meanwhile.
  if (viewportId.isValid() && acdbOpenObject(viewport, viewportId, AcDb::kForRead) == Acad::eOk) {
    twist = viewport->twistAngle();
    scale = viewport->customScale() / 1000.0;
    viewport->close();
  }
  // The area draws in its own coordinates and the pushed matrix places it. Push and pop must stay
  // paired, or whatever is drawn next would inherit this transform.
  draw->rawGeometry()->pushModelTransform(m_matTransform);
  m_area.drawPlan(draw, viewportId, twist, record, scale);
  draw->rawGeometry()->popModelTransform();
}

void VLT_CROLMAT_AreaSpec::subList() const {
  vlt::kit::shieldedVoid([&] { AcDbEntity::subList(); });
}

// Success with untouched arrays means that the entity has no points to snap to.
Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                          const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                          AcDbIntArray&) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    return Acad::eOk;
  });
}

// The matrix is ignored and m_matTransform stays as it was; the status tells the host that the
// entity does not take part in a move, rotation or scaling.
Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subTransformBy(const AcGeMatrix3d&) {
  assertWriteEnabled();
  return Acad::eNotApplicable;
}

// The array is left as it came, so there are no pieces to put in the entity's place.
Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subExplode(AcDbVoidPtrArray&) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    return Acad::eOk;
  });
}

// No grips are added, and subMoveGripPointsAt accordingly accepts indices without acting on them.
// The stretch point pair below works the same way.
Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subGetStretchPoints(AcGePoint3dArray&) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subMoveStretchPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    return Acad::eOk;
  });
}

// The extents are not touched: a caller that passes a fresh box gets it back still empty, despite
// the eOk, and must be ready for that.
Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subGetGeomExtents(AcDbExtents&) const {
  assertReadEnabled();
  return Acad::eOk;
}

// `points` stays unchanged, and the status separates this case from an intersection that was
// computed and found nothing.
Acad::ErrorStatus VLT_CROLMAT_AreaSpec::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                         Adesk::GsMarker, Adesk::GsMarker) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    return Acad::eNotImplementedYet;
  });
}
