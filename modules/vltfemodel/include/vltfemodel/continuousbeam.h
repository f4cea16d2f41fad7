#pragma once
// VLT_CPLFEContinuousBeam: one structural member that the analysis sees as
// a chain of linear FE elements (beams, trusses or cables) joined at
// vertices. To the host it is a curve; to the FE model an element with a
// number and a group. The chain can be generated from a reference curve by
// a segmentator, with fixed subdivisions that force vertices at chosen
// places, and split at nodes. The elements are no objects of the drawing:
// the beam creates and owns them and files them inside its own record. The
// beam, not its elements, is entered in the connected-element list of each
// vertex node.
#include "db/dbcurve.h"
#include "vltbase/binarychunk.h"
#include "vltfemodel/classmembers.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"
#include "vltgeometry/parameteroncurve.h"

#include <boost/container/deque.hpp>
#include <boost/container/options.hpp>
#include <deque>
#include <memory>
#include <set>
#include <vector>

class AcDbIdMapping;
class VLT_CPLFELinear;
class VLT_CPLFEContinuousBeam;
namespace vlt {
class System;
}
namespace vlt::geom {
class VLT_GeomCurve;
class VLT_SegmentedCurve;
}  // namespace vlt::geom
namespace vlt::kit {
template <class T>
class Record;
}

// The editor application's extension of the continuous beam, as far as the
// beam calls it.
class VLT_CPLFEContinuousBeamPE {
 public:
  virtual ~VLT_CPLFEContinuousBeamPE() = default;
  virtual Acad::ErrorStatus deepClone(const VLT_CPLFEContinuousBeam* beam, AcDbObject* owner, AcDbObject*& clone,
                                      AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus onMoved(VLT_CPLFEContinuousBeam* beam) = 0;
  virtual Acad::ErrorStatus fixOnMovedNode(VLT_CPLFEContinuousBeam* beam, const AcDbObjectId& node,
                                           const AcGePoint3d& point) = 0;
  virtual Acad::ErrorStatus wblockClone(const VLT_CPLFEContinuousBeam* beam, AcRxObject* owner,
                                        AcDbObject*& clone, AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
};

class VLT_CPLFEContinuousBeam : public VLT_CEntity<AcDbCurve>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFEContinuousBeam);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFECONTINUOUSBEAM";
  static constexpr Adesk::Int32 kVersion = 8;
  static constexpr Adesk::Int32 kMagic = static_cast<Adesk::Int32>(0xAFEF7726u);

  enum ElementType : Adesk::UInt32 { ET_BEAM = 1, ET_TRUSS = 2, ET_CABLE = 3 };
  enum SegmentatorType : Adesk::UInt32 { ST_NONE = 0, ST_EQUAL_DISTRIBUTION = 1 };

  // A point of the chain, with the node there (null when it has none).
  struct Vertex {
    enum Flags : Adesk::UInt32 { F_FIXED = 1, F_MANUAL_SUBDIVISION = 2, F_AUTOMATIC_SPLIT = 4 };

    AcDbHardPointerId node;
    AcGePoint3d point;
    Adesk::UInt32 flags = 0;
    // With F_MANUAL_SUBDIVISION: the position, in set order, of the fixed
    // subdivision that produced the vertex; else 0.
    Adesk::UInt32 subdivisionIndex = 0;

    Vertex() = default;
    Vertex(const AcDbObjectId& n, const AcGePoint3d& p) : node(n), point(p) {}
    explicit Vertex(const AcGePoint3d& p) : point(p) {}
    Vertex& operator=(const AcDbHardPointerId& n) {
      node = n;
      return *this;
    }
    Vertex& operator=(const AcGePoint3d& p) {
      point = p;
      return *this;
    }
    operator AcDbHardPointerId() const { return node; }
    operator AcDbObjectId() const { return node; }
    operator AcGePoint3d() const { return point; }
    // Vertices compare by their nodes alone.
    bool operator==(const Vertex& other) const { return AcDbObjectId(node) == AcDbObjectId(other.node); }
    bool operator==(const AcDbObjectId& id) const { return AcDbObjectId(node) == id; }
    void transformBy(const AcGeMatrix3d& xform) { point.transformBy(xform); }
    // The node's position (reported, the point kept, when it cannot be read).
    void updatePoint();

    static void describe(vlt::kit::Fields<Vertex>& f);
  };

  // Double-ended lists of the few vertices and elements a beam holds: like
  // std::deque, elements stay in place as others come and go at either end,
  // but an empty list takes no memory and blocks hold eight (std::deque
  // takes 576 bytes as it is made). A list that never held an element has
  // no block map, and boost's clear offsets that null map: its clear leaves
  // an empty list alone (the readers clear every list before they fill it),
  // and so do its assignments, which boost's clear the target first.
  template <class T>
  class FewDeque
      : public boost::container::deque<T, void, boost::container::deque_options_t<boost::container::block_size<8u>>> {
    using Base = boost::container::deque<T, void, boost::container::deque_options_t<boost::container::block_size<8u>>>;

   public:
    using Base::Base;
    FewDeque() = default;
    FewDeque(const FewDeque&) = default;
    FewDeque(FewDeque&&) noexcept = default;
    ~FewDeque() = default;
    FewDeque& operator=(FewDeque&& other) noexcept {
      if (this != &other) {
        clear();
        Base::swap(other);
      }
      return *this;
    }
    FewDeque& operator=(const FewDeque& other) {
      if (this != &other) *this = FewDeque(other);
      return *this;
    }
    void clear() noexcept {
      if (!this->empty()) Base::clear();
    }
  };
  using Vertices = FewDeque<Vertex>;
  using Elements = FewDeque<std::shared_ptr<VLT_CPLFELinear>>;
  using FixedSubdivisions = std::set<vlt::ParameterOnCurve>;

  // The strategy that divides a reference curve into elements and vertices.
  struct ISegmentator {
    ISegmentator() = default;
    ISegmentator(const ISegmentator&) = delete;
    ISegmentator& operator=(const ISegmentator&) = delete;
    virtual ~ISegmentator() = default;
    virtual std::shared_ptr<ISegmentator> makeClone() const = 0;
    // The base part of a segmentator record: nothing.
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    // Fills `beams` and `nodes` from the curve; true on success.
    virtual bool create(const AcDbCurve& curve, const FixedSubdivisions& fixedSubdivs, vlt::System& system,
                        ElementType type, Elements& beams, Vertices& nodes) = 0;
    virtual SegmentatorType type() const = 0;
  };

  // Equal parts, with vertices at the fixed subdivisions besides.
  struct EqualDistributionSegmentator : ISegmentator {
    EqualDistributionSegmentator() = default;
    explicit EqualDistributionSegmentator(Adesk::UInt32 n) : m_numSegments(n) {}
    void setSegments(Adesk::UInt32 n) { m_numSegments = n; }
    Adesk::UInt32 numSegments() const { return m_numSegments; }
    SegmentatorType type() const override { return ST_EQUAL_DISTRIBUTION; }
    std::shared_ptr<ISegmentator> makeClone() const override;
    // A failing filer status is reported and raised as an error-status
    // exception.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    bool create(const AcDbCurve& curve, const FixedSubdivisions& fixedSubdivs, vlt::System& system,
                ElementType type, Elements& beams, Vertices& nodes) override;

    static std::shared_ptr<EqualDistributionSegmentator> create(Adesk::UInt32 n);
    // One read from the filer (raises a failing status as above).
    static std::shared_ptr<EqualDistributionSegmentator> create(AcDbDwgFiler* filer);

    Adesk::UInt32 m_numSegments = 0;
  };

  // A read-only view of the elements.
  class SegmentAccess {
   public:
    using const_iterator = Elements::const_iterator;
    std::size_t size() const { return m_beams->size(); }
    const_iterator begin() const { return m_beams->cbegin(); }
    const_iterator end() const { return m_beams->cend(); }

   private:
    friend class VLT_CPLFEContinuousBeam;
    explicit SegmentAccess(const Elements& beams) : m_beams(&beams) {}
    const Elements* m_beams;
  };

  VLT_CPLFEContinuousBeam();
  ~VLT_CPLFEContinuousBeam() override;
  VLT_CPLFEContinuousBeam(const VLT_CPLFEContinuousBeam&) = delete;
  VLT_CPLFEContinuousBeam& operator=(const VLT_CPLFEContinuousBeam&) = delete;
  VLT_FE_HOST_FORWARDS

  static VLT_CPLFEContinuousBeamPE* getProtExt() { return ms_pProtocolExtension; }
  static void setProtExt(VLT_CPLFEContinuousBeamPE* extension) { ms_pProtocolExtension = extension; }

  ElementType getElementType() const;
  // Elements made from now on take the type; those there keep their class.
  void setElementType(ElementType type);
  ISegmentator* getSegmentator() const;
  SegmentatorType getSegmentatorType() const;
  bool hasReferenceGeometry() const;
  const vlt::geom::VLT_SegmentedCurve* getReferenceGeometry() const;
  SegmentAccess segments() const;
  const Vertices& vertices() const;
  const FixedSubdivisions& getFixedSubdivisionParameters() const;

  // A new reference curve of the segments, each attached at the end it
  // touches; false (nothing changed) for an empty list or a segment that
  // meets neither end. Does not re-segment.
  bool setReferenceGeometry(const std::vector<std::shared_ptr<vlt::geom::VLT_GeomCurve>>& curves);
  void clearReferenceGeometry();

  // ---- generating the chain ----
  // With an editable analysis system: the segmentator (an empty one
  // removes it and keeps the chain); a segmentator generates anew.
  void setSegmentator(std::shared_ptr<ISegmentator> segmentator);
  // Rebuilds vertices and elements from the reference curve (both kept when
  // the segmentator fails); fixed vertices keep their points, each new
  // element takes the properties of the old element it replaces.
  void updateGeometryFromSegmentator();
  void setFixedSubdivisionParameters(const FixedSubdivisions& parameters);
  void clearFixedSubdivisionParameters();
  void insertFixedSubdivisionParameter(const vlt::ParameterOnCurve& p, bool update);
  bool insertFixedSubdivisionParameter(const AcGePoint3d& point, bool update);
  bool removeFixedSubdivisionParameter(const vlt::ParameterOnCurve& p, bool update);
  bool removeFixedSubdivisionParameter(const AcGePoint3d& point, bool update);
  // Positions along the chain with the nodes to split at (ordered by value,
  // then node).
  struct SplitOrder {
    bool operator()(const std::pair<vlt::ParameterOnCurve, AcDbObjectId>& a,
                    const std::pair<vlt::ParameterOnCurve, AcDbObjectId>& b) const {
      if (a.first.s != b.first.s) return a.first.s < b.first.s;
      return a.second < b.second;
    }
  };
  using Splits = std::set<std::pair<vlt::ParameterOnCurve, AcDbObjectId>, SplitOrder>;
  void splitAt(const Splits& splits);
  // A segmented curve of one line per element (of the segmentator's
  // elements when it has reference geometry), or empty.
  std::shared_ptr<vlt::geom::VLT_SegmentedCurve> createRawSegmentedCurve() const;

  // ---- the curve ----
  Adesk::Boolean isClosed() const override { return Adesk::kFalse; }
  Adesk::Boolean isPeriodic() const override { return Adesk::kFalse; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  AcGePoint3d startPoint() const;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = Adesk::kFalse) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, const AcGeVector3d& direction,
                                      AcGePoint3d& pointOnCurve, Adesk::Boolean extend = Adesk::kFalse) const override;
  // Whether a vertex lies within 0.1 analysis units of the point (false
  // without an analysis system).
  bool isSegmentConnectionPoint(const AcGePoint3d& point) const;

  // ---- grips ----
  // Whether the buttons beside the vertices are created (one switch for the
  // process).
  static bool s_showButtonsAtGripPoints;

  // The host object's layer, then the same on every element; the beam's
  // own status.
  Acad::ErrorStatus setLayer(const ACHAR* newVal, Adesk::Boolean doSubents = false,
                             bool allowHiddenLayer = false) override;
  Acad::ErrorStatus setLayer(AcDbObjectId newVal, Adesk::Boolean doSubents = false,
                             bool allowHiddenLayer = false) override;

  // Base part, element type, segmentator, reference curve, vertices (after
  // those there), fixed subdivisions and copies of the elements;
  // eInvalidInput for another element after the base part.
  Acad::ErrorStatus copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) override;
  bool onErase() override;
  // The notice passed on; outside undo and redo the beam is entered at its
  // vertex nodes again.
  bool onUnerase() override;
  Acad::ErrorStatus onMoved() override;
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;
  void onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) override;
  void appendElementInfo(vlt::ElementInfoContext& context) const override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  void infoEdit() override {}

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLFEContinuousBeam>& r);

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  void subList() const override;
  using AcDbCurve::subIntersectWith;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // With an editable system outside undo and redo: the reference curve,
  // the elements and the vertices; eOk whatever was done.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  using AcDbCurve::subGetGripPoints;
  using AcDbCurve::subMoveGripPointsAt;
  // With an editable system: the reference curve's grips (moving through
  // the beam), the beam's buttons, a grip per vertex with its buttons.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& indices, const AcGeVector3d& offset,
                                        const int bitflags) override;
  void subGripStatus(const AcDb::GripStat status) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;

 private:
  friend class VLT_CPLFEContinuousBeamRecord;
  struct ElementsRecord;
  struct ReferenceRecord;
  struct SegmentatorRecord;
  struct HeaderRecord;
  struct NodeDatabaseRecord;

  // The points of an element read without geometry, until it is fitted
  // between its vertices.
  static inline const AcGePoint3d kNoGeometry{1e300, 1e300, 1e300};
  void fitElementsWithoutGeometry();

  friend struct ContinuousBeamGrips;
  Acad::ErrorStatus onMovedGripPointsOfReferenceCurve();
  // Takes the vertex out of the chain: the elements meeting there become
  // the left one, running on to the right one's end.
  void removeVertexAt(std::size_t index);

  static AcRxClass* getRxClass(ElementType type);
  static std::shared_ptr<VLT_CPLFELinear> createElem(ElementType type);
  double getLengthOfBeams() const;
  // Within 0.1 analysis units of a vertex (true without a system).
  bool hasVertexAt(const AcGePoint3d& point) const;
  void doInsertFixedSubdivisionParameter(const vlt::ParameterOnCurve& p, bool update);
  FixedSubdivisions::iterator getFixedSubdivisionIt(const vlt::ParameterOnCurve& p);
  FixedSubdivisions::const_iterator getFixedSubdivisionIt(const vlt::ParameterOnCurve& p) const;
  // The drawing the beam lives in (the working one while it is in none).
  AcDbDatabase* drawing() const;

  static VLT_CPLFEContinuousBeamPE* ms_pProtocolExtension;

  Vertices m_nodes;
  Elements m_beams;
  SegmentAccess m_segmentAccess{m_beams};
  std::shared_ptr<vlt::geom::VLT_SegmentedCurve> m_refGeometry;
  std::shared_ptr<ISegmentator> m_segmentator;
  FixedSubdivisions m_fixedSubdivisions;
  Adesk::UInt32 m_elementType = ET_BEAM;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
