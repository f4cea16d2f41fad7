// The gradient's records, described once for both formats: the version
// (105), the normal (optional in DXF), the point count, name, superelevation,
// radius switch, axis, start point, n:m relation, text height, the points,
// the station maps, the reserved byte and the end marker.
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/grad.h"

using vlt::kit::Item;

struct VltvGradFiling {
  using Grad = VLT_CVGrad;

  // Height, station and radius of each point in ascending station, then its
  // label offset (records from version 3; older ones hold the points
  // without it: `offsets` false). Readers replace every point; a station
  // read twice keeps the later point in binary records, the earlier in DXF
  // ones. The inclines are computed again.
  struct Points {
    bool offsets = true;

    void dwgOut(const Grad& g, AcDbDwgFiler& f) const {
      for (const auto& [key, p] : g.m_mapPoints) {
        vlt::roadway::dwg::putDouble(f, p->getHeight());
        vlt::roadway::dwg::putDouble(f, p->getStation());
        vlt::roadway::dwg::putDouble(f, p->getRootRadius());
        vlt::kit::writeDwg(f, Item::Vector3d, p->getOffset());
      }
    }
    void dwgIn(Grad& g, AcDbDwgFiler& f, int) const {
      g.deletePoints();
      for (Adesk::Int32 i = 0; i < g.m_nPointsRead; ++i) {
        const double height = vlt::roadway::dwg::getDouble(f);
        const double station = vlt::roadway::dwg::getDouble(f);
        const double radius = vlt::roadway::dwg::getDouble(f);
        auto point = std::make_unique<VLT_CVGradPoint>(height, station, radius);
        if (offsets) {
          AcGeVector3d offset;
          vlt::kit::readDwg(f, Item::Vector3d, offset);
          point->setOffset(offset);
        }
        if (f.filerStatus() != Acad::eOk) break;
        vlt::roadway::insertByStation(g.m_mapPoints, std::move(point), true);
      }
      g.recomputeInclines();
    }
    void dxfOut(const Grad& g, AcDbDxfFiler& f) const {
      for (const auto& [key, p] : g.m_mapPoints) {
        f.writeDouble(40, p->getHeight());
        f.writeDouble(40, p->getStation());
        f.writeDouble(40, p->getRootRadius());
        f.writeVector3d(210, p->getOffset());
      }
    }
    bool dxfIn(Grad& g, AcDbDxfFiler& f, int) const {
      g.deletePoints();
      bool complete = true;
      for (Adesk::Int32 i = 0; i < g.m_nPointsRead && complete; ++i) {
        double height = 0.0, station = 0.0, radius = 0.0;
        complete = vlt::kit::takeGroup(f, 40, height) && vlt::kit::takeGroup(f, 40, station) &&
                   vlt::kit::takeGroup(f, 40, radius);
        // A radius below the range of a float was the undefined one.
        if (radius < -3.4028234663852886e+38) radius = kVltvUndefined;
        auto point = std::make_unique<VLT_CVGradPoint>(height, station, radius);
        if (complete && offsets) {
          AcGeVector3d offset;
          complete = vlt::kit::takeGroup(f, 210, offset);
          point->setOffset(offset);
        }
        if (complete) vlt::roadway::insertByStation(g.m_mapPoints, std::move(point), false);
      }
      g.recomputeInclines();
      return complete;
    }
    std::wstring text(const Grad& g) const {
      std::wstring text;
      for (const auto& [key, p] : g.m_mapPoints) {
        if (!text.empty()) text += L"; ";
        text += vlt::kit::listingReal(p->getStation()) + L" km " + vlt::kit::listingReal(p->getHeight()) + L" m";
        if (!vltv_isUndefined(p->getRootRadius())) text += L" R " + vlt::kit::listingReal(p->getRootRadius());
      }
      return text.empty() ? std::wstring(L"none") : text;
    }
  };

  // Both station maps and their switches (from version 6; older records
  // have none and both switches on).
  struct Stations {
    void dwgOut(const Grad& g, AcDbDwgFiler& f) const {
      vlt::roadway::writeStationsDwg(g.m_mapAxisStations, f);
      vlt::roadway::dwg::putBoolean(f, g.m_bDrawAxisStations);
      vlt::roadway::writeStationsDwg(g.m_mapUserStations, f);
      vlt::roadway::dwg::putBoolean(f, g.m_bDrawUserStations);
    }
    void dwgIn(Grad& g, AcDbDwgFiler& f, int) const {
      clearStations(g);
      vlt::roadway::readStationsDwg(g.m_mapAxisStations, f);
      g.m_bDrawAxisStations = vlt::roadway::dwg::getBoolean(f) == 1;
      vlt::roadway::readStationsDwg(g.m_mapUserStations, f);
      g.m_bDrawUserStations = vlt::roadway::dwg::getBoolean(f) == 1;
    }
    void dxfOut(const Grad& g, AcDbDxfFiler& f) const {
      vlt::roadway::writeStationsDxf(g.m_mapAxisStations, f);
      f.writeBoolean(90, g.m_bDrawAxisStations);
      vlt::roadway::writeStationsDxf(g.m_mapUserStations, f);
      f.writeBoolean(90, g.m_bDrawUserStations);
    }
    bool dxfIn(Grad& g, AcDbDxfFiler& f, int) const {
      clearStations(g);
      Adesk::Int32 axis = 1, user = 1;
      const bool read = vlt::roadway::readStationsDxf(g.m_mapAxisStations, f) && vlt::kit::takeGroup(f, 90, axis) &&
                        vlt::roadway::readStationsDxf(g.m_mapUserStations, f) && vlt::kit::takeGroup(f, 90, user);
      g.m_bDrawAxisStations = axis != 0;
      g.m_bDrawUserStations = user != 0;
      return read;
    }
    std::wstring text(const Grad& g) const {
      return L"axis " + vlt::roadway::stationsText(g.m_mapAxisStations) + L" (" +
             (g.m_bDrawAxisStations ? L"shown" : L"hidden") + L"), user " +
             vlt::roadway::stationsText(g.m_mapUserStations) + L" (" + (g.m_bDrawUserStations ? L"shown" : L"hidden") +
             L")";
    }
  };

  static void clearStations(Grad& g) {
    g.m_mapAxisStations.clear();
    g.m_mapUserStations.clear();
    g.m_bDrawAxisStations = true;
    g.m_bDrawUserStations = true;
  }
};

void VLT_CVGrad::describe(vlt::kit::Record<VLT_CVGrad>& r) {
  r.subclass(L"VLT_CVGrad")
      .version(Item::Int32, kCurrentVersion, {70, Item::Int16})
      .warnAs(L"DaraDAVU.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.custom(L"normal", vlt::roadway::NormalStep<VLT_CVGrad>{&VLT_CVGrad::m_vecGradNormal});
  r.custom(L"point count", vlt::roadway::countStep(&VLT_CVGrad::m_nPointsRead,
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
  r.custom(L"older points", VltvGradFiling::Points{false}).before(3);
  r.custom(L"points", VltvGradFiling::Points{}, 3);
  r.custom(L"stations", VltvGradFiling::Stations{}, 6).olderSets(&VltvGradFiling::clearStations);
  r.field(L"reserved", &VLT_CVGrad::m_cReserved, Item::BinaryChunk, 310).since(103);
  r.endWord({.value = kEndMarker, .item = vlt::kit::Item::UInt32, .check = vlt::kit::EndCheck::Skip, .since = 6});
}

VLT_KIT_DEFINE_FILERS(VLT_CVGrad, AcDbEntity);

