#pragma once
// The cross-fall band: the cross falls of the left and the right side of a
// road along the stations of its axis, drawn as two lines about a zero line
// with a band of stations and values below them. Stations in kilometres,
// cross falls in percent.
#include "db/dbentity.h"
#include "gi/gitextstyle.h"
#include "ge/vector3d.h"
#include "vltroadway/protext.h"
#include "vltroadway/values.h"

#include <map>
#include "vltmodulekit/filers.h"

class AcGiCommonDraw;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CVQnbPoint {
 public:
  VLT_CVQnbPoint(double crossFall, double station) : m_dCrossFall(crossFall), m_dStation(station) {}
  VLT_CVQnbPoint(const VLT_CVQnbPoint&) = default;
  VLT_CVQnbPoint& operator=(const VLT_CVQnbPoint&) = default;
  virtual ~VLT_CVQnbPoint();

  double getCrossFall() const { return m_dCrossFall; }
  void setCrossFall(double crossFall) { m_dCrossFall = crossFall; }
  double getStation() const { return m_dStation; }
  // Does not re-key the point in its band.
  void setStation(double station) { m_dStation = station; }

 private:
  double m_dCrossFall = 0.0;
  double m_dStation = 0.0;
};

class VLT_CVQnb : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CVQnb);

  static constexpr Adesk::Int32 kCurrentVersion = 105;
  static constexpr Adesk::UInt32 kEndMarker = 0xfaed01a4;

  // The points of one side by station key; the band owns them.
  using PointMap = std::map<int, VLT_CVQnbPoint*>;

  VLT_CVQnb();
  ~VLT_CVQnb() override;
  VLT_CVQnb(const VLT_CVQnb&) = delete;
  VLT_CVQnb& operator=(const VLT_CVQnb&) = delete;

  static VLT_CVQnb2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CVQnb2ARX* extension) { ms_pProtExt = extension; }
  int veltMachEnabled() const { return 1; }

  AcGeVector3d getQnbNormal() const { return m_vecQnbNormal; }
  CString getQnbName() const;
  void setQnbName(const CString& name);
  double getSuperelevation() const;
  void setSuperelevation(double superelevation);
  AcDbObjectId getAssAxisId() const;
  AcGePoint3d getStartPoint() const;
  void setStartPoint(AcGePoint3d point);
  double getNmRelation() const { return m_dNmRelation; }
  void setNmRelation(double relation);
  // For editing: points handed to them become the band's.
  PointMap& getPointMapLeft();
  const PointMap& getPointMapLeft() const;
  PointMap& getPointMapRight();
  const PointMap& getPointMapRight() const;
  const AcGiTextStyle& getTextStyle() const { return m_textStyle; }
  // The text style as the band was drawn last: sized by the last viewport
  // drawing, before any as model space shows the stored height.
  AcGiTextStyle drawnTextStyle() const;
  double getTextSizeMM() const { return m_dTextSizeMM; }
  void setTextSizeMM(double size);
  // 1: the left side's cross falls are shown with the opposite sign. Not filed.
  int getBoolDIN() const { return m_bDIN; }
  void setBoolDIN(int din);

  // The text height in millimetres on paper (as the gradient's).
  double getTextSize() const;
  // The first / last station of the left side; the undefined value without
  // left points.
  double getStartStation() const;
  double getEndStation() const;

  void commonDraw(AcGiCommonDraw* draw);
  // The two cross-fall lines and the zero line; fills both sides' ordinates
  // and the extremes.
  int worldDrawQnbPl(AcGiCommonDraw* draw, VLT_COrdinateMap& left, VLT_COrdinateMap& right, ABSZISSE_VALUE& extremes);
  void worldDrawAxes(AcGiCommonDraw* draw, VLT_COrdinateMap& left, VLT_COrdinateMap& right, ABSZISSE_VALUE& extremes);
  void explodeQNBPls(AcDbVoidPtrArray& entities, VLT_COrdinateMap& left, VLT_COrdinateMap& right,
                     ABSZISSE_VALUE& extremes) const;
  void explodeAxes(AcDbVoidPtrArray& entities, VLT_COrdinateMap& left, VLT_COrdinateMap& right,
                   ABSZISSE_VALUE& extremes) const;

  VLT_KIT_FILERS;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;

  static void describe(vlt::kit::Record<VLT_CVQnb>& record);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  void subList() const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;

 private:
  friend struct VltvQnbFiling;
  void deletePoints();

  static VLT_CVQnb2ARX* ms_pProtExt;

  AcGeVector3d m_vecQnbNormal{0.0, 0.0, 1.0};
  CString m_strQnbName;
  double m_dSuperelevation = 1.0;
  AcDbObjectId m_idAssAxis;
  AcGePoint3d m_ptStart;
  double m_dNmRelation = 1.0;
  PointMap m_mapPointsLeft;
  PointMap m_mapPointsRight;
  AcGiTextStyle m_textStyle;
  double m_dTextSizeMM = 3.5;
  int m_bDIN = 0;
  // Whether a viewport drawing sized the text style.
  bool m_bTextSized = false;
  // The side counts of the record being read.
  Adesk::Int32 m_nLeftRead = 0;
  Adesk::Int32 m_nRightRead = 0;
};
