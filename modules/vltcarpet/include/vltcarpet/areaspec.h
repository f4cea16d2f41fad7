#pragma once
// The area display entity: a drawing entity that holds a carpet area of its
// own with the transform of the area's plane into the world, in which plans
// of which layer and direction it is shown, and the traces of the FE import
// the area's required steel areas came from. Carpet areas that name it as
// their display entity take their values from its area. The entity is made
// and edited by the carpet application; it draws none of its area, and it
// refuses to be moved, stretched or transformed.
#include "db/dbentity.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "vltbase/binarychunk.h"
#include "vltcarpet/area.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/rightclick.h"
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CROLMAT_AreaSpec : public AcDbEntity, public VLT_CRightClick {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_AreaSpec);
  // The DWG record's end word (0xFEA32890), read past without comparing.
  static constexpr Adesk::Int32 ms_rEvezOdade = -22861680;

  VLT_CROLMAT_AreaSpec() : VLT_CROLMAT_AreaSpec(CString(), false) {}
  VLT_CROLMAT_AreaSpec(const CString& concreteMaterial, bool oldAreas);
  VLT_CROLMAT_AreaSpec(const AcGeMatrix3d& transform, const CString& concreteMaterial, bool oldAreas);
  ~VLT_CROLMAT_AreaSpec() override;

  VLT_CROLMAT_Area& area() { return m_area; }
  const VLT_CROLMAT_Area& area() const { return m_area; }
  VLT_CROLMAT_Area* areaPtr() { return &m_area; }
  const VLT_CROLMAT_Area* areaPtr() const { return &m_area; }
  AcGeMatrix3d coordSystem() const { return m_matTransform; }
  void setTransform(const AcGeMatrix3d& transform) { m_matTransform = transform; }
  void show(bool lowerXsi, bool lowerEta, bool upperXsi, bool upperEta);
  void showInModelSpace(bool show) { m_bShowInModelSpace = show; }
  void setConcreteMaterial(const CString& material) { m_area.setConcreteMaterial(material); }
  void setFEObject(AcDbObjectId id) { m_idFEObject = id; }
  AcDbObjectId getFEObject() const { return m_idFEObject; }
  bool isFromFE() const { return m_idFEObject.isValid(); }
  void setFESelPoint(AcGePoint3d point) { m_ptFESel = point; }
  AcGePoint3d getFESelPoint() const { return m_ptFESel; }
  void setFEFactor(unsigned long factor) { m_ulFEFactor = static_cast<Adesk::UInt32>(factor); }
  unsigned long getFEFactor() const { return m_ulFEFactor; }
  bool usesOldAreas() const { return m_bOldAreas; }
  // The four show switches, in the order of show().
  void shown(bool& lowerXsi, bool& lowerEta, bool& upperXsi, bool& upperEta) const;
  bool showsInModelSpace() const { return m_bShowInModelSpace; }

  void infoEdit() override {}

  // Deletions on the embedded area, each with the entity open for write.
  bool deleteArea(int marker);
  // The embedded area's first sub-area equal to `area`, unless created
  // from FE results.
  void deleteArea(const VLT_CROLMAT_Area::ReinforcementArea& area);
  void deleteHole(int marker);

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CROLMAT_AreaSpec>& record);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  // The embedded area as its plan shows it (on a check plan outside the
  // plans when the model-space switch is on), inside the entity's
  // transform; the same into proxy graphics when they are saved.
  void subViewportDraw(AcGiViewportDraw* draw) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;
  void subList() const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The entity stays where it is: a transformation answers 2 (not
  // applicable), so that a copy and move does not leave the copy on top
  // of the original unnoticed.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // Leaves the extents passed in as they are.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Not offered: 1.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;

  // Whether the plan of the viewport shows the entity; `record` becomes
  // the viewport's plan record.
  bool showMe(AcDbObjectId viewportId, VLT_CROLMAT_PaperSpaceDefinition::Def& record) const;

 private:
  void drawEmbeddedArea(AcGiCommonDraw* draw, const AcDbObjectId& viewportId,
                        VLT_CROLMAT_PaperSpaceDefinition::Def record);

  AcGeMatrix3d m_matTransform;
  VLT_CROLMAT_Area m_area;
  bool m_bShowLowerXsi = true;
  bool m_bShowLowerEta = true;
  bool m_bShowUpperXsi = true;
  bool m_bShowUpperEta = true;
  bool m_bShowInModelSpace = false;
  Adesk::UInt32 m_ulFEFactor = 0;
  AcDbObjectId m_idFEObject;
  AcGePoint3d m_ptFESel;
  bool m_bOldAreas = false;
  VLT_CBinaryChunk<unsigned char> m_chReserved;
};
