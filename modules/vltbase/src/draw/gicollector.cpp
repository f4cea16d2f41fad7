// The collector behind the recording draws: primitives become line
// segments, circular arcs and points in world coordinates.
#include "db/dbhatch.h"
#include "db/dbpl.h"
#include "ge/plane.h"
#include "drawsupport.h"
#include "ge/context.h"
#include "ge/vector2d.h"
#include "hostlinks.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gidraw.h"

VLT_CGiCommonGeometry::VLT_CGiCommonGeometry(const VLT_CGiWorldDraw* worldDraw,
                                             const VLT_CGiViewportDraw* viewportDraw, int recording)
    : m_pWorldDraw(worldDraw), m_pViewportDraw(viewportDraw), m_recording(recording) {}

AcGiSubEntityTraits& VLT_CGiCommonGeometry::traits() const {
  if (m_pViewportDraw != nullptr) return m_pViewportDraw->commonDraw().subEntityTraits();
  return m_pWorldDraw->commonDraw().subEntityTraits();
}

int VLT_CGiCommonGeometry::regenType() const {
  if (m_pViewportDraw != nullptr) return m_pViewportDraw->commonDraw().regenType();
  return m_pWorldDraw != nullptr ? m_pWorldDraw->commonDraw().regenType() : kAcGiStandardDisplay;
}

int VLT_CGiCommonGeometry::markerToDraw() const {
  if (m_pViewportDraw != nullptr) return m_pViewportDraw->markerToDraw();
  return m_pWorldDraw != nullptr ? m_pWorldDraw->markerToDraw() : kVltAllMarkers;
}

int VLT_CGiCommonGeometry::collect() const {
  if (m_recording == 0) return 0;
  if (m_pWorldDraw == nullptr && m_pViewportDraw == nullptr) return 0;
  const int marker = markerToDraw();
  if (marker == kVltAllMarkers) return 1;
  const auto& mine = static_cast<const VLT_CGiSubEntityTraits&>(traits());
  return mine.selectionMarker() == marker ? 1 : 0;
}

// An intersection is worked out from the lines and arcs drawn alone: the
// corner points of a text or of a nested drawable (its copy measured) are
// not collected for it.
bool VLT_CGiCommonGeometry::pointsWanted() const { return regenType() != kVltRegenIntersect; }

void VLT_CGiCommonGeometry::recordLine(const AcGePoint3d& a, const AcGePoint3d& b) const {
  AcGeLineSeg3d segment(a, b);
  pushBackLine(segment, traits(), m_lineSegs, regenType());
}

void VLT_CGiCommonGeometry::recordArc(AcGeCircArc3d arc, AcGiArcType arcType) const {
  arc.transformBy(m_modelTransform);
  pushBackArc(arc, traits(), m_circArcs, regenType());
  if (arcType == kAcGiArcSector) {
    recordLine(arc.center(), arc.startPoint());
    recordLine(arc.center(), arc.endPoint());
  } else if (arcType == kAcGiArcChord) {
    recordLine(arc.startPoint(), arc.endPoint());
  }
}

Adesk::Boolean VLT_CGiCommonGeometry::polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                                               const AcGeVector3d*, Adesk::LongPtr) const {
  if (!collect() || vertexList == nullptr) return false;
  for (Adesk::UInt32 i = 0; i + 1 < nbPoints; ++i) {
    recordLine(m_modelTransform * vertexList[i], m_modelTransform * vertexList[i + 1]);
  }
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::polygon(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const {
  polyline(nbPoints, vertexList);
  if (!collect() || vertexList == nullptr || nbPoints < 1) return false;
  recordLine(m_modelTransform * vertexList[nbPoints - 1], m_modelTransform * vertexList[0]);
  if (vltGetCreateAndDrawEntites(regenType()) == 1 && traits().fillType() == kAcGiFillAlways && nbPoints > 2 &&
      vlt::draw::createOwnerUsable()) {
    std::vector<AcGePoint3d> points;
    points.reserve(nbPoints);
    for (Adesk::UInt32 i = 0; i < nbPoints; ++i) points.push_back(m_modelTransform * vertexList[i]);
    fillPolygon(points);
  }
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* vertexList,
                                            const Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,
                                            const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*,
                                            const struct resbuf*, const bool) const {
  if (!collect() || vertexList == nullptr || faceList == nullptr) return false;
  std::vector<AcGePoint3d> face;
  Adesk::UInt32 pos = 0;
  while (pos < faceListSize && faceList[pos] > 0) {
    const auto count = static_cast<Adesk::UInt32>(faceList[pos]);
    // A face running past the list, or naming a vertex that does not exist,
    // ends the reading.
    if (count > faceListSize - pos - 1) break;
    face.clear();
    bool valid = true;
    for (Adesk::UInt32 k = 1; k <= count; ++k) {
      const Adesk::Int32 index = faceList[pos + k];
      if (index < 0 || static_cast<Adesk::UInt32>(index) >= nbVertex) {
        valid = false;
        break;
      }
      face.push_back(vertexList[index]);
    }
    if (!valid) break;
    polyline(count, face.data());
    pos += count + 1;
  }
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::mesh(const Adesk::UInt32, const Adesk::UInt32, const AcGePoint3d*,
                                           const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*,
                                           const bool) const {
  return true;
}

Adesk::Boolean VLT_CGiCommonGeometry::circle(const AcGePoint3d& center, const double radius,
                                             const AcGeVector3d& normal) const {
  if (!collect()) return false;
  recordArc(AcGeCircArc3d(center, normal, radius), kAcGiArcSimple);
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                             const AcGePoint3d& p3) const {
  if (!collect()) return false;
  const AcGeCircArc3d through(p1, p2, p3);
  recordArc(AcGeCircArc3d(through.center(), through.normal(), through.radius()), kAcGiArcSimple);
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::circularArc(const AcGePoint3d& center, const double radius,
                                                  const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                                  const double sweepAngle, const AcGiArcType arcType) const {
  if (!collect()) return false;
  if (!(sweepAngle > vlt::draw::kEps)) return false;
  const AcGeVector3d reference = normal.perpVector();
  const double start = reference.angleTo(startVector, normal);
  recordArc(AcGeCircArc3d(center, normal, reference, radius, start, start + sweepAngle), arcType);
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                                  const AcGePoint3d& end, const AcGiArcType arcType) const {
  if (!collect()) return false;
  recordArc(AcGeCircArc3d(start, point, end), arcType);
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex,
                                            Adesk::UInt32 numSegs) const {
  if (!collect()) return false;
  const Adesk::UInt32 count = polyline.numVerts();
  Adesk::UInt32 end = numSegs == 0 ? count : fromIndex + numSegs;
  if (end > count || end < fromIndex) end = count;
  for (Adesk::UInt32 i = fromIndex; i < end; ++i) {
    switch (polyline.segType(i)) {
      case AcDbPolyline::kLine: {
        AcGeLineSeg3d segment;
        if (polyline.getLineSegAt(i, segment) != Acad::eOk) break;
        segment.transformBy(m_modelTransform);
        pushBackLine(segment, traits(), m_lineSegs, regenType());
        break;
      }
      case AcDbPolyline::kArc: {
        AcGeCircArc3d arc;
        if (polyline.getArcSegAt(i, arc) != Acad::eOk) break;
        if (!arc.normal().isEqualTo(polyline.normal())) arc.reverseParam();
        arc.transformBy(m_modelTransform);
        pushBackArc(arc, traits(), m_circArcs, regenType());
        break;
      }
      default:
        break;
    }
  }
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&,
                                           const double, const double, const double, const ACHAR*) const {
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                           const AcGeVector3d& direction, const ACHAR* message,
                                           const Adesk::Int32 length, const Adesk::Boolean raw,
                                           const AcGiTextStyle& textStyle) const {
  if (!collect() || message == nullptr || message[0] == L'\0' || !pointsWanted()) return false;
  AcGeVector3d xAxis;
  AcGeContext::gOrthoVector(normal, xAxis);
  const double angle = xAxis.angleTo(direction, normal);
  const AcGePoint3d p = m_modelTransform * position;
  m_points3d.push_back(p);
  const AcGePoint2d size = textStyle.extents(message, true, length, raw, nullptr);
  AcGeVector2d rotated(size.x, size.y);
  rotated.rotateBy(angle);
  m_points3d.push_back(p + m_modelTransform * AcGeVector3d(rotated.x, 0.0, 0.0));
  m_points3d.push_back(p + m_modelTransform * AcGeVector3d(rotated.x, rotated.y, 0.0));
  AcGiTextStyle scaled(textStyle);
  scaled.setTextSize(textStyle.textSize() * m_modelTransform.scale());
  pushBackText(p, m_modelTransform * AcGeVector3d(0.0, rotated.y, 0.0), traits(), m_points3d, regenType(),
               normal, direction, message, scaled);
  return false;
}

Adesk::Boolean VLT_CGiCommonGeometry::draw(AcGiDrawable* drawable) const {
  if (pointsWanted()) pushBackDrawable(drawable, regenType(), m_points3d, m_modelTransform);
  return true;
}

Adesk::Boolean VLT_CGiCommonGeometry::worldLine(const AcGePoint3d points[2]) { return polyline(2, points); }

Adesk::Boolean VLT_CGiCommonGeometry::xline(const AcGePoint3d&, const AcGePoint3d&) const { return true; }
Adesk::Boolean VLT_CGiCommonGeometry::ray(const AcGePoint3d&, const AcGePoint3d&) const { return true; }
Adesk::Boolean VLT_CGiCommonGeometry::pushClipBoundary(AcGiClipBoundary*) { return true; }
void VLT_CGiCommonGeometry::popClipBoundary() {}
void VLT_CGiCommonGeometry::getModelToWorldTransform(AcGeMatrix3d&) const {}
void VLT_CGiCommonGeometry::getWorldToModelTransform(AcGeMatrix3d&) const {}
void VLT_CGiCommonGeometry::setExtents(AcGePoint3d*) const {}

Adesk::Boolean VLT_CGiCommonGeometry::pushModelTransform(const AcGeVector3d& normal) {
  const AcGeVector3d x = vlt::draw::arbitraryXAxis(normal);
  const AcGeVector3d y = normal.crossProduct(x);
  const AcGeMatrix3d t = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                                     AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
                                                     AcGePoint3d::kOrigin, x.normal(), y.normal(),
                                                     normal.normal());
  return pushModelTransform(t);
}

Adesk::Boolean VLT_CGiCommonGeometry::pushModelTransform(const AcGeMatrix3d& matrix) {
  m_transformStack.push_back(matrix);
  m_modelTransform = m_modelTransform * matrix;
  return true;
}

Adesk::Boolean VLT_CGiCommonGeometry::popModelTransform() {
  if (!m_transformStack.empty()) m_transformStack.pop_back();
  AcGeMatrix3d product;
  for (const AcGeMatrix3d& m : m_transformStack) product = product * m;
  m_modelTransform = product;
  return true;
}

// A solid hatch over a planar polygon (create-and-draw mode).
void VLT_CGiCommonGeometry::fillPolygon(const std::vector<AcGePoint3d>& points) const {
  std::vector<AcGePoint3d> taken;
  for (const AcGePoint3d& p : points) {
    bool apart = true;
    for (const AcGePoint3d& q : taken) {
      if (p.distanceTo(q) < vlt::draw::kEps) {
        apart = false;
        break;
      }
    }
    if (apart) taken.push_back(p);
    if (taken.size() == 3) break;
  }
  if (taken.size() < 3) return;
  const AcGePoint3d& p0 = taken[0];
  const AcGeVector3d normal = (p0 - taken[1]).crossProduct(p0 - taken[2]);
  if (normal.isZeroLength()) return;
  const AcGeVector3d unit = normal.normal();
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (std::fabs((points[i] - p0).dotProduct(unit)) > vlt::draw::kEps) return;
  }
  const AcGePlane plane(p0, unit);
  double elevation = std::fabs((p0 - AcGePoint3d::kOrigin).dotProduct(unit));
  if (unit.dotProduct(p0 - AcGePoint3d::kOrigin) < 0.0) elevation = -elevation;

  auto* hatch = new AcDbHatch();
  VLT_ASSERT_STATUS(hatch->setNormal(unit));
  VLT_ASSERT_STATUS(hatch->setElevation(elevation));
  VLT_ASSERT_STATUS(hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID"));
  AcGeMatrix3d ecs;
  hatch->getEcs(ecs);
  const AcGeMatrix3d toHatch = ecs.inverse();
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (const AcGePoint3d& p : points) {
    const AcGePoint3d local = toHatch * p.orthoProject(plane);
    const AcGePoint2d v(local.x, local.y);
    if (vertices.length() > 0 && v.isEqualTo(vertices.last())) continue;
    vertices.append(v);
    bulges.append(0.0);
  }
  if (!vertices.last().isEqualTo(vertices.first())) {
    vertices.append(vertices.first());
    bulges.append(0.0);
  }
  VLT_ASSERT_STATUS(hatch->appendLoop(AcDbHatch::kDefault, vertices, bulges));
  VLT_ASSERT_STATUS(hatch->evaluateHatch(false));
  const auto& mine = static_cast<const VLT_CGiSubEntityTraits&>(traits());
  setEntityProperties(hatch, mine);
  if (hatch->objectId().isNull()) delete hatch;
}
