// The design parameters: access and the records, version 4. The binary
// record has no end marker and holds the chunk from version 3 on. DXF keeps
// the record after the host object's groups, so that DXF round trips lose
// nothing; a DXF object without it reads as a new object.
#include "vltloads/designpar.h"

#include "filing/loadfiling.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CObjDesignPar, L"VLT_CObjDesignPar", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CObjDesignPar>, L"VLT_DESIGNPAR", L"VLT_OE_LOADER_191")

using namespace vlt::loads;

const Adesk::Int16 VLT_CObjDesignPar::m_Version = 4;

Adesk::Int32 VLT_DESIGN_PAR::* const VLT_CObjDesignPar::kSwitches[3] = {
    &VLT_DESIGN_PAR::bOption1, &VLT_DESIGN_PAR::bOption2, &VLT_DESIGN_PAR::bOption3};

double VLT_DESIGN_PAR::* const VLT_CObjDesignPar::kValues[26] = {
    &VLT_DESIGN_PAR::dValue1,  &VLT_DESIGN_PAR::dValue2,  &VLT_DESIGN_PAR::dValue3,  &VLT_DESIGN_PAR::dValue4,
    &VLT_DESIGN_PAR::dValue5,  &VLT_DESIGN_PAR::dValue6,  &VLT_DESIGN_PAR::dValue7,  &VLT_DESIGN_PAR::dValue8,
    &VLT_DESIGN_PAR::dValue9,  &VLT_DESIGN_PAR::dValue10, &VLT_DESIGN_PAR::dValue11, &VLT_DESIGN_PAR::dValue12,
    &VLT_DESIGN_PAR::dValue13, &VLT_DESIGN_PAR::dValue14, &VLT_DESIGN_PAR::dValue15, &VLT_DESIGN_PAR::dValue16,
    &VLT_DESIGN_PAR::dValue17, &VLT_DESIGN_PAR::dValue18, &VLT_DESIGN_PAR::dValue19, &VLT_DESIGN_PAR::dValue20,
    &VLT_DESIGN_PAR::dValue21, &VLT_DESIGN_PAR::dValue22, &VLT_DESIGN_PAR::dValue23, &VLT_DESIGN_PAR::dValue24,
    &VLT_DESIGN_PAR::dValue25, &VLT_DESIGN_PAR::dValue26};

namespace {

constexpr const wchar_t* kSubclass = L"VLT_CObjDesignPar";
constexpr Acad::ErrorStatus kNewerDesignRecord = static_cast<Acad::ErrorStatus>(67);

// How many values a record of `version` holds: 10, 14 from version 2, 26
// from version 4.
int valuesOf(int version) { return version >= 4 ? 26 : version >= 2 ? 14 : 10; }

}  // namespace

VLT_CObjDesignPar::VLT_CObjDesignPar(long group, const VLT_DESIGN_PAR& record)
    : m_sGnr(static_cast<Adesk::Int16>(group)), m_designPar(record) {}

void VLT_CObjDesignPar::getDesignPar(VLT_DESIGN_PAR& out) const {
  assertReadEnabled();
  out = m_designPar;
}

void VLT_CObjDesignPar::setDesignPar(const VLT_DESIGN_PAR& in) {
  assertWriteEnabled();
  m_designPar = in;
}

Acad::ErrorStatus VLT_CObjDesignPar::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(m_Version);
    filer->writeInt16(m_sGnr);
    for (auto f : kSwitches) filer->writeBoolean(m_designPar.*f);
    for (auto f : kValues) filer->writeDouble(m_designPar.*f);
    return vlt_dwgOutBinaryChunk(m_chunk, filer);
  });
}

Acad::ErrorStatus VLT_CObjDesignPar::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    AcDbObject::dwgInFields(filer);
    Adesk::Int16 version = 0;
    filer->readInt16(&version);
    if (version > m_Version) return kNewerDesignRecord;
    warnOnVersion(version, m_Version);
    filer->readInt16(&m_sGnr);
    for (auto f : kSwitches) {
      Adesk::Boolean b = 0;
      if (filer->readBoolean(&b) == Acad::eOk) m_designPar.*f = b;
    }
    const int n = valuesOf(version);
    for (int i = 0; i < n; ++i) filer->readDouble(&(m_designPar.*kValues[i]));
    if (version >= 3) vlt_dwgInBinaryChunk(m_chunk, filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CObjDesignPar::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    VLT_ASSERT_STATUS(filer->writeInt16(70, m_Version));
    VLT_ASSERT_STATUS(filer->writeInt16(70, m_sGnr));
    for (auto f : kSwitches) VLT_ASSERT_STATUS(filer->writeInt32(90, m_designPar.*f));
    for (auto f : kValues) VLT_ASSERT_STATUS(filer->writeDouble(40, m_designPar.*f));
    vlt_dxfOutBinaryChunk(m_chunk, filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CObjDesignPar::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData(kSubclass)) {
      // Written without the record: the object as a new one.
      m_sGnr = 0;
      m_designPar = VLT_DESIGN_PAR();
      return Acad::eOk;
    }
    DxfItems items(*filer);
    Adesk::Int16 version = 0;
    if (!items.int16(version)) return items.status();
    if (version > m_Version) return kNewerDesignRecord;
    warnOnVersion(version, m_Version);
    items.int16(m_sGnr);
    for (auto f : kSwitches) items.int32(m_designPar.*f);
    const int n = valuesOf(version);
    for (int i = 0; i < n; ++i) items.real(m_designPar.*kValues[i]);
    if (version >= 3) items.chunk(m_chunk);
    return items.status();
  });
}
