#pragma once
// VLT_CKsectionPanel ("VLT_CKsectionPanel", DXF "VLT_CK_SECTION_PANEL"): a
// straight plate strip of a thin-walled cross section, a line element
// (lineelement.h) drawn as a band of its record's thickness between its two
// points. It keeps a variable-thickness text for the editor application,
// shows its name and number (switch 204) and, with switch 210 or while
// highlighted, an arrow with a shaft along its direction; reversing it
// exchanges its record's start and end data.
#include "vltsection/clsid.h"
#include "vltmodulekit/filers.h"
#include "vltsection/lineelement.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKsectionPanel_2ARX);

class VLT_CKsectionPanel : public vlt::ck::SectionLineElement {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionPanel);

  static constexpr Adesk::Int32 kVersion = 110;
  // The size of the analysis database's panel record.
  static constexpr std::uint32_t kRecordSize = 88;
  // The band's thickness of a panel without a record.
  static constexpr double kDefaultThickness = 0.005;

  VLT_CKsectionPanel();
  VLT_CKsectionPanel(const AcGePoint3d& start, const AcGePoint3d& end, double thickness);
  VLT_CKsectionPanel(const vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end, double thickness);
  VLT_CKsectionPanel(const vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end, double thickness,
                     const int& stageBirth, const int& stageDeath);
  explicit VLT_CKsectionPanel(AcDbObjectId curve);
  ~VLT_CKsectionPanel() override;

  void getVariableThickness(CString& text) const;
  void setVariableThickness(const CString& text);
  void getSectionPanelTitle(CString& title) const { getFamilyTitle(title); }

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKsectionPanel>& record);

  void onPostClone() override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  VLT_CK_LINE_ELEMENT_HIGHLIGHT;
  // The record's start and end data exchanged: the bit pairs 1/2, 3/4 and
  // 8/9 of word 2 and the floats of words 9/10 and 19/20. A record shorter
  // than a panel's is reported and kept.
  void onReversed() override;

  VLT_CK_CLSID_SLOT;

  VLT_CK_PROTEXT_SLOT(VLT_CKsectionPanel_2ARX);

 private:
  VLT_CK_LINE_ELEMENT_CLONE_MARK;
  static vlt::ck::SectionView sectionView();

  CString m_strVariableThickness;
};
