// The gradient's records, described once for both formats: the version
// (105), the normal (optional in DXF), the point count, name, superelevation,
// radius switch, axis, start point, n:m relation, text height, the points,
// the station maps, the reserved byte and the end marker.
#include "stationmap.h"
#include "vltmodulekit/fields/collection.h"
#include "vltmodulekit/fields/defaultedvalue.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/geometryvalue.h"
#include "vltroadway/grad.h"

using vlt::kit::Item;

struct VltvGradFiling {
  using Grad = VLT_CVGrad;

  // A point: height, station and radius (40 each), then its label offset
  // (210; records from version 3 on; older points keep a new point's).
  struct Point {
    double height = 0.0;
    double station = 0.0;
    double radius = 0.0;
    AcGeVector3d offset = VLT_CVGradPoint(0.0, 0.0, 0.0).getOffset();
    static void describe(vlt::kit::Fields<Point>& f) {
      f.field(L"height", &Point::height, Item::Double, 40);
      f.field(L"station", &Point::station, Item::Double, 40);
      f.field(L"radius", &Point::radius, Item::Double, 40);
      f.field(L"offset", &Point::offset, Item::Vector3d, 210).since(3);
    }
  };

  // The points in ascending station, as many as the count read before.
  // Readers replace every point; a station read twice keeps the later point
  // in binary records, the earlier in DXF ones. The inclines are computed
  // again.
  static vlt::kit::Collection<Grad, Point> points() {
    vlt::kit::Collection<Grad, Point> c;
    c.entries = [](const Grad& g) {
      std::vector<Point> all;
      for (const auto& [key, p] : g.m_mapPoints) all.push_back({p->getHeight(), p->getStation(), p->getRootRadius(), p->getOffset()});
      return all;
    };
    c.clear = [](Grad& g) { g.deletePoints(); };
    c.add = [](Grad& g, Point&& p) { insert(g, p, true); };
    c.addDxf = [](Grad& g, Point&& p) {
      // A radius below the range of a float was the undefined one.
      if (p.radius < -3.4028234663852886e+38) p.radius = kVltvUndefined;
      insert(g, p, false);
    };
    c.after = [](Grad& g) { g.recomputeInclines(); };
    c.countRead = &Grad::m_nPointsRead;
    c.listing = [](const Grad& g) {
      std::wstring text;
      for (const auto& [key, p] : g.m_mapPoints) {
        if (!text.empty()) text += L"; ";
        text += vlt::kit::listingReal(p->getStation()) + L" km " + vlt::kit::listingReal(p->getHeight()) + L" m";
        if (!vltv_isUndefined(p->getRootRadius())) text += L" R " + vlt::kit::listingReal(p->getRootRadius());
      }
      return text.empty() ? std::wstring(L"none") : text;
    };
    return c;
  }
  static void insert(Grad& g, const Point& p, bool replaceLater) {
    auto point = std::make_unique<VLT_CVGradPoint>(p.height, p.station, p.radius);
    point->setOffset(p.offset);
    vlt::roadway::insertByStation(g.m_mapPoints, std::move(point), replaceLater);
  }

  // A station of a station map: key (90), station text (1), point, value
  // (40).
  struct Station {
    Adesk::Int32 key = 0;
    ORDINATE_VALUE value;
    static void describe(vlt::kit::Fields<Station>& f) {
      f.field(L"key", &Station::key, Item::Int32, 90);
      f.property<CString>(
          L"station", [](const Station& s) { return s.value.strStation; },
          [](Station& s, const CString& text) { s.value.strStation = text; }, Item::String, 1);
      f.custom(L"point", vlt::kit::geometryPoint(&Station::point));
      f.property<double>(
          L"value", [](const Station& s) { return s.value.dValue; }, [](Station& s, const double& v) { s.value.dValue = v; },
          Item::Double, 40);
    }
    AcGePoint3d point;
  };
  // A station map: an entry read under a key already held replaces it.
  static vlt::kit::Collection<Grad, Station> stations(VLT_COrdinateMap Grad::*map) {
    vlt::kit::Collection<Grad, Station> c;
    c.entries = [map](const Grad& g) {
      std::vector<Station> all;
      for (const auto& [key, value] : g.*map) all.push_back({key, value, value.ptDraw});
      return all;
    };
    c.clear = [map](Grad& g) { (g.*map).clear(); };
    c.add = [map](Grad& g, Station&& s) {
      s.value.ptDraw = s.point;
      (g.*map)[s.key] = s.value;
    };
    return c;
  }
  static std::wstring stationsText(const VLT_COrdinateMap& map) {
    std::wstring text;
    for (const auto& [key, station] : map) {
      if (!text.empty()) text += L", ";
      text += std::wstring(station.strStation.GetString()) + L" " + vlt::kit::listingReal(station.dValue);
    }
    return text.empty() ? L"none" : text;
  }
  // Both station maps and their switches, listed on one line.
  static std::wstring stationsListing(const Grad& g) {
    return L"axis " + stationsText(g.m_mapAxisStations) + L" (" + (g.m_bDrawAxisStations ? L"shown" : L"hidden") +
           L"), user " + stationsText(g.m_mapUserStations) + L" (" + (g.m_bDrawUserStations ? L"shown" : L"hidden") +
           L")";
  }

  static void clearStations(Grad& g) {
    g.m_mapAxisStations.clear();
    g.m_mapUserStations.clear();
    g.m_bDrawAxisStations = true;
    g.m_bDrawUserStations = true;
  }

  // A line of the listing standing for the fields after it (listed there as one).
  static vlt::kit::Step<VLT_CVGrad> listedOnly(std::wstring (*text)(const VLT_CVGrad&)) {
    vlt::kit::Step<VLT_CVGrad> step;
    step.text = text;
    return step;
  }
};

void VLT_CVGrad::describe(vlt::kit::Record<VLT_CVGrad>& r) {
  using F = VltvGradFiling;
  r.subclass(L"VLT_CVGrad")
      .version(Item::Int32, kCurrentVersion, {70, Item::Int16})
      .warnAs(L"DaraDAVU.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.custom(L"normal", vlt::kit::defaultedValue(&VLT_CVGrad::m_vecGradNormal, Item::Vector3d, 210, AcGeVector3d::kZAxis));
  r.custom(L"point count", vlt::kit::countOf<VLT_CVGrad>(&VLT_CVGrad::m_nPointsRead,
                                                       [](const VLT_CVGrad& g) { return g.m_mapPoints.size(); }));
  r.field(L"name", &VLT_CVGrad::m_strGradName, Item::String, 1);
  r.field(L"superelevation", &VLT_CVGrad::m_dSuperelevation, Item::Double, 40);
  r.field(L"show radius", &VLT_CVGrad::m_bShowRadius, Item::Boolean, 90);
  r.field(L"axis", &VLT_CVGrad::m_idAssAxis, Item::SoftPointer, 330).takes<AcDbEntity>();
  r.field(L"start point", &VLT_CVGrad::m_ptStart, Item::Point3d, 10);
  r.field(L"n:m relation", &VLT_CVGrad::m_dNmRelation, Item::Double, 40).since(2);
  // The stored height itself: the text style's size follows the last
  // viewport drawn, and an undrawn gradient has none.
  r.field(L"text height mm", &VLT_CVGrad::m_dTextSizeMM, Item::Double, 40).since(4, 3.5);
  r.custom(L"points", F::points());
  // Both station maps and their switches (from version 6; older records
  // have none and both switches on).
  r.custom(L"stations", F::listedOnly(&F::stationsListing), 6).olderSets(&F::clearStations);
  r.custom(L"axis stations", F::stations(&VLT_CVGrad::m_mapAxisStations), 6).unlisted();
  r.field(L"axis stations shown", &VLT_CVGrad::m_bDrawAxisStations, Item::Boolean, {90, Item::Int32}).since(6).unlisted();
  r.custom(L"user stations", F::stations(&VLT_CVGrad::m_mapUserStations), 6).unlisted();
  r.field(L"user stations shown", &VLT_CVGrad::m_bDrawUserStations, Item::Boolean, {90, Item::Int32}).since(6).unlisted();
  r.field(L"reserved", &VLT_CVGrad::m_cReserved, Item::BinaryChunk, 310).since(103);
  r.endWord({.value = kEndMarker, .item = vlt::kit::Item::UInt32, .check = vlt::kit::EndCheck::Skip, .since = 6});
}

VLT_KIT_DEFINE_FILERS(VLT_CVGrad, AcDbEntity);

