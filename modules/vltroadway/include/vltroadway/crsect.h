#pragma once
// The cross section of a road at one station of its axis: the cut profile
// as 2d polylines in the section plane (x across, y up, from the insertion
// point), drawn upright at the insertion point and, when asked, once more
// lying flat at a second point. The editor application builds it; every
// edit but object snap belongs to the editor application's extension.
#include "db/dbentity.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltroadway/protext.h"
#include "vltroadway/sectpoint.h"

#include <vector>
#include "vltmodulekit/filers.h"

class VLT_CV164StCrSect;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CV164CrSect : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CV164CrSect);

  static constexpr Adesk::Int32 kCurrentVersion = 105;
  static constexpr Adesk::Int32 kMarker = 123456789;

  using Vertices = std::vector<AcGePoint2d>;
  using Polylines = std::vector<Vertices>;
  using IdList = std::vector<AcDbObjectId>;

  VLT_CV164CrSect();
  // The standard cross section it is built from (not owned) and the cross
  // falls at the station.
  VLT_CV164CrSect(VLT_CV164StCrSect* stcs, double crossFallLeft, double crossFallRight);
  VLT_CV164CrSect(const AcGePoint3d& insert, const AcGeVector3d& normal, double crossFallLeft,
                  double crossFallRight, const AcDbObjectId& regionId, const AcDbObjectId& axisId,
                  double angle2Axis);
  ~VLT_CV164CrSect() override;
  VLT_CV164CrSect(const VLT_CV164CrSect&) = delete;
  VLT_CV164CrSect& operator=(const VLT_CV164CrSect&) = delete;

  static VLT_CV164CrSect_PE_Impl* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CV164CrSect_PE_Impl* extension) { ms_pProtExt = extension; }

  AcGePoint3d getPointInsert() const;
  AcGeVector3d getCsecNormal() const;
  double getCrossFallLeft() const;
  double getCrossFallRight() const;
  double getAngle2Axis() const;
  AcDbObjectId getRegionId() const;
  void setRegionID(const AcDbSoftPointerId& id);
  AcDbObjectId getAssAxisId() const;
  void setAxisId(const AcDbSoftPointerId& id);
  int getNumberOfPolylines() const { return static_cast<int>(m_polylines.size()); }
  // Valid indices only.
  unsigned getCrSectVectorLength(unsigned i) const { return static_cast<unsigned>(m_polylines[i].size()); }
  AcGePoint2d& getVertexByIndex(unsigned i, unsigned j) { return m_polylines[i][j]; }
  double getNmRelationView() const;
  void setNmRelationView(double relation);
  Adesk::Boolean getBoolCopy() const;
  const AcGePoint3d& getPointCopy() const;
  void setPointCopy(AcGePoint3d point);
  int getNumberOfLevelMarksSide() const;
  int getNumberOfLevelMarksGround() const;
  VLT_CV164StCrSect* standardCrossSection() const { return m_pStcs; }

  // Setters of the editor application for what the constructors set.
  void setPointInsert(const AcGePoint3d& point);
  void setCsecNormal(const AcGeVector3d& normal);
  void setCrossFalls(double left, double right);
  void setAngle2Axis(double angle);
  void setBoolCopy(Adesk::Boolean copy);
  void setPolylines(Polylines polylines);
  const Polylines& polylines() const { return m_polylines; }
  void setLevelMarks(IdList ground, IdList side);
  const IdList& levelMarksGround() const { return m_levelMarksGround; }
  const IdList& levelMarksSide() const { return m_levelMarksSide; }

  // Appends the vertex of a section point, (x, -y); after a point numbered
  // 128 above the previous one the substitute instead (answer 0, else 1).
  int importSTCSElem_101(tagADB_SECT_PPT point, Vertices& vertices, int& previousNumber, AcGePoint2d substitute);

  void check() const {}

  int worldDrawCsecPls(AcGiWorldDraw* draw);
  int drawSecondViewOfCsec(AcGiWorldDraw* draw);
  // The secondary-scale relation at a point of the user coordinates, 1
  // where none applies.
  double getNmForPoint(const AcGePoint3d& point) const;

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CV164CrSect>& record);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  void subList() const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

 private:
  friend struct VltvCrSectFiling;

  static VLT_CV164CrSect_PE_Impl* ms_pProtExt;

  AcGePoint3d m_ptInsert;
  AcGeVector3d m_vecNormal{0.0, 0.0, 1.0};
  double m_dCrossFallLeft = 0.0;
  double m_dCrossFallRight = 0.0;
  double m_dAngle2Axis = 0.0;
  AcDbObjectId m_idRegion;
  AcDbObjectId m_idAxis;
  Polylines m_polylines;
  double m_dNmRelationView = 1.0;
  Adesk::Boolean m_bCopy = 0;
  AcGePoint3d m_ptCopy;
  IdList m_levelMarksSide;
  IdList m_levelMarksGround;
  VLT_CV164StCrSect* m_pStcs = nullptr;
};
