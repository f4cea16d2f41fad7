#pragma once
// VLT_CKsectionWeld ("VLT_CKsectionWeld", DXF "VLT_CK_SECTION_WELD"): a
// straight weld seam of a cross section, a line element (lineelement.h)
// drawn like a panel as a band of its record's thickness between its two
// points; it shows its name (switch 205) and, with switch 210 or while
// highlighted, an arrow with a shaft along its direction.
#include "vltsection/clsid.h"
#include "vltmodulekit/filers.h"
#include "vltsection/lineelement.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKsectionWeld_2ARX);

class VLT_CKsectionWeld : public vlt::ck::SectionLineElement {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionWeld);

  static constexpr Adesk::Int32 kVersion = 110;
  // The band's thickness of a weld without a record.
  static constexpr double kDefaultThickness = 0.02;

  VLT_CKsectionWeld();
  VLT_CKsectionWeld(vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end, double thickness,
                    const int& stageBirth, const int& stageDeath, const int& subElemIndex);
  ~VLT_CKsectionWeld() override;

  void getSectionWeldTitle(CString& title) const { getFamilyTitle(title); }

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKsectionWeld>& record);

  void onPostClone() override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  VLT_CK_LINE_ELEMENT_HIGHLIGHT;

  VLT_CK_CLSID_SLOT;

  VLT_CK_PROTEXT_SLOT(VLT_CKsectionWeld_2ARX);

 private:
  VLT_CK_LINE_ELEMENT_CLONE_MARK;
  static vlt::ck::SectionView sectionView();
};
