#pragma once
// The record parts area and linear objects file alike, after their version:
// the border's whole polyline record, then the client names (a count and
// the names) and the exclusion flag, and in the binary record the end
// marker.
#include "filingsteps.h"
#include "vltslabparts/bordercurve.h"

namespace vlt::slabparts {

template <class T>
void BorderCurve::describeBorder(vlt::kit::Record<T>& r, Adesk::Int32 endMarker, bool recordsWithoutNames) {
  r.custom(L"border", polylineStep<T>(&T::m_border));
  vlt::kit::Step<T> names;
  names.dwgOut = [endMarker](const T& o, AcDbDwgFiler& f) { o.writeNamesDwg(f, endMarker); };
  names.dwgIn = [endMarker, recordsWithoutNames](T& o, AcDbDwgFiler& f, int) {
    o.readNamesDwg(f, endMarker, recordsWithoutNames);
  };
  names.dxfOut = [](const T& o, AcDbDxfFiler& f) { o.writeNamesDxf(f); };
  names.dxfIn = [endMarker, recordsWithoutNames](T& o, AcDbDxfFiler& f, int) {
    return o.readNamesDxf(f, endMarker, recordsWithoutNames);
  };
  names.text = [](const T& o) {
    std::wstring text;
    for (const CString& name : o.m_clientNames) text += (text.empty() ? L"" : L", ") + std::wstring(name.GetString());
    return text;
  };
  r.custom(L"client names", names);
  vlt::kit::Step<T> flag;
  flag.text = [](const T& o) { return vlt::kit::listingText(o.m_excludeNamed ? 1 : 0); };
  r.custom(L"exclude named", flag);
}

}  // namespace vlt::slabparts
