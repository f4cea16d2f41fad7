// The standard section: its class data, the appended entities it owns, the
// catalogue record handed to the editor application, drawing, and the
// erase and transformation that do nothing.
#include "vltsection/standardsection.h"

#include "vltmodulekit/guard.h"

#include <cstdint>
#include <cstring>

ACRX_DEFINE_MEMBERS_EX(VLT_CKstandardSection, L"VLT_CKstandardSection", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKstandardSection>,
                       L"VLT_CK_STANDARD_SECTION", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKstandardSection, VLT_CKstandardSection_2ARX);

VLT_CKstandardSection::VLT_CKstandardSection() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKstandardSection::~VLT_CKstandardSection() {
  for (AcDbEntity* e : m_arrElems) delete e;
}

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKstandardSection)

void VLT_CKstandardSection::appendElem(AcDbEntity* entity) {
  assertWriteEnabled();
  m_arrElems.append(entity);
}
void VLT_CKstandardSection::setSubElemIndex(long index) {
  assertWriteEnabled();
  m_nSubElemIndex = static_cast<Adesk::Int32>(index);
}
vlt::Blob VLT_CKstandardSection::getBlob() const {
  assertReadEnabled();
  return m_ckBlob;
}
void VLT_CKstandardSection::setBlob(vlt::Blob& record) {
  assertWriteEnabled();
  m_ckBlob = record;
}

bool VLT_CKstandardSection::isCatalogueRecord() const {
  std::int32_t words[2] = {0, 0};
  if (m_ckBlob.size() < sizeof words) return false;
  std::memcpy(words, m_ckBlob.data(), sizeof words);
  return words[0] == 11 && words[1] == 3;
}

// A catalogue record is the editor application's to draw (nothing without
// it); otherwise the appended entities, each in its colour, under the
// transformation.
Adesk::Boolean VLT_CKstandardSection::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  vlt::kit::shieldedVoid([&] {
    if (isCatalogueRecord()) {
      if (VLT_CKstandardSection_2ARX* ext = getProtExt()) {
        ext->drawStandardSection(wd, static_cast<const unsigned char*>(m_ckBlob.data()));
      }
      return;
    }
    wd->geometry().pushModelTransform(m_matTransformation);
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    for (AcDbEntity* e : m_arrElems) {
      if (e == nullptr) continue;
      traits.setColor(e->colorIndex());
      wd->geometry().draw(e);
    }
    wd->geometry().popModelTransform();
  });
  return Adesk::kFalse;
}

Acad::ErrorStatus VLT_CKstandardSection::subErase(Adesk::Boolean) { return Acad::eOk; }
Acad::ErrorStatus VLT_CKstandardSection::subTransformBy(const AcGeMatrix3d&) { return Acad::eOk; }
