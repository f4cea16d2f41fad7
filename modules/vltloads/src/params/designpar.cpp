// The design parameters: access and the records, version 4. The binary
// record has no end marker and holds the chunk from version 3 on. DXF keeps
// the record after the host object's groups, so that DXF round trips lose
// nothing; a DXF object without it reads as a new object.
#include "vltloads/designpar.h"

#include "vltloads/freeload.h"
#include "vltmodulekit/filing.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CObjDesignPar, L"VLT_CObjDesignPar", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CObjDesignPar>, L"VLT_DESIGNPAR", L"VLT_OE_LOADER_191")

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
constexpr Acad::ErrorStatus kNewerDesignRecord = Acad::eDwgReadFailed;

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

void VLT_CObjDesignPar::describe(vlt::kit::Record<VLT_CObjDesignPar>& r) {
  using vlt::kit::Item;
  using D = VLT_CObjDesignPar;
  r.subclass(kSubclass).version(Item::Int16, m_Version, {70, Item::Int16}).warnAs(VLT_CFreeLoad::kAppName);
  r.dxfForm(vlt::kit::DxfForm::ByPosition).newerStatus(kNewerDesignRecord);
  // Written without the record: the object as a new one.
  r.missingSubclass(Acad::eOk, [](D& d) {
    d.m_sGnr = 0;
    d.m_designPar = VLT_DESIGN_PAR();
  });
  r.field(L"group", &D::m_sGnr, Item::Int16, 70);
  int n = 0;
  for (Adesk::Int32 VLT_DESIGN_PAR::*option : kSwitches) {
    const std::wstring name = L"option " + std::to_wstring(++n);
    r.field(name.c_str(), [option](D& d) -> Adesk::Int32& { return d.m_designPar.*option; }, Item::Boolean,
            {90, Item::Int32});
  }
  n = 0;
  for (double VLT_DESIGN_PAR::*value : kValues) {
    const std::wstring name = L"value " + std::to_wstring(++n);
    // 10 values, 14 from version 2, 26 from version 4.
    r.field(name.c_str(), [value](D& d) -> double& { return d.m_designPar.*value; }, Item::Double, 40)
        .since(n > 14 ? 4 : n > 10 ? 2 : 0);
  }
  r.field(L"reserve", &D::m_chunk, Item::BinaryChunk, 310).since(3);
}

VLT_KIT_DEFINE_FILERS(VLT_CObjDesignPar, AcDbObject);
