// The area display entity's record: version, transform, the embedded area
// with the record's version, the four show switches, the FE import's
// object and pick point (from 10), the factor (from 12; binary records
// before it give 0), the old-areas flag (from 21; before it set), a
// reserved byte, and in the binary record an end word.
#include "classes/recordsteps.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <sstream>

namespace {

using Spec = VLT_CROLMAT_AreaSpec;

std::wstring matrixText(const AcGeMatrix3d& m) {
  std::wostringstream out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out << (r + c > 0 ? L" " : L"") << vlt::kit::listingReal(m(r, c));
  }
  return out.str();
}

}  // namespace

void VLT_CROLMAT_AreaSpec::describe(vlt::kit::Record<Spec>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CROLMAT_AreaSpec")
      .version(Item::Int32, VLT_CROLMAT_Carpet::versionNumber(), {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.custom(L"transform", vlt::carpet::geometryValue<Spec, AcGeMatrix3d>(&Spec::m_matTransform, matrixText));
  r.custom(L"area", vlt::carpet::embeddedArea<Spec>(&Spec::m_area));
  r.custom(L"show lower xsi", vlt::carpet::strictFlag<Spec>(&Spec::m_bShowLowerXsi));
  r.custom(L"show lower eta", vlt::carpet::strictFlag<Spec>(&Spec::m_bShowLowerEta));
  r.custom(L"show upper xsi", vlt::carpet::strictFlag<Spec>(&Spec::m_bShowUpperXsi));
  r.custom(L"show upper eta", vlt::carpet::strictFlag<Spec>(&Spec::m_bShowUpperEta));
  r.field(L"FE object", &Spec::m_idFEObject, Item::SoftPointer, {330, Item::SoftPointer}).since(10);
  r.custom(L"FE pick point", vlt::carpet::geometryPoint<Spec>(&Spec::m_ptFESel), 10);
  // Binary records older than 12 clear the factor; DXF ones keep it.
  vlt::kit::Step<Spec> factor;
  factor.dwgOut = [](const Spec& s, AcDbDwgFiler& f) { f.writeUInt32(s.m_ulFEFactor); };
  factor.dwgIn = [](Spec& s, AcDbDwgFiler& f, int version) {
    if (version < 12) {
      s.m_ulFEFactor = 0;
    } else {
      vlt::kit::readDwg(f, Item::UInt32, s.m_ulFEFactor);
    }
  };
  factor.dxfOut = [](const Spec& s, AcDbDxfFiler& f) { f.writeUInt32(90, s.m_ulFEFactor); };
  factor.dxfIn = [](Spec& s, AcDbDxfFiler& f, int version) {
    return version < 12 || vlt::kit::takeGroup(f, 90, s.m_ulFEFactor);
  };
  factor.text = [](const Spec& s) { return vlt::kit::listingTextOf(s.m_ulFEFactor); };
  r.custom(L"FE factor", factor);
  vlt::kit::Step<Spec> oldAreas = vlt::carpet::strictFlag<Spec>(&Spec::m_bOldAreas);
  auto dwgIn = oldAreas.dwgIn;
  auto dxfIn = oldAreas.dxfIn;
  oldAreas.dwgIn = [dwgIn](Spec& s, AcDbDwgFiler& f, int version) {
    if (version < 21) {
      s.m_bOldAreas = true;
    } else {
      dwgIn(s, f, version);
    }
  };
  oldAreas.dxfIn = [dxfIn](Spec& s, AcDbDxfFiler& f, int version) {
    if (version >= 21) return dxfIn(s, f, version);
    s.m_bOldAreas = true;
    return true;
  };
  r.custom(L"old areas", oldAreas);
  // The reserved byte is passed over; the entity keeps its own.
  vlt::kit::Step<Spec> reserved;
  reserved.dwgOut = [](const Spec& s, AcDbDwgFiler& f) { vlt_dwgOutBinaryChunk(s.m_chReserved, &f); };
  reserved.dwgIn = [](Spec&, AcDbDwgFiler& f, int) {
    VLT_CBinaryChunk<unsigned char> scratch;
    vlt_dwgInBinaryChunk(scratch, &f);
  };
  reserved.dxfOut = [](const Spec& s, AcDbDxfFiler& f) { vlt_dxfOutBinaryChunk(s.m_chReserved, &f); };
  reserved.dxfIn = [](Spec&, AcDbDxfFiler& f, int) {
    VLT_CBinaryChunk<unsigned char> scratch;
    const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(scratch, &f);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
    return es == Acad::eOk;
  };
  r.custom(L"reserved", reserved);
  r.endWord({static_cast<std::uint32_t>(ms_rEvezOdade), vlt::kit::Item::Int32, vlt::kit::EndCheck::Skip, true});
}

Acad::ErrorStatus VLT_CROLMAT_AreaSpec::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbEntity::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CROLMAT_AreaSpec::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbEntity::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CROLMAT_AreaSpec::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbEntity::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CROLMAT_AreaSpec::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbEntity::dxfInFields(filer); });
}
