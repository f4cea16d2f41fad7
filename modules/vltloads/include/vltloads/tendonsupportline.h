#pragma once
// vlt::VLT_TendonSupportLine: a curve entity that wraps one host line or
// spline of its own (in no drawing) and carries what a tendon takes from
// it: a distance along it (constant, or linear from a first value at the
// start to a second at the end), and the point type and alignment of the
// positions derived from it. Curve queries go to the wrapped curve; it
// draws the curve in colour 6 and, in each viewport, its two values at its
// ends. Every change registers it in the drawing's moved elements, from
// which the editor application updates the tendons.
//
// DWG record (version 2): Int32 version, the host entity's part, Int32
// point type, Int32 distribution type, the distribution's record (Int32 1,
// one or two Doubles, Int32 end marker 12398745 constant or 456987 linear),
// Int32 1 with a curve (then Int32 curve type and the curve's own record)
// or 0, Int32 alignment (version 2), the reserved byte as a binary chunk,
// Int32 end marker 0x73A6F7A1 (a wrong one is reported and read all the
// same).
// DXF: after the host entity's groups, subclass marker
// "VLT_TendonSupportLine", 90 version, the rest of the DWG record (from the
// point type on) as a byte count (91), 310 chunks and the count (92) of its
// references with their groups.
#include "db/dbcurve.h"
#include "vltbase/binarychunk.h"
#include "vltbase/curveprotocol.h"
#include "vltdocument/elementbase.h"
#include "vltgeometry/entity.h"
#include "vltloads/tendongeometry.h"

#include <memory>
#include <utility>

class AcDbIdMapping;

namespace vlt {

class VLT_TendonSupportLine;

// The editor application's extension of the support line: it may take over
// the line's annotation in viewports.
class VLT_TendonSupportLineArx {
 public:
  virtual ~VLT_TendonSupportLineArx() = default;
  virtual void drawAnnotation(VLT_TendonSupportLine* entity, AcGiViewportDraw* draw) = 0;
};

class VLT_TendonSupportLine : public VLT_CEntity<AcDbCurve>, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_TendonSupportLine);

  static constexpr Adesk::Int32 kVersion = 2;
  static constexpr Adesk::Int32 kMagic = 0x73A6F7A1;

  using PointType = VLT_TendonGeometry::PointType;
  using PointAlignment = VLT_TendonGeometry::PointAlignment;

  enum DistanceDistributionType : Adesk::Int32 { DDT_Constant = 0, DDT_Linear = 1 };
  enum CurveType : Adesk::Int32 { CT_NONE = 0, CT_LINE = 1, CT_SPLINE = 2, CT_LAST = 3 };

  // The distance along the line, by the ratio of the distance from its
  // start to its length.
  struct IDistanceDistribution {
    virtual ~IDistanceDistribution() = default;
    virtual DistanceDistributionType type() const = 0;
    virtual void setValue1(double value) = 0;
    virtual void setValue2(double value) = 0;
    virtual double getValue1() const = 0;
    virtual double getValue2() const = 0;
    virtual double getValueAt(double ratio) const = 0;
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const = 0;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) = 0;
  };
  struct ConstantDistanceDistribution;
  struct LinearDistanceDistribution;

  VLT_TendonSupportLine();
  ~VLT_TendonSupportLine() override;

  static void setProtExt(VLT_TendonSupportLineArx* extension) { ms_protocolExtension = extension; }
  static VLT_TendonSupportLineArx* getProtExt() { return ms_protocolExtension; }

  PointType getType() const;
  void setType(PointType type);
  PointAlignment getAlignment() const;
  void setAlignment(PointAlignment alignment);
  DistanceDistributionType getDistribution() const;
  // Constant or linear; the values go over to the new distribution.
  void setDistribution(DistanceDistributionType type);
  double getValue1() const;
  double getValue2() const;
  void setValue1(double value);
  void setValue2(double value);
  // The distribution's value at a distance from the start; (false, 0) off
  // the line, without curve or without distribution. A line of no length
  // answers the value at its start.
  std::pair<bool, double> getValueAtDist(double d) const;
  double getLength() const;
  // Takes a line or spline that belongs to no drawing and answers the
  // previous curve; anything else changes nothing and answers none.
  std::shared_ptr<AcDbCurve> replaceCurve(std::shared_ptr<AcDbCurve> curve);
  const AcDbCurve* curve() const { return m_curve.get(); }
  CurveType curveType() const { return m_curveType; }

  Acad::ErrorStatus boundingBoxIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                             Adesk::GsMarker thisGsMarker,
                                             Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus boundingBoxIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                             const AcGePlane& projPlane, AcGePoint3dArray& points,
                                             Adesk::GsMarker thisGsMarker,
                                             Adesk::GsMarker otherGsMarker) const override;

  // The host curve's queries, answered by the wrapped curve (status 20
  // without one).
  VLT_CURVE_PROTOCOL_OVERRIDES(closure, params, derivs, closest, projections, offsets, planeOffsets, spline, splits,
                               extend, area);
  void getEcs(AcGeMatrix3d& retVal) const override;

  // Hand filers: the DXF form holds the binary record (as chunks) and the segments are filed by class id,
  // which the kit's record description does not take yet.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  // Filed through the kit's record description (src/supportline/tendonsupportline_filing.cpp).
  static void describe(vlt::kit::Record<VLT_TendonSupportLine>& r);

  void acdb_assertWriteEnabled() override { assertWriteEnabled(true, true); }
  void acdb_assertReadEnabled() const override { assertReadEnabled(); }
  AcRxClass* acdb_isA() const override { return isA(); }
  Adesk::Boolean acdb_isNewObject() const override { return isNewObject(); }
  AcDbObjectId acdb_id() const override { return objectId(); }

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  Acad::ErrorStatus subClose() override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* id) const override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                     AcGePoint3dArray& points, Adesk::GsMarker marker,
                                     Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                     Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const override;

 private:
  void addToMoved() const;
  struct DistributionRecord;
  struct CurveRecord;
  void becomeEmptyLine();

  std::shared_ptr<AcDbCurve> m_curve;
  std::shared_ptr<IDistanceDistribution> m_distDistribution;
  DistanceDistributionType m_distributionType = DDT_Constant;
  PointType m_pointType = VLT_TendonGeometry::PT_HP;
  PointAlignment m_alignment = static_cast<PointAlignment>(1);
  CurveType m_curveType = CT_NONE;
  VLT_CBinaryChunk<char> reserved_;

  static VLT_TendonSupportLineArx* ms_protocolExtension;
};

}  // namespace vlt
