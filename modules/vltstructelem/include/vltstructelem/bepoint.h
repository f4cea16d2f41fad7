#pragma once
// vlt::be::VLT_BEPoint ("VLT_BEPoint", DXF "VLT_BEPOINT"): the structural
// point, the node where supports, columns, point loads and links attach. A
// platform entity with the element part: a world position, a local system
// (x, y and the normal; no translation) and an optional binding to a
// stationed axis.
//
// Record, after the entity's: Int32 version 2 (the version notice given
// first), the element block, the position (Point3d), local x and local y
// (Vector3d; the normal is x × y, normalised, on reading), the reference
// mode (UInt32), the axis (soft pointer), the station (Double), the reserved
// byte (one-byte chunk), Int32 0x73a6f7a1 (a different one reported). A
// newer record answers 301. Version 1 records are followed by the half-space
// pile upgrade of the point-data plug-in. A stored local system without a
// normal (x parallel to y, or a zero axis) is reported and the default kept.
// DXF: after the entity's groups the subclass marker, the version, the
// fields in order, then the element block's groups.
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltbase/binarychunk.h"
#include "vltbase/entity.h"
#include "vltstructelem/bebase.h"
#include "vltmodulekit/filers.h"

namespace vlt::geom {
class VLT_GeomAxis;
}

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::be {

// Defined by the editor application; the module only keeps it.
class BEPointPE;

class VLT_BEPoint : public VLT_CEntity<AcDbEntity>, public BEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_BEPoint);

  enum ReferenceMode : Adesk::UInt32 { REF_FREE = 0, REF_AXIS = 1 };

  static constexpr Adesk::Int32 kVersion = 2;
  static constexpr Adesk::Int32 kMagic = 0x73A6F7A1;
  // The point-data plug-in and its properties the version 1 upgrade sets.
  static constexpr const char* kPointDataPluginId = "vlt.se.point.data.1";
  static constexpr unsigned int kHalfSpacePileLengthProperty = 10201;
  static constexpr unsigned int kHalfSpacePileEnabledProperty = 10207;

  VLT_BEPoint();
  explicit VLT_BEPoint(const AcGePoint3d& position);
  ~VLT_BEPoint() override;

  AcGePoint3d getPosition() const;
  // Guarded; then (also when refused) the point recorded as moved in its
  // drawing and its graphics marked modified.
  void setPosition(const AcGePoint3d& position);
  const AcGeMatrix3d& getXform() const;
  AcGeVector3d getLocalX() const;
  AcGeVector3d getLocalY() const;
  AcGeVector3d getNormal() const;
  AcGeVector3d getLocalZ() const { return getNormal(); }
  ReferenceMode getReferenceMode() const;
  AcDbObjectId getRefElement() const;
  double getRefStation() const;

  // The local system (no translation). Each tells the connected elements
  // first (their loads redrawn), then sets the axes normalised; axes without
  // a system (a zero axis, two parallel ones) are reported and the old
  // system kept. Not guarded: they also assign while the host undoes.
  void setCoordSystem(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z);
  // The axes of the matrix; its translation is dropped.
  void setCoordSystem(const AcGeMatrix3d& m);
  void setXform(const AcGeMatrix3d& m);
  // The normal, keeping local x as far as it can: y = z x x, x = y x z;
  // a normal along x keeps y instead. The current normal (or a positive
  // multiple) changes nothing; a zero one is reported and changes nothing.
  void setNormal(const AcGeVector3d& normal);

  // Guarded. The mode moves nothing; the axis is only stored (reported on a
  // free point): setRefStation places the point.
  void setReferenceMode(ReferenceMode mode);
  void setRefAxis(const AcDbObjectId& axis);
  // Guarded; the station is stored as given and the point placed at the
  // axis point of the station clamped to the axis range (left where it is
  // without an axis).
  void setRefStation(double station);

  // Local y along -Y and the normal along -Z: half a turn about X.
  static AcGeMatrix3d defaultLocalSystem();

  static BEPointPE* getProtExt() { return ms_protExt; }
  static void setProtExt(BEPointPE* ext) { ms_protExt = ext; }

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_BEPoint>& record);

  // The selection marker of the axis labels.
  static constexpr int kAxisLabelsGsMarker = 1202;

  // ---- drawing ----
  // Nothing without an analysis system or with display switch 0 or 105
  // off; the plug-ins draw, then (with a general and a point-data plug-in)
  // the local system when shown. The viewport: the disc of a general point
  // that carries no load (colour 101 with switch 116, radius half size 101,
  // facing along the normal, or the viewer when the normal lies in the view
  // plane), the plug-ins, then the axis labels.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  // Proxy graphics keep what is drawn per viewport too, seen from above.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType) override { saveWithViewportDraw(mode); }
  // A box of half the equal-point tolerance about the position.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // The position for the end, middle, centre, node, quadrant and nearest
  // snaps; other modes are invalid input.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // A point open for write keeps element property 1011 while highlighted.
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const override;
  Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const override;

  // ---- editing ----
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // With the protocol extension: the position grip of a free general
  // point or free load point, and the plug-ins' grips.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  void subGripStatus(const AcDb::GripStat status) override;
  // With the protocol extension, on a free point that may be modified and
  // whose plug-ins allow it.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Null when a plug-in refuses the copy.
  AcRxObject* clone() const override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  // The heading "Structural Point", the general plug-in's number and name,
  // (full form) the element's lines, the support and the column head.
  void appendElementInfo(vlt::ElementInfoContext& context) const override;


  VLT_BE_HOST_ACCESS_OVERRIDES;

 protected:
  // A moved point counts as modified.
  void onMoved() override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  // A point whose plug-ins refuse is left out of clones (no error).
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;

 private:
  friend struct BEPointFiling;

  // The bound axis, open for read while the caller's transaction scope on
  // the point's drawing (else the axis') lasts; null (reported) without one.
  const vlt::geom::VLT_GeomAxis* acquireAxis() const;
  AcDbDatabase* referenceDatabase() const;
  // The local system shown: on every point with display switches 1 and
  // 109, on highlighted points (property 1011) with switch 5.
  bool isDisplayCS() const;
  // The symbol at the position along the local axes, of display size 6;
  // false without analysis system.
  bool getCSParameter(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z, double& size) const;
  void recordMoved() const;
  // The first vertex of the point's load placed at the position.
  void followLoadVertex();
  // The axes set without checks (they make a system).
  void assignCoordSystem(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z);

  AcGePoint3d m_position;
  AcGeMatrix3d m_xform;
  ReferenceMode m_refMode = REF_FREE;
  AcDbObjectId m_refAxis;
  double m_refStation = 0.0;
  VLT_CBinaryChunk<unsigned char> m_reserved;

  static BEPointPE* ms_protExt;
};

}  // namespace vlt::be
