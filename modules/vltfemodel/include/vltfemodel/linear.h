#pragma once
// VLT_CPLFELinear: the base of the two-node line elements (trusses, cables,
// beams) on the host's line. The line's end points follow the element's two
// nodes and its normal holds the element's local z axis (x runs from the
// start to the end point, y = z × x). The element keeps its node references
// mirrored in the nodes' lists of connected elements, keeps the local
// system orthogonal, files the node links, the loads and the geometry, and
// draws the element text and the local axes for its subclasses. Editing
// (transforming, grips, erasing, cloning, auditing, curve queries, following
// nodes, splitting) is the editor application's, through the extension each
// subclass gives (getProtocolExtension); without it the fallbacks of the
// class apply. Abstract: it cannot be created by the host and never stands
// in a file under its own name.
#include "db/dbents.h"
#include "vltbase/binarychunk.h"
#include "vltbase/curveprotocol.h"
#include "vltfemodel/classmembers.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/colour.h"
#include "vltgeometry/entity.h"

#include <utility>
#include "vltmodulekit/filers.h"

namespace vlt {
class AcadCommonDraw;
class AcadViewportDraw;
namespace settings {
class Settings;
}
}  // namespace vlt
namespace vlt::kit {
template <class T>
class Record;
}

class AcDbAuditInfo;
class AcDbIdMapping;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CPLFELinear;

// The editor application's extension of the line elements, as far as the
// module calls it, in the order of its operations. The element comes first,
// except for the clones (last), splitAt (after the result) and getClassID.
class VLT_CPLFELinearARX {
 public:
  virtual ~VLT_CPLFELinearARX() = default;
  virtual void infoEdit(VLT_CPLFELinear* element) = 0;
  virtual Acad::ErrorStatus audit(VLT_CPLFELinear* element, AcDbAuditInfo* info) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CPLFELinear* element, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset) = 0;
  virtual Acad::ErrorStatus transformBy(VLT_CPLFELinear* element, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus onMoved(VLT_CPLFELinear* element) = 0;
  virtual Acad::ErrorStatus fixOnMovedNode(VLT_CPLFELinear* element, const AcDbObjectId& node,
                                           const AcGePoint3d& position) = 0;
  virtual Acad::ErrorStatus orientToGravity(VLT_CPLFELinear* element) = 0;
  virtual void splitAt(std::pair<Acad::ErrorStatus, bool>& result, VLT_CPLFELinear* element,
                       const AcDbObjectId& node, AcDbObjectId& newElement, const AcDbObjectId& second,
                       short flag) = 0;
  virtual Adesk::Boolean worldDraw(VLT_CPLFELinear* element, AcGiWorldDraw* draw) = 0;
  virtual void viewportDraw(VLT_CPLFELinear* element, AcGiViewportDraw* draw) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CPLFELinear* element, const AcDbVoidPtrArray& grips,
                                             const AcGeVector3d& offset, int bitflags) = 0;
  virtual Acad::ErrorStatus erase(VLT_CPLFELinear* element, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                      Adesk::Boolean isPrimary, const VLT_CPLFELinear* element) = 0;
  virtual Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                        Adesk::Boolean isPrimary, const VLT_CPLFELinear* element) = 0;
  virtual Acad::ErrorStatus extend(VLT_CPLFELinear* element, double newParam) = 0;
  virtual Acad::ErrorStatus extend(VLT_CPLFELinear* element, Adesk::Boolean extendStart,
                                   const AcGePoint3d& toPoint) = 0;
  virtual Acad::ErrorStatus getClosestPointTo(const VLT_CPLFELinear* element, const AcGePoint3d& given,
                                              AcGePoint3d& onCurve, Adesk::Boolean extend) = 0;
  virtual Acad::ErrorStatus getClosestPointTo(const VLT_CPLFELinear* element, const AcGePoint3d& given,
                                              const AcGeVector3d& direction, AcGePoint3d& onCurve,
                                              Adesk::Boolean extend) = 0;
  virtual Acad::ErrorStatus getSplitCurves(const VLT_CPLFELinear* element, const AcGeDoubleArray& params,
                                           AcDbVoidPtrArray& segments) = 0;
  virtual Acad::ErrorStatus getEndPoint(const VLT_CPLFELinear* element, AcGePoint3d& point) = 0;
  virtual Adesk::Boolean isPlanar(const VLT_CPLFELinear* element) = 0;
  virtual Acad::ErrorStatus getPlane(const VLT_CPLFELinear* element, AcGePlane& plane,
                                     AcDb::Planarity& planarity) = 0;
  virtual Acad::ErrorStatus getFirstDeriv(const VLT_CPLFELinear* element, const AcGePoint3d& point,
                                          AcGeVector3d& derivative) = 0;
  virtual Acad::ErrorStatus getOffsetCurves(const VLT_CPLFELinear* element, double distance,
                                            AcDbVoidPtrArray& curves) = 0;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

class VLT_CPLFELinear : public VLT_CEntity<AcDbLine>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFELinear);
  // 2: the line's geometry (start, end, normal) after the fields.
  static constexpr Adesk::UInt32 kCurrentVersion = 2;
  static constexpr const wchar_t* kSubclass = L"VLT_CPLFELINEAR";

  ~VLT_CPLFELinear() override;

  VLT_FE_HOST_FORWARDS

  // Whether the warning that the editor application is missing is still to
  // be printed (once per run).
  static bool ms_displayLoadArxWarning;

  // Own operations (the pure ones are each subclass's).
  virtual double getVis_RefSys_size() const;
  virtual bool getVis_text_on() const = 0;
  virtual vlt::ColourRGBA getVis_text_color() const = 0;
  virtual double getVis_text_size() const;
  virtual bool isGeometricallyIdenticalTo(const VLT_CPLFELinear& other, double tolerance) const;
  virtual VLT_CPLFELinearARX* getProtocolExtension() const = 0;
  // The extension's split; (eInvalidInput, false) without one.
  virtual std::pair<Acad::ErrorStatus, bool> splitAt(const AcDbObjectId& node, AcDbObjectId& newElement,
                                                     const AcDbObjectId& second, short flag);
  virtual Acad::ErrorStatus orientToGravity();
  // Swaps the nodes (the ends follow them); in a plane system of type 1 the
  // normal is negated. eInvalidInput without an analysis system.
  virtual Acad::ErrorStatus turnAround();
  virtual Acad::ErrorStatus rotateAboutLocalXAxis(double angle);

  // The same for each linear element of the ids (other objects are passed
  // over), in one transaction on the working drawing; eOk whatever happened
  // to single elements.
  static Acad::ErrorStatus rotateAboutLocalXAxis(const AcArray<AcDbObjectId>& ids, double angle);
  static Acad::ErrorStatus turnAround(const AcArray<AcDbObjectId>& ids);
  static Acad::ErrorStatus invertX(const AcArray<AcDbObjectId>& ids);
  static Acad::ErrorStatus invertY(const AcArray<AcDbObjectId>& ids);
  static Acad::ErrorStatus invertZ(const AcArray<AcDbObjectId>& ids);
  static Acad::ErrorStatus setYDirection(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& direction);
  static Acad::ErrorStatus setZDirection(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& direction);
  static Acad::ErrorStatus setYDirectionTowardsPoint(const AcArray<AcDbObjectId>& ids, const AcGePoint3d& point);
  static Acad::ErrorStatus setZDirectionTowardsPoint(const AcArray<AcDbObjectId>& ids, const AcGePoint3d& point);
  static Acad::ErrorStatus orientToGravity(const AcArray<AcDbObjectId>& ids);

  // The line's points.
  AcGePoint3d getStartPoint() const;
  AcGePoint3d getEndPoint() const;
  AcDbObjectId getStartNodeId() const;
  AcDbObjectId getEndNodeId() const;
  double length() const;
  // start + ratio × (end − start); reported (still computed) for a negative
  // ratio or an element open neither for read nor for write.
  AcGePoint3d getPointOnLine(double ratio) const;
  AcGeVector3d getXAxis() const;
  AcGeVector3d getYAxis() const;
  void getLocalCoordinateSystem(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const;

  // Sets the node (moving the link from the old node to the new one) and,
  // with `updateGeometry`, copies its point into the end and updates the
  // local system. eInvalidInput for an id that is no node; nothing during
  // undo or redo.
  Acad::ErrorStatus setStartNode(const AcDbObjectId& node, bool updateGeometry);
  Acad::ErrorStatus setEndNode(const AcDbObjectId& node, bool updateGeometry);

  // The switch the editor application's drawing reads; not filed.
  void visualizeLocalCoordinateSystem(bool show) { m_visualizeLocalSystem = show; }
  bool isLocalCoordinateSystemVisualized() const { return m_visualizeLocalSystem; }

  void infoEdit() override;
  Acad::ErrorStatus onMoved() override;
  bool onErase() override;
  void onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) override;
  Acad::ErrorStatus copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) override;
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;

  // The curve queries the editor application answers; without it the host
  // line's own answers (after the warning).
  VLT_CURVE_PROTOCOL_OVERRIDES(params, derivs, closest, offsets, splits, extend);
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLFELinear>& r);

  // The element's DXF part alone (the subclass marker and its fields, no
  // entity part), as a subclass's record embeds it.
  Acad::ErrorStatus dxfOutLinearPart(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInLinearPart(AcDbDxfFiler* filer);

 protected:
  VLT_CPLFELinear();

  // The piece a split made takes the orientation of the other piece.
  virtual Acad::ErrorStatus onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d& splitPoint);

  // The section text after the element number ("3-4" for a beam, the
  // cross-section number for a truss or cable; empty otherwise).
  virtual CString sectionText() const;
  // The element text: "12 QS 3-4" (German), "12 LC 3-4" (English).
  CString elementText() const;
  void drawCrossSectionNumber(const vlt::settings::Settings& settings, vlt::AcadCommonDraw& draw,
                              double offset) const;
  // The element text: number, "QS"/"LC", the section text, at the mid point
  // moved by `offset` along the axis (the text argument is not used).
  void drawText(const vlt::settings::Settings& settings, vlt::AcadCommonDraw& draw, const CString& text,
                double offset) const;
  Acad::ErrorStatus drawLocalCoordinateSystem(AcGiWorldDraw* draw, double offset) const;
  void drawLocalCoordinateSystemText(AcGiViewportDraw* draw, double offset) const;
  void getCSParameter(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z, double& size) const;
  // Re-orthogonalises the normal against the axis (after a node point was
  // copied).
  void updateLocalCoordinateSystem();
  // Prints text 101 once per run.
  static void warnMissingEditor();

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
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
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& grips, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

  // The drawing the element lives in (the working one while it is in none).
  AcDbDatabase* drawing() const;
  // The node references as filed (older records of subclasses set them).
  AcDbHardPointerId& startNodeField() { return m_startNode; }
  AcDbHardPointerId& endNodeField() { return m_endNode; }

 private:
  struct NumberRecord;
  struct GeometryRecord;
  Acad::ErrorStatus setNode(AcDbHardPointerId& reference, const AcDbObjectId& node, bool updateGeometry,
                            bool atStart);
  // The normal as the local z axis of x (perpendicular to it).
  void storeNormalFor(const AcGeVector3d& y);

  AcDbHardPointerId m_startNode;
  AcDbHardPointerId m_endNode;
  VLT_CBinaryChunk<Adesk::UInt8> m_chunk;
  bool m_visualizeLocalSystem = false;
};
