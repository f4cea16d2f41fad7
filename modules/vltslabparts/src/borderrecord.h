#pragma once
// The record parts area and linear objects file alike, after their version:
// the border's whole polyline record, then the client names (a count and
// the names) and the exclusion flag, and in the binary record the end
// marker.
#include "filingsteps.h"
#include "vltslabparts/bordercurve.h"

namespace vlt::slabparts {

// The client names and the exclusion flag; records of the older layout end
// with the marker where the count stands.
struct BorderCurve::NamesRecord {
  Adesk::Int32 endMarker = 0;
  bool recordsWithoutNames = false;

  void dwgOut(const BorderCurve& o, AcDbDwgFiler& f) const { o.writeNamesDwg(f, endMarker); }
  void dwgIn(BorderCurve& o, AcDbDwgFiler& f, int) const { o.readNamesDwg(f, endMarker, recordsWithoutNames); }
  void dxfOut(const BorderCurve& o, AcDbDxfFiler& f) const { o.writeNamesDxf(f); }
  bool dxfIn(BorderCurve& o, AcDbDxfFiler& f, int) const { return o.readNamesDxf(f, endMarker, recordsWithoutNames); }
  std::wstring text(const BorderCurve& o) const {
    std::wstring text;
    for (const CString& name : o.m_clientNames) text += (text.empty() ? L"" : L", ") + std::wstring(name.GetString());
    return text;
  }
};

template <class T>
void BorderCurve::describeBorder(vlt::kit::Record<T>& r, Adesk::Int32 endMarker, bool recordsWithoutNames) {
  r.object(L"border", &T::m_border, polylineText);
  r.custom(L"client names", NamesRecord{endMarker, recordsWithoutNames});
  // Filed with the names; listed on its own.
  vlt::kit::Step<T> flag;
  flag.text = [](const T& o) { return vlt::kit::listingText(o.m_excludeNamed ? 1 : 0); };
  r.custom(L"exclude named", flag);
}

}  // namespace vlt::slabparts
