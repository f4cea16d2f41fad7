// Proxy graphics as entities: what a DXF version without a record for a
// custom entity is given in its place.
#include "display/proxygraphics.h"

#include "db/dbents.h"
#include "db/dbelipse.h"
#include "db/dbface.h"
#include "db/dbpoly2d3d.h"
#include "db/dbtext.h"
#include "gi/proxygraphicshook.h"

#include <cmath>
#include <memory>

namespace vlt::display {

namespace {

// The angle of a vector in the plane of a normal (its arbitrary axes).
double planeAngle(const AcGeVector3d& normal, const AcGeVector3d& v) {
  // The matrix takes world coordinates into the plane's own axes, so the result is in radians from
  // the plane's x axis. With a +Z normal, (0, 2, 0) gives pi/2; a zero vector gives 0.
  const AcGeVector3d local = AcGeMatrix3d::worldToPlane(normal) * v;
  return std::atan2(local.y, local.x);
}

// The caller owns the entity returned; null means the primitive has too few or coinciding points
// to make one.
AcDbEntity* entityOf(const Primitive& p) {
  // A zero normal has no direction to scale to unit length, so +Z stands in.
  const AcGeVector3d normal = p.normal().isZeroLength() ? AcGeVector3d::kZAxis : p.normal().normal();
  const std::size_t n = p.points.size();
  switch (p.kind) {
    case Kind::kPolyline:
    case Kind::kPolygon: {
      if (n == 0) return nullptr;
      if (n == 1) return new AcDbPoint(p.points[0]);
      const bool closed = p.kind == Kind::kPolygon;
      // A solid takes its last two corners in zigzag order, so an outline 0, 1, 2, 3 is passed as
      // 0, 1, 3, 2; in outline order it would draw as a bow tie.
      if (closed && p.traits.fillType == kAcGiFillAlways && (n == 3 || n == 4))
        return n == 3 ? new AcDbSolid(p.points[0], p.points[1], p.points[2])
                      : new AcDbSolid(p.points[0], p.points[1], p.points[3], p.points[2]);
      if (n == 2 && !closed) return new AcDbLine(p.points[0], p.points[1]);
      AcGePoint3dArray points;
      for (const AcGePoint3d& q : p.points) points.append(q);
      return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, closed);
    }
    case Kind::kPoint:
      return n == 0 ? nullptr : new AcDbPoint(p.points[0]);
    case Kind::kCircle:
      return new AcDbCircle(p.center(), normal, p.radius());
    case Kind::kArc: {
      const double start = planeAngle(normal, p.startVector());
      // The end may pass a full turn: a start of 3 rad and a sweep of 4 give 7.
      return new AcDbArc(p.center(), normal, p.radius(), start, start + p.sweep());
    }
    case Kind::kText: {
      auto* text = new AcDbText(p.center(), p.text().c_str(), AcDbObjectId::kNull, p.height(), planeAngle(normal, p.direction()));
      text->setNormal(normal);
      if (p.widthFactor() > 0.0) text->setWidthFactor(p.widthFactor());
      text->setOblique(p.oblique());
      return text;
    }
    case Kind::kXline:
    case Kind::kRay: {
      // Coinciding points give no direction, so there is no line to make.
      if (n != 2 || p.points[0].distanceTo(p.points[1]) <= 0.0) return nullptr;
      const AcGeVector3d direction = (p.points[1] - p.points[0]).normal();
      if (p.kind == Kind::kXline) {
        auto* line = new AcDbXline();
        line->setBasePoint(p.points[0]);
        line->setUnitDir(direction);
        return line;
      }
      auto* ray = new AcDbRay();
      ray->setBasePoint(p.points[0]);
      ray->setUnitDir(direction);
      return ray;
    }
  }
  return nullptr;
}

}  // namespace

// Appends to the list and leaves earlier entries in place; the caller owns what is added. When
// decoding fails, nothing is appended.
bool explodeProxyGraphics(const std::vector<std::uint8_t>& bytes, std::vector<AcGiDrawable*>& entities) {
  Scene scene;
  if (!decodeProxyGraphics(bytes, scene)) return false;
  for (const Primitive& p : scene.primitives()) {
    std::unique_ptr<AcDbEntity> e(entityOf(p));
    if (!e) continue;
    if (p.traits.hasTrueColor) {
      AcCmColor color;
      // The colour is packed as 0xRRGGBB and each cast keeps the low byte: 0x102030 gives 16, 32,
      // 48.
      color.setRGB(static_cast<Adesk::UInt8>(p.traits.rgb >> 16), static_cast<Adesk::UInt8>(p.traits.rgb >> 8),
                   static_cast<Adesk::UInt8>(p.traits.rgb));
      e->setColor(color);
    } else {
      e->setColorIndex(p.traits.colorIndex);
    }
    e->setLineWeight(p.traits.lineWeight);
    if (p.traits.linetypeScale > 0.0) e->setLinetypeScale(p.traits.linetypeScale);
    entities.push_back(e.release());
  }
  return true;
}

}  // namespace vlt::display

namespace {
// The constant exists for its initializer, which registers the exploder during static
// initialization; the comma yields true.
const bool explodeHooked = (vlt::gi::setProxyGraphicsExploder(&vlt::display::explodeProxyGraphics), true);
}  // namespace
