// The beam's record, version 4 (16-bit version word, a 90 group in DXF),
// after the entity's common part: the line element's whole record, bedding,
// structural line, both hinge words, both cross sections, the axis mode
// (one byte), show-sections (from 4), the auto-generate flag and value and
// the counted sections (from 3), the reserved chunk and the end word
// 0x0264593D (read, not compared). Versions 0 and 1 have older layouts of
// their own (version 1 without the line element's record; its properties
// derived from the bedding and the sections). DXF is read by position; its
// form keeps the line element's part without a second entity part, and the
// fields it once left out (bedding to axis mode, one work law per section)
// stand after its other groups, absent in records written before (the
// members then keep their values).
#include "bases/recordhead.h"
#include "vltfemodel/beam.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

namespace {

using vlt::kit::Item;

// The next DXF item of a record read by position, as `as`.
template <class M>
bool nextItem(AcDbDxfFiler& f, Item as, M& member) {
  resbuf item{};
  if (f.readResBuf(&item) != Acad::eOk) return false;
  if (vlt::kit::takePositional(f, item, as, member)) return true;
  vlt::kit::refuseGroup(f, item.restype);
  return false;
}

// A count read from a record that cannot hold it fails the read.
bool countFits(AcDbDwgFiler& f, Adesk::Int16 count, std::uint64_t bytes) {
  if (count >= 0 && vlt::kit::mayHold(f, static_cast<std::uint64_t>(count), bytes)) return true;
  f.setFilerStatus(Acad::eInvalidInput);
  return false;
}

// The chunk and the end word every version ends with.
Acad::ErrorStatus readTail(AcDbDwgFiler& f, VLT_CBinaryChunk<Adesk::UInt8>& reserved) {
  vlt::kit::readDwg(f, Item::BinaryChunk, reserved);
  Adesk::Int32 end = 0;
  f.readInt32(&end);
  return f.filerStatus();
}

constexpr int kWorkLawCode = 95;

}  // namespace

// The line element's record inside the beam's: whole in binary (its entity
// part again), its own part alone in DXF. A failed one ends the read.
struct VLT_CBeam::LinearRecord {
  static bool keep(Acad::ErrorStatus es, Acad::ErrorStatus filerStatus, const std::function<void()>& set) {
    if (es != Acad::eOk && filerStatus == Acad::eOk) set();
    return es == Acad::eOk;
  }
  void dwgOut(const VLT_CBeam& b, AcDbDwgFiler& f) const { b.VLT_CPLFELinear::dwgOutFields(&f); }
  bool dwgIn(VLT_CBeam& b, AcDbDwgFiler& f, int) const {
    const Acad::ErrorStatus es = b.VLT_CPLFELinear::dwgInFields(&f);
    return keep(es, f.filerStatus(), [&] { f.setFilerStatus(es); });
  }
  void dxfOut(const VLT_CBeam& b, AcDbDxfFiler& f) const { b.dxfOutLinearPart(&f); }
  bool dxfIn(VLT_CBeam& b, AcDbDxfFiler& f, int) const {
    const Acad::ErrorStatus es = b.dxfInLinearPart(&f);
    return keep(es, f.filerStatus(), [&] { f.setFilerStatus(es); });
  }
  void references(VLT_CBeam& b, std::vector<vlt::host::FieldReference>& out, const std::wstring&) const {
    vlt::kit::recordOf<VLT_CPLFELinear>().referencesOf(b, out);
  }
};

// One work law per section after the other DXF groups (the sections' own
// items leave it out).
struct VLT_CBeam::WorkLawRecord {
  void dxfOut(const VLT_CBeam& b, AcDbDxfFiler& f) const {
    for (const VLT_CBeamSection& s : b.m_userDefinedSections) f.writeInt32(kWorkLawCode, s.springWorkLaw());
  }
  bool dxfIn(VLT_CBeam& b, AcDbDxfFiler& f, int) const {
    for (VLT_CBeamSection& s : b.m_userDefinedSections) {
      if (f.atEndOfObject()) return true;
      resbuf item{};
      if (f.readResBuf(&item) != Acad::eOk) return false;
      if (item.restype != kWorkLawCode) {
        f.pushBackItem();
        return true;
      }
      Adesk::Int32 law = 0;
      if (!vlt::kit::takePositional(f, item, Item::Int32, law)) {
        vlt::kit::refuseGroup(f, kWorkLawCode);
        return false;
      }
      s.setSpringWorkLaw(law);
    }
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const VLT_CBeam& b) const {
    std::wstring laws;
    for (const VLT_CBeamSection& s : b.m_userDefinedSections) {
      if (!laws.empty()) laws += L",";
      laws += std::to_wstring(s.springWorkLaw());
    }
    return {{L"work laws", laws}};
  }
};

// Records that hold sections (from version 3) empty the cached ones.
struct VLT_CBeam::CacheReset {
  void dwgIn(VLT_CBeam& b, AcDbDwgFiler&, int) const { b.m_cachedSections.clear(); }
  bool dxfIn(VLT_CBeam& b, AcDbDxfFiler&, int) const {
    b.m_cachedSections.clear();
    return true;
  }
};

void VLT_CBeam::describe(vlt::kit::Record<VLT_CBeam>& r) {
  using B = VLT_CBeam;
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion)
      .listsBase<VLT_CPLFELinear>()
      .endWord({.value = static_cast<std::uint32_t>(kEndWord), .item = Item::Int32, .check = vlt::kit::EndCheck::Skip})
      .olderLayout(1, readVersion0Dwg, readVersion0Dxf)
      .olderLayout(2, readVersion1Dwg, readVersion1Dxf);
  r.custom(L"line element", LinearRecord{});
  r.field(L"bedding", &B::m_beddingProfileIndex, Item::Int16, 271).dxfAfter().optional();
  r.field(L"structural line", &B::m_numberStructEdge, Item::Int16, 272).dxfAfter().optional();
  r.field(L"start hinge", &B::m_startHinge, Item::Int32, 91).dxfAfter().optional();
  r.field(L"end hinge", &B::m_endHinge, Item::Int32, 92).dxfAfter().optional();
  r.field(L"start cross section", &B::m_startCrossSection, Item::UInt32, {93, Item::Int32}).dxfAfter().optional();
  r.field(L"end cross section", &B::m_endCrossSection, Item::UInt32, {94, Item::Int32}).dxfAfter().optional();
  r.field(L"axis mode", &B::m_axisMode, Item::UInt8, {273, Item::Int16}).dxfAfter().optional();
  r.field(L"show sections", &B::m_showSections, Item::Int32, 90).since(4);
  r.field(L"auto-generate sections", &B::m_autoGenerateSections, Item::Bool, 290).since(3);
  r.field(L"auto-generate value", &B::m_autoGenerateValue, Item::UInt16, {70, Item::Int16}).since(3);
  r.custom(L"", CacheReset{}, 3);
  r.list(L"sections", &B::m_userDefinedSections, {Item::UInt32, {90, Item::Int32}}).since(3);
  r.custom(L"work laws", WorkLawRecord{}, 3, true);
  r.field(L"chunk", &B::m_reserved, Item::BinaryChunk, 310);
  r.afterRead([](B& b, Acad::ErrorStatus) { b.alignEndSections(); });
}

void VLT_CBeam::deriveFromOlderRecord(Adesk::Int16 bedding) {
  m_autoGenerateSections = false;
  m_autoGenerateValue = 0;
  if (!m_userDefinedSections.empty()) {
    m_startHinge = m_userDefinedSections.front().itp2();
    m_startCrossSection = static_cast<Adesk::UInt32>(m_userDefinedSections.front().profileIndex());
  }
  if (m_userDefinedSections.size() > 1) {
    m_endHinge = m_userDefinedSections.back().itp2();
    m_endCrossSection = static_cast<Adesk::UInt32>(m_userDefinedSections.back().profileIndex());
  }
  m_axisMode = bedding < 0 ? kEccentric : bedding == 0 ? kCentred : kPile;
  m_beddingProfileIndex = bedding > 0 ? bedding : Adesk::Int16{0};
}

// Version 0: no beam fields, the chunk and the end word.
Acad::ErrorStatus VLT_CBeam::readVersion0Dwg(VLT_CBeam& b, AcDbDwgFiler& f, int) { return readTail(f, b.m_reserved); }

// Version 1: the older layout to the end word.
Acad::ErrorStatus VLT_CBeam::readVersion1Dwg(VLT_CBeam& b, AcDbDwgFiler& f, int version) {
  Adesk::Int32 number = 0;
  Adesk::Int16 group = 0, bedding = 0, count = 0;
  AcDbHardPointerId start, end;
  f.readInt32(&number);
  f.readInt16(&group);
  f.readInt16(&bedding);
  f.readHardPointerId(&start);
  f.readHardPointerId(&end);
  f.readInt16(&b.m_numberStructEdge);
  f.readInt16(&count);
  if (f.filerStatus() != Acad::eOk) return f.filerStatus();
  b.numberField() = static_cast<Adesk::UInt32>(number);
  b.groupField() = group;
  b.startNodeField() = start;
  b.endNodeField() = end;
  if (!countFits(f, count, vlt::kit::partOf<VLT_CBeamSection>().leastBytes())) return f.filerStatus();
  b.m_userDefinedSections.clear();
  b.m_cachedSections.clear();
  for (Adesk::Int16 i = 0; i < count && f.filerStatus() == Acad::eOk; ++i) {
    VLT_CBeamSection s;
    s.dwgInFields(&f);
    b.m_userDefinedSections.push_back(s);
  }
  b.deriveFromOlderRecord(bedding);
  Adesk::Int16 loads = 0;
  f.readInt16(&loads);
  if (f.filerStatus() != Acad::eOk || !countFits(f, loads, vlt::kit::leastBytes(Item::HardPointer)))
    return f.filerStatus();
  b.getElementLoadsRef().clear();
  for (Adesk::Int16 i = 0; i < loads && f.filerStatus() == Acad::eOk; ++i) {
    AcDbHardPointerId load;
    f.readHardPointerId(&load);
    if (f.filerStatus() == Acad::eOk && !load.isNull()) b.getElementLoadsRef().insert(load);
  }
  return readVersion0Dwg(b, f, version);
}

// The same for DXF: version 0 the chunk and the end word.
Acad::ErrorStatus VLT_CBeam::readVersion0Dxf(VLT_CBeam& b, AcDbDxfFiler& f, int) {
  if (!nextItem(f, Item::BinaryChunk, b.m_reserved)) return f.filerStatus();
  Adesk::Int32 end = 0;
  nextItem(f, Item::Int32, end);
  return f.filerStatus();
}

// Version 1 keeps its group, sections and what they give as the binary
// reader does.
Acad::ErrorStatus VLT_CBeam::readVersion1Dxf(VLT_CBeam& b, AcDbDxfFiler& f, int version) {
  Adesk::Int16 number = 0, group = 0, bedding = 0;
  Adesk::Int32 count = 0, loads = 0;
  AcDbObjectId start, end;
  if (!nextItem(f, Item::Int16, number) || !nextItem(f, Item::Int16, group) || !nextItem(f, Item::Int16, bedding) ||
      !nextItem(f, Item::HardPointer, start) || !nextItem(f, Item::HardPointer, end) ||
      !nextItem(f, Item::Int16, b.m_numberStructEdge) || !nextItem(f, Item::Int32, count))
    return f.filerStatus();
  b.numberField() = static_cast<Adesk::UInt32>(static_cast<Adesk::Int32>(number));
  b.groupField() = group;
  b.startNodeField() = start;
  b.endNodeField() = end;
  if (count < 0 || count > 0xFFFF) return f.setError(Acad::eInvalidInput, L"section count %d", count);
  b.m_userDefinedSections.clear();
  b.m_cachedSections.clear();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    VLT_CBeamSection s;
    if (s.dxfInFields(&f) != Acad::eOk) return f.filerStatus();
    b.m_userDefinedSections.push_back(s);
  }
  b.deriveFromOlderRecord(bedding);
  if (!nextItem(f, Item::UInt16, loads)) return f.filerStatus();
  b.getElementLoadsRef().clear();
  for (Adesk::Int32 i = 0; i < loads; ++i) {
    AcDbObjectId load;
    if (!nextItem(f, Item::SoftPointer, load)) return f.filerStatus();
    if (!load.isNull()) b.getElementLoadsRef().insert(load);
  }
  return readVersion0Dxf(b, f, version);
}

VLT_KIT_DEFINE_FILERS(VLT_CBeam, AcDbEntity);
