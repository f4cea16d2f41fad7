// The peripheral reinforcement: its elements (owned), type, section
// polygon, drawing, erase and cloning.
#include "vltsection/periphericreinforcement.h"

#include "common/noclone.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"

#include <array>
#include <utility>

// Keeps a list of entities that it owns through plain pointers, together with their kind and the
// polygon they belong to. Elements come in through the constructor, appendElem or the filing, are
// drawn by passing each one on to the host's geometry, and are deleted with this object. The
// accessors first assert that the object is open for reading or writing. The type is an enum in
// memory and a text in the record, converted by the two text functions.
ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionPeriphericReinforcement, L"VLT_CKsectionPeriphericReinforcement", L"AcDbEntity", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKsectionPeriphericReinforcement>,
                       L"VLT_CK_SECTION_PERIPHERIC_REINFORCEMENT", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionPeriphericReinforcement, VLT_CKsectionPeriphericReinforcement_2ARX);

namespace {

// The texts are filed, and the reading code compares with the line type's text to choose the
// elements' class, so a text changed here must change there too.
constexpr std::array<std::pair<VLTCK_SECTION_PERIPHERIC_REINF_TYPE, const wchar_t*>, 2> kReinfTypeTexts{{
    {kVLTCK_SectionPeriphericLineReinf, L"kVLTCK_SectionPeriphericLineReinf"},
    {kVLTCK_SectionPeriphericPointReinf, L"kVLTCK_SectionPeriphericPointReinf"},
}};

}  // namespace

VLT_CKsectionPeriphericReinforcement::VLT_CKsectionPeriphericReinforcement() = default;
VLT_CKsectionPeriphericReinforcement::VLT_CKsectionPeriphericReinforcement(
    const AcArray<AcDbEntity*>& elements, VLTCK_SECTION_PERIPHERIC_REINF_TYPE type, const AcDbObjectId& sectionPolygon)
    : m_type(type), m_idSectionPolygon(sectionPolygon) {
  // Only the pointers are copied: from here on this object deletes the elements, so the caller
  // must not, and no element may be in the list twice.
  for (AcDbEntity* e : elements) m_elements.append(e);
}
VLT_CKsectionPeriphericReinforcement::~VLT_CKsectionPeriphericReinforcement() { deleteElements(); }

void VLT_CKsectionPeriphericReinforcement::deleteElements() {
  for (AcDbEntity* e : m_elements) delete e;
  // The list is emptied along with the deletion, because reading a record calls this on a live
  // object and then appends; pointers left behind would be drawn or deleted again.
  m_elements.setLogicalLength(0);
}

void VLT_CKsectionPeriphericReinforcement::appendElem(AcDbEntity* element) {
  assertWriteEnabled();
  // Takes over the element just as the constructor does.
  m_elements.append(element);
}

const AcArray<AcDbEntity*>& VLT_CKsectionPeriphericReinforcement::elements() const {
  assertReadEnabled();
  // This is the live list, not a copy: its pointers end with this object or with the next read of
  // a record, and the caller must not delete them.
  return m_elements;
}

VLTCK_SECTION_PERIPHERIC_REINF_TYPE VLT_CKsectionPeriphericReinforcement::getReinfType() const {
  assertReadEnabled();
  return m_type;
}
void VLT_CKsectionPeriphericReinforcement::setReinfType(VLTCK_SECTION_PERIPHERIC_REINF_TYPE type) {
  assertWriteEnabled();
  m_type = type;
}
AcDbObjectId VLT_CKsectionPeriphericReinforcement::getIdSectionPolygon() const {
  assertReadEnabled();
  return m_idSectionPolygon;
}
void VLT_CKsectionPeriphericReinforcement::setIdSectionPolygon(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_idSectionPolygon = id;
}

CString VLT_CKsectionPeriphericReinforcement::getTypeAsCString() const {
  for (const auto& [type, text] : kReinfTypeTexts) {
    if (type == m_type) return CString(text);
  }
  return CString();
}

void VLT_CKsectionPeriphericReinforcement::setTypeFromCString(const CString& text) {
  for (const auto& [type, name] : kReinfTypeTexts) {
    // The texts differ, so one entry at most can match; an unknown text leaves the type unchanged.
    if (text == name) m_type = type;
  }
}

void VLT_CKsectionPeriphericReinforcement::acdb_assertReadEnabled() const { assertReadEnabled(); }
void VLT_CKsectionPeriphericReinforcement::acdb_assertWriteEnabled() { assertWriteEnabled(); }
AcRxClass* VLT_CKsectionPeriphericReinforcement::acdb_isA() const { return isA(); }
Adesk::Boolean VLT_CKsectionPeriphericReinforcement::acdb_isNewObject() const { return isNewObject(); }
AcDbObjectId VLT_CKsectionPeriphericReinforcement::acdb_id() const { return objectId(); }

// Each element draws itself, in list order.
Adesk::Boolean VLT_CKsectionPeriphericReinforcement::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  vlt::kit::shieldedVoid([&] {
    for (AcDbEntity* e : m_elements) {
      if (e != nullptr) wd->geometry().draw(e);
    }
  });
  // False tells the host that viewport drawing is still to be called for this entity.
  return Adesk::kFalse;
}

VLT_CK_DEFINE_ERASE(VLT_CKsectionPeriphericReinforcement, VLT_CEntity<AcDbEntity>, Yes)

// Never copied: no clone, and success (a caught exception: no clone,
// eNotApplicable).
Acad::ErrorStatus VLT_CKsectionPeriphericReinforcement::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                                     Adesk::Boolean) const {
  return vlt::ck::noDeepClone(*this, clone);
}
