// The structural line's record, format 128 (Int32 version after the
// polyline's part), reading every format back to 1. Binary: count, number,
// packed element word, the 33-byte ANSI name, point numbers, beam group,
// start cross-section, line value, spring, torsional spring, the point ids
// (hard pointers up to 6), the support word and both column supports (2),
// axial support CN (3), constraint id (4), the constraint integer (6; a
// dropped Boolean in 4 and 5), the referenced curve (5), the 16-byte line
// record (3), end cross-section, beam type, extras, coupling conditions,
// the integer word and both beddings (7), the inner nodes (8, an Int32
// count bounded by the data left), divisible (102), extra flag and text
// (105), element loads (125), special constraint (128). Failed reads are
// reported and reading goes on.
//
// DXF by code: the listed groups (1 name, 2 text, 70 version, 71 number,
// 72 packed word, 73 to 76, 40 to 42, 340/341, 77 and the column supports,
// 49, 342, 90, 343, 290, 291, 78/330 loads, 310 record), then what the
// listed groups drop or cut: 91 to 96 the 32-bit number, packed word,
// point numbers, beam group and start cross-section; 97 end cross-section,
// 98 beam type, 99 extra integer B, 450 check parent, 451 extra integer A,
// 452 coupling conditions, 453 the integer word, 454 special constraint,
// 455/456 the column supports' material numbers, 460 (nine) the line
// bedding, 461 (six) the element bedding from index 3, 462 the extra real,
// 331 each inner node.
#include "vltstructmodel/structedge.h"
#include "vltstructmodel/structpoint.h"

#include "elem/elemsteps.h"
#include "supports/columnlisting.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

using E = VLT_CStructEdge;

namespace {

bool ok(const AcDbDwgFiler& f) { return f.filerStatus() == Acad::eOk; }

std::wstring beddingText(const T_BEDDING& b) {
  std::wstring out;
  for (double v : b.values) {
    if (!out.empty()) out += L',';
    out += vlt::kit::listingTextOf(v);
  }
  return out;
}

}  // namespace

// Formats up to 6: a coupled number moves the fixation part into the
// coupling conditions.
struct E::OlderPackedWord {
  void dwgIn(E& e, AcDbDwgFiler&, int) const {
    if (e.m_coupled == 0) return;
    e.m_couplingConditions = e.m_fix;
    e.m_fix = 0;
  }
};

// The line text: binary a string (105), DXF group 2.
struct E::TextStep {
  void dwgOut(const E& e, AcDbDwgFiler& f) const { f.writeString(e.m_text.c_str()); }
  void dwgIn(E& e, AcDbDwgFiler& f, int) const {
    ACHAR* text = nullptr;
    f.readString(&text);
    if (text == nullptr) return;  // a null string leaves the text
    if (ok(f)) e.m_text = text;
    acdbFree(text);
  }
  void dxfOut(const E& e, AcDbDxfFiler& f) const { f.writeString(2, e.m_text.c_str()); }
  bool dxfIn(E&, AcDbDxfFiler&, int) const { return true; }
  int code = 2;
  bool dxfTake(E& e, AcDbDxfFiler& f, const resbuf& item, int) const {
    CString text;
    if (vlt::kit::takeDxf(f, item, text)) e.m_text = text.GetString();
    return true;
  }
  std::wstring text(const E& e) const { return e.m_text; }
};

// The support word and, when it is not 0, both column supports (one width
// each); a word above 0 sets their presence, 0 leaves it.
struct E::Supports {
  void dwgOut(const E& e, AcDbDwgFiler& f) const {
    const Adesk::Int32 word = e.supportWord();
    f.writeInt32(word);
    if (word == 0) return;
    e.m_oben.dwgOutFields(&f);
    e.m_unten.dwgOutFields(&f);
  }
  void dwgIn(E& e, AcDbDwgFiler& f, int) const {
    Adesk::Int32 word = 0;
    f.readInt32(&word);
    if (!ok(f) || word == 0) return;
    e.m_oben.dwgInFields(&f);
    e.m_unten.dwgInFields(&f);
    present(e, word);
  }
  void dxfOut(const E& e, AcDbDxfFiler& f) const {
    const Adesk::Int32 word = e.supportWord();
    f.writeInt16(77, static_cast<Adesk::Int16>(word));
    if (word == 0) return;
    e.m_oben.dxfOutFields(&f, 143, 178);
    e.m_unten.dxfOutFields(&f, 146, 179);
  }
  bool dxfIn(E&, AcDbDxfFiler&, int) const { return true; }
  int code = 77;
  bool dxfTake(E& e, AcDbDxfFiler& f, const resbuf& item, int) const {
    std::int64_t word = 0;
    if (!vlt::kit::takeDxf(f, item, word) || word <= 0) return true;
    e.m_oben.dxfInFields(&f, 143, 178);
    e.m_unten.dxfInFields(&f, 146, 179);
    if (f.filerStatus() != Acad::eOk) return false;
    present(e, static_cast<Adesk::Int32>(word));
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const E& e) const {
    return vlt::structmodel::listColumns(L"support word", e.supportWord(), e.m_oben, e.m_unten, false);
  }
  static void present(E& e, Adesk::Int32 word) {
    if (word <= 0) return;
    e.m_oben.setPresent(word % 2);
    e.m_unten.setPresent(word / 2);
  }
};

// A column support's material number as a 32-bit group after the listed
// ones (the support's own DXF items cut it to 16 bits).
struct E::SupportMaterial {
  VLT_CColumnSup E::*support;
  int code;
  void dxfOut(const E& e, AcDbDxfFiler& f) const { f.writeInt32(code, (e.*support).getMaterialNr()); }
  bool dxfIn(E&, AcDbDxfFiler&, int) const { return true; }
  bool dxfTake(E& e, AcDbDxfFiler& f, const resbuf& item, int) const {
    std::int64_t v = 0;
    if (vlt::kit::takeDxf(f, item, v)) (e.*support).setMaterialNr(static_cast<Adesk::Int32>(v));
    return true;
  }
};

// The constraint integer, from 6.
struct E::ConstraintInteger {
  void dwgOut(const E& e, AcDbDwgFiler& f) const { f.writeInt32(e.m_constrInt); }
  void dwgIn(E& e, AcDbDwgFiler& f, int) const {
    Adesk::Int32 v = e.m_constrInt;
    f.readInt32(&v);
    if (ok(f)) e.m_constrInt = v;
  }
  void dxfOut(const E& e, AcDbDxfFiler& f) const { f.writeInt32(90, e.m_constrInt); }
  bool dxfIn(E&, AcDbDxfFiler&, int) const { return true; }
  int code = 90;
  bool dxfTake(E& e, AcDbDxfFiler& f, const resbuf& item, int) const {
    std::int64_t v = 0;
    if (vlt::kit::takeDxf(f, item, v)) e.m_constrInt = static_cast<Adesk::Int32>(v);
    return true;
  }
  std::wstring text(const E& e) const { return std::to_wstring(e.m_constrInt); }
};

// Formats 4 and 5 hold a Boolean in the constraint integer's place, read
// and dropped; the integer is 0.
struct E::OlderConstraintFlag {
  void dwgIn(E& e, AcDbDwgFiler& f, int) const {
    Adesk::Boolean dropped = 0;
    f.readBoolean(&dropped);
    e.m_constrInt = 0;
  }
};

// The 16-byte line record by the shared chunk rule (binary from 3).
struct E::LineRecordStep {
  void dwgOut(const E& e, AcDbDwgFiler& f) const { vlt_dwgOutBinaryChunk(e.m_record, &f); }
  void dwgIn(E& e, AcDbDwgFiler& f, int) const { vlt_dwgInBinaryChunk(e.m_record, &f); }
  void dxfOut(const E& e, AcDbDxfFiler& f) const { vlt_dxfOutBinaryChunk(e.m_record, &f); }
  bool dxfIn(E&, AcDbDxfFiler&, int) const { return true; }
  int code = 310;
  bool dxfTake(E& e, AcDbDxfFiler&, const resbuf& item, int) const {
    vlt_binaryChunkFromResBuf(e.m_record, &item);
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const E& e) const {
    const VLT_StructEdgeRecord& r = e.m_record.value();
    return {{L"bore profile", std::to_wstring(r.boreProfile)},
            {L"record integer 2", std::to_wstring(r.further)},
            {L"record integer 3", std::to_wstring(r.furtherOne)},
            {L"parent entity number", std::to_wstring(r.parentEntityNr)}};
  }
};

// Binary records 3 to 99 keep 1 in the line record's third integer.
struct E::LineRecordOne {
  void dwgIn(E& e, AcDbDwgFiler&, int) const { e.m_record.value().furtherOne = 1; }
};

// From 7: a line without a start cross-section has no beam.
struct E::BeamType {
  void dwgIn(E& e, AcDbDwgFiler&, int) const {
    if (e.m_nos == 0) e.m_beamType = -1;
  }
};

// A bedding sub-record (binary, from 7): nine doubles, 0, 2, 1, 3 to 8.
struct E::Bedding {
  T_BEDDING E::*member;
  void dwgOut(const E& e, AcDbDwgFiler& f) const { e.dwgOutFieldsBedding(&f, e.*member); }
  void dwgIn(E& e, AcDbDwgFiler& f, int) const { e.dwgInFieldsBedding(&f, e.*member); }
  std::wstring text(const E& e) const { return beddingText(e.*member); }
};

namespace {
constexpr int kBeddingOrder[] = {0, 2, 1, 3, 4, 5, 6, 7, 8};
}  // namespace

Acad::ErrorStatus VLT_CStructEdge::dwgOutFieldsBedding(AcDbDwgFiler* filer, T_BEDDING bedding) const {
  for (int i : kBeddingOrder) filer->writeDouble(bedding.values[static_cast<std::size_t>(i)]);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CStructEdge::dwgInFieldsBedding(AcDbDwgFiler* filer, T_BEDDING& bedding) {
  for (int i : kBeddingOrder) {
    double v = bedding.values[static_cast<std::size_t>(i)];
    filer->readDouble(&v);
    if (filer->filerStatus() == Acad::eOk) bedding.values[static_cast<std::size_t>(i)] = v;
  }
  return filer->filerStatus();
}

void VLT_CStructEdge::describe(vlt::kit::Record<VLT_CStructEdge>& r) {
  using vlt::kit::Item;
  vlt::structmodel::describeElementHead(r, true, Acad::eMakeMeProxy);
  r.afterRead([](E& e, Acad::ErrorStatus) { e.m_version = kVersion; });
  auto number = [](E& e) -> Adesk::Int32& { return e.m_NR; };
  auto count = [](E& e) -> Adesk::Int32& { return e.m_count; };
  auto bed = [](int i) {
    return [i](E& e) -> double& { return e.m_bedding.values[static_cast<std::size_t>(i)]; };
  };
  auto hardId = [](AcDbObjectId E::*member) {
    return [member](E& e, AcDbDwgFiler& f, int) {
      AcDbHardPointerId id;
      f.readHardPointerId(&id);
      if (ok(f)) e.*member = id;
    };
  };
  auto splitGroup = [](E& e, AcDbDwgFiler& f, int) {
    Adesk::Int32 v = 0;
    f.readInt32(&v);
    if (!ok(f)) return;
    e.m_beamType = v / 8192;
    e.m_nog = v % 8192;
  };
  auto splitSection = [](E& e, AcDbDwgFiler& f, int) {
    Adesk::Int32 v = 0;
    f.readInt32(&v);
    if (!ok(f)) return;
    e.m_nos = v;
    e.m_nosEnd = v;
    if (v > 1000) {
      e.m_nos = v % 1000;
      e.m_nosEnd = v / 1000;
    }
  };

  // The DXF groups before the point numbers (their binary places differ).
  r.custom(L"name", NameStep{kNameChars}).dxfOnly().unlisted();
  r.custom(L"text", TextStep{}).dxfOnly().unlisted();
  r.field(L"number", number, Item::Int32, {71, Item::Int16}).dxfOnly().unlisted();
  r.custom(L"packed word", PackedWordStep{72, false}).dxfOnly().unlisted();
  r.field(L"count", count, Item::Int32, {-1, Item::Int32}).binaryOnly();
  r.field(L"number", number, Item::Int32, {-1, Item::Int32}).binaryOnly();
  r.custom(L"packed word", PackedWordStep{72, false}).binaryOnly();
  r.custom(L"", OlderPackedWord{}).before(7);
  r.custom(L"name", NameStep{kNameChars}).binaryOnly();
  r.field(L"start point number", &E::m_startNr, Item::Int32, {73, Item::Int16});
  r.field(L"end point number", &E::m_endNr, Item::Int32, {74, Item::Int16});
  r.field(L"beam group number", &E::m_nog, Item::Int32, {75, Item::Int16}).olderDwg(7, splitGroup);
  r.field(L"start cross-section", &E::m_nos, Item::Int32, {76, Item::Int16}).olderDwg(7, splitSection);
  r.field(L"line value", &E::m_lineValue, Item::Double, 40);
  r.field(L"spring", bed(1), Item::Double, 41);
  r.field(L"torsional spring", bed(2), Item::Double, 42);
  r.field(L"start point", &E::m_idPt0, Item::SoftPointer, {340, Item::HardPointer})
      .olderDwg(7, hardId(&E::m_idPt0))
      .takes<VLT_CStructPoint>();
  r.field(L"end point", &E::m_idPt1, Item::SoftPointer, {341, Item::HardPointer})
      .olderDwg(7, hardId(&E::m_idPt1))
      .takes<VLT_CStructPoint>();
  r.custom(L"column supports", Supports{}, 2);
  r.field(L"axial support CN", bed(0), Item::Double, 49).since(3);
  r.field(L"constraint", &E::m_constrId, Item::SoftPointer, {342, Item::HardPointer}).since(4);
  r.custom(L"constraint integer", ConstraintInteger{}, 6);
  r.custom(L"", OlderConstraintFlag{}, 4).before(6);
  r.field(L"referenced curve", &E::m_idPolyline, Item::SoftPointer, {343, Item::HardPointer}).since(5).takes<AcDbCurve>();
  r.custom(L"line record", LineRecordStep{}, 3).binaryOnly();
  r.custom(L"", LineRecordOne{}, 3).before(100);
  r.field(L"end cross-section", &E::m_nosEnd, Item::Int32, 97).since(7).dxfAfter();
  r.field(L"beam type", &E::m_beamType, Item::Int32, 98).since(7).dxfAfter();
  r.custom(L"", BeamType{}, 7);
  r.field(L"extra integer B", &E::m_extraIntB, Item::Int32, 99).since(7).dxfAfter();
  r.field(L"check parent", &E::m_checkParent, Item::Int32, 450).since(7).dxfAfter();
  r.field(L"extra integer A", &E::m_extraIntA, Item::Int32, 451).since(7).dxfAfter();
  r.field(L"extra real", &E::m_extraReal, Item::Double, 462).since(7).dxfAfter();
  r.field(L"coupling conditions", &E::m_couplingConditions, Item::Int32, 452).since(7).dxfAfter();
  r.field(L"integer word", [](E& e) -> Adesk::Int32& { return e.m_lastInt; }, Item::Int32, 453)
      .since(7)
      .dxfAfter();
  r.custom(L"line bedding", Bedding{&E::m_lineBedding}, 7).binaryOnly();
  r.custom(L"element bedding", Bedding{&E::m_bedding}, 7).binaryOnly();
  r.sequence(L"inner nodes", &E::m_innerNodes, {Item::Int32, {-1, Item::Int32}}, Item::SoftPointer, 331)
      .since(8, {})
      .dxfAfter();
  r.field(L"divisible", &E::m_divisible, Item::Boolean, {290, Item::Bool}).since(102);
  r.field(L"extra flag", &E::m_extraFlag, Item::Boolean, {291, Item::Bool}).since(105);
  r.custom(L"text", TextStep{}, 105).binaryOnly();
  describeElementLoadSequence(r, 125, 78, 330);
  r.field(L"special constraint", &E::m_specialConstraint, Item::UInt32, {454, Item::Int32}).since(128).dxfAfter();
  r.custom(L"line record", LineRecordStep{}).dxfOnly().unlisted();
  // What the listed DXF groups cut or drop.
  r.field(L"number", number, Item::Int32, 91).dxfOnly().dxfAfter().unlisted();
  r.custom(L"packed word", PackedWordStep{92, true}).dxfOnly().dxfAfter().unlisted();
  r.field(L"start point number", &E::m_startNr, Item::Int32, 93).dxfOnly().dxfAfter().unlisted();
  r.field(L"end point number", &E::m_endNr, Item::Int32, 94).dxfOnly().dxfAfter().unlisted();
  r.field(L"beam group number", &E::m_nog, Item::Int32, 95).dxfOnly().dxfAfter().unlisted();
  r.field(L"start cross-section", &E::m_nos, Item::Int32, 96).dxfOnly().dxfAfter().unlisted();
  r.custom(L"", SupportMaterial{&E::m_oben, 455}, 0, true).dxfOnly();
  r.custom(L"", SupportMaterial{&E::m_unten, 456}, 0, true).dxfOnly();
  for (int i = 0; i < 9; ++i) {
    r.field(L"", [i](E& e) -> double& { return e.m_lineBedding.values[static_cast<std::size_t>(i)]; }, Item::Double, 460)
        .dxfOnly()
        .dxfAfter()
        .unlisted();
  }
  for (int i = 3; i < 9; ++i) {
    r.field(L"", bed(i), Item::Double, 461).dxfOnly().dxfAfter().unlisted();
  }
}

VLT_KIT_DEFINE_FILERS(VLT_CStructEdge, AcDbPolyline);
