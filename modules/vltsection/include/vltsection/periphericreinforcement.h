#pragma once
// VLT_CKsectionPeriphericReinforcement ("VLT_CKsectionPeriphericReinforcement", DXF
// "VLT_CK_SECTION_PERIPHERIC_REINFORCEMENT"): the reinforcement along the
// outline of one section polygon, a set of line reinforcements or of point
// reinforcements that are not drawing objects of their own. It owns them:
// it draws them and files each one's record inside its own, and deletes
// them when it goes or reads a record anew. It is never copied.
#include "db/dbents.h"
#include "gi/gidraw.h"
#include "mfc/cstring.h"
#include "vltbase/entity.h"
#include "vltmodulekit/filers.h"
#include "vltsection/protext.h"

namespace vlt::kit {
template <class T>
class Record;
}

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKsectionPeriphericReinforcement_2ARX);

// Any other value may be set (it has no text), so the type is fixed.
enum VLTCK_SECTION_PERIPHERIC_REINF_TYPE : int {
  kVLTCK_SectionPeriphericLineReinf = 0,
  kVLTCK_SectionPeriphericPointReinf = 1,
};

class VLT_CKsectionPeriphericReinforcement : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionPeriphericReinforcement);
  static constexpr int kVersion = 110;
  static constexpr Adesk::Int32 kEndWord = 123456789;

  VLT_CKsectionPeriphericReinforcement();
  // Takes ownership of the entities `elements` points to.
  VLT_CKsectionPeriphericReinforcement(const AcArray<AcDbEntity*>& elements, VLTCK_SECTION_PERIPHERIC_REINF_TYPE type,
                                       const AcDbObjectId& sectionPolygon);
  ~VLT_CKsectionPeriphericReinforcement() override;
  VLT_CKsectionPeriphericReinforcement(const VLT_CKsectionPeriphericReinforcement&) = delete;
  VLT_CKsectionPeriphericReinforcement& operator=(const VLT_CKsectionPeriphericReinforcement&) = delete;

  // Takes ownership of `element`.
  void appendElem(AcDbEntity* element);
  // The elements in list order (owned by this object).
  const AcArray<AcDbEntity*>& elements() const;

  VLTCK_SECTION_PERIPHERIC_REINF_TYPE getReinfType() const;
  void setReinfType(VLTCK_SECTION_PERIPHERIC_REINF_TYPE type);
  AcDbObjectId getIdSectionPolygon() const;
  void setIdSectionPolygon(const AcDbObjectId& id);

  // The type's text; empty for a value of no type.
  CString getTypeAsCString() const;
  // The type whose text is `text` exactly; another text leaves the type.
  void setTypeFromCString(const CString& text);
  void check() const {}

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKsectionPeriphericReinforcement>& record);

  virtual void acdb_assertReadEnabled() const;
  virtual void acdb_assertWriteEnabled();
  virtual AcRxClass* acdb_isA() const;
  virtual Adesk::Boolean acdb_isNewObject() const;
  virtual AcDbObjectId acdb_id() const;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;

  VLT_CK_PROTEXT_SLOT(VLT_CKsectionPeriphericReinforcement_2ARX);

 private:
  struct TypeStep;
  struct ElementsStep;
  void deleteElements();

  AcArray<AcDbEntity*> m_elements = AcArray<AcDbEntity*>(0, 8);
  VLTCK_SECTION_PERIPHERIC_REINF_TYPE m_type = kVLTCK_SectionPeriphericLineReinf;
  AcDbObjectId m_idSectionPolygon;
  // The type text the record being read holds (it chooses the elements' class).
  CString m_typeTextRead;
};
