// The record of the standard cross section, described once: a newer record
// is read with the current layout (no proxy); the DXF form begins with the
// fixed word where other records hold their version, a record that ends
// there keeps the object as it is; the polylines and the stress points are
// steps of their own (one object each) over the points' described records.
#include "vltmodulekit/fields/collection.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/stcs.h"

#include <memory>

namespace {

using vlt::kit::EndCheck;
using vlt::kit::Item;

constexpr int kHectometreOption = 103;  // the reserved byte and the hectometre option

}  // namespace

// The polylines: their count, then each one's count of points and the
// points (binary: each after the marker word); null entries are left out and
// not counted. Points are read while the data lasts; a polyline whose count
// read is kept with the points read whole.
struct VLT_CV164StCrSect::PolylinesRecord {
  struct Point {
    VLT_CV164StCrSectElem element;
    static void describe(vlt::kit::Fields<Point>& f) {
      f.word(L"marker", {static_cast<std::uint32_t>(kVltvStcsMarker), Item::Int32, EndCheck::Skip, true});
      f.part(L"point", &Point::element);
    }
  };
  struct Polyline {
    Adesk::Int32 count = -1;
    std::vector<std::unique_ptr<VLT_CV164StCrSectElem>> points;
    static void describe(vlt::kit::Fields<Polyline>& f) {
      // Set only by a whole read (property): a polyline whose count failed
      // keeps -1 and is dropped.
      f.property<Adesk::Int32>(
          L"point count", [](const Polyline& p) { return static_cast<Adesk::Int32>(p.points.size()); },
          [](Polyline& p, const Adesk::Int32& n) { p.count = n; }, Item::Int32, 90);
      vlt::kit::Collection<Polyline, Point> c;
      c.entries = [](const Polyline& p) {
        std::vector<Point> all;
        for (const auto& e : p.points) all.push_back({*e});
        return all;
      };
      c.clear = [](Polyline& p) { p.points.clear(); };
      c.add = [](Polyline& p, Point&& e) {
        p.points.push_back(std::make_unique<VLT_CV164StCrSectElem>(std::move(e.element)));
      };
      c.countRead = &Polyline::count;
      f.custom(L"points", std::move(c));
    }
  };

  static vlt::kit::Collection<VLT_CV164StCrSect, Polyline> collection() {
    vlt::kit::Collection<VLT_CV164StCrSect, Polyline> c;
    c.entries = [](const VLT_CV164StCrSect& s) {
      std::vector<Polyline> all;
      for (const ElemVector& polyline : s.m_polylines) {
        Polyline& p = all.emplace_back();
        for (const VLT_CV164StCrSectElem* element : polyline) {
          if (element != nullptr) p.points.push_back(std::make_unique<VLT_CV164StCrSectElem>(*element));
        }
      }
      return all;
    };
    c.clear = [](VLT_CV164StCrSect& s) { s.deleteElements(); };
    c.add = [](VLT_CV164StCrSect& s, Polyline&& p) {
      ElemVector& polyline = s.m_polylines.emplace_back();
      for (auto& e : p.points) polyline.push_back(e.release());
    };
    c.keepsFailed = [](const Polyline& p) { return p.count >= 0; };
    c.listing = [](const VLT_CV164StCrSect& s) {
      std::size_t points = 0;
      for (const ElemVector& polyline : s.m_polylines) {
        for (const VLT_CV164StCrSectElem* element : polyline) points += element != nullptr ? 1 : 0;
      }
      return std::to_wstring(s.m_polylines.size()) + L" polylines, " + std::to_wstring(points) + L" points";
    };
    return c;
  }
};

// The stress points: their count, then name (1) and point (10) each, in
// name order; a name read twice keeps its first point.
struct VLT_CV164StCrSect::StressPointsRecord {
  struct StressPoint {
    CString name;
    AcGePoint2d point;
    static void describe(vlt::kit::Fields<StressPoint>& f) {
      f.field(L"name", &StressPoint::name, Item::String, 1);
      f.field(L"point", &StressPoint::point, Item::Point2d, 10);
    }
  };
  static vlt::kit::Collection<VLT_CV164StCrSect, StressPoint> collection() {
    vlt::kit::Collection<VLT_CV164StCrSect, StressPoint> c;
    c.entries = [](const VLT_CV164StCrSect& s) {
      std::vector<StressPoint> all;
      for (const auto& [name, point] : s.m_stressPoints) all.push_back({name, point});
      return all;
    };
    c.clear = [](VLT_CV164StCrSect& s) { s.m_stressPoints.clear(); };
    c.add = [](VLT_CV164StCrSect& s, StressPoint&& p) { s.m_stressPoints.emplace(p.name, p.point); };
    c.listing = [](const VLT_CV164StCrSect& s) {
      std::wstring text;
      for (const auto& [name, point] : s.m_stressPoints) {
        const double xy[2] = {point.x, point.y};
        text += (text.empty() ? L"" : L", ") + std::wstring(name.GetString()) + L" " + vlt::kit::listingPoint(xy, 2);
      }
      return text.empty() ? std::wstring(L"none") : text;
    };
    return c;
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
  r.custom(L"polylines", PolylinesRecord::collection());
  r.custom(L"stress points", StressPointsRecord::collection());
  r.field(L"reserve", &S::m_cReserved, Item::BinaryChunk, 310)
      .since(kHectometreOption)
      .binaryOnly();
  r.field(L"hectometre option", &S::m_bHektoOption, Item::Boolean, {90, Item::Int32})
      .since(kHectometreOption, Adesk::Boolean(0));
  r.endWord({.value = static_cast<std::uint32_t>(kVltvStcsMarker), .item = Item::Int32,
      .check = EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CV164StCrSect, AcDbObject);

