#pragma once
// The primitives a drawable draws: AcGiGeometry (both draw kinds),
// AcGiWorldGeometry (world draw) and AcGiViewportGeometry (viewport draw,
// with the eye and display-coordinate primitives). Every drawing call
// answers true when the display wants the drawable to stop drawing.
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "gi/gienums.h"
#include "rx/rxclass.h"

class AcCmEntityColor;
class AcCmTransparency;
class AcDbPolyline;
class AcGeMatrix2d;
class AcGiDrawable;
class AcGiEdgeData;
class AcGiFaceData;
class AcGiVertexData;
class AcGiImageBGRA32;
class AcGiPolyline;
class AcGiTextStyle;
struct AcGiClipBoundary;
struct resbuf;

class AcGiGeometry : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcGiGeometry);

  enum TransparencyMode : int { kTransparencyOff = 0, kTransparency1Bit = 1, kTransparency8Bit = 2 };

  // The model transform: pushed transforms apply to every primitive drawn
  // until they are popped, the last pushed innermost.
  virtual void getModelToWorldTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getWorldToModelTransform(AcGeMatrix3d& matrix) const = 0;
  // The plane of `normal` through the origin becomes the drawing plane.
  virtual Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) = 0;
  virtual Adesk::Boolean pushModelTransform(const AcGeMatrix3d& matrix) = 0;
  virtual Adesk::Boolean popModelTransform() = 0;
  virtual AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior behavior,
                                             const AcGePoint3d& offset) = 0;
  virtual AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior behavior,
                                             const AcGePoint2d& offset) = 0;
  virtual AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior behavior,
                                          const AcGePoint3d& extents) = 0;
  virtual AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior behavior,
                                          const AcGePoint2d& extents) = 0;
  virtual AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior behavior) = 0;

  virtual Adesk::Boolean circle(const AcGePoint3d& center, const double radius,
                                const AcGeVector3d& normal) const = 0;
  // The circle through three points.
  virtual Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                const AcGePoint3d& p3) const = 0;
  // The arc from startVector (from the centre) sweeping counter-clockwise
  // about the normal.
  virtual Adesk::Boolean circularArc(const AcGePoint3d& center, const double radius,
                                     const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                     const double sweepAngle,
                                     const AcGiArcType arcType = kAcGiArcSimple) const = 0;
  // The arc from start through point to end.
  virtual Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                     const AcGePoint3d& end,
                                     const AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual Adesk::Boolean polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                                  const AcGeVector3d* normal = nullptr,
                                  Adesk::LongPtr baseSubEntMarker = -1) const = 0;
  virtual Adesk::Boolean polyline(const AcGiPolyline& polyline) const = 0;
  virtual Adesk::Boolean polyPolyline(Adesk::UInt32 nbPolylines,
                                      const AcGiPolyline* polylines) const = 0;
  // A closed polygon, filled when the traits' fill type is kAcGiFillAlways.
  virtual Adesk::Boolean polygon(const Adesk::UInt32 nbPoints,
                                 const AcGePoint3d* vertexList) const = 0;
  virtual Adesk::Boolean polyPolygon(const Adesk::UInt32 numPolygonIndices,
                                     const Adesk::UInt32* numPolygonPositions,
                                     const AcGePoint3d* polygonPositions,
                                     const Adesk::UInt32* numPolygonPoints,
                                     const AcGePoint3d* polygonPoints,
                                     const AcCmEntityColor* outlineColors = nullptr,
                                     const AcGiLineType* outlineTypes = nullptr,
                                     const AcCmEntityColor* fillColors = nullptr,
                                     const AcCmTransparency* fillOpacities = nullptr) const = 0;
  // A rows x columns grid of vertices (row after row) drawn as quadrilaterals.
  virtual Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns,
                              const AcGePoint3d* vertexList, const AcGiEdgeData* edgeData = nullptr,
                              const AcGiFaceData* faceData = nullptr,
                              const AcGiVertexData* vertexData = nullptr,
                              const bool autoGenerateNormals = true) const = 0;
  // Faces given by the face list: a vertex count, then that many vertex
  // indices, face after face (a negative count starts a hole).
  virtual Adesk::Boolean shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* vertexList,
                               const Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,
                               const AcGiEdgeData* edgeData = nullptr,
                               const AcGiFaceData* faceData = nullptr,
                               const AcGiVertexData* vertexData = nullptr,
                               const struct resbuf* resBuf = nullptr,
                               const bool autoGenerateNormals = true) const = 0;
  // A text in the plane of normal, along direction, at the given height,
  // width factor and obliquing angle.
  virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                              const AcGeVector3d& direction, const double height,
                              const double width, const double oblique,
                              const ACHAR* message) const = 0;
  // A text in a text style; length -1 takes the whole string; raw draws
  // control sequences (%%d, ...) as they stand.
  virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                              const AcGeVector3d& direction, const ACHAR* message,
                              const Adesk::Int32 length, const Adesk::Boolean raw,
                              const AcGiTextStyle& textStyle) const = 0;
  // An infinite line through two points, and a ray from the first through
  // the second.
  virtual Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const = 0;
  virtual Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const = 0;
  // Segments fromIndex.. of a lightweight polyline (numSegs 0: to its end).
  virtual Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0,
                               Adesk::UInt32 numSegs = 0) const = 0;
  // A nested drawable, drawn under the current model transform.
  virtual Adesk::Boolean draw(AcGiDrawable* drawable) const = 0;
  virtual Adesk::Boolean image(const AcGiImageBGRA32& imageSource, const AcGePoint3d& position,
                               const AcGeVector3d& u, const AcGeVector3d& v,
                               TransparencyMode transparencyMode = kTransparency8Bit) const = 0;
  virtual Adesk::Boolean rowOfDots(int count, const AcGePoint3d& start,
                                   const AcGeVector3d& step) const = 0;
  // The arc of the ellipse about center in the plane of normal, its major
  // axis turned by tilt from the plane's x axis, between two angles.
  virtual Adesk::Boolean ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& normal,
                                       double majorAxisLength, double minorAxisLength,
                                       double startAngle, double endAngle, double tiltAngle,
                                       AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual Adesk::Boolean pushClipBoundary(AcGiClipBoundary* boundary) = 0;
  virtual void popClipBoundary() = 0;
  // A line given in world coordinates.
  virtual Adesk::Boolean worldLine(const AcGePoint3d points[2]) = 0;
  // Points; the default draws each as a zero-length polyline (with its
  // marker from the list when there is one).
  virtual Adesk::Boolean polypoint(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                                   const AcGeVector3d* normal = nullptr,
                                   const Adesk::LongPtr* subEntMarkers = nullptr) const;
};

class AcGiWorldGeometry : public AcGiGeometry {
 public:
  ACRX_DECLARE_MEMBERS(AcGiWorldGeometry);
  // The drawable tells its extents (two corners) instead of the display
  // computing them.
  virtual void setExtents(AcGePoint3d* newExtents) const = 0;
};

class AcGiViewportGeometry : public AcGiGeometry {
 public:
  ACRX_DECLARE_MEMBERS(AcGiViewportGeometry);

  // A drawing object of the display itself, drawn in device coordinates.
  class OwnerDraw {
   public:
    virtual ~OwnerDraw() = default;
  };
  class GdiDrawObject {
   public:
    virtual ~GdiDrawObject() = default;
  };

  // Primitives in eye coordinates of the viewport.
  virtual Adesk::Boolean polylineEye(const Adesk::UInt32 nbPoints,
                                     const AcGePoint3d* points) const = 0;
  virtual Adesk::Boolean polygonEye(const Adesk::UInt32 nbPoints,
                                    const AcGePoint3d* points) const = 0;
  // Primitives in display coordinates (x, y from 0 to 1 across the viewport).
  virtual Adesk::Boolean polylineDc(const Adesk::UInt32 nbPoints,
                                    const AcGePoint3d* points) const = 0;
  virtual Adesk::Boolean polygonDc(const Adesk::UInt32 nbPoints,
                                   const AcGePoint3d* points) const = 0;
  virtual Adesk::Boolean rasterImageDc(const AcGePoint3d& origin, const AcGeVector3d& u,
                                       const AcGeVector3d& v, const AcGeMatrix2d& pixelToDc,
                                       AcDbObjectId entityId, AcGiImageOrg imageOrg,
                                       Adesk::UInt32 imageWidth, Adesk::UInt32 imageHeight,
                                       Adesk::Int16 imageColorDepth,
                                       Adesk::Boolean transparency) const = 0;
  virtual Adesk::Boolean ownerDrawDc(Adesk::LongPtr vpnumber, long left, long top, long right,
                                     long bottom, const OwnerDraw* ownerDraw) const = 0;
  virtual Adesk::Boolean ownerDrawDc(Adesk::LongPtr vpnumber, long left, long top, long right,
                                     long bottom, const GdiDrawObject* ownerDraw) const = 0;
};
