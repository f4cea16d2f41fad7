#pragma once
// VLT_CKcalculate ("VLT_CKcalculate", DXF "VLT_CK_CALCULATE"): the
// calculation marker of a cross section: the centroid "C", the shear centre
// "SC" and the two principal axes through the centroid, drawn dashed and
// clipped to the section's extents. Its size and clipping box come from the
// main frame whose id it keeps. It is never copied.
#include "ge/point3d.h"
#include "gi/gidraw.h"
#include "vltbase/entity.h"
#include "vltmodulekit/filers.h"
#include "vltsection/protext.h"

namespace vlt::kit {
template <class T>
class Record;
}

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKcalculate_2ARX);

class VLT_CKcalculate : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKcalculate);
  static constexpr int kVersion = 110;

  // The size, scale factor and box the marker takes from its main frame.
  struct FrameMeasures {
    double d = 1.0;
    double q = 1.0;
    AcGePoint3d ma;
    AcGePoint3d mi;
  };

  VLT_CKcalculate();
  VLT_CKcalculate(AcGePoint3d centroid, AcGePoint3d shearCentre, AcDbObjectId mainFrame, double angle);
  ~VLT_CKcalculate() override;

  bool valuesPresent() const { return m_valuesPresent; }
  AcGePoint3d centroid() const { return m_C; }
  AcGePoint3d shearCentre() const { return m_SC; }
  AcDbObjectId mainFrameId() const { return m_idMainFrame; }
  double angle() const { return m_angle; }

  // The principal axes for the box Ma, Mi and the size d: p1-p2 through C
  // at the angle, p3-p4 through C at the angle less 90 degrees, clipped to
  // the box enlarged by a twentieth of its size on each side (unclipped,
  // 10 d long, when Ma or Mi is at the origin).
  void getPointsOfMainAxis(AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3, AcGePoint3d& p4,
                           const AcGePoint3d& ma, const AcGePoint3d& mi, double d) const;
  // From the main frame when it opens for read, else the defaults.
  FrameMeasures measures(bool report) const;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKcalculate>& record);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;

 private:
  // The centres and the principal axes, in either drawing.
  void drawMarker(AcGiCommonDraw& draw);
  Acad::ErrorStatus osnapCenter(const AcGePoint3d& pick, AcGePoint3dArray& points) const;
  Acad::ErrorStatus osnapPoint(const AcGePoint3d& pick, AcGePoint3dArray& points) const;

  bool m_valuesPresent = false;
  AcGePoint3d m_C;
  AcGePoint3d m_SC;
  AcDbObjectId m_idMainFrame;
  double m_angle = 0.0;

  VLT_CK_PROTEXT_SLOT(VLT_CKcalculate_2ARX);
};
