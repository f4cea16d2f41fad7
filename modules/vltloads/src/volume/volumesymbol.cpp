// The volume load's symbol and increment direction.
#include "volume/volumesymbol.h"

#include "report.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"

#include "gi/gigeometry.h"

namespace vlt::loads {
namespace {

// Six turns of this angle make the cone's lines (not quite a full turn).
constexpr double kConeStep = 1.0466666666666666;

}  // namespace

AcGeVector3d incrementDirection(const vlt::System* system, Adesk::Int32 code) {
  if (system == nullptr) return AcGeVector3d::kZAxis;
  // The world axes are the starting values that getCoordinateSystem is given to replace.
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
  system->getCoordinateSystem(x, y, z);
  // Code 0 follows the system's gravity: with gravity along minus Z the answer is the negated z
  // axis of the system, not of the world. A gravity value without a case of its own gives +z.
  if (code == 0) {
    switch (system->gravityDirection()) {
      case vlt::kGravityPlusX: return x;
      case vlt::kGravityPlusY: return y;
      case vlt::kGravityMinusX: return -x;
      case vlt::kGravityMinusY: return -y;
      case vlt::kGravityMinusZ: return -z;
      default: return z;
    }
  }
  switch (code) {
    case 1: return x;
    case 2: return -x;
    case 3: return y;
    case 4: return -y;
    case 5: return z;
    case 6: return -z;
    default: return AcGeVector3d::kZAxis;
  }
}

double volumeSymbolLength(const vlt::System* system) {
  if (system == nullptr) {
    VLT_REPORT("system");
    return 10.0;
  }
  // In a drawing in millimetres with an analysis in metres, 10 analysis units become 10000 drawing
  // units.
  return system->converter().fromAdb(10.0);
}

bool drawVolumeSymbol(vlt::AcadWorldDraw& draw, const vlt::System* system, const AcGePoint3d& reference,
                      const AcGeVector3d& direction, double p0) {
  const double length = volumeSymbolLength(system);
  const AcGeVector3d v = direction * length;
  const AcGePoint3d target = reference + v;
  draw.geometry().circle(target, length, v);
  draw.line(reference, target);
  AcGeVector3d e = AcGeVector3d::kYAxis;
  // A cross product with a parallel vector would be zero and leave no radius, so a symbol along Y
  // starts from Z instead.
  if (e.isParallelTo(v)) e = AcGeVector3d::kZAxis;
  // The double cross product gives a vector at right angles to the axis, scaled to the circle's
  // radius. For v = (0,0,10) and e = (0,1,0) the inner product is (-10,0,0), the outer (0,-100,0),
  // and w becomes (0,-10,0).
  AcGeVector3d w = v.crossProduct(v.crossProduct(e)).normal() * length;
  for (int i = 0; i < 6; ++i) {
    // The turns add up in w, so the first line already stands one step away from the starting
    // radius.
    w.rotateBy(kConeStep, v);
    draw.line(reference, target + w);
  }
  if (system != nullptr) {
    const double head = vlt::elem::getArrowHeadLen(*system, p0);
    vlt::drawArrowHead2D(draw, target, -v.normal(), head, false, true);
  }
  return true;
}

}  // namespace vlt::loads
