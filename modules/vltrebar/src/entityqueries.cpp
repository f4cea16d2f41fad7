// Queries on reinforcement entities as they are drawn.
#include "vltrebar/entityqueries.h"

#include "db/dbapserv.h"
#include "db/dbents.h"
#include "db/dbsubent.h"
#include "ge/context.h"
#include "ge/point3d.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gidraw.h"
#include "vltbase/rbutil.h"
#include "db/dbdatabase.h"
#include "db/dbunits.h"
#include "vltbase/drawscaler.h"
#include "vltbase/setupaccess.h"
#include "vltbase/sscale.h"

#include <memory>

namespace {

// The recorded arc as an arc entity in its own plane: the recorder counts
// its angles from the arc's reference vector, the entity from the plane's
// arbitrary x axis.
AcDbArc* arcOf(const AcGeCircArc3d& arc) {
  // For a normal along +Z the arbitrary x axis is (1,0,0). If the reference vector is (0,1,0), the
  // shift is pi/2, and a recorded arc from 0 to pi/2 becomes an entity from pi/2 to pi.
  const AcGeVector3d normal = arc.normal();
  AcGeVector3d xAxis;
  vlt::ge::arbitraryAxis(normal, xAxis);
  const double shift = xAxis.angleTo(arc.refVec(), normal);
  return new AcDbArc(arc.center(), normal, arc.radius(), arc.startAng() + shift, arc.endAng() + shift);
}

}  // namespace

// Finds the piece by drawing the entity into a recorder set to the path's marker and building a
// new line or arc from what was recorded. The caller owns the result, which is in no database;
// null means that nothing usable was drawn.
AcDbEntity* vltsubentPtr(const AcDbEntity* entity, const AcDbFullSubentPath& path) {
  if (entity == nullptr) return nullptr;
  const int marker = static_cast<int>(path.subentId().index());
  VLT_CGiWorldDraw world(kAcGiStandardDisplay, 1, marker);
  auto* drawn = const_cast<AcDbEntity*>(entity);
  // A false answer from worldDraw means that the entity draws per viewport. It is then drawn for
  // the current viewport too, and that geometry is brought into world, the recorder read below.
  if (!drawn->worldDraw(&world)) {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    VLT_CGiViewportDraw viewport(VLT_CGiViewportDraw::getCurrentViewportId(working), kAcGiStandardDisplay, 1, marker);
    drawn->viewportDraw(&viewport);
    vlt_CopyLinesAndArcs(world, viewport);
  }
  const std::vector<AcGeLineSeg3d>& lines = world.myGeometry().getLineSegs();
  const std::vector<AcGeCircArc3d>& arcs = world.myGeometry().getCircArcs();
  std::unique_ptr<AcDbEntity> made;
  // Lines go before arcs, and just the first one is used even if the marker recorded several.
  if (!lines.empty()) {
    made = std::make_unique<AcDbLine>(lines.front().startPoint(), lines.front().endPoint());
  } else {
    for (const AcGeCircArc3d& arc : arcs)
      if (vltDBGChk(arc.normal())) {
        // The first arc whose normal passes vltDBGChk is taken; those that fail are passed over,
        // as the arc's plane is built from the normal.
        made.reset(arcOf(arc));
        break;
      }
  }
  if (made != nullptr) made->setDatabaseDefaults();
  return made.release();
}

double vlt_getNM(const AcGePoint3d& point, int fallback, const AcDbEntity* entity) {
  try {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    // The negated comparison also sends a NaN scale to the fallback, which a plain test for <= 0
    // would let through.
    if (working == nullptr || !(vlt_getDwgScaleFromSetup(working) > 0.0)) return fallback;
    AcGePoint3d p = point;
    p.transformBy(VLT_CDrawScaler::getScaleMatrix());
    p = acdbWcs2Ucs(p, working);
    // With a layout current, a missing entity or one without an owner cannot tell its space, so
    // the factor is 1.
    if (!working->tilemode() && (entity == nullptr || entity->ownerId().isNull())) return 1.0;
    const double at[3] = {p.x, p.y, p.z};
    const double ratio = vlt_nm_checkEnt(at, 0, entity);
    // The answer is the reciprocal: a ratio of 50 gives 0.02. Zero is caught first to avoid the
    // division.
    return ratio != 0.0 ? 1.0 / ratio : fallback;
  } catch (...) {
    return fallback;
  }
}
