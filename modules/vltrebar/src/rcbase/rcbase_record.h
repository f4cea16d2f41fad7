#pragma once
// The reinforcement head of a record described on the kit: the part after
// the version that every reinforcement object files (children, views, the
// reserved byte, the head's end marker), read with the record's version.
// Views that do not read make the record a proxy's: 301 ends the read.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "vltrebar/rcbase.h"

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
