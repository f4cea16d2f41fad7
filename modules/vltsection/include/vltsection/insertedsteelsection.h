#pragma once
// VLT_CKinsertedSteelSection ("VLT_CKinsertedSteelSection", DXF
// "VLT_CK_INSERTED_STEELSECTION"): a steel profile placed in the section: a
// closed outline of lines and arcs in the profile's own coordinates, placed
// by a transformation, with the profile's geometry records (a record list in
// its buffer), its type and title texts, a rotation and an insertion point.
// A solid profile ("StahlprofilDick") draws and snaps to the contours,
// circles and centre marks of its records, a thin-walled one
// ("StahlprofilDünn") its plates as section panels; another type draws
// nothing. Its grips are the editor application's.
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "mfc/cstring.h"
#include "vltadbaccess/blob.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltsection/elementpart.h"
#include "vltmodulekit/filers.h"
#include "vltsection/protext.h"

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CKinsertedSteelSection;

// The editor application's part: the grips.
class VLT_CKinsertedSteelSection_2ARX : public VLT_CKclassProtExt {
 public:
  virtual Acad::ErrorStatus getGripPoints(const VLT_CKinsertedSteelSection* section, AcDbGripDataPtrArray& grips,
                                          double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                          int bitflags) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CKinsertedSteelSection* section,
                                             const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                             int bitflags) = 0;
};

class VLT_CKinsertedSteelSection : public vlt::geom::VLT_SegmentedCurve, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKinsertedSteelSection);
  static constexpr int kVersion = 110;
  static constexpr Adesk::Int32 kEndWord = 123456789;

  VLT_CKinsertedSteelSection();
  // The closed outline through the vertices, the z of bulges[i] the bulge of
  // the edge from vertex i (straight within 1e-5, or when missing).
  VLT_CKinsertedSteelSection(AcGePoint2dArray& vertices, AcGePoint3dArray& bulges, const int& stageBirth,
                             const int& stageDeath, long subElemIndex);
  ~VLT_CKinsertedSteelSection() override;
  VLT_CKinsertedSteelSection(const VLT_CKinsertedSteelSection&) = delete;
  VLT_CKinsertedSteelSection& operator=(const VLT_CKinsertedSteelSection&) = delete;

  CString getSteelSectionType() const { return m_strSteelSectionType; }
  void setSteelSectionType(const CString& type);
  CString getSteelSectionTitle() const { return m_strSteelSectionTitle; }
  void setSteelSectionTitle(const CString& title);
  double getRotation() const { return m_dRotation; }
  void setRotation(double rotation);
  AcGePoint3d getInsertionPoint() const { return m_ptInsertionPoint; }
  void setInsertionPoint(AcGePoint3d point);
  AcGeMatrix3d getTransformation() const { return m_matTransformation; }
  void setTransformation(const AcGeMatrix3d& transformation);
  long getSubElemIndex() const { return m_nSubElemIndex; }
  void setSubElemIndex(long index);
  long getConstructionStageBirth() const;
  void setConstructionStageBirth(const int& stage);
  long getConstructionStageDeath() const;
  void setConstructionStageDeath(const int& stage);
  // A copy of the record list (read check); a copy of the bytes in (write check).
  vlt::Blob getBlob() const;
  void setBlob(vlt::Blob& records);
  void check() const {}

  // The two drawings, in the profile's own coordinates.
  void worldDrawThickSteelSection(AcGiWorldDraw* wd);
  void worldDrawThinSteelSection(AcGiWorldDraw* wd);
  // The two snap searches, on the placed profile.
  Acad::ErrorStatus subGetOsnapPointsThick(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                           const AcGePoint3d& last, const AcGeMatrix3d& view,
                                           AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const;
  Acad::ErrorStatus subGetOsnapPointsThin(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                          const AcGePoint3d& last, const AcGeMatrix3d& view,
                                          AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const;

  // The snaps of the type (the insertion matrix is not used).
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds, const AcGeMatrix3d& insertion) const;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKinsertedSteelSection>& record);

  VLT_CK_ELEMENT_ACCESS;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  // The placement takes the transformation; the segments stay.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The outline's extents under the placement, where it is drawn.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKinsertedSteelSection_2ARX);

 private:
  vlt::Blob m_ckBlob;
  AcGeMatrix3d m_matTransformation;
  Adesk::Int32 m_nSubElemIndex = 0;
  Adesk::Int32 m_nConstructionStageBirth = 0;
  Adesk::Int32 m_nConstructionStageDeath = 0;
  CString m_strSteelSectionType;
  CString m_strSteelSectionTitle;
  double m_dRotation = 0.0;
  AcGePoint3d m_ptInsertionPoint;
};
