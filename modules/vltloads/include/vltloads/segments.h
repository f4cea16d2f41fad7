#pragma once
// The tendon curve: an ordered chain of line and arc segments with queries
// by distance along it, and the registry that makes a segment from its
// class id when a curve is read or copied. Every geometric query of a
// segment is answered by a temporary host line or arc.
//
// Segment record: Int32 1 (header version), Int32 1 (kind version), String
// class id ("line" or "arc"), Point3d start and Point3d end (line) or
// Point3d centre, start and end (arc), Int32 end marker of the kind.
// Curve block: Int32 count, then per segment String class id and its
// record.
#include "core/acad_status.h"
#include "db/dbentity.h"
#include "db/dbextents.h"
#include "db/dwgfiler.h"
#include "ge/arc3d.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltgeometry/segmentizer.h"

#include <boost/container/deque.hpp>
#include <boost/container/options.hpp>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

class AcGiWorldDraw;

namespace vlt::kit {
template <class T>
class Fields;
}

namespace vlt::seg {

// A double-ended list of the few elements a curve holds (segments,
// positions): like std::deque, elements stay in place as others come and
// go at either end, but an empty list takes no memory and blocks hold four
// elements (std::deque takes 576 bytes as it is made).
template <class T>
using FewDeque = boost::container::deque<T, void, boost::container::deque_options_t<boost::container::block_size<4u>>>;

// A list that never held an element has no block map, and boost's clear
// (which an erase of the whole list calls) offsets that null map: these
// leave an empty list alone.
template <class T>
void clearList(FewDeque<T>& list) {
  if (!list.empty()) list.clear();
}
template <class T>
void eraseToEnd(FewDeque<T>& list, typename FewDeque<T>::iterator from) {
  if (from != list.end()) list.erase(from, list.end());
}

class SegmentedCurve {
 public:
  class ISegment {
   public:
    static constexpr Adesk::Int32 kVersion = 1;

    virtual ~ISegment();
    virtual std::wstring isA() const = 0;
    virtual double length() const = 0;
    virtual void worldDraw(AcGiWorldDraw& draw) const = 0;
    // Appends one new host entity (the caller's).
    virtual Acad::ErrorStatus explode(AcDbVoidPtrArray& entities) const = 0;
    // Moves the start (extendStart non-zero) or the end towards the point;
    // invalid input, changing nothing, where the segment refuses.
    virtual Acad::ErrorStatus extend(int extendStart, const AcGePoint3d& point) = 0;
    virtual void transformBy(const AcGeMatrix3d& matrix) = 0;
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const = 0;
    // No kind adds grips of its own.
    virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const;
    virtual AcGePoint3d startPoint() const = 0;
    virtual AcGePoint3d endPoint() const = 0;
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                            AcGePoint3dArray& points, Adesk::GsMarker marker,
                                            Adesk::GsMarker otherMarker) const = 0;
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type,
                                            AcGePoint3dArray& points, Adesk::GsMarker marker,
                                            Adesk::GsMarker otherMarker) const = 0;
    virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                             const AcGePoint3d& last, const AcGeMatrix3d& view,
                                             AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const = 0;
    // Distance from the start to a point on the segment; the flag tells
    // whether the point lies on it.
    virtual std::pair<bool, double> getDistForPoint(const AcGePoint3d& point) const = 0;
    virtual std::pair<bool, AcGePoint3d> getPointForDist(double dist) const = 0;
    // Not normalised: a line answers the vector from its start to its end.
    virtual std::pair<bool, AcGeVector3d> getFirstDerivForDist(double dist) const = 0;
    virtual std::wostream& dump(std::wostream& out) const = 0;
    virtual void invert() = 0;

    Acad::ErrorStatus dwgIn(AcDbDwgFiler& filer);
    Acad::ErrorStatus dwgOut(AcDbDwgFiler& filer) const;

   protected:
    ISegment() = default;
    ISegment(const ISegment&) = default;
    ISegment& operator=(const ISegment&) = default;
    virtual const AcDbEntity* entity() const;
    virtual Acad::ErrorStatus onDwgIn(AcDbDwgFiler& filer) = 0;
    virtual Acad::ErrorStatus onDwgOut(AcDbDwgFiler& filer) const = 0;
  };

  using SegmentPtr = std::shared_ptr<ISegment>;
  using Segments = vlt::seg::FewDeque<SegmentPtr>;

  // Lengths within this of 0 or of the curve's length are its ends.
  static constexpr double kEndTolerance = 2.220446049250313e-10;

  SegmentedCurve();
  SegmentedCurve(const SegmentedCurve& other);
  SegmentedCurve& operator=(const SegmentedCurve& other);
  virtual ~SegmentedCurve();

  unsigned size() const { return static_cast<unsigned>(segments_.size()); }
  bool empty() const { return segments_.empty(); }
  ISegment* first();
  const ISegment* first() const;
  ISegment* last();
  const ISegment* last() const;
  // Null (after a report) for a position at or beyond the count.
  ISegment* at(unsigned pos);
  const ISegment* at(unsigned pos) const;
  const Segments& segments() const { return segments_; }

  // Takes the segment and appends it; a null segment is reported and
  // changes nothing.
  void append(std::unique_ptr<ISegment> segment);
  void remove(unsigned pos);
  void clear();
  // Reverses every segment and their order.
  void invert();
  void transformBy(const AcGeMatrix3d& matrix);
  double length() const;
  AcGeVector3d normal() const { return AcGeVector3d::kZAxis; }

  std::pair<bool, double> getDistForPoint(const AcGePoint3d& point) const;
  std::pair<bool, AcGePoint3d> getPointForDist(double dist) const;
  std::pair<bool, AcGeVector3d> getFirstDerivForDist(double dist) const;
  Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                  AcGePoint3dArray& points, Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const;
  Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                  Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const;
  virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                           const AcGePoint3d& last, const AcGeMatrix3d& view,
                                           AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const;
  // The first segment's start (extendStart non-zero) or the last one's end;
  // invalid input for an empty curve.
  virtual Acad::ErrorStatus extend(int extendStart, const AcGePoint3d& point);

 private:
  // Appends copies of the other curve's segments, each through its record.
  void _cloneSegments(const SegmentedCurve& other);

  Segments segments_;
};

using ISegment = SegmentedCurve::ISegment;

// A function without arguments that makes a new segment (or none).
using SegmentCreator = std::unique_ptr<ISegment> (*)();

struct SegmentRegistry {
  static SegmentRegistry& instance();

  // An empty id is reported and not stored; a missing creator is reported
  // and stored all the same. A second creator replaces the first.
  void reg(const std::wstring& id, SegmentCreator creator);
  void unreg(const std::wstring& id);
  // A new segment of the id, or none after a report.
  std::unique_ptr<ISegment> create(const std::wstring& id) const;

  std::map<std::wstring, SegmentCreator> creatorMap_;
  static std::shared_ptr<SegmentRegistry> instance_;
};

// Registers a kind with the registry when constructed (at module load).
template <class Kind>
struct Registrator {
  Registrator() { SegmentRegistry::instance().reg(Kind::getClassId(), &Kind::make); }
};

class LineSegment : public ISegment {
 public:
  static constexpr Adesk::Int32 kVersion = 1;
  static constexpr Adesk::Int32 kMagic = 0x34736784;
  static const Registrator<LineSegment> ms_registrator;

  LineSegment(const AcGePoint3d& start, const AcGePoint3d& end);
  LineSegment(const LineSegment& other) = default;
  static const std::wstring& getClassId();
  // A line from the origin to the origin.
  static std::unique_ptr<ISegment> make();
  // The segment record (src/segments/segment_filing.cpp).
  static void describe(vlt::kit::Fields<LineSegment>& f);

  void setStartPoint(const AcGePoint3d& point) { start_ = point; }
  void setEndPoint(const AcGePoint3d& point) { end_ = point; }

  std::wstring isA() const override { return getClassId(); }
  double length() const override;
  void worldDraw(AcGiWorldDraw& draw) const override;
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus extend(int extendStart, const AcGePoint3d& point) override;
  void transformBy(const AcGeMatrix3d& matrix) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  AcGePoint3d startPoint() const override { return start_; }
  AcGePoint3d endPoint() const override { return end_; }
  Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                  AcGePoint3dArray& points, Adesk::GsMarker marker,
                                  Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                  Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                   const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const override;
  std::pair<bool, double> getDistForPoint(const AcGePoint3d& point) const override;
  std::pair<bool, AcGePoint3d> getPointForDist(double dist) const override;
  std::pair<bool, AcGeVector3d> getFirstDerivForDist(double dist) const override;
  std::wostream& dump(std::wostream& out) const override;
  void invert() override;

 protected:
  Acad::ErrorStatus onDwgIn(AcDbDwgFiler& filer) override;
  Acad::ErrorStatus onDwgOut(AcDbDwgFiler& filer) const override;

 private:
  AcGePoint3d start_;
  AcGePoint3d end_;
};

class ArcSegment : public ISegment {
 public:
  static constexpr Adesk::Int32 kVersion = 1;
  static constexpr Adesk::Int32 kMagic = 0x34390573;
  static const Registrator<ArcSegment> ms_registrator;

  // The geometry library's default arc.
  ArcSegment();
  // The three-point arc through start, a point on it and end.
  ArcSegment(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end);
  ArcSegment(const ArcSegment& other) = default;
  static const std::wstring& getClassId();
  static std::unique_ptr<ISegment> make();
  static void describe(vlt::kit::Fields<ArcSegment>& f);

  AcGePoint3d center() const { return arc_.center(); }
  double radius() const { return arc_.radius(); }
  AcGeVector3d normal() const { return arc_.normal(); }
  const AcGeCircArc3d& arc() const { return arc_; }
  // The minor arc about the centre from start to end. False, keeping the
  // arc, when start and end lie on one line through the centre.
  bool fromCenterAndTwoPoints(const AcGePoint3d& center, const AcGePoint3d& start, const AcGePoint3d& end);

  std::wstring isA() const override { return getClassId(); }
  double length() const override;
  void worldDraw(AcGiWorldDraw& draw) const override;
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus extend(int extendStart, const AcGePoint3d& point) override;
  void transformBy(const AcGeMatrix3d& matrix) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  AcGePoint3d startPoint() const override { return arc_.startPoint(); }
  AcGePoint3d endPoint() const override { return arc_.endPoint(); }
  Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                  AcGePoint3dArray& points, Adesk::GsMarker marker,
                                  Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                  Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                   const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const override;
  std::pair<bool, double> getDistForPoint(const AcGePoint3d& point) const override;
  std::pair<bool, AcGePoint3d> getPointForDist(double dist) const override;
  std::pair<bool, AcGeVector3d> getFirstDerivForDist(double dist) const override;
  std::wostream& dump(std::wostream& out) const override;
  void invert() override;

 protected:
  Acad::ErrorStatus onDwgIn(AcDbDwgFiler& filer) override;
  Acad::ErrorStatus onDwgOut(AcDbDwgFiler& filer) const override;

 private:
  AcGeCircArc3d arc_;
  // The length, kept from its first asking until the arc changes (every
  // change of arc_ forgets it).
  mutable std::optional<double> length_;
};

// The registry's segment of the id, reported when there is none.
std::unique_ptr<ISegment> createSegment(const std::wstring& id);

Acad::ErrorStatus dwgOutSegmentedCurve(AcDbDwgFiler& filer, const SegmentedCurve& curve);
// Replaces the curve's segments by those of a curve block. A count or class
// id that cannot be read, a class id of no kind and a failing segment record
// end the read with 301 (the segments read before stay).
Acad::ErrorStatus dwgInSegmentedCurve(AcDbDwgFiler& filer, SegmentedCurve& curve);
// Replaces the curve's segments by lines and arcs built from the kernel's
// segment records; false at the first record of another kind or of an arc
// without a minor arc (those converted before stay).
bool fromSegments(const vlt::segmentizer::CurveSegments& list, SegmentedCurve& curve);

}  // namespace vlt::seg
