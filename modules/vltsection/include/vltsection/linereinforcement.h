#pragma once
// VLT_CKlineReinforcement ("VLT_CKlineReinforcement", DXF
// "VLT_CK_LINE_REINFORCEMENT"): a straight layer of reinforcement bars of a
// cross section, a line element (lineelement.h) that also records whether
// the editor application generated it and the section polygon it lies in.
// In the section drawing it shows its name (switch 208) and, with switch 210
// or while highlighted, an arrow head along its direction.
#include "vltsection/clsid.h"
#include "vltmodulekit/filers.h"
#include "vltsection/lineelement.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKlineReinforcement_2ARX);

class VLT_CKlineReinforcement : public vlt::ck::SectionLineElement {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKlineReinforcement);

  static constexpr Adesk::Int32 kVersion = 110;

  VLT_CKlineReinforcement();
  VLT_CKlineReinforcement(const AcGePoint3d& start, const AcGePoint3d& end, long subElemIndex);
  VLT_CKlineReinforcement(vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end, const int& stageBirth,
                          const int& stageDeath, long subElemIndex);
  VLT_CKlineReinforcement(AcDbObjectId curve, long subElemIndex);
  ~VLT_CKlineReinforcement() override;

  bool getIsItGeneratedReinforcement() const;
  void setIsItGeneratedReinforcement(bool generated);
  AcDbObjectId getIdSectionPolygon() const;
  void setIdSectionPolygon(AcDbObjectId polygon);
  void getLineReinforcementTitle(CString& title) const { getFamilyTitle(title); }

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKlineReinforcement>& record);

  void onPostClone() override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  VLT_CK_LINE_ELEMENT_HIGHLIGHT;

  VLT_CK_CLSID_SLOT;

  VLT_CK_PROTEXT_SLOT(VLT_CKlineReinforcement_2ARX);

 private:
  VLT_CK_LINE_ELEMENT_CLONE_MARK;
  static vlt::ck::SectionView sectionView();

  bool m_bIsItGeneratedReinforcement = false;
  AcDbObjectId m_idSectionPolygon;
  // The version the last read found (-1: none, an older layout).
  Adesk::Int32 m_readVersion = -1;
};
