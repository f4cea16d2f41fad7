// The record of the standard cross section, described once: a newer record
// is read with the current layout (no proxy); the DXF form begins with the
// fixed word where other records hold their version, a record that ends
// there keeps the object as it is; the polylines and the stress points are
// steps of their own (one object each) over the points' described records.
#include "dwgio.h"
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/stcs.h"

#include <memory>

using namespace vlt::roadway::dwg;
using vlt::roadway::takeCount;

namespace {

using vlt::kit::EndCheck;
using vlt::kit::Item;

constexpr int kHectometreOption = 103;  // the reserved byte and the hectometre option

using Section = VLT_CV164StCrSect;

Adesk::Int32 elementCount(const Section::ElemVector& polyline) {
  Adesk::Int32 count = 0;
  for (const VLT_CV164StCrSectElem* element : polyline) count += element != nullptr ? 1 : 0;
  return count;
}

}  // namespace

// The polylines: their count, then each one's count of points and the
// points (binary: each after the marker word); null entries are left out and
// not counted. Points are read while the data lasts.
struct VLT_CV164StCrSect::PolylinesRecord {
  void dwgOut(const Section& s, AcDbDwgFiler& f) const {
    putInt32(f, static_cast<Adesk::Int32>(s.m_polylines.size()));
    for (const ElemVector& polyline : s.m_polylines) {
      putInt32(f, elementCount(polyline));
      for (const VLT_CV164StCrSectElem* element : polyline) {
        if (element == nullptr) continue;
        putInt32(f, kVltvStcsMarker);
        element->dwgOutFields(&f);
      }
    }
  }
  void dwgIn(Section& s, AcDbDwgFiler& f, int version) const {
    s.deleteElements();
    const Adesk::Int32 polylines = getInt32(f);
    if (!soundCount(f, polylines)) return;
    for (Adesk::Int32 i = 0; i < polylines; ++i) {
      const Adesk::Int32 count = getInt32(f);
      if (!soundCount(f, count)) return;
      ElemVector& polyline = s.m_polylines.emplace_back();
      for (Adesk::Int32 j = 0; j < count; ++j) {
        getInt32(f);
        auto element = std::make_unique<VLT_CV164StCrSectElem>();
        element->dwgInFields(&f, version);
        if (f.filerStatus() != Acad::eOk) return;
        polyline.push_back(element.release());
      }
    }
  }
  void dxfOut(const Section& s, AcDbDxfFiler& f) const {
    f.writeInt32(90, static_cast<Adesk::Int32>(s.m_polylines.size()));
    for (const ElemVector& polyline : s.m_polylines) {
      f.writeInt32(90, elementCount(polyline));
      for (const VLT_CV164StCrSectElem* element : polyline) {
        if (element != nullptr) vlt::kit::partOf<VLT_CV164StCrSectElem>().writeDxf(*element, f);
      }
    }
  }
  bool dxfIn(Section& s, AcDbDxfFiler& f, int version) const {
    s.deleteElements();
    Adesk::Int32 polylines = 0;
    if (!takeCount(f, polylines)) return false;
    for (Adesk::Int32 i = 0; i < polylines; ++i) {
      Adesk::Int32 count = 0;
      if (!takeCount(f, count)) return false;
      ElemVector& polyline = s.m_polylines.emplace_back();
      for (Adesk::Int32 j = 0; j < count; ++j) {
        auto element = std::make_unique<VLT_CV164StCrSectElem>();
        vlt::kit::DxfRead in{f, version};
        if (!vlt::kit::partOf<VLT_CV164StCrSectElem>().readDxf(*element, in, nullptr)) return false;
        polyline.push_back(element.release());
      }
    }
    return true;
  }
  std::wstring text(const Section& s) const {
    Adesk::Int32 points = 0;
    for (const ElemVector& polyline : s.m_polylines) points += elementCount(polyline);
    return std::to_wstring(s.m_polylines.size()) + L" polylines, " + std::to_wstring(points) + L" points";
  }
};

// The stress points: their count, then name and point each, in name order.
struct VLT_CV164StCrSect::StressPointsRecord {
  void dwgOut(const Section& s, AcDbDwgFiler& f) const {
    putInt32(f, static_cast<Adesk::Int32>(s.m_stressPoints.size()));
    for (const auto& [name, point] : s.m_stressPoints) {
      putString(f, name);
      putPoint2d(f, point);
    }
  }
  void dwgIn(Section& s, AcDbDwgFiler& f, int) const {
    s.m_stressPoints.clear();
    const Adesk::Int32 stressPoints = getInt32(f);
    if (!soundCount(f, stressPoints)) return;
    for (Adesk::Int32 i = 0; i < stressPoints; ++i) {
      const CString name = getString(f);
      const AcGePoint2d point = getPoint2d(f);
      if (f.filerStatus() != Acad::eOk) return;
      s.m_stressPoints.emplace(name, point);
    }
  }
  void dxfOut(const Section& s, AcDbDxfFiler& f) const {
    f.writeInt32(90, static_cast<Adesk::Int32>(s.m_stressPoints.size()));
    for (const auto& [name, point] : s.m_stressPoints) {
      f.writeString(1, name.GetString());
      f.writePoint2d(10, point);
    }
  }
  bool dxfIn(Section& s, AcDbDxfFiler& f, int) const {
    s.m_stressPoints.clear();
    Adesk::Int32 stressPoints = 0;
    if (!takeCount(f, stressPoints)) return false;
    for (Adesk::Int32 i = 0; i < stressPoints; ++i) {
      CString name;
      AcGePoint2d point;
      if (!vlt::kit::takeGroup(f, 1, name) || !vlt::kit::takeGroup(f, 10, point)) return false;
      s.m_stressPoints.emplace(name, point);
    }
    return true;
  }
  std::wstring text(const Section& s) const {
    std::wstring text;
    for (const auto& [name, point] : s.m_stressPoints) {
      const double xy[2] = {point.x, point.y};
      text += (text.empty() ? L"" : L", ") + std::wstring(name.GetString()) + L" " + vlt::kit::listingPoint(xy, 2);
    }
    return text.empty() ? L"none" : text;
  }
};

void VLT_CV164StCrSect::describe(vlt::kit::Record<VLT_CV164StCrSect>& r) {
  using S = VLT_CV164StCrSect;
  r.subclass(L"VLT_CV164StCrSect").version(Item::Int32, kCurrentVersion, {70, Item::Int16}).warnAs(L"DaraDAVU.ARX");
  r.readsNewer().missingSubclass(Acad::eBadDxfSequence);
  r.dxfLead({static_cast<std::uint32_t>(kVltvStcsMarker), Item::Int32, EndCheck::Skip, false, 0, 90}, true);
  r.field(L"name", &S::m_strName, Item::String, 1);
  r.field(L"left definition", &S::m_dQuerDefLinks, Item::Double, 40);
  r.field(L"right definition", &S::m_dQuerDefRechts, Item::Double, 40);
  r.field(L"insertion point", &S::m_ptInsert, Item::Point3d, 10);
  r.field(L"animation maximum", &S::m_ptMaxForAnim, Item::Point3d, 11);
  r.field(L"animation minimum", &S::m_ptMinForAnim, Item::Point3d, 12);
  r.field(L"maximum with stress points", &S::m_ptMaxWithStrPoint, Item::Point3d, 13);
  r.field(L"minimum with stress points", &S::m_ptMinWithStrPoint, Item::Point3d, 14);
  r.custom(L"polylines", PolylinesRecord{});
  r.custom(L"stress points", StressPointsRecord{});
  r.field(L"reserve", &S::m_cReserved, Item::BinaryChunk, 310)
      .since(kHectometreOption)
      .binaryOnly();
  r.field(L"hectometre option", &S::m_bHektoOption, Item::Boolean, {90, Item::Int32})
      .since(kHectometreOption, Adesk::Boolean(0));
  r.endWord({.value = static_cast<std::uint32_t>(kVltvStcsMarker), .item = Item::Int32,
      .check = EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CV164StCrSect, AcDbObject);

