// Readable texts in a draw context.
#include "vltrebar/textdirs.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "ge/context.h"
#include "ge/point3d.h"
#include "vltbase/polygeom.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "constants.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {
using vlt::rebar::constants::kPi;

double inTurn(double angle) {
  double a = std::fmod(angle, 2.0 * kPi);
  if (a < 0.0) a += 2.0 * kPi;
  return a;
}

// The twist of a coordinate system given by its two axes: the angle from
// the arbitrary x axis of its normal to its x axis. Texts ask for it many
// times a draw, so the last answer is kept per thread with the bits of
// everything it is worked out from (the axes and the tolerance the normal
// is taken with).
double twistOfAxes(const AcGeVector3d& x, const AcGeVector3d& y) {
  struct Kept {
    double inputs[7] = {};
    double twist = 0.0;
    bool made = false;
  };
  thread_local Kept kept;
  const double inputs[7] = {x.x, x.y, x.z, y.x, y.y, y.z, AcGeContext::gTol.equalVector()};
  if (kept.made && std::memcmp(kept.inputs, inputs, sizeof inputs) == 0) return kept.twist;
  const AcGeVector3d z = x.crossProduct(y).normal();
  kept.twist = -vlt_GetArbitraryXAxis(z).angleTo(x, z);
  std::memcpy(kept.inputs, inputs, sizeof inputs);
  kept.made = true;
  return kept.twist;
}
}  // namespace

double getTwistAngle(const AcGiCommonDraw* draw) {
  const auto* viewportDraw = AcGiViewportDraw::cast(draw);
  if (viewportDraw == nullptr) return 0.0;
  const AcDbObjectId id = viewportDraw->viewportObjectId();
  if (!id.isValid() || id.database() == nullptr) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return 0.0;
    return twistOfAxes(db->ucsxdir(), db->ucsydir());
  }
  try {
    VLT_DOZTransactionManager manager(id.database());
    AcDbObject* object = nullptr;
    if (manager.getObject(object, id, AcDb::kForRead) != Acad::eOk) return 0.0;
    const AcDbViewport* viewport = AcDbViewport::cast(object);
    return viewport != nullptr ? viewport->twistAngle() : 0.0;
  } catch (const std::runtime_error&) {
    return 0.0;
  }
}

int turnTextDir(double angle, AcGiCommonDraw* draw) {
  const double shown = inTurn(angle + getTwistAngle(draw));
  return shown > kVltTurnLow && shown <= kVltTurnHigh ? 1 : 0;
}

double getDisplAngle(double angle, AcGiCommonDraw* draw) {
  return turnTextDir(angle, draw) != 0 ? inTurn(angle + kPi) : angle;
}

void vlt_setTextCoordSys(AcGeVector3d& direction, AcGeMatrix3d& matrix, double angle, const AcGeVector3d& normal,
                         AcGiCommonDraw* draw) {
  // The system is a pure function of the normal, the angle the text is
  // shown at and the vector tolerance; the last one is kept per thread with
  // their bits (only for finite normals, so a failing axis is still told).
  struct Kept {
    double inputs[5] = {};
    AcGeVector3d direction;
    AcGeMatrix3d matrix;
    bool made = false;
  };
  thread_local Kept kept;
  const double shown = getDisplAngle(angle, draw);
  const double inputs[5] = {normal.x, normal.y, normal.z, shown, AcGeContext::gTol.equalVector()};
  if (kept.made && std::memcmp(kept.inputs, inputs, sizeof inputs) == 0) {
    direction = kept.direction;
    matrix = kept.matrix;
    return;
  }
  const AcGeVector3d z = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  direction = vlt_GetArbitraryXAxis(z);
  direction.rotateBy(shown, z);
  matrix.setCoordSystem(AcGePoint3d::kOrigin, direction, z.crossProduct(direction), z);
  kept.made = std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z);
  if (!kept.made) return;
  std::memcpy(kept.inputs, inputs, sizeof inputs);
  kept.direction = direction;
  kept.matrix = matrix;
}
