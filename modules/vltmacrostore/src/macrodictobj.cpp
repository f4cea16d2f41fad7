// Filed by hand: one of four input blocks chosen by the kind word before it (the kit has no such choice of parts).
#include "vltmacrostore/macrodictobj.h"

#include "dxfitemfiler.h"
#include "vltmacrostore/macrocontent.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CMacroDictObj, AcDbObject, 31, 7, 129, L"VLT_MACRO_DICT_OBJ",
                        L"VLT_MacroDict")

namespace {

constexpr const ACHAR* kSubclass = L"VLT_CMacroDictObj";
constexpr int kVersionCode = 70;

// Anything thrown inside a filer ends the filing with this status.
constexpr Acad::ErrorStatus kFilerFailure = Acad::eNotApplicable;

template <class Body>
Acad::ErrorStatus shielded(Body body) {
  try {
    return body();
  } catch (...) {
    return kFilerFailure;
  }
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
  return shielded([&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeUInt16(vlt::macrostore::kMacroFormatVersion);
    return vlt::macrostore::writeMacroInput(filer, *this);
  });
}

Acad::ErrorStatus VLT_CMacroDictObj::dwgInFields(AcDbDwgFiler* filer) {
  return shielded([&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_geoInput.nVersion = version;
    if (version > vlt::macrostore::kMacroFormatVersion) return Acad::eMakeMeProxy;
    return vlt::macrostore::readMacroInput(filer, *this);
  });
}

Acad::ErrorStatus VLT_CMacroDictObj::dxfOutFields(AcDbDxfFiler* filer) const {
  return shielded([&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, kSubclass);
    filer->writeUInt16(kVersionCode, vlt::macrostore::kMacroFormatVersion);
    vlt::macrostore::DxfItemFiler items(filer);
    vlt::macrostore::writeMacroInput(&items, *this);
    if (items.filerStatus() != Acad::eOk) return items.filerStatus();
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CMacroDictObj::dxfInFields(AcDbDxfFiler* filer) {
  return shielded([&] {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData(kSubclass)) {
      // Every record of the class carries its subclass data.
      return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : Acad::eBadDxfSequence;
    }
    resbuf item{};
    es = filer->readResBuf(&item);
    if (es != Acad::eOk) return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : es;
    if (item.restype != kVersionCode) {
      filer->pushBackItem();
      filer->setError(Acad::eInvalidDxfCode, L"Error: expected object version group code %d",
                      kVersionCode);
      return filer->filerStatus();
    }
    const auto version = static_cast<Adesk::UInt16>(item.resval.rint);
    if (version > vlt::macrostore::kMacroFormatVersion) return Acad::eMakeMeProxy;
    m_geoInput.nVersion = version;
    // A record that ends after the version holds no macro input.
    if (filer->atEndOfObject()) return filer->filerStatus();
    vlt::macrostore::DxfItemFiler items(filer);
    vlt::macrostore::readMacroInput(&items, *this);
    if (items.filerStatus() != Acad::eOk) return items.filerStatus();
    return filer->filerStatus();
  });
}
