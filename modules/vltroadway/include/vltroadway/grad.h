#pragma once
// The gradient: the vertical alignment of a road axis, a chain of gradient
// points (station, height, rounding radius of the vertical curve), drawn as
// a longitudinal section beside the axis with the inclines, the curve data
// and a station band. Stations in kilometres, heights and radii in metres,
// inclines in percent.
#include "db/dbentity.h"
#include "gi/gitextstyle.h"
#include "ge/vector3d.h"
#include "vltroadway/protext.h"
#include "vltroadway/values.h"

#include <map>
#include <vector>
#include "vltmodulekit/filers.h"

class AcDbDatabase;
class AcGiCommonDraw;
class VLT_CVGrad;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CVGradPoint {
 public:
  // A radius equal to the undefined value stays undefined; any other is
  // kept as its absolute value (0: no vertical curve).
  VLT_CVGradPoint(double height, double station, double rootRadius);
  VLT_CVGradPoint(const VLT_CVGradPoint&) = default;
  VLT_CVGradPoint& operator=(const VLT_CVGradPoint&) = default;
  virtual ~VLT_CVGradPoint();

  double getHeight() const { return m_dHeight; }
  void setHeight(double height) { m_dHeight = height; }
  double getStation() const { return m_dStation; }
  // Does not re-key the point in its gradient.
  void setStation(double station) { m_dStation = station; }
  double getRootRadius() const { return m_dRootRadius; }
  void setRootRadius(double radius);
  double getInclinePrev() const { return m_dInclinePrev; }
  void setInclinePrev(double incline) { m_dInclinePrev = incline; }
  double getInclineFollow() const { return m_dInclineFollow; }
  void setInclineFollow(double incline) { m_dInclineFollow = incline; }
  const AcGeVector3d& getOffset() const { return m_vecOffset; }
  void setOffset(AcGeVector3d offset) { m_vecOffset = offset; }

  // 1 for a crest (the following incline below the preceding one).
  int isItADome() const { return m_dInclineFollow < m_dInclinePrev ? 1 : 0; }
  // Tangent length T and arrow height f (negative for a crest) of the
  // vertical curve, metres; 0 when an incline or the radius is undefined.
  double getTangent() const;
  double getStich() const;
  // The curve's start A and end E for the vertex drawn at V, with the
  // superelevation s and the n:m relation n; `startStation` the station and
  // height of A. Their ordinates join the map unless their keys are taken.
  void getRoundingOffPoints(double superelevation, double nmRelation, AcGePoint3d vertex, VLT_COrdinateMap& ordinates,
                            AcGePoint3d& start, AcGePoint3d& end, AcGePoint2d& startStation) const;
  // The crest or sag point C between A and E, its ordinate recorded when it
  // lies strictly inside the curve; otherwise C is the curve point at the
  // vertex's station.
  void getDomeOrSagPoint(double superelevation, double nmRelation, AcGePoint3d start, AcGePoint3d end,
                         VLT_COrdinateMap& ordinates, AcGePoint3d& dome, AcGePoint2d& startStation) const;
  // The same with the station texts of `db` (the two above use the working
  // drawing's).
  void getRoundingOffPoints(double superelevation, double nmRelation, AcGePoint3d vertex, VLT_COrdinateMap& ordinates,
                            AcGePoint3d& start, AcGePoint3d& end, AcGePoint2d& startStation, AcDbDatabase* db) const;
  void getDomeOrSagPoint(double superelevation, double nmRelation, AcGePoint3d start, AcGePoint3d end,
                         VLT_COrdinateMap& ordinates, AcGePoint3d& dome, AcGePoint2d& startStation,
                         AcDbDatabase* db) const;

  // The incline label of the vertex drawn at `vertex`.
  void inclineText(AcGiCommonDraw* draw, AcGePoint3d vertex, const VLT_CVGrad* grad) const;
  // The curve-data block of a rounded vertex.
  void textBlock(AcGiCommonDraw* draw, AcGePoint3d vertex, const VLT_CVGrad* grad) const;
  // The same as plain entities.
  void inclineTextExplode(AcDbVoidPtrArray& entities, AcGePoint3d vertex, const VLT_CVGrad* grad) const;
  void textBlockExplode(AcDbVoidPtrArray& entities, AcGePoint3d vertex, const VLT_CVGrad* grad) const;

 private:
  double m_dHeight = 0.0;
  double m_dStation = 0.0;
  double m_dRootRadius = kVltvUndefined;
  double m_dInclinePrev = kVltvUndefined;
  double m_dInclineFollow = kVltvUndefined;
  AcGeVector3d m_vecOffset{0.0, 5.0, 0.0};
};

class VLT_CVGrad : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CVGrad);

  static constexpr Adesk::Int32 kCurrentVersion = 105;
  static constexpr Adesk::UInt32 kEndMarker = 0xfaed01a3;

  // The gradient points by station key; the gradient owns them.
  using PointMap = std::map<int, VLT_CVGradPoint*>;

  VLT_CVGrad();
  ~VLT_CVGrad() override;
  VLT_CVGrad(const VLT_CVGrad&) = delete;
  VLT_CVGrad& operator=(const VLT_CVGrad&) = delete;

  static VLT_CVGrad2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CVGrad2ARX* extension) { ms_pProtExt = extension; }
  int veltMachEnabled() const { return 1; }

  AcGeVector3d getGradNormal() const { return m_vecGradNormal; }
  CString getGradName() const;
  void setGradName(const CString& name);
  double getSuperelevation() const;
  void setSuperelevation(double superelevation);
  int getShowRadius() const;
  void setShowRadius(int show);
  AcDbObjectId getAssAxisId() const;
  AcGePoint3d getStartPoint() const;
  void setStartPoint(AcGePoint3d point);
  double getNmRelation() const { return m_dNmRelation; }
  void setNmRelation(double relation);
  // For editing: points handed to it become the gradient's.
  PointMap& getPointMap();
  const PointMap& getPointMap() const;
  const AcGiTextStyle& getTextStyle() const { return m_textStyle; }
  // The text style as the band was drawn last: sized by the last viewport
  // drawing, before any as model space shows the stored height.
  AcGiTextStyle drawnTextStyle() const;
  double getTextSizeMM() const { return m_dTextSizeMM; }
  void setTextSizeMM(double size);
  int getBClone() const { return m_bClone; }
  void setBClone(int clone);
  void setBdrawAxisStations(bool draw);
  void setBdrawUserStations(bool draw);
  // The additional stations of the band (the axis's and the user's).
  VLT_COrdinateMap& axisStations() { return m_mapAxisStations; }
  const VLT_COrdinateMap& axisStations() const { return m_mapAxisStations; }
  VLT_COrdinateMap& userStations() { return m_mapUserStations; }
  const VLT_COrdinateMap& userStations() const { return m_mapUserStations; }
  bool drawsAxisStations() const { return m_bDrawAxisStations; }
  bool drawsUserStations() const { return m_bDrawUserStations; }

  // The text height in millimetres on paper from the text style's size and
  // the drawing scale of the gradient's drawing.
  double getTextSize() const;
  // The first / last station and the first height; the undefined value
  // without points.
  double getStartStation() const;
  double getEndStation() const;
  double getStartHeight() const;
  // Recomputes every point's inclines from the heights and stations.
  void recomputeInclines();

  // The whole longitudinal section: grade line, then the station band.
  void commonDraw(AcGiCommonDraw* draw);
  // The grade line with its labels; fills the ordinates and the extremes.
  int worldDrawGradPl(AcGiCommonDraw* draw, VLT_COrdinateMap& ordinates, ABSZISSE_VALUE& extremes);
  void worldDrawAxes(AcGiCommonDraw* draw, VLT_COrdinateMap& ordinates, ABSZISSE_VALUE& extremes);
  // The explosion's grade line and band as plain entities.
  void explodeGradPl(AcDbVoidPtrArray& entities, VLT_COrdinateMap& ordinates, ABSZISSE_VALUE& extremes) const;
  void explodeAxes(AcDbVoidPtrArray& entities, VLT_COrdinateMap& ordinates, ABSZISSE_VALUE& extremes) const;

  VLT_KIT_FILERS;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;

  static void describe(vlt::kit::Record<VLT_CVGrad>& record);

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
  friend struct VltvGradFiling;
  void deletePoints();
  // The additional stations into the band (those whose key is no ordinate).
  void worldDrawAxisAdditionalStation(AcGiCommonDraw* draw, const VLT_COrdinateMap& stations, double yStation,
                                      double yHeight, std::vector<double>& drawnX, const AcGeVector3d& direction,
                                      const VLT_COrdinateMap& ordinates);

  static VLT_CVGrad2ARX* ms_pProtExt;

  AcGeVector3d m_vecGradNormal{0.0, 0.0, 1.0};
  CString m_strGradName;
  double m_dSuperelevation = 1.0;
  int m_bShowRadius = 1;
  AcDbObjectId m_idAssAxis;
  AcGePoint3d m_ptStart;
  double m_dNmRelation = 1.0;
  PointMap m_mapPoints;
  AcGiTextStyle m_textStyle;
  double m_dTextSizeMM = 3.5;
  int m_bClone = 0;
  VLT_COrdinateMap m_mapAxisStations;
  bool m_bDrawAxisStations = true;
  VLT_COrdinateMap m_mapUserStations;
  bool m_bDrawUserStations = true;
  char m_cReserved = 0;
  // Whether a viewport drawing sized the text style.
  bool m_bTextSized = false;
  // The point count of the record being read (not filed on its own).
  Adesk::Int32 m_nPointsRead = 0;
};
