#pragma once
// The reinforcement head of a record described on the kit: the part after
// the version that every reinforcement object files (the legacy reference
// of older records, children, views, their legacy text, the reserved byte,
// the head's end marker), read with the record's version. Views that do
// not read make the record a proxy's: 301 ends the read.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/items.h"
#include "vltrebar/rcbase.h"

#include <cstdint>
#include <string>

template <class T>
struct VLT_CRcBase::HeadStep {
  void dwgOut(const T& object, AcDbDwgFiler& filer) const { object.writeHeadDwg(filer); }
  bool dwgIn(T& object, AcDbDwgFiler& filer, int version) const {
    const Acad::ErrorStatus es = object.readHeadDwg(filer, version);
    if (es != Acad::eMakeMeProxy) return true;
    filer.setFilerStatus(es);
    return false;
  }
  void dxfOut(const T& object, AcDbDxfFiler& filer) const { object.writeHeadDxf(filer); }
  bool dxfIn(T& object, AcDbDxfFiler& filer, int version) const {
    const Acad::ErrorStatus es = object.readHeadDxf(filer, version);
    if (es == Acad::eOk) return true;
    filer.setFilerStatus(es);
    return false;
  }
  std::wstring text(const T& object) const {
    return vlt::kit::listingTextOf(object.m_ChildIdList.length()) + L" children, " +
           vlt::kit::listingTextOf(object.m_ViewIdList.length()) + L" views";
  }
};

template <class T>
void VLT_CRcBase::describeHead(vlt::kit::Fields<T>& f) {
  using vlt::kit::Item;
  // Read into the member whatever the read answers (a null id when it fails).
  vlt::kit::Step<T> legacy;
  legacy.dwgIn = [](T& object, AcDbDwgFiler& filer, int) {
    AcDbSoftPointerId id;
    VLT_ASSERT_STATUS(filer.readSoftPointerId(&id));
    static_cast<VLT_CRcBase&>(object).m_LegacyRefId = id;
  };
  f.custom(L"legacy reference", legacy).before(kLegacyVersion);
  f.custom(L"reinforcement head", HeadStep<T>{});
  f.dropped(L"legacy text", Item::String, {1, Item::String}, kLegacyVersion);
  f.field(L"head reserved", [](T& o) -> VLT_CBinaryChunk<unsigned char>& { return static_cast<VLT_CRcBase&>(o).m_Reserved; },
          Item::BinaryChunk, 310)
      .unlisted();
  f.word(L"head end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});
}
