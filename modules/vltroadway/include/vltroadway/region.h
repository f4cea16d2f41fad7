#pragma once
// The region of a road axis: the stretch between a start and an end point
// to which one standard cross section applies. It knows its axis, its
// standard cross section by name and id, the solids built for it and the
// axes associated with it by name, and marks its ends with a bracket and
// its name. Erasing, listing and transforming belong to the editor
// application's extension.
#include "db/dbentity.h"
#include "db/dbid.h"
#include "gi/gitextstyle.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltroadway/protext.h"

#include <map>
#include <vector>
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}

// The type of a region: stored and filed, never interpreted.
using VLTV_REGION_TYP = int;

class VLT_CVRegion : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CVRegion);

  static constexpr Adesk::Int32 kCurrentVersion = 105;
  // Length of a bracket's arms, in drawing units.
  static constexpr double kBracketArm = 5.0;

  using AxisMap = std::map<CString, AcDbSoftPointerId>;

  // Start and end at z = -DBL_MAX.
  VLT_CVRegion();
  // Region type 1, modified.
  VLT_CVRegion(const AcDbSoftPointerId& axisId, AcDbObjectId stcsId);
  // Modified.
  VLT_CVRegion(CString regionName, const AcDbSoftPointerId& axisId);
  ~VLT_CVRegion() override;
  VLT_CVRegion(const VLT_CVRegion&) = delete;
  VLT_CVRegion& operator=(const VLT_CVRegion&) = delete;

  static VLT_CVRegion_PE_Impl* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CVRegion_PE_Impl* extension) { ms_pProtExt = extension; }
  int veltMachEnabled() const { return 1; }

  AcGePoint3d getStartPoint() const;
  void setStartPoint(const AcGePoint3d& point);
  AcGePoint3d getPtRiwiTangenteStart() const;
  void setPtRiwiTangenteStart(const AcGePoint3d& direction);
  AcGePoint3d getEndPoint() const;
  void setEndPoint(const AcGePoint3d& point);
  AcGePoint3d getPtRiwiTangenteEnd() const;
  void setPtRiwiTangenteEnd(const AcGePoint3d& direction);
  void setNamePoint(const AcGePoint3d& point);
  // Where the name was last drawn (the start bracket's outer end).
  AcGePoint3d namePoint() const { return m_ptName; }
  AcDbObjectId getAssAxisId() const;
  const CString& getRegionName() const { return m_strRegionName; }
  void setRegionName(const CString& name);
  const CString& getStCrSectName() const { return m_strStCrSectName; }
  void setStCrSectName(const CString& name);
  AcDbObjectId getStcsId() const;
  void setStcsId(const AcDbSoftPointerId& id);
  VLTV_REGION_TYP getRegionTyp() const { return m_regionTyp; }
  void setRegionTyp(VLTV_REGION_TYP typ) { m_regionTyp = typ; }
  void setRegionModified(int modified);
  int regionModified() const { return m_bModified; }
  int getBClone() const { return m_bClone; }
  void setBClone(int clone);
  std::vector<AcDbObjectId> get3dSolidIdVec() const;
  void set3dSolidIdVec(const std::vector<AcDbObjectId>& ids);
  const AxisMap& getAssHorAxesMap() const { return m_mapHorAxes; }
  const AxisMap& getAssVertAxesMap() const { return m_mapVertAxes; }
  // The associated axes for editing.
  AxisMap& assHorAxes() { return m_mapHorAxes; }
  AxisMap& assVertAxes() { return m_mapVertAxes; }
  double filedReal() const { return m_dReal; }
  void setFiledReal(double value) { m_dReal = value; }
  AcGeVector3d normal() const { return m_vecNormal; }
  void setNormal(const AcGeVector3d& normal) { m_vecNormal = normal; }
  double getTextSize() const;
  void setTextSize(double size);
  void check() const {}
  void scaleAffairs() {}

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CVRegion>& record);

 protected:
  // The brackets at both ends with the name; the text style follows the
  // drawing's current one.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The end snap gives the start and the end point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

 private:
  friend struct VltvRegionFiling;

  static VLT_CVRegion_PE_Impl* ms_pProtExt;

  CString m_strRegionName;
  VLTV_REGION_TYP m_regionTyp = 0;
  AcGePoint3d m_ptName;
  double m_dReal = 1.0;
  AcGeVector3d m_vecNormal{0.0, 0.0, 1.0};
  AcGePoint3d m_ptStart;
  AcGePoint3d m_ptTangentStart;
  AcGePoint3d m_ptEnd;
  AcGePoint3d m_ptTangentEnd;
  AcDbObjectId m_idAssAxis;
  CString m_strStCrSectName;
  AcDbObjectId m_idStcs;
  std::vector<AcDbObjectId> m_vecSolids;
  int m_bModified = 0;
  AcGiTextStyle m_textStyle;
  AxisMap m_mapHorAxes;
  AxisMap m_mapVertAxes;
  int m_bClone = 0;
};
