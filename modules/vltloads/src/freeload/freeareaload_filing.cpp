// The area load's record, version 2, after the free-load base's.
#include "filing/loadrecord.h"
#include "vltloads/freeareaload.h"
#include "vltmodulekit/filing.h"

void VLT_CFreeAreaLoad::describe(vlt::kit::Record<VLT_CFreeAreaLoad>& r) {
  using vlt::kit::Item;
  using A = VLT_CFreeAreaLoad;
  vlt::loads::loadRecord(r, L"VLT_CFreeAreaLoad", kCurrentVersion);
  // The stored count word, then the pairs behind a count of their own (bounded by the data left).
  r.field(L"stored count", &A::m_iLoadPntNb, Item::Int32, 90);
  r.list(L"load points", &A::m_vecLoadPnt, {Item::Int32, {90, Item::Int32}});
  r.field(L"fixed value", &A::m_iFixLoadValue, Item::Int32, 90);
  r.field(L"uniform", &A::m_bIsUDL, Item::Boolean, {290, Item::Bool});
  r.field(L"polygon", &A::m_bLoadIsPolygon, Item::Boolean, {290, Item::Bool});
  r.field(L"hatch distance", &A::m_dLineDist4Hatch, Item::Double, 40).since(2);
  vlt::loads::kindTail(r, &A::m_reserve);
  r.older(kCurrentVersion + 1, [](A& a, int version) { a.onPostReadIn(version <= 2); });
}

VLT_KIT_DEFINE_FILERS(VLT_CFreeAreaLoad, VLT_CFreeLoad);
