#pragma once
// The legend of a layout's carpets: for each carpet its name, basic laying
// parameters, largest required steel area and net weight, then the total
// weight of all listed carpets. It keeps the candidate carpets and the
// viewports of its layout (the carpet application refreshes both for each
// drawing, in a copy the legend draws from), files them and draws itself
// per viewport through the plan definitions of those viewports.
#include "db/dbentity.h"
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/filers.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/rightclick.h"

#include <vector>

class AcGiViewportDraw;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CROLMAT_BasicParameters : public AcDbEntity, public VLT_CRightClick {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_BasicParameters);
  VLT_CROLMAT_BasicParameters();
  VLT_CROLMAT_BasicParameters(const AcGeMatrix3d& placement, AcDbObjectId textStyle, double textHeight, double p2,
                              double p3, double p4, double p5);
  ~VLT_CROLMAT_BasicParameters() override;

  static constexpr std::uint32_t ms_rEvezOdade = 0xA569FEBDu;

  const AcGeMatrix3d& placement() const { return m_matPlacement; }
  AcDbObjectId textStyle() const { return m_idTextStyle; }
  double textHeight() const { return m_dTextHeight; }
  const std::vector<AcDbObjectId>& carpetIds() const { return m_vecCarpetIds; }
  const std::vector<AcDbObjectId>& viewportIds() const { return m_vecViewportIds; }
  void setCarpetIds(const std::vector<AcDbObjectId>& ids);
  void setViewportIds(const std::vector<AcDbObjectId>& ids);

  // The plan definitions of the legend's viewports that carry one of their
  // own, in list order (the application's list while one is registered).
  std::vector<VLT_CROLMAT_PaperSpaceDefinition::Def> getDefsOfViewports() const;
  // The carpets shown under those records, ordered by number, and their
  // total weight (kg).
  std::vector<AcDbObjectId> shownCarpets(double& totalWeight) const;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;
  void infoEdit() override {}

  static void describe(vlt::kit::Record<VLT_CROLMAT_BasicParameters>& record);
  VLT_KIT_FILERS;

 private:
  void drawCarpetInfo(AcDbObjectId carpetId, AcGiViewportDraw* draw, AcGePoint2d& cursor) const;
  void drawSumWeight(double totalWeight, AcGiViewportDraw* draw, AcGePoint2d& cursor) const;

  AcGeMatrix3d m_matPlacement;
  AcDbObjectId m_idTextStyle;
  double m_dTextHeight = -1.0;
  double m_dParam2 = 0.0;
  double m_dParam3 = 0.0;
  double m_dParam4 = 0.0;
  double m_dParam5 = -1.0;
  std::vector<AcDbObjectId> m_vecCarpetIds;
  std::vector<AcDbObjectId> m_vecViewportIds;
  VLT_CBinaryChunk<char> m_cReserved;
};
