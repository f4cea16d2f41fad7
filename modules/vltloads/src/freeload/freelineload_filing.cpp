// The line load's record, version 4, after the free-load base's.
#include "filing/loadrecord.h"
#include "vltloads/freelineload.h"
#include "vltmodulekit/filing.h"

void VLT_CFreeLineLoad::describe(vlt::kit::Record<VLT_CFreeLineLoad>& r) {
  using vlt::kit::Item;
  using L = VLT_CFreeLineLoad;
  vlt::loads::loadRecord(r, L"VLT_CFreeLineLoad", kCurrentVersion);
  // Its run-time parent is the host entity: the free-load base's references come with its own.
  r.referencesBase<VLT_CFreeLoad>();
  // The stored count word, then the pairs behind a count of their own (bounded by the data left).
  r.field(L"stored count", &L::m_iLoadPntNb, Item::Int32, 90);
  r.list(L"load points", &L::m_vecLoadPnt, {Item::Int32, {90, Item::Int32}});
  r.field(L"uniform", &L::m_bIsUDL, Item::Boolean, {290, Item::Bool}).since(2);
  r.field(L"polygon", &L::m_bLoadIsPolygon, Item::Boolean, {290, Item::Bool}).since(2);
  r.field(L"hatch distance", &L::m_dLineDist4Hatch, Item::Double, 40).since(3);
  vlt::loads::kindTail(r, &L::m_reserve);
  r.older(kCurrentVersion + 1, [](L& l, int version) { l.onPostReadIn(version <= 3); });
}

VLT_KIT_DEFINE_FILERS(VLT_CFreeLineLoad, VLT_CFreeLoad);
