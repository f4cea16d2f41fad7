// Readable texts in a draw context.
#include "vltrebar/textdirs.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "ge/point3d.h"
#include "vltbase/polygeom.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "constants.h"

#include <cmath>
#include <stdexcept>

namespace {
using vlt::rebar::constants::kPi;

double inTurn(double angle) {
  double a = std::fmod(angle, 2.0 * kPi);
  if (a < 0.0) a += 2.0 * kPi;
  return a;
}
}  // namespace

double getTwistAngle(const AcGiCommonDraw* draw) {
  const auto* viewportDraw = AcGiViewportDraw::cast(draw);
  if (viewportDraw == nullptr) return 0.0;
  const AcDbObjectId id = viewportDraw->viewportObjectId();
  if (!id.isValid() || id.database() == nullptr) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return 0.0;
    const AcGeVector3d x = db->ucsxdir();
    const AcGeVector3d z = x.crossProduct(db->ucsydir()).normal();
    return -vlt_GetArbitraryXAxis(z).angleTo(x, z);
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
  const AcGeVector3d z = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  direction = vlt_GetArbitraryXAxis(z);
  direction.rotateBy(getDisplAngle(angle, draw), z);
  matrix.setCoordSystem(AcGePoint3d::kOrigin, direction, z.crossProduct(direction), z);
}
