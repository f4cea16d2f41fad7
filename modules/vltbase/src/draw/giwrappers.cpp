// The recording world and viewport draws with their geometry, traits,
// viewport and context objects. The geometry objects hand every recorded
// primitive to their collector.
#include "db/dbunits.h"
#include "drawsupport.h"
#include "hostlinks.h"
#include "vltbase/gidraw.h"
#include "vltbase/transactionmanager.h"

#include <exception>

ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CGiSubEntityTraits, AcGiSubEntityTraits);
ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CGiContext, AcGiContext);
ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CGiViewport, AcGiViewport);
ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CGiWorldGeometry, AcGiWorldGeometry);
ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CGiViewportGeometry, AcGiViewportGeometry);
ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CGiWorldDraw, AcGiWorldDraw);
ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CGiViewportDraw, AcGiViewportDraw);

VLT_CGiViewportDraw2ARX* VLT_CGiViewportDraw::ms_pProtExt = nullptr;

// ---------------------------------------------------------------------------
// Traits

VLT_CGiSubEntityTraits::VLT_CGiSubEntityTraits() : m_trueColor(0, 0, 0) {}

VLT_CGiSubEntityTraits::VLT_CGiSubEntityTraits(const AcGiSubEntityTraits& other)
    : m_colorIndex(other.color()),
      m_layerId(other.layerId()),
      m_linetypeId(other.lineTypeId()),
      m_fillType(other.fillType()),
      m_thickness(other.thickness()),
      m_trueColor(other.trueColor()),
      m_lineWeight(other.lineWeight()),
      m_linetypeScale(other.lineTypeScale()) {
  if (const auto* mine = dynamic_cast<const VLT_CGiSubEntityTraits*>(&other)) *this = *mine;
}

void VLT_CGiSubEntityTraits::setColor(const Adesk::UInt16 color) {
  m_colorIndex = color;
  m_useTrueColor = 0;
}

void VLT_CGiSubEntityTraits::setTrueColor(const AcCmEntityColor& color) {
  m_trueColor = color;
  m_useTrueColor = 1;
}

// ---------------------------------------------------------------------------
// Context

AcDbDatabase* VLT_CGiContext::database() const { return vlt::draw::workingDatabase(); }

// ---------------------------------------------------------------------------
// Viewport

VLT_CGiViewport::VLT_CGiViewport(const AcDbObjectId& viewportId) {
  if (viewportId.isNull()) return;
  try {
    VLT_DOZTransactionManager manager(vlt::draw::workingDatabase());
    AcDbObject* obj = nullptr;
    VLT_ASSERT_STATUS(manager.getObject(obj, viewportId, AcDb::kForRead));
    if (obj != nullptr) m_viewportId = viewportId;
  } catch (const std::exception&) {
    // No database to open it in: no viewport.
  }
}

void VLT_CGiViewport::getModelToEyeTransform(AcGeMatrix3d& matrix) const { matrix.setToIdentity(); }
void VLT_CGiViewport::getEyeToModelTransform(AcGeMatrix3d& matrix) const { matrix.setToIdentity(); }
void VLT_CGiViewport::getWorldToEyeTransform(AcGeMatrix3d& matrix) const { matrix.setToIdentity(); }
void VLT_CGiViewport::getEyeToWorldTransform(AcGeMatrix3d& matrix) const { matrix.setToIdentity(); }

Adesk::Boolean VLT_CGiViewport::isPerspective() const {
  if (m_viewportId.isNull()) return false;
  return vlt::draw::viewportIsPerspective(m_viewportId);
}

void VLT_CGiViewport::getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& pixelArea, bool) const {
  const double pixels = vlt::draw::scaleFacToMeter(1000.0, vlt::draw::workingDatabase());
  pixelArea.set(pixels, pixels);
}

Adesk::ULongPtr VLT_CGiViewport::viewportId() const {
  return m_viewportId.isNull() ? 0 : static_cast<Adesk::ULongPtr>(m_viewportId.asOldId());
}

// ---------------------------------------------------------------------------
// Common part

VLT_CGiCommonDraw::VLT_CGiCommonDraw(int regenType, int markerToDraw)
    : m_pTraits(new VLT_CGiSubEntityTraits()),
      m_pContext(new VLT_CGiContext()),
      m_regenType(regenType),
      m_markerToDraw(markerToDraw) {}

VLT_CGiCommonDraw::~VLT_CGiCommonDraw() {
  delete m_pTraits;
  delete m_pContext;
}

double VLT_CGiCommonDraw::deviation(const AcGiDeviationType type, const AcGePoint3d&) const {
  return type == kAcGiMaxDevForCurve ? 1.0 : 0.0;
}

// ---------------------------------------------------------------------------
// Geometry objects: the same forwarding for both.

#define VLT_GI_FORWARDING_GEOMETRY(CLASS)                                                                   \
  void CLASS::getModelToWorldTransform(AcGeMatrix3d&) const {}                                              \
  void CLASS::getWorldToModelTransform(AcGeMatrix3d&) const {}                                              \
  Adesk::Boolean CLASS::pushModelTransform(const AcGeVector3d& normal) {                                    \
    return m_geometry.pushModelTransform(normal);                                                           \
  }                                                                                                         \
  Adesk::Boolean CLASS::pushModelTransform(const AcGeMatrix3d& matrix) {                                    \
    return m_geometry.pushModelTransform(matrix);                                                           \
  }                                                                                                         \
  Adesk::Boolean CLASS::popModelTransform() { return m_geometry.popModelTransform(); }                      \
  AcGeMatrix3d CLASS::pushPositionTransform(AcGiPositionTransformBehavior, const AcGePoint3d&) {            \
    return AcGeMatrix3d::kIdentity;                                                                         \
  }                                                                                                         \
  AcGeMatrix3d CLASS::pushPositionTransform(AcGiPositionTransformBehavior, const AcGePoint2d&) {            \
    return AcGeMatrix3d::kIdentity;                                                                         \
  }                                                                                                         \
  AcGeMatrix3d CLASS::pushScaleTransform(AcGiScaleTransformBehavior, const AcGePoint3d&) {                  \
    return AcGeMatrix3d::kIdentity;                                                                         \
  }                                                                                                         \
  AcGeMatrix3d CLASS::pushScaleTransform(AcGiScaleTransformBehavior, const AcGePoint2d&) {                  \
    return AcGeMatrix3d::kIdentity;                                                                         \
  }                                                                                                         \
  AcGeMatrix3d CLASS::pushOrientationTransform(AcGiOrientationTransformBehavior) {                          \
    return AcGeMatrix3d::kIdentity;                                                                         \
  }                                                                                                         \
  Adesk::Boolean CLASS::circle(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal)  \
      const {                                                                                               \
    return m_geometry.circle(center, radius, normal);                                                       \
  }                                                                                                         \
  Adesk::Boolean CLASS::circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const { \
    return m_geometry.circle(p1, p2, p3);                                                                   \
  }                                                                                                         \
  Adesk::Boolean CLASS::circularArc(const AcGePoint3d& center, const double radius,                         \
                                    const AcGeVector3d& normal, const AcGeVector3d& startVector,            \
                                    const double sweepAngle, const AcGiArcType arcType) const {             \
    return m_geometry.circularArc(center, radius, normal, startVector, sweepAngle, arcType);                \
  }                                                                                                         \
  Adesk::Boolean CLASS::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,                     \
                                    const AcGePoint3d& end, const AcGiArcType arcType) const {              \
    return m_geometry.circularArc(start, point, end, arcType);                                              \
  }                                                                                                         \
  Adesk::Boolean CLASS::polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,               \
                                 const AcGeVector3d* normal, Adesk::LongPtr baseSubEntMarker) const {       \
    return m_geometry.polyline(nbPoints, vertexList, normal, baseSubEntMarker);                             \
  }                                                                                                         \
  Adesk::Boolean CLASS::polyline(const AcGiPolyline&) const { return true; }                                \
  Adesk::Boolean CLASS::polygon(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const {        \
    return m_geometry.polygon(nbPoints, vertexList);                                                        \
  }                                                                                                         \
  Adesk::Boolean CLASS::mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns,                         \
                             const AcGePoint3d* vertexList, const AcGiEdgeData* edgeData,                   \
                             const AcGiFaceData* faceData, const AcGiVertexData* vertexData,                \
                             const bool autoGenerateNormals) const {                                        \
    return m_geometry.mesh(rows, columns, vertexList, edgeData, faceData, vertexData, autoGenerateNormals); \
  }                                                                                                         \
  Adesk::Boolean CLASS::shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* vertexList,                  \
                              const Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,               \
                              const AcGiEdgeData* edgeData, const AcGiFaceData* faceData,                   \
                              const AcGiVertexData* vertexData, const struct resbuf* resBuf,                \
                              const bool autoGenerateNormals) const {                                       \
    return m_geometry.shell(nbVertex, vertexList, faceListSize, faceList, edgeData, faceData, vertexData,   \
                            resBuf, autoGenerateNormals);                                                   \
  }                                                                                                         \
  Adesk::Boolean CLASS::text(const AcGePoint3d& position, const AcGeVector3d& normal,                       \
                             const AcGeVector3d& direction, const double height, const double width,        \
                             const double oblique, const ACHAR* message) const {                            \
    return m_geometry.text(position, normal, direction, height, width, oblique, message);                   \
  }                                                                                                         \
  Adesk::Boolean CLASS::text(const AcGePoint3d& position, const AcGeVector3d& normal,                       \
                             const AcGeVector3d& direction, const ACHAR* message, const Adesk::Int32 length, \
                             const Adesk::Boolean raw, const AcGiTextStyle& textStyle) const {              \
    return m_geometry.text(position, normal, direction, message, length, raw, textStyle);                   \
  }                                                                                                         \
  Adesk::Boolean CLASS::xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const {                         \
    return m_geometry.xline(p1, p2);                                                                        \
  }                                                                                                         \
  Adesk::Boolean CLASS::ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const {          \
    return m_geometry.ray(basePoint, throughPoint);                                                         \
  }                                                                                                         \
  Adesk::Boolean CLASS::pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs) \
      const {                                                                                               \
    return m_geometry.pline(polyline, fromIndex, numSegs);                                                  \
  }                                                                                                         \
  Adesk::Boolean CLASS::draw(AcGiDrawable* drawable) const { return m_geometry.draw(drawable); }            \
  Adesk::Boolean CLASS::pushClipBoundary(AcGiClipBoundary* boundary) {                                      \
    return m_geometry.pushClipBoundary(boundary);                                                           \
  }                                                                                                         \
  Adesk::Boolean CLASS::worldLine(const AcGePoint3d points[2]) { return m_geometry.worldLine(points); }     \
  AcGeMatrix3d CLASS::pushOrientationTransform(AcGiOrientationTransformBehavior, const AcGeVector3d&) {     \
    return AcGeMatrix3d::kIdentity;                                                                         \
  }                                                                                                         \
  Adesk::Boolean CLASS::spline(const AcGeNurbCurve3d&) const { return true; }                               \
  Adesk::Boolean CLASS::box(const AcGePoint3d&, const AcGeVector3d&) const { return true; }                 \
  Adesk::Boolean CLASS::cone(const AcGePoint3d&, const AcGeVector3d&, double) const { return true; }        \
  Adesk::Boolean CLASS::cylinder(const AcGePoint3d&, const AcGeVector3d&, double) const { return true; }    \
  Adesk::Boolean CLASS::sphere(const AcGePoint3d&, double) const { return true; }                           \
  Adesk::Boolean CLASS::torus(const AcGePoint3d&, const AcGeVector3d&, double, double) const { return true; } \
  Adesk::Boolean CLASS::edge(const AcGePoint3d&, const AcGePoint3d&) const { return true; }

VLT_GI_FORWARDING_GEOMETRY(VLT_CGiWorldGeometry)
VLT_GI_FORWARDING_GEOMETRY(VLT_CGiViewportGeometry)
#undef VLT_GI_FORWARDING_GEOMETRY

VLT_CGiWorldGeometry::VLT_CGiWorldGeometry(const VLT_CGiWorldDraw* worldDraw, int recording)
    : m_geometry(worldDraw, nullptr, recording) {}

VLT_CGiViewportGeometry::VLT_CGiViewportGeometry(const VLT_CGiViewportDraw* viewportDraw, int recording)
    : m_geometry(nullptr, viewportDraw, recording) {}

void VLT_CGiViewportGeometry::setExtents(AcGePoint3d*) const {}

// ---------------------------------------------------------------------------
// World draw

VLT_CGiWorldDraw::VLT_CGiWorldDraw(int regenType, int recording, int markerToDraw)
    : m_pGeometry(new VLT_CGiWorldGeometry(this, recording)),
      m_pCommon(new VLT_CGiCommonDraw(regenType, markerToDraw)) {}

VLT_CGiWorldDraw::~VLT_CGiWorldDraw() {
  delete m_pGeometry;
  delete m_pCommon;
}

AcGeMatrix3d VLT_CGiWorldDraw::pushOrientationTransform(AcGiOrientationTransformBehavior, const AcGeVector3d&) {
  return AcGeMatrix3d::kIdentity;
}
Adesk::Boolean VLT_CGiWorldDraw::spline(const AcGeNurbCurve3d&) const { return true; }
Adesk::Boolean VLT_CGiWorldDraw::box(const AcGePoint3d&, const AcGeVector3d&) const { return true; }
Adesk::Boolean VLT_CGiWorldDraw::cone(const AcGePoint3d&, const AcGeVector3d&, double) const { return true; }
Adesk::Boolean VLT_CGiWorldDraw::cylinder(const AcGePoint3d&, const AcGeVector3d&, double) const { return true; }
Adesk::Boolean VLT_CGiWorldDraw::sphere(const AcGePoint3d&, double) const { return true; }
Adesk::Boolean VLT_CGiWorldDraw::torus(const AcGePoint3d&, const AcGeVector3d&, double, double) const {
  return true;
}
Adesk::Boolean VLT_CGiWorldDraw::edge(const AcGePoint3d&, const AcGePoint3d&) const { return true; }

// ---------------------------------------------------------------------------
// Viewport draw

namespace {

AcDbObjectId viewportOutsideModelSpace(AcDbObjectId viewportId) {
  if (viewportId.isNull()) return viewportId;
  AcDbDatabase* db = vlt::draw::workingDatabase();
  if (db != nullptr && db->tilemode()) return AcDbObjectId::kNull;
  return viewportId;
}

AcDbObjectId currentViewportOfWorkingDatabase() {
  AcDbDatabase* db = vlt::draw::workingDatabase();
  return db != nullptr ? acdbGetCurVportId(db) : AcDbObjectId::kNull;
}

}  // namespace

VLT_CGiViewportDraw::VLT_CGiViewportDraw()
    : VLT_CGiViewportDraw(currentViewportOfWorkingDatabase(), kAcGiStandardDisplay, 1, kVltAllMarkers) {}

VLT_CGiViewportDraw::VLT_CGiViewportDraw(AcDbObjectId viewportId, AcGiRegenType regenType, int recording,
                                         int markerToDraw)
    : m_pGeometry(new VLT_CGiViewportGeometry(this, recording)),
      m_pViewport(nullptr),
      m_pCommon(new VLT_CGiCommonDraw(regenType, markerToDraw)) {
  m_pViewport = new VLT_CGiViewport(viewportOutsideModelSpace(viewportId));
}

VLT_CGiViewportDraw::~VLT_CGiViewportDraw() {
  delete m_pGeometry;
  delete m_pViewport;
  delete m_pCommon;
}

AcDbObjectId VLT_CGiViewportDraw::viewportObjectId() const {
  AcDbObjectId id;
  const Adesk::ULongPtr oldId = m_pViewport->viewportId();
  if (oldId != 0) id.setFromOldId(static_cast<Adesk::IntDbId>(oldId));
  return id;
}

AcDbObjectId VLT_CGiViewportDraw::getCurrentViewportId(AcDbDatabase* db) {
  if (ms_pProtExt != nullptr) return ms_pProtExt->getCurrentViewportId();
  return db != nullptr ? acdbGetCurVportId(db) : AcDbObjectId::kNull;
}

void VLT_CGiViewportDraw::setProtExt(VLT_CGiViewportDraw2ARX* protExt) { ms_pProtExt = protExt; }
VLT_CGiViewportDraw2ARX* VLT_CGiViewportDraw::getProtExt() { return ms_pProtExt; }
