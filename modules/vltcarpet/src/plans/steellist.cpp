// The steel list entity: construction, the inert editing protocol (only
// the placement follows a transformation; no copy in a deep clone), the
// audit of its carpet, per-viewport drawing where the plan shows its
// carpet, and the extents of the table it draws.
#include "vltcarpet/steellist.h"

#include "gi/worldasviewportdraw.h"
#include "classes/registration.h"
#include "db/dbaudit.h"
#include "db/dbextents.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/setupaccess.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltmodulekit/guard.h"

// Shows the steel list table of one carpet, viewport by viewport, and reports its extents. Drawing
// and extents follow the same path: open the carpet for read, ask its showMe whether the viewport
// shows it, then run drawTable, with a null draw when only measuring. The entity refers to its
// carpet by id, so it must cope with a carpet that is erased or can't be opened, and audit removes
// lists whose carpet is gone.
VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_SteelList, AcDbEntity, 0, L"VLT_ROLMAT_STEELLIST")

namespace {

// The list's carpet, open for read while the guard lives.
struct OpenListCarpet {
  // A null id gets its own status without an open attempt; carpet is non-null exactly when status
  // is eOk.
  explicit OpenListCarpet(AcDbObjectId id) {
    status = id.isNull() ? Acad::eNullObjectId : acdbOpenObject(carpet, id, AcDb::kForRead);
    if (status != Acad::eOk) carpet = nullptr;
  }
  ~OpenListCarpet() {
    if (carpet != nullptr) carpet->close();
  }
  // A copy would close the same carpet twice.
  OpenListCarpet(const OpenListCarpet&) = delete;
  OpenListCarpet& operator=(const OpenListCarpet&) = delete;
  // False for a null id and for a carpet that merely can't be opened now, so callers test those
  // cases themselves.
  bool erased() const { return status == Acad::eWasErased || status == Acad::ePermanentlyErased; }
  VLT_CROLMAT_Carpet* carpet = nullptr;
  Acad::ErrorStatus status = Acad::eOk;
};

}  // namespace

VLT_CROLMAT_SteelList::VLT_CROLMAT_SteelList() = default;

VLT_CROLMAT_SteelList::VLT_CROLMAT_SteelList(AcDbObjectId carpet, const AcGeMatrix3d& placement,
                                             AcDbObjectId textStyle, double textHeight, double widthFactor,
                                             double obliqueAngle, double maxHeight, double width)
    : m_idCarpet(carpet),
      m_matPlacement(placement),
      m_idTextStyle(textStyle),
      m_dTextHeight(textHeight),
      m_dWidthFactor(widthFactor),
      m_dObliqueAngle(obliqueAngle),
      m_dMaxHeight(maxHeight),
      m_dWidth(width) {}

VLT_CROLMAT_SteelList::~VLT_CROLMAT_SteelList() = default;

// Returning false tells the host that the graphics depend on the viewport, so it goes on to call
// subViewportDraw.
Adesk::Boolean VLT_CROLMAT_SteelList::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CROLMAT_SteelList::subViewportDraw(AcGiViewportDraw* draw) {
  if (draw == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    // A list without its carpet draws nothing; the audit erases it.
    if (m_idCarpet.isNull()) return;
    draw->subEntityTraits().setLayer(layerId());
    const AcDbObjectId viewport = draw->viewportObjectId();
    OpenListCarpet open(m_idCarpet);
    if (open.carpet == nullptr) {
      // An erased carpet is expected until an audit runs and passes quietly; any other open
      // failure raises the assertion.
      VLT_ASSERT(open.erased())(static_cast<int>(open.status));
      return;
    }
    VLT_CROLMAT_PaperSpaceDefinition::Def record;
    if (!open.carpet->showMe(viewport, record)) return;
    // drawTable works from the table's own origin, and this transform moves the result to its
    // placement. The pop must match it, or later geometry would be shifted too.
    draw->geometry().pushModelTransform(m_matPlacement);
    drawTable(open.carpet, draw, 0.0);
    draw->geometry().popModelTransform();
  });
}

// As subWorldDraw draws nothing, the adapter runs the viewport drawing on the world draw, so that
// saved graphics can contain the table.
void VLT_CROLMAT_SteelList::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  if (draw == nullptr || vlt_getSaveProxy() == 0) return;
  vlt::gi::WorldAsViewportDraw viewport(*draw);
  subViewportDraw(&viewport);
}

Acad::ErrorStatus VLT_CROLMAT_SteelList::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    VLT_CROLMAT_ARX_Interface* application = VLT_CROLMAT_ARX_Interface::instance();
    const AcDbObjectId viewport = application != nullptr ? application->currentViewport() : AcDbObjectId::kNull;
    OpenListCarpet open(m_idCarpet);
    if (open.carpet == nullptr) return Acad::eNotApplicable;
    VLT_CROLMAT_PaperSpaceDefinition::Def record;
    // Hidden in the current viewport: reports success but adds no points, so extents may come back
    // unchanged.
    if (!open.carpet->showMe(viewport, record)) return Acad::eOk;
    // The table as drawn: its weight lines and the last part's spacing too.
    const AcGePoint2d end = drawTable(open.carpet, nullptr, 0.0);
    // The table grows downwards from y = 0, so -end.y is its drawn height. With m_dHeight 50 and
    // end.y -62 the height is 62.
    const double height = std::max(m_dHeight, -end.y);
    // All four corners are needed because the placement may rotate. For a 10 by 10 table turned 45
    // degrees, the origin and its opposite corner alone would give a box of zero height.
    for (const AcGePoint3d& corner : {AcGePoint3d(0, 0, 0), AcGePoint3d(m_dWidth, 0, 0), AcGePoint3d(0, -height, 0),
                                      AcGePoint3d(m_dWidth, -height, 0)}) {
      extents.addPoint(m_matPlacement * corner);
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CROLMAT_SteelList::audit(AcDbAuditInfo* info) {
  if (info == nullptr) return Acad::eOk;
  const Acad::ErrorStatus base = AcDbEntity::audit(info);
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // The temporary guard closes the carpet at the end of this statement, before any erase. A
    // carpet that fails to open for another reason does not count as lost.
    const bool lost = m_idCarpet.isNull() || OpenListCarpet(m_idCarpet).erased();
    if (!lost) return base;
    info->errorsFound(1);
    // Without fix mode the error is only counted; it counts as fixed only once the erase has
    // succeeded.
    if (info->fixErrors()) {
      const Acad::ErrorStatus erased = erase();
      VLT_ASSERT(erased == Acad::eOk)(static_cast<int>(erased));
      if (erased == Acad::eOk) info->errorsFixed(1);
    }
    return base;
  });
}

// Success with a null clone: the list is skipped and the cloning operation sees no error.
Acad::ErrorStatus VLT_CROLMAT_SteelList::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                      Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_SteelList::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The new transformation acts after the existing placement. For a list placed at (10, 0, 0) and
  // turned 90 degrees about the z axis, the origin goes to (0, 10, 0); the reverse order would
  // leave it at (10, 0, 0).
  m_matPlacement = xform * m_matPlacement;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_SteelList::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

// Checks write access but moves nothing, in keeping with the empty grip list above.
Acad::ErrorStatus VLT_CROLMAT_SteelList::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_SteelList::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                           const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                           AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_SteelList::subGetStretchPoints(AcGePoint3dArray&) const { return Acad::eOk; }

Acad::ErrorStatus VLT_CROLMAT_SteelList::subMoveStretchPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_SteelList::subExplode(AcDbVoidPtrArray&) const { return Acad::eOk; }

// Reports intersection as not provided, whereas the snap and stretch queries succeed with no
// points.
Acad::ErrorStatus VLT_CROLMAT_SteelList::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                          Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotImplementedYet;
}
