// The cross-fall band's records, described once for both formats: the
// version (105), the normal (optional in DXF), both side counts, name,
// superelevation, axis, start point, n:m relation, text height, the left
// and the right points and the end marker. The DIN switch is not filed.
#include "vltmodulekit/fields/defaultedvalue.h"
#include "stationmap.h"
#include "vltmodulekit/fields/collection.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/qnb.h"

using vlt::kit::Item;

struct VltvQnbFiling {
  using Band = VLT_CVQnb;

  // A point of a side: cross fall and station (40 each).
  struct Point {
    double crossFall = 0.0;
    double station = 0.0;
    static void describe(vlt::kit::Fields<Point>& f) {
      f.field(L"cross fall", &Point::crossFall, Item::Double, 40);
      f.field(L"station", &Point::station, Item::Double, 40);
    }
  };

  // The points of one side in ascending station, as many as its count read
  // before. Readers replace the side's points; of two points of one station
  // the earlier stays.
  static vlt::kit::Collection<Band, Point> side(Band::PointMap Band::*map, Adesk::Int32 Band::*count) {
    vlt::kit::Collection<Band, Point> c;
    c.entries = [map](const Band& b) {
      std::vector<Point> all;
      for (const auto& [key, p] : b.*map) all.push_back({p->getCrossFall(), p->getStation()});
      return all;
    };
    c.clear = [map](Band& b) { vlt::roadway::deleteAll(b.*map); };
    c.add = [map](Band& b, Point&& p) {
      vlt::roadway::insertByStation(b.*map, std::make_unique<VLT_CVQnbPoint>(p.crossFall, p.station), false);
    };
    c.countRead = count;
    c.listing = [map](const Band& b) {
      std::wstring text;
      for (const auto& [key, p] : b.*map) {
        if (!text.empty()) text += L"; ";
        text += vlt::kit::listingReal(p->getStation()) + L" km " + vlt::kit::listingReal(p->getCrossFall()) + L" %";
      }
      return text.empty() ? std::wstring(L"none") : text;
    };
    return c;
  }
};

void VLT_CVQnb::describe(vlt::kit::Record<VLT_CVQnb>& r) {
  r.subclass(L"VLT_CVQnb")
      .version(Item::Int32, kCurrentVersion, {70, Item::Int16})
      .warnAs(L"DaraDAVU.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.custom(L"normal", vlt::kit::defaultedValue(&VLT_CVQnb::m_vecQnbNormal, Item::Vector3d, 210, AcGeVector3d::kZAxis));
  r.custom(L"left count", vlt::kit::countOf<VLT_CVQnb>(&VLT_CVQnb::m_nLeftRead,
                                                      [](const VLT_CVQnb& b) { return b.m_mapPointsLeft.size(); }));
  r.custom(L"right count", vlt::kit::countOf<VLT_CVQnb>(&VLT_CVQnb::m_nRightRead,
                                                       [](const VLT_CVQnb& b) { return b.m_mapPointsRight.size(); }));
  r.field(L"name", &VLT_CVQnb::m_strQnbName, Item::String, 1);
  r.field(L"superelevation", &VLT_CVQnb::m_dSuperelevation, Item::Double, 40);
  r.field(L"axis", &VLT_CVQnb::m_idAssAxis, Item::SoftPointer, 330).takes<AcDbEntity>();
  r.field(L"start point", &VLT_CVQnb::m_ptStart, Item::Point3d, 10);
  r.field(L"n:m relation", &VLT_CVQnb::m_dNmRelation, Item::Double, 40).since(2);
  // The stored height itself (see the gradient's record).
  r.field(L"text height mm", &VLT_CVQnb::m_dTextSizeMM, Item::Double, 40).since(3, 3.5);
  r.custom(L"left", VltvQnbFiling::side(&VLT_CVQnb::m_mapPointsLeft, &VLT_CVQnb::m_nLeftRead));
  r.custom(L"right", VltvQnbFiling::side(&VLT_CVQnb::m_mapPointsRight, &VLT_CVQnb::m_nRightRead));
  r.endWord({.value = kEndMarker, .item = vlt::kit::Item::UInt32, .check = vlt::kit::EndCheck::Skip, .since = 100});
}

VLT_KIT_DEFINE_FILERS(VLT_CVQnb, AcDbEntity);

