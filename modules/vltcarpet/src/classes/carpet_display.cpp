// The carpet on the plans and under the editor: drawn per viewport by its
// parts under the plan matrix of the viewport's plan record, its extents,
// grips and stretch points counted on across the parts, transformation
// (message 1193 for a carpet linked to an FE object the application does
// not confirm), intersection with the area's outline, sub-entities of the
// realised bars (marker 100 + descriptor), no snap points, no explosion,
// and the listing.
#include "acad/commandline.h"
#include "gi/worldasviewportdraw.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbextents.h"
#include "db/dbpl.h"
#include "db/dbsubent.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "mfc/messagebox.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/drawscaler.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cwctype>
#include <memory>

namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
// Handed to the shield as the status for an override whose body fails.
constexpr Acad::ErrorStatus kFailed = Acad::eNotApplicable;

// Reports a bad status but does not stop or return it, so callers still have to test the status
// before they use what was opened.
void check(Acad::ErrorStatus es) { VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es)); }

// The viewport the application works in; none without it.
AcDbObjectId currentViewport() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  return app != nullptr ? app->currentViewport() : AcDbObjectId::kNull;
}

// Without a valid viewport, as when the application is absent, the fixed 0.02 applies. That
// corresponds to a viewport scale of 20, for 20 / 1000 = 0.02.
double viewportScaleOf(const AcDbObjectId& viewport) {
  return viewport.isValid() ? vltGetViewportScale(viewport) / 1000.0 : 0.02;
}

// The scale of the first layout viewport with a plan record of its own
// that shows the carpet, so that the proxy picture's texts come out on
// paper as the viewport draw sizes them; the model's 0.02 without one.
// Only the layouts' paper spaces are searched (model space holds the
// drawing's entities, no sheet's viewports), and of their entities only the
// viewports are opened: each carpet of a drawing asks this on its save.
double proxyScaleOf(const VLT_CROLMAT_Carpet& carpet) {
  AcDbDatabase* db = carpet.database();
  double scale = 0.02;
  // A carpet that is not in a drawing has no layouts to search and keeps the default.
  if (db == nullptr) return scale;
  vlt::kit::shieldedVoid([&] {
    VLT_DOZTransactionManager tm(db, false);
    AcDbObject* object = nullptr;
    if (tm.getObject(object, db->blockTableId(), AcDb::kForRead, false, true) != Acad::eOk) return;
    const auto* table = AcDbBlockTable::cast(object);
    if (table == nullptr) return;
    for (const AcDbObjectId& recordId : table->recordIds()) {
      if (tm.getObject(object, recordId, AcDb::kForRead, false, true) != Acad::eOk) continue;
      const auto* record = AcDbBlockTableRecord::cast(object);
      // Ordinary block definitions are skipped along with model space, since only a layout's
      // record holds the viewports of a sheet.
      if (record == nullptr || !record->isLayout() || recordId == db->modelSpaceId()) continue;
      for (const AcDbObjectId& id : record->entityIds()) {
        if (id.isNull() || id.isErased()) continue;
        const AcRxClass* kind = id.objectClass();
        // The class is read from the id, so entities of other kinds are passed over without being
        // opened.
        if (kind == nullptr || !kind->isDerivedFrom(AcDbViewport::desc())) continue;
        if (tm.getObject(object, id, AcDb::kForRead, false, true) != Acad::eOk) continue;
        const auto* viewport = AcDbViewport::cast(object);
        // Number 1 is the paper space's own overall viewport, and an inactive viewport has a
        // negative number; neither is a window onto the model.
        if (viewport == nullptr || viewport->number() <= 1) continue;
        Def def;
        // The raw lookup comes first to drop viewports that have no plan record of their own. Only
        // then does showMe decide whether that plan includes this carpet.
        if (!VLT_CROLMAT_PaperSpaceDefinition::instance().getDefForIdRaw(id, def) || !carpet.showMe(id, def)) continue;
        // Read here and from the carpet's own setup: the working database may be another.
        scale = vlt_getScaleFacFromSetup(db) * viewport->customScale() / 1000.0;
        // Leaves the lambda with the first match, so later viewports with other scales have no
        // influence. `scale` is captured by reference and keeps its value outside.
        return;
      }
    }
  });
  return scale;
}

// Only a clear Yes counts, for the production plan as well as against it. A record that says Yes
// to both production and laying plan is not a production plan here, and the carpet is then shown
// at its place in the building.
bool isProductionPlan(const Def& def) {
  return def.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && def.layingPlan != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && def.checkPlan != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
}

// The entries off the diagonal stay those of the identity matrix.
AcGeMatrix3d diagonal(double x, double y, double z) {
  AcGeMatrix3d m;
  m(0, 0) = x;
  m(1, 1) = y;
  m(2, 2) = z;
  return m;
}

// Compares without regard to case, and both names must end together: "*Model_Space" matches
// "*MODEL_SPACE", while a longer name that merely starts the same does not. A null name matches
// nothing.
bool sameName(const wchar_t* name, const wchar_t* wanted) {
  if (name == nullptr) return false;
  for (; *name != 0 && *wanted != 0; ++name, ++wanted) {
    if (std::towupper(*name) != std::towupper(*wanted)) return false;
  }
  return *name == 0 && *wanted == 0;
}

}  // namespace

// A production plan shows the carpet by itself, scaled from the settings and without its position
// in the building; each other plan uses the carpet's coordinate system. `forDrawing` matters only
// for a carpet that lies upside down on a production plan.
AcGeMatrix3d VLT_CROLMAT_Carpet::planMatrix(const Def& def, bool forDrawing) const {
  if (!isProductionPlan(def)) return m_coordSystem;
  const AcGeMatrix3d scaled = AcGeMatrix3d::scaling(getProperties().scale());
  AcGePoint3d origin;
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  m_coordSystem.getCoordSystem(origin, x, y, z);
  // A z axis that points up or lies exactly level counts as upright. For the other case, take the
  // point (2, 3, 1) before scaling: it is drawn at (-2, 3, -1) but measured at (-2, 3, 1). On
  // paper x and y agree, so grips and extents meet the drawn lines.
  if (z.dotProduct(AcGeVector3d::kZAxis) >= 0.0) return scaled;
  // Upside down: turned half about y to draw, mirrored in x to measure.
  return scaled * (forDrawing ? diagonal(-1, 1, -1) : diagonal(-1, 1, 1));
}

// Both outputs are set even when the result is false. The move overrides rely on this, as they go
// on without looking at the result.
bool VLT_CROLMAT_Carpet::currentPlan(AcGeMatrix3d& matrix, double& viewportScale) const {
  const AcDbObjectId viewport = currentViewport();
  Def def;
  const bool shown = showMe(viewport, def);
  matrix = planMatrix(def, false);
  viewportScale = viewportScaleOf(viewport);
  return shown;
}

// The false return makes the host ask for subViewportDraw in each viewport, where the plan record
// is known.
Adesk::Boolean VLT_CROLMAT_Carpet::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CROLMAT_Carpet::subViewportDraw(AcGiViewportDraw* draw) { drawPlans(draw, 0.02); }

// Serves both the screen and the proxy picture. `unviewedScale` is used only when the draw has no
// valid viewport id; otherwise the viewport's own scale counts.
void VLT_CROLMAT_Carpet::drawPlans(AcGiViewportDraw* draw, double unviewedScale) {
  if (draw == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    { const VLT_CDrawScaler refreshed(draw); }
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setSelectionMarker(1);
    traits.setLayer(layerId());
    const AcDbObjectId viewportId = draw->viewportObjectId();
    Def def;
    // Returns before the transform is pushed, so there is nothing to take back.
    if (!showMe(viewportId, def)) return;
    double twist = 0.0;
    // The twist stays 0 without a viewport or when it does not open. The transaction lives only in
    // this block and is over before the parts begin to draw.
    if (viewportId.isValid()) {
      VLT_DOZTransactionManager transaction(acdbHostApplicationServices()->workingDatabase());
      AcDbObject* object = nullptr;
      const Acad::ErrorStatus es = transaction.getObject(object, viewportId, AcDb::kForRead, false);
      check(es);
      if (const AcDbViewport* viewport = es == Acad::eOk ? AcDbViewport::cast(object) : nullptr) {
        twist = viewport->twistAngle();
      }
    }
    draw->geometry().pushModelTransform(planMatrix(def, true));
    const double scale = viewportId.isValid() ? vltGetViewportScale(draw) / 1000.0 : unviewedScale;
    const bool dragging = draw->isDragging();
    // The parts draw from bottom to top, with the definition's top portion last. A part that
    // returns true ends the chain, and the ones after it are not drawn. The result is held in a
    // variable instead of returned, because the transform has to be popped in either case.
    const bool stopped = m_definition.worldDraw(draw, dragging, twist, def, scale) ||
                         m_basic.worldDraw(draw, dragging, twist, def, scale) ||
                         m_realisation.worldDraw(draw, dragging, twist, def, scale) ||
                         m_definition.worldDrawTop(draw, dragging, twist, def, scale);
    (void)stopped;
    draw->geometry().popModelTransform();
  });
}

void VLT_CROLMAT_Carpet::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  if (draw == nullptr || vlt_getSaveProxy() == 0) return;
  // The parts know only viewport drawing, so the world draw is wrapped to look like one. The scale
  // then comes from a layout that shows the carpet, as a save has no current viewport to ask.
  vlt::gi::WorldAsViewportDraw viewport(*draw);
  drawPlans(&viewport, proxyScaleOf(*this));
}

// A carpet hidden in the current viewport adds nothing and still reports eOk, so the extents stay
// as the caller passed them.
Acad::ErrorStatus VLT_CROLMAT_Carpet::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  const AcDbObjectId viewport = currentViewport();
  Def def;
  if (showMe(viewport, def)) getGeomExtentsForViewport(extents, def, viewportScaleOf(viewport), true);
  return Acad::eOk;
}

// The parts extend one and the same box, so whatever it already holds is kept. Labels are left out
// for the realised bars only; the basic and definition parts are asked the same way in both cases.
void VLT_CROLMAT_Carpet::collectExtents(AcDbExtents& extents, const AcGeMatrix3d& m, const Def& def,
                                        double viewportScale, bool withLabels) const {
  if (withLabels) {
    m_realisation.getGeomExtents(extents, m, def, viewportScale);
  } else {
    m_realisation.getGeomExtentsWithoutLabels(extents, m, def, viewportScale);
  }
  m_basic.getGeomExtents(extents, m, def, viewportScale);
  m_definition.getGeomExtents(extents, m, def, viewportScale);
}

void VLT_CROLMAT_Carpet::getGeomExtentsForViewport(AcDbExtents& extents, const Def& def, double viewportScale,
                                                   bool withLabels) const {
  assertReadEnabled();
  // Works on a copy of the record, so the caller's one is not altered by the visibility test.
  Def copy = def;
  if (!showMe(copy)) return;
  collectExtents(extents, planMatrix(copy, false), copy, viewportScale, withLabels);
}

// Gives centre, width and height instead of a box. When the plan does not show the carpet, the
// three outputs are left as they were, so the caller should set them beforehand.
void VLT_CROLMAT_Carpet::getGeomExtentsForViewport(AcGePoint3d& centre, double& width, double& height, const Def& def,
                                                   double viewportScale, bool withLabels) const {
  assertReadEnabled();
  Def copy = def;
  if (!showMe(copy)) return;
  AcGeMatrix3d m = m_coordSystem;
  const bool production = isProductionPlan(copy);
  if (production) {
    // Turns the carpet so that the definition direction lies along x and the roll direction along
    // y. On a production plan the width is thus measured along the definition direction and the
    // height along the roll, however the carpet lies in the building. Unlike planMatrix, this
    // applies no scale from the settings.
    m = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, definitionDirection(), rollDirection(),
                                    AcGeVector3d(AcGeVector3d::kZAxis).transformBy(m_coordSystem),
                                    AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                    AcGeVector3d::kZAxis);
  }
  AcDbExtents box;
  collectExtents(box, m, copy, viewportScale, withLabels);
  const AcGePoint3d lo = box.minPoint();
  const AcGePoint3d hi = box.maxPoint();
  // A box from (0, 0) to (4, 2) gives the centre (2, 1), width 4 and height 2.
  centre = lo + (hi - lo) / 2.0;
  width = std::abs(lo.x - hi.x);
  height = std::abs(lo.y - hi.y);
  // The centre was found in the turned system and has to go back. With the definition direction
  // along world y and the roll along negative x, (2, 1) becomes (-1, 2). Width and height stay in
  // the turned system.
  if (production) centre.transformBy(m.inverse());
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                                       AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(kFailed, [&] {
    assertReadEnabled();
    AcGeMatrix3d m;
    double scale = 0.02;
    if (!currentPlan(m, scale)) return Acad::eOk;
    // One counter runs through the three parts, so a grip's index depends on the parts before it:
    // if the realisation has three grips and the basic part two, the definition's first has index
    // 5. subMoveGripPointsAt must visit the parts in the same order, or a drag would move the
    // wrong grip.
    int counter = 0;
    m_realisation.getGripPoints(points, osnapModes, geomIds, m, scale, counter);
    m_basic.getGripPoints(points, osnapModes, geomIds, m, scale, counter);
    m_definition.getGripPoints(points, osnapModes, geomIds, m, scale, counter);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(kFailed, [&] {
    assertWriteEnabled();
    AcGeMatrix3d m;
    double scale = 0.02;
    // The visibility result is not needed here, since the matrix and scale are filled in either
    // way.
    currentPlan(m, scale);
    // The offset arrives in the coordinates of the plan as shown; the parts get the inverse to
    // bring it back into the carpet's own.
    const AcGeMatrix3d inverse = m.inverse();
    // During a drag the host works on a temporary clone without an object id. The parts are told
    // so, and the steel lists are repainted only for the carpet that is in the drawing.
    const bool resident = objectId().isValid();
    int counter = 0;
    m_realisation.moveGripPointsAt(indices, offset, inverse, scale, resident, counter);
    m_basic.moveGripPointsAt(indices, offset, inverse, scale, resident, counter);
    m_definition.moveGripPointsAt(indices, offset, inverse, scale, resident, counter);
    if (resident) repaintSteellists();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subGetStretchPoints(AcGePoint3dArray& points) const {
  return vlt::kit::shielded(kFailed, [&] {
    assertReadEnabled();
    AcGeMatrix3d m;
    double scale = 0.02;
    if (!currentPlan(m, scale)) return Acad::eOk;
    // Only the realisation and the basic part have stretch points; the definition takes no part.
    // subMoveStretchPointsAt has to keep to the same two parts in the same order, because the
    // indices are counted on across them.
    int counter = 0;
    m_realisation.getStretchPoints(points, m, scale, counter);
    m_basic.getStretchPoints(points, m, scale, counter);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(kFailed, [&] {
    assertWriteEnabled();
    AcGeMatrix3d m;
    double scale = 0.02;
    currentPlan(m, scale);
    const AcGeMatrix3d inverse = m.inverse();
    const bool resident = objectId().isValid();
    int counter = 0;
    m_realisation.moveStretchPointsAt(indices, offset, inverse, scale, resident, counter);
    m_basic.moveStretchPointsAt(indices, offset, inverse, scale, resident, counter);
    if (resident) repaintSteellists();
    return Acad::eOk;
  });
}

// Moves the carpet by changing its coordinate system alone; the parts keep their local coordinates
// and follow from it.
Acad::ErrorStatus VLT_CROLMAT_Carpet::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Linked when the area's display entity stands for an FE object; one that
  // does not open counts as not linked.
  bool linked = false;
  AcDbObjectId feObject;
  const AcDbObjectId specId = getArea().areaSpecId();
  if (specId.isValid()) {
    VLT_CROLMAT_AreaSpec* spec = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(spec, specId, AcDb::kForRead);
    check(es);
    if (es == Acad::eOk && spec != nullptr) {
      feObject = spec->getFEObject();
      linked = feObject.isValid();
      // The display entity is closed before the application is asked or the message appears, so it
      // is not held open while the user answers.
      spec->close();
    }
  }
  // A carpet still being created is moved without a question. For a linked one the message only
  // informs: the transformation is carried out after it all the same. An absent application counts
  // as not confirming.
  if (!isNewObject() && linked) {
    VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
    if (app == nullptr || !app->confirmTransform(feObject)) {
      AfxMessageBox(VLT_CROLMAT_ARX_Interface::getStringFromResource(1193).GetString(), MB_OK);
    }
  }
  // The new transform stands on the left, so it acts in world coordinates after the carpet's own
  // placement. With the origin at (5, 0), a shift by (10, 0) gives (15, 0) even for a rotated
  // carpet; the other order would shift along the carpet's own axes.
  m_coordSystem = xform * m_coordSystem;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                       AcGePoint3dArray& points, Adesk::GsMarker thisMarker,
                                                       Adesk::GsMarker otherMarker) const {
  return vlt::kit::shielded(kFailed, [&] {
    assertReadEnabled();
    const int a = static_cast<int>(thisMarker);
    const int b = static_cast<int>(otherMarker);
    m_realisation.intersectWith(other, type, points, a, b, m_coordSystem);
    m_basic.intersectWith(other, type, points, a, b, m_coordSystem);
    m_definition.intersectWith(other, type, points, a, b, m_coordSystem);
    AcDbPolyline outline;
    unsigned int at = 0;
    // `at` goes up only when a vertex was accepted, so a rejected one is left out and the indices
    // of those after it stay without a gap, as addVertexAt requires.
    for (const AcGePoint2d& p : getArea().getBoundaryPts()) {
      const Acad::ErrorStatus es = outline.addVertexAt(at, p);
      check(es);
      if (es == Acad::eOk) ++at;
    }
    // The boundary is in the carpet's plane and must be brought to world coordinates before it can
    // meet the other entity.
    check(outline.transformBy(m_coordSystem));
    // The points of the three parts are already in the array and the outline adds its own. The
    // status returned is the outline's alone.
    return outline.intersectWith(other, type, points, thisMarker, otherMarker);
  });
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                                                                  const AcGePoint3d& pickPoint,
                                                                  const AcGeMatrix3d& viewXform, int& numPaths,
                                                                  AcDbFullSubentPath*& paths, int numInserts,
                                                                  AcDbObjectId* entAndInsertStack) const {
  return vlt::kit::shielded(kFailed, [&] {
    assertReadEnabled();
    AcDbObjectIdArray idPath;
    // With an insert stack the path is taken from it. Without one the path would be just the
    // carpet's id, which is complete only if the carpet lies directly in model or paper space;
    // inside a block the inserts would be missing, and the call is refused.
    if (numInserts > 0 && entAndInsertStack != nullptr) {
      for (int i = 0; i < numInserts; ++i) idPath.append(entAndInsertStack[i]);
    } else {
      AcDbBlockTableRecord* owner = nullptr;
      if (acdbOpenObject(owner, ownerId(), AcDb::kForRead) != Acad::eOk || owner == nullptr) return Acad::eInvalidInput;
      const ACHAR* name = nullptr;
      owner->getName(name);
      // The names are compared before the record is closed, because `name` points to text that
      // belongs to the record.
      const bool space = sameName(name, L"*MODEL_SPACE") || sameName(name, L"*PAPER_SPACE");
      owner->close();
      if (!space) return Acad::eInvalidInput;
      idPath.append(objectId());
    }
    AcDbFullSubentPathArray collected;
    const unsigned long m = static_cast<unsigned long>(marker);
    const int kind = static_cast<int>(type);
    m_realisation.getSubentPathsAtGsMarker(m, kind, pickPoint, viewXform, collected, idPath, m_coordSystem);
    m_basic.getSubentPathsAtGsMarker(m, kind, pickPoint, viewXform, collected, idPath, m_coordSystem);
    m_definition.getSubentPathsAtGsMarker(m, kind, pickPoint, viewXform, collected, idPath, m_coordSystem);
    numPaths = collected.length();
    // The array is allocated with new[] and passes to the caller. When no part found a path,
    // numPaths is 0 and the array is empty but not null.
    paths = new AcDbFullSubentPath[static_cast<std::size_t>(numPaths)];
    for (int i = 0; i < numPaths; ++i) paths[i] = collected[i];
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                                  AcArray<Adesk::GsMarker>& markers) const {
  return vlt::kit::shielded(kFailed, [&] {
    assertReadEnabled();
    AcDbIntArray found;
    m_realisation.getGsMarkersAtSubentPath(path, found);
    m_basic.getGsMarkersAtSubentPath(path, found);
    m_definition.getGsMarkersAtSubentPath(path, found);
    // The parts collect plain ints while the host wants its own marker type, so each is converted
    // and appended behind whatever `markers` already holds.
    for (int i = 0; i < found.length(); ++i) markers.append(static_cast<Adesk::GsMarker>(found[i]));
    return Acad::eOk;
  });
}

AcDbEntity* VLT_CROLMAT_Carpet::subSubentPtr(const AcDbFullSubentPath& path) const {
  try {
    assertReadEnabled();
    AcGeMatrix3d m;
    const AcDbObjectIdArray& ids = path.objectIds();
    // Stops before the last id, which stands for the carpet itself and is no insert. The
    // transforms multiply in path order: inserts A and B before the carpet give A * B *
    // m_coordSystem, so the carpet's own placement acts first and A's last.
    for (int i = 0; i + 1 < ids.length(); ++i) {
      AcDbBlockReference* insert = nullptr;
      const Acad::ErrorStatus es = acdbOpenObject(insert, ids[i], AcDb::kForRead);
      check(es);
      // A path through an insert that does not open stands for nothing.
      if (es != Acad::eOk || insert == nullptr) return nullptr;
      m = m * insert->blockTransform();
      insert->close();
    }
    m = m * m_coordSystem;
    // The first part that recognises the path supplies the entity; the others are not asked. If
    // none does, the result is null.
    if (AcDbEntity* e = m_realisation.subentPtr(path, m)) return e;
    if (AcDbEntity* e = m_basic.subentPtr(path, m)) return e;
    return m_definition.subentPtr(path, m);
  } catch (...) {
    return nullptr;
  }
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& points,
                                                        AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(kFailed, [&] {
    assertReadEnabled();
    const int m = static_cast<int>(marker);
    // The parts may each add to the same arrays, and eOk is returned whether or not they do.
    m_realisation.getOsnapPoints(mode, m, pickPoint, lastPoint, viewXform, points, geomIds, m_coordSystem);
    m_basic.getOsnapPoints(mode, m, pickPoint, lastPoint, viewXform, points, geomIds, m_coordSystem);
    m_definition.getOsnapPoints(mode, m, pickPoint, lastPoint, viewXform, points, geomIds, m_coordSystem);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_Carpet::subExplode(AcDbVoidPtrArray& entities) const {
  return vlt::kit::shielded(kFailed, [&] {
    assertReadEnabled();
    m_realisation.explode(entities, m_coordSystem);
    m_basic.explode(entities, m_coordSystem);
    m_definition.explode(entities, m_coordSystem);
    // The status is the same whatever the parts do, which tells the host that the carpet cannot be
    // exploded and stays whole.
    return Acad::eNotApplicable;
  });
}

void VLT_CROLMAT_Carpet::subList() const {
  vlt::kit::shieldedVoid([&] {
    // The general entity data is listed first, then the parts, each with the coordinate system to
    // express its values in.
    AcDbEntity::subList();
    m_definition.list(m_coordSystem);
    m_realisation.list(m_coordSystem);
    m_basic.list(m_coordSystem);
  });
}
