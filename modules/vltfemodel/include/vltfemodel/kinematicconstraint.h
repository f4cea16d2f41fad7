#pragma once
// VLT_CPLFEKinematicConstraint: the FE element that ties a node to a
// kinematic constraint, with a second reference node or without. It keeps
// the node references mirrored in the nodes' lists of connected elements,
// caches the nodes' positions, stores the constraint type, the normal and
// its mode and two factors for the editor application, draws itself as a
// sphere (one node) or a chain (two nodes) and files itself. Transforming,
// erasing, cloning, auditing, the property edit, following moved nodes and
// computing the normal are the editor application's
// (VLT_CPLFEKinematicConstraintPE); without it they answer eOk.
#include "db/dbentity.h"
#include "vltbase/binarychunk.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/fefunctions.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

namespace vlt::kit {
template <class T>
class Record;
template <class T>
class Fields;
}  // namespace vlt::kit

class AcDbAuditInfo;
class AcDbIdMapping;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CPLFEKinematicConstraint;

namespace VLT_FE::KinematicConstraint {
// Defined by the editor application; stored as it stands.
enum ConstraintType : int { kUnsetConstraint = 0 };
enum Type : int { kOneNode = 0, kTwoNodes = 1 };
}  // namespace VLT_FE::KinematicConstraint

// The editor application's extension of the constraint: the operations the
// constraint calls, in their order.
class VLT_CPLFEKinematicConstraintPE {
 public:
  virtual ~VLT_CPLFEKinematicConstraintPE() = default;
  virtual void infoEdit(AcDbEntity* constraint) = 0;
  virtual Acad::ErrorStatus transformBy(AcDbEntity* constraint, const AcGeMatrix3d& xform) = 0;
  virtual void updateNormal(VLT_CPLFEKinematicConstraint* constraint) = 0;
  virtual Acad::ErrorStatus fixOnMovedNode(AcDbEntity* constraint, const AcDbObjectId& node,
                                           const AcGePoint3d& position) = 0;
  virtual Acad::ErrorStatus onMoved(VLT_CPLFEKinematicConstraint* constraint) = 0;
  virtual Acad::ErrorStatus erase(AcDbEntity* constraint, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus deepClone(const VLT_CPLFEKinematicConstraint* constraint, AcDbObject* owner,
                                      AcDbObject*& clone, AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus wblockClone(const VLT_CPLFEKinematicConstraint* constraint, AcRxObject* owner,
                                        AcDbObject*& clone, AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus audit(VLT_CPLFEKinematicConstraint* constraint, AcDbAuditInfo* info) = 0;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

class VLT_CPLFEKinematicConstraint : public VLT_CEntity<AcDbEntity>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFEKinematicConstraint);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFEKINEMATICCONSTRAINT";
  static constexpr Adesk::UInt16 kCurrentVersion = 3;

  // A referenced node: its id and its cached position.
  struct ReferenceNode {
    AcDbHardPointerId m_nodeId;
    AcGePoint3d m_point;
    void reset() {
      m_point = AcGePoint3d::kOrigin;
      m_nodeId = AcDbHardPointerId();
    }
    operator AcDbObjectId() const { return m_nodeId; }
    operator AcDbHardPointerId() const { return m_nodeId; }
    // The node's point (the origin when the id names no node; reported).
    void updatePoint();
    static void describe(vlt::kit::Fields<ReferenceNode>& f);
  };

  VLT_CPLFEKinematicConstraint();
  VLT_CPLFEKinematicConstraint(const VLT_CPLFEKinematicConstraint& other);
  VLT_CPLFEKinematicConstraint& operator=(const VLT_CPLFEKinematicConstraint&) = delete;
  ~VLT_CPLFEKinematicConstraint() override;

  static VLT_CPLFEKinematicConstraintPE* getProtExt() { return ms_pProtocolExtension; }
  static void setProtExt(VLT_CPLFEKinematicConstraintPE* extension) { ms_pProtocolExtension = extension; }
  VLT_CPLFEKinematicConstraintPE* getProtocolExtension() const { return ms_pProtocolExtension; }

  VLT_FE_HOST_FORWARDS

  // Getters make the read check (getType and isReferencingTwoNodes aside);
  // setters do nothing during undo or redo and make the write check.
  AcDbObjectId getNode() const;
  AcDbObjectId getReferenceNode2() const;
  // Moves the link from the old node to the new one, refreshes the cached
  // point and updates the normal.
  void setNode(const AcDbObjectId& node);
  void setReferenceNode2(const AcDbObjectId& node);
  bool isReferencingTwoNodes() const;
  VLT_FE::KinematicConstraint::Type getType() const;
  AcGePoint3d getStartPoint() const;
  AcGePoint3d getEndPoint() const;
  VLT_FE::KinematicConstraint::ConstraintType getConstraintType() const;
  void setConstraintType(VLT_FE::KinematicConstraint::ConstraintType type);
  VLT_FE::NormalMode getNormalMode() const;
  // Mode 4 (manual) keeps the normal; any other asks the extension.
  void setNormalMode(VLT_FE::NormalMode mode);
  AcGeVector3d getNormalAdbCS() const;
  void setNormalAdbCS(const AcGeVector3d& normal);
  double getInterpolationFactor() const;
  void setInterpolationFactor(double factor);
  double getMultiplicationFactor() const;
  void setMultiplicationFactor(double factor);
  bool isNormalOutdated() const;
  // Leaves both nodes and resets the references, the normal and the
  // factors (type, mode and the outdated flag stay).
  void resetData();
  void _updateNormal(bool force = false);
  void _updatePointsFromNodes();

  void infoEdit() override;
  Acad::ErrorStatus onMoved() override;
  // Outside undo and redo the constraint leaves its nodes; its references
  // and values stay, so that an unerase brings it back to them.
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
  static void describe(vlt::kit::Record<VLT_CPLFEKinematicConstraint>& r);

 protected:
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

 private:
  bool writable();
  void setReference(ReferenceNode& reference, const AcDbObjectId& node);

  static VLT_CPLFEKinematicConstraintPE* ms_pProtocolExtension;

  ReferenceNode m_node;
  ReferenceNode m_node2;
  Adesk::Int32 m_constraintType = VLT_FE::KinematicConstraint::kUnsetConstraint;
  Adesk::Int32 m_normalMode = VLT_FE::kAutomatic;
  AcGeVector3d m_normal{0, 0, 1};
  double m_interpolationFactor = 0.0;
  double m_multiplicationFactor = 0.0;
  bool m_normalOutdated = true;
  VLT_CBinaryChunk<Adesk::UInt8> m_chunk;
};
