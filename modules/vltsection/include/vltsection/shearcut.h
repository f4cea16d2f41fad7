#pragma once
// VLT_CKshearCut ("VLT_CKshearCut", DXF "VLT_CK_SHEAR_CUT"): a straight cut
// through a cross section, a line element (lineelement.h) drawn as its
// line, with its name (switch 209) and, with switch 210 or while
// highlighted, an arrow head along its direction unless its record's flag
// 0x20000 hides it. Once the editor application marks it calculated it is
// neither transformed nor grip-edited nor cloned until the mark is cleared;
// the mark is not filed. It is never exploded.
#include "vltsection/clsid.h"
#include "vltmodulekit/filers.h"
#include "vltsection/lineelement.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKshearCut_2ARX);

class VLT_CKshearCut : public vlt::ck::SectionLineElement {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKshearCut);

  static constexpr Adesk::Int32 kVersion = 110;

  VLT_CKshearCut();
  VLT_CKshearCut(const AcGePoint3d& start, const AcGePoint3d& end, long subElemIndex);
  VLT_CKshearCut(vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end, const int& stageBirth,
                 const int& stageDeath, long subElemIndex);
  VLT_CKshearCut(AcDbObjectId curve, long subElemIndex);
  ~VLT_CKshearCut() override;

  bool getCalculated() const;
  void setCalculated(bool calculated);
  void getShearCutTitle(CString& title) const { getFamilyTitle(title); }

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKshearCut>& record);

  void onPostClone() override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  VLT_CK_LINE_ELEMENT_HIGHLIGHT;

  VLT_CK_CLSID_SLOT;

  VLT_CK_PROTEXT_SLOT(VLT_CKshearCut_2ARX);

 private:
  static vlt::ck::SectionView sectionView();
  // A calculated cut gives no clone (the clone out null).
  bool refusesClone(AcDbObject*& clone) const;

  bool m_bCalculated = false;
};
