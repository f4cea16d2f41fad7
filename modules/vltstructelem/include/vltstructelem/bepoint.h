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

  // Local y along -Y and the normal along -Z: half a turn about X.
  static AcGeMatrix3d defaultLocalSystem();

  static BEPointPE* getProtExt() { return ms_protExt; }
  static void setProtExt(BEPointPE* ext) { ms_protExt = ext; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  static void describe(vlt::kit::Record<VLT_BEPoint>& record);


  VLT_BE_HOST_ACCESS_OVERRIDES;

 protected:
  // A moved point counts as modified.
  void onMoved() override;

 private:
  friend struct BEPointFiling;

  AcGePoint3d m_position;
  AcGeMatrix3d m_xform;
  ReferenceMode m_refMode = REF_FREE;
  AcDbObjectId m_refAxis;
  double m_refStation = 0.0;
  VLT_CBinaryChunk<unsigned char> m_reserved;

  static BEPointPE* ms_protExt;
};

}  // namespace vlt::be
