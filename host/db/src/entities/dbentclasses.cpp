// Registration of the host's curve entities and conversions between them
// and the geometry library's curves.
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "database/dbinternal.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"

#include <mutex>

namespace vlt::db {
namespace {

// Runs its body once however often it is called. The order matters: registerClasses first,
// AcDbCurve before the curve classes built on it, and acrxBuildClassHierarchy last, when each
// class above has been through rxInit.
void registerEntityClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    registerClasses();
    AcDbCurve::rxInit();
    AcDbLine::rxInit();
    AcDbCircle::rxInit();
    AcDbArc::rxInit();
    AcDbPoint::rxInit();
    AcDbPolyline::rxInit();
    AcDbEllipse::rxInit();
    AcDbRay::rxInit();
    AcDbXline::rxInit();
    acrxBuildClassHierarchy();
  });
}

// Initialising this constant does the registering while the module's static objects are set up, so
// no caller has to ask for it.
const bool registered = (registerEntityClasses(), true);

}  // namespace
}  // namespace vlt::db

Acad::ErrorStatus acdbConvertAcDbCurveToGelibCurve(const AcDbCurve* dbCurve, AcGeCurve3d*& geCurve,
                                                   const AcGeTol& tol) {
  // Cleared before the null check, so that error never leaves an old pointer with the caller.
  geCurve = nullptr;
  if (dbCurve == nullptr) return Acad::eNullEntityPointer;
  return dbCurve->getAcGeCurve(geCurve, tol);
}

Acad::ErrorStatus acdbConvertGelibCurveToAcDbCurve(const AcGeCurve3d& geCurve, AcDbCurve*& dbCurve,
                                                   AcGeVector3d* normal, const AcGeTol& tol) {
  dbCurve = nullptr;
  AcDbCurve* made = nullptr;
  if (geCurve.type() == AcGe::kLineSeg3d) {
    made = new AcDbLine();
  } else if (geCurve.type() == AcGe::kCircArc3d) {
    const auto& arc = static_cast<const AcGeCircArc3d&>(geCurve);
    // A sweep within 1e-12 of a full turn makes a circle: 0 to 2 pi does, 0 to 6.28 stays an arc.
    if (std::fabs(arc.endAng() - arc.startAng() - AcGe::k2Pi) < 1e-12) made = new AcDbCircle();
    else made = new AcDbArc();
  } else if (geCurve.type() == AcGe::kNurbCurve3d) {
    made = new AcDbSpline();
  } else {
    return Acad::eNotApplicable;
  }
  const Acad::ErrorStatus es = made->setFromAcGeCurve(geCurve, normal, tol);
  // Until setFromAcGeCurve succeeds the new entity belongs to this function, which deletes it on
  // failure and leaves dbCurve null; afterwards it is the caller's.
  if (es != Acad::eOk) {
    delete made;
    return es;
  }
  dbCurve = made;
  return Acad::eOk;
}
