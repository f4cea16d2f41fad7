// The free-load base's record, version 8.
#include "filing/loadrecord.h"
#include "vltloads/freeload.h"
#include "vltmodulekit/filing.h"

void VLT_CFreeLoad::describe(vlt::kit::Record<VLT_CFreeLoad>& r) {
  using vlt::kit::Item;
  using L = VLT_CFreeLoad;
  vlt::loads::loadRecord(r, L"VLT_CFreeLoad", kCurrentVersion);
  r.field(L"load case", &L::m_iLoadcase, Item::Int32, 90);
  r.field(L"group", &L::m_iGroupNb, Item::Int32, 90);
  r.field(L"load type", &L::m_iLoadType, Item::Int32, 90);
  r.field(L"layer", &L::m_strLayer, Item::String, 1);
  r.field(L"load-type text", &L::m_strLoadType, Item::String, 1);
  r.field(L"name", &L::m_strLoadName, Item::String, 1).since(2);
  r.field(L"arrow size", &L::m_dArrowSize, Item::Double, 40).since(3);
  r.field(L"reference type", &L::m_iRefType, Item::Int32, 90).since(4);
  r.field(L"simple", &L::m_bSimpleRep, Item::Boolean, {290, Item::Bool}).since(6);
  r.field(L"width", &L::m_dWidth, Item::Double, 40).since(7);
  r.field(L"free load", &L::m_bIsFreeLoad, Item::Boolean, {290, Item::Bool}).since(8);
  r.field(L"owner", &L::m_idOwnerEl, Item::SoftPointer, 330).since(8).takes<AcDbEntity>();
  r.field(L"reserve", &L::m_binChunk, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(kEndMarker), Item::Int32});
  // Below version 5 the load type 13 was what 10 is now: the type becomes 10
  // and the keyword's second character "G" (a text too short keeps its text).
  r.older(5, [](L& load, int) {
    if (load.m_iLoadType != 13) return;
    load.m_iLoadType = 10;
    if (load.m_strLoadType.GetLength() >= 2) load.m_strLoadType.SetAt(1, L'G');
  });
}

VLT_KIT_DEFINE_FILERS(VLT_CFreeLoad, AcDbEntity);
