#pragma once
// The record parts area and linear objects file alike, after their version:
// the border's whole polyline record, then the client names (a count and
// the names) and the exclusion flag, and in the binary record the end
// marker.
#include "filingsteps.h"
#include "vltslabparts/bordercurve.h"

#include <string>
#include <vector>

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
  // The names and, on a line of its own, the flag filed with them.
  std::vector<vlt::kit::ListedField> listed(const BorderCurve& o) const {
    std::wstring text;
    for (const CString& name : o.m_clientNames) text += (text.empty() ? L"" : L", ") + std::wstring(name.GetString());
    return {{L"client names", text}, {L"exclude named", vlt::kit::listingText(o.m_excludeNamed ? 1 : 0)}};
  }
};

template <class T>
void BorderCurve::describeBorder(vlt::kit::Record<T>& r, Adesk::Int32 endMarker, bool recordsWithoutNames) {
  r.object(L"border", &T::m_border, polylineText);
  r.custom(L"client names", NamesRecord{endMarker, recordsWithoutNames});
}

}  // namespace vlt::slabparts
