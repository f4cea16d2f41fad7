// Links of the drawing helpers to the rest of the module.
#include "hostlinks.h"

#include "db/dbpl.h"
#include "db/dbviewport.h"
#include "ge/point3d.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"

#include <exception>
#include "vltbase/utilities.h"

namespace vlt::draw {

// Forwards the drawing helpers' questions about setup, scale and geometry to the module's own
// functions, passing arguments and results through unchanged. Only the perspective query has
// logic: it opens the object for read through a transaction manager on the id's own database and
// hands back a plain flag, so no object pointer outlives the manager.
bool viewportIsPerspective(AcDbObjectId viewportId) {
  try {
    VLT_DOZTransactionManager manager(viewportId.database());
    AcDbObject* obj = nullptr;
    // A failed open gives the same false as a parallel view, and so does an exception below;
    // callers cannot tell these cases apart.
    if (manager.getObject(obj, viewportId, AcDb::kForRead) != Acad::eOk) return false;
    const AcDbViewport* viewport = AcDbViewport::cast(obj);
    // The cast gives null for an object of another class, hence the test before the perspective
    // flag is read.
    return viewport != nullptr && viewport->isPerspectiveOn();
  } catch (const std::exception&) {
    return false;
  }
}

double scaleFacToMeter(double x, AcDbDatabase* db) { return vlt_scaleFacToMeter(x, db); }
double setupDwgScale(AcDbDatabase* db) { return vlt_getDwgScaleFromSetup(db); }
AcGeVector3d setupZDir(AcDbDatabase* db) { return vlt_getSetupZDirFromSetup(db); }
double setupAngle(AcDbDatabase* db) { return vlt_getSetupAngFromSetup(db); }
double drawScaleFactor() { return VLT_CDrawScaler::getScaleFactor(); }

double wmod(double angle) { return vlt_wmod(angle); }
bool nearEqual(double a, double b, double eps) { return EQUAL(a, b, eps); }
AcGeVector3d arbitraryXAxis(const AcGeVector3d& normal) { return vlt_GetArbitraryXAxis(normal); }

Acad::ErrorStatus addVertexAt(AcDbPolyline& polyline, unsigned int index, const AcGePoint3d& point, double bulge,
                              double startWidth, double endWidth) {
  return vltAddVertexAt(polyline, index, point, bulge, startWidth, endWidth);
}

Acad::ErrorStatus copyPoly(const AcDbPolyline& source, AcDbPolyline& destination) {
  return vlt_copyPoly(source, destination);
}

}  // namespace vlt::draw
