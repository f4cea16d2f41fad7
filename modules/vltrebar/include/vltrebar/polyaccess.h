#pragma once
// One view of a bar's polyline for the code of either bar end: vertex 0 is
// the end worked on and the indices grow towards the other end. A front
// view reads the polyline from its first vertex, a back view from its
// last; segments run from view vertex i to i + 1 with the bulge of that
// direction. Accessors read, changers also add vertices beyond either end
// of the view and move vertices. The wrappers hold a reference to a
// polyline that stays open while they live; copies wrap the same polyline.
// Failing host calls are reported and the operation goes on.
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

class AcDbPolyline;

// The coordinate system of a polyline's plane (its ECS) and its inverse,
// kept for the normal they were made for: the normal is read at each ask,
// and a normal other than that, to the bit, makes them anew.
class VLT_CPolyEcs {
 public:
  const AcGeMatrix3d& ecs(const AcDbPolyline& poly) const;
  const AcGeMatrix3d& inverse(const AcDbPolyline& poly) const;

 private:
  void fit(const AcDbPolyline& poly) const;
  mutable AcGeVector3d m_normal;
  mutable AcGeMatrix3d m_ecs;
  mutable AcGeMatrix3d m_inverse;
  mutable bool m_made = false;
  mutable bool m_inverted = false;
};

class VLT_CPolyAccessor {
 public:
  VLT_CPolyAccessor(const VLT_CPolyAccessor&) = default;
  virtual ~VLT_CPolyAccessor() = default;

  virtual AcGeVector3d normal() const = 0;
  virtual unsigned int count() const = 0;
  // (x, y, 0) in the polyline's coordinate system, in world coordinates.
  virtual AcGeVector3d convertTo3d(const AcGeVector2d& vector) const = 0;
  virtual AcGePoint3d convertTo3d(const AcGePoint2d& point) const = 0;
  // (0, 0) when it cannot be read.
  virtual AcGePoint2d vertex(unsigned int i) const = 0;
  // Values that cannot be read keep the caller's.
  virtual void segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const = 0;
  virtual void segment(unsigned int i, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const = 0;

  // The segment between the last two view vertices; with fewer than two
  // vertices the origin twice and bulge 0.
  void lastSegment(AcGePoint2d& start, AcGePoint2d& end, double& bulge) const;
  void lastSegment(AcGePoint3d& start, AcGePoint3d& end, double& bulge) const;

 protected:
  VLT_CPolyAccessor() = default;
  VLT_CPolyAccessor& operator=(const VLT_CPolyAccessor&) = default;
};

class VLT_CPolyChanger : public VLT_CPolyAccessor {
 public:
  VLT_CPolyChanger(const VLT_CPolyChanger&) = default;

  // A new last view vertex after a straight segment, or a segment of view
  // bulge b.
  virtual void addPoint(const AcGePoint2d& point) = 0;
  virtual void addPoint(const AcGePoint3d& point) = 0;
  virtual void addSegment(const AcGePoint2d& point, double bulge) = 0;
  virtual void addSegment(const AcGePoint3d& point, double bulge) = 0;
  // A new view vertex 0 before a straight segment, or before a segment of
  // view bulge b to the former vertex 0.
  virtual void addPointFront(const AcGePoint2d& point) = 0;
  virtual void addPointFront(const AcGePoint3d& point) = 0;
  virtual void addSegmentFront(const AcGePoint2d& point, double bulge) = 0;
  virtual void addSegmentFront(const AcGePoint3d& point, double bulge) = 0;
  virtual void changePoint(unsigned int index, const AcGePoint2d& point) = 0;
  virtual void changePoint(unsigned int index, const AcGePoint3d& point) = 0;
  // Moves the start of view segment i, an arc keeping its circle.
  virtual void changeStartPtSeg(unsigned int index, const AcGePoint2d& point) = 0;
  virtual void changeStartPtSeg(unsigned int index, const AcGePoint3d& point) = 0;

 protected:
  VLT_CPolyChanger() = default;
  VLT_CPolyChanger& operator=(const VLT_CPolyChanger&) = default;
};

class VLT_CPolyAccessorAcad : public VLT_CPolyAccessor {
 public:
  explicit VLT_CPolyAccessorAcad(const AcDbPolyline& poly) : m_poly(poly) {}

  AcGeVector3d normal() const override;
  unsigned int count() const override;
  AcGeVector3d convertTo3d(const AcGeVector2d& vector) const override;
  AcGePoint3d convertTo3d(const AcGePoint2d& point) const override;
  void segment(unsigned int i, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const override;
  using VLT_CPolyAccessor::segment;

 protected:
  const AcDbPolyline& m_poly;
  VLT_CPolyEcs m_ecs;
};

class VLT_CPolyAccessorFrontAcad : public VLT_CPolyAccessorAcad {
 public:
  explicit VLT_CPolyAccessorFrontAcad(const AcDbPolyline& poly) : VLT_CPolyAccessorAcad(poly) {}
  AcGePoint2d vertex(unsigned int i) const override;
  void segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const override;
  using VLT_CPolyAccessorAcad::segment;
};

class VLT_CPolyAccessorBackAcad : public VLT_CPolyAccessorAcad {
 public:
  explicit VLT_CPolyAccessorBackAcad(const AcDbPolyline& poly) : VLT_CPolyAccessorAcad(poly) {}
  AcGePoint2d vertex(unsigned int i) const override;
  void segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const override;
  using VLT_CPolyAccessorAcad::segment;
};

class VLT_CPolyChangerAcad : public VLT_CPolyChanger {
 public:
  explicit VLT_CPolyChangerAcad(AcDbPolyline& poly) : m_poly(poly) {}

  AcGeVector3d normal() const override;
  unsigned int count() const override;
  AcGeVector3d convertTo3d(const AcGeVector2d& vector) const override;
  AcGePoint3d convertTo3d(const AcGePoint2d& point) const override;
  void segment(unsigned int i, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const override;
  using VLT_CPolyChanger::segment;

  // Into the polyline's plane (z dropped), then the 2D operation.
  void addPoint(const AcGePoint3d& point) override;
  void addSegment(const AcGePoint3d& point, double bulge) override;
  void addPointFront(const AcGePoint3d& point) override;
  void addSegmentFront(const AcGePoint3d& point, double bulge) override;
  void changePoint(unsigned int index, const AcGePoint3d& point) override;
  void changeStartPtSeg(unsigned int index, const AcGePoint3d& point) override;
  using VLT_CPolyChanger::addPoint;
  using VLT_CPolyChanger::addPointFront;
  using VLT_CPolyChanger::addSegment;
  using VLT_CPolyChanger::addSegmentFront;
  using VLT_CPolyChanger::changePoint;
  using VLT_CPolyChanger::changeStartPtSeg;

 protected:
  AcGePoint2d toPlane(const AcGePoint3d& point) const;
  // Moves vertex `moved` (the start or the end of polyline segment k) to
  // the point, the segment's arc keeping its centre.
  void moveOnArc(unsigned int k, unsigned int moved, const AcGePoint2d& point);

  AcDbPolyline& m_poly;
  VLT_CPolyEcs m_ecs;
};

class VLT_CPolyChangerFrontAcad : public VLT_CPolyChangerAcad {
 public:
  explicit VLT_CPolyChangerFrontAcad(AcDbPolyline& poly) : VLT_CPolyChangerAcad(poly) {}
  AcGePoint2d vertex(unsigned int i) const override;
  void segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const override;
  void addPoint(const AcGePoint2d& point) override;
  void addSegment(const AcGePoint2d& point, double bulge) override;
  void addPointFront(const AcGePoint2d& point) override;
  void addSegmentFront(const AcGePoint2d& point, double bulge) override;
  void changePoint(unsigned int index, const AcGePoint2d& point) override;
  void changeStartPtSeg(unsigned int index, const AcGePoint2d& point) override;
  using VLT_CPolyChangerAcad::addPoint;
  using VLT_CPolyChangerAcad::addPointFront;
  using VLT_CPolyChangerAcad::addSegment;
  using VLT_CPolyChangerAcad::addSegmentFront;
  using VLT_CPolyChangerAcad::changePoint;
  using VLT_CPolyChangerAcad::changeStartPtSeg;
  using VLT_CPolyChangerAcad::segment;
};

class VLT_CPolyChangerBackAcad : public VLT_CPolyChangerAcad {
 public:
  explicit VLT_CPolyChangerBackAcad(AcDbPolyline& poly) : VLT_CPolyChangerAcad(poly) {}
  AcGePoint2d vertex(unsigned int i) const override;
  void segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const override;
  void addPoint(const AcGePoint2d& point) override;
  void addSegment(const AcGePoint2d& point, double bulge) override;
  void addPointFront(const AcGePoint2d& point) override;
  void addSegmentFront(const AcGePoint2d& point, double bulge) override;
  void changePoint(unsigned int index, const AcGePoint2d& point) override;
  void changeStartPtSeg(unsigned int index, const AcGePoint2d& point) override;
  using VLT_CPolyChangerAcad::addPoint;
  using VLT_CPolyChangerAcad::addPointFront;
  using VLT_CPolyChangerAcad::addSegment;
  using VLT_CPolyChangerAcad::addSegmentFront;
  using VLT_CPolyChangerAcad::changePoint;
  using VLT_CPolyChangerAcad::changeStartPtSeg;
  using VLT_CPolyChangerAcad::segment;
};
