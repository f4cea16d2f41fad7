// The single symbol's part of its record, after the base part: version 101
// (up to 100 without the end word). The arrow count is bounded by what the
// record holds.
#include "poskinds_filing.h"
#include "vltdrafting/possingle.h"

void VLT_CPosSingle::describe(vlt::kit::Record<VLT_CPosSingle>& r) {
  using vlt::kit::Item;
  vlt::drafting::describeKind(r, L"VLT_CPosSingle");
  r.list(L"arrows", &VLT_CPosSingle::m_pointAr, {Item::Int32, {90, Item::Int32}}, Item::Point3d, 10);
  vlt::drafting::describeKindTail(r, &VLT_CPosSingle::m_reserved);
}

VLT_KIT_DEFINE_FILERS(VLT_CPosSingle, VLT_CPosSymbol);
