#pragma once
// A record step for a value of the geometry library (a point, vector or
// matrix) filed in the library's own binary and DXF forms (AcGeDwgIO,
// AcGeDxfIO): r.custom(L"placement", vlt::kit::geometryValue<T, AcGeMatrix3d>(&T::m_mat, vlt::kit::matrixText)).
// A failed binary read keeps the member (unless takesFailedRead); a failed
// DXF read ends the record.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "ge/matrix3d.h"
#include "vltmodulekit/items.h"

#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace vlt::kit {

// A matrix listed row by row.
inline std::wstring matrixText(const AcGeMatrix3d& m) {
  std::wostringstream out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out << (r + c > 0 ? L" " : L"") << listingReal(m(r, c));
  }
  return out.str();
}

template <class T, class M>
struct GeometryValue {
  M T::*member;
  std::function<std::wstring(const M&)> listing;
  // Whether the member takes what a failed binary read left (the library's
  // zeros past the failure) and a status the library answers without
  // leaving it in the filer is left there (vltslabparts' directions).
  bool takesFailedRead = false;

  void dwgOut(const T& o, AcDbDwgFiler& f) const { kept(f, AcGeDwgIO::outFields(&f, o.*member)); }
  void dwgIn(T& o, AcDbDwgFiler& f, int) const {
    M value = o.*member;
    const Acad::ErrorStatus es = AcGeDwgIO::inFields(&f, value);
    kept(f, es);
    if (es == Acad::eOk || takesFailedRead) o.*member = value;
  }
  void dxfOut(const T& o, AcDbDxfFiler& f) const { kept(f, AcGeDxfIO::outFields(&f, o.*member)); }
  bool dxfIn(T& o, AcDbDxfFiler& f, int) const {
    M value = o.*member;
    const Acad::ErrorStatus es = AcGeDxfIO::inFields(&f, value);
    kept(f, es);
    if (es != Acad::eOk || f.filerStatus() != Acad::eOk) return false;
    o.*member = value;
    return true;
  }
  template <class Filer>
  void kept(Filer& f, Acad::ErrorStatus es) const {
    if (takesFailedRead && es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
  }
  std::wstring text(const T& o) const { return listing(o.*member); }
};
template <class T, class M>
GeometryValue<T, M> geometryValue(M T::*member, std::function<std::wstring(const M&)> text) {
  return {member, std::move(text)};
}

template <class T>
GeometryValue<T, AcGePoint3d> geometryPoint(AcGePoint3d T::*member) {
  return geometryValue<T, AcGePoint3d>(member, [](const AcGePoint3d& p) { return listingTextOf(p); });
}

}  // namespace vlt::kit
