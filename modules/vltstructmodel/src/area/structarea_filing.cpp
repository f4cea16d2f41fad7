// The structural area's record, format 128 after the label's part,
// reading every format back to 1. Binary: count, number, fixation code,
// NOG, NOM, NOR, ITP, the five thicknesses, CB, CQ, the dead and live
// loads (case, load, temperature), the boundary list, the external surface
// (3), the 4-byte extension word (2), the edge property records (4: Int32
// m, 0 without valid records, then m times Int32 and five doubles; a
// negative m refuses the record, one beyond the data left too), the Coons
// flag and the integer after it (104), the element loads (127).
//
// DXF by code: the listed groups (70, 71 number, 72 fixation code, 73 four
// times NOG, NOM, NOR, ITP, 40 five times the thicknesses, 41 CB and CQ,
// 340 each boundary line, 310 the word, 330 the external surface, 74/331
// the loads), then what the listed groups cut or drop: 90 to 95 the
// number, fixation code, NOG, NOM, NOR and ITP as 32-bit values, 96/97
// the load cases, 42 to 45 the loads and temperatures, 98 the Coons flag,
// 99 the integer after it, 450 the count of edge property records and each
// record's 451 and 460 to 464.
//
// After a read the name follows the label; edge records that do not match
// the boundary list are discarded with the notice of string 48.
#include "vltstructmodel/structarea.h"

#include "bound/boundarysteps.h"
#include "vlt_assert/report.h"
#include "mfc/messagebox.h"
#include "elem/elemsteps.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

using A = VLT_CStructArea;

namespace {
bool areaFilerOk(const AcDbDwgFiler& f) { return f.filerStatus() == Acad::eOk; }
constexpr int kRecordCountCode = 450;
constexpr int kRecordIntCode = 451;
constexpr int kRecordRealCode = 460;
}  // namespace

// The edge property records: binary m (0 without valid records) and the
// records; DXF the count under 450, each record's integer under 451 and
// reals under 460 to 464 (after the listed groups).
struct A::EdgeRecords {
  Adesk::Int32 filedCount(const A& a) const {
    return a.m_recordValid < 0 ? 0 : static_cast<Adesk::Int32>(a.m_edgeRecords.size());
  }
  void dwgOut(const A& a, AcDbDwgFiler& f) const {
    const Adesk::Int32 m = filedCount(a);
    if (m != 0 && m != a.m_edgeIdArr.length()) VLT_REPORT("len == 0 || len==m_edgeIdArr.length()");
    f.writeInt32(m);
    if (m == 0) return;
    for (const tagDWG_GAR_BOUN& r : a.m_edgeRecords) {
      f.writeInt32(r.value);
      for (double d : r.reals) f.writeDouble(d);
    }
  }
  bool dwgIn(A& a, AcDbDwgFiler& f, int) const {
    Adesk::Int32 m = 0;
    f.readInt32(&m);
    if (!areaFilerOk(f)) return true;
    constexpr std::uint64_t kRecordBytes = 4 + 5 * 8;
    if (m < 0 || !vlt::kit::mayHold(f, static_cast<std::uint64_t>(m), kRecordBytes)) {
      f.setFilerStatus(Acad::eMakeMeProxy);
      return false;
    }
    if (m > 0) a.m_recordValid = 0;
    a.m_edgeRecords.assign(static_cast<std::size_t>(m), tagDWG_GAR_BOUN{});
    for (tagDWG_GAR_BOUN& r : a.m_edgeRecords) {
      f.readInt32(&r.value);
      for (double& d : r.reals) f.readDouble(&d);
    }
    return true;
  }
  void dxfOut(const A& a, AcDbDxfFiler& f) const {
    const Adesk::Int32 m = filedCount(a);
    f.writeInt32(kRecordCountCode, m);
    if (m == 0) return;
    for (const tagDWG_GAR_BOUN& r : a.m_edgeRecords) {
      f.writeInt32(kRecordIntCode, r.value);
      for (int i = 0; i < 5; ++i) f.writeDouble(kRecordRealCode + i, r.reals[i]);
    }
  }
  bool dxfIn(A&, AcDbDxfFiler&, int) const { return true; }
  int code = kRecordCountCode;
  // Reads the records after the count; each must hold its six groups.
  bool dxfTake(A& a, AcDbDxfFiler& f, const resbuf& item, int) const {
    std::int64_t m = 0;
    if (!vlt::kit::takeDxf(f, item, m)) return true;
    if (m < 0) {
      f.setFilerStatus(Acad::eMakeMeProxy);
      return false;
    }
    a.m_edgeRecords.clear();
    for (std::int64_t i = 0; i < m; ++i) {
      tagDWG_GAR_BOUN r;
      if (!next(f, kRecordIntCode, r.value)) return false;
      for (int k = 0; k < 5; ++k) {
        if (!next(f, kRecordRealCode + k, r.reals[k])) return false;
      }
      a.m_edgeRecords.push_back(r);
    }
    if (m > 0) a.m_recordValid = 0;
    return true;
  }
  template <class M>
  static bool next(AcDbDxfFiler& f, int code, M& value) {
    resbuf item{};
    if (f.readResBuf(&item) != Acad::eOk || item.restype != code || !vlt::kit::takeDxf(f, item, value)) {
      f.setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", code);
      return false;
    }
    return true;
  }
  std::wstring text(const A& a) const { return std::to_wstring(filedCount(a)); }
};

// The extension word by the one-byte rule: a longer chunk gives its first
// four bytes, a shorter one of two or three its first ones.
struct A::WordStep {
  void dwgOut(const A& a, AcDbDwgFiler& f) const { vlt_dwgOutBinaryChunk(a.m_word, &f); }
  void dwgIn(A& a, AcDbDwgFiler& f, int) const { vlt_dwgInBinaryChunk(a.m_word, &f); }
  void dxfOut(const A& a, AcDbDxfFiler& f) const { vlt_dxfOutBinaryChunk(a.m_word, &f); }
  bool dxfIn(A&, AcDbDxfFiler&, int) const { return true; }
  int code = 310;
  bool dxfTake(A& a, AcDbDxfFiler&, const resbuf& item, int) const {
    vlt_binaryChunkFromResBuf(a.m_word, &item);
    return true;
  }
  std::wstring text(const A& a) const {
    std::wstring out;
    for (std::uint8_t b : a.m_word.value()) {
      if (!out.empty()) out += L',';
      out += std::to_wstring(b);
    }
    return out;
  }
};

void VLT_CStructArea::afterRead() {
  const CString name = GetName1();
  if (!name.IsEmpty()) storeName(name.GetString(), kNameChars);
  if (!m_edgeRecords.empty() && static_cast<int>(m_edgeRecords.size()) != m_edgeIdArr.length()) {
    m_edgeRecords.clear();
    m_recordValid = -1;
    CString text;
    text.Format(vlt_structStr(48, L"Properties of edges in area %d are corrupted and will be deleted totally.\n"
                                  L"Please redefine them.")
                    .GetString(),
                static_cast<int>(m_NR));
    AfxMessageBox(text.GetString(), MB_OK);
  }
  m_version = kVersion;
}

void VLT_CStructArea::describe(vlt::kit::Record<VLT_CStructArea>& r) {
  using vlt::kit::Item;
  vlt::structmodel::describeElementHead(r, true, Acad::eMakeMeProxy);
  r.afterRead([](A& a, Acad::ErrorStatus) { a.afterRead(); });
  auto number = [](A& a) -> Adesk::Int32& { return a.m_NR; };
  auto fix = [](A& a) -> Adesk::Int32& { return a.m_fix; };
  r.field(L"count", [](A& a) -> Adesk::Int32& { return a.m_count; }, Item::Int32, {-1, Item::Int32}).binaryOnly();
  r.field(L"number", number, Item::Int32, {71, Item::Int16});
  r.field(L"support conditions", fix, Item::Int32, {72, Item::Int16});
  r.field(L"NOG", &A::m_nog, Item::Int32, {73, Item::Int16});
  r.field(L"NOM", &A::m_nom, Item::Int32, {73, Item::Int16});
  r.field(L"NOR", &A::m_nor, Item::Int32, {73, Item::Int16});
  r.field(L"ITP", &A::m_itp, Item::Int32, {73, Item::Int16});
  r.field(L"T", &A::m_t, Item::Double, 40);
  r.field(L"TX", &A::m_tx, Item::Double, 40);
  r.field(L"TY", &A::m_ty, Item::Double, 40);
  r.field(L"TXY", &A::m_txy, Item::Double, 40);
  r.field(L"TD", &A::m_td, Item::Double, 40);
  r.field(L"CB", &A::m_cb, Item::Double, 41);
  r.field(L"CQ", &A::m_cq, Item::Double, 41);
  r.field(L"dead-load case", &A::m_deadLc, Item::Int32, 96).dxfAfter();
  r.field(L"dead load", &A::m_deadLoad, Item::Double, 42).dxfAfter();
  r.field(L"dead-load temperature", &A::m_deadTemp, Item::Double, 43).dxfAfter();
  r.field(L"live-load case", &A::m_liveLc, Item::Int32, 97).dxfAfter();
  r.field(L"live load", &A::m_liveLoad, Item::Double, 44).dxfAfter();
  r.field(L"live-load temperature", &A::m_liveTemp, Item::Double, 45).dxfAfter();
  r.custom(L"edges", vlt::structmodel::BoundaryStep{});
  r.field(L"external surface", &A::m_extSurface, Item::SoftPointer, 330)
      .since(3)
      .binaryOnly()
      .takes<AcDbEntity>();
  r.custom(L"extension word", WordStep{}, 2);
  r.field(L"external surface", &A::m_extSurface, Item::SoftPointer, 330)
      .dxfOnly()
      .unlisted()
      .takes<AcDbEntity>();
  r.custom(L"edge records", EdgeRecords{}, 4, true);
  r.field(L"Coons", &A::m_coon, Item::Boolean, {98, Item::Int32}).since(104).dxfAfter();
  r.field(L"after Coons", &A::m_afterCoon, Item::Int32, 99).since(104).dxfAfter();
  describeElementLoadSequence(r, 127, 74, 331);
  // What the listed DXF groups cut.
  r.field(L"number", number, Item::Int32, 90).dxfOnly().dxfAfter().unlisted();
  r.field(L"support conditions", fix, Item::Int32, 91).dxfOnly().dxfAfter().unlisted();
  r.field(L"NOG", &A::m_nog, Item::Int32, 92).dxfOnly().dxfAfter().unlisted();
  r.field(L"NOM", &A::m_nom, Item::Int32, 93).dxfOnly().dxfAfter().unlisted();
  r.field(L"NOR", &A::m_nor, Item::Int32, 94).dxfOnly().dxfAfter().unlisted();
  r.field(L"ITP", &A::m_itp, Item::Int32, 95).dxfOnly().dxfAfter().unlisted();
}

VLT_KIT_DEFINE_FILERS(VLT_CStructArea, AcDbMText);
