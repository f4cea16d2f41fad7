// The structural hole's record, format 128 after the entity's part (not
// the text's: the hole files no text). Binary: Int32 version, Int32 count,
// the boundary list, the 4-byte parent record (from 2). DXF by code: 70
// the version (16-bit), one 340 per boundary line, 310 the parent record;
// other groups are skipped. The hole gives no notice of older records.
#include "vltstructmodel/structhole.h"

#include "bound/boundarysteps.h"
#include "elem/elemsteps.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

using H = VLT_CStructHole;

// The parent record by the one-byte rule (a longer chunk gives its first
// four bytes).
struct H::ParentStep {
  void dwgOut(const H& h, AcDbDwgFiler& f) const { vlt_dwgOutBinaryChunk(h.m_parent, &f); }
  void dwgIn(H& h, AcDbDwgFiler& f, int) const { vlt_dwgInBinaryChunk(h.m_parent, &f); }
  void dxfOut(const H& h, AcDbDxfFiler& f) const { vlt_dxfOutBinaryChunk(h.m_parent, &f); }
  bool dxfIn(H&, AcDbDxfFiler&, int) const { return true; }
  int code = 310;
  bool dxfTake(H& h, AcDbDxfFiler&, const resbuf& item, int) const {
    vlt_binaryChunkFromResBuf(h.m_parent, &item);
    return true;
  }
  std::wstring text(const H& h) const { return std::to_wstring(h.m_parent.value()); }
};

void VLT_CStructHole::describe(vlt::kit::Record<VLT_CStructHole>& r) {
  using vlt::kit::Item;
  vlt::structmodel::describeElementHead(r, false, Acad::eMakeMeProxy);
  r.beforeRead([](H& h) {
    AcArray<AcDbObjectId> none;
    h.setEdgeIdArray(none);
  });
  r.afterRead([](H& h, Acad::ErrorStatus) { h.m_version = kVersion; });
  r.field(L"count", [](H& h) -> Adesk::Int32& { return h.m_count; }, Item::Int32, {-1, Item::Int32}).binaryOnly();
  r.custom(L"edges", vlt::structmodel::BoundaryStep{});
  r.custom(L"parent entity number", ParentStep{}, 2);
}

VLT_KIT_DEFINE_FILERS(VLT_CStructHole, AcDbEntity);
