// A beam's cross-section entry: its conversions from and to the analysis
// database's records and its items inside the beam's record.
#include "vltfemodel/beamsection.h"

#include "vltmodulekit/filing.h"

#include <cmath>

int VLT_CBeamSection::workLawOf(Adesk::Int32 packed) {
  // Rounds toward zero: a quotient of -1.5 gives -1, where an arithmetic right shift would give
  // -2. hingeOf subtracts exactly this result, so both must keep the same rounding.
  return static_cast<int>(std::trunc(static_cast<double>(packed) / kWorkLawFactor));
}

Adesk::Int32 VLT_CBeamSection::hingeOf(Adesk::Int32 packed) {
  // In 64 bits: the work law's part of the most negative words.
  return static_cast<Adesk::Int32>(static_cast<std::int64_t>(packed) -
                                   static_cast<std::int64_t>(workLawOf(packed)) * 65536);
}

Adesk::Int32 VLT_CBeamSection::packedHinge() const {
  // 32-bit arithmetic, as the analysis database packs it.
  return static_cast<Adesk::Int32>(static_cast<std::uint32_t>(m_springWorkLaw) * 65536u +
                                   static_cast<std::uint32_t>(m_itp2));
}

void VLT_CBeamSection::setPackedHinge(Adesk::Int32 packed) {
  // Both parts come from the same untouched argument, and the two helpers split it so that law
  // times 65536 plus hinge gives the word again.
  m_springWorkLaw = workLawOf(packed);
  m_itp2 = hingeOf(packed);
}

// Takes the position as a distance along the beam and keeps it as a ratio: x 2.5 on a length of 10
// becomes 0.25. The length must not be zero.
VLT_CBeamSection::VLT_CBeamSection(vlt::tagADB_BEAM_SCT record, double length)
    : m_index(static_cast<Adesk::Int32>(record.index)),
      m_profileIndex(static_cast<Adesk::Int32>(record.iprof)),
      m_ityp(static_cast<Adesk::Int32>(record.ityp)),
      m_ratio(static_cast<double>(record.x) / length) {
  setPackedHinge(record.itp2);
}

// This record kind fills neither the index nor the work law, which keep their defaults; just the
// hinge part of its packed word is taken.
VLT_CBeamSection::VLT_CBeamSection(vlt::ABSCHN record, double length)
    : m_profileIndex(record.iprof),
      m_ityp(record.ityp),
      m_itp2(hingeOf(record.itp2)),
      m_ratio(static_cast<double>(record.x) / length) {}

vlt::tagADB_BEAM_SCT VLT_CBeamSection::createADBEntry(double length) const {
  vlt::tagADB_BEAM_SCT record{};
  record.index = static_cast<std::uint32_t>(m_index);
  record.iprof = static_cast<std::uint32_t>(m_profileIndex);
  record.ityp = static_cast<std::uint32_t>(m_ityp);
  record.itp2 = packedHinge();
  // Turns the ratio back into a distance, so the caller should pass the length the section was
  // built with. The value narrows to float, and a round trip can differ in the last digits.
  record.x = static_cast<float>(m_ratio * length);
  return record;
}

bool VLT_CBeamSection::operator==(const VLT_CBeamSection& other) const {
  // Equality means the same position and nothing else: two sections with different profiles or
  // hinges compare equal if their ratios nearly agree.
  return std::fabs(m_ratio - other.m_ratio) < kSamePosition;
}

// The hinge word: packed with the work law in the binary record, alone in
// DXF (read whole; the work law keeps its value).
struct VLT_CBeamSection::HingeRecord {
  void dwgOut(const VLT_CBeamSection& s, AcDbDwgFiler& f) const { f.writeInt32(s.packedHinge()); }
  void dwgIn(VLT_CBeamSection& s, AcDbDwgFiler& f, int) const {
    // Starts from the current value and is unpacked only after a good read, so a failed read
    // leaves hinge and work law alone.
    Adesk::Int32 packed = s.packedHinge();
    f.readInt32(&packed);
    if (f.filerStatus() == Acad::eOk) s.setPackedHinge(packed);
  }
  void dxfOut(const VLT_CBeamSection& s, AcDbDxfFiler& f) const { f.writeInt32(70, s.m_itp2); }
  bool dxfIn(VLT_CBeamSection& s, AcDbDxfFiler& f, int) const {
    resbuf item{};
    if (f.readResBuf(&item) != Acad::eOk) return false;
    // Reads straight into the hinge member, without unpacking, because the DXF item carries no
    // work law.
    if (!vlt::kit::takePositional(f, item, vlt::kit::Item::Int32, s.m_itp2)) {
      vlt::kit::refuseGroup(f, 70);
      return false;
    }
    return true;
  }
  std::wstring text(const VLT_CBeamSection& s) const { return std::to_wstring(s.m_itp2); }
};

void VLT_CBeamSection::describe(vlt::kit::Fields<VLT_CBeamSection>& f) {
  using vlt::kit::Item;
  using S = VLT_CBeamSection;
  // The order of these entries is the order in the file. Four of them share DXF group 70 and can
  // be told apart only by position, so moving or inserting one would misread existing records.
  f.field(L"index", &S::m_index, Item::Int32, 70);
  f.custom(L"hinge", HingeRecord{});
  f.field(L"type", &S::m_ityp, Item::Int32, 70);
  f.field(L"profile", &S::m_profileIndex, Item::Int32, 70);
  f.field(L"ratio", &S::m_ratio, Item::Double, 40);
}

Acad::ErrorStatus VLT_CBeamSection::dwgOutFields(AcDbDwgFiler* filer) const {
  return filer == nullptr ? Acad::eNullFilerPointer : vlt::kit::writePartDwg(*this, *filer);
}
Acad::ErrorStatus VLT_CBeamSection::dwgInFields(AcDbDwgFiler* filer) {
  return filer == nullptr ? Acad::eNullFilerPointer : vlt::kit::readPartDwg(*this, *filer, 0);
}
Acad::ErrorStatus VLT_CBeamSection::dxfOutFields(AcDbDxfFiler* filer) const {
  return filer == nullptr ? Acad::eNullFilerPointer : vlt::kit::writePartDxf(*this, *filer);
}
Acad::ErrorStatus VLT_CBeamSection::dxfInFields(AcDbDxfFiler* filer) {
  // Reading by position is required here because the group codes repeat.
  return filer == nullptr ? Acad::eNullFilerPointer
                          : vlt::kit::readPartDxf(*this, *filer, 0, vlt::kit::DxfForm::ByPosition);
}
