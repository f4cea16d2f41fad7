#pragma once
// The segmented curve: a curve entity whose geometry is an ordered chain of
// single-segment curves (lines, arcs, circles, light-weight polylines,
// splines), each running from its start to its end in the direction of the
// curve. Its parameter is the arc length from the start of the first
// segment. It is the geometry base of the structural lines, axes, section
// polygons and beams of other modules: their entities derive from it and
// steer it through its hooks.
//
// Segments are shared: the curve holds them by shared ownership, and copy
// assignment shares them between two curves. A segment handed over as a
// plain pointer belongs to the curve at once (and is destroyed when the
// curve refuses it).
#include "db/dbcurve.h"
#include "vltbase/binarychunk.h"
#include "vltbase/curveprotocol.h"
#include "vltbase/docdata.h"
#include "vltgeometry/constvectoriterator.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/gripmanager.h"

#include <boost/optional.hpp>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class AcDbIdMapping;
class AcGiWorldDraw;

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::geom {

class VLT_SegmentedCurve : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_SegmentedCurve);

  using SegmentPtr = std::shared_ptr<VLT_GeomCurve>;
  using Segments = std::vector<SegmentPtr>;
  using SegmentIterator = vlt::ConstVectorIterator<Segments>;

  static constexpr Adesk::Int32 kVersion = 3;
  static constexpr Adesk::Int32 kMagic = static_cast<Adesk::Int32>(0x82FAE641u);
  // No segment.
  static constexpr unsigned InvalidSegment = 0xFFFFFFFFu;
  // The most segments the record can hold (its count is 16-bit).
  static constexpr unsigned kMaxSegments = 32767;

  // Flags of appendSegment, prependSegment and appendAtStartOrEnd.
  enum AppendFlags : unsigned {
    AF_SNAP = 1,            // the new segment is made to meet the curve exactly
    AF_NOTIFY_CHANGE = 2,   // onGeometryChanged after the segment was added
    AF_ALLOW_CLOSED = 4,    // appendSegment appends to a closed curve
    AF_FORCE_ATTACH = 8,    // appendSegment appends a segment that does not meet the end
  };

  VLT_SegmentedCurve();
  ~VLT_SegmentedCurve() override;
  // Shares the other's segments; takes its grip switch, marker and
  // reserved byte. Asserts and notifies nothing.
  VLT_SegmentedCurve& operator=(const VLT_SegmentedCurve& other);

  // A new segment wrapping the curve (a segment given hands its own curve
  // over). Never empty.
  static SegmentPtr createSegment(std::shared_ptr<AcDbCurve> curve);

  // ---- the segment list ----
  bool appendSegment(SegmentPtr seg, unsigned flags = 0);
  bool appendSegment(VLT_GeomCurve* seg, unsigned flags = 0);
  bool prependSegment(SegmentPtr seg, unsigned flags = 0);
  bool prependSegment(VLT_GeomCurve* seg, unsigned flags = 0);
  // Fills the first gap of the chain the segment meets with its start (or,
  // turned round, its end).
  bool insertSegment(SegmentPtr seg);
  bool insertSegment(VLT_GeomCurve* seg);
  // Attaches the segment at whichever end it touches, turned where needed.
  bool appendAtStartOrEnd(SegmentPtr seg, unsigned flags = 0);
  bool removeSegmentAt(unsigned index);
  void replaceSegment(unsigned index, SegmentPtr seg, bool notify);
  void clear();
  void reverse();
  // Replaces the segments by the rectangle of the two corners aligned with
  // the user coordinate system of the curve's drawing (else the working one).
  bool makeRectangleUCS(const AcGePoint3d& p1, const AcGePoint3d& p2);
  void triggerGeometryChanged();
  void setSegmentedCurveGripPointsEnabled(bool enabled);

  bool empty() const;
  unsigned getSegmentCount() const;
  // The segment at the index; null (reported) outside the list.
  const VLT_GeomCurve* getSegmentAt(unsigned pos) const;
  VLT_GeomCurve* getSegmentAtForWrite(unsigned pos);
  // An independent copy of the segment at the index; empty outside the list.
  SegmentPtr makeSegmentClone(unsigned pos) const;
  const VLT_GeomCurve* firstSegment() const;
  const VLT_GeomCurve* lastSegment() const;
  SegmentIterator getSegmentIterator() const;
  CurveType getSegmentTypeAt(unsigned index) const;

  // Replaces the segments by copies of the other's (not this curve itself).
  void copyGeometryFrom(const VLT_SegmentedCurve& other);
  void copyGeometryTo(VLT_SegmentedCurve& other) const;

  // ---- queries over the chain ----
  double length() const;
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  unsigned getSegmentForParam(double param) const;
  boost::optional<unsigned> getSegmentIndexAtParam(double param) const;
  double getNormalizedDistAtPoint(const AcGePoint3d& point) const;
  AcGePoint3d getPointAtNormalizedDist(double t) const;
  AcGeVector3d getFirstDerivAtNormalizedDist(double t) const;
  std::pair<bool, AcGePoint3d> _getCenter() const;
  // The coordinate system of the curve's plane (origin at the world
  // origin, z the normal), if it has one.
  boost::optional<AcGeMatrix3d> getCoordinateSystemFromSegments() const;
  boost::optional<AcGeVector3d> getNormalFromSegments() const;
  bool isDefinedClockwise(const AcGeVector3d& n) const;
  bool isDefinedCounterClockwise(const AcGeVector3d& n) const;

  // ---- edits of single segments ----
  bool splitSegmentAt(const AcGePoint3d& pt, unsigned* index = nullptr);
  // The part between two distances as a new curve (the caller's), or null.
  Acad::ErrorStatus createCurve(double fromS, double toS, VLT_SegmentedCurve*& out) const;
  // One segmented curve of the segments' offsets towards the direction.
  Acad::ErrorStatus getOffsetCurvesGivenDirection(const AcGeVector3d& dir, double dist,
                                                  AcDbVoidPtrArray& offsetCurves) const;

  // ---- curve protocol ----
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  VLT_CURVE_PROTOCOL_OVERRIDES(closure, params, derivs, closest, projections, planeOffsets, splits, extend, area);

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // After the entity's groups: the subclass marker, the version, then every
  // field of the binary record, each segment in its own DXF form. Derived
  // classes call it first, as with the binary record.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  // The record's description (the segmented curve's filing file).
  static void describe(vlt::kit::Record<VLT_SegmentedCurve>& record);

  // ---- entity protocol ----
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The form for the curve inside a block reference: with a first-segment
  // marker, only the segment under the selection marker is asked. The host's
  // entity offers no such form, so callers reach it on the curve itself.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  void subGripStatus(const AcDb::GripStat status) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

  // ---- hooks: what derived entities override ----
  virtual bool isReversible() const;

 protected:
  Acad::ErrorStatus subHandOverTo(AcDbObject* other) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;

  virtual void onClear();
  virtual void onGeometryCopied(const VLT_SegmentedCurve* source);
  virtual void onReversed();
  virtual void onGeometryChanged();
  virtual void onWorldDrawForSegment(AcGiWorldDraw* mode, unsigned index, const VLT_GeomCurve& segment);

  void setFirstSegmentGsMarker(int marker);
  int getFirstSegmentGsMarker() const;

 private:
  virtual void onPreTransform(AcGeMatrix3d& xform);
  virtual void onPreMoveGrips(AcGeVector3d& offset);
  virtual void markAsCloned(AcDbDatabase* db);
  virtual void onGetGripPoints(vlt::GripManager::ScopedCreator& creator) const;
  virtual bool canBeSplit() const;
  virtual bool canBeModified() const;
  virtual bool canBeCloned(AcDbIdMapping* mapping) const;

  // The first segment whose end distance reaches the parameter (within the
  // tolerances), with its start distance; empty when none does.
  std::pair<SegmentPtr, double> _getSegmentAndStartDistForParam(double param) const;
  // The segment and its own parameter for a distance; a distance at a joint
  // gives the start of the following segment.
  std::pair<unsigned, double> _getSegmentIdxAndLocalParamForDist(double dist) const;
  Acad::ErrorStatus _extractSplitCurve(double thisParam, double nextParam, AcDbVoidPtrArray& curves) const;
  void removeAllSegments();
  void clearAndNotify();
  void onMovedGrips(const std::set<SegmentPtr>& moved, bool closed);
  template <class Project>
  Acad::ErrorStatus projected(Project&& project, AcDbCurve*& out) const;
  template <class Offset>
  Acad::ErrorStatus offsetBy(Offset&& offset, AcDbVoidPtrArray& offsetCurves) const;
  // The count is 16-bit: a longer chain is not written (nothing of the record).
  Acad::ErrorStatus writableChain() const;

  static void forward_spline_onMoveFitPoint(unsigned k, const vlt::GripManager::MoveFn& moveHandler,
                                            AcDbEntity* entity, const AcDbObjectId& id, void* appData,
                                            const AcGeVector3d& offset);
  static void onMoveOldGripPointOfCurve(unsigned k, int gripIndex, AcDbEntity* entity, const AcDbObjectId& id,
                                        void* appData, const AcGeVector3d& offset);

 public:
  // Per drawing: a segment grip's application data to the index of the
  // segment that made it.
  static VLT_CDocData<std::map<const void*, unsigned>> ms_segGrips;

 private:
  Segments m_segs;
  bool m_showGrips = true;
  Adesk::Int32 m_firstSegmentGsMarker = 0;
  VLT_CBinaryChunk<unsigned char> m_reserved;
};

// Each curve wrapped in a new segment, appended in order (the output is not
// cleared; nothing is turned or checked).
void createSegmentsFromGeomCurves(const std::deque<std::shared_ptr<AcDbCurve>>& curves,
                                  std::deque<VLT_SegmentedCurve::SegmentPtr>& segments);
// Segments of copies of the curves of an entity (of several).
bool extractSegmentsFromCurve(const AcDbObjectId& id, std::deque<VLT_SegmentedCurve::SegmentPtr>& segments);
bool extractSegmentsFromCurves(const AcDbObjectIdArray& ids, std::deque<VLT_SegmentedCurve::SegmentPtr>& segments);

}  // namespace vlt::geom
