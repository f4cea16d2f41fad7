// The load distribution area's record, version 1, after the face's own
// part: group, number, thickness, the affected groups with their count and
// the reserved chunk, without end marker; the version 16-bit in binary and
// a 90 group in DXF. Read lists get at least three entries (-1 fills them
// up). A number read into an area of a drawing goes through the extension's
// numbering, except when undo restores the area.
#include "filing/loadrecord.h"
#include "vltloads/loaddistributionarea.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handrecord.h"

// The number: a record of version 0 holds none and numbers the area 0. Undo
// restores the area as it was: the extension's numbering (which refuses
// during undo) is left out then.
struct VLT_CPLLoadDistributionArea::NumberRecord {
  void dwgOut(const VLT_CPLLoadDistributionArea& a, AcDbDwgFiler& f) const { f.writeInt32(a.m_lNumber); }
  void dwgIn(VLT_CPLLoadDistributionArea& a, AcDbDwgFiler& f, int) const {
    Adesk::Int32 value = 0;
    Adesk::Int32 read = 0;
    if (f.readInt32(&read) == Acad::eOk && f.filerStatus() == Acad::eOk) value = read;
    take(a, f, value);
  }
  static void take(VLT_CPLLoadDistributionArea& a, AcDbDwgFiler& f, Adesk::Int32 value) {
    const bool numbered = ms_pProtocolExtension != nullptr && !a.objectId().isNull() && !a.isNewObject() &&
                          f.filerType() != AcDb::kUndoFiler;
    if (numbered) {
      a.setNumber(value);
    } else {
      a.m_lNumber = value;
    }
  }
  void dxfOut(const VLT_CPLLoadDistributionArea& a, AcDbDxfFiler& f) const { f.writeInt32(90, a.m_lNumber); }
  bool dxfIn(VLT_CPLLoadDistributionArea& a, AcDbDxfFiler& f, int) const {
    return vlt::kit::DxfItemReader(f, vlt::kit::DxfForm::ByPosition).take({90, vlt::kit::Item::Int32}, a.m_lNumber);
  }
  std::wstring text(const VLT_CPLLoadDistributionArea& a) const { return std::to_wstring(a.m_lNumber); }
  // Binary records of version 0: the number 0.
  struct Older {
    void dwgIn(VLT_CPLLoadDistributionArea& a, AcDbDwgFiler& f, int) const { take(a, f, 0); }
  };
};

void VLT_CPLLoadDistributionArea::describe(vlt::kit::Record<VLT_CPLLoadDistributionArea>& r) {
  using vlt::kit::Item;
  using A = VLT_CPLLoadDistributionArea;
  vlt::loads::loadRecord(r, kDXFNAME, kFILER_VERSION_NUMBER);
  r.version(Item::UInt16, kFILER_VERSION_NUMBER, {90, Item::Int32});
  r.field(L"group", &A::m_lGroup, Item::Int32, 90).since(1);
  r.custom(L"number", NumberRecord{}, 1);
  r.custom(L"", NumberRecord::Older{}).before(1);
  r.field(L"thickness", &A::m_dThickness, Item::Double, 40).since(1);
  r.list(L"affected groups", &A::m_vecAffectedGroups, {Item::Int32, {90, Item::Int32}}, Item::Int32, 90)
      .since(1);
  r.field(L"reserve", &A::m_reserve, Item::BinaryChunk, 310);
  // Records that hold the list (from version 1) read at least three entries.
  r.olderIn(1, kFILER_VERSION_NUMBER + 1, [](A& a, int) {
    while (a.m_vecAffectedGroups.size() < 3) a.m_vecAffectedGroups.push_back(-1);
  });
}

VLT_KIT_DEFINE_FILERS(VLT_CPLLoadDistributionArea, AcDbFace);
