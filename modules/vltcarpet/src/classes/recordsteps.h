#pragma once
// Record steps the carpet module's entities share: a flag whose binary
// word counts as set only when it is 1 (DXF: any value but 0), a geometry
// value in the geometry library's binary and DXF forms, and a carpet area
// filed inside its owner's record with the owner's version.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "vltcarpet/area.h"
#include "vltmodulekit/record.h"

#include <string>

namespace vlt::carpet {

// The binary flag is a 32-bit word; only 1 sets it. A failed read keeps
// the member.
inline void readStrictFlag(AcDbDwgFiler& f, bool& member) {
  Adesk::Int32 word = 0;
  if (f.readInt32(&word) == Acad::eOk && f.filerStatus() == Acad::eOk) member = word == 1;
}

template <class T>
vlt::kit::Step<T> strictFlag(bool T::*member, int code = 290) {
  vlt::kit::Step<T> s;
  s.dwgOut = [member](const T& o, AcDbDwgFiler& f) { f.writeBoolean(o.*member); };
  s.dwgIn = [member](T& o, AcDbDwgFiler& f, int) { readStrictFlag(f, o.*member); };
  s.dxfOut = [member, code](const T& o, AcDbDxfFiler& f) { f.writeBool(code, o.*member); };
  s.dxfIn = [member, code](T& o, AcDbDxfFiler& f, int) {
    std::int64_t value = 0;
    if (!vlt::kit::takeGroup(f, code, value)) return false;
    o.*member = value != 0;
    return true;
  };
  s.text = [member](const T& o) { return std::wstring(o.*member ? L"1" : L"0"); };
  return s;
}

// M: a point, vector or matrix of the geometry library.
template <class T, class M>
vlt::kit::Step<T> geometryValue(M T::*member, std::function<std::wstring(const M&)> text) {
  vlt::kit::Step<T> s;
  s.dwgOut = [member](const T& o, AcDbDwgFiler& f) { AcGeDwgIO::outFields(&f, o.*member); };
  s.dwgIn = [member](T& o, AcDbDwgFiler& f, int) {
    M value = o.*member;
    if (AcGeDwgIO::inFields(&f, value) == Acad::eOk) o.*member = value;
  };
  s.dxfOut = [member](const T& o, AcDbDxfFiler& f) { AcGeDxfIO::outFields(&f, o.*member); };
  s.dxfIn = [member](T& o, AcDbDxfFiler& f, int) {
    M value = o.*member;
    if (AcGeDxfIO::inFields(&f, value) != Acad::eOk || f.filerStatus() != Acad::eOk) return false;
    o.*member = value;
    return true;
  };
  s.text = [member, text](const T& o) { return text(o.*member); };
  return s;
}

template <class T>
vlt::kit::Step<T> geometryPoint(AcGePoint3d T::*member) {
  return geometryValue<T, AcGePoint3d>(member, [](const AcGePoint3d& p) { return vlt::kit::listingTextOf(p); });
}

// The area's fields; a DXF read that fails ends the owner's record with the
// area's status.
template <class T>
vlt::kit::Step<T> embeddedArea(VLT_CROLMAT_Area T::*member) {
  vlt::kit::Step<T> s;
  s.dwgOut = [member](const T& o, AcDbDwgFiler& f) { (o.*member).dwgOutFields(&f); };
  s.dwgIn = [member](T& o, AcDbDwgFiler& f, int version) { (o.*member).dwgInFields(&f, version); };
  s.dxfOut = [member](const T& o, AcDbDxfFiler& f) { (o.*member).dxfOutFields(&f); };
  s.dxfIn = [member](T& o, AcDbDxfFiler& f, int version) {
    const Acad::ErrorStatus es = (o.*member).dxfInFields(&f, version);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
    return es == Acad::eOk && f.filerStatus() == Acad::eOk;
  };
  s.text = [member](const T& o) { return (o.*member).summary(); };
  return s;
}

}  // namespace vlt::carpet
