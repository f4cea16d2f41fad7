#pragma once
// VLT_CKcircularReinforcement ("VLT_CKcircularReinforcement", DXF
// "VLT_CK_CIRCULAR_REINFORCEMENT"): a circular layer of reinforcement of a
// cross section, a single-segment curve wrapping a circle with the layer's
// record and stages (circleelement.h) and its sub-element index, which is
// not filed (a layer read back has index 0).
//
// Record: the single-segment curve's record, UInt32 size and the record's
// bytes, Int32 birth and death, Int32 123456789 (another word is reported
// and refused, 301). No version.
#include "vltsection/circleelement.h"
#include "vltmodulekit/filers.h"

class VLT_CKcircularReinforcement : public vlt::ck::SectionCircleElement {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKcircularReinforcement);

  VLT_CKcircularReinforcement();
  VLT_CKcircularReinforcement(vlt::Blob& blob, const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                              const int& birth, const int& death);
  ~VLT_CKcircularReinforcement() override;

  int getSubElemIndex() const { return m_nSubElemIndex; }
  void setSubElemIndex(long index);

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKcircularReinforcement>& record);

 protected:
  // The circle; in shaded displays its region with the material "Global".
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  Adesk::Int32 m_nSubElemIndex = 0;
};
