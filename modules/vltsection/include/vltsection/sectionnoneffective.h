#pragma once
// VLT_CKsectionNonEffective ("VLT_CKsectionNonEffective", DXF
// "VLT_CK_SECTION_NON_EFFECTIVE"): a zone of the cross section that takes no
// part in its resistance, a line element (lineelement.h) between two points:
// a band of its thickness along the line, or without a thickness the
// axis-parallel rectangle the two points span. Its thickness comes from its
// record (a float at byte 32 of the 36-byte record), or for a part without a
// record from a flag (0.1 when set) that lives only in memory. Filled as a
// region in shaded displays; its name shows with switch 206.
#include "vltsection/clsid.h"
#include "vltmodulekit/filers.h"
#include "vltsection/lineelement.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKsectionNonEffective_2ARX);

class VLT_CKsectionNonEffective : public vlt::ck::SectionLineElement {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionNonEffective);

  // The thickness of a part without record whose flag is set.
  static constexpr double kDefaultThickness = 0.1;

  VLT_CKsectionNonEffective();
  VLT_CKsectionNonEffective(vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end,
                            const int& stageBirth, const int& stageDeath, bool bThickness);
  ~VLT_CKsectionNonEffective() override;

  // The record's thickness; without a record 0.1 when the flag is set, else
  // 0. A record too short to hold it is reported and gives 0.
  double getThickness() const;
  bool getBThickness() const { return m_bBThickness; }
  void setBThickness(bool bThickness);
  void getNonEffectiveTitle(CString& title) const { getFamilyTitle(title); }
  // The closed outline C1, C2, C3, C4, C1: the band of the thickness over the
  // editor application's unit factor, or the rectangle of start and end
  // when that is 0.
  std::vector<AcGePoint3d> outline() const;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKsectionNonEffective>& record);

  void onPostClone() override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

  VLT_CK_CLSID_SLOT;

  VLT_CK_PROTEXT_SLOT(VLT_CKsectionNonEffective_2ARX);

 private:
  VLT_CK_LINE_ELEMENT_CLONE_MARK;
  static vlt::ck::SectionView sectionView();

  bool m_bBThickness = false;
};
