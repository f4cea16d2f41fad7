#pragma once
// VLT_CPLFEBoundary: the boundary element, a bedding along a chain of FE
// nodes. It keeps the chain in order with a cached position per node, the
// bedding at the start and at the end, the bedding direction, bedding type,
// direction of addition and a name, and it keeps the nodes' lists of
// connected elements up to date. Editing that needs the analysis side
// (transforming, erasing, cloning, exploding, following moved nodes, the
// property edit) is the editor application's (VLT_CPLFEBoundaryPE).
#include "db/dbentity.h"
#include "vltbase/binarychunk.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/segmentgrips.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

#include <deque>
#include <map>
#include <string>

namespace vlt::kit {
template <class T>
class Record;
template <class T>
class Fields;
}  // namespace vlt::kit

class AcDbIdMapping;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CPLFEBoundary;

namespace VLT_FE::Boundary {
// Stored, not interpreted: the editor application and the analysis give
// the values their meaning.
enum BeddingType : int { kBeddingDefault = 1 };
enum DirectionOfAddition : int { kAdditionDefault = 0 };
}  // namespace VLT_FE::Boundary

// The editor application's extension of the boundary element: the
// operations the element calls, in their order.
class VLT_CPLFEBoundaryPE {
 public:
  virtual ~VLT_CPLFEBoundaryPE() = default;
  virtual void infoEdit(AcDbEntity* element) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(AcDbEntity* element, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset) = 0;
  virtual Acad::ErrorStatus transformBy(AcDbEntity* element, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus fixOnMovedNode(AcDbEntity* element, const AcDbObjectId& node,
                                           const AcGePoint3d& position) = 0;
  virtual Acad::ErrorStatus onMoved(VLT_CPLFEBoundary* element) = 0;
  virtual Acad::ErrorStatus erase(AcDbEntity* element, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus deepClone(const VLT_CPLFEBoundary* element, AcDbObject* owner, AcDbObject*& clone,
                                      AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus wblockClone(const VLT_CPLFEBoundary* element, AcRxObject* owner, AcDbObject*& clone,
                                        AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus explode(const VLT_CPLFEBoundary* element, AcDbVoidPtrArray& entitySet) = 0;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

class VLT_CPLFEBoundary : public VLT_CEntity<AcDbEntity>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFEBoundary);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFEBOUNDARY";
  static constexpr Adesk::UInt16 kCurrentVersion = 1;
  static constexpr std::size_t kMaxNameLength = 32;
  // The chain's count is filed in 16 bits.
  static constexpr std::size_t kMaxNodes = 0xFFFF;

  // One node of the chain: its id (null when set from a point) and its
  // cached position.
  class NodeHolder {
   public:
    NodeHolder() = default;
    NodeHolder(const AcDbObjectId& node, const AcGePoint3d& point) : m_nodeId(node), m_point(point) {}
    explicit NodeHolder(const AcGePoint3d& point) : m_point(point) {}
    NodeHolder& operator=(const AcGePoint3d& point) {
      m_point = point;
      return *this;
    }
    NodeHolder& operator=(const AcDbHardPointerId& node) {
      m_nodeId = node;
      return *this;
    }
    operator AcDbHardPointerId&() { return m_nodeId; }
    operator AcDbObjectId&() { return m_nodeId; }
    operator const AcDbHardPointerId&() const { return m_nodeId; }
    operator const AcGePoint3d&() const { return m_point; }
    bool operator==(const NodeHolder& other) const { return m_nodeId == other.m_nodeId; }
    bool operator==(const AcDbObjectId& node) const { return m_nodeId == node; }
    void transformPtBy(const AcGeMatrix3d& xform) { m_point.transformBy(xform); }
    // The node's current position (the origin when the id names no node;
    // a failure is reported).
    void updatePoint();
    const AcDbHardPointerId& nodeId() const { return m_nodeId; }
    const AcGePoint3d& point() const { return m_point; }
    static void describe(vlt::kit::Fields<NodeHolder>& f);

   private:
    AcDbHardPointerId m_nodeId;
    AcGePoint3d m_point;
  };
  using Chain = std::deque<NodeHolder>;

  VLT_CPLFEBoundary();
  VLT_CPLFEBoundary(const VLT_CPLFEBoundary& other);
  VLT_CPLFEBoundary& operator=(const VLT_CPLFEBoundary&) = delete;
  ~VLT_CPLFEBoundary() override;

  static VLT_CPLFEBoundaryPE* getProtExt() { return ms_pProtocolExtension; }
  static void setProtExt(VLT_CPLFEBoundaryPE* extension) { ms_pProtocolExtension = extension; }
  VLT_CPLFEBoundaryPE* getProtocolExtension() const { return ms_pProtocolExtension; }

  VLT_FE_HOST_FORWARDS

  // Getters make the read check; setters and chain operations do nothing
  // during undo or redo and make the write check.
  double getStartBedding() const;
  void setStartBedding(double value);
  double getEndBedding() const;
  void setEndBedding(double value);
  AcGeVector3d getBeddingNormal() const;
  void setBeddingNormal(const AcGeVector3d& normal);
  VLT_FE::Boundary::BeddingType getBeddingType() const;
  void setBeddingType(VLT_FE::Boundary::BeddingType type);
  VLT_FE::Boundary::DirectionOfAddition getDirectionOfAddition() const;
  void setDirectionOfAddition(VLT_FE::Boundary::DirectionOfAddition direction);
  std::wstring getName() const;
  // Cut to its first 32 characters.
  void setName(const std::wstring& name);
  // Leaves the nodes, empties the chain and resets the bedding (the name,
  // numbers and loads stay).
  void resetData();

  void getNodeIds(std::deque<AcDbObjectId>& ids) const;
  // Replaces the chain (ids as given: a null id or a repeated node stays).
  void setNodeIds(const std::deque<AcDbObjectId>& ids);
  // The flag has no effect.
  void appendNode(const AcDbObjectId& node, bool flag = false);
  void prependNode(const AcDbObjectId& node);
  // Before the holder at `index`; nothing at or past the end.
  void insertNode(const AcDbObjectId& node, unsigned index);
  // Replaces the chain by points without nodes.
  void setPoints(const std::deque<AcGePoint3d>& points);
  AcDbObjectId getStartNodeId() const;
  AcDbObjectId getEndNodeId() const;
  // The origin for an empty chain (reported).
  AcGePoint3d getStartPoint() const;
  AcGePoint3d getEndPoint() const;
  const Chain& chain() const { return m_nodes; }

  void infoEdit() override;
  Acad::ErrorStatus onMoved() override;
  // Outside undo and redo the element leaves its nodes; its chain and
  // values stay, so that an unerase brings it back to them.
  bool onErase() override;
  bool onUnerase() override;
  void onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) override;
  Acad::ErrorStatus copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) override;
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CPLFEBoundary>& r);

 protected:
  void _updatePointsFromNodes();

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
  // The extension's clones; without one the host's own.
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double viewUnitSize, const int gripSize,
                                     const AcGeVector3d& viewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& modes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  // The bedding back to a new element's.
  void resetBedding();
  // Registers the element with every node of the chain, or takes it out.
  void enterNodes();
  void leaveNodes();
  bool writable();

  static VLT_CPLFEBoundaryPE* ms_pProtocolExtension;

  Chain m_nodes;
  int m_beddingType = VLT_FE::Boundary::kBeddingDefault;
  int m_directionOfAddition = VLT_FE::Boundary::kAdditionDefault;
  double m_startBedding = 0.0;
  double m_endBedding = 0.0;
  AcGeVector3d m_beddingNormal{0, 0, 1};
  std::wstring m_name;
  VLT_CBinaryChunk<Adesk::UInt8> m_chunk;
  // The grips of the last grip query (not filed).
  mutable vlt::fe::SegmentGrips m_gripSegments;
};
