// The line symbol's part of its record, after the base part: version 101
// (version 1 lacks the arrow and free switches; up to 100 no end word).
#include "poskinds_filing.h"
#include "vltdrafting/posline.h"

void VLT_CPosLine::describe(vlt::kit::Record<VLT_CPosLine>& r) {
  using vlt::kit::Item;
  using T = VLT_CPosLine;
  vlt::drafting::describeKind(r, L"VLT_CPosLine");
  r.field(L"start", &T::m_StartPoint, Item::Point3d, 10);
  r.field(L"end", &T::m_EndPoint, Item::Point3d, 10);
  r.field(L"move symbol", &T::m_moveSymbol, Item::Boolean, {290, Item::Bool});
  r.field(L"symbol distance", &T::m_SymbolDist, Item::Double, 40);
  r.field(L"arrow", &T::m_bArrow, Item::Boolean, {290, Item::Bool}).since(2, 1);
  r.field(L"move symbol freely", &T::m_moveSymbolFree, Item::Boolean, {290, Item::Bool}).since(2, 0);
  vlt::drafting::describeKindTail(r, &VLT_CPosLine::m_reserved);
}

VLT_KIT_DEFINE_FILERS(VLT_CPosLine, VLT_CPosSymbol);
