#pragma once
// A polyline handed to AcGiGeometry::polyline as one object: its vertices
// (not owned), normal, thickness, the selection marker of its first
// segment and the linetype generation.
#include "core/adesk.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcGiPolyline {
 public:
  enum LinetypeGeneration : int { kPerSegment = 0, kEndToEnd = 1 };

  AcGiPolyline() = default;
  AcGiPolyline(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
               const AcGeVector3d* normal = nullptr, Adesk::LongPtr baseSubEntMarker = -1)
      : mPoints(nbPoints), mVertices(vertexList), mNormal(normal), mBaseMarker(baseSubEntMarker) {}

  Adesk::UInt32 points() const { return mPoints; }
  const AcGePoint3d* vertexList() const { return mVertices; }
  const AcGeVector3d* normal() const { return mNormal; }
  Adesk::LongPtr baseSubEntMarker() const { return mBaseMarker; }
  LinetypeGeneration linetypeGen() const { return mLinetypeGen; }
  double thickness() const { return mThickness; }
  const Adesk::LongPtr* subEntMarkerList() const { return mMarkers; }

  void setVertexList(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) {
    mPoints = nbPoints;
    mVertices = vertexList;
  }
  void setNormal(const AcGeVector3d* normal) { mNormal = normal; }
  void setBaseSubEntMarker(Adesk::LongPtr marker) { mBaseMarker = marker; }
  void setLinetypeGen(LinetypeGeneration generation) { mLinetypeGen = generation; }
  void setThickness(double thickness) { mThickness = thickness; }
  // One marker per segment (not owned); null uses the base marker.
  void setSubEntMarkerList(const Adesk::LongPtr* markers) { mMarkers = markers; }

 private:
  Adesk::UInt32 mPoints = 0;
  const AcGePoint3d* mVertices = nullptr;
  const AcGeVector3d* mNormal = nullptr;
  Adesk::LongPtr mBaseMarker = -1;
  LinetypeGeneration mLinetypeGen = kPerSegment;
  double mThickness = 0.0;
  const Adesk::LongPtr* mMarkers = nullptr;
};
