#pragma once
// VLT_CPLQuad: the area element, a shell of three or four corners on the
// host's face, whose vertices are its corners in the drawing. Each corner
// is bound to a node and has a thickness; beside them it keeps the centre
// thickness, cross-ortho numbers, eccentricity, materials, four element
// kinds, bedding values, the element normal and the local x axis, answers
// geometric questions about itself, draws its outline or the shaded box of
// its thickness with its local axes, explodes into the box's edges or a
// plain face and offers grips on its edges. Editing is the editor
// application's (VLT_CPLQuadARX); without it the quad draws and files
// itself, offers no grips, does not move or explode, and the host's own
// clones copy it.
#include "db/dbface.h"
#include "vltbase/docdata.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltfemodel/segmentgrips.h"
#include "vltgeometry/entity.h"

#include <array>
#include <deque>
#include <map>
#include <utility>

namespace vlt {
class AcadViewportDraw;
class AcadWorldDraw;
class System;
}  // namespace vlt
namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class AcDbAuditInfo;
class AcDbIdMapping;
class AcGeTol;
class AcGiCommonDraw;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CPLQuad;

// The editor application's extension of the quad: the operations the quad
// calls, in their order.
class VLT_CPLQuadARX {
 public:
  virtual ~VLT_CPLQuadARX() = default;
  virtual void infoEdit(VLT_CPLQuad* quad) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CPLQuad* quad, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset) = 0;
  virtual Acad::ErrorStatus transformBy(VLT_CPLQuad* quad, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus audit(VLT_CPLQuad* quad, AcDbAuditInfo* info) = 0;
  virtual Adesk::Boolean worldDraw(VLT_CPLQuad* quad, AcGiWorldDraw* draw) = 0;
  virtual void viewportDraw(VLT_CPLQuad* quad, AcGiViewportDraw* draw) = 0;
  virtual Acad::ErrorStatus deepClone(const VLT_CPLQuad* quad, AcDbObject* owner, AcDbObject*& clone,
                                      AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus wblockClone(const VLT_CPLQuad* quad, AcRxObject* owner, AcDbObject*& clone,
                                        AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus fixOnMovedNode(VLT_CPLQuad* quad, const AcDbObjectId& node,
                                           const AcGePoint3d& position) = 0;
  virtual Acad::ErrorStatus onMoved(VLT_CPLQuad* quad) = 0;
  virtual void onReplaceReferencesToNode(VLT_CPLQuad* quad, const AcDbObjectId& oldNode,
                                         const AcDbObjectId& newNode) = 0;
  virtual Acad::ErrorStatus erase(VLT_CPLQuad* quad, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

class VLT_CPLQuad : public VLT_CEntity<AcDbFace>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLQuad);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLQUAD";
  // Version 4 adds the corner points (the face's vertices) to both records.
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;
  static constexpr int kCorners = 4;

  enum Excentricity : int { kCentric = 0, kBelow = 1, kAbove = 2 };
  enum ExplodeMode : int { kExplodeToLines = 0, kExplodeToFace = 1 };

  // A corner: its node and its thickness (in the analysis database's unit).
  struct Corner {
    AcDbHardPointerId nodeId;
    double thickness = 0.2;
  };

  VLT_CPLQuad();
  VLT_CPLQuad(const VLT_CPLQuad&) = delete;
  VLT_CPLQuad& operator=(const VLT_CPLQuad&) = delete;
  ~VLT_CPLQuad() override;

  static VLT_CPLQuadARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CPLQuadARX* extension) { ms_pProtExt = extension; }
  // The explode mode of the working drawing (explode reads the quad's own
  // drawing's).
  static void setExplodeMode(ExplodeMode mode);
  // Equal points within 0.001.
  static const AcGeTol& quadTolerance();

  VLT_FE_HOST_FORWARDS

  // Getters make the read check (isTriangle, isQuad and isGeometryValid
  // read the ids directly); setters do nothing during undo or redo and make
  // the write check. A position is a corner (0 to 3) or the centre (4); a
  // bad one is reported and answers the null id or 0.
  AcDbObjectId getNodeIdAt(Adesk::Int16 position) const;
  double getThicknessAt(Adesk::Int16 position) const;
  Adesk::Int32 getCrossOrthoAt(Adesk::Int16 position) const;
  Excentricity getExcentricity() const;
  Adesk::Int32 getMaterialIndex() const;
  Adesk::Int32 getReinforcementMaterialIndex() const;
  double getBedding() const;
  double getTangentialBedding() const;
  bool getEqualThickness() const;
  void setEqualThickness(bool equal);
  // The element kinds: true when the member is 1.
  bool isPlateElement() const;
  bool isFrameElement() const;
  bool isRotationalElement() const;
  bool isOrthotropicElement() const;

  // The members the editor application fills (stored unchecked). Setting
  // a node does not touch the nodes' lists or the corner points.
  void setNodeIdAt(Adesk::Int16 corner, const AcDbObjectId& node);
  void setThicknessAt(Adesk::Int16 position, double thickness);
  void setCrossOrthoAt(Adesk::Int16 position, Adesk::Int32 number);
  void setExcentricity(Excentricity excentricity);
  void setMaterialIndex(Adesk::Int32 index);
  void setReinforcementMaterialIndex(Adesk::Int32 index);
  void setPlateElement(bool on);
  void setFrameElement(bool on);
  void setRotationalElement(bool on);
  void setOrthotropicElement(bool on);
  void setBedding(double value);
  void setTangentialBedding(double value);
  void setAuxiliaryValue(double value);
  double getAuxiliaryValue() const;
  void setNormal(const AcGeVector3d& normal);

  // The local system: the stored normal, the unit local x axis, normal
  // cross x; the setters store the axis in the element plane (eOk always).
  AcGeVector3d getNormal() const;
  AcGeVector3d getLocalXAxis() const;
  AcGeVector3d getLocalYAxis() const;
  Acad::ErrorStatus setLocalXAxis(const AcGeVector3d& axis);
  Acad::ErrorStatus setLocalYAxis(const AcGeVector3d& axis);
  void rotateAroundZ(double angle);

  // Geometric queries on the face's vertices.
  AcGePoint3d getMiddlePoint() const;
  bool isTriangle() const;
  bool isQuad() const;
  bool isConvex() const;
  bool isConcave() const;
  bool isGeometryValid() const;
  bool isCornerPoint(const AcGePoint3d& point) const;
  bool isOnEdge(const AcGePoint3d& point, unsigned& edge) const;
  bool isOnEdge(const AcGePoint3d& point) const;
  int getCornerPoints(std::deque<AcGePoint3d>& points) const;
  int getEdges(std::deque<std::pair<AcGePoint3d, AcGePoint3d>>& edges) const;
  bool getThicknessAtPointOnEdge(const AcGePoint3d& point, double& thickness) const;

  void infoEdit() override;
  Acad::ErrorStatus onMoved() override;
  void onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) override;
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CPLQuad>& r);

  static VLT_CDocData<ExplodeMode> ms_explodeMode;

  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;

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
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  struct NumberRecord;
  struct OlderLoads;
  struct CornerPoints;

  bool writable();
  // The four vertices (a failed read reported, the vertex at the origin).
  std::array<AcGePoint3d, kCorners> vertices() const;
  // The thickness box: the first and second point of each corner by the
  // eccentricity; false for an eccentricity outside 0 to 2, whose corners
  // then stand at the origin (or, `unknownAsCentric`, are centric).
  bool thicknessBox(const vlt::System& system, std::array<AcGePoint3d, 2 * kCorners>& box,
                    bool unknownAsCentric) const;
  bool localAxesShown(const vlt::System& system) const;
  // The outline, or the shaded box in shade mode 1 (not orthotropic).
  void drawFace(AcGiCommonDraw& draw, const vlt::System& system) const;
  void drawLocalCoordinateSystem(vlt::AcadWorldDraw& draw, const vlt::System& system) const;
  void drawLocalCoordinateSystemText(vlt::AcadViewportDraw& draw, const vlt::System& system) const;
  void reportPosition(const char* expression, Adesk::Int16 position) const;

  static VLT_CPLQuadARX* ms_pProtExt;

  std::array<Corner, kCorners> m_nodes{};
  Adesk::Int32 m_equalThickness = 1;
  double m_centreThickness = 0.2;
  std::array<Adesk::Int32, 5> m_crossOrtho{};
  Adesk::Int32 m_excentricity = kCentric;
  Adesk::Int32 m_materialIndex = 1;
  Adesk::Int32 m_reinforcementMaterialIndex = 2;
  Adesk::Int32 m_plateElement = 1;
  Adesk::Int32 m_frameElement = 1;
  Adesk::Int32 m_rotationalElement = 1;
  Adesk::Int32 m_orthotropicElement = 0;
  double m_bedding = 0.0;
  AcGeVector3d m_normal{0, 0, 0};
  AcGeVector3d m_localXAxis{0, 0, 0};
  double m_tangentialBedding = 0.0;
  double m_auxiliaryValue = 0.0;
  // The grips of the last grip query: their edges (never filed).
  mutable vlt::fe::SegmentGrips m_gripEdges;
};
