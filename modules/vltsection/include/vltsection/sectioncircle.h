#pragma once
// VLT_CKsectionCircle ("VLT_CKsectionCircle", DXF "VLT_CK_SECTION_CIRCLE"):
// a circular part of a cross section, solid or, by its element type
// "KreisAussparung", an opening; a single-segment curve wrapping a circle
// with the element's record and stages (circleelement.h). The element type
// is not filed: a circle read back has none until the editor sets it.
//
// Record: the single-segment curve's record, UInt32 size and the record's
// bytes, Int32 birth and death, Int32 123456789 (another word is reported
// and refused, 301). No version.
#include "vltsection/circleelement.h"
#include "vltmodulekit/filers.h"

class VLT_CKsectionCircle : public vlt::ck::SectionCircleElement {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionCircle);

  VLT_CKsectionCircle();
  VLT_CKsectionCircle(vlt::Blob& blob, const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                      const int& birth, const int& death);
  // The geometry of an existing circle (opened through its own drawing) and
  // the circle record of it and `kind`; an id that does not open as a circle
  // gives no curve, with a report.
  VLT_CKsectionCircle(AcDbObjectId circleId, const CString& kind);
  ~VLT_CKsectionCircle() override;

  CString getElemType() const { return m_elemType; }
  void setElemType(const CString& type);

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKsectionCircle>& record);

 protected:
  // The circle; in shaded displays its region with the material "Global"
  // for an opening, "Veltrane_StructuralArea" otherwise.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  CString m_elemType;
};
