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

namespace {

using Spec = VLT_CROLMAT_AreaSpec;

// The reserved byte is passed over; the entity keeps its own.
struct PassedOverReserve {
  VLT_CBinaryChunk<unsigned char> Spec::*reserved;

  void dwgOut(const Spec& s, AcDbDwgFiler& f) const { vlt_dwgOutBinaryChunk(s.*reserved, &f); }
  void dwgIn(Spec&, AcDbDwgFiler& f, int) const {
    VLT_CBinaryChunk<unsigned char> scratch;
    vlt_dwgInBinaryChunk(scratch, &f);
  }
  void dxfOut(const Spec& s, AcDbDxfFiler& f) const { vlt_dxfOutBinaryChunk(s.*reserved, &f); }
  bool dxfIn(Spec&, AcDbDxfFiler& f, int) const {
    VLT_CBinaryChunk<unsigned char> scratch;
    const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(scratch, &f);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
    return es == Acad::eOk;
  }
};

}  // namespace

void VLT_CROLMAT_AreaSpec::describe(vlt::kit::Record<Spec>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CROLMAT_AreaSpec")
      .version(Item::Int32, VLT_CROLMAT_Carpet::versionNumber(), {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.custom(L"transform", vlt::carpet::geometryValue<Spec, AcGeMatrix3d>(&Spec::m_matTransform, vlt::carpet::matrixText));
  r.custom(L"area", vlt::carpet::embeddedArea<Spec>(&Spec::m_area));
  r.custom(L"show lower xsi", vlt::carpet::strictFlag<Spec>(&Spec::m_bShowLowerXsi));
  r.custom(L"show lower eta", vlt::carpet::strictFlag<Spec>(&Spec::m_bShowLowerEta));
  r.custom(L"show upper xsi", vlt::carpet::strictFlag<Spec>(&Spec::m_bShowUpperXsi));
  r.custom(L"show upper eta", vlt::carpet::strictFlag<Spec>(&Spec::m_bShowUpperEta));
  r.field(L"FE object", &Spec::m_idFEObject, Item::SoftPointer, 330).since(10);
  r.custom(L"FE pick point", vlt::carpet::geometryPoint<Spec>(&Spec::m_ptFESel), 10);
  // Binary records before 12 clear the factor; DXF ones keep it.
  r.field(L"FE factor", &Spec::m_ulFEFactor, Item::UInt32, 90)
      .since(12, Adesk::UInt32{0})
      .dxfOlderSets([](Spec&) {});
  r.custom(L"old areas", vlt::carpet::strictFlag<Spec>(&Spec::m_bOldAreas)).since(21).olderSets([](Spec& s) {
    s.m_bOldAreas = true;
  });
  r.custom(L"reserved", PassedOverReserve{&Spec::m_chReserved});
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_AreaSpec, AcDbEntity);



