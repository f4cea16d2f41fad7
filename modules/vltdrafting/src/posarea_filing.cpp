// The area symbol's part of its record, after the base part: version 101
// (up to 100 without the end word).
#include "poskinds_filing.h"
#include "vltdrafting/posarea.h"

// Lists the area symbol's stored fields once, between the shared head with its version word and
// the shared tail, for the filing functions that the closing macro defines.
void VLT_CPosArea::describe(vlt::kit::Record<VLT_CPosArea>& r) {
  using vlt::kit::Item;
  using T = VLT_CPosArea;
  vlt::drafting::describeKind(r, L"VLT_CPosArea");
  // The sequence is the record's layout. Both points use group 10 and the six switches 290, so
  // only their order tells them apart; reordering would misread existing drawings.
  r.field(L"start", &T::m_StartPoint, Item::Point3d, 10);
  r.field(L"end", &T::m_EndPoint, Item::Point3d, 10);
  r.field(L"move symbol", &T::m_moveSymbol, Item::Boolean, {290, Item::Bool});
  r.field(L"symbol distance", &T::m_SymbolDist, Item::Double, 40);
  r.field(L"move symbol freely", &T::m_moveSymbolFree, Item::Boolean, {290, Item::Bool});
  r.field(L"load x direction", &T::m_LoadXdir, Item::Vector3d, 210);
  r.field(L"load y direction", &T::m_LoadYdir, Item::Vector3d, 210);
  r.field(L"load north", &T::m_Load_N, Item::Boolean, {290, Item::Bool});
  r.field(L"load west", &T::m_Load_W, Item::Boolean, {290, Item::Bool});
  r.field(L"load south", &T::m_Load_S, Item::Boolean, {290, Item::Bool});
  r.field(L"load east", &T::m_Load_E, Item::Boolean, {290, Item::Bool});
  vlt::drafting::describeKindTail(r, &VLT_CPosArea::m_reserved);
}

VLT_KIT_DEFINE_FILERS(VLT_CPosArea, VLT_CPosSymbol);
