// The volume element's record, version 1 (16-bit version word), after the
// entity's common part: the eight corner points, the eight corner node
// numbers (32-bit), element number, material number, the reserved chunk
// and the end word 30071996. DXF has no version and is read by code: the
// points under 10 to 17, the node numbers under 70 to 77, the element and
// material numbers under 78 and 79 (16-bit groups, so numbers above 32767
// do not survive them), chunk and end word; after them the same ten
// numbers as 32-bit groups 450 to 459, which a reader takes over the 16-bit
// ones (a DXF record without them reads as before).
#include "bases/recordhead.h"
#include "vltfemodel/bric.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

namespace {

const wchar_t* const kCornerNames[8] = {L"corner 1", L"corner 2", L"corner 3", L"corner 4",
                                        L"corner 5", L"corner 6", L"corner 7", L"corner 8"};
const wchar_t* const kNodeNames[8] = {L"node number 1", L"node number 2", L"node number 3", L"node number 4",
                                      L"node number 5", L"node number 6", L"node number 7", L"node number 8"};

}  // namespace

void VLT_CPLBric::describe(vlt::kit::Record<VLT_CPLBric>& r) {
  using vlt::kit::Item;
  using B = VLT_CPLBric;
  vlt::fe::detail::feRecordHead(r, L"VLT_CPLBric", VER_BRIC,
                                {.versionItem = Item::Int16, .form = vlt::kit::DxfForm::ByCode})
      .versionInto(&B::m_lVersion)
      .dxfWithoutVersion()
      .endMarker(kEndMarker, Item::Int32);
  for (int i = 0; i < NoOfCorners; ++i)
    r.field(kCornerNames[i], [i](B& b) -> AcGePoint3d& { return b.m_cp[i]; }, Item::Point3d, {10 + i, Item::Point3d});
  for (int i = 0; i < NoOfCorners; ++i)
    r.field(kNodeNames[i], [i](B& b) -> Adesk::Int32& { return b.m_cpn[i]; }, Item::Int32, {70 + i, Item::Int16});
  r.field(L"element number", &B::m_nr, Item::Int32, {78, Item::Int16});
  r.field(L"material number", &B::m_mat, Item::Int32, {79, Item::Int16});
  r.field(L"chunk", &B::m_chunk, Item::BinaryChunk, 310);
  for (int i = 0; i < NoOfCorners; ++i)
    r.field(kNodeNames[i], [i](B& b) -> Adesk::Int32& { return b.m_cpn[i]; }, Item::Int32, {450 + i, Item::Int32})
        .dxfOnly()
        .dxfAfter()
        .unlisted();
  r.field(L"element number", &B::m_nr, Item::Int32, 458).dxfOnly().dxfAfter().unlisted();
  r.field(L"material number", &B::m_mat, Item::Int32, 459).dxfOnly().dxfAfter().unlisted();
}

VLT_KIT_DEFINE_FILERS(VLT_CPLBric, AcDbEntity);
