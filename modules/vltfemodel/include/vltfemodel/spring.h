#pragma once
// VLT_CPLFESpring: the spring element, which couples one node to the
// ground (type 0) or two nodes to each other (type 1) by a spring with an
// optional damper. It keeps its node references mirrored in the nodes'
// lists of connected elements, caches the nodes' positions, stores the
// values the analysis needs (stiffnesses, prestress, slip, yielding,
// friction, damping, ...) without interpreting them, draws itself as a coil
// with its number and files itself. Editing (the normal from its mode,
// grips that move nodes, transforming, erasing, cloning, auditing) is the
// editor application's (VLT_CPLFESpringPE); without it the spring keeps
// still and the host's own clones copy it.
#include "db/dbentity.h"
#include "vltbase/binarychunk.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/fefunctions.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class AcDbAuditInfo;
class AcDbIdMapping;
class AcGiCommonDraw;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CPLFESpring;

namespace VLT_FE::Spring {
enum Type : int { kOneNode = 0, kTwoNodes = 1 };
}  // namespace VLT_FE::Spring

// The editor application's extension of the spring: the operations the
// spring calls, in their order.
class VLT_CPLFESpringPE {
 public:
  virtual ~VLT_CPLFESpringPE() = default;
  virtual void infoEdit(VLT_CPLFESpring* spring) = 0;
  virtual Acad::ErrorStatus audit(VLT_CPLFESpring* spring, AcDbAuditInfo* info) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CPLFESpring* spring, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset) = 0;
  virtual Acad::ErrorStatus transformBy(VLT_CPLFESpring* spring, const AcGeMatrix3d& xform) = 0;
  virtual void updateNormal(VLT_CPLFESpring* spring) = 0;
  virtual Acad::ErrorStatus fixOnMovedNode(VLT_CPLFESpring* spring, const AcDbObjectId& node,
                                           const AcGePoint3d& position) = 0;
  virtual Acad::ErrorStatus onMoved(VLT_CPLFESpring* spring) = 0;
  virtual Acad::ErrorStatus erase(VLT_CPLFESpring* spring, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus deepClone(const VLT_CPLFESpring* spring, AcDbObject* owner, AcDbObject*& clone,
                                      AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus wblockClone(const VLT_CPLFESpring* spring, AcRxObject* owner, AcDbObject*& clone,
                                        AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

class VLT_CPLFESpring : public VLT_CEntity<AcDbEntity>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFESpring);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFESPRING";
  static constexpr Adesk::UInt16 kCurrentVersion = 5;

  // Where the spring's values come from (the editor application's).
  enum DataSource : int { kDefaultDataSource = 2 };

  VLT_CPLFESpring();
  VLT_CPLFESpring(const VLT_CPLFESpring& other);
  VLT_CPLFESpring& operator=(const VLT_CPLFESpring&) = delete;
  ~VLT_CPLFESpring() override;

  static VLT_CPLFESpringPE* getProtExt() { return ms_pProtocolExtension; }
  static void setProtExt(VLT_CPLFESpringPE* extension) { ms_pProtocolExtension = extension; }
  VLT_CPLFESpringPE* getProtocolExtension() const { return ms_pProtocolExtension; }

  VLT_FE_HOST_FORWARDS

  // Getters make the read check; setters do nothing during undo or redo,
  // make the write check and store the value unchecked (without marking
  // the graphics modified, unless said).
  AcDbObjectId getFirstNodeId() const;
  AcDbObjectId getSecondNodeId() const;
  // Moves the link from the old node to the new one and reads the node's
  // point; the extension updates the normal unless the mode is automatic
  // and there is no second node.
  void setFirstNodeId(const AcDbObjectId& node);
  // The same for the end point; the type follows (1 with a node, 0
  // without, the end point then the start point); the normal is updated.
  void setSecondNodeId(const AcDbObjectId& node);
  AcGePoint3d getStartPoint() const;
  AcGePoint3d getEndPoint() const;
  VLT_FE::Spring::Type getType() const;
  void setType(VLT_FE::Spring::Type type);
  VLT_FE::NormalMode getNormalMode() const;
  // Any mode but manual (4) asks the extension for the normal.
  void setNormalMode(VLT_FE::NormalMode mode);
  AcGeVector3d getNormalAdbCS() const;
  // Made unit length; the graphics are marked modified.
  void setNormalAdbCS(const AcGeVector3d& normal);
  double getStiffness() const;
  void setStiffness(double value);
  double getTransverseStiffness() const;
  void setTransverseStiffness(double value);
  double getTorsionalStiffness() const;
  void setTorsionalStiffness(double value);
  double getPrestress() const;
  void setPrestress(double value);
  double getReferenceArea() const;
  void setReferenceArea(double value);
  Adesk::Int32 getMaterial() const;
  // The FE material's index; the host's render-material setters stay hidden
  // behind it on purpose.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  void setMaterial(Adesk::Int32 material);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  DataSource getDataSource() const;
  void setDataSource(DataSource source);
  bool isNonlinear() const;
  void setIsNonlinear(bool nonlinear);
  double getSlip() const;
  void setSlip(double value);
  double getMaxTensionForce() const;
  void setMaxTensionForce(double value);
  double getYieldingLoad() const;
  void setYieldingLoad(double value);
  double getFrictionCross() const;
  void setFrictionCross(double value);
  double getCohesionCross() const;
  void setCohesionCross(double value);
  double getDilatancyFactor() const;
  void setDilatancyFactor(double value);
  double getVerticalStressFactor() const;
  void setVerticalStressFactor(double value);
  bool getDampingEnabled() const;
  void setDampingEnabled(bool enabled);
  double getDampingConstant() const;
  void setDampingConstant(double value);
  double getDampingShear() const;
  void setDampingShear(double value);
  double getDampingMoment() const;
  void setDampingMoment(double value);
  double getDampingExpp() const;
  void setDampingExpp(double value);
  double getDampingExpq() const;
  void setDampingExpq(double value);
  double getDampingExpm() const;
  void setDampingExpm(double value);

  // Leaves both nodes and sets every value to its default (number, group,
  // database element and the reserved chunk stay).
  void resetData();

  void infoEdit() override;
  Acad::ErrorStatus onMoved() override;
  // Outside undo and redo the spring leaves its nodes; its references and
  // values stay, so that an unerase brings it back to them.
  bool onErase() override;
  bool onUnerase() override;
  // With the extension: a reference to the old node moves to the new one.
  void onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) override;
  // The base part (by the mask), then every value of another spring (the
  // spring moves to its nodes); eInvalidInput for another element.
  Acad::ErrorStatus copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 mask) override;
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLFESpring>& r);

  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;

 protected:
  // The extension's normal for the mode (the argument is not used).
  void _updateNormal(bool force = false);
  // The cached points from the nodes; the graphics are marked modified.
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
  struct NormalModeRecord;
  struct OlderNormalFlag;

  bool writable();
  void askForNormal();
  // The node's point into `point` (the origin when it cannot be read; reported).
  static void readNodePoint(const AcDbObjectId& node, AcGePoint3d& point);
  void relink(AcDbHardPointerId& reference, const AcDbObjectId& node);
  // The number at the start point (switch 48), as the viewport drawing shows it.
  void drawNumber(AcGiCommonDraw& draw, const char* missingSystem);

  static VLT_CPLFESpringPE* ms_pProtocolExtension;

  AcDbHardPointerId m_firstNode;
  AcDbHardPointerId m_secondNode;
  AcGePoint3d m_startPoint;
  AcGePoint3d m_endPoint{0, 0, 1};
  Adesk::Int32 m_type = VLT_FE::Spring::kTwoNodes;
  Adesk::Int32 m_normalMode = VLT_FE::kAutomatic;
  AcGeVector3d m_normal{0, 0, 1};
  double m_stiffness = 1000.0;
  double m_transverseStiffness = 0.0;
  double m_torsionalStiffness = 0.0;
  double m_prestress = 0.0;
  double m_referenceArea = 0.0;
  Adesk::Int32 m_material = 0;
  Adesk::Int32 m_reserved = 0;
  Adesk::Int32 m_dataSource = kDefaultDataSource;
  bool m_directionFromNodes = false;
  bool m_nonlinear = false;
  double m_slip = 0.0;
  double m_maxTensionForce = 0.0;
  double m_yieldingLoad = 0.0;
  double m_frictionCross = 0.0;
  double m_cohesionCross = 0.0;
  double m_dilatancyFactor = 0.0;
  double m_verticalStressFactor = 0.0;
  bool m_dampingEnabled = false;
  double m_dampingConstant = 0.0;
  double m_dampingShear = 0.0;
  double m_dampingMoment = 0.0;
  double m_dampingExpp = 1.0;
  double m_dampingExpq = 1.0;
  double m_dampingExpm = 1.0;
  VLT_CBinaryChunk<Adesk::UInt8> m_chunk;
};
