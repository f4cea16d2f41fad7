// Filed by hand: a record head keeping the version read, a refused one too, in a block's member, unlisted.
#include "vltmacrostore/macrodictobj.h"

#include "vltmodulekit/filing.h"
#include "vltmodulekit/handrecord.h"
#include "vltmacrostore/macrocontent.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CMacroDictObj, AcDbObject, 31, 7, 129, L"VLT_MACRO_DICT_OBJ",
                        L"VLT_MacroDict")

namespace {

// The subclass marker and the format version (UInt16, in DXF under 70); a
// newer record is refused with eMakeMeProxy, a DXF record that ends before
// its version answers the failed read. The module gives no version notice.
const vlt::kit::HandRecordHead& head() {
  static const vlt::kit::HandRecordHead kHead =
      vlt::kit::HandRecordHead(L"VLT_CMacroDictObj", vlt::macrostore::kMacroFormatVersion, nullptr,
                               vlt::kit::Item::UInt16, {70, vlt::kit::Item::UInt16}, vlt::kit::DxfForm::Checked,
                               Acad::eMakeMeProxy)
          .expectedText(L"Error: expected object version group code %d")
          .unreadVersionAsRead()
          .givesRefusedVersion();
  return kHead;
}

}  // namespace

VLT_CMacroDictObj::VLT_CMacroDictObj() = default;

VLT_CMacroDictObj::VLT_CMacroDictObj(const VLT_CMacroDictObj& other)
    : AcDbObject(),
      m_geoInput(other.m_geoInput),
      m_stairInput(other.m_stairInput),
      m_shaftInput(other.m_shaftInput),
      m_columnInput(other.m_columnInput),
      m_iKind(other.m_iKind) {}

VLT_CMacroDictObj& VLT_CMacroDictObj::operator=(const VLT_CMacroDictObj& other) {
  if (this != &other) {
    m_geoInput = other.m_geoInput;
    m_stairInput = other.m_stairInput;
    m_shaftInput = other.m_shaftInput;
    m_columnInput = other.m_columnInput;
    m_iKind = other.m_iKind;
  }
  return *this;
}

VLT_CMacroDictObj::~VLT_CMacroDictObj() = default;

Acad::ErrorStatus VLT_CMacroDictObj::audit(AcDbAuditInfo* info) {
  assertWriteEnabled();
  return AcDbObject::audit(info);
}

Acad::ErrorStatus VLT_CMacroDictObj::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) {
    assertReadEnabled();
    const Acad::ErrorStatus es = head().dwgOut(f, [&] { return AcDbObject::dwgOutFields(&f); });
    if (es != Acad::eOk) return es;
    return vlt::kit::writePart(*this, f);
  });
}

Acad::ErrorStatus VLT_CMacroDictObj::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) {
    assertWriteEnabled();
    // The version read is kept, a refused one's too.
    int version = m_geoInput.nVersion;
    const Acad::ErrorStatus es = head().dwgIn(f, [&] { return AcDbObject::dwgInFields(&f); }, version);
    m_geoInput.nVersion = version;
    if (es != Acad::eOk) return es;
    return vlt::kit::readPart(*this, f);
  });
}

Acad::ErrorStatus VLT_CMacroDictObj::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) {
    assertReadEnabled();
    const Acad::ErrorStatus es = head().dxfOut(f, [&] { return AcDbObject::dxfOutFields(&f); });
    if (es != Acad::eOk) return es;
    return vlt::kit::writePartDxf(*this, f);
  });
}

Acad::ErrorStatus VLT_CMacroDictObj::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) {
    assertWriteEnabled();
    int version = 0;
    bool withPart = false;
    const Acad::ErrorStatus es = head().dxfIn(f, [&] { return AcDbObject::dxfInFields(&f); }, version, withPart);
    // Every record of the class carries its subclass data.
    if (!withPart && es == Acad::eOk) return Acad::eBadDxfSequence;
    if (es != Acad::eOk) return es;
    m_geoInput.nVersion = version;
    // A record that ends after the version holds no macro input.
    if (f.atEndOfObject()) return f.filerStatus();
    return vlt::kit::readPartDxf(*this, f, version, vlt::macrostore::kMacroDxfRules);
  });
}
